/*
 * Builds a white overlay and fades its alpha to cover and uncover a scene change. Show and Hide
 * run FadeIn and FadeOut through the shared gating, each with its own flag, and raise their
 * finished event after a completed fade. Initialize has to come first: without the canvas group a
 * fade returns at once and still counts as finished.
 */
#include "shell/scenes/WhiteScreenSceneTransitionView.h"

#include "shell/scenes/TransitionMove.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/tween/TweenAwait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Velmora::Scenes {

WhiteScreenSceneTransitionView::WhiteScreenSceneTransitionView(float defaultDuration) : _defaultDuration(defaultDuration) {}

// Running moves hold their own pointer to this anchor, so they can still read it once the view is
// gone.
WhiteScreenSceneTransitionView::~WhiteScreenSceneTransitionView() { _life->alive = false; }

void WhiteScreenSceneTransitionView::Initialize()
{
    // A group that still exists means the overlay is built; going on would create a second canvas.
    if (_canvasGroup) return;
    auto* root = engine::SceneObject::CreateWith<engine::RectTransform>(ObjectName);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(SortingOrder);
    root->AddComponent<engine::CanvasScaler>();
    root->AddComponent<engine::GraphicRaycaster>();

    auto* imageObject = engine::SceneObject::CreateWith<engine::RectTransform>("Image", root->GetTransform());
    auto* image = imageObject->AddComponent<engine::Image>();
    image->SetColor(engine::Color(1, 1, 1, 1));
    static_cast<engine::RectTransform*>(imageObject->GetTransform())->SetSizeDelta({5000, 5000});

    auto* group = root->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    _canvasGroup = group;
    engine::Object::KeepAcrossSceneLoads(root);
    // Has to follow the assignment of `_canvasGroup`, since SetInputBlocking does nothing while
    // that is null.
    SetInputBlocking(false);
}

void WhiteScreenSceneTransitionView::SetInputBlocking(bool blocking)
{
    if (auto* group = _canvasGroup.Get()) {
        group->SetBlocksRaycasts(blocking);
        group->SetInteractable(blocking);
    }
}

engine::Task<> WhiteScreenSceneTransitionView::Show(engine::CancellationToken token, float duration)
{
    // Copied into the coroutine's frame: after the await `this` may be gone, and `_life` could no
    // longer be reached through it.
    auto life = _life;
    // Lambdas are named before the co_await: GCC 12 destroys closure temporaries of a co_await
    // expression twice.
    std::function<bool()> inProgress = [this] { return IsInProgress(); };
    std::function<engine::Task<>()> fade = [this, token, duration] { return FadeIn(token, duration); };
    bool finished = co_await RunTransitionMove(life, _isShowInProgress, inProgress, token, fade);
    if (finished && life->alive) _onShowFinished.Raise();
}

engine::Task<> WhiteScreenSceneTransitionView::Hide(engine::CancellationToken token, float duration)
{
    auto life = _life;
    // Lambdas are named before the co_await: GCC 12 destroys closure temporaries of a co_await
    // expression twice.
    std::function<bool()> inProgress = [this] { return IsInProgress(); };
    std::function<engine::Task<>()> fade = [this, token, duration] { return FadeOut(token, duration); };
    bool finished = co_await RunTransitionMove(life, _isHideInProgress, inProgress, token, fade);
    if (finished && life->alive) _onHideFinished.Raise();
}

engine::Task<> WhiteScreenSceneTransitionView::FadeIn(engine::CancellationToken token, float duration)
{
    // Blocked before the fade starts, so the old scene takes no touches while the cover is still
    // translucent.
    SetInputBlocking(true);
    auto* group = _canvasGroup.Get();
    if (!group) co_return;
    // Show and Hide have separate flags and can overlap; without this the older fade would go on
    // writing the same alpha.
    engine::Tweens::KillTarget(group);
    if (duration == 0) {
        group->SetAlpha(1);
        co_return;
    }
    // A negative duration asks for the default: -1 gives `_defaultDuration`, 0.25 gives 0.25 s.
    // Zero was handled above.
    float seconds = duration < 0 ? _defaultDuration : duration;
    // A cover that is already opaque needs no tween, so the move ends at once.
    if (group->Alpha() < 1)
        co_await engine::AwaitCompletion(engine::DOFade(group, 1.0f, seconds).SetEase(engine::Ease::Linear), token);
}

engine::Task<> WhiteScreenSceneTransitionView::FadeOut(engine::CancellationToken token, float duration)
{
    // Touches reach the new scene while the cover fades.
    SetInputBlocking(false);
    auto* group = _canvasGroup.Get();
    if (!group) co_return;
    engine::Tweens::KillTarget(group);
    if (duration == 0) {
        group->SetAlpha(0);
        co_return;
    }
    float seconds = duration < 0 ? _defaultDuration : duration;
    // The time isn't scaled to the distance left: a cover at alpha 0.4 still takes the full
    // `seconds` to reach 0.
    if (group->Alpha() > 0)
        co_await engine::AwaitCompletion(engine::DOFade(group, 0.0f, seconds).SetEase(engine::Ease::Linear), token);
}

} // namespace Velmora::Scenes
