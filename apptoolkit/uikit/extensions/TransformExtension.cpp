/*
 * Provides collider switches, drag helpers and two awaitable tween effects for transforms. A drag
 * takes the offset once with GetTouchDeltaPosition, then passes it to MoveToPosition for each new
 * finger position; both convert through ConvertScreenToWorld. The effects hold their target in a
 * Ref and test it again after each wait, since the object may be gone by then.
 */
#include "apptoolkit/uikit/extensions/TransformExtension.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/ScreenProjection.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenAwait.h"

namespace PelloMi {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

std::vector<Transform*> TransformExtension::GetAllChildren(Transform* tr)
{
    return tr ? tr->Children() : std::vector<Transform*>{};
}

void TransformExtension::SetItemsColliderEnabled(const std::vector<Transform*>& list, bool enabled)
{
    // Null entries and items without a collider are skipped by the callee, so the list needs no
    // filtering.
    for (Transform* item : list) SetColliderEnabled(item, enabled);
}

void TransformExtension::SetColliderEnabled(Transform* item, bool enabled)
{
    if (!item) return;
    if (auto* collider = item->GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

Vector3 TransformExtension::ConvertScreenToWorld(Vector2 screenPosition)
{
    Vector3 world;
    engine::ScreenProjection::ScreenToWorld(nullptr, {screenPosition.x, screenPosition.y, 0}, world);
    world.z = 0;
    return world;
}

// With the object at (3, 2) and the finger at world (1, 1), the offset is (2, 1). When the finger
// reaches (4, 1), MoveToPosition puts the object at (6, 2), so it doesn't jump to the finger.
Vector2 TransformExtension::GetTouchDeltaPosition(Transform* touchedTransform, Vector2 touchedPosition)
{
    if (!touchedTransform) return {};
    Vector3 delta = touchedTransform->Position() - ConvertScreenToWorld(touchedPosition);
    return {delta.x, delta.y};
}

void TransformExtension::MoveToPosition(Transform* touchedTransform, Vector2 touchedPosition, Vector2 deltaPosition)
{
    if (!touchedTransform) return;
    Vector3 world = ConvertScreenToWorld(touchedPosition);
    touchedTransform->SetPosition({world.x + deltaPosition.x, world.y + deltaPosition.y, 0});
}

engine::Task<> TransformExtension::DoShake(Transform* transform, std::function<void(Transform*)> actionOnComplete,
                                           int rotation, float duration)
{
    engine::Ref<Transform> target(transform);
    const float r = float(rotation);
    // The turns add up to zero, so the object ends where it began. With rotation 10 and duration
    // 0.1 it goes to -10, then +10, then 0 degrees in 0.4 seconds, at one constant speed.
    const std::pair<float, float> turns[] = {{-r, duration}, {2 * r, 2 * duration}, {-r, duration}};
    for (auto [by, seconds] : turns) {
        if (!target) co_return;
        engine::Tween turn = engine::DOBlendableRotateBy(target.Get(), {0, 0, by}, seconds);
        turn.SetEase(engine::Ease::Linear);
        engine::Task<> done = engine::AwaitCompletion(turn);
        co_await done;
    }
    // The callback is optional and is skipped when the target has gone.
    if (actionOnComplete && target) actionOnComplete(target.Get());
}

engine::Task<> TransformExtension::DoReflection(Transform* touchTransform, float originalScale, float addScale,
                                                float rotation, float duration)
{
    engine::Ref<Transform> target(touchTransform);
    if (!target) co_return;
    // Earlier tweens on this target are stopped first so that they can't compete with the new
    // rotation and scale.
    engine::Tweens::KillTarget(target.Get());
    engine::DORotate(target.Get(), {0, 0, rotation}, duration);
    engine::Tween grow = engine::DOScale(target.Get(), originalScale + addScale, duration);
    engine::Task<> grown = engine::AwaitCompletion(grow);
    co_await grown;
    // With an original scale of 1 and 0.2 added, the object grows to 1.2 and returns to 1; the
    // rotation is not turned back.
    if (target) engine::DOScale(target.Get(), originalScale, duration);
}

} // namespace PelloMi
