/*
 * Shows an idle player what to do next in five dragon scenes: a finger or hand appears over the
 * target and plays a gesture once a countdown has run out. A hint request on the bus picks the
 * place and the gesture and starts the wait, unless the task's done flag is already set; finish
 * channels set those flags, and stop or restart channels hide the finger. `DragonHint` supplies
 * the finger's shared handling, while `Help236Controller` drives a hand of its own from Update.
 * Requests count on the start channel having been raised first, because `start` decides whether
 * gestures or waits run.
 */
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Hints.h"

#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest235.h"
#include "GameContents/games/quest/MirrowenCompany_quest_0c7e8747/Quest238.h"

#include "GameContents/kits/quests/StationParts.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"

#include <algorithm>

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

using Quests::Listen;

// --- the finger

void DragonHint::SetFinger(bool shown)
{
    if (auto* finger = sliderFinger.Get()) finger->SetActive(shown);
}

// Lowering `start` also keeps a later Animation call from playing its gesture until hints are
// allowed again.
void DragonHint::HelpStop()
{
    start = false;
    SetFinger(false);
}

// A missing finger counts as hidden.
bool DragonHint::FingerShown() const
{
    auto* finger = sliderFinger.Get();
    return finger && finger->ActiveSelf();
}

void DragonHint::MoveFinger(engine::Vector3 position)
{
    if (auto* finger = sliderFinger.Get()) finger->GetTransform()->SetPosition(position);
}

// The finger is shown whatever `start` says; the gesture alone depends on it.
void DragonHint::Animation(const std::string& clip)
{
    SetFinger(true);
    if (start) Quests::Animate(rigVisual, 0, clip, true);
}

// --- game 238

Help238Controller::Help238Controller() { RegisterMethod("Help3Later", [this] { Help3Later(); }); }

void Help238Controller::Wire(bool on)
{
    using E = Events236;
    Listen(&E::OnHelp236Start, this, &Help238Controller::HelpStart, on);
    Listen(&E::OnHelp236Stop, this, &Help238Controller::HelpStop, on);
    Listen(&E::OnHelp236Restart, this, &Help238Controller::HelpReset, on);
    Listen(&E::OnHelp236Task_1, this, &Help238Controller::Help1, on);
    Listen(&E::OnHelp236Task_1_finish, this, &Help238Controller::Task1, on);
    Listen(&E::OnHelp238Task_1_color, this, &Help238Controller::NextColor, on);
    Listen(&E::OnHelp236Task_2, this, &Help238Controller::Help2, on);
    Listen(&E::OnHelp236Task_2_fin, this, &Help238Controller::Task2, on);
    Listen(&E::OnHelp236Task_3_Breack, this, &Help238Controller::Next, on);
    Listen(&E::OnHelp238Task_3_One, this, &Help238Controller::Next1, on);
    Listen(&E::OnHelp238Task_3_Two, this, &Help238Controller::Next2, on);
    Listen(&E::OnHelp238Task_3_OneAdd, this, &Help238Controller::Next1Add, on);
    Listen(&E::OnHelp238Task_3_TwoAdd, this, &Help238Controller::Next2Add, on);
    Listen(&E::OnHelp236Task_3_False, this, &Help238Controller::False, on);
    Listen(&E::OnHelp236Task_3, this, &Help238Controller::Help3, on);
    Listen(&E::OnHelp237Task_3_fin, this, &Help238Controller::Task3, on);
}

// Hiding the finger is not enough here, since a pending countdown or glide would show it again;
// both routines are stopped as well.
void Help238Controller::HelpStop()
{
    DragonHint::HelpStop();
    StopRoutine(_cotask);
    StopRoutine(_cotask2);
}

// Stopping the earlier countdown first leaves at most one pending, so repeated requests push the
// finger back instead of showing it several times.
void Help238Controller::RestartCountdown()
{
    StopRoutine(_cotask);
    _cotask = StartRoutine(Countdown());
}

