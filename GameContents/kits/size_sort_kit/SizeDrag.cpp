/*
 * Turns pointer events into a press, a carry and a release, and on release picks one of several
 * endings from the theme's row. The slot judges the item and leaves its verdict in isTouched and
 * isWrong, which Dropped reads, so the verdict has to be there before the drag ends. interactable
 * and the enabled state together form the lock that keeps an item from being taken again during
 * its answer. Without a row the plain ending applies.
 */
#include "GameContents/kits/size_sort_kit/SizeDrag.h"

#include "GameContents/kits/size_sort_kit/SizeGame.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace GameContents::SizeSortKit {

// The home is a local position, so it holds only under the parent the item starts with. A slot
// that accepts the item changes the parent, after which startPos no longer describes a place to
// fly to.
void SizeDrag::Start()
{
    interactable = true;
    seconds = 0.1f;
    canvasGroup = GetSceneObject()->GetComponent<engine::CanvasGroup>();
    const engine::Vector3 at = GetTransform()->LocalPosition();
    startPos = engine::Vector2(at.x, at.y);
}

void SizeDrag::ResetHintCountdown()
{
    if (row && row->touchResetsHint && hintController) hintController->ResetTimer();
}

// Does nothing if there is no child or the first child has no image. A duration of 0 or less sets
// the alpha at once instead of starting a tween.
void SizeDrag::FadeFirstChild(float alpha, float duration)
{
    auto* t = GetTransform();
    auto* child = t->ChildCount() > 0 ? t->GetChild(0)->GetSceneObject() : nullptr;
    auto* image = child ? child->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    if (duration <= 0) {
        engine::Color c = image->Color();
        c.a = alpha;
        image->SetColor(c);
        return;
    }
    engine::DOFade(engine::Ref<engine::Image>(image), alpha, duration);
}

void SizeDrag::OnPointerDown(engine::PointerEventData& eventData)
{
    // Pairs with ContinueHint in OnPointerUp: the countdown stands still while the finger is down.
    if (row && row->pressStopsHint && hintController) hintController->timerIsRunning = false;
    ResetHintCountdown();
    if (row && row->homeFixedAtPress) {
        startmousePos = eventData.position;
        // The home is fixed once: a press during a flight home does not move it.
        if (!positionFixed) {
            // Only x comes from where the item lies; the height comes from yPosition. Pressed
            // first at local (3, 5) with yPosition 2, the item gets the home (3, 2).
            startPos = engine::Vector2(GetTransform()->LocalPosition().x, yPosition);
            positionFixed = true;
        }
    }
    if (row && row->firstChildShows) FadeFirstChild(0, 0.1f);
    Grasp(eventData);
    // A locked item gives no sound and does not grow.
    if (interactable) {
        if (soundController) soundController->PlayGetSound();
        ScaleTo(PressScale());
    }
    // Rows with frontOnDrag bring the item to the front in Carry instead, so a mere press leaves
    // the order alone.
    if (!(row && row->frontOnDrag)) GetTransform()->SetAsLastSibling();
}

// The handle is kept so that ForceCompleteAnimations can finish the tween later. In forceCompletes
// rows the old tween is killed first, so that press and release do not pull at the scale together.
void SizeDrag::ScaleTo(float s)
{
    if (row && row->forceCompletes && scaleTween.IsActive()) scaleTween.Kill();
    scaleTween = engine::DOScale(GetTransform(), engine::Vector3(s, s, 0), seconds);
}

void SizeDrag::ForceComplete(const engine::TweenHandle& tween)
{
    if (tween.IsActive() && !tween.IsComplete()) tween.Complete(true);
}

// The slot calls this on accepting an item, before it starts its own move and scale tweens on the
// same transform.
void SizeDrag::ForceCompleteAnimations()
{
    ForceComplete(scaleTween);
    ForceComplete(wrongSequence);
}

void SizeDrag::OnPointerUp(engine::PointerEventData& eventData)
{
    ResetHintCountdown();
    // Let go where it was pressed: the toy is in its place again.
    if (row && row->firstChildShows && (eventData.position - startmousePos).SqrMagnitude() < 1e-10f) FadeFirstChild(1, 0.1f);
    if (row && row->pressStopsHint && hintController) hintController->ContinueHint();
    // A slot may have accepted the item while the finger was still down. In these rows its scale
    // is then left to the slot.
    if (row && row->scaleBackOnlyWhileInteractable && !interactable) return;
    ScaleTo(RestScale());
}

void SizeDrag::OnBeginDrag(engine::PointerEventData& eventData)
{
    ResetHintCountdown();
    CanvasDragItem::OnBeginDrag(eventData);
}

void SizeDrag::CarryBegins()
{
    if (soundController) soundController->PlayGetSound();
}

void SizeDrag::OnDrag(engine::PointerEventData& eventData)
{
    ResetHintCountdown();
    CanvasDragItem::OnDrag(eventData);
}

