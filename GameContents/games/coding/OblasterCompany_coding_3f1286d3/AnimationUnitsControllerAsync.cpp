/*
 * Plays what a canvas piece does when it is touched, dragged, tapped or dropped. The StartExecute
 * methods wrap the Execute ones: the inner method plays a sound and awaits either the assigned
 * unit or a built-in tween, and the wrapper then restores sorting and sprite. A correct drop also
 * stores its target in _lastTarget, which a later tap uses to free the slot before the piece flies
 * home. Because a piece can be destroyed during a wait, the wrappers hold a Ref to themselves and
 * test it before touching members again.
 */
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/AnimationUnitsControllerAsync.h"

#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/HintController.h"
#include "GameContents/kits/game_controller_base/MoveAnimationControllerBase.h"
#include "GameContents/games/coding/OblasterCompany_coding_3f1286d3/RoadPieces.h"
#include "GameContents/kits/game_controller_base/DragConditions.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"

#include <cmath>

namespace GameContents::OblasterCompany_coding_3f1286d3 {

using GameControllerKit::NoteLanding;
using GameControllerKit::Wrap360;

namespace {
// Compares squared lengths, so 1e-10 means a distance of 0.00001 units. A piece 0.001 away gives
// 1e-6 and counts as moved.
bool AtOrigin(engine::Vector3 p) { return p.SqrMagnitude() < 1e-10f; }
} // namespace

void AnimationUnitsControllerAsync::ShowActive() const
{
    if (auto* sprites = directionItemController.Get()) sprites->SetActiveSprite();
}
void AnimationUnitsControllerAsync::ShowDisabled() const
{
    if (auto* sprites = directionItemController.Get()) sprites->SetDisabledSprite();
}

void AnimationUnitsControllerAsync::OnItemTouched()
{
    if (auto* hint = HintController::shared()) hint->ResetTimer();
    ActivateGetSound();
}

engine::Task<> AnimationUnitsControllerAsync::OnBeginDrag(engine::PointerEventData&)
{
    ShowDisabled();
    if (overrideSortingOrder)
        if (auto* canvas = imageCanvas.Get()) {
            // Gives the piece its own sorting order for the length of the drag; ReturnSortingOrder
            // switches the override off after the drop's animation.
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(sortingOrder);
        }
    co_return;
}

engine::Routine AnimationUnitsControllerAsync::SpriteChangingCotask()
{
    ShowDisabled();
    co_await engine::WaitForSeconds{0.1f};
    ShowActive();
}

engine::Task<bool> AnimationUnitsControllerAsync::OnPointerClick(engine::PointerEventData&)
{
    // A second tap within the 0.1 seconds restarts the flash; otherwise the older routine would
    // bring the active sprite back too early.
    if (_cotask.IsRunning()) StopRoutine(_cotask);
    _cotask = StartRoutine(SpriteChangingCotask());
    auto* t = GetTransform();
    // Local zero is the piece's home. A piece already there still flashes, but it has no slot to
    // leave, and false tells the caller that no flight took place.
    if (AtOrigin(t->LocalPosition())) co_return false;
    // The slot is emptied before the flight, so it is already free while the piece is still on its
    // way.
    if (auto* slot = _lastTarget.Get())
        if (auto* place = slot->GetComponent<GameControllerKit::NumberDragCondition>()) place->itemInSlot = nullptr;
    co_await engine::AwaitCompletion(engine::DOLocalMove(t, engine::Vector3(0, 0, 0), missAnimDuration));
    co_return true;
}

engine::Task<> AnimationUnitsControllerAsync::StartExecuteRightActionAnimation(engine::Ref<engine::Transform> target)
{
    // Remembered so that a later tap knows which slot to empty.
    _lastTarget = target;
    engine::Ref<AnimationUnitsControllerAsync> self(this);
    engine::Ref<engine::SceneObject> piece(GetSceneObject());
    // Copied before the wait, so that just one of the two NoteLanding calls runs even if the field
    // changes during the animation.
    const bool before = executeRemoveCurrentObjectBeforeAction;
    if (before) NoteLanding(target.Get(), piece.Get());
    co_await ExecuteRightActionAnimation(target);
    // If the piece was destroyed during its animation, neither a late landing is noted nor the
    // sorting touched.
    if (!self) co_return;
    if (!before) NoteLanding(target.Get(), piece.Get());
    ReturnSortingOrder();
}

engine::Task<> AnimationUnitsControllerAsync::ExecuteRightActionAnimation(engine::Ref<engine::Transform> target)
{
    ActivateRightSound();
    if (auto* unit = rightAnimationUnit.Get()) {
        // The arguments are named before the wait: GCC 12 cannot keep a braced list across a co_await.
        std::vector<std::any> args{std::any(target.Get())};
        co_await unit->GetAnimation(args);
    } else if (target) {
        // The fallback moves in world space to where the target stands now. With neither a unit
        // nor a target, only the sound plays.
        co_await engine::AwaitCompletion(engine::DOMove(GetTransform(), target->Position(), correctAnimDuration));
    }
}

engine::Task<> AnimationUnitsControllerAsync::ExecuteWrongActionAnimation(engine::Vector3 originalPosition,
                                                                          engine::Ref<engine::Transform> target)
{
    ActivateWrongSound();
    if (auto* unit = wrongAnimationUnit.Get()) {
        // Order matters to the unit: first the local position to return to, then the target
        // pointer. The unit replaces both the shake and the flight home.
        std::vector<std::any> args{std::any(originalPosition), std::any(target.Get())};
        co_await unit->GetAnimation(args);
        co_return;
    }
    auto* t = GetTransform();
    const engine::Vector3 e = t->EulerAngles();
    const engine::Vector3 a{Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
    // The middle swing covers twice the angle and so gets twice the time. With an offset of 10
    // degrees and a duration of 0.4, the piece turns to +10 in 0.2 s, to -10 in 0.4 s and back in
    // 0.2 s, and only then flies home.
    co_await engine::AwaitCompletion(
        engine::Sequence::Create()
            .Append(engine::DORotate(t, a + shakeRotateOffset, shakeAnimDuration / 2).SetEase(engine::Ease::InOutFlash))
            .Append(engine::DORotate(t, a - shakeRotateOffset, shakeAnimDuration).SetEase(engine::Ease::InOutFlash))
            .Append(engine::DORotate(t, a, shakeAnimDuration / 2).SetEase(engine::Ease::InOutFlash))
            .Append(engine::DOLocalMove(t, originalPosition, missAnimDuration).SetEase(returnEase)));
}

engine::Task<> AnimationUnitsControllerAsync::ExecuteMissActionAnimation(engine::Vector3 originalPosition)
{
    ActivateMissSound();
    auto* t = GetTransform();
    // A piece dropped where it started has no way to fly, so the task ends after the sound,
    // without calling the unit.
    if ((t->LocalPosition() - originalPosition).SqrMagnitude() < 1e-10f) co_return;
    if (auto* unit = missAnimationUnit.Get()) {
        std::vector<std::any> args{std::any(originalPosition)};
        co_await unit->GetAnimation(args);
        co_return;
    }
    co_await engine::AwaitCompletion(
        engine::DOLocalMove(t, originalPosition, missAnimDuration).SetEase(engine::Ease::OutBack));
}

engine::Task<> AnimationUnitsControllerAsync::StartExecuteWrongActionAnimation(engine::Vector3 originalPosition,
                                                                               engine::Ref<engine::Transform> target)
{
    engine::Ref<AnimationUnitsControllerAsync> self(this);
    co_await ExecuteWrongActionAnimation(originalPosition, target);
    // The wait may outlive the piece, so its members are used only while self still refers to it.
    if (self) ReturnSortingOrder();
}

engine::Task<> AnimationUnitsControllerAsync::StartExecuteMissActionAnimation(engine::Vector3 originalPosition)
{
    engine::Ref<AnimationUnitsControllerAsync> self(this);
    co_await ExecuteMissActionAnimation(originalPosition);
    if (self) ReturnSortingOrder();
}

// Undoes both effects of OnBeginDrag: the raised sorting and the disabled sprite.
void AnimationUnitsControllerAsync::ReturnSortingOrder()
{
    if (overrideSortingOrder)
        if (auto* canvas = imageCanvas.Get()) canvas->SetOverrideSorting(false);
    ShowActive();
}

} // namespace GameContents::OblasterCompany_coding_3f1286d3
