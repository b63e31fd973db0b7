/*
 * Keeps a paintable picture per object, blends brush strokes into its texels on the CPU and holds
 * its undo history. Activate creates the picture on first need and Show puts it on the sprite or
 * material. Paint turns a world hit into a texel rectangle, asks the brush for the paint at each
 * texel centre, weakens it by the masks and calls Changed if a texel differs. The state manager
 * and the mask functions walk lists shared through PaintingWorld, which constructors and
 * destructors keep up to date.
 */
#include "engine/painting/PaintableTexture.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/painting/PaintBrush.h"
#include "engine/painting/PaintMask.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

// The lists hold plain pointers and own nothing: an object enters in its constructor and leaves in
// its destructor, whether or not it is enabled, so users of the lists check for activity
// themselves.
struct PaintingWorld {
    std::vector<PaintableTexture*> paintables;
    std::vector<PaintMask*> masks;
    static PaintingWorld& Get() { return Engine::Current().Service<PaintingWorld>(); }
};

namespace {
template <class T>
void Erase(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
constexpr int kDefaultSize = 256;
constexpr int kMaxSide = 8192;
} // namespace

PaintableTexture::PaintableTexture() { PaintingWorld::Get().paintables.push_back(this); }

PaintableTexture::~PaintableTexture()
{
    // PaintingWorld lives in the current engine, so an object destroyed after the engine has no
    // list left to leave.
    if (Engine::HasCurrent()) Erase(PaintingWorld::Get().paintables, this);
}

const std::vector<PaintableTexture*>& PaintableTexture::Instances() { return PaintingWorld::Get().paintables; }

void PaintableTexture::SetSize(int width, int height)
{
    _width = std::clamp(width, 0, kMaxSide);
    _height = std::clamp(height, 0, kMaxSide);
    // Stored states have the old size and could not be put back into the new picture, so a resize
    // drops the history along with the painting and begins again from the start texture. Before
    // activation the size is only remembered.
    if (_current) {
        _current.reset();
        _undo.clear();
        _redo.clear();
        Activate();
    }
}

void PaintableTexture::SetStateLimit(int limit)
{
    _stateLimit = std::max(0, limit);
    while (int(_undo.size()) > _stateLimit) _undo.erase(_undo.begin());
}

void PaintableTexture::Activate()
{
    if (_current) return;
    int w = _width, h = _height;
    // Both sides must be set to count: 0 by 512 with a 64 by 32 start texture gives 64 by 32, and
    // without one 256 by 256.
    if (w <= 0 || h <= 0) {
        w = _startTexture && _startTexture->Width() > 0 ? _startTexture->Width() : kDefaultSize;
        h = _startTexture && _startTexture->Height() > 0 ? _startTexture->Height() : kDefaultSize;
    }
    // _current must be set before FillFromStart, because Replace calls Activate again and relies
    // on its early return.
    _current = std::make_shared<Texture2D>(w, h);
    _current->SetName(GetSceneObject() ? GetSceneObject()->Name() + " (paint)" : "paint");
    _current->SetWrapMode(TextureWrapMode::Clamp);
    FillFromStart();
    Show();
}

const std::shared_ptr<Texture2D>& PaintableTexture::Current()
{
    Activate();
    return _current;
}

void PaintableTexture::FillFromStart()
{
    Replace(_startTexture.get(), _startColor);
}

// Overwrites the whole picture without storing a state; a caller that wants this undoable calls
// StoreState first.
void PaintableTexture::Replace(const Texture* texture, Color color)
{
    Activate();
    int w = _current->Width(), h = _current->Height();
    Color32* px = _current->Data();
    if (!texture || texture->Width() == 0) {
        std::fill(px, px + size_t(w) * size_t(h), Color32(color));
    } else if (texture->Width() == w && texture->Height() == h) {
        const Color32* from = texture->Data();
        const size_t count = size_t(w) * size_t(h);
        // A tint of ones and zeros keeps or clears whole channels, which bytes do as well as
        // colours (a byte through a colour and back is the same byte): the common restore of a
        // picture at its own size costs a copy, not four float products a texel.
        auto whole = [](float c) { return c == 0.0f || c == 1.0f; };
        if (whole(color.r) && whole(color.g) && whole(color.b) && whole(color.a)) {
            if (color.r == 1.0f && color.g == 1.0f && color.b == 1.0f && color.a == 1.0f) {
                std::copy(from, from + count, px);
            } else {
                // Each tint channel becomes a byte mask: a tint of (1, 0, 1, 1) keeps red, blue
                // and alpha and clears green.
                const uint8_t r = color.r == 1.0f ? 0xff : 0, g = color.g == 1.0f ? 0xff : 0,
                              b = color.b == 1.0f ? 0xff : 0, a = color.a == 1.0f ? 0xff : 0;
                for (size_t i = 0; i < count; ++i)
                    px[i] = Color32(uint8_t(from[i].r & r), uint8_t(from[i].g & g), uint8_t(from[i].b & b),
                                    uint8_t(from[i].a & a));
            }
        } else {
            for (size_t i = 0; i < count; ++i) px[i] = Color32(Color(from[i]) * color);
        }
    } else {
        // Sampling at texel centres keeps the picture from shifting: with 4 texels across, u runs
        // 0.125, 0.375, 0.625, 0.875.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                px[size_t(y) * size_t(w) + size_t(x)] =
                    Color32(texture->SampleBilinear((float(x) + 0.5f) / float(w), (float(y) + 0.5f) / float(h)) * color);
    }
    Changed();
}

void PaintableTexture::Clear() { FillFromStart(); }

std::shared_ptr<Texture2D> PaintableTexture::GetReadableCopy()
{
    Activate();
    auto copy = std::make_shared<Texture2D>(_current->Width(), _current->Height());
    copy->CopyFrom(*_current);
    copy->SetName(_current->Name());
    return copy;
}

void PaintableTexture::Show()
{
    if (!GetSceneObject()) return;
    if (auto* sr = GetComponent<SpriteRenderer>()) {
        auto old = sr->GetSprite();
        float ppu = 100;
        Vector2 pivot{0.5f, 0.5f};
        if (old) {
            pivot = old->NormalizedPivot();
            // Scales pixels per unit with the width, so the sprite stays as wide in the world: 64
            // pixels at 100 per unit and 256 pixels at 400 both span 0.64 units.
            ppu = old->PixelsPerUnit() * float(_current->Width()) / std::max(1.0f, old->GetRect().width);
        }
        auto sprite = Sprite::Create(_current, Rect(0, 0, float(_current->Width()), float(_current->Height())), pivot, ppu);
        if (sprite) sprite->SetName(_current->Name());
        sr->SetSprite(sprite);
        return;
    }
    if (auto* r = GetComponent<Renderer>()) r->GetMaterial()->SetTexture(_slot, _current);
}

// Replace, Undo, Redo and Paint end here once they have written texels.
void PaintableTexture::Changed() { _current->Apply(false, false); }

// Takes the picture as it is now, so it must run before the change it is meant to undo. At the
// limit the oldest state goes first.
void PaintableTexture::StoreState()
{
    Activate();
    if (_undoMode == UndoMode::None || _stateLimit == 0) return;
    _undo.push_back(_current->GetPixels32());
    while (int(_undo.size()) > _stateLimit) _undo.erase(_undo.begin());
    // A new state starts a new branch, from which the undone pictures no longer follow.
    _redo.clear();
}

void PaintableTexture::Undo()
{
    if (_undo.empty() || !_current) return;
    // The present picture moves to the other list before it is overwritten, so Undo and Redo
    // reverse each other and leave the combined count of states unchanged.
    _redo.push_back(_current->GetPixels32());
    _current->SetPixels32(_undo.back());
    _undo.pop_back();
    Changed();
}

void PaintableTexture::Redo()
{
    if (_redo.empty() || !_current) return;
    _undo.push_back(_current->GetPixels32());
    _current->SetPixels32(_redo.back());
    _redo.pop_back();
    Changed();
}

void PaintableTexture::ClearStates()
{
    _undo.clear();
    _redo.clear();
}

// Finds the local XY rectangle that the picture's 0 to 1 coordinates cover: the mesh bounds first,
// then the sprite bounds, else a unit square about the origin.
void PaintableTexture::LocalArea(Vector2& min, Vector2& size) const
{
    if (auto* filter = GetComponent<MeshFilter>(); filter && filter->SharedMesh() && !filter->SharedMesh()->vertices.empty()) {
        Bounds b = filter->SharedMesh()->GetBounds();
        min = {b.Min().x, b.Min().y};
        size = {b.Size().x, b.Size().y};
    } else if (auto* sr = GetComponent<SpriteRenderer>(); sr && sr->GetSprite()) {
        Bounds b = sr->LocalBounds();
        min = {b.Min().x, b.Min().y};
        size = {b.Size().x, b.Size().y};
    } else {
        min = {-0.5f, -0.5f};
        size = {1, 1};
    }
    // Callers divide by the size, so a flat side gets a tiny width instead of zero.
    if (std::fabs(size.x) < 1e-6f) size.x = 1e-6f;
    if (std::fabs(size.y) < 1e-6f) size.y = 1e-6f;
}

Vector3 PaintableTexture::CoordToWorld(Vector2 uv) const
{
    Vector2 min, size;
    LocalArea(min, size);
    return GetTransform()->TransformPoint({min.x + uv.x * size.x, min.y + uv.y * size.y, 0});
}

Vector2 PaintableTexture::WorldToCoord(Vector3 world) const
{
    Vector2 min, size;
    LocalArea(min, size);
    Vector3 local = GetTransform()->InverseTransformPoint(world);
    return {(local.x - min.x) / size.x, (local.y - min.y) / size.y};
}

bool PaintableTexture::PaintAtCoord(const PaintBrush& brush, Vector2 uv) { return Paint(brush, CoordToWorld(uv)); }

// Returns true only if a stored texel changed. False can also mean that the brush was out of
// reach, fully masked, or too weak to move a byte.
bool PaintableTexture::Paint(const PaintBrush& brush, Vector3 world)
{
    Activate();
    if (!IsActiveAndEnabled() || brush.Radius() <= 0) return false;
    Vector2 min, size;
    LocalArea(min, size);
    Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    Matrix4x4 inv = m.Inverse();
    Vector3 local = inv.MultiplyPoint(world);
    Vector3 brushScale = brush.Scale();
    // The larger of the two scaled radii, in world units, so the search rectangle also covers a
    // stretched brush.
    float reach = brush.Radius() * std::max({std::fabs(brushScale.x), std::fabs(brushScale.y), 1e-6f});
    // Hits away from the surface's plane (beyond the brush) leave it alone.
    Vector3 onPlane = m.MultiplyPoint({local.x, local.y, 0});
    if (Vector3::Distance(onPlane, world) > reach) return false;

    const int w = _current->Width(), h = _current->Height();
    float unitsX = std::max(m.MultiplyVector({1, 0, 0}).Magnitude(), 1e-9f);
    float unitsY = std::max(m.MultiplyVector({0, 1, 0}).Magnitude(), 1e-9f);
    // Converts the reach to picture coordinates. A reach of 0.1 on a unit square scaled by 2 gives
    // ru 0.05; at u 0.5 and 256 texels, x runs from 115 to 141.
    float ru = reach / unitsX / std::fabs(size.x), rv = reach / unitsY / std::fabs(size.y);
    float u = (local.x - min.x) / size.x, v = (local.y - min.y) / size.y;
    int x0 = std::max(0, int(std::floor((u - ru) * float(w)))), x1 = std::min(w - 1, int(std::ceil((u + ru) * float(w))));
    int y0 = std::max(0, int(std::floor((v - rv) * float(h)))), y1 = std::min(h - 1, int(std::ceil((v + rv) * float(h))));
    // Clamping leaves an empty range when the footprint lies wholly beside the picture.
    if (x0 > x1 || y0 > y1) return false;

    const bool masked = PaintMask::AnyActive();
    // The sign of the scale is kept, so a negative one mirrors the stamp, while a value near zero
    // is replaced because the offset is divided by it.
    const float sx = brush.Radius() * (std::fabs(brushScale.x) > 1e-6f ? brushScale.x : 1e-6f);
    const float sy = brush.Radius() * (std::fabs(brushScale.y) > 1e-6f ? brushScale.y : 1e-6f);
    Color32* px = _current->Data();
    bool changed = false;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Vector3 lp{min.x + (float(x) + 0.5f) / float(w) * size.x, min.y + (float(y) + 0.5f) / float(h) * size.y, 0};
            Vector3 wp = m.MultiplyPoint(lp);
            Vector2 offset{(wp.x - world.x) / sx, (wp.y - world.y) / sy};
            Color paint;
            if (!brush.Sample(offset, wp, paint)) continue;
            float s = std::clamp(paint.a, 0.0f, 1.0f);
            if (masked) s *= PaintMask::StrengthAt(wp);
            if (s <= 0) continue;
            Color32& texel = px[size_t(y) * size_t(w) + size_t(x)];
            Color dst = texel;
            // Moves the colour towards the paint by s: red 0.2 under paint 1 at s 0.5 becomes 0.6.
            // Alpha builds up: 0.5 under the same s becomes 0.75.
            Color out{dst.r + (paint.r - dst.r) * s, dst.g + (paint.g - dst.g) * s, dst.b + (paint.b - dst.b) * s,
                      s + dst.a * (1 - s)};
            Color32 q(out);
            // Compared after rounding to bytes, so paint too faint to alter the stored texel does
            // not count as a change.
            if (!(q == texel)) {
                texel = q;
                changed = true;
            }
        }
    if (changed) Changed();
    return changed;
}

