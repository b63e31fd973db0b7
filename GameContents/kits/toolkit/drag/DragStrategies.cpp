/*
 * Carries out the steps of a drag: deciding whether a piece is over its slot, pulsing it on press,
 * moving it with the finger and playing out a right or wrong drop. The comparers keep their
 * verdict in a flag as well as returning it, so a later call replaces the earlier answer. The
 * moved objects save a size in Init and pulse around that saved size, so Init has to come first.
 * Animations report back through a callback; the press pulse and the wrong drop skip it once their
 * token is cancelled, while the right drop takes no token.
 */
#include "GameContents/kits/toolkit/drag/DragStrategies.h"

#include "GameContents/kits/toolkit/core/ModuleContext.h"
#include "GameContents/kits/toolkit/utilities/VectorExtension.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <span>

namespace GameContents::Toolkit {

using Self = AbstractDraggerSetting;

// Built on the first call and kept until the program ends, so the returned reference stays valid.
// A new enum value needs its own row, since the map does not know it otherwise. The tables below
// work the same way.
const std::map<Self::WrongAnimationType, std::string>& Self::WrongAnimationTypeDictionary()
{
    static const std::map<WrongAnimationType, std::string> table{
        {WrongAnimationType::None, "NoneWrongAnimationSetting"}, {WrongAnimationType::Rotate, "RotateWrongAnimationSetting"}};
    return table;
}
const std::map<Self::RightAnimationType, std::string>& Self::RightAnimationTypeDictionary()
{
    static const std::map<RightAnimationType, std::string> table{
        {RightAnimationType::None, "NoneRightAnimationSetting"}, {RightAnimationType::Jump, "JumpRightAnimationSetting"}};
    return table;
}
const std::map<Self::MovingAnimationType, std::string>& Self::MovingAnimationTypeDictionary()
{
    static const std::map<MovingAnimationType, std::string> table{
        {MovingAnimationType::Close, "CloseMovingAnimationSetting"},
        {MovingAnimationType::Behind, "BehindMovingAnimationSetting"}};
    return table;
}
const std::map<Self::ComparerType, std::string>& Self::ComparerTypeDictionary()
{
    static const std::map<ComparerType, std::string> table{{ComparerType::Distance, "DistanceComparer"},
                                                           {ComparerType::Tag, "TagsComparer"},
                                                           {ComparerType::DistanceTag, "DistanceTagComparer"}};
    return table;
}
const std::map<Self::MultiDragging, std::string>& Self::MultiDraggingDictionary()
{
    static const std::map<MultiDragging, std::string> table{{MultiDragging::Simple, "SimpleMultiDragging"},
                                                            {MultiDragging::Multiple, "MultipleMultiDragging"}};
    return table;
}
const std::map<Self::DragableObjectType, std::string>& Self::DragableObjectTypeDictionary()
{
    // The text has to match the class and not the enumerator: RectWithScale stands for
    // RectDragableObjectWithScale.
    static const std::map<DragableObjectType, std::string> table{
        {DragableObjectType::Transform, "TransformDrag"},
        {DragableObjectType::RectWithScale, "RectDragableObjectWithScale"},
        {DragableObjectType::RectWithSizeDelta, "RectDragableObjectWithSizeDelta"}};
    return table;
}

// ---- comparers

bool AbstractComparer::Near(engine::Vector3 v1, engine::Vector3 v2, float tolerance)
{
    // Summing the two axes makes the accepted area a diamond, not a circle. With a tolerance of
    // 0.5, offsets of 0.3 and 0.3 add up to 0.6 and fail, although the straight distance is about
    // 0.42. The comparison is strict, so a tolerance of 0 matches nothing.
    return std::fabs(v1.x - v2.x) + std::fabs(v1.y - v2.y) < tolerance;
}

bool DistanceComparer::CompareContinuous(engine::Vector3 v1, engine::Vector3 v2)
{
    // Assigning inside the return keeps IsOverTarget() in step with the result handed back.
    return isOverTarget = Near(v1, v2, error);
}

bool DistanceComparer::CompareFinal(engine::Vector3 v1, engine::Vector3 v2)
{
    // Release is more forgiving than dragging. After Init(0.5), a piece 0.8 away is not over the
    // slot while dragged, but it is when let go.
    return isOverTarget = Near(v1, v2, doubleError);
}

TagComponent::Tag DistanceComparer::Compare(engine::Vector3, engine::Vector3)
{
    // Distance alone cannot name a tag, so the answer is empty. Both flags are cleared as well, so
    // a verdict from CompareFinal has to be read before this call.
    isOverTarget = isWrongSlot = false;
    return TagComponent::Tag::empty;
}

int TagsComparer::Query(engine::Vector3 around, float radius)
{
    // The circle is flat: z is dropped. Callers index buf by the returned count, so it must not
    // exceed the buffer's size.
    return engine::Physics2D::OverlapCircleNonAlloc({around.x, around.y}, radius, std::span(buf));
}

bool TagsComparer::SearchOwn(engine::Vector3 around, float radius)
{
    const int hits = Query(around, radius);
    isOverTarget = false;
    // Stops at the first collider with the own tag. Entries at or beyond the count may be left
    // over from an earlier query and must not be read. A null entry or a collider without a
    // TagComponent is passed over.
    for (int i = 0; i < hits && !isOverTarget; ++i)
        if (auto* t = buf[size_t(i)] ? buf[size_t(i)]->GetComponent<TagComponent>() : nullptr)
            isOverTarget = t->TagsEqual(tag);
    return isOverTarget;
}

// Tells an own slot, a foreign slot and no slot apart, using the wider release radius around the
// piece. The own tag wins wherever it stands among the hits; without it, the last tagged collider
// decides.
TagComponent::Tag TagsComparer::Compare(engine::Vector3, engine::Vector3 v2)
{
    const int hits = Query(v2, doubleError);
    bool found = false;
    TagComponent::Tag remembered = TagComponent::Tag::empty;
    for (int i = 0; i < hits; ++i) {
        auto* t = buf[size_t(i)] ? buf[size_t(i)]->GetComponent<TagComponent>() : nullptr;
        if (!t) continue;
        found = true;
        remembered = t->GetTag();
        // Without this stop, a foreign tag later in the buffer would overwrite the match, and a
        // piece lying over both slots would count as wrong.
        if (remembered == tag) break;
    }
    // Nothing tagged, or an empty tag, counts as a drop beside the slots: neither over the target
    // nor wrong.
    if (!found || remembered == TagComponent::Tag::empty) {
        isOverTarget = isWrongSlot = false;
        return TagComponent::Tag::empty;
    }
    // From here exactly one of the two flags is true.
    isOverTarget = remembered == tag;
    isWrongSlot = !isOverTarget;
    return remembered;
}

bool DistanceTagComparer::CompareContinuous(engine::Vector3 v1, engine::Vector3 v2)
{
    // Replaces the collider search while dragging with the plain distance to the slot point; the
    // release tests stay those of TagsComparer.
    return isOverTarget = Near(v1, v2, error);
}

// ---- moved objects

namespace {
// Chains two tweens of 0.1 s, so onComplete comes about 0.2 s after the press. A cancelled token
// does not stop the scaling, so the piece still returns to its size; it only keeps onComplete from
// running.
void Pulse(engine::Transform* t, engine::Vector3 big, engine::Vector3 back, engine::CancellationToken token,
           std::function<void()> onComplete)
{
    engine::Ref<engine::Transform> ref(t);
    engine::DOScale(t, big, 0.1f).OnComplete([ref, back, token, onComplete] {
        // The object may have been destroyed during the first half. The chain then ends here,
        // without calling onComplete.
        if (!ref) return;
        engine::DOScale(ref.Get(), back, 0.1f).OnComplete([token, onComplete] {
            if (onComplete && !token.IsCancellationRequested()) onComplete();
        });
    });
}
} // namespace

void TransformDrag::Init(engine::SceneObject* go)
{
    rect = go->GetTransform();
    // Saved once, so each pulse aims at 1.05 times this value and back to it. Repeated presses
    // therefore do not make the piece grow: a scale of 2 goes to 2.1 and returns to 2.
    scale = rect->LocalScale();
}

void TransformDrag::DOScale(engine::CancellationToken token, std::function<void()> onComplete)
{
    if (rect) Pulse(rect.Get(), scale * 1.05f, scale, token, std::move(onComplete));
}

void RectDragableObjectWithScale::Init(engine::SceneObject* go)
{
    // The cast gives null for an object with a plain Transform. rect then stays empty, Get()
    // returns null and the pulse does nothing, not even call onComplete.
    rect = dynamic_cast<engine::RectTransform*>(go->GetTransform());
    if (rect) scale = {rect->LocalScale().x, rect->LocalScale().y};
}

// Defined here because turning a RectTransform into its Transform base needs the full class, which
// the header only declares.
engine::Transform* RectDragableObjectWithScale::Get() { return rect.Get(); }

void RectDragableObjectWithScale::DOScale(engine::CancellationToken token, std::function<void()> onComplete)
{
    if (!rect) return;
    // The depth scale becomes 0 at the first press, as the piece is flat.
    Pulse(rect.Get(), {1.05f * scale.x, 1.05f * scale.y, 0}, {scale.x, scale.y, 0}, token, std::move(onComplete));
}

void RectDragableObjectWithSizeDelta::Init(engine::SceneObject* go)
{
    rect = dynamic_cast<engine::RectTransform*>(go->GetTransform());
    if (rect) scale = rect->SizeDelta();
}

engine::Transform* RectDragableObjectWithSizeDelta::Get() { return rect.Get(); }

void RectDragableObjectWithSizeDelta::DOScale(engine::CancellationToken token, std::function<void()> onComplete)
{
    if (!rect) return;
    // The callbacks capture copies of the reference and the size instead of this, so they do not
    // depend on the strategy still existing when a tween ends.
    engine::Ref<engine::RectTransform> ref(rect);
    const engine::Vector2 size = scale;
    engine::DOSizeDelta(rect.Get(), size * 1.05f, 0.1f).OnComplete([ref, size, token, onComplete] {
        if (!ref) return;
        engine::DOSizeDelta(ref.Get(), size, 0.1f).OnComplete([token, onComplete] {
            if (onComplete && !token.IsCancellationRequested()) onComplete();
        });
    });
}

// ---- companion animations

void MultipleMultiDragging::AllToStart()
{
    for (auto& e : Elements) e.DoStart();
}

void MultipleMultiDragging::InitAnimate()
{
    if (useAnimOnEnable) AllToStart();
}

void MultipleMultiDragging::DownAnimate()
{
    for (auto& e : Elements) e.DoEnd();
}

void MultipleMultiDragging::StartUpAnimate()
{
    // Together with EndUpAnimate this returns the companions exactly once per release: at its
    // start when useAnimOnUp is set, otherwise at its end.
    if (useAnimOnUp) AllToStart();
}

void MultipleMultiDragging::EndUpAnimate()
{
    if (!useAnimOnUp) AllToStart();
}

// ---- following

void CloseMovingAnimationSetting::Move(engine::Transform* obj, engine::Vector3 finalPosition)
{
    if (obj) obj->SetPosition(finalPosition);
}

void BehindMovingAnimationSetting::Move(engine::Transform* obj, engine::Vector3 finalPosition)
{
    // The object trails the finger, as it takes `time` seconds to reach the given point.
    if (obj) engine::DOMove(obj, finalPosition, time).SetEase(ease);
}

// ---- right drop

void RightAnimationSetting::SetToTargetScale(engine::Transform* obj, engine::Transform* target)
{
    // Turning and scaling take a fixed 0.3 s, whatever the length of the move. The local scale is
    // copied, so the sizes match on screen only if both parents scale alike.
    if (!useTargetScaleWhenMoveToTarget || !obj || !target) return;
    engine::DORotate(obj, target->EulerAngles(), 0.3f, engine::RotateMode::Fast);
    engine::DOScale(obj, target->LocalScale(), 0.3f);
}

engine::Routine NoneRightAnimationSetting::EndMoving(engine::Transform* obj, engine::Transform* target,
                                                     engine::Vector3 endPosition, std::function<void()> action)
{
    SetToTargetScale(obj, target);
    // The action hangs on the tween's completion, so without an object it is not called.
    if (obj)
        engine::DOMove(obj, endPosition, timeOfMovingToTarget).SetEase(ease).OnComplete([action] {
            if (action) action();
        });
    // Makes the body a coroutine. It finishes as soon as the tween has started, so waiting for
    // this routine does not wait for the move; the action marks the arrival.
    co_return;
}

engine::Routine JumpRightAnimationSetting::EndMoving(engine::Transform* obj, engine::Transform* target,
                                                     engine::Vector3 endPosition, std::function<void()> action)
{
    SetToTargetScale(obj, target);
    if (obj) engine::DOJump(obj, endPosition, jumpPower, 1, 2 * timeOfMovingToTarget).SetEase(ease);
    // With the default time of 1, the jump lasts 2 s and the action runs after 0.5 s, while the
    // piece is still in the air. The wait and the action happen even without an object, and
    // neither obj nor target is touched after the wait, when they may be gone.
    co_await engine::WaitForSeconds{0.5f * timeOfMovingToTarget};
    if (action) action();
}

// ---- wrong drop

engine::Routine NoneWrongAnimationSetting::Play(engine::Transform*, engine::CancellationToken token,
                                                std::function<void()> action)
{
    // There is nothing to show, so the action runs at once.
    if (!token.IsCancellationRequested() && action) action();
    co_return;
}

engine::Routine RotateWrongAnimationSetting::Play(engine::Transform* obj, engine::CancellationToken token,
                                                  std::function<void()> action)
{
    // Created at the first wrong drop and reused for later ones.
    if (!_animationUtility) _animationUtility = std::make_unique<AnimationUtility>(ContextPtr(), this);
    const float seconds = VectorExtension::ToSeconds(animTime);
    if (obj)
        _animationUtility->WrongAnswer(AnimationUtility::TypeOfWrongAnswer::Rotate, obj->GetSceneObject(), angle,
                                       seconds, 1, nullptr);
    // This wait, not the shake, sets when the action runs: the default 300 gives 0.3 s. The token
    // is read after it, so cancelling meanwhile suppresses the action but leaves the shake
    // running.
    co_await engine::WaitForSeconds{seconds};
    if (!token.IsCancellationRequested() && action) action();
}

} // namespace GameContents::Toolkit
