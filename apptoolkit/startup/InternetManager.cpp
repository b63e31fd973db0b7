/*
 * Reads the engine's reachability value afresh on each call and turns it into a yes or no, or into
 * a kind of network.
 */
#include "apptoolkit/startup/InternetManager.h"

#include "engine/core/Application.h"

namespace KernUtils {

bool InternetManager::IsInternetWorking()
{
    auto reachability = engine::Application::InternetReachability();
    return reachability == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           reachability == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

NetworkTypes InternetManager::NetworkType()
{
    switch (engine::Application::InternetReachability()) {
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return NetworkTypes::WiFi;
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return NetworkTypes::Mobile;
    // Every value other than the two above reads as None, matching a false from IsInternetWorking.
    default: return NetworkTypes::None;
    }
}

} // namespace KernUtils
