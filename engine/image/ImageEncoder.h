#pragma once
#include <cstdint>
#include <vector>

namespace engine {

struct DecodedImage;

// Writes pixels (four bytes per texel, rows top first) as PNG or JPEG; empty on failure.
class ImageEncoder {
public:
    // channels 3 drops alpha, 4 keeps it.
    static std::vector<uint8_t> EncodePng(const DecodedImage& image, int channels = 4);
    static std::vector<uint8_t> EncodeJpeg(const DecodedImage& image, int quality);
};

} // namespace engine
