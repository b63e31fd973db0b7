#pragma once
#include "engine/net/DownloadHandler.h"

#include <memory>

namespace engine {

class Texture2D;

// Decodes the body (PNG or JPEG only, size-capped by ImageDecoder) into RGBA pixels. An undecodable body ends the request as a
// data-processing error.
class DownloadHandlerTexture : public DownloadHandler {
public:
    // `readable`: keep a copy of the pixels readable after the texture is made.
    explicit DownloadHandlerTexture(bool readable = true) : _readable(readable) {}

    const std::vector<uint8_t>& Data() const override { return _data; }
    bool IsReadable() const { return _readable; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // Decoded pixels, 4 bytes per pixel, rows top to bottom; empty before success.
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    // The decoded texture; null before success or when decoding failed.
    std::shared_ptr<Texture2D> GetTexture() const;
    static std::shared_ptr<Texture2D> GetContent(const WebRequest& request);

protected:
    void OnContentLength(uint64_t length) override;
    bool OnReceiveData(const uint8_t* data, size_t size) override;
    bool OnComplete(bool succeeded) override;

private:
    bool _readable;
    std::vector<uint8_t> _data;
    std::vector<uint8_t> _pixels;
    int _width = 0;
    int _height = 0;
    mutable std::shared_ptr<Texture2D> _texture;
};

} // namespace engine
