/*
 * Turns touches on a story card into a drag and decides where the card ends up. A press marks the
 * card as touched, and Update then hands the first finger's phases to the began, moved and ended
 * handlers. An accepted card goes through Place and, on arrival, Placed, which raises the
 * controller's round and calls NextRound; a refused card ends in SlideHome, with or without a
 * shake. The isDrag flag joins the steps: set at the press and cleared by a drop or a placement,
 * it keeps later events of the same touch from moving the card.
 */
#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/DragController.h"

#include "GameContents/games/sequencing/ZentrimCompany_sequencing_7b1ef51a/GameController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "protocol/GameEventManager.h"

namespace GameContents::ZentrimCompany_sequencing_7b1ef51a {
namespace {
engine::Vector2 Planar(engine::Vector3 v) { return {v.x, v.y}; }
} // namespace

void DragController::Start()
{
    // The controller adds this component once the shuffled card has risen into the lower row, so
    // the position read here is the home that SlideHome returns to.
    const engine::Vector3 at = GetTransform()->Position();
    previousPos = {at.x, at.y};
    gameController = engine::SceneObject::FindObjectOfType<GameController>();
    _cam = engine::Camera::Main();
    if (!GetComponent<engine::BoxCollider2D>()) {
        auto* collider = GetSceneObject()->AddComponent<engine::BoxCollider2D>();
        if (auto* sprite = GetComponent<engine::SpriteRenderer>()) collider->SetSize(sprite->Size());
    }
}

void DragController::OnMouseDown() { isTouch = true; }

void DragController::OnMouseUp()
{
    // Cleared first, so that Update no longer passes on this finger's phases.
    isTouch = false;
    HandleTouchEnded(engine::Input::TouchCount() > 0 ? engine::Input::GetTouch(0) : engine::Touch{});
}

void DragController::Update()
{
    if (!isTouch || engine::Input::TouchCount() == 0) return;
    // Only the first finger drives a card.
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
    case engine::TouchPhase::Began: HandleTouchBegan(touch); break;
    case engine::TouchPhase::Moved: HandleTouchMoved(touch); break;
    case engine::TouchPhase::Ended:
    case engine::TouchPhase::Canceled: HandleTouchEnded(touch); break;
    case engine::TouchPhase::Stationary: break;
    }
}

engine::Vector3 DragController::TouchWorldPoint(const engine::Touch& touch) const
{
    engine::Camera* camera = engine::Camera::Main();
    // Without a camera the card's own position stands in for the finger.
    if (!camera) return GetTransform()->Position();
    engine::Vector3 point = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
    point.z = 0;
    return point;
}

void DragController::SetSortingOrder(int order)
{
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetSortingOrder(order);
}

bool DragController::IsRightCard() const
{
    auto* controller = gameController.Get();
    engine::SceneObject* slot = controller ? controller->RoundSlot() : nullptr;
    // MakeSlot gives a slot its card's name, so a match by name is enough, and cards that share a
    // name can stand in for each other.
    return slot && slot->Name() == GetSceneObject()->Name();
}

float DragController::DistanceToSlot() const
{
    engine::SceneObject* slot = gameController ? gameController->RoundSlot() : nullptr;
    // Zero here means "no slot", not "arrived". Callers must also ask IsRightCard, which is false
    // without a slot.
    if (!slot) return 0;
    return engine::Vector2::Distance(Planar(GetTransform()->Position()), Planar(slot->GetTransform()->Position()));
}

float DragController::GetAnimationTime(engine::Vector2 p1, engine::Vector2 p2) const
{
    // The speed is 0.8 screen widths a second: a way home of half a width takes 0.5 / 0.8 = 0.625
    // seconds. A width of zero gives a time of zero instead of a division by it.
    const float speed = gameController ? 0.8f * gameController->width : 0.0f;
    return speed > 0 ? engine::Vector2::Distance(p1, p2) / speed : 0.0f;
}

void DragController::OnTap(engine::SceneObject* target, float scale, float rotation)
{
    auto* t = target->GetTransform();
    // Ends a shake or a slide home still running on the card, which would otherwise pull against
    // the finger.
    engine::DOKill(t);
    engine::DOScale(t, scale, 0);
    engine::DORotate(t, {0, 0, rotation}, 0.1f);
    engine::Ref<engine::Transform> pulsed = t;
    engine::DOScale(t, 1.05f, 0.1f).OnComplete([pulsed, scale] {
        if (pulsed) engine::DOScale(pulsed.Get(), scale, 0.1f);
    });
}

void DragController::HandleTouchBegan(const engine::Touch& touch)
{
    OnTap(GetSceneObject(), 1, 0);
    if (auto* controller = gameController.Get()) {
        // Ends the loop of ShowHint at its next test, while StopHint also hides the hand.
        controller->onAction = true;
        controller->StopHint();
        controller->PlayAudio("click", 1);
    }
    initialScale = {1, 1};
    // The two start points are kept so that the card moves by the finger's travel and does not
    // jump to centre itself under the finger.
    mouseDragStartPosition = TouchWorldPoint(touch);
    spriteDragStartPosition = GetTransform()->LocalPosition();
    isDrag = true;
    SetSortingOrder(20);
}

