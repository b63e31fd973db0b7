/*
 * Takes a piece from its grab to the end of its landing, shake or flight home. The grab raises the
 * renderers and the canvas; a Start method then adds the closing steps to the caller's callback
 * and hands it to the matching Execute method, which plays the sound and tweens and calls it at
 * the end. An override of an Execute method must call the callback too, or the drawing order is
 * not restored and the caller's steps never run.
 */
#include "GameContents/kits/game_controller_base/MoveAnimationControllerBase.h"

#include "GameContents/kits/game_controller_base/DragConditions.h"
#include "GameContents/kits/game_controller_base/GameControllerBase.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>

namespace GameContents::GameControllerKit {

namespace {
// Compares squared lengths: 1e-10 means closer than 0.00001 units.
bool Near(engine::Vector3 a, engine::Vector3 b) { return (a - b).SqrMagnitude() < 1e-10f; }
} // namespace

void NoteLanding(engine::Transform* slot, engine::SceneObject* piece)
{
    auto* place = slot ? slot->GetComponent<DragConditionBase>() : nullptr;
    // Without a rule on the slot nothing is recorded, but the controller is still told.
    if (place && piece) place->itemInSlot = piece->GetComponent<DragConditionBase>();
    if (auto* controller = GameControllerBase::Instance()) controller->RemoveCurrentObject(piece);
}

void MoveAnimationControllerBase::Awake()
{
    ChildSpriteRenderers.clear();
    for (auto* renderer : GetComponentsInChildren<engine::SpriteRenderer>(true)) ChildSpriteRenderers.emplace_back(renderer);
}

void MoveAnimationControllerBase::OnBeginDrag(engine::PointerEventData&)
{
    ActivateGetSound();
    if (!overrideSortingOrder || JustClicked) return;
    bool differs = false;
    for (const auto& r : ChildSpriteRenderers)
        if (r && r->SortingOrder() != sortingOrder) differs = true;
    // Orders are saved only when some renderer is not yet raised: a piece grabbed again while
    // wholly at 100 keeps its saved 3 instead of recording 100.
    if (differs) {
        OriginalSortingOrder.clear();
        for (const auto& r : ChildSpriteRenderers) {
            // The 0 for a vanished renderer keeps both lists in step by index.
            OriginalSortingOrder.push_back(r ? r->SortingOrder() : 0);
            if (r) r->SetSortingOrder(sortingOrder);
        }
    }
    if (auto* canvas = imageCanvas.Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(sortingOrder);
    }
}

void MoveAnimationControllerBase::SubscribeCallbacks(DropCallback& callback)
{
    engine::Ref<MoveAnimationControllerBase> self(this);
    // These steps run after the caller's own. The flag is cleared last, since ReturnSortingOrder
    // does nothing while it is set.
    if (!JustClicked)
        callback.Join([self] {
            if (self) self->ReturnSortingOrder();
        });
    callback.Join([self] {
        if (self) self->JustClicked = false;
    });
}

void MoveAnimationControllerBase::StartExecuteRightActionAnimation(engine::Transform* target, DropCallback callback)
{
    SubscribeCallbacks(callback);
    engine::Ref<engine::Transform> slot(target);
    engine::Ref<engine::SceneObject> piece(GetSceneObject());
    // The landing is noted before the animation begins, or else as the callback's last step, after
    // the order is restored.
    if (executeRemoveCurrentObjectBeforeAction) NoteLanding(target, GetSceneObject());
    else
        callback.Join([slot, piece] { NoteLanding(slot.Get(), piece.Get()); });
    ExecuteRightActionAnimation(target, std::move(callback));
}

void MoveAnimationControllerBase::ExecuteRightActionAnimation(engine::Transform* target, DropCallback callback)
{
    ActivateRightSound();
    engine::Transform* destination = targetTransform ? targetTransform.Get() : target;
    auto* t = GetTransform();
    if (resetParent) t->SetParent(nullptr, true);
    // With nowhere to go the callback still runs, at once, so the drop can finish.
    if (!destination) {
        callback();
        return;
    }
    engine::DOMove(t, destination->Position(), correctAnimDuration).OnComplete([callback] { callback(); });
}

void MoveAnimationControllerBase::ExecuteWrongActionAnimation(engine::Vector3 originalPosition, engine::Transform*,
                                                              DropCallback callback)
{
    ActivateWrongSound();
    auto* t = GetTransform();
    const engine::Vector3 e = t->EulerAngles();
    const engine::Vector3 a{Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
    // With the default settings and a base of 0, z turns to -7.5 in 0.125 s, to 7.5 in 0.25 s and
    // back to 0 in 0.125 s; the flight home then takes 0.5 s.
    engine::Sequence::Create()
        .Append(engine::DORotate(t, a + shakeRotateOffset, shakeAnimDuration / 2).SetEase(engine::Ease::InOutFlash))
        .Append(engine::DORotate(t, a - shakeRotateOffset, shakeAnimDuration).SetEase(engine::Ease::InOutFlash))
        .Append(engine::DORotate(t, a, shakeAnimDuration / 2).SetEase(engine::Ease::InOutFlash))
        .Append(engine::DOLocalMove(t, originalPosition, missAnimDuration).SetEase(returnEase))
        .OnComplete([callback] { callback(); });
}

void MoveAnimationControllerBase::ExecuteMissActionAnimation(engine::Vector3 originalPosition, DropCallback callback)
{
    ActivateMissSound();
    auto* t = GetTransform();
    // A piece already home skips the tween, and its callback runs before this method returns.
    if (Near(t->LocalPosition(), originalPosition)) {
        callback();
        return;
    }
    engine::DOLocalMove(t, originalPosition, missAnimDuration)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([callback] { callback(); });
}

void MoveAnimationControllerBase::ReturnSortingOrder()
{
    if (!overrideSortingOrder || JustClicked) return;
    for (size_t i = 0; i < ChildSpriteRenderers.size(); ++i) {
        auto* r = ChildSpriteRenderers[i].Get();
        // Only renderers still at the raised order are put back; one changed during the drag keeps
        // its new order.
        if (r && r->SortingOrder() == sortingOrder && i < OriginalSortingOrder.size())
            r->SetSortingOrder(OriginalSortingOrder[i]);
    }
    if (auto* canvas = imageCanvas.Get()) canvas->SetOverrideSorting(false);
}

void MoveAnimationControllerBase::StartExecuteWrongActionAnimation(engine::Vector3 originalPosition,
                                                                   engine::Transform* target, DropCallback callback)
{
    SubscribeCallbacks(callback);
    ExecuteWrongActionAnimation(originalPosition, target, std::move(callback));
}

void MoveAnimationControllerBase::StartExecuteMissActionAnimation(engine::Vector3 originalPosition,
                                                                  DropCallback callback)
{
    SubscribeCallbacks(callback);
    ExecuteMissActionAnimation(originalPosition, std::move(callback));
}

} // namespace GameContents::GameControllerKit