// Active textures store a state even if the coming stroke misses them, which keeps their histories
// in step for UndoAll.
void PaintStateManager::StoreAllStates()
{
    for (auto* p : PaintableTexture::Instances())
        if (p->IsActiveAndEnabled()) p->StoreState();
}

void PaintStateManager::UndoAll()
{
    // Inactive textures step back too; those with an empty history are left as they are.
    for (auto* p : PaintableTexture::Instances()) p->Undo();
}

void PaintStateManager::RedoAll()
{
    for (auto* p : PaintableTexture::Instances()) p->Redo();
}

void PaintStateManager::ClearAllStates()
{
    for (auto* p : PaintableTexture::Instances()) p->ClearStates();
}

bool PaintStateManager::CanUndoAny()
{
    for (auto* p : PaintableTexture::Instances())
        if (p->CanUndo()) return true;
    return false;
}

// ---- masks ----

PaintMask::PaintMask() { PaintingWorld::Get().masks.push_back(this); }

PaintMask::~PaintMask()
{
    if (Engine::HasCurrent()) Erase(PaintingWorld::Get().masks, this);
}

const std::vector<PaintMask*>& PaintMask::Instances() { return PaintingWorld::Get().masks; }

bool PaintMask::AnyActive()
{
    for (auto* m : PaintingWorld::Get().masks)
        if (m->IsActiveAndEnabled() && !m->IsDestroying()) return true;
    return false;
}

