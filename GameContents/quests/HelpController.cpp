/*
 * Shows a finger that hints at the next action after a quiet spell. A hint channel starts
 * HintRoutine, which waits in Timer and then shows the finger unless the hint's task is done. The
 * routines and channel handlers meet in shared fields: `current` is the time left, `start` lets it
 * run down, `ckick` ends the wait early, and the task flags cancel a hint.
 */
#include "GameContents/quests/HelpController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::Quests {

HelpController::HelpController(PonyQuestProfilePtr profile) : _profile(std::move(profile))
{
    // Invoke finds these by name, so the string must match the one RepitClick passes.
    RegisterMethod("AnimClick", [this] { AnimClick(); });
    RegisterMethod("AnimOrange", [this] { AnimOrange(); });
}

void HelpController::Awake()
{
    if (_profile->help.hideOnWake || _profile->help.hideOnStart) SetFinger(false);
}

void HelpController::Start()
{
    if (_profile->help.hideOnStart) SetFinger(false);
}

void HelpController::OnEnable()
{
    Wire(true);
    if (_profile->help.hideOnWake) SetFinger(false);
}

void HelpController::Wire(bool on)
{
    const auto& c = _profile->channels;
    // The four hint channels of the table, in its order.
    using Method = void (HelpController::*)();
    // Handlers pair with `_profile->hints` by index, so reordering either list makes a channel
    // start another hint. The loop stops at the shorter list: a table of two entries wires the
    // first two handlers.
    static constexpr Method hints[] = {&HelpController::HelpSliderTrcack, &HelpController::HelpSliderDownPinck,
                                       &HelpController::HelpTup, &HelpController::HelpSliderDownOrange};
    for (size_t i = 0; i < _profile->hints.size() && i < std::size(hints); ++i)
        Listen(_profile->hints[i].channel, this, hints[i], on);
    Listen(c.OnHelpReset, this, &HelpController::HelpReset, on);
    Listen(c.OnHelpStart, this, &HelpController::HelpStart, on);
    Listen(c.OnHelpStop, this, &HelpController::HelpStop, on);
    Listen(c.OnRepitButton, this, &HelpController::HelpReset, on);
    Listen(c.OnFlyBee, this, &HelpController::FlyBee, on);
    Listen(c.OnHelpRepitClick, this, &HelpController::RepitClick, on);
    Listen(c.OnQuestFirstFinish, this, &HelpController::Task1, on);
    Listen(c.OnQuestSecondFinish, this, &HelpController::Task2, on);
    Listen(c.OnTaskThirdTwo, this, &HelpController::Task3, on);
    Listen(c.OnQuestFourthFinish, this, &HelpController::Task4, on);
}

// Tasks count from 1. Any other number reads as not done, so such a hint is not cancelled by this
// check.
bool HelpController::TaskDone(int task) const
{
    switch (task) {
    case 1: return task1;
    case 2: return task2;
    case 3: return task3;
    case 4: return task4;
    default: return false;
    }
}

bool HelpController::FingerShown() const
{
    auto* finger = sliderFinger.Get();
    return finger && finger->ActiveSelf();
}

void HelpController::SetFinger(bool shown)
{
    if (auto* finger = sliderFinger.Get()) finger->SetActive(shown);
}

void HelpController::Place(engine::Vector3 position)
{
    if (auto* finger = sliderFinger.Get()) finger->GetTransform()->SetPosition(position);
}

// Without a rig or an animation name the finger still appears, just without a new animation.
void HelpController::Show(FingerAnimation animation)
{
    SetFinger(true);
    const std::string& name = animation == FingerAnimation::Down ? down : animation == FingerAnimation::Up ? up : tap;
    if (auto* rig = rigVisual.Get(); rig && rig->GetAnimationState() && !name.empty())
        rig->GetAnimationState()->SetAnimation(0, name, true);
}

void HelpController::Hint(int index)
{
    if (index < 0 || size_t(index) >= _profile->hints.size()) return;
    StartRoutine(HintRoutine(_profile->hints[size_t(index)]));
}

engine::RectTransform* HelpController::Station(int index) const
{
    switch (index) {
    case 0: return quest1Transform.Get();
    case 1: return quest2Transform.Get();
    case 2: return quest3BeeTransform.Get();
    case 3: return quest3Transform.Get();
    default: return nullptr;
    }
}

// The entry is taken by value, so the routine keeps its own copy across the waits. A negative
// station means a fixed position, set before the countdown; a station's mark is read after it,
// wherever the mark is by then.
engine::Routine HelpController::HintRoutine(HintEntry hint)
{
    if (hint.station < 0) {
        auto at = hint.position;
        if (hint.pointX) {
            if (auto* p = point.Get()) at.x = p->Position().x;
        }
        Place(at);
    }
    co_await Timer();
    // FlyBee ends the countdown by clearing `ckick` and also sets `task3`, so a hint of task 3
    // stops here instead of showing early.
    if (TaskDone(hint.task)) {
        ckick = false;
        co_return;
    }
    if (hint.station < 0) Show(hint.animation);
    else co_await ShowAtStation(hint);
}

// A station's finger: placed on its mark, then shown after a short pause, or shown see-through
// at once and faded in after a longer one.
engine::Routine HelpController::ShowAtStation(HintEntry hint)
{
    auto* finger = sliderFinger.Get();
    if (!finger) co_return;
    if (auto* mark = Station(hint.station)) Place(mark->Position());
    if (hint.show == FingerShow::AfterPause) {
        co_await engine::WaitForSecondsRealtime{kShowPause};
        Show(hint.animation);
        co_return;
    }
    auto* rig = rigVisual.Get();
    // The rig turns transparent before the finger is switched on, so the finger does not first
    // appear in full colour.
    if (hint.show == FingerShow::FadeIn && rig) engine::DOColor(rig, engine::Color(0, 0, 0, 0), 0.0f);
    Show(hint.animation);
    if (hint.show != FingerShow::FadeIn) co_return;
    co_await engine::WaitForSecondsRealtime{kFadePause};
    // The rig is fetched again because it may have gone during the pause.
    if (auto* r = rigVisual.Get()) engine::DOColor(r, engine::Color(1, 1, 1, 1), kFadeTime);
}

// Time runs down only while `start` is true, so HelpStop freezes the wait where it stands.
// HelpReset refills it: with `time` at 5 and 2 seconds left, the wait goes back to 5.
engine::Routine HelpController::Timer()
{
    ckick = true;
    current = time;
    while (current > 0 && ckick) {
        if (start) {
            if (_profile->help.countdownHides) SetFinger(false);
            current -= engine::Time::DeltaTime();
        }
        co_await engine::NextFrame{};
    }
}

void HelpController::HelpReset()
{
    current = time;
    SetFinger(false);
}

void HelpController::HelpStop()
{
    start = false;
    SetFinger(false);
}

void HelpController::FlyBee()
{
    SetFinger(false);
    task3 = true;
    ckick = false;
}

void HelpController::RepitClick()
{
    Place(_profile->repitFingerPosition);
    SetFinger(false);
    Invoke("AnimClick", kRepitDelay);
}

} // namespace GameContents::Quests
