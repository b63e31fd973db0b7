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
constexpr float kFlyHome = 1.0f;
constexpr float kWiggle = 0.25f;
constexpr float kWiggleAngle = 20.0f;
constexpr float kFadeFrame = 0.5f;
} // namespace

void PictureDrag::Start()
{
    auto* t = GetTransform();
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
        const auto at = t->Position();
        dragOffSet = {at.x - eventData.position.x, at.y - eventData.position.y, at.z};
        PlaySound(0);
        mySequence = engine::Sequence::Create()
                         .Append(engine::DOScale(t, newScale * kPulse, seconds))
                         .Append(engine::DOScale(t, newScale, seconds))
                         .SetLink(GetSceneObject());
    }
    t->SetAsLastSibling();
}

void PictureDrag::OnPointerUp(engine::PointerEventData&)
{
    if (isDrag) return;
    if (mySequence) mySequence.Kill();
    engine::DOScale(GetTransform(), oldScale, seconds).SetLink(GetSceneObject());
}

void PictureDrag::OnBeginDrag(engine::PointerEventData&)
{
    if (!interactable) return;
    isDrag = true;
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(false);
}

void PictureDrag::OnDrag(engine::PointerEventData& eventData)
{
    auto* t = GetTransform();
    if (interactable) {
        if (target) target->SetAsLastSibling();
        if ((t->LocalScale() - newScale).SqrMagnitude() >= 1e-10f)
            engine::DOScale(t, newScale, seconds).SetLink(GetSceneObject());
    }
    t->SetPosition({eventData.position.x + dragOffSet.x, eventData.position.y + dragOffSet.y, dragOffSet.z});
}

void PictureDrag::OnEndDrag(engine::PointerEventData&)
{
    if (canvasGroup) canvasGroup->SetBlocksRaycasts(true);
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
        engine::Sequence::Create()
            .Append(engine::DOLocalRotate(t, {0, 0, kWiggleAngle}, kWiggle))
            .Append(engine::DOLocalRotate(t, {0, 0, 0}, kWiggle))
            .Append(engine::DOLocalMove(t, home, kFlyHome).SetEase(engine::Ease::OutBack))
            .Join(engine::DOScale(t, oldScale, kReturn))
            .OnComplete([this] { SetIsWrongDefault(); })
            .SetLink(GetSceneObject());
        StartRoutine(TurnOffInteractable());
        return;
    }
    engine::DOLocalMove(t, home, kReturn).SetLink(GetSceneObject()).OnComplete([this] { interactable = true; });
    engine::DOScale(t, oldScale, kReturn).SetLink(GetSceneObject());
}

void PictureDrag::Placed()
{
    auto* t = GetTransform();
    t->SetLocalPosition({0, 0, 0});
    engine::DOScale(t, newScale, seconds).SetLink(GetSceneObject());
    auto* slot = t->Parent();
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
        controller->SetProgress(controller->Progress() + 1);
        controller->Complete();
    }
}

engine::Sequence PictureDrag::WrongRotation()
{
    auto* t = GetTransform();
    return engine::Sequence::Create()
        .Append(engine::DOLocalRotate(t, {0, 0, kWiggleAngle}, kWiggle))
        .Append(engine::DOLocalRotate(t, {0, 0, 0}, kWiggle))
        .SetLink(GetSceneObject());
}

engine::Routine PictureDrag::TurnOffInteractable()
{
    co_await engine::WaitForSeconds{kWrongLock};
    SetEnabled(true);
    interactable = true;
}

} // namespace GameContents::TaskelCompany_puzzles_6d9330c9
