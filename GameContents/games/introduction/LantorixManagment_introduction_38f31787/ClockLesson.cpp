/*
 * Teaches the parts of a clock face, then asks for one of three small clocks after they change
 * places. Control moves by events: a step starts a teacher line and adds the handler for what
 * follows to OnTeacherAudioEnded, and that handler removes itself first. The first part walks the
 * kFirstPart table with _step, pausing twice for a tap on a hand of the large clock. Once that
 * clock is gone, rounds 0 to 2 follow, with input on only after both the moves and the task line
 * are over. The last right choice brings the goodbye and the finish trigger.
 */
#include "GameContents/games/introduction/LantorixManagment_introduction_38f31787/ClockLesson.h"

#include "GameContents/kits/lantorix_kit/Wiggle.h"
#include "GameContents/kits/presented_lesson_kit/RigTracks.h"

#include "engine/anim/AnimationState.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagment_introduction_38f31787 {

using PresentedLessonKit::GoodbyeEnd;
using PresentedLessonKit::TeacherBase;

const std::vector<ClockRound>& ClockRounds()
{
    // places[i] is where clock i goes, whatever place it had before. Round 0 ends on {1, 2, 0}:
    // clock 0 at place 1, clock 1 at place 2, clock 2 at place 0. Round 2 sends every clock to the
    // place of its own number.
    static const std::vector<ClockRound> rounds{
        {0, {{{2, 1, 0}, &SFXPlayer::ShuffleOne}, {{0, 2, 1}, &SFXPlayer::ShuffleTwo}, {{1, 2, 0}, &SFXPlayer::ShuffleThree}}},
        {1, {{{2, 1, 0}, &SFXPlayer::ShuffleOne}, {{0, 2, 1}, &SFXPlayer::ShuffleTwo}, {{2, 0, 1}, &SFXPlayer::ShuffleThree}}},
        {2, {{{0, 1, 2}, &SFXPlayer::ShuffleOne}}},
    };
    return rounds;
}

// ---- large clock

void MainClockAnimation::PlayNextAct()
{
    if (currentAct >= 0 && currentAct < int(acts.size())) PlayAnimation(acts[std::size_t(currentAct)], false);
    else engine::Log::Warning("MainClockAnimation: no act " + std::to_string(currentAct) + "; the clock stays as it is");
    // The index moves on with or without an act: with six acts, the seventh and eighth calls warn
    // about 6 and 7.
    ++currentAct;
}

void MainClockAnimation::PlayAnimation(const std::string& animName, bool loop)
{
    auto* rig = animator.Get();
    if (!rig) return;
    PresentedLessonKit::PlayRebuilt(rig, animName, loop);
    // The animation may complete after this object is gone, so the callback holds a Ref and checks
    // it.
    engine::Ref<MainClockAnimation> self = this;
    PresentedLessonKit::WhenRigCompletes(rig, [self] {
        if (auto* c = self.Get()) c->OnAnimationCompleted.Raise();
    });
}

// Puts the pointing hand over the button, shows the button and lets its click raise the given
// event. The button then hides itself, so one activation gives one tap. Each call adds a listener
// and none is removed here, so a button is to be activated once.
void MainClockAnimation::ActivateButton(engine::Button* button, engine::Event<>& tapped, engine::Transform* helper)
{
    if (!button) return;
    if (helper) helper->SetPosition(button->GetTransform()->Position());
    button->GetSceneObject()->SetActive(true);
    engine::Ref<engine::Button> b = button;
    // This address points into the clock itself, which is why the listener tests self before using
    // it.
    auto* event = &tapped;
    engine::Ref<MainClockAnimation> self = this;
    button->OnClick().AddListener([self, b, event] {
        if (!self) return;
        // The event comes first: HandTapped has already begun the next step when the button is
        // hidden.
        event->Raise();
        if (auto* btn = b.Get()) btn->GetSceneObject()->SetActive(false);
    });
}

