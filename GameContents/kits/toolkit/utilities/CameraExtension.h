/*
 * Converts lengths between screen pixels and world units, all through one factor: at 0.01 units
 * per pixel, 50 pixels make 0.5 units and 0.5 units make 50 pixels.
 */
#pragma once

namespace engine {
class Camera;
}

namespace GameContents::Toolkit {

// Pixel and world sizes through a camera.
struct CameraExtension {
    static float UnitsPerPixel(const engine::Camera* cam);
    static float PixelsPerUnit(const engine::Camera* cam) { return 1.0f / UnitsPerPixel(cam); }
    static float PixelSizeToUnitSize(const engine::Camera* cam, float value) { return value * UnitsPerPixel(cam); }
    static float UnitSizeToPixelSize(const engine::Camera* cam, float value) { return value / UnitsPerPixel(cam); }
};

} // namespace GameContents::Toolkit
