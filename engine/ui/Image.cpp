/*
 * Turns a sprite's pixel measurements into sizes in canvas units, and marks the graphic dirty when
 * a setting changes. Metrics is the one source of size, density and border; the getters call it
 * afresh each time, so nothing needs refreshing when the sprite changes.
 */
#include "engine/ui/Image.h"

#include "engine/core/Maths.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <atomic>

namespace engine {
namespace {
// One function for all images, null until SetSpriteMetrics is called; until then Metrics works
// from its defaults.
std::atomic<Image::SpriteMetricsFunction> g_metrics{nullptr};
}

void Image::SetSpriteMetrics(SpriteMetricsFunction function) { g_metrics = function; }

// Starts from defaults, lets the renderer's function overwrite them, then puts a manual size on
// top. The manual size replaces the size alone: density and border still come from the sprite.
bool Image::Metrics(Vector2& size, float& ppu, Vector4& border) const
{
    size = {};
    ppu = 100;
    border = {};
    const auto& sprite = ActiveSprite();
    bool known = false;
    if (sprite)
        if (auto f = g_metrics.load()) known = f(*sprite, size, ppu, border);
    if (_hasManualSize) {
        size = _manualSize;
        known = true;
    }
    return known;
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite)
{
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    // A size set by hand belongs to the sprite it was set for. An override sprite does not clear
    // it.
    _hasManualSize = false;
    SetAllDirty();
}

void Image::SetOverrideSprite(std::shared_ptr<Sprite> sprite)
{
    if (sprite == _overrideSprite) return;
    _overrideSprite = std::move(sprite);
    SetAllDirty();
}

void Image::SetType(Type type) { _type = type; SetVerticesDirty(); }
void Image::SetPreserveAspect(bool value) { _preserveAspect = value; SetVerticesDirty(); }
void Image::SetFillCenter(bool value) { _fillCenter = value; SetVerticesDirty(); }
void Image::SetFillMethod(FillMethod method) { _fillMethod = method; SetVerticesDirty(); }
void Image::SetFillClockwise(bool value) { _fillClockwise = value; SetVerticesDirty(); }
void Image::SetFillOrigin(int origin) { _fillOrigin = origin; SetVerticesDirty(); }

void Image::SetFillAmount(float amount)
{
    // Clamped before the comparison, so 1.5 on a full image changes nothing and rebuilds nothing.
    amount = Maths::Clamp01(amount);
    if (amount == _fillAmount) return;
    _fillAmount = amount;
    SetVerticesDirty();
}

void Image::SetPixelsPerUnitMultiplier(float value)
{
    // The floor keeps the density above zero, as sizes are divided by it.
    _ppuMultiplier = value > 0.01f ? value : 0.01f;
    SetAllDirty();
}

Vector2 Image::SpriteSize() const
{
    Vector2 size;
    float ppu;
    Vector4 border;
    Metrics(size, ppu, border);
    return size;
}

Vector4 Image::SpriteBorder() const
{
    Vector2 size;
    float ppu;
    Vector4 border;
    Metrics(size, ppu, border);
    return border;
}

float Image::PixelsPerUnit() const
{
    Vector2 size;
    float spritePpu;
    Vector4 border;
    Metrics(size, spritePpu, border);
    float reference = 100;
    if (Canvas* c = GetCanvas()) reference = c->ReferencePixelsPerUnit();
    // A sprite of 200 pixels per unit on a canvas with reference 100 gives 2, so 64 pixels span 32
    // units. A result of zero or less becomes 1, because callers divide by it.
    float ppu = spritePpu / (reference > 0 ? reference : 100) * _ppuMultiplier;
    return ppu > 0 ? ppu : 1;
}

void Image::SetNativeSize()
{
    RectTransform* rt = GetRectTransform();
    Vector2 size = SpriteSize();
    if (!rt || (size.x <= 0 && size.y <= 0)) return;
    float ppu = PixelsPerUnit();
    // With both anchors at one point, the size delta is the whole size and not an offset from the
    // parent's.
    rt->SetAnchorMax(rt->AnchorMin());
    rt->SetSizeDelta(size / ppu);
}

// A sliced or tiled image can shrink to its left and right borders: 12 and 12 pixels at density 2
// give 12 units.
float Image::MinWidth() const
{
    if (_type == Type::Sliced || _type == Type::Tiled) {
        Vector4 b = SpriteBorder();
        return (b.x + b.z) / PixelsPerUnit();
    }
    return 0;
}

float Image::PreferredWidth() const
{
    if (!ActiveSprite() && !_hasManualSize) return 0;
    if (_type == Type::Sliced || _type == Type::Tiled) return MinWidth();
    return SpriteSize().x / PixelsPerUnit();
}

float Image::MinHeight() const
{
    if (_type == Type::Sliced || _type == Type::Tiled) {
        Vector4 b = SpriteBorder();
        return (b.y + b.w) / PixelsPerUnit();
    }
    return 0;
}

float Image::PreferredHeight() const
{
    if (!ActiveSprite() && !_hasManualSize) return 0;
    if (_type == Type::Sliced || _type == Type::Tiled) return MinHeight();
    return SpriteSize().y / PixelsPerUnit();
}

} // namespace engine
