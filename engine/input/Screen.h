#pragma once
#include "engine/core/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The size of the app's screen in pixels. Headless it is whatever was set (1920 x 1080 by
// default); with a window it follows the window. Values belong to the current engine, so each
// test starts from the defaults.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetResolution(int width, int height);
    static float Dpi();
    static void SetDpi(float dpi);
    // The part of the screen not covered by notches or rounded corners; the whole screen
    // unless set.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
    static void ClearSafeArea();
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // Bumped by every change of size, safe area or orientation, so layouts can tell.
    static int Version();
};

} // namespace engine