float PaintMask::Sample(Vector3 world) const
{
    // Local z is ignored, so the mask also acts on points in front of and behind its plane.
    Vector3 local = GetTransform()->InverseTransformPoint(world);
    float u = local.x + 0.5f, v = local.y + 0.5f;
    if (u < 0 || u > 1 || v < 0 || v > 1) return 0;
    // Without a texture the mask is a plain stencil, with full strength inside the square.
    if (!_texture || _texture->Width() == 0) return 1;
    Color c = _texture->Sample(u, v);
    switch (_channel) {
    case Channel::Red: return c.r;
    case Channel::Green: return c.g;
    case Channel::Blue: return c.b;
    case Channel::Alpha: return c.a;
    }
    // Reached only if _channel holds a value outside the enum.
    return c.a;
}

float PaintMask::StrengthAt(Vector3 world)
{
    float best = 0;
    bool any = false;
    for (auto* m : PaintingWorld::Get().masks) {
        if (!m->IsActiveAndEnabled() || m->IsDestroying()) continue;
        any = true;
        best = std::max(best, m->Sample(world));
    }
    // Tells no active mask (1, paint freely) from active masks that miss the point (0, no paint).
    // Overlapping masks of 0.3 and 0.8 give 0.8, not their product.
    return any ? best : 1.0f;
}

} // namespace engine