void DragController::HandleTouchMoved(const engine::Touch& touch)
{
    if (!isDrag) return;
    GetTransform()->SetLocalPosition(spriteDragStartPosition + (TouchWorldPoint(touch) - mouseDragStartPosition));
    // The card is taken in mid-drag only when almost exactly on the slot. With a width of 20,
    // _cardSize is 4 and the reach is 0.4 units, against 3.4 for a drop.
    if (gameController && IsRightCard() && DistanceToSlot() <= 0.1f * gameController->_cardSize) Place(true);
}

void DragController::HandleTouchEnded(const engine::Touch&)
{
    auto* controller = gameController.Get();
    if (controller) {
        // Cleared before StartHint, because ShowHint leaves its loop when it finds the flag set.
        controller->onAction = false;
        controller->StartHint();
    }
    // The hint above is restarted even without a drag: a card taken in mid-move has already
    // cleared isDrag, and its finger still has to be lifted.
    if (!isDrag) return;
    if (_form == CardGameForm::Ghost) SetSortingOrder(14);
    isDrag = false;
    const bool right = IsRightCard();
    const bool near = controller && DistanceToSlot() <= 0.85f * controller->_cardSize;
    // The name is tested before the distance, so a wrong card is refused even when it lies right
    // on the slot.
    if (!right) ShakeIt();
    else if (!near && _form == CardGameForm::Ghost) MoveBack();
    else if (!near) ShakeIt();
    else Place(false);
}

// Accepts the card for the current round. The round number stays as it is until Placed, so
// RoundSlot still gives this slot while the card travels.
void DragController::Place(bool whileMoving)
{
    GameController* controller = gameController.Get();
    engine::SceneObject* slot = controller ? controller->RoundSlot() : nullptr;
    if (!slot) return;
    // A pending task timer ends here without its step.
    engine::DOKill(controller->GetTransform());
    GameEventManager::TriggerHideIconMegafone();
    if (whileMoving) {
        controller->PlayAudio("put", 1);
    } else {
        SetSortingOrder(15);
        controller->StopAllAudio();
        controller->PlayAudio("put", 1);
    }
    engine::Ref<DragController> self = this;
    engine::DOMove(GetTransform(), slot->GetTransform()->Position(), 0.1f).OnComplete([self, whileMoving] {
        if (self) self->Placed(whileMoving);
    });
    isDrag = false;
    // A placed card can no longer be picked up.
    if (auto* collider = GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    if (whileMoving) {
        SetSortingOrder(10);
        slot->SetActive(false);
    }
    // Cards are added in the order of their placement, which is the order StoryTime reads them in.
    controller->_gameCardsSorted.emplace_back(GetSceneObject());
    // Removes the round's marker, whether a ghost copy or a hint object; MarkRound sets the next
    // one.
    if (controller->_tempObject) engine::Object::Destroy(controller->_tempObject.Get());
    controller->_tempObject = nullptr;
}

void DragController::Placed(bool whileMoving)
{
    engine::Ref<DragController> self = this;
    const engine::Vector3 resting{initialScale.x, initialScale.y, 0};
    engine::DOScale(GetTransform(), resting * 0.95f, 0.12f)
        .SetEase(engine::Ease::OutQuint)
        .OnComplete([self, resting, whileMoving] {
            if (!self) return;
            engine::DOScale(self->GetTransform(), resting, 0.12f);
            GameController* controller = self->gameController.Get();
            if (!controller) return;
            if (whileMoving) controller->StopAllAudio();
            // Clip numbers start at 1, so round 0 plays "compliment-1". The clip and the slot both
            // depend on _round and must be used before it is raised.
            controller->PlayAudio("compliment-" + std::to_string(controller->_round + 1), 1);
            if (auto* slot = controller->RoundSlot()) slot->SetActive(false);
            controller->_round += 1;
            controller->NextRound(controller->Hints());
        });
}

void DragController::SlideHome()
{
    engine::Ref<DragController> self = this;
    const engine::Vector3 home{previousPos.x, previousPos.y, 0};
    // The drawing order drops to 10 only on arrival, so the card passes over the resting ones.
    engine::DOMove(GetTransform(), home, GetAnimationTime(Planar(GetTransform()->Position()), previousPos))
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (self) self->SetSortingOrder(10);
        });
}

void DragController::MoveBack()
{
    engine::DORotate(GetTransform(), {0, 0, 0}, 0.1f);
    SlideHome();
}

void DragController::ShakeIt()
{
    // The card row lies below the middle of the screen and the slots above it, so a card let go in
    // the lower half slides home without the "wrong" sound.
    if (GetTransform()->Position().y <= 0) {
        SlideHome();
        return;
    }
    if (gameController) gameController->PlayAudio("wrong", 1);
    auto* t = GetTransform();
    engine::Ref<DragController> self = this;
    // The turns are relative: from upright to -10, then to 10, then back to 0 degrees, in 0.6
    // seconds. Naming the transform as target lets the DOKill in OnTap stop the whole sequence.
    engine::Sequence::Create()
        .Append(engine::DORotate(t, {0, 0, -10}, 0.15f, engine::RotateMode::LocalAxisAdd).SetEase(engine::Ease::Linear))
        .Append(engine::DORotate(t, {0, 0, 20}, 0.3f, engine::RotateMode::LocalAxisAdd).SetEase(engine::Ease::Linear))
        .Append(engine::DORotate(t, {0, 0, -10}, 0.15f, engine::RotateMode::LocalAxisAdd).SetEase(engine::Ease::Linear))
        .AppendCallback([self] {
            if (self) self->MoveBack();
        })
        .SetTarget(t);
}

} // namespace GameContents::ZentrimCompany_sequencing_7b1ef51a
