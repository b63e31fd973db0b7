#pragma once
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"

#include <functional>
#include <utility>

namespace GameContents::LantorixKit {

// The wrong answer's wiggle: to -15 degrees about the view axis, to +15, back to 0 (0.15, 0.3,
// 0.15 s), then `then`. It dies with the object, `then` unrun.
inline void Wiggle(engine::Transform* transform, std::function<void()> then)
{
    if (!transform) return;
    auto wiggle = engine::Sequence::Create();
    wiggle.Append(engine::DOLocalRotate(transform, {0, 0, -15}, 0.15f))
        .Append(engine::DOLocalRotate(transform, {0, 0, 15}, 0.3f))
        .Append(engine::DOLocalRotate(transform, {0, 0, 0}, 0.15f));
    if (then) wiggle.OnComplete(std::move(then));
    wiggle.SetLink(transform->GetSceneObject());
}

} // namespace GameContents::LantorixKit