void SizeDrag::Carry(engine::PointerEventData& eventData)
{
    FollowGrasp(eventData);
    if (row && row->frontOnDrag) GetTransform()->SetAsLastSibling();
}

void SizeDrag::WiggleHome(std::function<void()> done)
{
    if (row && row->forceCompletes && wrongSequence.IsActive()) wrongSequence.Kill();
    wrongSequence = CanvasDragItem::WiggleHome().OnComplete(std::move(done));
}

// Handles the three outcomes of a drop: taken, wrong, or let go over no slot. Only the last leaves
// the item unlocked during its flight home.
void SizeDrag::EndDragJudgedAtDrop()
{
    auto* t = GetTransform();
    auto* controller = gameController.Get();
    engine::Ref<SizeDrag> self(this);
    if (isTouched) {
        // Taken by the slot it was let go over: it settles into the slot's centre.
        interactable = false;
        // The slot has already become the parent, so local zero is the slot's centre.
        engine::DOLocalMove(t, engine::Vector3(0, 0, 0), 0.5f);
        if (hintController) hintController->StopHint();
        if (controller) controller->StartRoutine(controller->InitHint());
        SetEnabled(false);
        return;
    }
    if (isWrong) {
        interactable = false;
        SetEnabled(false);
        WiggleHome([self] {
            if (!self) return;
            self->isWrong = false;
            self->FadeFirstChild(1, 0.1f);
        });
        // The wiggle's end clears isWrong, while the lock runs on its own clock and gives back the
        // enabled state and interactable. The row is used unchecked because Dropped comes here
        // only with one.
        if (controller) controller->StartRoutine(Unlock(self, row->lockSeconds));
        return;
    }
    engine::DOLocalMove(t, engine::Vector3(startPos.x, startPos.y, 0), 0.5f).OnComplete([self] {
        if (self) self->FadeFirstChild(1, 0);
    });
}

// The order of the tests decides: judgesAtDrop wins over any releaseLock, and the plain ending at
// the bottom serves what is left, including an item without a row.
void SizeDrag::Dropped()
{
    if (row && row->judgesAtDrop) {
        EndDragJudgedAtDrop();
        return;
    }
    if (row && row->releaseLock == ReleaseLock::Always) {
        // Locked on every release that did not place it, for the lock time.
        SetEnabled(false);
        // A taken item leaves here still disabled, with no unlock scheduled.
        if (isTouched) return;
        engine::Ref<SizeDrag> self(this);
        if (isWrong) {
            interactable = false;
            WiggleHome([self] {
                if (!self) return;
                self->isWrong = false;
                self->SetEnabled(true);
            });
        } else {
            engine::DOLocalMove(GetTransform(), engine::Vector3(startPos.x, startPos.y, 0), 0.5f);
        }
        if (auto* controller = gameController.Get()) controller->StartRoutine(Unlock(self, row->lockSeconds));
        return;
    }
    if (row && row->releaseLock == ReleaseLock::UntilHome) {
        // Locked until the flight home ends; a rejected item's wiggle ends the lock too.
        interactable = false;
        SetEnabled(false);
        if (isTouched) return;
        engine::Ref<SizeDrag> self(this);
        // One callback serves both the missed and the rejected item, so the lock lasts exactly as
        // long as the flight.
        auto unlock = [self] {
            if (!self) return;
            self->isWrong = false;
            self->interactable = true;
            self->SetEnabled(true);
        };
        if (isWrong) {
            // Rejected as it entered: the slot's wiggle brings it home and unlocks it.
            if (row->rejectOnEnter) return;
            WiggleHome(unlock);
            return;
        }
        engine::DOLocalMove(GetTransform(), engine::Vector3(startPos.x, startPos.y, 0), 0.5f).OnComplete(unlock);
        return;
    }
    if (isTouched) return;
    auto* t = GetTransform();
    const engine::Vector3 home(startPos.x, startPos.y, 0);
    // A plain miss is not locked: the item can be caught again on its way home.
    if (!isWrong) {
        engine::DOLocalMove(t, home, 0.5f);
        return;
    }
    interactable = false;
    SetEnabled(false);
    engine::Ref<SizeDrag> self(this);
    WiggleHome([self] {
        if (self) self->isWrong = false;
    });
    // The lock runs on the controller: this component is disabled until it ends.
    const float lock = row ? row->lockSeconds : kWrongLock;
    if (auto* controller = gameController.Get()) controller->StartRoutine(Unlock(self, lock));
}

// The item is passed as a Ref and tested after the wait, since it may be destroyed while the
// controller's routine sleeps.
engine::Routine SizeDrag::Unlock(engine::Ref<SizeDrag> self, float lock)
{
    co_await engine::WaitForSeconds{lock};
    if (!self) co_return;
    self->SetEnabled(true);
    self->interactable = true;
}

} // namespace GameContents::SizeSortKit
