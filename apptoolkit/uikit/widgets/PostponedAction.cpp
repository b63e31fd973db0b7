/*
 * Runs a routine that sleeps for _delay and then raises the event, keeping the handle so the wait
 * can be stopped before that.
 */
#include "apptoolkit/uikit/widgets/PostponedAction.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

void PostponedAction::InvokeAction() { _routine = StartRoutine(Wait()); }

void PostponedAction::ResetActionDelay()
{
    if (_routine) StopRoutine(_routine);
}

engine::Routine PostponedAction::Wait()
{
    co_await engine::WaitForSeconds{_delay};
    _actionResponse.Invoke();
}

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
