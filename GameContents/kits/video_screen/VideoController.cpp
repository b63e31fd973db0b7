/*
 * Ties the video player, the seek bar and the fading controls together. Start subscribes to the
 * player, slider and buttons and begins playback; from then on Update copies the player's time to
 * the label and bar, and runs the hide timer. Seek reports go the other way, from the bar into the
 * player. Two flags keep the directions apart: a seek lowers _isReady until the player delivers a
 * frame, and _isDrag holds the bar back while a pointer has it. References may be unset, so each
 * is checked before use.
 */
#include "GameContents/kits/video_screen/VideoController.h"

#include "GameContents/kits/video_screen/VideoProgressSlider.h"

#include "protocol/GameEventManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/ScreenSettings.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

#include <cmath>
#include <cstdio>

namespace GameContents::VideoScreen {

namespace {

struct Split {
    int hours = 0, minutes = 0, seconds = 0;
};

// NaN, infinite and negative totals count as 0. For 3723.5 the whole part 3723 gives 1 hour, the
// remaining 123 s give 2 minutes, and 3723.5 - 3720 is cut to 3 seconds.
Split SplitSeconds(double total)
{
    if (!std::isfinite(total) || total < 0) total = 0;
    const auto whole = long(total);
    Split s;
    s.hours = int(whole / 3600);
    s.minutes = int((whole - long(s.hours) * 3600) / 60);
    s.seconds = int(total - double(long(s.hours) * 3600 + long(s.minutes) * 60));
    return s;
}

std::string TwoDigits(int minutes, int seconds)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%02d:%02d", minutes, seconds);
    return text;
}

} // namespace

std::string VideoController::MinutesAndSeconds(double seconds)
{
    const Split s = SplitSeconds(seconds);
    return TwoDigits(s.minutes, s.seconds);
}

void VideoController::Awake()
{
    // A failure here is swallowed so that the rest of Awake still runs.
    try {
        engine::ScreenSettings::SetSleepTimeout(engine::ScreenSettings::NeverSleep);
    } catch (...) {
        // Keeping the screen awake is a wish, not a need.
    }
    // Set directly, not faded, so the controls are not seen before Start calls HideUI.
    if (auto* group = canvasGroup.Get()) group->SetAlpha(0);
}

void VideoController::OnDestroy()
{
    // The player and the slider are separate objects that can outlive this component, so the
    // handlers bound to it are taken off them.
    if (auto* player = videoPlayer.Get()) {
        player->OnFrameReady().Remove(this, &VideoController::VideoPlayer_frameReady);
        player->OnLoopPointReached().Remove(this, &VideoController::OnEndVideo);
    }
    if (auto* slider = videoTimeSlider.Get()) slider->OnChangeValue().Remove(this, &VideoController::OnChangeValue);
    // Fades run on the groups and may still be under way; they are ended for the controls and for
    // both buttons.
    if (auto* group = canvasGroup.Get()) engine::DOKill(group);
    for (auto* button : {&buttonPlay, &buttonPause})
        if (auto* group = GroupOf(*button)) engine::DOKill(group);
}

void VideoController::Start()
{
    GameEventManager::TriggerHideButtonBack(0);
    _timeUntilHideUI = TimeUntil::In(uiAliveTime);
    // _isUIHidden starts as false, so this call gets past its guard and turns raycasts off; the
    // alpha is already 0.
    HideUI();
    auto* player = videoPlayer.Get();
    // The length is read once; without a player the end label shows 00:00.
    const Split length = SplitSeconds(player ? player->Length() : 0.0);
    _clipHour = length.hours;
    _clipMinute = length.minutes;
    _clipSecond = length.seconds;
    if (auto* label = endTime.Get()) label->SetText(TwoDigits(_clipMinute, _clipSecond));
    if (auto* b = buttonPlay.Get()) b->OnClick().AddListener(this, &VideoController::OnPlayPause);
    if (auto* b = buttonPause.Get()) b->OnClick().AddListener(this, &VideoController::OnPlayPause);
    if (auto* slider = videoTimeSlider.Get()) slider->OnChangeValue().Add(this, &VideoController::OnChangeValue);
    if (player) {
        player->SetSendFrameReadyEvents(true);
        player->OnFrameReady().Add(this, &VideoController::VideoPlayer_frameReady);
    } else {
        engine::Log::Warning("[VideoController] no video player");
    }
    // Shows the pause button and starts the video, after the frame handler is attached so that the
    // first picture can raise _isReady.
    VisibleButtonPlayPause(false);
    if (player) player->OnLoopPointReached().Add(this, &VideoController::OnEndVideo);
    if (auto* b = buttonHideAll.Get()) b->OnClick().AddListener(this, &VideoController::HideUI);
    if (auto* b = buttonClose.Get()) b->OnClick().AddListener([] { GameEventManager::TriggerButtonBackClick(); });
}

