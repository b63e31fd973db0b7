/*
 * Draws sprites and sprite masks in world space. Both turn the sprite into local quads about its
 * pivot, fill in a raster state and hand them to DrawLocalQuads, which transforms the corners to
 * pixels. Masks write 1 into a stencil buffer without colour, and sprites that interact with masks
 * test against that buffer.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <cmath>

namespace engine {
namespace {
std::shared_ptr<Material> DefaultSpriteMaterial()
{
    // Made on first use and shared by the renderers that keep it, so a change to this material
    // shows in all of them.
    static std::shared_ptr<Material> m = [] {
        auto made = std::make_shared<Material>(Shader::SpritesDefault());
        made->SetName("Sprites-Default");
        return made;
    }();
    return m;
}

RectInt RendererTexels(const Sprite& s)
{
    // The small tolerance absorbs float error: a width of 16.0004 stays 16 texels instead of
    // becoming 17, and an x of 10.9999 starts at 11.
    Rect r = s.GetRect();
    return {int(std::floor(r.x + 0.001f)), int(std::floor(r.y + 0.001f)), int(std::ceil(r.width - 0.001f)),
            int(std::ceil(r.height - 0.001f))};
}
} // namespace

void DrawLocalQuads(DrawContext& context, const Matrix4x4& m, const std::vector<SpriteQuad>& quads, bool flipX,
                    bool flipY, Color color, const RasterState& state)
{
    // The pivot is the local origin, so negating a coordinate mirrors about it. The uv corners
    // stay with their vertices, which mirrors the image.
    float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    for (const SpriteQuad& q : quads) {
        Vector2 lc[4] = {{q.local.XMin(), q.local.YMin()},
                         {q.local.XMax(), q.local.YMin()},
                         {q.local.XMax(), q.local.YMax()},
                         {q.local.XMin(), q.local.YMax()}};
        Vector2 uv[4] = {{q.uv.XMin(), q.uv.YMin()},
                         {q.uv.XMax(), q.uv.YMin()},
                         {q.uv.XMax(), q.uv.YMax()},
                         {q.uv.XMin(), q.uv.YMax()}};
        RasterVertex v[4];
        for (int i = 0; i < 4; ++i) {
            Vector3 world = m.MultiplyPoint(Vector3(lc[i].x * sx, lc[i].y * sy, 0));
            v[i] = {context.WorldToPixel(world), uv[i], color};
        }
        context.Raster().DrawQuad(v, state);
    }
}

SpriteRenderer::SpriteRenderer() { _sharedMaterial = DefaultSpriteMaterial(); }

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite)
{
    _sprite = std::move(sprite);
    // Only a size of zero on both axes is filled in, so swapping sprites later keeps the size
    // already set.
    if (_sprite && _size.x == 0 && _size.y == 0) _size = _sprite->Size();
}

Rect SpriteRenderer::LocalRect() const
{
    if (!_sprite) return {};
    Vector2 pivot = _sprite->NormalizedPivot();
    // Simple mode ignores the stored size and follows the sprite.
    Vector2 size = _drawMode == SpriteDrawMode::Simple ? _sprite->Size() : _size;
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Bounds SpriteRenderer::LocalBounds() const
{
    Rect r = LocalRect();
    // Flipping swaps the ends as well as their signs, so the minimum stays the smaller: -1 to 3
    // becomes -3 to 1.
    float x0 = _flipX ? -r.XMax() : r.XMin(), x1 = _flipX ? -r.XMin() : r.XMax();
    float y0 = _flipY ? -r.YMax() : r.YMin(), y1 = _flipY ? -r.YMin() : r.YMax();
    return Bounds::MinMax({x0, y0, 0}, {x1, y1, 0});
}

Bounds SpriteRenderer::GetBounds() const
{
    Bounds local = LocalBounds();
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    Vector3 lo = local.Min(), hi = local.Max();
    // Starts as a point at one corner and grows over the other three, giving the upright box
    // around a rotated sprite.
    Bounds out(m.MultiplyPoint(lo), Vector3::Zero());
    out.Encapsulate(m.MultiplyPoint({hi.x, lo.y, 0}));
    out.Encapsulate(m.MultiplyPoint({hi.x, hi.y, 0}));
    out.Encapsulate(m.MultiplyPoint({lo.x, hi.y, 0}));
    return out;
}

void SpriteRenderer::Draw(DrawContext& context)
{
    if (!_sprite || !_sprite->GetTexture() || _sprite->GetTexture()->Width() == 0) return;
    std::vector<SpriteQuad> quads;
    BuildSpriteQuads(*_sprite, LocalRect(), _drawMode, 1.0f / _sprite->PixelsPerUnit(), quads);
    RasterState state = context.BaseState();
    state.texture = _sprite->GetTexture().get();
    state.sampleRect = RendererTexels(*_sprite);
    const Material* mat = EffectiveMaterial();
    state.material = mat;
    // Without a shader, the shader and blend of the pass's base state stay in force.
    if (mat && mat->GetShader()) {
        state.shader = mat->GetShader().get();
        state.blend = mat->GetShader()->Blend();
    }
    if (_maskInteraction != SpriteMaskInteraction::None) {
        // The buffer is asked for by sorting order, because a mask may clip only a range of
        // orders. Covered pixels hold 1, so Equal draws inside the masks and NotEqual outside.
        state.stencil.buffer = context.SpriteMaskStencil(SortingOrder());
        state.stencil.ref = 1;
        state.stencil.func = _maskInteraction == SpriteMaskInteraction::VisibleInsideMask
                                 ? StencilState::Func::Equal
                                 : StencilState::Func::NotEqual;
    }
    DrawLocalQuads(context, GetTransform()->LocalToWorldMatrix(), quads, _flipX, _flipY, _color, state);
}

SpriteMask::SpriteMask() { RenderWorld::Add(RenderWorld::Get().masks, this); }

SpriteMask::~SpriteMask()
{
    // A mask can be destroyed when no engine is current, and then there is no list to leave.
    if (Engine::HasCurrent()) RenderWorld::Remove(RenderWorld::Get().masks, this);
}

void SpriteMask::DrawInto(DrawContext& context, uint8_t* stencil)
{
    if (!_sprite || !_sprite->GetTexture() || _sprite->GetTexture()->Width() == 0) return;
    Vector2 pivot = _sprite->NormalizedPivot();
    Vector2 size = _sprite->Size();
    // A mask is the whole sprite at its own size, with no slicing or flipping.
    std::vector<SpriteQuad> quads{{Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y), _sprite->UvRect()}};
    RasterState state = context.BaseState();
    state.texture = _sprite->GetTexture().get();
    state.sampleRect = RendererTexels(*_sprite);
    state.stencil.buffer = stencil;
    state.stencil.ref = 1;
    state.stencil.pass = StencilState::Op::Replace;
    // Kept above zero: a cutoff of 0 becomes 0.0001.
    state.stencil.alphaCutoff = std::max(_alphaCutoff, 1e-4f);
    // The mask itself must not appear in the picture; it only marks the stencil.
    state.stencil.colorWrite = false;
    DrawLocalQuads(context, GetTransform()->LocalToWorldMatrix(), quads, false, false, Color::White(), state);
}

} // namespace engine
