/*
 * Runs a drag from press to outcome: Press records the start and the grab offset, DragStep moves
 * the piece, Release blocks it and has the comparer judge the drop, and Move sends it to the slot
 * or back to the start. Strategy components found on the piece, or added to it, do the moving,
 * comparing and animating, while a copy of the handler blueprint hears the phases. The strategies
 * exist once Init has run, and _dragged and _blocked decide which calls take effect. The callbacks
 * that end an animation hold a Ref to the piece and stop if it is gone.
 */
#include "GameContents/kits/toolkit/drag/DraggerWithTarget.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/CameraExtension.h"
#include "GameContents/kits/toolkit/voice/BlockerTag.h"

#include "engine/assets/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace GameContents::Toolkit {

namespace {
// Formats a vector for the log with two decimals: (1, 2.5, 0) becomes "(1.00, 2.50, 0.00)".
std::string Text(engine::Vector3 v)
{
    auto f = [](float x) {
        char buf[32];
        // The buffer size bounds the write, so a huge float is cut to 31 characters instead of
        // running past the buffer.
        std::snprintf(buf, sizeof buf, "%.2f", double(x));
        return std::string(buf);
    };
    return "(" + f(v.x) + ", " + f(v.y) + ", " + f(v.z) + ")";
}

// A family member the piece lacks (downloaded data): the default member takes its place.
engine::Routine HideBlockerAfter(engine::Ref<engine::SceneObject> blocker, float delay)
{
    co_await engine::WaitForSeconds{delay};
    // The object may be destroyed during the wait, so the Ref is tested afterwards.
    if (blocker) blocker->SetActive(false);
}

// The registered blocker as it is once the wait is over (a later tag may have started).
engine::Routine HideRegisteredBlockerAfter(std::shared_ptr<ModuleContext> context, float delay)
{
    // The shared_ptr parameter lives in the coroutine's frame and keeps the context alive through
    // the wait.
    co_await engine::WaitForSeconds{delay};
    BlockerTag::SetInstanceActive(*context, false);
}

// Family is the base type, so any strategy derived from it that already sits on the object wins
// over the default. Default must derive from Family, and obj must not be null.
template <class Family, class Default>
Family* FindOrDefault(ModuleContext& context, engine::SceneObject* obj, const char* family)
{
    if (auto* found = obj->GetComponent<Family>()) return found;
    engine::Log::Warning("\"" + obj->Name() + "\": no " + family + " strategy; the default one is used");
    return context.Add<Default>(obj);
}
} // namespace

void DraggerWithTarget::UpdateComponents()
{
    ModuleContext& context = Context();
    engine::SceneObject* obj = GetSceneObject();
    _multiDragging = FindOrDefault<AbstractMultiDragging, SimpleMultiDragging>(context, obj, "companion animation");
    _movingAnimation = FindOrDefault<MovingAnimationSetting, CloseMovingAnimationSetting>(context, obj, "following");
    _wrongAnimation = FindOrDefault<WrongAnimationSetting, NoneWrongAnimationSetting>(context, obj, "wrong-drop");
    _rightAnimation = FindOrDefault<RightAnimationSetting, NoneRightAnimationSetting>(context, obj, "right-drop");
    _comparer = FindOrDefault<AbstractComparer, DistanceComparer>(context, obj, "comparer");
    // Init takes a filled _rect as the sign that the strategies have been looked up, so a strategy
    // added to this list belongs in the same pass.
    _rect = FindOrDefault<AbstractDragableObject, TransformDrag>(context, obj, "moved-object");
}

void DraggerWithTarget::Init()
{
    SetEnabled(true);
    // A second Init keeps the strategies already found and renews just the state below: start
    // position, camera, handler copy, tolerance and depth.
    if (!_rect) UpdateComponents();
    _rect->Init(GetSceneObject());
    SetNewStartPosition(_rect->Position());
    _cam = engine::Camera::Main();
    // One handler copy per piece: an older copy would go on hearing the piece's drops.
    if (_handler) engine::Object::Destroy(_handler->GetSceneObject());
    _handler = nullptr;
    if (BaseHandler* blueprint = handlerBlueprint.Get()) {
        // Copying yields a whole scene object, so the handler is then taken as the component in
        // the copy that corresponds to the blueprint. If either step fails, _handler stays null
        // and the drag works without reports.
        engine::SceneObject* copy = Context().InstantiateOwned(blueprint->GetSceneObject(), GetTransform());
        if (copy)
            _handler = dynamic_cast<BaseHandler*>(
                engine::detail::CopiedCounterpart(blueprint->GetSceneObject(), blueprint, copy));
    }
    if (!_handler) engine::Log::Warning("\"" + Name() + "\": no drop handler; drops are not reported");
    const float screenHeight = _cam ? float(_cam->PixelHeight()) : 0.0f;
    // The tolerance is a share of the screen height: 0.05 on a screen 1000 pixels high is 50
    // pixels, which are then converted to world units for this camera. Without a camera the pixel
    // size passed on is 0.
    _comparer->Init(CameraExtension::PixelSizeToUnitSize(_cam.Get(), Context().Profile().drag.tolerance * screenHeight));
    // Keeps the piece's depth as seen by the camera, so that pointer positions are later projected
    // at the distance of the piece.
    _mZCoordinate = _cam ? _cam->WorldToScreenPoint(Moved()->Position()).z : 0.0f;
    _multiDragging->InitAnimate();
    _collider2D = GetComponent<engine::Collider2D>();
    if (_collider2D) _collider2D->SetEnabled(true);
}

