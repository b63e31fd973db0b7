/*
 * Checks and clamps a texture region when a sprite is made, then derives its local bounds and
 * texture coordinates from the stored values on each call.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit,
                                       unsigned, SpriteMeshType, Vector4 border)
{
    if (!texture) {
        Log::Error("Sprite.Create: no texture");
        return nullptr;
    }
    float tw = float(texture->Width()), th = float(texture->Height());
    // With a texture 64 wide, a rect from x 50 to 80 becomes 50 to 64. The normalised pivot then
    // refers to the smaller rect.
    Rect clamped = Rect::MinMax(std::clamp(rect.XMin(), 0.0f, tw), std::clamp(rect.YMin(), 0.0f, th),
                                std::clamp(rect.XMax(), 0.0f, tw), std::clamp(rect.YMax(), 0.0f, th));
    if (!(clamped == rect))
        Log::Warning("Sprite.Create: the rect lies outside the texture '" + texture->Name() + "'; it is clamped");
    if (clamped.width <= 0 || clamped.height <= 0) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->_texture = std::move(texture);
    s->_rect = clamped;
    s->_pivot = pivot;
    // Size() divides by this, so zero or less falls back to 100.
    s->_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    s->_border = {std::max(0.0f, border.x), std::max(0.0f, border.y), std::max(0.0f, border.z),
                  std::max(0.0f, border.w)};
    return s;
}

Bounds Sprite::GetBounds() const
{
    Vector2 size = Size();
    // A sprite 2 units wide with pivot 0.25 spans -0.5 to 1.5.
    Vector2 min = {-_pivot.x * size.x, -_pivot.y * size.y};
    return Bounds::MinMax(Vector3(min.x, min.y, 0), Vector3(min.x + size.x, min.y + size.y, 0));
}

Rect Sprite::UvRect() const
{
    // At least 1, so that a texture without pixels does not divide by zero.
    float tw = _texture ? float(std::max(1, _texture->Width())) : 1.0f;
    float th = _texture ? float(std::max(1, _texture->Height())) : 1.0f;
    return {_rect.x / tw, _rect.y / th, _rect.width / tw, _rect.height / th};
}

} // namespace engine