engine::Routine Help238Controller::Countdown()
{
    SetFinger(false);
    co_await engine::WaitForSeconds{kIdle};
    // Place and gesture are read after the wait, not before it. A NextColor call during the
    // countdown therefore moves the spot where the finger will appear without starting the wait
    // again.
    MoveFinger({curentPosition.x, curentPosition.y, 0});
    Animation(currentAnimation);
}

void Help238Controller::NextColor(int c)
{
    // Stored before the check, so a later Help1 asks for this colour again even if it has no
    // target now. In that case place and gesture keep their earlier values.
    color = c;
    if (c < 0 || c >= int(colors.size()) || !colors[size_t(c)]) {
        engine::Log::Warning("Help238Controller: no target for colour " + std::to_string(c));
        return;
    }
    const auto p = colors[size_t(c)]->Position();
    curentPosition = {p.x, p.y};
    currentAnimation = tap;
}

void Help238Controller::Help1()
{
    if (task1) {
        HelpStop();
        return;
    }
    NextColor(color);
    // Set here too because NextColor returns early, without choosing a gesture, when the colour
    // has no target.
    currentAnimation = tap;
    RestartCountdown();
}

// Leaves track 0 empty so that the last gesture does not run on. An unset `up` clip is skipped,
// but the track is still cleared.
void Help238Controller::ResetFingerAnimation()
{
    auto* rig = rigVisual.Get();
    if (!rig || !rig->GetAnimationState()) return;
    if (!up.empty()) rig->GetAnimationState()->SetAnimation(0, up, false);
    rig->GetAnimationState()->ClearTrack(0);
}

// Serves both the hint request and the end of a glide, which makes the hint repeat. The finger is
// hidden before `task2` is tested, so a task finished during a glide ends the loop with the finger
// out of sight.
void Help238Controller::Help2()
{
    SetFinger(false);
    ResetFingerAnimation();
    curentPosition = {home.x, home.y};
    if (task2) return;
    StopRoutine(_cotask2);
    _cotask2 = StartRoutine(Glide());
}

engine::Routine Help238Controller::Glide()
{
    SetFinger(false);
    ResetFingerAnimation();
    curentPosition = {home.x, home.y};
    co_await engine::WaitForSeconds{kIdle};
    MoveFinger({0, 0, 0});
    Quests::Animate(rigVisual, 0, tap, false);
    SetFinger(true);
    auto* holes = board.Get();
    auto* numbers = quest_2_238_Controller.Get();
    // Read after the wait, so the finger goes to the number that is current now. Without a
    // controller hole 0 is used.
    const int k = numbers ? numbers->numHome : 0;
    auto* finger = sliderFinger.Get();
    if (!holes || !finger || k < 0 || k >= holes->ChildCount()) {
        engine::Log::Warning("Help238Controller: the board has no hole " + std::to_string(k));
        co_return;
    }
    // The finger was put at the origin above, so the yoyo runs between there and the hole. The
    // link ties the tween to the finger's life.
    auto glide = engine::DOMove(finger->GetTransform(), holes->GetChild(k)->Position(), kGlide)
                     .SetLoops(kGlideLoops, engine::LoopType::Yoyo)
                     .SetLink(finger);
    co_await glide.WaitForCompletion();
    // Help2 stops `_cotask2`, which is this very routine, before starting a new one, so the call
    // has to stay last.
    Help2();
}

// Removes the first match and ignores a number that is not in the list.
void Help238Controller::Forget(int n)
{
    auto at = std::find(indexses.begin(), indexses.end(), n);
    if (at != indexses.end()) indexses.erase(at);
}

// A settled card leaves `indexses`, which is how Help3 learns that none remain. Gestures stay off
// until CardPause turns `start` on again.
void Help238Controller::Next(int n)
{
    start = false;
    Forget(n);
    StartRoutine(CardPause());
}

engine::Routine Help238Controller::CardPause()
{
    co_await engine::WaitForSeconds{kCardPause};
    start = true;
}

