#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class ImageFormat { Unknown, Png, Jpeg };

// Caps checked against a picture's header before any pixel memory is taken.
struct ImageLimits {
    int maxSide = 8192;
    int64_t maxPixels = 32ll * 1024 * 1024;
};

// Pixels as four bytes per texel (r, g, b, a), rows top first as files store them.
struct DecodedImage {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<uint8_t> rgba;
};

// The one decoder for pictures from outside: PNG through libpng, JPEG through libjpeg-turbo,
// chosen by signature; nothing else is decoded.
class ImageDecoder {
public:
    static ImageLimits GetLimits();
    static void SetLimits(const ImageLimits& limits);

    static ImageFormat Detect(const void* data, size_t size);
    // Reads the header only. False when the bytes are no PNG or JPEG or the header is broken.
    static bool ReadSize(const void* data, size_t size, int& width, int& height);
    // False (with *error set) for anything but a whole PNG or JPEG within the limits.
    static bool Decode(const void* data, size_t size, DecodedImage& out, std::string* error = nullptr);
};

} // namespace engine
