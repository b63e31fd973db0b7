/*
 * Turns the press, drag and release events of whichever dragger the module's drag form selects
 * into the character's pulse, its arrival at the goal and the family's events. OnEnable hooks the
 * three handlers to that dragger and OnDisable takes them off. Once Arrive has set `blocked`, the
 * handlers return at once until the next OnEnable clears it.
 */
#include "GameContents/kits/mazes/PlayerControllerMaze2.h"

#include "GameContents/kits/mazes/MazesFamily.h"
#include "GameContents/kits/mazes/drag/DragCharacter.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"

namespace GameContents::Mazes {

bool PlayerControllerMaze2::Earlier()
{
    return Context().Family<MazesFamily>().settings.dragForm == MazeSettings::DragForm::Earlier;
}

// A template because the two dragger classes share only the member names used here. A null dragger
// is skipped, which lets OnDisable call this for both without asking for the form again.
template <class D>
void PlayerControllerMaze2::Hook(D* dragger, bool on)
{
    if (!dragger) return;
    if (on) {
        dragger->Init();
        dragger->OnDownAction.Add(this, &PlayerControllerMaze2::Down);
        dragger->OnDragAction.Add(this, &PlayerControllerMaze2::Drag);
        dragger->OnUpAction.Add(this, &PlayerControllerMaze2::Up);
        return;
    }
    dragger->Disable();
    dragger->OnDownAction.Remove(this, &PlayerControllerMaze2::Down);
    dragger->OnDragAction.Remove(this, &PlayerControllerMaze2::Drag);
    dragger->OnUpAction.Remove(this, &PlayerControllerMaze2::Up);
}

void PlayerControllerMaze2::DisableDragger()
{
    if (_earlierDragger) _earlierDragger->Disable();
    if (dadc) dadc->Disable();
}

void PlayerControllerMaze2::OnEnable()
{
    blocked = false;
    // Pulse computes both of its sizes from this value, so the beats do not compound.
    startScale = GetTransform()->LocalScale();
    image = GetSceneObject()->GetComponentInChildren<engine::Image>(true);
    if (Earlier()) {
        _earlierDragger = GetComponent<Toolkit::DraggerForRigidbody2D>();
        Hook(_earlierDragger.Get(), true);
    } else {
        Hook(dadc.Get(), true);
    }
}

void PlayerControllerMaze2::OnDisable()
{
    tokenSource.Cancel();
    secondSource.Cancel();
    Hook(_earlierDragger.Get(), false);
    Hook(dadc.Get(), false);
}

void PlayerControllerMaze2::SetData(const AbstractGameData* data)
{
    auto* maze = dynamic_cast<const MazeType2_GameData*>(data);
    auto* own = GetSceneObject()->GetComponentInChildren<engine::Image>(true);
    if (!maze || !own) return;
    own->SetSprite(maze->CharacterSprite);
    // Has to follow SetSprite, as the native size is that of the sprite now set.
    own->SetNativeSize();
}

// The comparison is strict: with a threshold of 0.5, a distance of 0.49 counts and 0.5 does not.
// Without a target there is no arrival.
bool PlayerControllerMaze2::AtGoal(engine::Vector3 position) const
{
    return target && engine::Vector3::Distance(target->Position(), position) < threshold;
}

void PlayerControllerMaze2::Down(engine::Vector3)
{
    if (blocked) return;
    const bool earlier = Earlier();
    if (earlier) {
        Toolkit::GameUtility::PlayAudioClip2D(Context(), get);
    } else {
        DragCharacter::PickUpSound(*this, get, audioBlocked);
        Context().Family<MazesFamily>().StartDrag.Raise();
    }
    // A release cancels the old source, and a token from it would end the new pulse before its
    // first beat.
    secondSource = engine::CancellationTokenSource();
    StartRoutine(Pulse(secondSource.Token()));
    // A new touch drops the repetition timer that the last release armed.
    if (earlier) tokenSource.Cancel();
}

// One beat lasts 1.2 s, half growing and half shrinking. The token is read only between beats, so
// a cancel 0.3 s into one still lets the character shrink back to its starting size. `self` is
// checked after each wait because the object may be gone by then.
engine::Routine PlayerControllerMaze2::Pulse(engine::CancellationToken token)
{
    engine::Ref<PlayerControllerMaze2> self(this);
    engine::Transform* t = GetTransform();
    while (self && !token.IsCancellationRequested()) {
        engine::DOScale(t, startScale * 1.1f, 0.6f);
        co_await engine::WaitForSeconds{0.6f};
        if (!self) co_return;
        engine::DOScale(t, startScale, 0.6f);
        co_await engine::WaitForSeconds{0.6f};
    }
}

// Leaves raising AtFinalPosition to the callers, since the picture form's release raises it
// through Released, together with EndDrag.
void PlayerControllerMaze2::Arrive()
{
    blocked = true;
    secondSource.Cancel();
    if (image) engine::DOFade(image.Get(), 0.0f, 0.3f);
    DisableDragger();
    tokenSource.Cancel();
}

void PlayerControllerMaze2::Drag(engine::Vector3 position)
{
    if (blocked || !AtGoal(position)) return;
    Arrive();
    Context().Family<MazesFamily>().AtFinalPosition.Raise();
}

void PlayerControllerMaze2::Up(engine::Vector3 position)
{
    if (blocked) return;
    secondSource.Cancel();
    const bool arrived = AtGoal(position);
    if (arrived) Arrive();
    if (!Earlier()) {
        DragCharacter::Released(Context().Family<MazesFamily>(), arrived, position);
        return;
    }
    if (arrived) {
        Context().Family<MazesFamily>().AtFinalPosition.Raise();
        return;
    }
    tokenSource = engine::CancellationTokenSource();
    StartRoutine(RepetitionTimer(tokenSource.Token()));
    Context().Family<MazesFamily>().PlayerPositionUpdatedAction.Raise(position);
}

// Cancelling does not shorten the wait; the token is read once, at its end. A release at 0 s
// followed by a press at 1.5 s therefore raises nothing at 2 s.
engine::Routine PlayerControllerMaze2::RepetitionTimer(engine::CancellationToken token)
{
    co_await engine::WaitForSeconds{2.0f};
    if (!token.IsCancellationRequested()) Context().Family<MazesFamily>().OnRoutineComplete.Raise();
}

} // namespace GameContents::Mazes
