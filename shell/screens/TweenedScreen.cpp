/*
 * Scales up the child rects with random timing on the way in and fades the canvas group on the way
 * out, then reports each end to the base class.
 */
#include "shell/screens/TweenedScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::ScreenMgr {

void TweenedScreen::OnAnimationIn()
{
    if (auto* group = canvasGroup.Get()) {
        engine::Tweens::KillTarget(group);
        group->SetAlpha(1);
    }
    for (auto* rect : GetSceneObject()->GetComponentsInChildren<engine::RectTransform>(true)) {
        // The search also returns the screen's own rect, which must keep its scale.
        if (rect == GetTransform()) continue;
        rect->SetLocalScale(engine::Vector3::Zero());
        engine::DOScale(rect, 1.0f, engine::Random::Range(0.2f, 0.7f))
            .SetDelay(engine::Random::Range(0.0f, 0.6f))
            .SetEase(engine::Ease::OutBack);
    }
    engine::Ref<TweenedScreen> self(this);
    // A fixed time, not the last piece's end: a delay near 0.6 and a duration near 0.7 leave a
    // piece moving until about 1.3 s.
    engine::Tweens::DelayedCall(0.5f, [self] {
        if (self) self->OnAnimationInEnd();
    });
}

void TweenedScreen::OnAnimationOut()
{
    engine::Ref<TweenedScreen> self(this);
    auto* group = canvasGroup.Get();
    // With nothing to fade, the out-animation ends at once.
    if (!group) {
        OnAnimationOutEnd();
        return;
    }
    engine::Tweens::KillTarget(group);
    engine::DOFade(group, 0.0f, 0.5f).SetEase(engine::Ease::OutCubic).SetLink(this).OnComplete([self] {
        if (self) self->OnAnimationOutEnd();
    });
}

} // namespace Velmora::ScreenMgr
