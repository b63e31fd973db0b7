#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

#include <memory>

namespace engine {

class Texture;
class Transform;

// What paints: a colour at an opacity over a round footprint of `Radius()` world units
// (stretched by `Scale()`), optionally multiplied by a tile texture repeating once per unit of
// the tile transform's space (of world space without one). Paint is alpha-blended onto the
// texels and limited by the active paint masks.
class PaintBrush : public Behaviour {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    float Opacity() const { return _opacity; }
    void SetOpacity(float o) { _opacity = o; }
    float Radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }
    // 1 fades linearly from the centre to the rim; higher values keep full strength further out.
    float Hardness() const { return _hardness; }
    void SetHardness(float h) { _hardness = h; }
    Vector3 Scale() const { return _scale; }
    void SetScale(Vector3 s) { _scale = s; }
    const std::shared_ptr<Texture>& TileTexture() const { return _tileTexture; }
    void SetTileTexture(std::shared_ptr<Texture> t) { _tileTexture = std::move(t); }
    Transform* TileTransform() const { return _tileTransform.Get(); }
    void SetTileTransform(Transform* t) { _tileTransform = t; }

    // Paints at a world point on every paintable texture the footprint reaches.
    void PaintAt(Vector3 worldPoint) const;

    // The paint (alpha = strength) at `offset` from the hit, in brush units (the rim at
    // distance 1), at world point `world`. False where the brush does not paint.
    virtual bool Sample(Vector2 offset, Vector3 world, Color& paint) const = 0;

protected:
    Color Tile(Vector3 world) const;

    Color _color = Color::White();
    float _opacity = 1;
    float _radius = 0.1f;
    float _hardness = 1;
    Vector3 _scale{1, 1, 1};
    std::shared_ptr<Texture> _tileTexture;
    Ref<Transform> _tileTransform;
};

// A round brush.
class PaintSphere : public PaintBrush {
public:
    bool Sample(Vector2 offset, Vector3 world, Color& paint) const override;

    template <class V>
    void Fields(V& v)
    {
        v("_color", _color)("_opacity", _opacity)("_radius", _radius)("_hardness", _hardness)("_scale", _scale)(
            "_tileTexture", _tileTexture);
    }
    const char* TypeName() const override { return "PaintSphere"; }
};

// A stamp: its texture (colour times the brush colour, alpha as strength) over the square
// footprint, turned by `Angle()` degrees; a round brush without a texture.
class PaintDecal : public PaintBrush {
public:
    const std::shared_ptr<Texture>& ShapeTexture() const { return _shape; }
    void SetShapeTexture(std::shared_ptr<Texture> t) { _shape = std::move(t); }
    float Angle() const { return _angle; }
    void SetAngle(float degrees) { _angle = degrees; }

    bool Sample(Vector2 offset, Vector3 world, Color& paint) const override;

    template <class V>
    void Fields(V& v)
    {
        v("_color", _color)("_opacity", _opacity)("_radius", _radius)("_hardness", _hardness)("_scale", _scale)(
            "_tileTexture", _tileTexture)("_shape", _shape)("_angle", _angle);
    }
    const char* TypeName() const override { return "PaintDecal"; }

private:
    std::shared_ptr<Texture> _shape;
    float _angle = 0;
};

} // namespace engine