void Help238Controller::Help3()
{
    if (task3 || indexses.empty()) {
        HelpStop();
        return;
    }
    // Help3Later judges the cards by their scale, so it looks at them after this delay and not at
    // once.
    Invoke("Help3Later", kCardTurn);
}

void Help238Controller::Help3Later()
{
    if (auto* cards = quest_3_238_Controller.Get()) {
        for (const auto& back : cards->butTrans) {
            // The first back with a positive x scale wins: with scales 0, 0 and 1 the finger goes
            // to the third. If none qualifies, the earlier position stays in use.
            if (back && back->LocalScale().x > 0) {
                const auto p = back->Position();
                curentPosition = {p.x, p.y};
                break;
            }
        }
    }
    currentAnimation = tap;
    RestartCountdown();
}

// --- game 237

void Help237Controller::Hear(bool on)
{
    using E = Events236;
    Listen(&E::OnHelp236Start, this, &Help237Controller::HelpStart, on);
    Listen(&E::OnHelp236Stop, this, &Help237Controller::HelpStop, on);
    Listen(&E::OnHelp236Restart, this, &Help237Controller::HelpReset, on);
    Listen(&E::OnHelp236Task_1, this, &Help237Controller::Help1, on);
    Listen(&E::OnHelp236Task_2, this, &Help237Controller::Help2, on);
    Listen(&E::OnHelp237Task_3, this, &Help237Controller::Help3, on);
    Listen(&E::OnHelp236Task_1_finish, this, &Help237Controller::Task1, on);
    Listen(&E::OnHelp236Task_2_fin, this, &Help237Controller::Task2, on);
    Listen(&E::OnHelp237Task_3_fin, this, &Help237Controller::Task3, on);
    Listen(&E::OnHelp236Task_3_Breack, this, &Help237Controller::StripDone, on);
    Listen(&E::OnHelp236Task_3_False, this, &Help237Controller::StripFalse, on);
}

void Help237Controller::HelpStart()
{
    start = true;
    stopTimer = false;
}

// The stopped routine will not reach its own last line, so `breakTimer` has to be lowered here.
void Help237Controller::HelpStop()
{
    StopRoutine(_idle);
    breakTimer = false;
    DragonHint::HelpStop();
    stopTimer = true;
}

void Help237Controller::Restart()
{
    StopRoutine(_idle);
    _idle = StartRoutine(Idle());
}

engine::Routine Help237Controller::Idle()
{
    // True for as long as a countdown is pending; cleared when the finger appears or by HelpStop.
    breakTimer = true;
    SetFinger(false);
    co_await engine::WaitForSeconds{kIdle};
    MoveFinger(curentPosition);
    Animation(currentAnimation);
    breakTimer = false;
}

void Help237Controller::Help1()
{
    if (task1) {
        HelpStop();
        return;
    }
    curentPosition = kKeys;
    currentAnimation = up;
    Restart();
}

// The first strip still wrong, top to bottom.
void Help237Controller::Help2()
{
    if (task2) {
        HelpStop();
        return;
    }
    const bool done[] = {task21, task22, task23};
    // 3 stands for the fourth strip, used when the first three are done. With `task21` set and
    // `task22` not, the loop stops at 1 and the finger goes to `kStripY[1]`; with all four done
    // the hints stop.
    int strip = 3;
    for (int n = 0; n < 3; ++n)
        if (!done[n]) {
            strip = n;
            break;
        }
    if (strip == 3 && task24) {
        HelpStop();
        return;
    }
    curentPosition = {kStripX, kStripY[strip], 0};
    currentAnimation = tap;
    Restart();
}

// Writes the value it is given, so a strip can also go back to not done, and Help2 will then point
// at it again. Indices outside 0 to 3 are ignored, and a running countdown is left alone.
void Help237Controller::Strip(int n, bool done)
{
    bool* flags[] = {&task21, &task22, &task23, &task24};
    if (n >= 0 && n < 4) *flags[n] = done;
}

