#pragma once
#include "engine/core/Vector.h"

namespace PelloMi {

// The screen measured three ways: pixels (the engine's screen), canvas units (a canvas whose
// height is a reference height, 1080 by default) and world units (the main camera, assumed
// centred on the origin). Every call reads the current screen; nothing is kept.
class ScreenMetrics {
public:
    static constexpr float DefaultCanvasHeight = 1080;

    static engine::Vector2 ScreenSizeInPixels();
    static float ScreenWidthInPixels();
    static float ScreenHeightInPixels();

    static engine::Vector2 ScreenSizeUI(float canvasHeight = DefaultCanvasHeight);
    static float ScreenWidthUI(float multiplier = 1, float canvasHeight = DefaultCanvasHeight);
    static float ScreenHeightUI(float multiplier = 1, float canvasHeight = DefaultCanvasHeight);
    static float ConstantValueUI(float multiplier = 1);

    // The visible world width and height; (0, 0) without a main camera.
    static engine::Vector2 ScreenSize();
    static float ScreenWidth(float multiplier = 1);
    static float ScreenHeight(float multiplier = 1);
    static float ConstantValue(float multiplier = 1);

    // Normalised screen coordinates (0..1) to world and to pixels.
    static engine::Vector3 GetScreenInWorldPoint(float x, float y);
    static engine::Vector3 GetUIScreenPosition(float x, float y);

    // World units to canvas units and back.
    static float PointsToPixels(float points);
    static engine::Vector2 PointsToPixels(engine::Vector2 points);
    static engine::Vector3 PointsToPixels(engine::Vector3 points);
    static float PixelsToPoints(float pixels);
    static engine::Vector2 PixelsToPoint(engine::Vector2 value);
    static engine::Vector3 PixelsToPoint(engine::Vector3 value);

    static float GetLongPhonePaddingUI();
    static float GetLongPhonePadding();
    static float GetDistanceToPutOnMove() { return 0.5f; }
    static float GetDistanceToPutOnRelease() { return 1.4f; }

protected:
    // 0 tablet (ratio below 1.55), 1 phone, 2 long phone (above 1.9); both bounds are phones.
    static int ScreenTypeIndex();
    // Long side over short side, in 32-bit float.
    static float LongOverShort();

private:
    static float WorldToCanvas();
};

// The screen helpers over one screen-type enumeration (Tablet 0, Phone 1, LongPhone 2).
template <class TScreenType>
class ScreenHelpers : public ScreenMetrics {
public:
    static TScreenType GetScreenType() { return static_cast<TScreenType>(ScreenTypeIndex()); }
    static bool IsTablet() { return GetScreenType() == TScreenType::Tablet; }
    static bool IsPhone() { return GetScreenType() == TScreenType::Phone; }
    static bool IsLongPhone() { return GetScreenType() == TScreenType::LongPhone; }
};

} // namespace PelloMi
