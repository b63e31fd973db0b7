/*
 * Runs the end of the tap maze from trigger contacts. A touched key part announces itself and
 * flies to its slot; the door waits for AllPartsCollected, then takes the character in and
 * finishes the game after a delay.
 */
#include "GameContents/kits/mazes/tap/KeyPartsAndDoor.h"

#include "GameContents/kits/mazes/MazesFamily.h"
#include "GameContents/kits/mazes/tap/TapMazePlayerController.h"

#include "GameContents/kits/toolkit/anim/DynamicAnimationController.h"
#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/GameUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "protocol/GameEventManager.h"

namespace GameContents::Mazes {

namespace {
// The tag has to sit on the collider's own object; one on a parent or child is not found.
bool IsCharacter(engine::Collider2D* other)
{
    return other && other->GetSceneObject()->GetComponent<PlayerTag>() != nullptr;
}
} // namespace

void CollectableKeyParts::OnTriggerEnter2D(engine::Collider2D* other)
{
    if (!IsCharacter(other)) return;
    auto& family = Context().Family<MazesFamily>();
    if (!family.KeyPartCollected.IsEmpty()) family.KeyPartCollected.Raise();
    engine::Transform* t = GetTransform();
    // Keeps the world position, so the part does not jump; the later move to local zero then ends
    // at the slot's origin.
    if (slot) t->SetParent(slot.Get(), true);
    Toolkit::GameUtility::PlayAudioClip2D(Context(), clip);
    // Switched off so that a second contact cannot collect the part again.
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    engine::Ref<engine::Transform> part(t);
    const float flight = duration;
    // With a duration of 0.5 the punch takes 0.1 s and the flight 0.5 s, 0.6 s in all. The
    // callback holds copies and a checked reference, so it does not touch this component.
    engine::DOPunchScale(t, {0.2f, 0.2f, 0}, 0.2f * duration, 0, 0).OnComplete([part, flight] {
        if (!part) return;
        engine::DOLocalMove(part.Get(), {0, 0, 0}, flight).SetEase(engine::Ease::OutSine);
        engine::DOScale(part.Get(), 1.0f, flight).SetEase(engine::Ease::OutBack);
    });
}

void Door::OnEnable() { Context().Family<MazesFamily>().AllPartsCollected.Add(this, &Door::OpenDoor); }

void Door::OnDisable() { Context().Family<MazesFamily>().AllPartsCollected.Remove(this, &Door::OpenDoor); }

void Door::OpenDoor()
{
    if (auto* animation = GetComponent<Toolkit::DynamicAnimationController>()) {
        animation->SetAnimation(0, nullptr, 0);
        animation->AddAnimation(0, 0);
    }
    // Lets the door report contacts, which is what leads to the finish.
    if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(true);
}

void Door::OnTriggerEnter2D(engine::Collider2D* other)
{
    if (!IsCharacter(other)) return;
    engine::SceneObject* character = other->GetSceneObject();
    // Controller and graphic are both optional: a tagged character without them still ends the
    // game.
    if (auto* controller = character->GetComponent<TapMazePlayerController>()) controller->Block();
    if (auto* graphic = character->GetComponentInChildren<engine::Graphic>(true)) engine::DOFade(graphic, 0.0f, 0.3f);
    auto& family = Context().Family<MazesFamily>();
    if (!family.CharacterAtDoor.IsEmpty()) family.CharacterAtDoor.Raise();
    StartRoutine(ChekFinish());
}

// Starts after CharacterAtDoor is raised, leaving its listeners the wait to play out before the
// finish.
engine::Routine Door::ChekFinish()
{
    co_await engine::WaitForSeconds{7.0f};
    GameEventManager::TriggerFinish();
}

} // namespace GameContents::Mazes
