/*
 * Holds three process-wide function pointers and sends each conversion through its own, falling
 * back to the identity when the pointer is null or the call returns false. They are atomic, so one
 * thread may set a hook while another converts.
 */
#include "engine/input/ScreenProjection.h"

#include <atomic>

namespace engine {
namespace {
// Process-wide: the renderer sets them once at start-up.
std::atomic<ScreenProjection::WorldToScreenFunction> g_worldToScreen{nullptr};
std::atomic<ScreenProjection::ScreenToWorldFunction> g_screenToWorld{nullptr};
std::atomic<ScreenProjection::CameraDepthFunction> g_cameraDepth{nullptr};
} // namespace

void ScreenProjection::SetWorldToScreen(WorldToScreenFunction function) { g_worldToScreen = function; }
void ScreenProjection::SetScreenToWorld(ScreenToWorldFunction function) { g_screenToWorld = function; }
void ScreenProjection::SetCameraDepth(CameraDepthFunction function) { g_cameraDepth = function; }
// Needs both conversions; the depth hook is not counted.
bool ScreenProjection::HasCameraHooks() { return g_worldToScreen.load() && g_screenToWorld.load(); }

bool ScreenProjection::WorldToScreen(const Component* camera, Vector3 world, Vector3& screen)
{
    // Loaded once, so the null test and the call use the same pointer.
    if (auto f = g_worldToScreen.load(); f && f(camera, world, screen)) return true;
    // Written after the failed call, so whatever the hook left in screen is replaced.
    screen = world;
    return false;
}

bool ScreenProjection::ScreenToWorld(const Component* camera, Vector3 screen, Vector3& world)
{
    if (auto f = g_screenToWorld.load(); f && f(camera, screen, world)) return true;
    world = screen;
    return false;
}

float ScreenProjection::CameraDepth(const Component* camera)
{
    auto f = g_cameraDepth.load();
    return f ? f(camera) : 0.0f;
}

} // namespace engine
