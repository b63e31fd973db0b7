/*
 * Moves the left and right edges of a rect by equal amounts so that it becomes `backgroundWidth`
 * wide, if the canvas is wider than that.
 */
#include "shell/layout/RectTransformToSizeBackground.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Velmora {

void RectTransformToSizeBackground::Init()
{
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform());
    auto* rect = rectTransform.Get();
    auto* c = canvas.Get();
    if (!rect || !c) return;
    auto* canvasRect = dynamic_cast<engine::RectTransform*>(c->GetTransform());
    if (!canvasRect || !(canvasRect->SizeDelta().x > float(backgroundWidth))) return;
    float w = rect->GetRect().width;
    // Half the surplus per side: a rect 2749 wide and a background of 2349 give 200. Once fitted,
    // another call gives 0.
    float d = (w - float(backgroundWidth)) / 2;
    auto min = rect->OffsetMin();
    auto max = rect->OffsetMax();
    rect->SetOffsetMin({min.x + d, min.y});
    rect->SetOffsetMax({max.x - d, max.y});
}

} // namespace Velmora
