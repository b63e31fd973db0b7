#pragma once

namespace KernUtils {

enum class NetworkTypes { None = 0, Mobile = 1, WiFi = 2 };

// Reachability as the engine reports it.
class InternetManager {
public:
    // Reachable over a carrier data network or a local network.
    static bool IsInternetWorking();
    static NetworkTypes NetworkType();
};

} // namespace KernUtils