void Help237Controller::Help3()
{
    if (task3) {
        HelpStop();
        return;
    }
    curentPosition = kPoint;
    currentAnimation = right;
    Restart();
}

// --- game 236

void Help236Controller::Wire(bool on)
{
    using E = Events236;
    using Self = Help236Controller;
    Listen(&E::OnHelp236Start, this, &Self::Allow, on);
    Listen(&E::OnHelp236Stop, this, &Self::Stop, on);
    Listen(&E::OnHelp236Restart, this, &Self::Restart, on);
    Listen(&E::OnHelp236Task_1, this, &Self::HintAt<1>, on);
    Listen(&E::OnHelp236Task_11, this, &Self::HintAt<11>, on);
    Listen(&E::OnHelp236Task_12, this, &Self::HintAt<12>, on);
    Listen(&E::OnHelp236Task_13, this, &Self::HintAt<13>, on);
    Listen(&E::OnHelp236Task_14, this, &Self::HintAt<14>, on);
    Listen(&E::OnHelp236Task_15, this, &Self::HintAt<15>, on);
    Listen(&E::OnHelp236Task_2, this, &Self::Hint21, on);
    Listen(&E::OnHelp236Task_3, this, &Self::Hint3, on);
    Listen(&E::OnHelp236Task_1_finish, this, &Self::DoneAt<1>, on);
    Listen(&E::OnTask_1_Finish236, this, &Self::DoneAt<1>, on);
    Listen(&E::OnHelp236Task_11_finish, this, &Self::DoneAt<11>, on);
    Listen(&E::OnHelp236Task_12_finish, this, &Self::DoneAt<12>, on);
    Listen(&E::OnHelp236Task_13_finish, this, &Self::DoneAt<13>, on);
    Listen(&E::OnHelp236Task_14_finish, this, &Self::DoneAt<14>, on);
    Listen(&E::OnHelp236Task_15_finish, this, &Self::DoneAt<15>, on);
    Listen(&E::OnTask_2_Finish236, this, &Self::DoneAt<21>, on);
    Listen(&E::OnTask_3_Finish236, this, &Self::Task3Done, on);
    Listen(&E::OnHelp236Task_3_Breack, this, &Self::ChooseMachinePart, on);
}

bool Help236Controller::HandShown() const
{
    auto* hand = coursor.Get();
    return hand && hand->ActiveSelf();
}

void Help236Controller::SetHand(bool shown)
{
    if (auto* hand = coursor.Get()) hand->SetActive(shown);
}

// Counts down while hints are allowed, then shows the hand for one run of the gesture. With a help
// time of 5 seconds and a gesture of 2, the hand appears at 5, hides at 7, where the countdown is
// set back to 5, and appears again at 12.
void Help236Controller::Update()
{
    if (stopTimer) return;
    if (!start) {
        // Shown without a gesture until hints are first allowed, restarted or stopped.
        SetHand(true);
        if (auto* rig = rigVisual.Get(); rig && rig->GetAnimationState()) rig->GetAnimationState()->ClearListeners();
        currentTime = helpTime;
        return;
    }
    if (currentTime > 0) currentTime -= engine::Time::DeltaTime();
    if (currentTime > 0) return;
    SetHand(true);
    // Without this reset the next frame would find the countdown still run out and start another
    // gesture and another hide.
    currentTime = helpTime;
    Quests::Animate(rigVisual, 0, currentAnimationReference, true);
    auto* rig = rigVisual.Get();
    auto* data = rig ? rig->GetSkeletonData() : nullptr;
    // The length is cut to whole milliseconds: 1.2345 seconds becomes 1234, so the hide waits
    // 1.234 seconds. Without skeleton data the wait is 0.
    const int ms = data ? int(data->AnimationDuration(currentAnimationReference) * 1000) : 0;
    StartRoutine(HideAfter(float(ms) / 1000.0f));
}

// Pending hides are never cancelled: a later one hides the hand and resets the countdown again.
engine::Routine Help236Controller::HideAfter(float seconds)
{
    co_await engine::WaitForSeconds{seconds};
    SetHand(false);
    currentTime = helpTime;
}

