/*
 * Switches input blocking and fades an alpha group on behalf of the base class's Show and Hide.
 * Both directions end in FadeTo and differ only in the target alpha. With no group set the fade
 * returns at once, and the base still raises its finished event.
 */
#include "shell/scenes/WhiteScreenTransitionView.h"

#include "engine/async/CancellationToken.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TweenAwait.h"
#include "engine/ui/CanvasGroup.h"

namespace Velmora::Scenes {

engine::Task<> WhiteScreenTransitionView::OnShow(engine::CancellationToken, float duration)
{
    if (auto* group = _canvasGroup.Get()) {
        group->SetBlocksRaycasts(true);
        group->SetInteractable(true);
    }
    return FadeTo(1, duration);
}

engine::Task<> WhiteScreenTransitionView::OnHide(engine::CancellationToken, float duration)
{
    if (auto* group = _canvasGroup.Get()) {
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
    return FadeTo(0, duration);
}

engine::Task<> WhiteScreenTransitionView::FadeTo(float alpha, float duration)
{
    auto* group = _canvasGroup.Get();
    if (!group) co_return;
    engine::Tweens::KillTarget(group);
    if (duration == 0) {
        group->SetAlpha(alpha);
        co_return;
    }
    // With `_duration` at 0.5, a duration of -1 fades for 0.5 s and one of 0.2 for 0.2 s.
    float seconds = duration < 0 ? _duration : duration;
    // Target 0 at alpha 0.3 gives true; target 1 at alpha 1 gives false, and no tween starts.
    bool needed = alpha > group->Alpha() || alpha < group->Alpha();
    if (needed)
        co_await engine::AwaitCompletion(engine::DOFade(group, alpha, seconds).SetEase(engine::Ease::Linear),
                                         engine::GetCancellationTokenOnDestroy(this));
}

} // namespace Velmora::Scenes
