/*
 * Picks one layout tag from the screen's shape and turns the login screen behind a transition.
 * Awake chooses the default orientation and the first tag without turning the screen;
 * SetOrientation turns it, sets the matching tag and pushes it to the live variants. The static
 * instance gives other code access to the manager, and the asynchronous steps check after a wait
 * that it still exists.
 */
#include "shell/layout/LoginScreenOrientationManager.h"

#include "shell/layout/LayoutScreen.h"
#include "shell/scenes/ITransition.h"
#include "shell/services/IScreenOrientation.h"

#include "apptoolkit/screen/ScreenUtils.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/input/Screen.h"

#include <algorithm>

namespace Velmora {

using ScreenUtilsType = PelloMiUtils::VxToolkitUtilities::ScreenUtils::ScreenUtils;
using DeviceType = PelloMiUtils::VxToolkitUtilities::ScreenUtils::ScreenType;

void LoginScreenOrientationManager::Inject(engine::di::Container& container)
{
    // Either service may be absent; the code below checks for null before using them.
    _screenOrientation = container.TryResolve<IScreenOrientation>();
    _sceneTransitionView = container.TryResolve<ITransition>();
}

// Compares the longer side with the shorter one, so the result is the same for either rotation. A
// ratio on a bound falls into the next group: 2048 x 1536 gives LandscapeTablet, 1280 x 768
// LandscapeStandart and 1920 x 1080 Landscape.
std::string LoginScreenOrientationManager::LandscapeTagFor(int width, int height)
{
    const float longSide = float(std::max(width, height));
    // At least 1, so a zero size can't cause a division by zero.
    const float shortSide = float(std::max(1, std::min(width, height)));
    const float ratio = longSide / shortSide;
    if (ratio < 4.0f / 3.0f) return s_landscapeTabletTight;
    if (ratio < 5.0f / 3.0f) return s_landscapeTablet;
    if (ratio < 16.0f / 9.0f) return s_landscapeStandart;
    return s_landscape;
}

std::string LoginScreenOrientationManager::PortraitTagFor(int screenType, int width, int height)
{
    if (screenType == 0 || screenType == 1) return s_portrait;
    if (screenType == 2) {
        // Read as the screen reports it now: right after a rotation is asked for, still the
        // landscape size.
        const float ratio = float(width) / float(std::max(1, height));
        // For example, 2400 x 1000 gives 2.4 and the ultra long tag, while 2340 x 1080 gives about
        // 2.17 and the long one.
        return ratio > 2.31f ? s_portraitUltraLong : s_portraitLong;
    }
    engine::Log::Error("Screen type is not implemented " + std::to_string(screenType));
    return s_portrait;
}

void LoginScreenOrientationManager::ApplyTag(const std::string& tag)
{
    engine::Log::Info("[LoginScreenOrientationManager] selected tag: " + tag);
    // Variants follow the first tag that matches, so an old tag left in the list could win over
    // the new one.
    UI::LayoutScreen::ClearScreenTags();
    UI::LayoutScreen::AddScreenTag(tag);
}

void LoginScreenOrientationManager::ComputeLandscapeTag()
{
    ApplyTag(LandscapeTagFor(engine::Screen::Width(), engine::Screen::Height()));
}

void LoginScreenOrientationManager::ComputePortraitTag()
{
    ApplyTag(PortraitTagFor(int(ScreenUtilsType::GetScreenType()), engine::Screen::Width(), engine::Screen::Height()));
}

void LoginScreenOrientationManager::Awake()
{
    s_instance = this;
    const bool phone = ScreenUtilsType::GetDeviceType() != DeviceType::Tablet;
    // A device that isn't a tablet but has screen type 0 takes the tablet branch too.
    if (phone && int(ScreenUtilsType::GetScreenType()) != 0) {
        _orientation = orientationPhone;
        ComputePortraitTag();
    } else {
        _orientation = orientationTablet;
        ComputeLandscapeTag();
    }
}

void LoginScreenOrientationManager::Start()
{
    engine::Ref<LoginScreenOrientationManager> self(this);
    // The manager is passed as a parameter, not captured: parameters live in the coroutine's
    // frame, while captures would go with the temporary lambda at the first wait.
    [](engine::Ref<LoginScreenOrientationManager> manager) -> engine::Task<> {
        co_await engine::Tasks::NextFrame();
        if (auto* m = manager.Get()) m->ForceUpdateResolutionMonitor();
    }(self).Forget();
}

engine::Task<> LoginScreenOrientationManager::RequestDefaultOrientation()
{
    // Gives up after three frames; without an instance by then the request is dropped.
    for (int frame = 0; frame < 3 && !s_instance; ++frame) co_await engine::Tasks::NextFrame();
    if (s_instance) s_instance->SetDefaultOrientation();
}

void LoginScreenOrientationManager::OnDestroy()
{
    _destroyed.Cancel();
    // A newer manager may already have taken the slot, and its entry must stay.
    if (s_instance == this) s_instance = nullptr;
}

engine::Task<> LoginScreenOrientationManager::SetOrientation(Orientation orientation)
{
    if (orientation == _currentOrientation) co_return;
    // Recorded before the first wait, so a repeated request during the transition returns at once.
    _currentOrientation = orientation;
    engine::Ref<LoginScreenOrientationManager> self(this);
    auto token = _destroyed.Token();
    // The local pointer keeps the transition alive through the waits, even if the manager is
    // destroyed.
    auto transition = _sceneTransitionView;
    if (transition) {
        auto show = transition->Show(token, -1);
        co_await show;
    }
    // The manager may have gone while the transition was showing; its members mustn't be touched
    // then.
    if (!self) co_return;
    if (orientation == Orientation::Landscape) {
        if (_screenOrientation) _screenOrientation->SetLandscapeOrientation();
        ComputeLandscapeTag();
    } else {
        if (_screenOrientation) _screenOrientation->SetPortraitOrientation();
        ComputePortraitTag();
    }
    // Done before the transition hides, so the layout changes while it is still shown.
    ForceUpdateResolutionMonitor();
    if (transition) {
        auto hide = transition->Hide(token, -1);
        co_await hide;
    }
}

// Turns the screen directly, with no transition and no change of tag.
void LoginScreenOrientationManager::SetOrientationMainMenu()
{
    _currentOrientation = Orientation::Landscape;
    if (_screenOrientation) _screenOrientation->SetLandscapeOrientation();
    else engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
}

void LoginScreenOrientationManager::SetLandscapePhoneTag(bool flag)
{
    if (flag == _isLandscapePhoneTag) return;
    engine::Log::Info(std::string("[LoginScreenOrientationManager] set landscape phone tag: ") + (flag ? "True" : "False"));
    _isLandscapePhoneTag = flag;
    if (_orientation == Orientation::Portrait) ComputePortraitTag();
    else ComputeLandscapeTag();
}

void LoginScreenOrientationManager::SetLandscapePhoneTagAsync(bool flag, float delay, engine::CancellationToken token)
{
    DelayedPhoneTag(flag, delay, token).Forget();
}

engine::Task<> LoginScreenOrientationManager::DelayedPhoneTag(bool flag, float delay, engine::CancellationToken token)
{
    engine::Ref<LoginScreenOrientationManager> self(this);
    try {
        // Cancelling the delay ends the task quietly and leaves the flag as it was.
        co_await engine::Tasks::Delay(delay, token);
    } catch (...) {
        co_return;
    }
    // The token is checked again, since cancellation can also come after the delay has ended.
    if (auto* m = self.Get(); m && !token.IsCancellationRequested()) m->SetLandscapePhoneTag(flag);
}

void LoginScreenOrientationManager::ForceUpdateResolutionMonitor() { UI::LayoutScreen::ForceUpdate(); }

} // namespace Velmora
