/*
 * Runs the space lesson from the teacher's introduction to the closing. SpaceMasterRound supplies
 * the teacher's steps and, once the second introduction voice is over, calls
 * GlobalSpaceElmnt::StartGame. There OnStart plays the opening, and each accepted tap then goes
 * through Pick, StartObject and OutObject, which asks for the next planet or calls FinishTask to
 * hand back to the master. The rig's tracks are shared out: 0 for the whole picture, 1 for the
 * planet being explored, 3 and up for explored looks. The count of explorations, not of planets,
 * decides when the lesson ends.
 */
#include "GameContents/games/introduction/LantorixManagement_introduction_d16c96c9/SpaceLesson.h"

#include "GameContents/kits/presented_lesson_kit/RigTracks.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

namespace GameContents::LantorixManagement_introduction_d16c96c9 {

using PresentedLessonKit::TeacherStep;

// The holds before the last step add up to delay + 0.5 + 4 + 0.5 + 0.83, so the second voice is
// asked for delay + 5.83 s after the start. The clips are captured by value because the steps
// outlive this call.
std::vector<TeacherStep> SpaceMasterRound::IntroSteps()
{
    const auto first = ClipAt(introAudioClips, 0), second = ClipAt(introAudioClips, 1);
    return {
        {appearAnimationName, false, false, "", delay, {}, {}},
        {flipAnimationName, false, true, "", 0.5f, [this, first] { StartRoutine(PlayAudio(first, {}, 0)); }, {}},
        {tasksAnimationName, true, false, "", 4.0f, {}, {}},
        {flipAnimationName, false, true, "", 0.5f, {}, {}},
        {toDisAppearAnimationName, false, false, "", 0.83f, {}, {}},
        {disAppearAnimationName, false, false, "", 0, {},
         [this, second] {
             // The game scene is prepared while the second voice is being played, but StartGame
             // waits as that voice's follow-up, which gives the area time to become active.
             StartRoutine(PlayAudio(second, [this] { return StartGame(); }, 0));
             StartRoutine(PrepareGameScene(true));
         }},
    };
}

// The last step calls Finish after delay + 0.5 + finishDelay + 0.5 + 0.83 + 2 s; with finishDelay
// at 3 and delay at 0.5 that is 7.33 s. The second voice is chained to the first, so the two do
// not overlap.
std::vector<TeacherStep> SpaceMasterRound::OutroSteps()
{
    const auto first = ClipAt(outroAudioClips, 0), second = ClipAt(outroAudioClips, 1);
    return {
        {appearAnimationName, false, false, emphaseSlotName, delay, {}, {}},
        {flipAnimationName, false, true, "", 0.5f,
         [this, first, second] { StartRoutine(PlayAudio(first, [this, second] { return PlayAudio(second, {}, 0); }, 0)); },
         {}},
        {outroAnimationsName, true, false, idleSlotName, finishDelay, {}, {}},
        {flipAnimationName, false, true, "", 0.5f, {}, {}},
        {toDisAppearAnimationName, false, false, "", 0.83f, {}, {}},
        {disAppearAnimationName, false, false, "", 2.0f, {}, {}},
        {"", false, false, "", 0, [this] { Finish(); }, {}},
    };
}

// A routine with nothing to wait for, so that it can be handed to PlayAudio as a follow-up.
engine::Routine SpaceMasterRound::StartGame()
{
    if (auto* element = _globalSpaceElmnt.Get()) element->StartGame();
    co_return;
}

void GlobalSpaceElmnt::StartGame()
{
    // A routine cannot run on an inactive object: the game area may still be coming up.
    if (!GetSceneObject()->ActiveInHierarchy()) {
        engine::Log::Error("GlobalSpaceElmnt: started while the game area is inactive; the lesson cannot go on");
        return;
    }
    StartRoutine(OnStart());
    AddRepetitionListener();
}

// Opens or closes the picture to taps through the raycaster. It is a routine because the task
// voices take it as their follow-up.
engine::Routine GlobalSpaceElmnt::CanPress(bool state)
{
    if (auto* raycaster = _graphicRaycaster.Get()) raycaster->SetEnabled(state);
    co_return;
}

engine::Routine GlobalSpaceElmnt::PlayAnimation(int layerId, std::string animationName, bool isLoop)
{
    PresentedLessonKit::SetTrack(_rigVisual.Get(), layerId, animationName, isLoop);
    co_return;
}

// The counter is raised before use and starts at 2, so the first explored planet gets track 3 and
// the next track 4, in order of exploration. If planet 2 is tapped first, its look goes on track
// 3. A fresh track keeps earlier looks in place.
void GlobalSpaceElmnt::AddLayer(int id)
{
    ++currentLayer;
    StartRoutine(PlayAnimation(currentLayer, PresentedLessonKit::NameAt(unactiveAnimations, id), false));
}

void GlobalSpaceElmnt::ResetHelpers()
{
    for (const auto& planet : _spaceElmnts)
        if (auto* hand = planet ? planet->HelperPlanets.Get() : nullptr) {
            hand->needShowHelp = false;
            hand->StopHelpAnimation();
        }
}

// Picks the first unexplored planet in list order and stops there even if it has no hand, so one
// call starts at most one hand.
void GlobalSpaceElmnt::PlayRandomHelper()
{
    for (const auto& planet : _spaceElmnts)
        if (planet && !planet->isDone) {
            if (auto* hand = planet->HelperPlanets.Get()) hand->StartCount();
            return;
        }
}

// The zoom sound and the first task voice are started together with the opening animation; taps
// open when the task voice ends, while the hand starts counting only after the animation. With no
// task voice the opening still plays, then the lesson closes.
engine::Routine GlobalSpaceElmnt::OnStart()
{
    ResetHelpers();
    co_await engine::WaitForSeconds{2.0f};
    const auto first = tasksAudio.empty() ? nullptr : tasksAudio[0];
    if (!first) engine::Log::Error("GlobalSpaceElmnt: no task voices; the lesson ends after the opening");
    StartRoutine(PlayAudio(zoomAudio, {}, 0, false));
    StartRoutine(PlayAudio(first, [this] { return CanPress(true); }, 0, true));
    lastAudio = first;
    GameEventManager::TriggerShowButtonRepetition();
    StartRoutine(PlayAnimation(0, allOutAnimation, false));
    co_await engine::WaitForSeconds{PresentedLessonKit::AnimationDuration(_rigVisual.Get(), allOutAnimation)};
    StartRoutine(PlayAnimation(0, globalidleAnimation, true));
    if (!first) {
        FinishTask();
        co_return;
    }
    PlayRandomHelper();
}

// Planet ids are positions in _spaceElmnts. Closing the raycaster keeps other planets from being
// tapped while this one plays, and isDone makes a repeated call for the same planet return early.
void GlobalSpaceElmnt::Pick(int id)
{
    if (id < 0 || id >= int(_spaceElmnts.size()) || !_spaceElmnts[std::size_t(id)]) {
        engine::Log::Error("GlobalSpaceElmnt: no planet " + std::to_string(id));
        return;
    }
    // One exploration a planet: a second tap on an explored planet counts for nothing.
    if (_spaceElmnts[std::size_t(id)]->isDone) return;
    ResetHelpers();
    StartRoutine(CanPress(false));
    StartRoutine(StartObject(id));
    _spaceElmnts[std::size_t(id)]->isDone = true;
}

// Plays the start animation once for its full length, then loops the idle on track 1 for as long
// as the voice lasts; OutObject replaces the loop when the voice ends. An id past the end of
// individualAudios gives a null voice.
engine::Routine GlobalSpaceElmnt::StartObject(int id)
{
    StartRoutine(PlayAnimation(1, PresentedLessonKit::NameAt(startAnimations, id), false));
    co_await engine::WaitForSeconds{PresentedLessonKit::AnimationDuration(_rigVisual.Get(), PresentedLessonKit::NameAt(startAnimations, id))};
    StartRoutine(PlayAnimation(1, PresentedLessonKit::NameAt(idleAnimtions, id), true));
    const auto voice = id < int(individualAudios.size()) ? individualAudios[std::size_t(id)] : nullptr;
    StartRoutine(PlayAudio(voice, [this, id] { return OutObject(id); }, 0, false));
}

engine::Routine GlobalSpaceElmnt::OutObject(int id)
{
    StartRoutine(PlayAnimation(1, PresentedLessonKit::NameAt(outAnimations, id), false));
    co_await engine::WaitForSeconds{PresentedLessonKit::AnimationDuration(_rigVisual.Get(), PresentedLessonKit::NameAt(outAnimations, id))};
    AddLayer(id);
    ++iteration;
    // Task 0 was spoken in OnStart, so iteration is also the index of the next task. With three
    // voices, the first two explorations bring tasks 1 and 2, and the third makes iteration 3 and
    // ends the lesson.
    if (iteration < int(tasksAudio.size())) {
        const auto task = tasksAudio[std::size_t(iteration)];
        StartRoutine(CanPress(false));
        co_await PlayAudio(task, [this] { return CanPress(true); }, 0, true);
        lastAudio = task;
        if (task) co_await engine::WaitForSeconds{task->Length()};
        GameEventManager::TriggerShowButtonRepetition();
        PlayRandomHelper();
    } else {
        FinishTask();
    }
}

// Reached after the last exploration, or from OnStart when there is no task voice. The listener
// goes first, so a repeat press during the closing does not replay a task.
void GlobalSpaceElmnt::FinishTask()
{
    RemoveRepetitionListener();
    if (auto* master = _spaceMasterRound.Get()) master->FinishGame();
}

// Clears every track, including the explored looks from 3 up, so the picture holds no old
// animation once the game area is hidden.
void GlobalSpaceElmnt::OnDisable()
{
    if (auto* rig = _rigVisual.Get())
        if (auto* state = rig->GetAnimationState()) state->ClearTracks();
    TaskVoiceElement::OnDisable();
}

} // namespace GameContents::LantorixManagement_introduction_d16c96c9
