#pragma once

namespace Velmora {

enum class NetworkTypes { None = 0, Mobile = 1, WiFi = 2 };

// The injectable face of the device's reachability.
class IInternetManager {
public:
    virtual ~IInternetManager() = default;
    // True when the device reaches a network by carrier data or by a local network.
    virtual bool IsInternetWorking() const = 0;
    virtual NetworkTypes NetworkType() const = 0;
};

} // namespace Velmora
