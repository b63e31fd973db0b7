/*
 * Copies the source rect's width and height to its own rect on every late update, or on demand.
 */
#include "shell/layout/SourceRectSizer.h"

#include "engine/ui/RectTransform.h"

namespace Velmora::UI {

void SourceRectSizer::Rebuild()
{
    auto* from = source.Get();
    auto* rect = dynamic_cast<engine::RectTransform*>(GetTransform());
    // Skips a missing source and a rect that is its own source.
    if (!from || !rect || from == rect) return;
    const auto r = from->GetRect();
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, r.width);
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, r.height);
}

} // namespace Velmora::UI
