#include "engine/net/DownloadHandlerTexture.h"

#include "engine/net/WebRequest.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#pragma GCC diagnostic pop

#if VELMORA_NET_WITH_RENDER
#include "engine/render/Texture2D.h"
#endif

#include <cstring>

namespace engine {

namespace {
constexpr uint64_t kMaxReserve = 64ull << 20;
// Pictures beyond this are refused rather than decoded into gigabytes of pixels.
constexpr int kMaxSide = 16384;
} // namespace

void DownloadHandlerTexture::OnContentLength(uint64_t length)
{
    if (length <= kMaxReserve) _data.reserve(size_t(length));
}

bool DownloadHandlerTexture::OnReceiveData(const uint8_t* data, size_t size)
{
    _data.insert(_data.end(), data, data + size);
    return true;
}

bool DownloadHandlerTexture::OnComplete(bool succeeded)
{
    if (!succeeded) return true;
    int w = 0, h = 0, channels = 0;
    if (_data.empty() || _data.size() > size_t(INT32_MAX) ||
        !stbi_info_from_memory(_data.data(), int(_data.size()), &w, &h, &channels) || w <= 0 || h <= 0 ||
        w > kMaxSide || h > kMaxSide) {
        SetError("Failed to decode texture");
        return false;
    }
    stbi_uc* pixels = stbi_load_from_memory(_data.data(), int(_data.size()), &w, &h, &channels, 4);
    if (!pixels) {
        SetError("Failed to decode texture");
        return false;
    }
    _width = w;
    _height = h;
    _pixels.assign(pixels, pixels + size_t(w) * size_t(h) * 4);
    stbi_image_free(pixels);
    return true;
}

std::shared_ptr<Texture2D> DownloadHandlerTexture::GetTexture() const
{
#if VELMORA_NET_WITH_RENDER
    if (!_texture && _width > 0 && !_pixels.empty()) {
        auto texture = std::make_shared<Texture2D>(_width, _height);
        // Decoded rows run top to bottom; the texture's row 0 is the bottom one.
        std::vector<Color32> texels(size_t(_width) * size_t(_height));
        for (int y = 0; y < _height; ++y) {
            const uint8_t* row = _pixels.data() + size_t(_height - 1 - y) * size_t(_width) * 4;
            for (int x = 0; x < _width; ++x) {
                const uint8_t* p = row + size_t(x) * 4;
                texels[size_t(y) * size_t(_width) + size_t(x)] = Color32(p[0], p[1], p[2], p[3]);
            }
        }
        texture->SetPixels32(texels);
        texture->Apply(false, !_readable);
        _texture = std::move(texture);
    }
#endif
    return _texture;
}

std::shared_ptr<Texture2D> DownloadHandlerTexture::GetContent(const WebRequest& request)
{
    auto* handler = request.GetDownloadHandlerAs<DownloadHandlerTexture>();
    return handler ? handler->GetTexture() : nullptr;
}

} // namespace engine