void MainClockAnimation::ActivateLittle(engine::Transform* helper) { ActivateButton(littleButton.Get(), OnLittleTaped, helper); }
void MainClockAnimation::ActivateBig(engine::Transform* helper) { ActivateButton(bigButton.Get(), OnBigTaped, helper); }

// Raises OnClockHide while the object is still active, after a 0.8 s fade. With no animator the
// event is raised inside this call, so listeners have to be added beforehand.
void MainClockAnimation::Fade()
{
    engine::Ref<MainClockAnimation> self = this;
    if (!animator) {
        OnClockHide.Raise();
        GetSceneObject()->SetActive(false);
        return;
    }
    engine::DOFade(animator, 0.0f, 0.8f).OnComplete([self] {
        auto* c = self.Get();
        if (!c) return;
        c->OnClockHide.Raise();
        c->GetSceneObject()->SetActive(false);
    });
}

// ---- small clock

void SimpleClockUnit::Init()
{
    GetSceneObject()->SetActive(true);
    if (auto* b = button.Get()) {
        // Removing first keeps a repeated Init from adding the handler twice, which would report
        // one tap as two.
        b->OnClick().RemoveListener(this, &SimpleClockUnit::OnButtonClicked);
        b->OnClick().AddListener(this, &SimpleClockUnit::OnButtonClicked);
    }
    engine::Ref<SimpleClockUnit> self = this;
    // Grows from whatever scale the clock has; its own animation starts only when the 0.5 s growth
    // is over.
    engine::DOScale(GetTransform(), engine::Vector3{1, 1, 1}, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (auto* c = self.Get()) c->PlayAnimation();
    });
}

void SimpleClockUnit::PlayAnimation()
{
    if (auto* rig = animator.Get()) PresentedLessonKit::PlayRebuilt(rig, animName, false);
}

// The event is raised before the clock reacts, so CheckChoice has already run when the flag is
// read again. After the right tap of the last round the clock is therefore already fading as its
// bounce begins.
void SimpleClockUnit::OnButtonClicked()
{
    OnClockTaped.Raise(IsCorrect);
    if (IsCorrect) DoBounce();
    else Shake();
}

void SimpleClockUnit::DoBounce()
{
    auto seq = engine::Sequence::Create();
    seq.Append(engine::DOScale(GetTransform(), engine::Vector3{1.1f, 1.1f, 1.1f}, 0.3f))
        .Append(engine::DOScale(GetTransform(), engine::Vector3{1, 1, 1}, 0.3f));
}

// A tap during a wiggle starts no second one, but OnButtonClicked has still raised OnClockTaped
// for it, so the wrong sound is asked for again.
void SimpleClockUnit::Shake()
{
    if (isShaking) return;
    isShaking = true;
    engine::Ref<SimpleClockUnit> self = this;
    LantorixKit::Wiggle(GetTransform(), [self] {
        if (auto* c = self.Get()) c->isShaking = false;
    });
}

// No event tells when this fade is over; the lesson goes on to the goodbye without waiting for it.
void SimpleClockUnit::Fade()
{
    engine::Ref<SimpleClockUnit> self = this;
    if (!animator) {
        GetSceneObject()->SetActive(false);
        return;
    }
    engine::DOFade(animator, 0.0f, 0.8f).OnComplete([self] {
        if (auto* c = self.Get()) c->GetSceneObject()->SetActive(false);
    });
}

// ---- teacher and lesson

ClockTeacher::ClockTeacher()
{
    // The entries are pointers to members, not copies, so values that Fields sets after
    // construction still count.
    chain.greeting = {&TeacherBase::idle, &TeacherBase::hearts, &TeacherBase::Talk1};
    chain.introduction = {&TeacherBase::hearts, &TeacherBase::emphasis, &TeacherBase::Talk1};
    chain.hideFace = &TeacherBase::emphasis;
    chain.megaphone = false;
    chain.praise = false;
    chain.returnThroughCorner = false;
    chain.returnFace = &TeacherBase::emphasis;
    chain.goodbye = {&TeacherBase::emphasis, &TeacherBase::like, &TeacherBase::Talk1};
    chain.end = GoodbyeEnd::IdleWhenSilent;
}

