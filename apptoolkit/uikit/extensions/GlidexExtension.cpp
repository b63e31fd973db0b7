/*
 * Starts move, rotate and scale tweens on an object's transform, in local or world space where
 * that applies, with ease and delay set. A null object gives an empty tween instead of a failure.
 * DoTransform2D combines the three single tweens, and DoKill stops tweens by their transform.
 */
#include "apptoolkit/uikit/extensions/GlidexExtension.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace PelloMi {

void GlidexExtension::DoKill(engine::SceneObject* obj)
{
    if (obj) engine::Tweens::KillTarget(obj->GetTransform());
}

engine::Tween GlidexExtension::DoMove2D(engine::SceneObject* obj, engine::Vector2 position, bool isLocalPosition,
                                        float duration, engine::Ease ease, float startDelay)
{
    if (!obj) return {};
    // z is driven to 0 in the chosen space, so an object at depth 5 ends at depth 0.
    engine::Vector3 end{position.x, position.y, 0};
    engine::Tween tween = isLocalPosition ? engine::DOLocalMove(obj->GetTransform(), end, duration)
                                          : engine::DOMove(obj->GetTransform(), end, duration);
    tween.SetEase(ease).SetDelay(startDelay);
    return tween;
}

engine::Tween GlidexExtension::DoRotate2D(engine::SceneObject* obj, float rotation, bool isLocalRotation, float duration,
                                          engine::Ease ease, float startDelay)
{
    if (!obj) return {};
    // The x and y angles are driven to 0 along with the turn around z.
    engine::Vector3 end{0, 0, rotation};
    engine::Tween tween = isLocalRotation ? engine::DOLocalRotate(obj->GetTransform(), end, duration)
                                          : engine::DORotate(obj->GetTransform(), end, duration);
    tween.SetEase(ease).SetDelay(startDelay);
    return tween;
}

engine::Tween GlidexExtension::DoScale2D(engine::SceneObject* obj, float scale, float duration, engine::Ease ease,
                                         float startDelay)
{
    if (!obj) return {};
    engine::Tween tween = engine::DOScale(obj->GetTransform(), scale, duration);
    tween.SetEase(ease).SetDelay(startDelay);
    return tween;
}

engine::Tween GlidexExtension::DoTransform2D(engine::SceneObject* obj, engine::Transform* transform, float duration,
                                             bool isLocalMove, bool isLocalRotation, engine::Ease ease, float startDelay)
{
    if (!obj || !transform) return {};
    // Only the target's x scale is read and applied to all axes, so a target of (2, 3, 1) gives 2
    // throughout. It is the local scale, whatever the two flags say.
    DoScale2D(obj, transform->LocalScale().x, duration, ease, startDelay);
    // The angle is read in the same space the tween runs in; mixing them would end at a wrong
    // angle under a rotated parent.
    DoRotate2D(obj, isLocalRotation ? transform->LocalEulerAngles().z : transform->EulerAngles().z, isLocalRotation,
               duration, ease, startDelay);
    // The target's values are read once, so a target that moves during the tween is not followed.
    engine::Vector3 target = isLocalMove ? transform->LocalPosition() : transform->Position();
    // Killing the returned move leaves the scale and rotation running; DoKill on the object
    // reaches all three.
    return DoMove2D(obj, {target.x, target.y}, isLocalMove, duration, ease, startDelay);
}

} // namespace PelloMi
