#include "apptoolkit/uikit/widgets/PostponedAction.h"

namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern {

void PostponedAction::InvokeAction() { _routine = StartCoroutine(Wait()); }

void PostponedAction::ResetActionDelay()
{
    if (_routine) StopCoroutine(_routine);
}

engine::Routine PostponedAction::Wait()
{
    co_await engine::WaitForSeconds{_delay};
    _actionResponse.Invoke();
}

} // namespace PelloMiUtils::VxToolkitUtilities::AppUtils::Kern