void ClockTeacher::Awake() { engine::SoundManager::StopAll(); }

void ClockTeacher::Start()
{
    if (lines.size() < 3) engine::Log::Warning("ClockTeacher: fewer than three intros; the missing lines are silent");
    // The third line is the goodbye; with fewer than three, outro is null.
    outro = lines.size() > 2 ? lines[2] : nullptr;
    if (clocks.size() < 3 || placeholders.size() < 3)
        engine::Log::Error("ClockTeacher: the second part needs three clocks and three places; it uses what there is");
    OnIntroEnded.Add(this, &ClockTeacher::StartTask);
    StartRoutine(WaitAndStart(1));
}

void ClockTeacher::OnDestroy()
{
    // Either repeat listener can still be active if the object goes while a tap is awaited, so
    // both are dropped whatever the stage.
    _repeatPlayTaskHand.Unsubscribe();
    _repeatPlayRoundTask.Unsubscribe();
}

void ClockTeacher::FlipSound()
{
    if (auto* sfx = sfxPlayer.Get()) sfx->Flip();
}

engine::Routine ClockTeacher::WaitAndStart(float delay)
{
    co_await engine::WaitForSeconds{delay};
    SayHi();
}

void ClockTeacher::RaycasterEnabled(bool isActive)
{
    if (auto* r = raycaster.Get()) r->SetEnabled(isActive);
}

// Starts one first-part line and shows the megaphone. A missing clip is passed on as null, so the
// step keeps the same path as a spoken one.
void ClockTeacher::Line(std::size_t task)
{
    if (task >= tasks.size()) engine::Log::Warning("ClockTeacher: no task line " + std::to_string(task) + "; it is silent");
    StartRoutine(PlayTeacherAudio(task < tasks.size() ? tasks[task] : nullptr));
    GameEventManager::TriggerShowIconMegafone();
}

namespace {

// The first part's steps by their lines: the act it plays, its sound, whether the megaphone is
// hidden before the line, and the hand asked for when the line has ended.
struct FirstStep {
    bool act;
    void (SFXPlayer::*sound)();
    bool hideFirst;
    enum { None, Little, Big, End } after;
};

// A row's index is also its task line's index, but not its act's, since rows 6 and 8 play none:
// with currentAct starting at 0, row 7 plays acts[6] and row 9 plays acts[7]. Those two rows hide
// nothing first because HandPrompt has already hidden the megaphone.
const FirstStep kFirstPart[] = {
    {true, &SFXPlayer::CircleAppear, false, FirstStep::None},    // tasks[0]
    {true, &SFXPlayer::NumbersAppear, true, FirstStep::None},    // tasks[1]
    {true, &SFXPlayer::NumbersSetup, true, FirstStep::None},     // tasks[2]
    {true, &SFXPlayer::HandsAppear, true, FirstStep::None},      // tasks[3]
    {true, &SFXPlayer::LittleHandsUp, true, FirstStep::None},    // tasks[4]
    {true, &SFXPlayer::BigHandsUp, true, FirstStep::None},       // tasks[5]
    {false, nullptr, true, FirstStep::Little},                   // tasks[6]
    {true, &SFXPlayer::LittleHandSetup, false, FirstStep::None}, // tasks[7], after the little hand's tap
    {false, nullptr, true, FirstStep::Big},                      // tasks[8]
    {true, &SFXPlayer::BigHandSetup, false, FirstStep::End},     // tasks[9], after the big hand's tap
};

} // namespace