void Help236Controller::Allow()
{
    start = true;
    stopTimer = false;
    currentTime = helpTime;
}

void Help236Controller::Restart()
{
    SetHand(false);
    Allow();
}

// `stopTimer` has to go up together with `start` going down, because Update shows the hand on each
// frame in which both are false.
void Help236Controller::Stop()
{
    SetHand(false);
    start = false;
    stopTimer = true;
}

// Gives null for a number without a flag, which callers must test. TaskDone then just restarts the
// countdown, and Hint treats the task as not done.
bool* Help236Controller::Flag(int task)
{
    switch (task) {
    case 1: return &task1;
    case 11: return &task11;
    case 12: return &task12;
    case 13: return &task13;
    case 14: return &task14;
    case 15: return &task15;
    case 21: return &task21;
    default: return nullptr;
    }
}

// Hides the hand and begins a full countdown. The place and gesture last chosen stay until another
// hint replaces them.
void Help236Controller::TaskDone(int task)
{
    if (auto* flag = Flag(task)) *flag = true;
    Stop();
    Allow();
}

// Unlike TaskDone it does not allow hints again, so the hand stays away until a start or restart
// is heard.
void Help236Controller::Task3Done()
{
    task3 = true;
    Stop();
}

// Moves the hand at once, even if it is showing; the new gesture begins when Update next plays
// one.
void Help236Controller::Choose(engine::Vector3 at, const std::string& gesture)
{
    if (auto* hand = coursor.Get()) hand->GetTransform()->SetPosition(at);
    currentAnimationReference = gesture;
}

void Help236Controller::Hint(int hint)
{
    struct Row {
        int hint;
        engine::Vector3 at;
        bool tapGesture;
    };
    // The rows form pairs that share an x: 1 and 11, 12 and 13, 14 and 15. The upper place at y
    // 0.6 gets a tap and the lower one at -0.5 the `down` gesture, so hint 13 puts the hand at 1,
    // -0.5.
    static constexpr Row rows[] = {{1, {-2.2f, 0.6f, 0}, true},  {11, {-2.2f, -0.5f, 0}, false},
                                   {12, {1, 0.6f, 0}, true},      {13, {1, -0.5f, 0}, false},
                                   {14, {4.5f, 0.6f, 0}, true},   {15, {4.5f, -0.5f, 0}, false}};
    if (auto* flag = Flag(hint); flag && *flag) {
        // A done tap on item 0 restarts with the old hint; a done tap on item 1 stops.
        if (hint == 1) Restart();
        else if (hint == 12) Stop();
        return;
    }
    for (const auto& row : rows)
        if (row.hint == hint) Choose(row.at, row.tapGesture ? tap : down);
}

void Help236Controller::Hint21()
{
    if (task21) return;
    Choose({1, -0.5f, 0}, down);
}

// With no machine part chosen yet the hand keeps the last hint.
void Help236Controller::Hint3()
{
    if (task31) Choose({-2.5f, 3, 0}, tap);
    else if (task32) Choose({4, 2.5f, 0}, tap);
    else if (task33) Choose({5, -2.5f, 0}, tap);
}

// Keeps at most one of the three flags set, which is what lets Hint3 take the first it finds. Part
// 1 sets `task32` and sends the hand to 4, 2.5; a number outside 0 to 2 leaves the earlier choice
// standing.
void Help236Controller::ChooseMachinePart(int part)
{
    if (part < 0 || part > 2) return;
    task31 = part == 0;
    task32 = part == 1;
    task33 = part == 2;
    Hint3();
}

// --- game 239

