/*
 * Works out how many pixels one canvas unit takes and pushes that into the canvas on the same
 * object. The setters store their value and end in Handle, which reads the screen, computes the
 * factor and refits the canvas. Handle does nothing while the scaler is inactive or the canvas is
 * not a screen-space root, so values set then wait for a later Handle, such as the one in
 * OnEnable.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Maths.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// How many of the unit make up one inch.
float UnitsPerInch(CanvasScaler::Unit unit)
{
    switch (unit) {
    case CanvasScaler::Unit::Centimeters: return 2.54f;
    case CanvasScaler::Unit::Millimeters: return 25.4f;
    case CanvasScaler::Unit::Inches: return 1;
    case CanvasScaler::Unit::Points: return 72;
    case CanvasScaler::Unit::Picas: return 6;
    }
    return 1;
}
} // namespace

void CanvasScaler::SetUiScaleMode(ScaleMode mode) { _scaleMode = mode; Handle(); }
// The canvas size is the screen size divided by this factor, so it must stay above zero.
void CanvasScaler::SetScaleFactor(float factor) { _scaleFactor = std::max(0.01f, factor); Handle(); }
void CanvasScaler::SetReferenceResolution(Vector2 resolution)
{
    // A zero reference would divide by zero; the usual minimum keeps the ratio finite.
    _referenceResolution = {std::max(0.00001f, resolution.x), std::max(0.00001f, resolution.y)};
    Handle();
}
void CanvasScaler::SetScreenMatchMode(ScreenMatchMode mode) { _matchMode = mode; Handle(); }
void CanvasScaler::SetMatchWidthOrHeight(float match) { _match = Maths::Clamp01(match); Handle(); }
void CanvasScaler::SetPhysicalUnit(Unit unit) { _physicalUnit = unit; Handle(); }
void CanvasScaler::SetFallbackScreenDPI(float dpi) { _fallbackDpi = dpi; Handle(); }
void CanvasScaler::SetDefaultSpriteDPI(float dpi) { _spriteDpi = std::max(1.0f, dpi); Handle(); }
void CanvasScaler::SetReferencePixelsPerUnit(float value) { _referencePixelsPerUnit = value; Handle(); }

// A 1600x600 screen against an 800x600 reference gives ratios 2 and 1. Match 0 returns 2, match 1
// returns 1 and match 0.5 about 1.41; Expand returns 1 and Shrink 2.
float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const
{
    switch (_scaleMode) {
    case ScaleMode::ConstantPixelSize:
        return _scaleFactor;
    case ScaleMode::ScaleWithScreenSize: {
        float rx = screen.x / _referenceResolution.x, ry = screen.y / _referenceResolution.y;
        switch (_matchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            // Matching in log space keeps halving and doubling symmetric.
            float lw = std::log2(rx), lh = std::log2(ry);
            return std::pow(2.0f, Maths::LerpUnclamped(lw, lh, _match));
        }
        case ScreenMatchMode::Expand: return std::min(rx, ry);
        case ScreenMatchMode::Shrink: return std::max(rx, ry);
        }
        return 1;
    }
    case ScaleMode::ConstantPhysicalSize: {
        // One canvas unit is one physical unit.
        float d = dpi > 0 ? dpi : _fallbackDpi;
        // At 96 dpi with points this is 96 / 72, about 1.33 pixels per unit.
        return d / UnitsPerInch(_physicalUnit);
    }
    }
    return 1;
}

void CanvasScaler::Handle()
{
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsRootCanvas() || !canvas->IsScreenSpace() || !IsActiveAndEnabled()) return;
    canvas->SetScaleFactor(ComputeScaleFactor({float(Screen::Width()), float(Screen::Height())}, Screen::Dpi()));
    float ppu = _referencePixelsPerUnit;
    // Restates the value in the physical unit: 100 with points and a sprite dpi of 96 becomes 100
    // * 72 / 96 = 75.
    if (_scaleMode == ScaleMode::ConstantPhysicalSize) ppu = ppu * UnitsPerInch(_physicalUnit) / _spriteDpi;
    canvas->SetReferencePixelsPerUnit(ppu);
    // Comes last because the rectangle is derived from the scale factor set above.
    canvas->UpdateRootRect();
}

void CanvasScaler::OnEnable() { Handle(); }

void CanvasScaler::OnDisable()
{
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas()) canvas->SetScaleFactor(1);
}

} // namespace engine
