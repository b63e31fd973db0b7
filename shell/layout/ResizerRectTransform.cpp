/*
 * Animates a layout element's minimum height to zero when the keyboard opens and back to its
 * initial value when it closes. Init stores the element and that height; Resize stops the running
 * tween and starts one from the current height.
 */
#include "shell/layout/ResizerRectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutElement.h"

namespace Velmora {

void ResizerRectTransform::Init()
{
    _betterLayout = GetSceneObject()->GetComponent<engine::LayoutElement>();
    if (auto* layout = _betterLayout.Get()) _initialOffsetBottom = layout->MinHeight();
}

void ResizerRectTransform::Resize(bool isOpenKeyboard)
{
    // Covers a call made before Awake, or an element that was not found then.
    if (!_betterLayout) Init();
    KillTween();
    // The lambdas capture this copy and not the component, and check it at each step, so the
    // element may vanish during the tween.
    engine::Ref<engine::LayoutElement> layout = _betterLayout;
    if (!layout) return;
    // With an initial height of 300, closing the keyboard when the height is at 120 animates from
    // 120 to 300.
    float target = isOpenKeyboard ? 0.0f : _initialOffsetBottom;
    _resizeTween = engine::Tweens::To([layout] { return layout ? layout->MinHeight() : 0.0f; },
                                      [layout](float v) {
                                          if (auto* l = layout.Get()) l->SetMinHeight(v);
                                      },
                                      target, ResizeSeconds)
                       .SetEase(engine::Ease::Linear)
                       .SetUpdate(engine::UpdateType::Late)
                       .SetTarget(GetSceneObject());
}

void ResizerRectTransform::KillTween()
{
    if (_resizeTween.IsActive()) _resizeTween.Kill();
    _resizeTween = {};
}

} // namespace Velmora