void Help239Controller::Wire(bool on)
{
    using E = Events236;
    Listen(&E::OnHelp236Start, this, &Help239Controller::HelpStart, on);
    Listen(&E::OnHelp236Stop, this, &Help239Controller::HelpStop, on);
    Listen(&E::OnHelp236Restart, this, &Help239Controller::BreakTime, on);
    Listen(&E::OnHelp236Task_1, this, &Help239Controller::Help1, on);
    Listen(&E::OnHelp236Task_11, this, &Help239Controller::NextNum, on);
    Listen(&E::OnHelp236Task_1_finish, this, &Help239Controller::Task1, on);
    Listen(&E::OnHelp238Task_1_color, this, &Help239Controller::NextNums, on);
}

// Hides the finger at once and marks a break, so that a Wait running out within the next `kBreak`
// seconds does not bring it back.
void Help239Controller::BreakTime()
{
    breakTimer = true;
    HelpStop();
    StartRoutine(Break());
}

engine::Routine Help239Controller::Break()
{
    co_await engine::WaitForSeconds{kBreak};
    breakTimer = false;
}

// `start` must already be on, which is why the start channel has to be raised before this request.
void Help239Controller::Help1()
{
    if (task1 || !start) {
        HelpStop();
        return;
    }
    StartRoutine(Wait());
}

engine::Routine Help239Controller::Wait()
{
    co_await engine::WaitForSeconds{kIdle};
    if (breakTimer) {
        HelpStop();
        co_return;
    }
    // `number` and `nextNum` are read after the wait, so the finger goes to the button wanted now,
    // not the one wanted when the hint was asked for.
    const auto& row = nextNum ? numbers2 : numbers;
    if (number < 0 || number >= int(row.size()) || !row[size_t(number)]) {
        engine::Log::Warning("Help239Controller: no button for number " + std::to_string(number));
        co_return;
    }
    // The finger stands on the screen's plane, over the button whatever the button's depth.
    const auto at = row[size_t(number)]->Position();
    MoveFinger({at.x, at.y, 0});
    Animation(tap);
}

} // namespace GameContents::MirrowenCompany_quest_0c7e8747

