/*
 * Runs the play step and the closing step of a maze game, and fills a maze template from its data.
 * MazeGameLogicElement joins the family's events in Init, answers the repetition button, and plays
 * its ending once the goal is reported; OnDisable takes the subscriptions back. MazeFinalElement
 * is a delayed closing step, and MazeType2_GameBlueprint hands one data object to a template's
 * images and receivers. The element routines that wait hold a Ref to their own object and test it
 * after each wait, since the object may be gone by then.
 */
#include "GameContents/mazes/MazeGameLogicElement.h"

#include "GameContents/mazes/MazesFamily.h"

#include "GameContents/toolkit/core/ModuleContext.h"
#include "GameContents/toolkit/utilities/GameUtility.h"
#include "GameContents/toolkit/utilities/VectorExtension.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

namespace GameContents::Mazes {

using Toolkit::GameUtility;

namespace {
// Waits while the sound plays; a clip that was not set ends the wait at once.
engine::Routine WhilePlaying(Toolkit::ModuleContext& context, int id)
{
    while (GameUtility::IsAudioClipCodePlaying(context, id)) co_yield nullptr;
}
} // namespace

void MazeGameLogicElement::Listen(bool value)
{
    // Init, the press lock and OnDisable all come through here; the early return keeps Add and
    // Remove paired, so the handler is not added twice.
    if (value == _listening) return;
    _listening = value;
    if (value) GameEventManager::OnButtonRepetitionClick().Add(this, &MazeGameLogicElement::ClickRepetition);
    else GameEventManager::OnButtonRepetitionClick().Remove(this, &MazeGameLogicElement::ClickRepetition);
}

// Ends at once without waiting. The step lives on through its events until FinalRoutine calls
// EndGameLevel.
engine::Routine MazeGameLogicElement::Init()
{
    auto& family = Context().Family<MazesFamily>();
    Listen(true);
    family.OnRoutineComplete.Add(this, &MazeGameLogicElement::ShowButtonRepetition);
    family.AtFinalPosition.Add(this, &MazeGameLogicElement::Final);
    co_return;
}

void MazeGameLogicElement::OnDisable()
{
    auto& family = Context().Family<MazesFamily>();
    Listen(false);
    family.OnRoutineComplete.Remove(this, &MazeGameLogicElement::ShowButtonRepetition);
    family.AtFinalPosition.Remove(this, &MazeGameLogicElement::Final);
}

void MazeGameLogicElement::ShowButtonRepetition() { GameEventManager::TriggerShowButtonRepetition(); }

void MazeGameLogicElement::ClickRepetition()
{
    // A lock above 0 takes the handler off for that many milliseconds, so further presses start no
    // second clip or path search. With 1500 the next press counts 1.5 s later; with 0 each press
    // counts.
    const int lock = Context().Family<MazesFamily>().settings.repetitionLockMs;
    if (lock > 0) Listen(false);
    GameUtility::PlayAudioClip2D(Context(), repetitionAudio);
    GameEventManager::TriggerHideButtonRepetition();
    if (pathfinder) StartRoutine(pathfinder->FindPath());
    if (lock > 0) StartRoutine(ListenAgainAfter(lock));
}

engine::Routine MazeGameLogicElement::ListenAgainAfter(int milliseconds)
{
    engine::Ref<MazeGameLogicElement> self(this);
    co_await engine::WaitForSeconds{Toolkit::VectorExtension::ToSeconds(milliseconds)};
    // Routines stop with the step, so a disabled step never listens again.
    if (self && Enabled()) Listen(true);
}

void MazeGameLogicElement::Final()
{
    // _final is not cleared again in this class, so a repeated AtFinalPosition cannot start a
    // second ending.
    if (_final) return;
    _final = true;
    StartRoutine(FinalRoutine());
}

engine::Routine MazeGameLogicElement::FinalRoutine()
{
    engine::Ref<MazeGameLogicElement> self(this);
    GameUtility::PlayAudioClip2D(Context(), rightAudio);
    // Only a short head start for rightAudio: its end is not awaited, so it may still sound when
    // the picture changes and finalAudio begins.
    co_await engine::WaitForSeconds{0.1f};
    if (!self) co_return;
    if (finalImage) finalImage->SetSprite(fullSprite);
    const int id = GameUtility::PlayAudioClip2D(Context(), finalAudio);
    // Without waitWhilePlaying the level ends right after the clip has been started.
    if (waitWhilePlaying) co_await WhilePlaying(Context(), id);
    if (!self) co_return;
    EndGameLevel();
}

void MazeGameLogicElement::SetData(const AbstractGameData* data)
{
    // Null or data of another type fails the cast and leaves the fields as they were. rightAudio
    // and repetitionAudio do not come from the data at all.
    auto* maze = dynamic_cast<const MazeType2_GameData*>(data);
    if (!maze) return;
    finalAudio = maze->OutroAudio;
    fullSprite = maze->FinalSprite;
}

engine::Routine MazeFinalElement::Init()
{
    engine::Ref<MazeFinalElement> self(this);
    co_await engine::WaitForSeconds{Toolkit::VectorExtension::ToSeconds(delayTime)};
    if (!self) co_return;
    if (finalObject) finalObject->SetActive(true);
    const int id = GameUtility::PlayAudioClip2D(Context(), finalAudio);
    if (waitWhilePlaying) co_await WhilePlaying(Context(), id);
    if (!self) co_return;
    Complete();
}

void MazeFinalElement::SetData(const AbstractGameData* data)
{
    auto* maze = dynamic_cast<const MazeType2_GameData*>(data);
    if (!maze) return;
    if (rigVisual) rigVisual->SetSkeletonDataAsset(maze->FinalSkeletonDataAsset);
    // This step takes FinalAudio while the maze step takes OutroAudio, so one data object supplies
    // two different closing clips.
    finalAudio = maze->FinalAudio;
}

void MazeType2_GameBlueprint::SetData()
{
    engine::Transform* t = GetTransform();
    if (!data || t->ChildCount() < 2) {
        engine::Log::Warning("MazeType2_GameBlueprint \"" + Name() + "\": no data or not a maze template");
        return;
    }
    // A null parent gives a null child, so a branch absent from the template is passed over along
    // with everything looked up beneath it.
    auto childOf = [](engine::Transform* parent, int index) -> engine::Transform* {
        return parent && parent->ChildCount() > index ? parent->GetChild(index) : nullptr;
    };
    auto give = [this](engine::Transform* receiver) {
        if (!receiver) return;
        for (auto* component : receiver->GetSceneObject()->GetComponents<INeedGameData>()) component->SetData(data.get());
    };
    // Children are found by index alone: child 1 holds the game, its child 0 the pictures (0
    // background, 3 goal, 4 a data receiver) and its child 1 the steps. Reordering them in the
    // scene sends the data to the wrong objects.
    engine::Transform* a = childOf(t, 1);
    engine::Transform* b = childOf(a, 0);
    if (auto* background = childOf(b, 0))
        if (auto* image = background->GetSceneObject()->GetComponent<engine::Image>()) image->SetSprite(data->BackgroundSprite);
    if (auto* goal = childOf(b, 3))
        if (auto* image = goal->GetSceneObject()->GetComponent<engine::Image>()) {
            image->SetSprite(data->TargetSprite);
            // Must follow SetSprite, as the native size comes from the sprite just assigned. The
            // background keeps its authored size.
            image->SetNativeSize();
        }
    give(childOf(b, 4));
    if (auto* steps = childOf(a, 1))
        for (auto* child : steps->Children()) give(child);
}

} // namespace GameContents::Mazes
