/*
 * Shows the hint finger when the child has been idle for a while. Wire ties the profile's hint and
 * task tables to channels; a hint event starts HintRoutine, which waits in Timer and then shows
 * the finger, directly or through ShowAtStation. Waiting hints share `current`, `start` and
 * `ckick`, so a reset, a stop or a cancel reaches them all. The profile's stopFails setting picks
 * between two countdowns: one that ends when help is stopped, and one that merely holds.
 */
#include "GameContents/kits/quests/HelpController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"

namespace GameContents::Quests {

HelpController::HelpController(PonyQuestProfilePtr profile) : _profile(std::move(profile))
{
    RegisterMethod("AnimClick", [this] { AnimClick(); });
    RegisterMethod("AnimOrange", [this] { AnimOrange(); });
}

void HelpController::Awake()
{
    // hideOnStart hides here and again in Start, hideOnWake here and at each enable; with neither,
    // the finger stays as the scene left it.
    if (_profile->help.hideOnWake || _profile->help.hideOnStart) SetFinger(false);
}

void HelpController::Start()
{
    if (_profile->help.hideOnStart) SetFinger(false);
}

void HelpController::OnEnable()
{
    WiredPiece::OnEnable();
    if (_profile->help.hideOnWake) SetFinger(false);
}

void HelpController::Wire(bool on)
{
    // The order counts when one channel both sets a flag and starts a hint: if handlers run in the
    // order they were added, flagsFirst lets the hint see the flag already set.
    if (_profile->help.flagsFirst) WireFlags(on);
    WireHints(on);
    const auto& c = _profile->channels;
    Listen(c.OnHelpReset, this, &HelpController::HelpReset, on);
    Listen(c.OnHelpStart, this, &HelpController::HelpStart, on);
    Listen(c.OnHelpStop, this, &HelpController::HelpStop, on);
    Listen(c.OnRepitButton, this, &HelpController::HelpReset, on);
    if (_profile->help.beeEndsHints) Listen(c.OnFlyBee, this, &HelpController::FlyBee, on);
    if (_profile->help.repeatClick) Listen(c.OnHelpRepitClick, this, &HelpController::RepitClick, on);
    if (!_profile->help.flagsFirst) WireFlags(on);
}

void HelpController::WireHints(bool on)
{
    using Method = void (HelpController::*)();
    // A listener here takes no argument, so each table index is baked into its own method. There
    // are 16 slots; a hint at index 16 or beyond gets no channel from this loop.
    static constexpr Method hints[] = {
        &HelpController::HintAt<0>,  &HelpController::HintAt<1>,  &HelpController::HintAt<2>,  &HelpController::HintAt<3>,
        &HelpController::HintAt<4>,  &HelpController::HintAt<5>,  &HelpController::HintAt<6>,  &HelpController::HintAt<7>,
        &HelpController::HintAt<8>,  &HelpController::HintAt<9>,  &HelpController::HintAt<10>, &HelpController::HintAt<11>,
        &HelpController::HintAt<12>, &HelpController::HintAt<13>, &HelpController::HintAt<14>, &HelpController::HintAt<15>};
    for (size_t i = 0; i < _profile->hints.size() && i < std::size(hints); ++i) {
        Listen(_profile->hints[i].channel, this, hints[i], on);
        for (auto* also : _profile->hints[i].also) Listen(also, this, hints[i], on);
    }
}

void HelpController::WireFlags(bool on)
{
    const auto& c = _profile->channels;
    // Without a table of its own, a profile gets these four fixed flags; with one, none of the
    // four is wired.
    if (_profile->taskFlags.empty()) {
        Listen(c.OnQuestFirstFinish, this, &HelpController::Task1, on);
        Listen(c.OnQuestSecondFinish, this, &HelpController::Task2, on);
        Listen(c.OnTaskThirdTwo, this, &HelpController::Task3, on);
        Listen(c.OnQuestFourthFinish, this, &HelpController::Task4, on);
        return;
    }
    using Plain = void (HelpController::*)();
    using Hole = void (HelpController::*)(engine::Transform*);
    static constexpr Plain plains[] = {
        &HelpController::TaskAt<0>,  &HelpController::TaskAt<1>,  &HelpController::TaskAt<2>,  &HelpController::TaskAt<3>,
        &HelpController::TaskAt<4>,  &HelpController::TaskAt<5>,  &HelpController::TaskAt<6>,  &HelpController::TaskAt<7>,
        &HelpController::TaskAt<8>,  &HelpController::TaskAt<9>,  &HelpController::TaskAt<10>, &HelpController::TaskAt<11>,
        &HelpController::TaskAt<12>, &HelpController::TaskAt<13>, &HelpController::TaskAt<14>, &HelpController::TaskAt<15>};
    static constexpr Hole holes[] = {
        &HelpController::TaskAtHole<0>,  &HelpController::TaskAtHole<1>,  &HelpController::TaskAtHole<2>,
        &HelpController::TaskAtHole<3>,  &HelpController::TaskAtHole<4>,  &HelpController::TaskAtHole<5>,
        &HelpController::TaskAtHole<6>,  &HelpController::TaskAtHole<7>,  &HelpController::TaskAtHole<8>,
        &HelpController::TaskAtHole<9>,  &HelpController::TaskAtHole<10>, &HelpController::TaskAtHole<11>,
        &HelpController::TaskAtHole<12>, &HelpController::TaskAtHole<13>, &HelpController::TaskAtHole<14>,
        &HelpController::TaskAtHole<15>};
    const auto& flags = _profile->taskFlags;
    // Each entry listens to both its plain and its hole channel, and either sets the same flag.
    // The methods look the entry up again when the event comes, so the table must not shrink while
    // wired.
    for (size_t i = 0; i < flags.size() && i < std::size(plains); ++i) {
        Listen(flags[i].channel, this, plains[i], on);
        Listen(flags[i].hole, this, holes[i], on);
    }
}

bool HelpController::TaskDone(int task) const
{
    switch (task) {
    case 1: return task1;
    case 2: return task2;
    case 3: return task3;
    case 4: return task4;
    case 5: return task5;
    case 6: return task6;
    case 7: return task7;
    case 22: return task2_2;
    // Numbers 100 to 163 map to slots 0 to 63: task 105 is slot 5. Other unknown numbers, such as
    // 8 or 164, read as not done.
    default: return task >= 100 && task < 164 && _moreTasks[task - 100];
    }
}

void HelpController::SetTask(int task)
{
    switch (task) {
    case 1: task1 = true; break;
    case 2: task2 = true; break;
    case 3: task3 = true; break;
    case 4: task4 = true; break;
    case 5: task5 = true; break;
    case 6: task6 = true; break;
    case 7: task7 = true; break;
    case 22: task2_2 = true; break;
    default:
        // Numbers outside the range are ignored, which keeps the write inside the array.
        if (task >= 100 && task < 164) _moreTasks[task - 100] = true;
        break;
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

void HelpController::Show(FingerAnimation animation)
{
    SetFinger(true);
    // An animation other than the first three means tap. If the chosen name is empty, the finger
    // still appears but its animation is left alone.
    const std::string& name = animation == FingerAnimation::Down    ? down
                              : animation == FingerAnimation::Up    ? up
                              : animation == FingerAnimation::Right ? right
                                                                    : tap;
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

// The entry is taken by value so that the coroutine keeps its own copy across the waits.
engine::Routine HelpController::HintRoutine(HintEntry hint)
{
    // Three-way: a negative value leaves isReturn alone, 1 sets it, and 0 or another value clears
    // it, even if the hint is skipped just below.
    if (hint.setReturn >= 0) isReturn = hint.setReturn == 1;
    if (hint.skipBefore && TaskDone(hint.task)) {
        if (hint.hideIfDone) SetFinger(false);
        co_return;
    }
    // A negative station means the entry carries its own position, and pointX replaces only x:
    // position (1, 2) with the point at x 3 gives (3, 2). Station hints are placed after the wait
    // instead.
    if (hint.station < 0) {
        auto at = hint.position;
        if (hint.pointX) {
            if (auto* p = point.Get()) at.x = p->Position().x;
        }
        Place(at);
    }
    // With `start` false the countdown would hold, or under stopFails could end at once as failed.
    if (hint.startsHelp) start = true;
    co_await Timer();
    if (_profile->help.stopFails) {
        // A hint with skipBefore had its task tested before the wait and is not tested again; one
        // without it is tested only now.
        if (_timerOk && !(!hint.skipBefore && TaskDone(hint.task))) Show(hint.animation);
        // Happens whether or not the finger was shown; 0 means there is no task to release.
        if (hint.releases) {
            start = true;
            SetTask(hint.releases);
        }
        co_return;
    }
    if (TaskDone(hint.task)) {
        // The flag is shared, so this also ends the countdown of another hint still waiting.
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
    // An index without a mark leaves the finger where it is.
    if (auto* mark = Station(hint.station)) Place(mark->Position());
    if (hint.show == FingerShow::AfterPause) {
        co_await engine::WaitForSecondsRealtime{kShowPause};
        Show(hint.animation);
        co_return;
    }
    auto* rig = rigVisual.Get();
    if (hint.show == FingerShow::FadeIn && rig) engine::DOColor(rig, engine::Color(0, 0, 0, 0), 0.0f);
    Show(hint.animation);
    if (hint.show != FingerShow::FadeIn) co_return;
    co_await engine::WaitForSecondsRealtime{kFadePause};
    // The rig is fetched anew because it may have gone during the pause.
    if (auto* r = rigVisual.Get()) engine::DOColor(r, engine::Color(1, 1, 1, 1), kFadeTime);
}

engine::Routine HelpController::Timer()
{
    // Refilling the shared value also restarts hints already waiting. Two hints waiting together
    // each subtract the frame's time, so 8 s runs out in about 4.
    current = time;
    if (_profile->help.stopFails) {
        // Ends as soon as help is stopped; the finger is left as it is while counting.
        for (;;) {
            // Tested before `start`, so a countdown that has run out succeeds even if help was
            // stopped in the same frame.
            if (current <= 0) {
                _timerOk = true;
                co_return;
            }
            if (!start) {
                // On a return, a stop pauses the countdown, with `current` kept, until help starts
                // again or the returnUntil task is done.
                if (_profile->help.returnPauses && isReturn && !TaskDone(_profile->help.returnUntil)) {
                    co_await engine::NextFrame{};
                    continue;
                }
                _timerOk = false;
                co_return;
            }
            current -= engine::Time::DeltaTime();
            co_await engine::NextFrame{};
        }
    }
    ckick = true;
    // Here a stop only holds the countdown. The loop ends on time or on a cleared `ckick` without
    // saying which, so HintRoutine checks the task afterwards.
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
    // Does not touch `start`, so a held countdown stays held, only with its full time back.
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
    // Releases the waiting hints at once; one for task 3 then finds its task done and shows
    // nothing.
    ckick = false;
}

void HelpController::RepitClick()
{
    Place(_profile->repitFingerPosition);
    SetFinger(false);
    // This finger bypasses Timer and the task flags, so a finished task does not hold it back.
    Invoke("AnimClick", kRepitDelay);
}

} // namespace GameContents::Quests
