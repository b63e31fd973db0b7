#pragma once
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Canvas;

// Sets the scale factor of the root canvas on its object: a constant factor, one derived from
// the screen size against a reference resolution, or from the screen's physical size.
class CanvasScaler : public UIBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    // How width and height combine with ScaleWithScreenSize: a weighted match in log space,
    // the smaller ratio (the whole reference area fits: expand) or the larger (shrink).
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    ScaleMode UiScaleMode() const { return _scaleMode; }
    void SetUiScaleMode(ScaleMode mode);
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode GetScreenMatchMode() const { return _matchMode; }
    void SetScreenMatchMode(ScreenMatchMode mode);
    // 0 matches the width, 1 the height.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);
    Unit PhysicalUnit() const { return _physicalUnit; }
    void SetPhysicalUnit(Unit unit);
    float FallbackScreenDPI() const { return _fallbackDpi; }
    void SetFallbackScreenDPI(float dpi);
    float DefaultSpriteDPI() const { return _spriteDpi; }
    void SetDefaultSpriteDPI(float dpi);
    float ReferencePixelsPerUnit() const { return _referencePixelsPerUnit; }
    void SetReferencePixelsPerUnit(float value);

    // The factor for a screen of this size and dpi.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
    // Applies the factor to the canvas now.
    void Handle();

    template <class V>
    void Fields(V& v)
    {
        v("_scaleMode", _scaleMode)("_scaleFactor", _scaleFactor)("_referenceResolution", _referenceResolution)(
            "_matchMode", _matchMode)("_match", _match)("_physicalUnit", _physicalUnit)(
            "_fallbackDpi", _fallbackDpi)("_spriteDpi", _spriteDpi)("_referencePixelsPerUnit",
                                                                                  _referencePixelsPerUnit);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ScaleMode _scaleMode = ScaleMode::ConstantPixelSize;
    float _scaleFactor = 1;
    Vector2 _referenceResolution{800, 600};
    ScreenMatchMode _matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float _match = 0;
    Unit _physicalUnit = Unit::Points;
    float _fallbackDpi = 96;
    float _spriteDpi = 96;
    float _referencePixelsPerUnit = 100;
};

} // namespace engine
