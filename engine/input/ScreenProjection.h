#pragma once
#include "engine/core/Vector.h"

namespace engine {

class Component;

// Conversions between screen pixels and world space through a camera. The cameras live in the
// renderer, which fills these hooks when it starts; until then world and screen are the same
// space (an identity camera). `camera` is the camera component, or null for the main camera.
// Screen points carry the depth in front of the camera in z.
class ScreenProjection {
public:
    using WorldToScreenFunction = bool (*)(const Component* camera, Vector3 world, Vector3& screen);
    using ScreenToWorldFunction = bool (*)(const Component* camera, Vector3 screen, Vector3& world);
    using CameraDepthFunction = float (*)(const Component* camera);

    static void SetWorldToScreen(WorldToScreenFunction function);
    static void SetScreenToWorld(ScreenToWorldFunction function);
    static void SetCameraDepth(CameraDepthFunction function);
    static bool HasCameraHooks();

    // False when the hook reports no usable camera; then `out` is the identity conversion.
    static bool WorldToScreen(const Component* camera, Vector3 world, Vector3& screen);
    static bool ScreenToWorld(const Component* camera, Vector3 screen, Vector3& world);
    // The camera's drawing depth (cameras with a higher depth draw on top); 0 without a hook.
    static float CameraDepth(const Component* camera);
};

} // namespace engine
