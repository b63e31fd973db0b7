#pragma once
#include "engine/async/Task.h"
#include "engine/core/Vector.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace PelloMi {

// Child lists, collider switches, drag arithmetic and two tween-driven effects for transforms.
class TransformExtension {
public:
    static std::vector<engine::Transform*> GetAllChildren(engine::Transform* tr);
    static void SetItemsColliderEnabled(const std::vector<engine::Transform*>& list, bool enabled);
    static void SetColliderEnabled(engine::Transform* item, bool enabled);
    // The main camera's world point of a screen point (pixels) at depth 0, with z 0.
    static engine::Vector3 ConvertScreenToWorld(engine::Vector2 screenPosition);
    // The offset between an object and the finger, kept while dragging with MoveToPosition.
    static engine::Vector2 GetTouchDeltaPosition(engine::Transform* touchedTransform, engine::Vector2 touchedPosition);
    static void MoveToPosition(engine::Transform* touchedTransform, engine::Vector2 touchedPosition,
                               engine::Vector2 deltaPosition);
    // Rotates by -rotation, +2 rotation and -rotation degrees about z (linear, blended with other
    // rotations) over duration, 2 duration and duration, then calls back.
    static engine::Task<> DoShake(engine::Transform* transform, std::function<void(engine::Transform*)> actionOnComplete,
                                  int rotation, float duration);
    // Turns to `rotation` while scaling up by `addScale`, then scales back without waiting.
    static engine::Task<> DoReflection(engine::Transform* touchTransform, float originalScale, float addScale,
                                       float rotation, float duration);
};

} // namespace PelloMi
