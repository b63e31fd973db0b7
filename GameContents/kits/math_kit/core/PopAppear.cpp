/*
 * Shows a piece by activating its object and tweening its scale from zero to one, timed by the
 * shared settings.
 */
#include "GameContents/kits/math_kit/core/PopAppear.h"

#include "GameContents/kits/math_kit/core/Settings.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace GameContents::MathKit {

void PopAppear(engine::Component* piece, std::function<void()> finishCallback)
{
    piece->GetSceneObject()->SetActive(true);
    piece->GetTransform()->SetLocalScale({0, 0, 0});
    auto* settings = Settings::Inst();
    // Without a settings singleton the time is 0 and the ease unset, and the callback still hangs
    // on the tween's completion.
    engine::DOScale(piece->GetTransform(), 1.0f, settings ? settings->CommonAppearTime() : 0.0f)
        .SetEase(settings ? settings->CommonAppearEase() : engine::Ease::Unset)
        .OnComplete([finishCallback] {
            if (finishCallback) finishCallback();
        });
}

} // namespace GameContents::MathKit
