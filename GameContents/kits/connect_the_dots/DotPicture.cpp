/*
 * Shows a picture's progress from blank, through outline, dots and lines, to the coloured image
 * and its approval animation. TakeAnimator stores the approval controller with the animator off,
 * ResetPicture blanks the images and marks, and ShowColoured fades the colour in and then leads to
 * PlayApproval. The sequence ends in MyAnimationFinished, raised by the clip's event or by a timer
 * when that event is not found. Delayed steps hold a Ref, so a picture that has gone away is
 * skipped.
 */
#include "GameContents/kits/connect_the_dots/DotPicture.h"

#include "GameContents/kits/connect_the_dots/Visuals.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace GameContents::ConnectTheDots {

namespace {
// Seconds between the colour being fully in and the approval starting.
constexpr float kApprovalDelay = 0.5f;
constexpr const char* kEndEvent = "MyAnimationFinished";

// The length of the approval's first state, and whether its clip ends with the end event.
bool EndsWithEvent(const engine::RuntimeAnimatorController& controller, float& length)
{
    length = 0;
    if (controller.layers.empty() || controller.layers[0].states.empty()) return false;
    const auto& layer = controller.layers[0];
    // A negative default index falls back to the first state: -1 reads state 0.
    const int index = std::max(0, layer.DefaultStateIndex());
    const auto& state = layer.states[std::size_t(index)];
    // Set before the clip check, so a state without a clip still gives the caller a length to
    // wait.
    length = state.Length();
    if (!state.clip) return false;
    const auto& events = state.clip->Events();
    return std::any_of(events.begin(), events.end(), [](const auto& e) { return e.functionName == kEndEvent; });
}
} // namespace

void DotPicture::SetPropertiesEditor(std::shared_ptr<engine::Sprite> shadow, std::shared_ptr<engine::Sprite> outline,
                                     std::shared_ptr<engine::Sprite> colored, engine::AudioClipPtr sound,
                                     engine::AudioClipPtr taskSound)
{
    auto set = [](engine::Image* image, std::shared_ptr<engine::Sprite> sprite) {
        if (!image) return;
        image->SetSprite(std::move(sprite));
        // Has to follow SetSprite, because the native size comes from the sprite.
        image->SetNativeSize();
    };
    set(_shadowImg.Get(), std::move(shadow));
    set(_outlineImg.Get(), std::move(outline));
    set(_coloredImg.Get(), std::move(colored));
    _mySound = std::move(sound);
    _myTaskSound = std::move(taskSound);
}

// With 3 dots, indexes 0 to 2 are looked up, while -1 and 3 give nullptr. An empty reference in
// the list gives null too, so callers test the result.
Dot* DotPicture::DotAt(int i) const { return i >= 0 && i < DotCount() ? _dotsList[std::size_t(i)].Get() : nullptr; }

Line* DotPicture::LineAt(int i) const
{
    return i >= 0 && i < LineCount() ? _linesList[std::size_t(i)].Get() : nullptr;
}

void DotPicture::TakeAnimator(const engine::RuntimeAnimatorControllerPtr& approval)
{
    if (!_myAnimator) _myAnimator = GetComponent<engine::Animator>();
    if (!_myAnimator) _myAnimator = GetSceneObject()->AddComponent<engine::Animator>();
    // Kept off until PlayApproval, so the approval does not run while the picture is still being
    // connected.
    _myAnimator->SetEnabled(false);
    _approval = approval;
    _myAnimator->SetRuntimeAnimatorController(approval);
}

void DotPicture::ResetPicture(const FadeTimes& times, bool withOutline)
{
    Visuals::SetAlpha(_coloredImg.Get(), 0);
    if (withOutline) {
        for (auto* image : {_shadowImg.Get(), _outlineImg.Get()}) {
            if (!image) continue;
            image->GetSceneObject()->SetActive(true);
            Visuals::SetAlpha(image, 0);
        }
    }
    for (const auto& line : _linesList)
        if (line) {
            line->Se = times;
            line->FadeToMinInstant();
        }
    for (const auto& dot : _dotsList)
        if (dot) {
            // The dot reads its later, gradual fade times from Se, so ShowColoured relies on this
            // having run.
            dot->Se = times;
            dot->FadeToMin(true);
        }
}

engine::Routine DotPicture::FadeInOutlineCrtn(float shadowTime, float outlineTime)
{
    Visuals::Fade(_shadowImg.Get(), 1, shadowTime);
    // The outline waits for the shadow: times of 1 and 2 seconds make the routine last about 3.
    co_await engine::WaitForSeconds{shadowTime};
    Visuals::Fade(_outlineImg.Get(), 1, outlineTime);
    co_await engine::WaitForSeconds{outlineTime};
}

void DotPicture::ShowDot(int i)
{
    if (auto* dot = DotAt(i)) dot->FadeToMax(true);
}

void DotPicture::ShowLine(int i)
{
    if (auto* line = LineAt(i)) line->FadeToMax();
}

void DotPicture::ShowColoured(const FadeTimes& times, bool withOutline)
{
    for (int i = 0; i < DotCount(); ++i) {
        if (auto* dot = DotAt(i)) dot->FadeToMin(false);
        // The loop counts dots, and LineAt gives null where lines run out: with 5 dots and 4
        // lines, index 4 fades only a dot.
        if (auto* line = LineAt(i)) line->FadeToMin();
    }
    if (withOutline) {
        // The shadow goes in half the outline's time: for 1 second, 0.5 against 1.
        Visuals::Fade(_shadowImg.Get(), 0, times.commonFadeMin * 0.5f);
        Visuals::Fade(_outlineImg.Get(), 0, times.commonFadeMin);
    }
    engine::Ref<DotPicture> self = this;
    // Shared by the three ways out below: no coloured image, no fade time, or a finished fade.
    // Each must reach it, or the approval would not start.
    auto after = [self] {
        engine::Tweens::DelayedCall(kApprovalDelay, [self] {
            if (self) self->PlayApproval();
        }, false);
    };
    if (!_coloredImg) {
        after();
        return;
    }
    _coloredImg->GetSceneObject()->SetActive(true);
    // Drops a fade still running on the image, so it cannot work against the new alpha.
    engine::DOKill(_coloredImg);
    if (times.coloredFadeMax <= 0) {
        Visuals::SetAlpha(_coloredImg.Get(), 1);
        after();
        return;
    }
    engine::DOFade(_coloredImg, 1.0f, times.coloredFadeMax).OnComplete(after);
}

void DotPicture::PlayApproval()
{
    if (_myAnimator) _myAnimator->SetEnabled(true);
    float length = 0;
    // The clip's own event will call MyAnimationFinished, so no timer is needed.
    if (_approval && EndsWithEvent(*_approval, length)) return;
    // Without its end event the game would wait for ever: it goes on after the clip instead.
    engine::Log::Warning("DotPicture: the approval animation of " + GetSceneObject()->Name() +
                         " has no end event; going on after " + std::to_string(length) + " s");
    engine::Ref<DotPicture> self = this;
    // Without a controller or a state the length is still 0, so the finish follows with no added
    // wait.
    engine::Tweens::DelayedCall(length, [self] {
        if (self) self->MyAnimationFinished();
    }, false);
}

} // namespace GameContents::ConnectTheDots
