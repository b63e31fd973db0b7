#pragma once
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

namespace PelloMi {

// 2D tween shortcuts on an object's transform; the tweens are returned for chaining or awaiting.
class GlidexExtension {
public:
    static void DoKill(engine::SceneObject* obj);
    static engine::Tween DoMove2D(engine::SceneObject* obj, engine::Vector2 position, bool isLocalPosition, float duration,
                                  engine::Ease ease = engine::Ease::OutQuad, float startDelay = 0);
    static engine::Tween DoRotate2D(engine::SceneObject* obj, float rotation, bool isLocalRotation, float duration,
                                    engine::Ease ease = engine::Ease::OutQuad, float startDelay = 0);
    static engine::Tween DoScale2D(engine::SceneObject* obj, float scale, float duration,
                                   engine::Ease ease = engine::Ease::OutQuad, float startDelay = 0);
    // Scale, rotation and move towards `transform` together; returns the move.
    static engine::Tween DoTransform2D(engine::SceneObject* obj, engine::Transform* transform, float duration,
                                       bool isLocalMove, bool isLocalRotation, engine::Ease ease = engine::Ease::OutQuad,
                                       float startDelay = 0);
};

} // namespace PelloMi
