/*
 * Runs a numbers lesson from the teacher's introduction through two rounds to the closing. The
 * master's step lists time the teacher's talk, and the end of the second introduction voice hands
 * control to the scenario, which starts the counting round and then the grid round. Each round
 * reports back through the scenario's FinishRound, which starts the next round or returns control
 * to the master. The waiting is done in routines that follow clip lengths, animation lengths or a
 * silent audio source, so several of them overlap and the order in which they are started matters.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_cadecc8b/NumbersLesson.h"

#include "GameContents/kits/presented_lesson_kit/RigTracks.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_introduction_cadecc8b {

using PresentedLessonKit::FollowUp;
using PresentedLessonKit::TeacherStep;

using PresentedLessonKit::AnimationDuration;
using PresentedLessonKit::NameAt;
using PresentedLessonKit::SetTrack;

// The voices run beside the steps and do not time them. With a delay of 0 the second voice starts
// at 0.5 + 2 + 0.5 + 2 + 0.5 = 5.5 s, and the game scene is prepared 4 + 0.83 = 4.83 s later, at
// 10.33 s. Voice and scene can thus be ready in either order, and StartGame brings them together.
std::vector<TeacherStep> NumbersMasterRound::IntroSteps()
{
    // Captured by value below, because the callbacks run after this function has returned.
    const auto first = ClipAt(introAudioClips, 0), second = ClipAt(introAudioClips, 1);
    return {
        {appearAnimationName, false, false, "", delay, {}, {}},
        {flipAnimationName, false, true, "", 0.5f, [this, first] { StartRoutine(PlayAudio(first, {}, 0)); }, {}},
        {tasksAnimationName, true, false, idleSlotName, 2.0f, {}, {}},
        {flipAnimationName, false, true, "", 0.5f, {}, {}},
        {tasksAnimationName, true, false, emphaseSlotName, 2.0f, {}, {}},
        {flipAnimationName, false, true, "", 0.5f, {}, {}},
        {tasksAnimationName, true, false, like1SlotName, 4.0f,
         [this, second] { StartRoutine(PlayAudio(second, [this] { return StartGame(); }, 0)); }, {}},
        {toDisAppearAnimationName, false, false, "", 0.83f, {}, {}},
        {disAppearAnimationName, false, false, "", 0, {}, [this] { StartRoutine(PrepareGameScene(true)); }},
    };
}

// The second voice is the follow-up of the first, so no step has to be timed to it. The last step
// has no animation and no duration and just calls Finish: with a delay of 0 that comes after 0.5 +
// 3 + 0.5 + 4 + 0.83 + 2 = 10.83 s.
std::vector<TeacherStep> NumbersMasterRound::OutroSteps()
{
    const auto first = ClipAt(outroAudioClips, 0), second = ClipAt(outroAudioClips, 1);
    return {
        {appearAnimationName, false, false, emphaseSlotName, delay, {}, {}},
        {flipAnimationName, false, true, "", 0.5f,
         [this, first, second] { StartRoutine(PlayAudio(first, [this, second] { return PlayAudio(second, {}, 0); }, 0)); },
         {}},
        {outroAnimationsName, true, false, likeSlotName, 3.0f, {}, {}},
        {flipAnimationName, false, true, "", 0.5f, {}, {}},
        {outroAnimationsName, true, false, idleSlotName, 4.0f, {}, {}},
        {toDisAppearAnimationName, false, false, "", 0.83f, {}, {}},
        {disAppearAnimationName, false, false, "", 2.0f, {}, {}},
        {"", false, false, "", 0, [this] { Finish(); }, {}},
    };
}

engine::Routine NumbersMasterRound::StartGame()
{
    // A short second voice ends before the game area is up, 4.83 s after it began: the rounds
    // start once both hold, since a routine cannot run on an inactive object.
    co_await engine::WaitUntil{[this] { return !gameScene || gameScene->ActiveInHierarchy(); }};
    if (auto* scenario = _globalSpaceElmnt.Get()) scenario->StartRound();
}

// StartRound does not consult this limit, so a count of 0 still plays the counting round;
// FinishRound compares against it once a round has ended.
int MainNumbersScenario::RoundsPlayed() const { return roundsCount > 2 ? 2 : roundsCount; }

// The iteration alone picks the round: 0 is the counting round, anything later the grid. The error
// sits in the first branch so that it is logged once per lesson.
void MainNumbersScenario::StartRound()
{
    if (iteration == 0) {
        if (roundsCount > 2)
            engine::Log::Error("MainNumbersScenario: " + std::to_string(roundsCount) +
                               " rounds asked; the grid round runs once, so 2 are played");
        if (auto* first = _globalNumbersElmnt.Get()) first->StartGame();
    } else if (auto* grid = _secoundNumbersRound.Get()) {
        grid->StartGame();
    }
}

// The increment must come before the comparison. With two rounds, the counting round raises the
// iteration to 1 and 1 < 2 starts the grid; the grid raises it to 2 and the master takes over. A
// round must therefore report its end exactly once.
void MainNumbersScenario::FinishRound()
{
    ++iteration;
    if (iteration < RoundsPlayed()) StartRound();
    else if (auto* master = _masterRound.Get()) master->FinishGame();
}

void NumberAnimElnt::PlayAnimation(int layer, const std::string& animationName, const engine::AudioClipPtr& sound)
{
    SetTrack(_rigVisual.Get(), layer, animationName, false);
    if (sound && _audioSource) _audioSource->PlayOneShot(sound);
}

// Counting animation and counting voices start together after the introduction's length, and
// nothing synchronises them afterwards. Without an introduction clip they start at once.
engine::Routine GlobalNumbersElmnt::StartRound()
{
    if (auto* balls = _numberAnimElnt.Get()) balls->PlayAnimation(0, apearAnimation, ballsApearSound);
    StartRoutine(PlayAudio(introAudio, true, {}));
    if (introAudio) co_await engine::WaitForSeconds{introAudio->Length()};
    if (auto* balls = _numberAnimElnt.Get()) balls->PlayAnimation(0, countAnimation, nullptr);
    StartRoutine(PlayGroupOfAudio([this] { return PlayAnimation(finalAnimation, {}); }));
}

// Paces the voices by clip length: two clips of 1 s start at 0 and 1 s, and the callback runs at 2
// s. Empty entries are skipped without a gap.
engine::Routine GlobalNumbersElmnt::PlayGroupOfAudio(FollowUp callback)
{
    for (const auto& clip : counters) {
        if (!clip) continue;
        StartRoutine(PlayAudio(clip, true, {}));
        co_await engine::WaitForSeconds{clip->Length()};
    }
    if (callback) co_await callback();
}

// Here the callback runs before the animation, not after it. The closing voice follows 0.5 s after
// the animation starts, however long the animation is, and the round finishes when the source
// falls silent.
engine::Routine GlobalNumbersElmnt::PlayAnimation(std::string animationName, FollowUp callback)
{
    if (callback) co_await callback();
    if (auto* balls = _numberAnimElnt.Get()) balls->PlayAnimation(0, animationName, finalFlipSound);
    co_await engine::WaitForSeconds{0.5f};
    StartRoutine(PlayAudio(outroAudio, true, [this] { return FinishRound(); }));
}

// The wait is for the whole source to fall silent, so another clip on the same source prolongs it.
// A missing clip still leads to the callback.
engine::Routine GlobalNumbersElmnt::PlayAudio(engine::AudioClipPtr audioClip, bool shouldWait, FollowUp callback)
{
    if (_audioSource && audioClip) _audioSource->PlayOneShot(audioClip);
    if (shouldWait)
        while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
    if (callback) co_await callback();
}

// Has nothing to wait for, but is a routine so that PlayAudio can await it as a follow-up.
engine::Routine GlobalNumbersElmnt::FinishRound()
{
    if (auto* scenario = _mainNumbersScenario.Get()) scenario->FinishRound();
    co_return;
}

void SecoundNumbersRound::PlayOnce(const engine::AudioClipPtr& clip)
{
    if (clip && _audioSource) _audioSource->PlayOneShot(clip);
}

void SecoundNumbersRound::StartGame()
{
    StartRoutine(StartGameDelayed());
    StartRoutine(PlayNumberAnimation(0, apearAnimation, {}));
    _repeat.Subscribe();
    if (auto* hand = _helperPointerw.Get()) hand->StartCount();
}

// Taps open after the last of the three voices: clips of 0.5, 1 and 1 s open them at 2.5 s. A
// missing clip adds no wait.
engine::Routine SecoundNumbersRound::StartGameDelayed()
{
    PlayOnce(allDownAudio);
    if (allDownAudio) co_await engine::WaitForSeconds{allDownAudio->Length()};
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    PlayOnce(introAudio);
    if (introAudio) co_await engine::WaitForSeconds{introAudio->Length()};
    PlayOnce(taskAudio);
    if (taskAudio) co_await engine::WaitForSeconds{taskAudio->Length()};
    StartRoutine(BlockTap(true));
    GameEventManager::TriggerHideIconMegafone();
    GameEventManager::TriggerShowButtonRepetition();
}

// True opens the grid to taps and false closes it.
engine::Routine SecoundNumbersRound::BlockTap(bool val)
{
    if (auto* raycaster = graphicRaycaster.Get()) raycaster->SetEnabled(val);
    co_return;
}

engine::Routine SecoundNumbersRound::PlayNumberAnimation(int layerId, std::string animationName, FollowUp callback)
{
    SetTrack(_rigVisual.Get(), layerId, animationName, false);
    co_await engine::WaitForSeconds{AnimationDuration(_rigVisual.Get(), animationName)};
    if (callback) co_await callback();
}

// The ball's id picks the animations, while the count of taps picks the voice: balls 2, 0, 1 say
// clips 0, 1, 2. Taps reopen when both animations have ended, even if the number is still being
// said.
void SecoundNumbersRound::PressedBall(int id)
{
    // Every number said: a further tap (a ball the scene left pressable) counts for nothing.
    if (iterations >= int(_numbersClips.size())) return;
    StartRoutine(BlockTap(false));
    PlayOnce(pophAudio);
    // Kept in a local because layer has already moved on when the second animation starts, and
    // that animation must replace the first on the same track.
    const int track = layer;
    const std::string tapped = NameAt(unactiveAnimations, id);
    StartRoutine(PlayNumberAnimation(track, NameAt(startAnimations, id), [this, track, tapped] {
        return PlayNumberAnimation(track, tapped, [this] { return BlockTap(true); });
    }));
    PlayOnce(_numbersClips[std::size_t(iterations)]);
    ++layer;
    ++iterations;
    // Has to follow the increment, since Check looks at the new count, and the PlayOnce above,
    // whose voice it waits out.
    StartRoutine(Check());
}

engine::Routine SecoundNumbersRound::Check()
{
    if (iterations < int(_numbersClips.size())) co_return;
    while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
    StartRoutine(FinishRound());
}

// The repeat press is unsubscribed before the scenario moves on, so it cannot replay this round's
// task during the closing.
engine::Routine SecoundNumbersRound::FinishRound()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    PlayOnce(finishAudio);
    if (finishAudio) co_await engine::WaitForSeconds{finishAudio->Length()};
    GameEventManager::TriggerHideIconMegafone();
    _repeat.Unsubscribe();
    if (auto* scenario = _mainNumbersScenario.Get()) scenario->FinishRound();
}

// Presses are dropped while a voice plays, which also covers the opening voices, as the
// subscription is made before they end.
void SecoundNumbersRound::PlayRepetition()
{
    if (_audioSource && _audioSource->IsPlaying()) return;
    StartRoutine(DelayedPlayRepetiion());
}

engine::Routine SecoundNumbersRound::DelayedPlayRepetiion()
{
    PlayOnce(taskAudio);
    if (taskAudio) co_await engine::WaitForSeconds{taskAudio->Length()};
    GameEventManager::TriggerShowButtonRepetition();
}

void SecoundNumbersRound::HideButtonRepetition()
{
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
}

// Switching the button off keeps one ball from saying two numbers; the raycaster only closes the
// grid between taps.
void GridNumbersElmnt::Press()
{
    if (auto* round = _secoundNumbersRound.Get()) round->PressedBall(id);
    if (auto* button = _button.Get()) button->SetInteractable(false);
}

} // namespace GameContents::LantorixManagement_introduction_cadecc8b
