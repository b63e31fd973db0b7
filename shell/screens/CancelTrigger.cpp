/*
 * Forwards a cancel event unless the handler is disabled or no callback is set.
 */
#include "shell/screens/CancelTrigger.h"

namespace Velmora::ScreenMgr {

void CancelTrigger::OnCancel(engine::BaseEventData& eventData)
{
    if (disableCancelHandler || !cancel) return;
    cancel(eventData);
}

} // namespace Velmora::ScreenMgr