void ClockTeacher::StartTask()
{
    OnIntroEnded.Remove(this, &ClockTeacher::StartTask);
    if (auto* clock = mainClock.Get()) clock->GetSceneObject()->SetActive(true);
    _step = 0;
    FirstPartStep();
}

// Plays row _step and chooses what the end of its line leads to. It is entered from StartTask,
// from the end of the previous line, or from HandTapped. Act and sound start along with the line,
// not after it.
void ClockTeacher::FirstPartStep()
{
    OnTeacherAudioEnded.Remove(this, &ClockTeacher::FirstPartStep);
    const auto& step = kFirstPart[_step];
    if (step.hideFirst) GameEventManager::TriggerHideIconMegafone();
    Line(std::size_t(_step));
    if (step.act)
        if (auto* clock = mainClock.Get()) clock->PlayNextAct();
    if (step.sound)
        if (auto* sfx = sfxPlayer.Get()) (sfx->*step.sound)();
    const auto after = step.after;
    // After row 9 this is 10, past the table, so the End row must lead to FinishFirstTask and not
    // back here.
    ++_step;
    switch (after) {
    case FirstStep::None: OnTeacherAudioEnded.Add(this, &ClockTeacher::FirstPartStep); break;
    case FirstStep::Little: OnTeacherAudioEnded.Add(this, &ClockTeacher::PromptLittle); break;
    case FirstStep::Big: OnTeacherAudioEnded.Add(this, &ClockTeacher::PromptBig); break;
    case FirstStep::End: OnTeacherAudioEnded.Add(this, &ClockTeacher::FinishFirstTask); break;
    }
}

void ClockTeacher::PromptLittle()
{
    OnTeacherAudioEnded.Remove(this, &ClockTeacher::PromptLittle);
    HandPrompt(true);
}

void ClockTeacher::PromptBig()
{
    OnTeacherAudioEnded.Remove(this, &ClockTeacher::PromptBig);
    HandPrompt(false);
}

void ClockTeacher::HandPrompt(bool little)
{
    // Tells PlayTaskHand which line a repeat press has to play.
    _littleAsked = little;
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
    _repeatPlayTaskHand.Subscribe();
    auto* hand = helper.Get();
    if (hand) hand->Activate();
    auto* clock = mainClock.Get();
    if (!clock) return;
    if (little) {
        clock->ActivateLittle(hand ? hand->GetTransform() : nullptr);
        clock->OnLittleTaped.Add(this, &ClockTeacher::HandTapped);
    } else {
        clock->ActivateBig(hand ? hand->GetTransform() : nullptr);
        clock->OnBigTaped.Add(this, &ClockTeacher::HandTapped);
    }
}

void ClockTeacher::HandTapped()
{
    if (auto* clock = mainClock.Get()) {
        // Only one of the two was added; removing both spares a test of which hand was asked for.
        clock->OnLittleTaped.Remove(this, &ClockTeacher::HandTapped);
        clock->OnBigTaped.Remove(this, &ClockTeacher::HandTapped);
    }
    _repeatPlayTaskHand.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    if (auto* hand = helper.Get()) hand->DontNeedShowHelp();
    // Stops a repeated line that may still be playing. It has to come before FirstPartStep, which
    // starts a line of its own.
    Stop();
    FirstPartStep();
}

void ClockTeacher::PlayTaskHand()
{
    if (IsPlaying()) return;
    // Rows 6 and 8 of kFirstPart ask for the taps. The repeat bypasses Line, so it does not show
    // the megaphone, and _step stays put.
    const std::size_t task = _littleAsked ? 6 : 8;
    if (task < tasks.size()) StartRoutine(PlayTeacherAudio(tasks[task]));
}

void ClockTeacher::FinishFirstTask()
{
    OnTeacherAudioEnded.Remove(this, &ClockTeacher::FinishFirstTask);
    GameEventManager::TriggerHideIconMegafone();
    auto* clock = mainClock.Get();
    if (!clock) {
        StartSecondTask();
        return;
    }
    // Added before Fade, which raises OnClockHide at once when the clock has no animator.
    clock->OnClockHide.Add(this, &ClockTeacher::StartSecondTask);
    clock->Fade();
}

