#include "shell/layout/UIFadeScrollView.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Velmora {

void UIFadeScrollView::Update()
{
    auto* scroll = scrollRect.Get();
    auto* group = canvasGroup.Get();
    if (!scroll || !group) return;
    po = scroll->HorizontalNormalizedPosition();
    // A zero span would make the alpha infinite or not a number.
    if (end == 0) return;
    group->SetAlpha((po - offset) / end);
}

} // namespace Velmora
