#pragma once
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture;

// A texture drawn in the rectangle (downloaded icons, render textures), with the part of it
// to show as texture coordinates.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture);
    engine::Rect UvRect() const { return _uvRect; }
    void SetUvRect(engine::Rect uv);
    // Sizes the rectangle to the texture's pixels (times the shown part).
    void SetNativeSize() override;

    // Filled by the renderer: a texture's size in pixels.
    using TextureSizeFunction = bool (*)(const Texture& texture, Vector2& size);
    static void SetTextureMetrics(TextureSizeFunction function);

    template <class V>
    void Fields(V& v)
    {
        Graphic::Fields(v);
        v("_texture", _texture)("_uvRect", _uvRect);
    }

private:
    std::shared_ptr<Texture> _texture;
    engine::Rect _uvRect{0, 0, 1, 1};
};

} // namespace engine
