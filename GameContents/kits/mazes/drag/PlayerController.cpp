/*
 * Drives the walker from its dragger's events: a press starts the steps sound and the walk, a
 * release ends both. Arrival is tested during the drag and again at the release, and either one
 * sets `blocked`, which silences the handlers until the next OnEnable.
 */
#include "GameContents/kits/mazes/drag/PlayerController.h"

#include "GameContents/kits/mazes/MazesFamily.h"
#include "GameContents/kits/mazes/drag/DragCharacter.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/SceneObject.h"

namespace GameContents::Mazes {

using Toolkit::GameUtility;

void PlayerController::Start() { _rigidbody2D = GetComponent<engine::Rigidbody2D>(); }

void PlayerController::OnEnable()
{
    blocked = false;
    if (!dadc) return;
    dadc->Init();
    dadc->OnUpAction.Add(this, &PlayerController::Up);
    dadc->OnDownAction.Add(this, &PlayerController::Down);
    dadc->OnDragAction.Add(this, &PlayerController::Drag);
}

void PlayerController::OnDisable()
{
    if (!dadc) return;
    dadc->Disable();
    dadc->OnUpAction.Remove(this, &PlayerController::Up);
    dadc->OnDownAction.Remove(this, &PlayerController::Down);
    dadc->OnDragAction.Remove(this, &PlayerController::Drag);
}

void PlayerController::StopSteps() { GameUtility::StopAudioClip2D(Context(), audioId); }

void PlayerController::Down(engine::Vector3)
{
    if (blocked) return;
    DragCharacter::PickUpSound(*this, get, audioBlocked);
    auto& family = Context().Family<MazesFamily>();
    family.StartDrag.Raise();
    // The id is kept so that StopSteps can end this very sound.
    audioId = GameUtility::PlayAudioClip2D(Context(), steps, true);
    SetAnimationWithTrack(walk, 0, true);
}

void PlayerController::Drag(engine::Vector3 position)
{
    if (blocked || !DragCharacter::Within(target, {}, position, threshold)) return;
    // Must come before InnerUp, which raises OnUpAction straight into Up; unblocked, Up would
    // handle the same arrival as a release.
    blocked = true;
    if (dadc) {
        dadc->Disable();
        // Without this, a pointer entering again could restart the drag through the exit flag.
        dadc->ClearExit();
        dadc->InnerUp(); // its Up returns at once: blocked
    }
    StopSteps();
    SetAnimationWithTrack(idle, 0, true);
    if (!_rigidbody2D) _rigidbody2D = GetComponent<engine::Rigidbody2D>();
    if (_rigidbody2D) {
        _rigidbody2D->SetVelocity({0, 0});
        // A static body is not moved by forces or velocity, so the figure stays where it arrived.
        _rigidbody2D->SetBodyType(engine::RigidbodyType2D::Static);
    }
    Context().Family<MazesFamily>().AtFinalPosition.Raise();
}

void PlayerController::Up(engine::Vector3 position)
{
    if (blocked) return;
    // Depth counts in the distance: with threshold 1 and the character at z 0, a target at z 90
    // can be reached here, while one at z 0 is 90 units off.
    const bool arrived = DragCharacter::Within(target, {0, 0, -90}, position, threshold);
    if (arrived) {
        if (dadc) dadc->Disable();
        blocked = true;
    }
    DragCharacter::Released(Context().Family<MazesFamily>(), arrived, position);
    StopSteps();
    SetAnimationWithTrack(idle, 0, true);
}

} // namespace GameContents::Mazes