void DraggerWithTarget::Disable()
{
    if (_collider2D) _collider2D->SetEnabled(false);
    if (_handler) engine::Object::Destroy(_handler->GetSceneObject());
    _handler = nullptr;
}

engine::Transform* DraggerWithTarget::Retire()
{
    engine::Transform* placedOn = target.Get();
    Disable();
    engine::Object::Destroy(this);
    return placedOn;
}

void DraggerWithTarget::SetNewStartPosition(engine::Vector3 value)
{
    if (Context().Profile().drag.logStartPosition) engine::Log::Info("SetNewStartPosition " + Text(value));
    _startPosition = value;
}

void DraggerWithTarget::OnMouseDown()
{
    if (!UsesUiPointer()) Press();
}

void DraggerWithTarget::OnMouseDrag()
{
    if (!UsesUiPointer()) DragStep();
}

void DraggerWithTarget::OnMouseUp()
{
    if (!UsesUiPointer()) Release();
}

void DraggerWithTarget::OnPointerDown(engine::PointerEventData& eventData)
{
    if (!UsesUiPointer()) return;
    // A second finger takes the piece over; a blocked piece keeps the pointer it holds.
    const auto held = _heldPointer;
    const int heldId = _heldPointerId;
    // The new pointer must be in place before Press, which measures the grab offset from it. If
    // Press refuses, the former pointer and id are put back.
    _heldPointer = eventData.position;
    _heldPointerId = eventData.pointerId;
    if (Press()) return;
    _heldPointer = held;
    _heldPointerId = heldId;
}

void DraggerWithTarget::OnDrag(engine::PointerEventData& eventData)
{
    if (!UsesUiPointer()) return;
    // Any pressing finger's step moves the piece, to the point of the finger that holds it.
    if (_heldPointer && eventData.pointerId == _heldPointerId) _heldPointer = eventData.position;
    DragStep();
}

void DraggerWithTarget::OnPointerUp(engine::PointerEventData&)
{
    if (!UsesUiPointer()) return;
    // A blocked piece ignores the release and keeps its pointer.
    const bool blocked = _blocked;
    // Release sets _blocked itself, so the flag has to be read before this call; read afterwards,
    // it would make an accepted release look like an ignored one.
    Release();
    if (blocked) return;
    _heldPointer.reset();
    _heldPointerId = -1;
}

// The profile chooses between the instance registered with the context and a search of the scene.
// Either may yield null, which both callers check.
BlockerTag* DraggerWithTarget::ReleaseBlocker()
{
    if (Context().Profile().drag.blockerFromInstance) return BlockerTag::Instance(Context());
    return engine::SceneObject::FindObjectOfType<BlockerTag>(true);
}

void DraggerWithTarget::ShowReleaseBlocker()
{
    if (!Context().Profile().drag.blockAfterRelease) return;
    if (auto* tag = ReleaseBlocker()) tag->GetSceneObject()->SetActive(true);
}

// Has three ways to end the block. With blockerFromInstance and a positive delay, the instance is
// looked up after the wait; without it, the tag is looked up now and its object hidden after the
// wait. A delay of 0 or less hides it at once.
void DraggerWithTarget::HideReleaseBlocker()
{
    const DragSettings& drag = Context().Profile().drag;
    if (!drag.blockAfterRelease) return;
    if (drag.blockerFromInstance && drag.blockerHideDelay > 0) {
        Context().Begin(HideRegisteredBlockerAfter(ContextPtr(), drag.blockerHideDelay));
        return;
    }
    auto* tag = ReleaseBlocker();
    if (!tag) return;
    engine::Ref<engine::SceneObject> blocker(tag->GetSceneObject());
    if (drag.blockerHideDelay <= 0) {
        blocker->SetActive(false);
        return;
    }
    // On the module's runner: a placed piece's dragger is destroyed before the delay is over.
    Context().Begin(HideBlockerAfter(blocker, drag.blockerHideDelay));
}

