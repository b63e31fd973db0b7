/*
 * Builds the teacher's step tables for the introduction and the goodbye, and ties the voices and
 * the game to them. RunSteps of the base class walks a table, while voices started from a step's
 * action run beside it, so steps and lines keep separate time. The last introduction step starts
 * the wait for silence that leads to the game; the end of the goodbye's lines raises the finish.
 */
#include "GameContents/kits/presented_lesson_kit/MasterScenario.h"

#include "engine/core/Log.h"
#include "protocol/GameEventManager.h"

namespace GameContents::PresentedLessonKit {

namespace {
constexpr const char* kIdleFace = "idle";
}

engine::Routine MasterScenario::PlayAudioArray(std::vector<engine::AudioClipPtr> arr, FollowUp callback)
{
    for (const auto& clip : arr) {
        // Started, not awaited, so the clip lengths set the pace: clips of 2 s and 3 s begin near
        // 0 s and 2 s, and the callback comes near 5 s. A null clip adds no wait.
        StartRoutine(PlayAudio(clip, {}, 0));
        if (clip) co_await engine::WaitForSeconds{clip->Length()};
    }
    if (callback) co_await callback();
}

engine::Routine MasterScenario::StartGame()
{
    while (_audioSource && _audioSource->IsPlaying()) co_yield nullptr;
    // The scene reference holds a Behaviour, and MasterGame is a separate base, so the cast must
    // be a dynamic one; it gives null for an empty reference as well.
    if (auto* g = dynamic_cast<MasterGame*>(game.Get())) g->StartGame();
    else engine::Log::Error("MasterScenario: no game to hand over to; the lesson stays with the teacher");
}

engine::Routine MasterScenario::DelayedFinishGame()
{
    Finish();
    co_return;
}

std::vector<TeacherStep> MasterScenario::IntroSteps()
{
    auto lines = [this] { StartRoutine(PlayAudioArray(introAudioClips, {})); };
    TeacherStep appear{appearAnimationName, false, false, "", delay, {}, {}};
    TeacherStep leave{toDisAppearAnimationName, false, false, kIdleFace, 0.5f, {}, {}};
    // Plays on layer 1, unlike the other steps on layer 0. StartGame still holds the game back if
    // the lines outlast the steps.
    TeacherStep exit{disAppearAnimationName, false, false, "", 0, {}, [this] { StartRoutine(StartGame()); }, 1};
    switch (scenarioForm.intro) {
    case ScenarioIntro::OneFlip:
        return {appear,
                {flipAnimationName, false, true, "", 0.5f, lines, {}},
                {tasksAnimationName, true, false, emphaseSlotName, waitIntroDelay, {}, {}},
                leave,
                exit};
    case ScenarioIntro::FourFlips:
        // Each turn is split into two flips of 0.4 s and 0.1 s, together the 0.5 s of the single
        // flip in the other forms.
        return {appear,
                {flipAnimationName, false, true, "", 0.4f, lines, {}},
                {flipAnimationName, false, true, emphaseSlotName, 0.1f, {}, {}},
                {tasksAnimationName, true, false, emphaseSlotName, waitIntroDelay, {}, {}},
                {flipAnimationName, false, true, "", 0.4f, {}, {}},
                {flipAnimationName, false, true, kIdleFace, 0.1f, {}, {}},
                leave,
                exit};
    case ScenarioIntro::TwoTalks:
        // The talk time is halved: a waitIntroDelay of 6 gives 3 s with each face.
        return {appear,
                {flipAnimationName, false, true, "", 0.5f, lines, {}},
                {tasksAnimationName, true, false, emphaseSlotName, waitIntroDelay / 2, {}, {}},
                {flipAnimationName, false, true, "", 0.5f, {}, {}},
                {tasksAnimationName, true, false, likeSlotName, waitIntroDelay / 2, {}, {}},
                leave,
                exit};
    }
    return {};
}

std::vector<TeacherStep> MasterScenario::OutroSteps()
{
    std::vector<TeacherStep> steps{
        {toMiddleAnimationName, false, false, emphaseSlotName, delay, {}, {}},
        {flipAnimationName, false, true, "", 0.5f,
         [this] { StartRoutine(PlayAudioArray(outroAudioClips, [this] { return DelayedFinishGame(); })); }, {}},
        {tasksAnimationName, true, false, heartSlotName, 3.0f, {}, {}},
    };
    // Here the name is used as a looping animation, not as a face.
    if (scenarioForm.goodbyeEndsIdle) steps.push_back({kIdleFace, true, false, "", 0, {}, {}});
    return steps;
}

} // namespace GameContents::PresentedLessonKit
