/*
 * Runs a maze level's play step and its closing step, and fills a maze template from its data.
 * Init subscribes the play step to the events in MazesFamily, and those events then drive it:
 * drags stop and restart the hint wait, and reaching the goal starts the ending. In the drag forms
 * the hint is a loop, from Hint to ShowWay and back to Hint, which Stop breaks. The step may go
 * away during a wait, so coroutines and callbacks hold a Ref and test it before touching members.
 */
#include "GameContents/kits/mazes/MazeGameLogicElement.h"

#include "GameContents/kits/mazes/MazesFamily.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "protocol/GameEventManager.h"

#include <string>

namespace GameContents::Mazes {

using Toolkit::GameUtility;

namespace {
// Waits while the sound plays; a clip that was not set ends the wait at once.
engine::Routine WhilePlaying(Toolkit::ModuleContext& context, int id)
{
    while (GameUtility::IsAudioClipCodePlaying(context, id)) co_yield nullptr;
}

// The maze's data for a step's SetData; null, logged, when it is another game's (nothing of it
// fits the step).
const MazeType2_GameData* MazeDataFor(const AbstractGameData* data, const char* type, const std::string& name)
{
    // A null pointer fails the cast too, so missing data takes the same path as data of another
    // type.
    const auto* maze = dynamic_cast<const MazeType2_GameData*>(data);
    if (!maze) engine::Log::Warning(std::string(type) + " \"" + name + "\": the game data is not a maze's; nothing is set");
    return maze;
}
} // namespace

void MazeGameLogicElement::Listen(bool value) { _repeat.Listen(value); }

MazeSettings::DragForm MazeGameLogicElement::Form() { return Context().Family<MazesFamily>().settings.dragForm; }

engine::Routine MazeGameLogicElement::Init()
{
    auto& family = Context().Family<MazesFamily>();
    Listen(true);
    family.AtFinalPosition.Add(this, &MazeGameLogicElement::Final);
    // The earlier form has no hand and no timed hint: it ends here, and its button waits for
    // OnRoutineComplete instead of showing at once.
    if (Form() == MazeSettings::DragForm::Earlier) {
        family.OnRoutineComplete.Add(this, &MazeGameLogicElement::ShowButtonRepetition);
        co_return;
    }
    family.StartDrag.Add(this, &MazeGameLogicElement::Stop);
    family.EndDrag.Add(this, &MazeGameLogicElement::Hint);
    const bool picture = Form() == MazeSettings::DragForm::Picture;
    if (picture) family.PlayerPositionUpdatedAction.Add(this, &MazeGameLogicElement::StopAt);
    GameEventManager::TriggerShowButtonRepetition();
    if (cursor) {
        // The hand lives under the step, so its tweens and the wait die with the step.
        engine::SceneObject* hand = Context().InstantiateOwned(cursor->GetSceneObject(), GetTransform());
        // Without a template or a SkeletonGraphic on the copy, `hint` stays null: the wait below
        // still runs, and ShowWay then returns without starting a new one.
        if (auto* graphic = hand ? hand->GetComponent<engine::SkeletonGraphic>() : nullptr)
            hint = std::make_unique<Mazes::Hint>(graphic, picture);
    }
    Hint();
}

void MazeGameLogicElement::OnDisable()
{
    auto& family = Context().Family<MazesFamily>();
    Listen(false);
    family.OnRoutineComplete.Remove(this, &MazeGameLogicElement::ShowButtonRepetition);
    family.AtFinalPosition.Remove(this, &MazeGameLogicElement::Final);
    family.StartDrag.Remove(this, &MazeGameLogicElement::Stop);
    family.EndDrag.Remove(this, &MazeGameLogicElement::Hint);
    family.PlayerPositionUpdatedAction.Remove(this, &MazeGameLogicElement::StopAt);
    hintDelay.Kill();
}

// Schedules one ShowWay `time` seconds from now. With the default of 8, the hand sets off 8 s
// after the start or a release, and again 8 s after PathHint has called back.
void MazeGameLogicElement::Hint()
{
    // A wait still pending is not cancelled: the field only takes the new one.
    engine::Ref<MazeGameLogicElement> self(this);
    hintDelay = engine::Sequence::Create();
    hintDelay.AppendInterval(time).AppendCallback([self] {
        if (self) self->ShowWay();
    });
    hintDelay.SetLink(GetSceneObject());
}

void MazeGameLogicElement::ShowWay()
{
    std::vector<engine::Vector3> points;
    // No way (no maze, the character outside the grid or beside the exit): no hand, no new wait.
    if (!hint || !pathfinder || !pathfinder->FindPath(points) || points.empty()) return;
    engine::Ref<MazeGameLogicElement> self(this);
    hint->PathHint(std::move(points), [self] {
        if (self) self->Hint();
    });
}

void MazeGameLogicElement::Stop()
{
    if (hint) hint->Stop();
    // In the picture form StopAt calls this on each position update, so there Kill runs only while
    // a wait is active.
    if (Form() != MazeSettings::DragForm::Picture || hintDelay.IsActive()) hintDelay.Kill();
    hintDelay = {};
}

void MazeGameLogicElement::ShowButtonRepetition() { GameEventManager::TriggerShowButtonRepetition(); }

// There are two ways to keep presses from piling up. The later forms go on listening and drop
// presses while `blocked` is set. The earlier form stops listening for the lock time: with 2000 ms
// the next press is received 2 s later, and with 0 it does not stop at all.
void MazeGameLogicElement::ClickRepetition()
{
    if (Form() != MazeSettings::DragForm::Earlier) {
        if (blocked) return;
        blocked = true;
        StartRoutine(Routine());
        return;
    }
    const int lock = Context().Family<MazesFamily>().settings.repetitionLockMs;
    if (lock > 0) Listen(false);
    GameUtility::PlayAudioClip2D(Context(), repetitionAudio);
    GameEventManager::TriggerHideButtonRepetition();
    if (pathfinder) StartRoutine(pathfinder->FindPath());
    if (lock > 0) StartRoutine(ListenAgainAfter(lock));
}

engine::Routine MazeGameLogicElement::Routine()
{
    engine::Ref<MazeGameLogicElement> self(this);
    GameEventManager::TriggerHideButtonRepetition();
    GameEventManager::TriggerShowIconMegafone();
    id = GameUtility::PlayAudioClip2D(Context(), repetitionAudio);
    // Waits for the clip's length and not for its playing state, so the megaphone and `blocked`
    // last that long even when the sound ends early.
    co_await engine::WaitForSeconds{engine::ClipSeconds(repetitionAudio)};
    if (!self) co_return;
    id = -1111;
    GameEventManager::TriggerShowButtonRepetition();
    GameEventManager::TriggerHideIconMegafone();
    blocked = false;
}

engine::Routine MazeGameLogicElement::ListenAgainAfter(int milliseconds)
{
    engine::Ref<MazeGameLogicElement> self(this);
    co_await engine::WaitForSeconds{Toolkit::VectorExtension::ToSeconds(milliseconds)};
    // Routines stop with the step, so a disabled step never listens again.
    if (self && Enabled()) Listen(true);
}

// A repeated AtFinalPosition is ignored: `_final` is set before the routine starts and is not
// cleared again, so the ending runs once per step.
void MazeGameLogicElement::Final()
{
    if (_final) return;
    _final = true;
    StartRoutine(FinalRoutine());
}

engine::Routine MazeGameLogicElement::FinalRoutine()
{
    engine::Ref<MazeGameLogicElement> self(this);
    GameUtility::PlayAudioClip2D(Context(), rightAudio);
    co_await engine::WaitForSeconds{0.1f};
    if (!self) co_return;
    const bool walker = Form() == MazeSettings::DragForm::Walker;
    // The walker form keeps its picture and, below, waits for the final clip even when
    // `waitWhilePlaying` is off.
    if (finalImage && !walker) finalImage->SetSprite(fullSprite);
    const int playing = GameUtility::PlayAudioClip2D(Context(), finalAudio);
    if (waitWhilePlaying || walker) co_await WhilePlaying(Context(), playing);
    if (!self) co_return;
    EndGameLevel();
}

void MazeGameLogicElement::SetData(const AbstractGameData* data)
{
    const auto* maze = MazeDataFor(data, "MazeGameLogicElement", Name());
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
    if (Context().Family<MazesFamily>().settings.finalAction && rigVisual) {
        // The final object goes once its action has played.
        engine::Ref<engine::SceneObject> shown = finalObject;
        // Track 0, not looped. The callback captures a Ref to the object and not the step, because
        // Complete below does not wait for the animation and the step may be gone when it ends.
        if (auto entry = GameUtility::SetAnimationWithTrack(Context(), rigVisual.Get(), "action", 0, false))
            entry->OnComplete().Add([shown](engine::TrackEntry*) {
                if (shown) shown->SetActive(false);
            });
    }
    const int id = GameUtility::PlayAudioClip2D(Context(), finalAudio);
    if (waitWhilePlaying) co_await WhilePlaying(Context(), id);
    if (!self) co_return;
    Complete();
}

void MazeFinalElement::SetData(const AbstractGameData* data)
{
    const auto* maze = MazeDataFor(data, "MazeFinalElement", Name());
    if (!maze) return;
    if (rigVisual) rigVisual->SetSkeletonDataAsset(maze->FinalSkeletonDataAsset);
    finalAudio = maze->FinalAudio;
}

// Finds its receivers by child index, so the order of children in the template matters: under
// child 1, child 0 holds the background (0), the goal (3) and a data receiver (4), and child 1
// holds the steps. A missing child further down is skipped without a log.
void MazeType2_GameBlueprint::SetData()
{
    engine::Transform* t = GetTransform();
    if (!data || t->ChildCount() < 2) {
        engine::Log::Warning("MazeType2_GameBlueprint \"" + Name() + "\": no data or not a maze template");
        return;
    }
    auto childOf = [](engine::Transform* parent, int index) -> engine::Transform* {
        return parent && parent->ChildCount() > index ? parent->GetChild(index) : nullptr;
    };
    auto give = [this](engine::Transform* receiver) {
        if (!receiver) return;
        for (auto* component : receiver->GetSceneObject()->GetComponents<INeedGameData>()) component->SetData(data.get());
    };
    engine::Transform* a = childOf(t, 1);
    engine::Transform* b = childOf(a, 0);
    if (auto* background = childOf(b, 0))
        if (auto* image = background->GetSceneObject()->GetComponent<engine::Image>()) image->SetSprite(data->BackgroundSprite);
    if (auto* goal = childOf(b, 3))
        if (auto* image = goal->GetSceneObject()->GetComponent<engine::Image>()) {
            image->SetSprite(data->TargetSprite);
            image->SetNativeSize();
        }
    give(childOf(b, 4));
    if (auto* steps = childOf(a, 1))
        for (auto* child : steps->Children()) give(child);
}

} // namespace GameContents::Mazes