// Press, DragStep and Release each ask this first. Unless the profile sets disabledIgnoresInput, a
// disabled component still acts on input that reaches it.
bool DraggerWithTarget::IgnoresInput()
{
    return Context().Profile().drag.disabledIgnoresInput && !Enabled();
}

bool DraggerWithTarget::Press()
{
    if (IgnoresInput()) return false;
    if (!_rect) {
        // A piece that was never set up stays put unless the kit sets it up on a press.
        if (!Context().Profile().drag.initOnPress) return false;
        Init();
    }
    if (_blocked) return false;
    // A wrong drop sends the piece back to where it was taken from: where it rests now. Taken
    // while it still moves (on its way back, shaking, brought in by the game), it goes back to
    // the place it was on its way to, the start as it was.
    if (!engine::Tweens::IsTweeningTarget(Moved())) _startPosition = _rect->Position();
    // Must follow the tween test above: once the running tween is killed, a piece caught in flight
    // would look at rest and its midway position would become the new start.
    engine::Tweens::KillTarget(Moved(), false);
    _dragged = true;
    if (_handler) _handler->OnStartDrag(GetTransform());
    // Stops a wrong-drop animation from the last drop, which was given this source's token. A
    // cancelled source stays cancelled, hence the fresh one for this drag.
    _tokenSource.Cancel();
    _tokenSource = engine::CancellationTokenSource();
    _secondSource = engine::CancellationTokenSource();
    _multiDragging->DownAnimate();
    _rect->DOScale(engine::CancellationToken::None(), nullptr);
    // Keeps the grabbed spot under the finger: a piece at x 3 pressed at x 2.5 gets an offset of
    // 0.5, so with the finger at x 4 it is sent to x 4.5.
    _mOffset = Moved()->Position() - GetTouchPointAsWorldPoint();
    return true;
}

void DraggerWithTarget::DragStep()
{
    if (IgnoresInput()) return;
    // Also drops the steps that follow a refused press, and those after the piece has been found
    // over its target.
    if (_blocked || !_dragged || !_comparer || _comparer->IsOverTarget()) return;
    _movingAnimation->Move(Moved(), GetTouchPointAsWorldPoint() + _mOffset);
    if (snapToTargetOnDrag) {
        CheckOverTarget(target.Get());
        // Over the target the piece stops; where the module asks it, the release decides.
        if (_comparer->IsOverTarget() && !Context().Profile().drag.snapWaitsForRelease) Release();
    }
}

void DraggerWithTarget::CheckOverTarget(engine::Transform* slot)
{
    if (slot) _comparer->CompareContinuous(slot->Position() + offset, _rect->Position());
}

void DraggerWithTarget::Release()
{
    if (IgnoresInput()) return;
    if (_blocked || !_rect) return;
    _dragged = false;
    // Set before the handler and the comparer run, so that a second release cannot judge the same
    // drop again. Move clears it when the drop missed; on target it stays set.
    _blocked = true;
    _secondSource.Cancel();
    ShowReleaseBlocker();
    // The order differs by mode. With snapping, the handler hears the end of the drag before the
    // last comparison, and a piece already over its target skips that comparison. Without
    // snapping, the comparison comes first, so the handler can read its result from the comparer.
    if (snapToTargetOnDrag) {
        if (_handler) _handler->OnEndDrag(GetTransform());
        if (_comparer->IsOverTarget()) {
            MoveToTarget(target.Get());
            return;
        }
        CheckOverTargetRelease(target.Get());
    } else {
        CheckOverTargetRelease(target.Get());
        if (_handler) _handler->OnEndDrag(GetTransform());
    }
    Move(target.Get());
}

void DraggerWithTarget::CheckOverTargetRelease(engine::Transform* slot)
{
    // Without a slot nothing is compared, and Move goes by the answer the comparer already holds.
    if (!slot) return;
    if (_wrongAnimation->HasWrongAnimation()) _comparer->Compare(slot->Position() + offset, _rect->Position());
    else _comparer->CompareFinal(slot->Position() + offset, _rect->Position());
}

