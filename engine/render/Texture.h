#pragma once
#include "engine/core/Color.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror, MirrorOnce };
// Every format is kept as 8-bit RGBA texels; the format decides what a write keeps (no alpha
// for RGB24 and RGB565, 5-6-5 precision for RGB565, alpha only for Alpha8).
enum class TextureFormat { RGBA32, ARGB32, RGB24, RGB565, Alpha8 };

// Pixels held by the processor, row 0 at the bottom. Base of 2D textures and render textures;
// owned through std::shared_ptr by whoever made them (sprites, materials and renderers share).
class Texture {
public:
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    FilterMode GetFilterMode() const { return _filter; }
    void SetFilterMode(FilterMode mode) { _filter = mode; }
    TextureWrapMode WrapMode() const { return _wrap; }
    void SetWrapMode(TextureWrapMode mode) { _wrap = mode; }
    TextureFormat Format() const { return _format; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // Frees the pixels; a destroyed texture is 0 x 0 and draws nothing.
    void Destroy();
    bool IsDestroyed() const { return _destroyed; }
    // Changes with every upload, write or render into it, so caches can tell stale copies; no
    // two textures share a version.
    uint64_t Version() const { return _version.load(std::memory_order_relaxed); }

    // Direct texel access for the engine's drawing code (no readable check). Taking the
    // writable pointer gives the texture a new version: what is written through it is seen.
    Color32* Data()
    {
        Touch();
        return _pixels.data();
    }
    const Color32* Data() const { return _pixels.data(); }
    Color32 Texel(int x, int y) const { return _pixels[size_t(y) * size_t(_width) + size_t(x)]; }
    // The texel at integer coordinates after the wrap mode; (0,0,0,0) for an empty texture.
    Color32 TexelWrapped(int x, int y) const;
    // Sampling at texture coordinates (0..1 across the texture) with the filter and wrap modes.
    Color Sample(float u, float v) const;
    Color SampleBilinear(float u, float v) const;
    Color SamplePoint(float u, float v) const;
    // Texel value as a write of this format keeps it.
    Color32 Quantize(Color32 c) const;

protected:
    Texture(int width, int height, TextureFormat format);
    void Allocate(int width, int height, Color32 fill = Color32(0, 0, 0, 0));
    // A new version, never given to any texture before.
    void Touch();

    std::vector<Color32> _pixels;
    int _width = 0;
    int _height = 0;
    TextureFormat _format = TextureFormat::RGBA32;
    FilterMode _filter = FilterMode::Bilinear;
    TextureWrapMode _wrap = TextureWrapMode::Repeat;
    std::string _name;
    std::atomic<uint64_t> _version{0};
    bool _destroyed = false;
};

} // namespace engine
