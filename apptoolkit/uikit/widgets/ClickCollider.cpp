/*
 * Logs each pointer click and then invokes the click event, so listeners run inside the pointer
 * callback after the log line.
 */
#include "apptoolkit/uikit/widgets/ClickCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

void ClickCollider::OnPointerClick(engine::PointerEventData&)
{
    engine::Log::Info("OnPointerClick --------------------------------------------------");
    _clickHandler.Invoke();
}

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