void DraggerWithTarget::Move(engine::Transform* slot)
{
    if (_comparer->IsOverTarget()) {
        MoveToTarget(slot);
        return;
    }
    // Unblocked before the way back starts, so the piece can be caught again in flight.
    _blocked = false;
    if (_comparer->IsWrongSlot()) MoveToStart(_tokenSource.Token());
    else SilentMoveToStart();
}

void DraggerWithTarget::LateEnd()
{
    if (_handler) _handler->OnLateEndDrag(GetTransform());
}

void DraggerWithTarget::MoveToTarget(engine::Transform* slot)
{
    const DragSettings& drag = Context().Profile().drag;
    // At most one of these two flags is true, so the late end is reported once per placed drop or,
    // with rightLateEnd off, not at all.
    const bool lateAtRelease = drag.rightLateEnd && drag.rightLateEndAtRelease;
    const bool lateAtEnd = drag.rightLateEnd && !drag.rightLateEndAtRelease;
    if (lateAtRelease) LateEnd();
    engine::Ref<DraggerWithTarget> self(this);
    engine::Ref<engine::Transform> slotRef(slot);
    // A slot at (2, 1) with an offset of (0, 0.5) gives the end point (2, 1.5). Without a slot the
    // offset is added to the piece's present position.
    const engine::Vector3 end = (slot ? slot->Position() : Moved()->Position()) + offset;
    StartRoutine(_rightAnimation->EndMoving(Moved(), slot, end, [self, slotRef, lateAtEnd] {
        if (!self) return;
        if (self->Context().Profile().drag.logReachedTarget) engine::Log::Info("!!!!!");
        if (lateAtEnd) self->LateEnd();
        if (auto* h = self->_handler.Get()) h->Interaction(self->Moved(), slotRef.Get());
        // Interaction may destroy the piece, so the Ref is tested again before it is used.
        if (self) self->HideReleaseBlocker();
    }));
}

// Chains two callbacks: the wrong-drop animation plays first, and its end starts the way back,
// whose end does the remaining reports and hides the blocker. The next Press cancels the token
// given to the animation.
void DraggerWithTarget::MoveToStart(engine::CancellationToken token)
{
    const DragSettings& drag = Context().Profile().drag;
    const bool lateAtRelease = drag.wrongLateEnd && drag.wrongLateEndAtRelease;
    const bool lateAtEnd = drag.wrongLateEnd && !drag.wrongLateEndAtRelease;
    _multiDragging->StartUpAnimate();
    if (_handler) _handler->BadInteraction(Moved());
    if (lateAtRelease) LateEnd();
    engine::Ref<DraggerWithTarget> self(this);
    StartRoutine(_wrongAnimation->Play(Moved(), token, [self, lateAtEnd] {
        if (!self) return;
        self->MovementToStartWithAction([self, lateAtEnd] {
            if (!self) return;
            if (lateAtEnd) self->LateEnd();
            self->_multiDragging->StartUpAnimate();
            self->HideReleaseBlocker();
        });
    }));
}

// Reports the late end at one of three moments: at the release, or on arrival before or after
// EndUpAnimate. With silentLateEndAtRelease set, silentLateEndFirst has no effect.
void DraggerWithTarget::SilentMoveToStart()
{
    const bool lateAtRelease = Context().Profile().drag.silentLateEndAtRelease;
    _multiDragging->StartUpAnimate();
    if (lateAtRelease) LateEnd();
    engine::Ref<DraggerWithTarget> self(this);
    const bool lateFirst = Context().Profile().drag.silentLateEndFirst;
    MovementToStartWithAction([self, lateAtRelease, lateFirst] {
        if (!self) return;
        if (!lateAtRelease && lateFirst) self->LateEnd();
        self->_multiDragging->EndUpAnimate();
        if (!lateAtRelease && !lateFirst) self->LateEnd();
        if (self->_handler) self->_handler->SilentBadInteraction(self->Moved());
        if (self) self->HideReleaseBlocker();
    });
}

void DraggerWithTarget::MovementToStartWithAction(std::function<void()> callback)
{
    const engine::Vector3 from = _rect->Position();
    // Only x and y count toward the travel time, though the tween goes to the full start position,
    // z included.
    const float distance = std::hypot(from.x - _startPosition.x, from.y - _startPosition.y);
    // From (3, 4) to (0, 0) is 5 units, which at speed 10 takes 0.5 seconds. A speed of 0 or less
    // falls back to 10, which keeps the division below from giving an infinite or negative
    // duration.
    const float speed = speedOfMovingToStart > 0 ? speedOfMovingToStart : 10.0f;
    engine::DOMove(Moved(), _startPosition, distance / speed)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([callback] {
            if (callback) callback();
        });
}

} // namespace GameContents::Toolkit
