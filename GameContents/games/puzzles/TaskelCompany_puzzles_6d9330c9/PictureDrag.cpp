/*
 * Carries a piece from press to rest. A press pulses it, a drag grows it to newScale, and Dropped
 * then picks one of three ends: placed, wrong slot or empty space. The choice rests on the marks
 * PictureSlot::OnDrop leaves on the piece, so the slot has to handle the drop before Dropped runs.
 * A placed piece reports to the controller, which counts it.
 */
#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureDrag.h"

#include "GameContents/games/puzzles/TaskelCompany_puzzles_6d9330c9/PictureController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::TaskelCompany_puzzles_6d9330c9 {

namespace {
constexpr float kPulse = 1.1f;
constexpr float kReturn = 0.5f;
constexpr float kFadeFrame = 0.5f;
} // namespace

void PictureDrag::Start()
{
    auto* t = GetTransform();
    // The scale and local position found here are what a failed drop returns to, so the piece must
    // already lie in its tray place.
    oldScale = t->LocalScale();
    newScale = {1, 1, 0};
    canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>();
    startPos = {t->LocalPosition().x, t->LocalPosition().y};
}

void PictureDrag::PlaySound(int index)
{
    if (auto* sound = soundController.Get()) sound->PlaySound(index);
}

void PictureDrag::OnPointerDown(engine::PointerEventData& eventData)
{
    auto* t = GetTransform();
    if (interactable) {
        Grasp(eventData);
        PlaySound(0);
        // With newScale 1 and seconds 0.1 the scale rises to 1.1 and is back at 1 after 0.2 s.
        mySequence = engine::Sequence::Create()
                         .Append(engine::DOScale(t, newScale * kPulse, seconds))
                         .Append(engine::DOScale(t, newScale, seconds))
                         .SetLink(GetSceneObject());
    }
    t->SetAsLastSibling();
}

void PictureDrag::OnPointerUp(engine::PointerEventData&)
{
    // After a drag Dropped settles the scale; only a plain tap shrinks the piece here.
    if (isDrag) return;
    // A pulse still running would pull the scale against the shrink below.
    if (mySequence) mySequence.Kill();
    engine::DOScale(GetTransform(), oldScale, seconds).SetLink(GetSceneObject());
}

void PictureDrag::OnDrag(engine::PointerEventData& eventData)
{
    auto* t = GetTransform();
    if (interactable) {
        if (target) target->SetAsLastSibling();
        // The distance is squared, so 1e-10 stands for 1e-5; a piece already at full size starts
        // no new tween.
        if ((t->LocalScale() - newScale).SqrMagnitude() >= 1e-10f)
            engine::DOScale(t, newScale, seconds).SetLink(GetSceneObject());
    }
    FollowGrasp(eventData);
}

void PictureDrag::Dropped()
{
    isDrag = false;
    if (isTouched) {
        Placed();
        return;
    }
    interactable = false;
    auto* t = GetTransform();
    const engine::Vector3 home(startPos.x, startPos.y, 0);
    if (isWrong) {
        SetEnabled(false);
        WiggleHome()
            .Join(engine::DOScale(t, oldScale, kReturn))
            .OnComplete([this] { SetIsWrongDefault(); })
            .SetLink(GetSceneObject());
        StartRoutine(UnlockAfter(kWrongLock));
        return;
    }
    // Interactable stays false until the slide ends, so the piece cannot be grasped halfway home.
    engine::DOLocalMove(t, home, kReturn).SetLink(GetSceneObject()).OnComplete([this] { interactable = true; });
    engine::DOScale(t, oldScale, kReturn).SetLink(GetSceneObject());
}

void PictureDrag::Placed()
{
    auto* t = GetTransform();
    t->SetLocalPosition({0, 0, 0});
    engine::DOScale(t, newScale, seconds).SetLink(GetSceneObject());
    auto* slot = t->Parent();
    // Child 0 has to be the slot's own picture: the piece is a child by now, and in an otherwise
    // empty slot it would hide itself.
    if (slot && slot->ChildCount() > 0) slot->GetChild(0)->GetSceneObject()->SetActive(false);
    // The piece's tray frame and shadow go; the picture stays.
    for (int child = 1; child <= 2 && child < t->ChildCount(); ++child)
        if (auto* image = t->GetChild(child)->GetSceneObject()->GetComponent<engine::Image>())
            engine::DOFade(image, 0.0f, kFadeFrame).SetLink(GetSceneObject());
    if (slot) slot->SetSiblingIndex(2);
    SetEnabled(false);
    if (auto* hint = hintController.Get()) hint->StopHint();
    if (auto* controller = gameController.Get()) {
        controller->StartRoutine(controller->InitHint());
        // The count goes up before Complete compares it: the tenth piece takes it from 9 to 10 and
        // ends the game.
        controller->SetProgress(controller->Progress() + 1);
        controller->Complete();
    }
}

engine::Sequence PictureDrag::WrongRotation() { return Wiggle().SetLink(GetSceneObject()); }

} // namespace GameContents::TaskelCompany_puzzles_6d9330c9
