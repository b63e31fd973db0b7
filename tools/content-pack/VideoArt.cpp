/*
 * Turns a JSON clip description into MP4 bytes held in a string. The description is checked first
 * and the optional tone is computed whole; then the video writer calls back for one frame at a
 * time. Each frame is built as a small art description, painted to PNG by the art painter, decoded
 * again and copied into the writer's buffer.
 */
#include "tools/content-pack/VideoArt.h"

#include "tools/content-pack/ArtPainter.h"

#include "engine/image/ImageDecoder.h"
#include "engine/video/VideoWriter.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace velmora::tools {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Bad(const std::string& where, const std::string& what)
{
    throw std::runtime_error(where + ": " + what);
}

} // namespace

std::string PaintVideo(std::string_view text, const std::string& where)
{
    const Json spec = Json::parse(text, nullptr, false);
    // Parsing with exceptions off gives a discarded value for broken text, which is no object
    // either, so both cases end here.
    if (!spec.is_object()) Bad(where, "not a JSON object");
    const int width = spec.value("width", 320);
    const int height = spec.value("height", 180);
    const int fps = spec.value("fps", 25);
    const double seconds = spec.value("seconds", 6.0);
    if (width < 16 || height < 16 || width > 1280 || height > 720 || width % 2 || height % 2)
        Bad(where, "the picture must be an even size from 16 x 16 to 1280 x 720");
    if (fps < 1 || fps > 60 || !(seconds > 0 && seconds <= 60)) Bad(where, "bad frame rate or length");
    // The defaults give 6.0 * 25 = 150 frames.
    const int frames = int(std::lround(seconds * fps));
    const Json number = spec.value("number", Json::object());
    const Json bar = spec.value("bar", Json::object());
    const int barWidth = bar.value("width", width / 6);
    const int barHeight = bar.value("height", height / 12);

    engine::VideoWriter::Settings settings;
    settings.width = width;
    settings.height = height;
    settings.framesPerSecond = fps;
    // One key frame for each second of pictures.
    settings.keyFrameInterval = fps;

    // Stays empty when the description has no tone.
    std::vector<float> tone;
    if (spec.contains("tone")) {
        const Json t = spec["tone"];
        const double frequency = t.value("frequency", 440.0);
        const double volume = t.value("volume", 0.4);
        if (!(frequency > 0 && frequency < 20000) || !(volume >= 0 && volume <= 1)) Bad(where, "bad tone");
        tone.resize(size_t(seconds * settings.sampleRate));
        const double fade = settings.sampleRate * 0.01; // no clicks at the ends
        for (size_t i = 0; i < tone.size(); ++i) {
            // Rises from 0 over the first 10 ms and falls likewise over the last, by the distance
            // to the nearer end.
            const double edge = std::min(1.0, double(std::min(i, tone.size() - i)) / fade);
            tone[i] = float(std::sin(2 * M_PI * frequency * double(i) / settings.sampleRate) * volume * edge);
        }
    }

    std::string failure;
    // A failure is kept here rather than thrown through the writer; later frames then return at
    // once, and the reason is thrown after Write.
    auto paint = [&](int index, std::vector<uint8_t>& rgba) {
        if (!failure.empty()) return;
        Json art = {{"width", width}, {"height", height}, {"shapes", Json::array()}};
        if (spec.contains("gradient")) art["gradient"] = spec["gradient"];
        // The last frame puts the bar's right edge on the picture's: with width 320 and bar 53, x
        // runs from 0 to 267. A single frame would divide by zero.
        const int x = frames > 1 ? (width - barWidth) * index / (frames - 1) : 0;
        art["shapes"].push_back({{"rect", {x, bar.value("y", height - barHeight * 2), barWidth, barHeight}},
                                 {"radius", bar.value("radius", barHeight / 2)},
                                 {"color", bar.value("color", "#FFCA28")}});
        // At 25 frames a second, frames 0 to 24 show 1 and frame 25 shows 2.
        art["shapes"].push_back({{"text", std::to_string(index / fps + 1)},
                                 {"at", number.value("at", Json::array({width / 2, height * 2 / 3}))},
                                 {"size", number.value("size", height / 2)},
                                 {"bold", true},
                                 {"color", number.value("color", "#FFFFFF")}});
        try {
            const std::string png = PaintArt(art.dump(), where + " frame " + std::to_string(index));
            engine::DecodedImage image;
            // The size must match because the copy below uses one index for both buffers.
            if (!engine::ImageDecoder::Decode(png.data(), png.size(), image) || image.width != width ||
                image.height != height) {
                failure = "frame " + std::to_string(index) + " cannot be drawn";
                return;
            }
            // Clear parts of the drawing stand on black.
            for (size_t p = 0; p < rgba.size(); p += 4) {
                const unsigned a = image.rgba[p + 3];
                // Colour 200 at alpha 128 becomes 100.
                for (int c = 0; c < 3; ++c) rgba[p + size_t(c)] = uint8_t(image.rgba[p + size_t(c)] * a / 255);
                rgba[p + 3] = 255;
            }
        } catch (const std::exception& e) {
            failure = e.what();
        }
    };
    std::vector<uint8_t> bytes;
    std::string error;
    if (!engine::VideoWriter::Write(settings, frames, paint, tone, bytes, error)) Bad(where, error);
    // Write can succeed although a frame failed, so this is checked separately.
    if (!failure.empty()) Bad(where, failure);
    return std::string(bytes.begin(), bytes.end());
}

} // namespace velmora::tools
