/*
 * Turns the dragger's down, drag and up callbacks into the maze events of the module's
 * MazesFamily. Two cancellation sources carry state between the calls, one for the touch pulse and
 * one for the repetition timer. Arrival sets blocked, after which the three handlers return at
 * once until the object is enabled again.
 */
#include "GameContents/mazes/PlayerControllerMaze2.h"

#include "GameContents/mazes/MazesFamily.h"

#include "GameContents/toolkit/core/ModuleContext.h"
#include "GameContents/toolkit/utilities/GameUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"

namespace GameContents::Mazes {

void PlayerControllerMaze2::OnEnable()
{
    blocked = false;
    startScale = GetTransform()->LocalScale();
    image = GetSceneObject()->GetComponentInChildren<engine::Image>(true);
    dadc = GetComponent<Toolkit::DraggerForRigidbody2D>();
    if (!dadc) return;
    dadc->Init();
    dadc->OnDownAction.Add(this, &PlayerControllerMaze2::Down);
    dadc->OnDragAction.Add(this, &PlayerControllerMaze2::Drag);
    dadc->OnUpAction.Add(this, &PlayerControllerMaze2::Up);
}

void PlayerControllerMaze2::OnDisable()
{
    tokenSource.Cancel();
    secondSource.Cancel();
    if (!dadc) return;
    dadc->Disable();
    dadc->OnDownAction.Remove(this, &PlayerControllerMaze2::Down);
    dadc->OnDragAction.Remove(this, &PlayerControllerMaze2::Drag);
    dadc->OnUpAction.Remove(this, &PlayerControllerMaze2::Up);
}

void PlayerControllerMaze2::SetData(const AbstractGameData* data)
{
    auto* maze = dynamic_cast<const MazeType2_GameData*>(data);
    auto* own = GetSceneObject()->GetComponentInChildren<engine::Image>(true);
    // Data of another game type, or a missing image, leaves the character as it is.
    if (!maze || !own) return;
    own->SetSprite(maze->CharacterSprite);
    own->SetNativeSize();
}

bool PlayerControllerMaze2::AtGoal(engine::Vector3 position) const
{
    // The comparison is strict: with a threshold of 0.5, a distance of 0.5 is not yet the goal.
    // Without a target there is no goal.
    return target && engine::Vector3::Distance(target->Position(), position) < threshold;
}

void PlayerControllerMaze2::Down(engine::Vector3)
{
    if (blocked) return;
    Toolkit::GameUtility::PlayAudioClip2D(Context(), get);
    secondSource = engine::CancellationTokenSource();
    StartRoutine(Pulse(secondSource.Token()));
    // A new touch drops the timer that the last release armed.
    tokenSource.Cancel();
}

engine::Routine PlayerControllerMaze2::Pulse(engine::CancellationToken token)
{
    engine::Ref<PlayerControllerMaze2> self(this);
    engine::Transform* t = GetTransform();
    // Cancellation is looked at only between cycles of 1.2 s, so a pulse cancelled while growing
    // still shrinks back to startScale.
    while (self && !token.IsCancellationRequested()) {
        engine::DOScale(t, startScale * 1.1f, 0.6f);
        co_await engine::WaitForSeconds{0.6f};
        if (!self) co_return;
        engine::DOScale(t, startScale, 0.6f);
        co_await engine::WaitForSeconds{0.6f};
    }
}

void PlayerControllerMaze2::Arrive()
{
    // Set before the event goes out, so a later drag or release cannot announce the arrival again.
    blocked = true;
    secondSource.Cancel();
    if (image) engine::DOFade(image.Get(), 0.0f, 0.3f);
    if (dadc) dadc->Disable();
    tokenSource.Cancel();
    Context().Family<MazesFamily>().AtFinalPosition.Raise();
}

void PlayerControllerMaze2::Drag(engine::Vector3 position)
{
    if (blocked) return;
    if (AtGoal(position)) Arrive();
}

void PlayerControllerMaze2::Up(engine::Vector3 position)
{
    if (blocked) return;
    secondSource.Cancel();
    if (AtGoal(position)) {
        Arrive();
        return;
    }
    // A cancelled source stays cancelled, so each timer needs a new one.
    tokenSource = engine::CancellationTokenSource();
    StartRoutine(RepetitionTimer(tokenSource.Token()));
    Context().Family<MazesFamily>().PlayerPositionUpdatedAction.Raise(position);
}

engine::Routine PlayerControllerMaze2::RepetitionTimer(engine::CancellationToken token)
{
    co_await engine::WaitForSeconds{2.0f};
    if (!token.IsCancellationRequested()) Context().Family<MazesFamily>().OnRoutineComplete.Raise();
}

} // namespace GameContents::Mazes
