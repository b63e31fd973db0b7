// Pictures from outside (downloads, bundles, stored textures) through the one decoder.
#include "fuzz/FuzzSupport.h"

#include "engine/image/ImageDecoder.h"
#include "engine/image/ImageEncoder.h"

namespace {

velmora_fuzz::Seeds PictureSeeds()
{
    engine::DecodedImage image;
    image.width = 5;
    image.height = 3;
    image.hasAlpha = true;
    // Appends four bytes for each of the 15 pixels, 60 in all. Pixel 3 becomes 48, 252, 40, 255;
    // even pixels get alpha 128, so the picture has partly transparent parts.
    for (int i = 0; i < image.width * image.height; ++i)
        image.rgba.insert(image.rgba.end(), {uint8_t(i * 16), uint8_t(255 - i), 40, uint8_t(i % 2 ? 255 : 128)});
    auto png = engine::ImageEncoder::EncodePng(image);
    auto rgb = engine::ImageEncoder::EncodePng(image, 3);
    auto jpeg = engine::ImageEncoder::EncodeJpeg(image, 80);
    return {{"icon.png", std::string(png.begin(), png.end())},
            {"icon-rgb.png", std::string(rgb.begin(), rgb.end())},
            {"photo.jpg", std::string(jpeg.begin(), jpeg.end())}};
}

} // namespace

VELMORA_FUZZ_SEEDS(PictureSeeds)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Smaller caps than the app's keep each run quick; the checks are the same.
    static const bool limited = [] {
        // The limits are set through a static call, not on one decoder, so the static initialiser
        // sets them once per process, before the first input is decoded.
        engine::ImageDecoder::SetLimits({2048, 4ll * 1024 * 1024});
        return true;
    }();
    (void)limited;
    int width = 0, height = 0;
    (void)engine::ImageDecoder::ReadSize(data, size, width, height);
    engine::DecodedImage image;
    std::string error;
    // A successful decode must give exactly four bytes per pixel, 60 for a 5 by 3 picture.
    // Widening each side to size_t first keeps the product out of int overflow.
    if (engine::ImageDecoder::Decode(data, size, image, &error) &&
        image.rgba.size() != size_t(image.width) * size_t(image.height) * 4)
        __builtin_trap();
    return 0;
}
