/*
 * Gives the row's gap its drop position and its fade-out; the fade's callback runs even when the
 * object has no picture.
 */
#include "GameContents/kits/math_kit/row/Hidden.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Image.h"

namespace GameContents::MathKit {

engine::Vector2 Hidden::SnapPosition() const
{
    auto p = GetTransform()->Position();
    return {p.x, p.y};
}

void Hidden::Fade(std::function<void()> finishCallback)
{
    auto* picture = GetSceneObject()->GetComponent<engine::Image>();
    // With no picture to tween, the callback runs at once, inside this call.
    if (!picture) {
        if (finishCallback) finishCallback();
        return;
    }
    engine::DOFade(picture, 0.0f, _fadeTime).OnComplete([finishCallback] {
        if (finishCallback) finishCallback();
    });
}

} // namespace GameContents::MathKit
