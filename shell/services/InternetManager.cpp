/*
 * Maps the engine's reachability to NetworkTypes, and derives the yes-or-no answer from that same
 * mapping so the two agree.
 */
#include "shell/services/InternetManager.h"

#include "engine/core/Application.h"

namespace Velmora {

bool InternetManager::IsInternetWorking() const { return NetworkType() != NetworkTypes::None; }

NetworkTypes InternetManager::NetworkType() const
{
    switch (engine::Application::InternetReachability()) {
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return NetworkTypes::Mobile;
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return NetworkTypes::WiFi;
    // Any value other than the two above counts as no network.
    default: return NetworkTypes::None;
    }
}

} // namespace Velmora
