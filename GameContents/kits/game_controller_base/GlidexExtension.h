#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
class SkeletonAnimation;
class SkeletonGraphic;
class Transform;
} // namespace engine

namespace GameContents::GameControllerKit {

// Tween shorthands on scene objects in the plane; each returns its tween to chain or await.
// The world skeleton's colour and fade are the toolkit's.
class GlidexExtension {
public:
    static void DoKill(engine::SceneObject* target);
    static engine::Tween DoMove2D(engine::SceneObject* target, engine::Vector2 position, bool local, float duration,
                                  engine::Ease ease = engine::Ease::OutQuad, float delay = 0);
    static engine::Tween DoRotate2D(engine::SceneObject* target, float angle, bool local, float duration,
                                    engine::Ease ease = engine::Ease::OutQuad, float delay = 0);
    static engine::Tween DoScale2D(engine::SceneObject* target, float scale, float duration,
                                   engine::Ease ease = engine::Ease::OutQuad, float delay = 0);
    // Scales to the reference's x scale, turns to its z angle and moves to its x, y; returns the move.
    static engine::Tween DoTransform2D(engine::SceneObject* target, const engine::Transform& reference, float duration,
                                       bool localMove, bool localRotation, engine::Ease ease = engine::Ease::OutQuad,
                                       float delay = 0);
    static engine::Tween DOColor(engine::SkeletonGraphic* target, engine::Color color, float duration);
    static engine::Tween DOColor(engine::SkeletonAnimation* target, engine::Color color, float duration);
    static engine::Tween DOFade(engine::SkeletonAnimation* target, float alpha, float duration);
};

} // namespace GameContents::GameControllerKit
