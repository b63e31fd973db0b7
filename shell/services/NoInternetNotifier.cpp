/*
 * Shows a native offline alert from Initialize when the internet manager reports no working
 * connection, with a static flag shared by all instances to hold back repeats.
 */
#include "shell/services/NoInternetNotifier.h"

#include "engine/platform/NativeDialogs.h"

#include <stdexcept>

namespace Velmora::Internet {

NoInternetNotifier::NoInternetNotifier(std::shared_ptr<IInternetManager> internetManager)
    : _internetManager(std::move(internetManager))
{
    if (!_internetManager) throw std::invalid_argument("NoInternetNotifier needs an internet manager");
}

void NoInternetNotifier::Initialize()
{
    // Returning before the flag is set leaves the alert available to a later Initialize that finds
    // the connection gone.
    if (_internetManager->IsInternetWorking()) return;
    if (s_isNotified) return;
    s_isNotified = true;
    // Straight to the platform, not through the dialog queue.
    engine::NativeDialogs::Platform().ShowAlert(Title, Message, "OK", nullptr);
}

} // namespace Velmora::Internet