namespace GameContents::MirrowenCompany_quest_0c7e8747 {

// --- game 235

Help235Controller::Help235Controller() = default;

void Help235Controller::Wire(bool on)
{
    using E = Events;
    Listen(&E::OnHelpStart, this, &Help235Controller::HelpStart, on);
    Listen(&E::OnHelpStop, this, &Help235Controller::HelpStop, on);
    Listen(&E::OnHelpRestart, this, &Help235Controller::HelpReset, on);
    Listen(&E::OnHelpPauseOn, this, &Help235Controller::PauseOn, on);
    Listen(&E::OnHelpPauseOff, this, &Help235Controller::PauseOff, on);
    Listen(&E::OnHelpTask_1, this, &Help235Controller::Help1, on);
    Listen(&E::OnHelpTask_21, this, &Help235Controller::Help21, on);
    Listen(&E::OnHelpTask_22, this, &Help235Controller::Help22, on);
    Listen(&E::OnHelpTask_3, this, &Help235Controller::Help3, on);
    Listen(&E::OnTask_1_Finish, this, &Help235Controller::Task1, on);
    Listen(&E::OnTask_21_Finish, this, &Help235Controller::Task21, on);
    Listen(&E::OnTask_22_Finish, this, &Help235Controller::Task22, on);
    Listen(&E::OnTask_3_Finish, this, &Help235Controller::Task3, on);
}

void Help235Controller::HelpReset()
{
    // Wait counts on this same field, so a reset also gives a wait that is already running its
    // full time again.
    current = time;
    MoveFinger(home);
    SetFinger(false);
}

void Help235Controller::PauseOn()
{
    HelpReset();
    pause = true;
}

void Help235Controller::Task3()
{
    task3 = true;
    HelpStop();
}

// Counts `current` down frame by frame and reports whether it reached zero. Lowering `start` or
// raising `pause` ends the wait early with false, and a wait ended that way does not resume.
// `ranOut` must outlive the routine; the callers keep it in their own frame while they await this
// one.
engine::Routine Help235Controller::Wait(bool* ranOut)
{
    current = time;
    while (current > 0 && start && !pause) {
        co_await engine::NextFrame{};
        // Tested again because a stop or a pause may have come while the routine was waiting for
        // the frame.
        if (current > 0 && start && !pause) current -= engine::Time::DeltaTime();
    }
    *ranOut = current <= 0;
}

// The place is fixed when the hint is asked for, while the done flag is read after the wait, so a
// task finished in the meantime shows nothing. `clip` is taken by value because the routine
// outlives the call that started it.
engine::Routine Help235Controller::Show(engine::Vector3 at, std::string clip, int task)
{
    MoveFinger(at);
    bool ranOut = false;
    co_await Wait(&ranOut);
    const bool done = task == 1 ? task1 : task == 21 ? task21 : task22;
    if (ranOut && !done) Animation(clip);
}

void Help235Controller::Help1()
{
    if (task1) return;
    StartRoutine(Show({0, 0, 0}, right, 1));
}

void Help235Controller::Help21()
{
    auto* quest = quest_2.Get();
    if (task21 || !quest) return;
    if (quest->index < 0 || quest->index >= int(quest->nums.size())) return;
    const int v = quest->nums[size_t(quest->index)];
    // Maps the wanted number to a height: 2 gives 2, 1 gives 0, and any other value gives -2.
    const float y = v == 2 ? 2.0f : v == 1 ? 0.0f : -2.0f;
    StartRoutine(Show({3, y, 0}, tap, 21));
}

void Help235Controller::Help22()
{
    auto* quest = quest_2.Get();
    if (task22 || !quest) return;
    if (quest->index2 < 0 || quest->index2 >= int(quest->nums2.size())) return;
    const float ys[] = {num1, num2, num3, num4};
    const int v = quest->nums2[size_t(quest->index2)];
    // `v` picks one of the four heights in `ys`, so 0 gives `num1` and 3 gives `num4`; other
    // values have no height and show no hint.
    if (v < 0 || v > 3) return;
    StartRoutine(Show({3, ys[v], 0}, tap, 22));
}

// Puts the finger back to hidden, at home and without a gesture before looking at `task3`, so the
// call that follows a glide tidies up even when the task is over.
void Help235Controller::Help3()
{
    SetFinger(false);
    if (auto* rig = rigVisual.Get(); rig && rig->GetAnimationState()) {
        Quests::Animate(rigVisual, 0, right, false);
        rig->GetAnimationState()->ClearTrack(0);
    }
    MoveFinger(home);
    if (task3) return;
    StartRoutine(Feed());
}

engine::Routine Help235Controller::Feed()
{
    bool ranOut = false;
    co_await Wait(&ranOut);
    auto* quest = controller.Get();
    // The emptiness test has to come before the pick, which needs at least one fruit to choose
    // from.
    if (!ranOut || !quest || quest->fruits.empty()) co_return;
    const int pick = engine::Random::Range(0, int(quest->fruits.size()));
    auto* fruit = quest->fruits[size_t(pick)].Get();
    auto* mouths = abyss.Get();
    if (!fruit || !mouths) co_return;
    auto* finger = sliderFinger.Get();
    if (!finger) co_return;
    MoveFinger(fruit->GetTransform()->Position());
    SetFinger(true);
    // A fruit's `num` doubles as the index of its target among the children of `abyss`, so it is
    // checked against their count before use.
    if (fruit->num < 0 || fruit->num >= mouths->ChildCount()) co_return;
    const auto target = mouths->GetChild(fruit->num)->Position();
    _gliding = true;
    // The finger swings between fruit and target, and the completion starts the next round through
    // Help3. The link to this scene object matters because the callback uses `this`.
    engine::DOMove(finger->GetTransform(), target, kGlideLeg)
        .SetLoops(kGlideLegs, engine::LoopType::Yoyo)
        .SetLink(GetSceneObject())
        .OnComplete([this] {
            _gliding = false;
            Help3();
        });
}

} // namespace GameContents::MirrowenCompany_quest_0c7e8747
