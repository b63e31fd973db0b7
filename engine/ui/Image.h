#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

#include <memory>

namespace engine {

class Sprite;

// A sprite drawn in the rectangle: whole, nine-sliced, tiled or partly filled (bars, rings).
// Sprites belong to the renderer; the image only holds them. Their pixel size comes from the
// renderer through SetSpriteMetrics (or SetSpriteSize when set by hand).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: Horizontal left/right, Vertical bottom/top, radial corners or edges
    // counting clockwise from the bottom (left) one.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Drawn instead of the sprite while set (sprite-swap transitions).
    const std::shared_ptr<Sprite>& OverrideSprite() const { return _overrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& ActiveSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

    Type GetType() const { return _type; }
    void SetType(Type type);
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value);
    bool FillCenter() const { return _fillCenter; }
    void SetFillCenter(bool value);
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method);
    // 0 to 1; values outside are clamped.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value);
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin);
    float PixelsPerUnitMultiplier() const { return _ppuMultiplier; }
    void SetPixelsPerUnitMultiplier(float value);
    bool UseSpriteMesh() const { return _useSpriteMesh; }
    void SetUseSpriteMesh(bool value) { _useSpriteMesh = value; }
    // Hits on texels with alpha below this are ignored by a renderer that can read the sprite;
    // 0 hits the whole rectangle.
    float AlphaHitTestMinimumThreshold() const { return _alphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { _alphaHitThreshold = value; }

    // The active sprite's size in pixels and border (left, bottom, right, top); zero without one.
    Vector2 SpriteSize() const;
    Vector4 SpriteBorder() const;
    void SetSpriteSize(Vector2 pixels) { _manualSize = pixels; _hasManualSize = true; SetLayoutDirty(); }
    // Sprite pixels per canvas unit.
    float PixelsPerUnit() const;
    // Sizes the rectangle to the sprite's pixels at the canvas's reference density.
    void SetNativeSize() override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override;
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1; }
    float MinHeight() const override;
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1; }
    int LayoutPriority() const override { return 0; }

    // Filled by the renderer: a sprite's pixel size, pixels per unit and border.
    using SpriteMetricsFunction = bool (*)(const Sprite& sprite, Vector2& pixelSize, float& pixelsPerUnit, Vector4& border);
    static void SetSpriteMetrics(SpriteMetricsFunction function);

    template <class V>
    void Fields(V& v)
    {
        Graphic::Fields(v);
        v("_sprite", _sprite)("_type", _type)("_preserveAspect", _preserveAspect)("_fillCenter", _fillCenter)(
            "_fillMethod", _fillMethod)("_fillAmount", _fillAmount)("_fillClockwise", _fillClockwise)("_fillOrigin",
                                                                                                      _fillOrigin)(
            "_ppuMultiplier", _ppuMultiplier)("_useSpriteMesh", _useSpriteMesh);
    }

private:
    bool Metrics(Vector2& size, float& ppu, Vector4& border) const;
    std::shared_ptr<Sprite> _sprite;
    std::shared_ptr<Sprite> _overrideSprite;
    Type _type = Type::Simple;
    bool _preserveAspect = false;
    bool _fillCenter = true;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1;
    bool _fillClockwise = true;
    int _fillOrigin = 0;
    float _ppuMultiplier = 1;
    bool _useSpriteMesh = false;
    float _alphaHitThreshold = 0;
    Vector2 _manualSize;
    bool _hasManualSize = false;
};

} // namespace engine
