/*
 * Keeps the settings that Screen does not hold in one struct, which the methods reach through
 * State(). The auto-rotation flags and the held side are only stored when set; they reach the
 * screen's shape when SetOrientation runs with AutoRotation, so set them before that call.
 * SetResolution also changes the screen's size, and unlike a turn it is added to the request list.
 */
#include "engine/platform/ScreenSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

struct ScreenSettingsState {
    bool portrait = true, portraitUpsideDown = true, landscapeLeft = true, landscapeRight = true;
    int sleepTimeout = ScreenSettings::SystemSetting;
    Resolution display{1920, 1080, 60};
    bool fullScreen = true;
    std::vector<Resolution> requests;
    std::optional<ScreenOrientation> held;
};

ScreenSettingsState g_detached;

// Without a current engine the values go to g_detached, and nothing here copies them to an engine
// that becomes current later. Fetch the state anew in each call, since the reference belongs to
// whichever engine was current.
ScreenSettingsState& State()
{
    if (Engine::HasCurrent()) return Engine::Current().Service<ScreenSettingsState>();
    return g_detached;
}

bool IsPortraitSide(ScreenOrientation o)
{
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

// Turns the screen's shape to match the side.
void Turn(bool portrait)
{
    // Portrait on 1920 x 1080 gives 1080 x 1920. A square screen passes neither test and is left
    // alone.
    int w = Screen::Width(), h = Screen::Height();
    if ((portrait && w > h) || (!portrait && h > w)) Screen::SetResolution(h, w);
}

} // namespace

bool ScreenSettings::AutorotateToPortrait() { return State().portrait; }
void ScreenSettings::SetAutorotateToPortrait(bool allowed) { State().portrait = allowed; }
bool ScreenSettings::AutorotateToPortraitUpsideDown() { return State().portraitUpsideDown; }
void ScreenSettings::SetAutorotateToPortraitUpsideDown(bool allowed) { State().portraitUpsideDown = allowed; }
bool ScreenSettings::AutorotateToLandscapeLeft() { return State().landscapeLeft; }
void ScreenSettings::SetAutorotateToLandscapeLeft(bool allowed) { State().landscapeLeft = allowed; }
bool ScreenSettings::AutorotateToLandscapeRight() { return State().landscapeRight; }
void ScreenSettings::SetAutorotateToLandscapeRight(bool allowed) { State().landscapeRight = allowed; }

void ScreenSettings::SetOrientation(ScreenOrientation orientation)
{
    auto& s = State();
    if (orientation != ScreenOrientation::AutoRotation) {
        Turn(IsPortraitSide(orientation));
    } else {
        bool nowPortrait = Screen::Height() > Screen::Width();
        bool portraitAllowed = s.portrait || s.portraitUpsideDown;
        bool landscapeAllowed = s.landscapeLeft || s.landscapeRight;
        // False both for a landscape side and for no side at all, so the next test asks `s.held`
        // again. Held in Portrait at 1920 x 1080 with a portrait side allowed, this is true,
        // `nowPortrait` is false, and the screen turns. With no side allowed at all, none of the
        // three branches turns it.
        const bool heldPortrait = s.held && IsPortraitSide(*s.held);
        if (s.held && heldPortrait != nowPortrait && (heldPortrait ? portraitAllowed : landscapeAllowed)) Turn(heldPortrait);
        else if (nowPortrait && !portraitAllowed && landscapeAllowed) Turn(false);
        else if (!nowPortrait && !landscapeAllowed && portraitAllowed) Turn(true);
    }
    Screen::SetOrientation(orientation);
}

std::optional<ScreenOrientation> ScreenSettings::DeviceOrientation() { return State().held; }

void ScreenSettings::SetDeviceOrientation(std::optional<ScreenOrientation> held)
{
    // AutoRotation is not a side a device can be held; if stored, IsPortraitSide would count it as
    // landscape.
    if (held == ScreenOrientation::AutoRotation) held.reset();
    State().held = held;
}

bool ScreenSettings::IsPortrait()
{
    auto o = Screen::Orientation();
    if (o != ScreenOrientation::AutoRotation) return IsPortraitSide(o);
    // Under AutoRotation the flags decide, not the screen's present shape, so the answer is also
    // true when all four sides are off.
    return !State().landscapeLeft && !State().landscapeRight;
}

int ScreenSettings::SleepTimeout() { return State().sleepTimeout; }

void ScreenSettings::SetSleepTimeout(int timeout)
{
    // The two named constants are the only negative values let through: -5 is logged and becomes
    // SystemSetting, while 0 is kept as a number of seconds.
    if (timeout < 0 && timeout != NeverSleep && timeout != SystemSetting) {
        Log::Warning("Screen: sleep timeout " + std::to_string(timeout) + " is not a timeout; using the system setting");
        timeout = SystemSetting;
    }
    auto& s = State();
    // Setting the same value again, for instance every frame, adds no further log line.
    if (s.sleepTimeout == timeout) return;
    s.sleepTimeout = timeout;
    if (timeout == NeverSleep) Log::Info("Screen: kept awake");
    else if (timeout == SystemSetting) Log::Info("Screen: sleeps as the system is set");
    else Log::Info("Screen: sleeps after " + std::to_string(timeout) + " s");
}

Resolution ScreenSettings::CurrentResolution() { return State().display; }

void ScreenSettings::SetDisplayResolution(Resolution resolution)
{
    // Width and height are raised to at least 1, so 0 x 1080 is stored as 1 x 1080; the refresh
    // rate is stored as given.
    resolution.width = std::max(1, resolution.width);
    resolution.height = std::max(1, resolution.height);
    State().display = resolution;
}

void ScreenSettings::SetResolution(int width, int height, bool fullScreen)
{
    // Checked before anything is stored, so a refused request leaves the full-screen flag, the
    // request list and the screen as they were.
    if (width <= 0 || height <= 0) {
        Log::Warning("Screen: resolution " + std::to_string(width) + "x" + std::to_string(height) + " ignored");
        return;
    }
    auto& s = State();
    s.fullScreen = fullScreen;
    // The request takes over the display's refresh rate. `display` itself stays, so
    // CurrentResolution does not follow the size rendered at.
    s.requests.push_back(Resolution{width, height, s.display.refreshRate});
    Screen::SetResolution(width, height);
    Log::Info("Screen: resolution " + std::to_string(width) + "x" + std::to_string(height) +
              (fullScreen ? " full screen" : " windowed"));
}

bool ScreenSettings::FullScreen() { return State().fullScreen; }
const std::vector<Resolution>& ScreenSettings::ResolutionRequests() { return State().requests; }

} // namespace engine
