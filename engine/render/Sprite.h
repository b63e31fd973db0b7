#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"
#include "engine/core/Bounds.h"

#include <memory>
#include <string>

namespace engine {

class Texture2D;

enum class SpriteMeshType { FullRect, Tight };

// A region of a texture with a pivot, a scale (pixels per world unit) and a border for
// nine-slice drawing. Shared through std::shared_ptr; the texture is shared with it.
class Sprite {
public:
    // `rect` in texture pixels, `pivot` normalised to the rect (0.5, 0.5 is its centre),
    // `border` in pixels as (left, bottom, right, top). A rect outside the texture is clamped
    // to it (with a log line); null when nothing of it is left.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f, unsigned extrude = 0,
                                          SpriteMeshType meshType = SpriteMeshType::Tight, Vector4 border = {});

    const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
    Rect GetRect() const { return _rect; }
    Rect TextureRect() const { return _rect; }
    // The pivot in pixels from the rect's bottom left corner.
    Vector2 Pivot() const { return {_pivot.x * _rect.width, _pivot.y * _rect.height}; }
    Vector2 NormalizedPivot() const { return _pivot; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    Vector4 Border() const { return _border; }
    bool HasBorder() const { return _border.x > 0 || _border.y > 0 || _border.z > 0 || _border.w > 0; }
    // Size in world units at scale 1.
    Vector2 Size() const { return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit}; }
    // Local bounds (world units, the pivot at the origin).
    Bounds GetBounds() const;
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Texture coordinates of the rect's corners.
    Rect UvRect() const;

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit = 100;
    Vector4 _border;
    std::string _name;
};

} // namespace engine
