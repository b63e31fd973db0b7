/*
 * Converts between pixels, canvas units and world units. Pixel sizes come from the engine's
 * screen, canvas sizes are scaled from them, and world sizes come from the main camera.
 * WorldToCanvas joins the last two by dividing their heights, and the point and pixel conversions
 * all go through it. World measurements therefore need a main camera, while pixel and canvas ones
 * do not.
 */
#include "apptoolkit/screen/ScreenMetrics.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace PelloMi {
using engine::Vector2;
using engine::Vector3;

Vector2 ScreenMetrics::ScreenSizeInPixels() { return {ScreenWidthInPixels(), ScreenHeightInPixels()}; }
float ScreenMetrics::ScreenWidthInPixels() { return float(engine::Screen::Width()); }
float ScreenMetrics::ScreenHeightInPixels() { return float(engine::Screen::Height()); }

Vector2 ScreenMetrics::ScreenSizeUI(float canvasHeight)
{
    // Both sides are scaled by canvas height over pixel height, which keeps the aspect ratio:
    // 1280x720 on a 1080 canvas gives 1920x1080.
    const float w = ScreenWidthInPixels(), h = ScreenHeightInPixels();
    return {canvasHeight / h * w, canvasHeight / h * h};
}
float ScreenMetrics::ScreenWidthUI(float multiplier, float canvasHeight) { return ScreenSizeUI(canvasHeight).x * multiplier; }
float ScreenMetrics::ScreenHeightUI(float multiplier, float canvasHeight) { return ScreenSizeUI(canvasHeight).y * multiplier; }
float ScreenMetrics::ConstantValueUI(float multiplier)
{
    // Takes the smaller scaled side, so a size built on it does not change with rotation in pixels
    // alone: 1920x1080 with 0.5 gives 540.
    auto size = ScreenSizeUI();
    return std::min(size.x * multiplier, size.y * multiplier);
}

Vector2 ScreenMetrics::ScreenSize()
{
    auto* camera = engine::Camera::Main();
    if (!camera) {
        engine::Log::Warning("ScreenUtils: no main camera to measure the world with");
        return {0, 0};
    }
    // The upper right pixel lies half a screen from the centre, so doubling its world position
    // gives the full size. This holds only while the camera looks at the origin: an offset of 1
    // along x would add 2 to the width.
    Vector3 corner = camera->ScreenToWorldPoint(Vector3(ScreenWidthInPixels(), ScreenHeightInPixels(), 0));
    return {corner.x * 2, corner.y * 2};
}
float ScreenMetrics::ScreenWidth(float multiplier) { return ScreenSize().x * multiplier; }
float ScreenMetrics::ScreenHeight(float multiplier) { return ScreenSize().y * multiplier; }
float ScreenMetrics::ConstantValue(float multiplier)
{
    auto size = ScreenSize();
    return std::min(size.x * multiplier, size.y * multiplier);
}

Vector3 ScreenMetrics::GetScreenInWorldPoint(float x, float y)
{
    auto size = ScreenSize();
    // Subtracting 0.5 moves the origin from the corner to the screen centre: (0.5, 0.5) maps to
    // the world origin, and x = 1 on a 10 unit wide view maps to 5.
    return {(x - 0.5f) * size.x, (y - 0.5f) * size.y, 0};
}
Vector3 ScreenMetrics::GetUIScreenPosition(float x, float y)
{
    return {ScreenWidthInPixels() * x, ScreenHeightInPixels() * y, 0};
}

// Canvas units per world unit: a view 10 units high on the 1080 canvas gives 108, so 2 world units
// become 216.
float ScreenMetrics::WorldToCanvas() { return ScreenSizeUI().y / ScreenSize().y; }

float ScreenMetrics::PointsToPixels(float points) { return points * WorldToCanvas(); }
Vector2 ScreenMetrics::PointsToPixels(Vector2 points)
{
    const float k = WorldToCanvas();
    return {points.x * k, points.y * k};
}
Vector3 ScreenMetrics::PointsToPixels(Vector3 points)
{
    const float k = WorldToCanvas();
    return {points.x * k, points.y * k, points.z * k};
}
float ScreenMetrics::PixelsToPoints(float pixels) { return pixels / WorldToCanvas(); }
Vector2 ScreenMetrics::PixelsToPoint(Vector2 value)
{
    const float k = WorldToCanvas();
    return {value.x / k, value.y / k};
}
Vector3 ScreenMetrics::PixelsToPoint(Vector3 value)
{
    const float k = WorldToCanvas();
    return {value.x / k, value.y / k, value.z / k};
}

float ScreenMetrics::GetLongPhonePaddingUI() { return ScreenSizeUI().y * 0.08f; }
float ScreenMetrics::GetLongPhonePadding() { return ScreenSize().y * 0.08f; }

float ScreenMetrics::LongOverShort()
{
    const float w = ScreenWidthInPixels(), h = ScreenHeightInPixels();
    return std::max(w, h) / std::min(w, h);
}

int ScreenMetrics::ScreenTypeIndex()
{
    // Examples: 2048x1536 is about 1.33 and gives 0, 1920x1080 is about 1.78 and gives 1,
    // 2400x1080 is about 2.22 and gives 2. ScreenHelpers casts the result to its enumeration, so
    // these numbers must match the enumerators.
    const double r = double(LongOverShort());
    if (r < 1.55) return 0;
    if (r > 1.9) return 2;
    return 1;
}

} // namespace PelloMi
