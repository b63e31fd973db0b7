#pragma once
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteGeometry.h"

#include <memory>

namespace engine {

class Sprite;

enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite at its transform: tinted, flipped about its pivot, and in Sliced or Tiled
// mode stretched to `Size()` (world units) with its border kept.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer();

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color GetColor() const { return _color; }
    void SetColor(Color c) { _color = c; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool on) { _flipX = on; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool on) { _flipY = on; }
    SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    // The drawn size in Sliced and Tiled mode; set to the sprite's size when a sprite is
    // given while it is zero.
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    SpriteMaskInteraction MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction m) { _maskInteraction = m; }

    Bounds GetBounds() const override;
    // Bounds in the object's own space.
    Bounds LocalBounds() const;
    void Draw(DrawContext& context) override;

    template <class V>
    void Fields(V& v)
    {
        Renderer::Fields(v);
        v("_sprite", _sprite)("_color", _color)("_flipX", _flipX)("_flipY", _flipY)("_drawMode", _drawMode)(
            "_size", _size)("_maskInteraction", _maskInteraction);
    }
    const char* TypeName() const override { return "SpriteRenderer"; }

private:
    Rect LocalRect() const;

    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};

// Limits the sprites that interact with masks to (or away from) the opaque part of its
// sprite: texels above `AlphaCutoff()` count as inside.
class SpriteMask : public Behaviour {
public:
    SpriteMask();
    ~SpriteMask() override;

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    float AlphaCutoff() const { return _alphaCutoff; }
    void SetAlphaCutoff(float cutoff) { _alphaCutoff = cutoff; }
    // The drawing orders the mask clips: above `back` up to and including `front`. Without a
    // range it clips every sprite that asks for a mask.
    void SetRange(int front, int back)
    {
        _hasRange = true;
        _rangeFront = front;
        _rangeBack = back;
    }
    void ClearRange() { _hasRange = false; }
    bool HasRange() const { return _hasRange; }
    int RangeFront() const { return _rangeFront; }
    int RangeBack() const { return _rangeBack; }
    // Whether a sprite of drawing order `sortingOrder` is clipped by this mask.
    bool Clips(int sortingOrder) const { return !_hasRange || (sortingOrder > _rangeBack && sortingOrder <= _rangeFront); }

    // Marks the covered pixels of a pass with 1.
    void DrawInto(DrawContext& context, uint8_t* stencil);

    template <class V>
    void Fields(V& v)
    {
        v("_sprite", _sprite)("_alphaCutoff", _alphaCutoff)("_hasRange", _hasRange)("_rangeFront", _rangeFront)(
            "_rangeBack", _rangeBack);
    }
    const char* TypeName() const override { return "SpriteMask"; }

private:
    std::shared_ptr<Sprite> _sprite;
    float _alphaCutoff = 0.2f;
    bool _hasRange = false;
    int _rangeFront = 0;
    int _rangeBack = 0;
};

// Draws quads given in an object's local space through a pass (shared by the sprite drawing
// components).
void DrawLocalQuads(DrawContext& context, const Matrix4x4& localToWorld, const std::vector<SpriteQuad>& quads,
                    bool flipX, bool flipY, Color color, const RasterState& state);

} // namespace engine
