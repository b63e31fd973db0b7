/*
 * Sets the size from the parent's rect on each enable, for the chosen axes only. Awake must have
 * stored the transform first.
 */
#include "shell/layout/StretchToParentOnEnable.h"

#include "shell/layout/LoginScreenOrientationManager.h"

#include "engine/ui/RectTransform.h"

namespace Velmora::UI {

void StretchToParentOnEnable::Awake() { _rectTransform = dynamic_cast<engine::RectTransform*>(GetTransform()); }

void StretchToParentOnEnable::OnEnable()
{
    auto* own = _rectTransform.Get();
    auto* parent = own ? own->ParentRectTransform() : nullptr;
    if (!parent) return;
    float pw = parent->GetRect().width;
    float ph = parent->GetRect().height;
    auto* login = LoginScreenOrientationManager::Instance();
    // Without a login manager the layout counts as not portrait, so nothing is swapped.
    bool portrait = login && login->CurrentOrientation() == LoginScreenOrientationManager::Orientation::Portrait;
    auto size = own->SizeDelta();
    // A parent of 800 by 600 gives a width of 800, or 600 in portrait; an axis that is off keeps
    // its size.
    if (_horizontally) size.x = portrait ? ph : pw;
    if (_vertically) size.y = portrait ? pw : ph;
    own->SetSizeDelta(size);
}

} // namespace Velmora::UI