void ClockTeacher::StartSecondTask()
{
    if (auto* clock = mainClock.Get()) clock->OnClockHide.Remove(this, &ClockTeacher::StartSecondTask);
    // Input stays off until the first round's moves and task line are over.
    RaycasterEnabled(false);
    StartRoutine(InitClocks());
    StartRoutine(PlayTeacherAudio(secondIntro));
    OnTeacherAudioEnded.Add(this, &ClockTeacher::NextRound);
}

// Starts the clocks at 0, 0.2 and 0.4 s and asks for the last sound at 0.7 s, when the first
// clock's 0.5 s growth is over and the third's has 0.2 s to go. A missing clock is skipped, but
// its sound and pause remain.
engine::Routine ClockTeacher::InitClocks()
{
    auto init = [this](std::size_t i) {
        if (auto* sfx = sfxPlayer.Get()) sfx->ClockAppear();
        if (i < clocks.size() && clocks[i]) clocks[i]->Init();
    };
    init(0);
    co_await engine::WaitForSeconds{0.2f};
    init(1);
    co_await engine::WaitForSeconds{0.2f};
    init(2);
    co_await engine::WaitForSeconds{0.3f};
    if (auto* sfx = sfxPlayer.Get()) sfx->ClockSetTime();
}

// _round is -1, 0 or 1 here, as CheckChoice adds this handler only below 2; StartRound thus gets 0
// to 2.
void ClockTeacher::NextRound()
{
    OnTeacherAudioEnded.Remove(this, &ClockTeacher::NextRound);
    StartRound(_round + 1);
}

// Starts the task line and the moves together and marks the right clock. The round must be 0 to 2,
// since it indexes ClockRounds() unchecked.
void ClockTeacher::StartRound(int round)
{
    _round = round;
    const auto& row = ClockRounds()[std::size_t(round)];
    const auto r = std::size_t(round);
    StartRoutine(PlayTeacherAudio(r < secondTasks.size() ? secondTasks[r] : nullptr));
    OnTeacherAudioEnded.Add(this, &ClockTeacher::RoundRepeat);
    for (const auto& clock : clocks) {
        if (!clock) continue;
        clock->IsCorrect = false;
        // A right tap takes this handler off the clocks again, so it is never doubled from round
        // to round.
        clock->OnClockTaped.Add(this, &ClockTeacher::CheckChoice);
    }
    const auto asked = std::size_t(row.asked);
    if (asked < clocks.size() && clocks[asked]) {
        clocks[asked]->IsCorrect = true;
        currentClock = clocks[asked]->GetTransform();
    }
    isShuffling = true;
    _shuffle = 0;
    NextShuffle();
}

// Makes one move per call and is called again through OnShuffleEnded. In round 0 three calls take
// _shuffle from 0 to 3, and the fourth finds no move left.
void ClockTeacher::NextShuffle()
{
    OnShuffleEnded.Remove(this, &ClockTeacher::NextShuffle);
    const auto& row = ClockRounds()[std::size_t(_round)];
    if (_shuffle >= row.shuffles.size()) {
        // The clocks have stopped: the task line may end, and then input comes on.
        isShuffling = false;
        OnTeacherAudioEnded.Add(this, &ClockTeacher::EnableRaycaster);
        return;
    }
    const auto& move = row.shuffles[_shuffle++];
    // Added before Shuffle, which raises OnShuffleEnded within the call when the third clock
    // cannot move.
    OnShuffleEnded.Add(this, &ClockTeacher::NextShuffle);
    Shuffle(move.places[0], move.places[1], move.places[2]);
    if (auto* sfx = sfxPlayer.Get()) (sfx->*move.sound)();
}

