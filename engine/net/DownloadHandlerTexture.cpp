/*
 * Gathers the whole body in memory and decodes it once the transfer has succeeded, leaving RGBA
 * pixels and their size. The GPU-side texture is not made then but on the first GetTexture call,
 * which keeps it in _texture for later calls. Built without VELMORA_NET_WITH_RENDER, nothing sets
 * _texture and GetTexture returns null, while the pixels remain available.
 */
#include "engine/net/DownloadHandlerTexture.h"

#include "engine/net/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/image/ImageDecoder.h"

#if VELMORA_NET_WITH_RENDER
#include "engine/render/Texture2D.h"
#endif

#include <cstring>

namespace engine {

namespace {
constexpr uint64_t kMaxTextureReserve = 64ull << 20;
} // namespace

void DownloadHandlerTexture::OnContentLength(uint64_t length)
{
    if (length <= kMaxTextureReserve) _data.reserve(size_t(length));
}

bool DownloadHandlerTexture::OnReceiveData(const uint8_t* data, size_t size)
{
    _data.insert(_data.end(), data, data + size);
    return true;
}

bool DownloadHandlerTexture::OnComplete(bool succeeded)
{
    // No decoding after a failed transfer: the pixels stay empty, so GetTexture gives null, and
    // the transfer's own error stands.
    if (!succeeded) return true;
    DecodedImage image;
    std::string error;
    if (!ImageDecoder::Decode(_data.data(), _data.size(), image, &error)) {
        Log::Warning("DownloadHandlerTexture: " + error);
        SetError("Failed to decode texture");
        return false;
    }
    _width = image.width;
    _height = image.height;
    _pixels = std::move(image.rgba);
    return true;
}

std::shared_ptr<Texture2D> DownloadHandlerTexture::GetTexture() const
{
#if VELMORA_NET_WITH_RENDER
    if (!_texture && _width > 0 && !_pixels.empty()) {
        auto texture = std::make_shared<Texture2D>(_width, _height);
        // Decoded rows run top to bottom; the texture's row 0 is the bottom one.
        std::vector<Color32> texels(size_t(_width) * size_t(_height));
        // Flips the rows while copying: with a height of 3, texture row 0 is read from decoded row
        // 2 and row 2 from decoded row 0.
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
