#pragma once
#include "engine/input/Screen.h"

#include <optional>
#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

// The screen settings a phone has beside Screen's size, density and safe area: which
// orientations auto-rotation may turn to, sleep while idle, the display's own resolution
// and full-screen resolution requests. Orientation changes turn the screen: a portrait
// orientation on a landscape screen swaps its width and height, and the other way round;
// AutoRotation turns to the side the device is held when that side is allowed (as the sensor
// would), else keeps the screen's shape when that shape is allowed and otherwise turns to the
// first allowed side (portrait, portrait upside down, landscape left, landscape right).
// Values belong to the current engine.
class ScreenSettings {
public:
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;

    static bool AutorotateToPortrait();
    static void SetAutorotateToPortrait(bool allowed);
    static bool AutorotateToPortraitUpsideDown();
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static bool AutorotateToLandscapeLeft();
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static bool AutorotateToLandscapeRight();
    static void SetAutorotateToLandscapeRight(bool allowed);

    // Screen::Orientation(), and setting it with the turn described above.
    static ScreenOrientation Orientation() { return Screen::Orientation(); }
    static void SetOrientation(ScreenOrientation orientation);
    // The side the device is held (what its sensor reports); none until set, and then
    // AutoRotation only keeps or turns the screen's shape as above.
    static std::optional<ScreenOrientation> DeviceOrientation();
    static void SetDeviceOrientation(std::optional<ScreenOrientation> held);
    // True for a portrait setting, or for AutoRotation with neither landscape side allowed.
    static bool IsPortrait();

    // Seconds of idleness before the screen dims, or NeverSleep / SystemSetting.
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
    static void KeepScreenAwake(bool awake) { SetSleepTimeout(awake ? NeverSleep : SystemSetting); }
    static bool IsKeptAwake() { return SleepTimeout() == NeverSleep; }

    // The display's own resolution (1920 x 1080 at 60 Hz unless set).
    static Resolution CurrentResolution();
    static void SetDisplayResolution(Resolution resolution);
    // Renders at width x height, full screen or not; recorded and logged.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool FullScreen();
    static const std::vector<Resolution>& ResolutionRequests();
};

} // namespace engine