void VideoController::Update()
{
    ShowVideoTime();
    const bool input = engine::Input::AnyKey() || engine::Input::GetMouseButton(0) || engine::Input::GetMouseButton(1) ||
                       engine::Input::GetMouseButton(2) || engine::Input::TouchCount() > 0;
    // Held input restarts the timer every frame, so with 4 s the controls go on the first Update
    // at least 4 s after the last frame with input.
    if (input) {
        ShowUI();
        _timeUntilHideUI = TimeUntil::In(uiAliveTime);
    } else if (!_isUIHidden && _timeUntilHideUI.Remaining() <= 0) {
        HideUI();
    }
}

void VideoController::Fade(engine::CanvasGroup* group, float alpha)
{
    if (!group) return;
    // The running fade is ended first; otherwise two tweens would drive the same alpha.
    engine::DOKill(group);
    engine::DOFade(group, alpha, kFade);
}

void VideoController::HideUI()
{
    if (_isUIHidden) return;
    auto* group = canvasGroup.Get();
    // Raycasts stop at once, so controls still fading out no longer take clicks.
    if (group) group->SetBlocksRaycasts(false);
    _isUIHidden = true;
    Fade(group, 0);
}

void VideoController::ShowUI()
{
    // Update calls this on each frame with input; without the guard the 0.4 s fade would start
    // over every time.
    if (!_isUIHidden) return;
    auto* group = canvasGroup.Get();
    if (group) group->SetBlocksRaycasts(true);
    _isUIHidden = false;
    Fade(group, 1);
}

engine::CanvasGroup* VideoController::GroupOf(const engine::Ref<engine::Button>& button)
{
    auto* b = button.Get();
    return b ? b->GetComponent<engine::CanvasGroup>() : nullptr;
}

void VideoController::VisibleButtonPlayPause(bool paused)
{
    engine::CanvasGroup* shown = GroupOf(paused ? buttonPlay : buttonPause);
    engine::CanvasGroup* hidden = GroupOf(paused ? buttonPause : buttonPlay);
    if (shown) {
        shown->SetInteractable(true);
        shown->SetBlocksRaycasts(true);
    }
    // The button going away stops taking input before its fade ends, so it cannot catch a click
    // meant for the other.
    if (hidden) {
        hidden->SetInteractable(false);
        hidden->SetBlocksRaycasts(false);
    }
    Fade(shown, 1);
    Fade(hidden, 0);
    if (auto* player = videoPlayer.Get()) {
        if (paused) player->Pause();
        else player->Play();
    }
}

void VideoController::OnPlayPause()
{
    auto* player = videoPlayer.Get();
    // Holds the state before the click: true means this click pauses the video. OnChangeValue
    // relies on that meaning later.
    _isPlay = player && player->IsPlaying();
    VisibleButtonPlayPause(_isPlay);
}

void VideoController::OnEndVideo(engine::VideoPlayer*) { GameEventManager::TriggerButtonBackClick(); }

void VideoController::VideoPlayer_frameReady(engine::VideoPlayer*, long) { _isReady = true; }

void VideoController::OnChangeValue(float value, bool isDrag)
{
    // Until a frame arrives after the seek, ShowVideoTime leaves the bar where the user put it.
    _isReady = false;
    _isDrag = isDrag;
    auto* player = videoPlayer.Get();
    if (!player) return;
    // The value is a fraction of the length: 0.5 of a 10 s clip seeks to 5 s.
    player->SetTime(double(float(player->Length()) * value));
    if (!isDrag) {
        player->Play();
        return;
    }
    // True here means the last button click paused the video, so the pause button is brought back
    // for the playback that follows the release. That call also starts the player, so Pause has to
    // come after it.
    if (_isPlay) VisibleButtonPlayPause(false);
    player->Pause();
}

void VideoController::ShowVideoTime()
{
    auto* player = videoPlayer.Get();
    if (!player) return;
    const Split now = SplitSeconds(player->Time());
    _currentHour = now.hours;
    _currentMinute = now.minutes;
    _currentSecond = now.seconds;
    if (auto* label = currentTime.Get()) label->SetText(TwoDigits(_currentMinute, _currentSecond));
    // The length test avoids dividing by zero. Writing the bar raises no seek report, since those
    // come from its pointer handling alone.
    if (_isReady && !_isDrag && player->Length() > 0)
        if (auto* slider = videoTimeSlider.Get()) slider->SetValue(float(player->Time() / player->Length()));
}

} // namespace GameContents::VideoScreen