void ClockTeacher::Shuffle(int firstPos, int secondPos, int thirdPos)
{
    const int places[3] = {firstPos, secondPos, thirdPos};
    engine::Ref<ClockTeacher> self = this;
    bool moved = false;
    for (std::size_t i = 0; i < 3; ++i) {
        auto* clock = i < clocks.size() ? clocks[i].Get() : nullptr;
        const auto p = std::size_t(places[i]);
        auto* place = p < placeholders.size() ? placeholders[p].Get() : nullptr;
        if (!clock || !place) continue;
        auto tween = engine::DOMove(clock->GetTransform(), place->Position(), shuffleDuration);
        // The tweens last equally long, so the third clock's reports for them all; a report from
        // each would run NextShuffle too often.
        if (i == 2) {
            moved = true;
            tween.OnComplete([self] {
                if (auto* t = self.Get()) t->OnShuffleEnded.Raise();
            });
        }
    }
    // With no tween to report the end, the round would otherwise wait here forever.
    if (!moved) OnShuffleEnded.Raise();
}

void ClockTeacher::RoundRepeat()
{
    OnTeacherAudioEnded.Remove(this, &ClockTeacher::RoundRepeat);
    GameEventManager::TriggerShowButtonRepetition();
    _repeatPlayRoundTask.Subscribe();
}

void ClockTeacher::PlayRoundTask()
{
    // Outside the rounds _round is -1, which the cast below would turn into a huge index.
    if (IsPlaying() || _round < 0) return;
    const auto r = std::size_t(_round);
    if (r < secondTasks.size()) StartRoutine(PlayTeacherAudio(secondTasks[r]));
}

void ClockTeacher::EnableRaycaster()
{
    OnTeacherAudioEnded.Remove(this, &ClockTeacher::EnableRaycaster);
    RaycasterEnabled(true);
    if (auto* hand = helper.Get()) {
        // Done now and not at the round's start, because the moves have changed where the asked
        // clock stands.
        if (auto* clock = currentClock.Get()) hand->GetTransform()->SetPosition(clock->Position());
        hand->Activate();
    }
}

void ClockTeacher::RightChosen()
{
    RaycasterEnabled(false);
    if (auto* sfx = sfxPlayer.Get()) sfx->Correct();
    if (auto* hand = helper.Get()) hand->DontNeedShowHelp();
}

// A wrong tap leaves the round open with its handlers in place, and the clock shakes itself. A
// right tap closes it: rounds 0 and 1 go on through a compliment, round 2 goes to the goodbye.
void ClockTeacher::CheckChoice(bool isCorrect)
{
    if (!isCorrect) {
        if (auto* sfx = sfxPlayer.Get()) sfx->Wrong();
        return;
    }
    RightChosen();
    _repeatPlayRoundTask.Unsubscribe();
    GameEventManager::TriggerHideButtonRepetition();
    Stop();
    for (const auto& clock : clocks)
        if (clock) clock->OnClockTaped.Remove(this, &ClockTeacher::CheckChoice);
    if (_round < 2) {
        const auto r = std::size_t(_round);
        StartRoutine(PlayTeacherAudio(r < compliments.size() ? compliments[r] : nullptr));
        OnTeacherAudioEnded.Add(this, &ClockTeacher::NextRound);
        return;
    }
    // From here a repeat press finds no round, and Round() reports -1.
    _round = -1;
    for (const auto& clock : clocks)
        if (clock) clock->Fade();
    ShowTeacher();
}

void ClockTeacher::ShowTeacher()
{
    OnOutroEnded.Add(this, &ClockTeacher::Finish);
    Show();
}

void ClockTeacher::Finish()
{
    OnOutroEnded.Remove(this, &ClockTeacher::Finish);
    // However often the outro's end is raised, the finish is triggered once.
    if (_finished) return;
    _finished = true;
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::LantorixManagment_introduction_38f31787
