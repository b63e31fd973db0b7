/*
 * Keeps the screen's size, density, safe area and orientation in one ScreenState, a service of the
 * current engine or, without an engine, a process-wide fallback. Getters and setters look it up
 * through State() on each call, so values set before an engine exists are not the ones read once
 * it runs. Setters raise the version, which a caller compares with the one it last saw.
 */
#include "engine/input/Screen.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {
namespace {
struct ScreenState {
    int width = 1920;
    int height = 1080;
    float dpi = 160;
    bool hasSafeArea = false;
    Rect safeArea;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    int version = 1;
};

// Without an engine (tools, early start-up) the values live here.
ScreenState g_detached;

ScreenState& State()
{
    if (Engine::HasCurrent()) return Engine::Current().Service<ScreenState>();
    return g_detached;
}
} // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }

void Screen::SetResolution(int width, int height)
{
    auto& s = State();
    // Clamped before the comparison, so asking twice for 0 x 600 stores 1 x 600 and raises the
    // version once.
    width = std::max(1, width);
    height = std::max(1, height);
    if (s.width == width && s.height == height) return;
    s.width = width;
    s.height = height;
    ++s.version;
}

float Screen::Dpi() { return State().dpi; }
void Screen::SetDpi(float dpi)
{
    State().dpi = dpi;
    ++State().version;
}

Rect Screen::SafeArea()
{
    auto& s = State();
    if (s.hasSafeArea) return s.safeArea;
    // With no area set the answer follows later size changes; a set one keeps its pixels.
    return Rect(0, 0, float(s.width), float(s.height));
}

void Screen::SetSafeArea(Rect area)
{
    auto& s = State();
    s.hasSafeArea = true;
    s.safeArea = area;
    ++s.version;
}

void Screen::ClearSafeArea()
{
    State().hasSafeArea = false;
    ++State().version;
}

ScreenOrientation Screen::Orientation() { return State().orientation; }
void Screen::SetOrientation(ScreenOrientation orientation)
{
    State().orientation = orientation;
    ++State().version;
}

int Screen::Version() { return State().version; }

} // namespace engine
