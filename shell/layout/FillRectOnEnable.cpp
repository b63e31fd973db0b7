/*
 * Sizes this rect from the target's current size on enabling, and does nothing if either rect is
 * missing.
 */
#include "shell/layout/FillRectOnEnable.h"

#include "engine/ui/RectTransform.h"

namespace Velmora::UI {

void FillRectOnEnable::Awake() { _rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform()); }

void FillRectOnEnable::OnEnable()
{
    auto* own = _rectTransform.Get();
    auto* target = _targetRect.Get();
    if (!own || !target) return;
    auto size = own->SizeDelta();
    auto targetSize = target->GetRect();
    // With the default flags, an own size of 300 x 50 and a target of 400 x 120 give 300 x 120.
    own->SetSizeDelta({_horizontally ? targetSize.width : size.x, _vertically ? targetSize.height : size.y});
}

} // namespace Velmora::UI
