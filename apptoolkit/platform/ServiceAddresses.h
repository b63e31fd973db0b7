#pragma once
#include <string>

namespace PelloMi {

// Where the maker's own web services are: one scheme and host, each service under its fixed
// path. The host is the built-in one unless the launch set another (the command line's
// --services-url). Held by the current engine.
class ServiceAddresses {
public:
    static constexpr const char* DefaultHost = "https://services.velmora.app";

    static const std::string& Host();
    // True once the launch named a host of its own.
    static bool IsHostGiven() { return Host() != DefaultHost; }
    // Trailing slashes are dropped; an empty host restores the built-in one.
    static void SetHost(std::string schemeAndHost);

    // The shelf of the maker's other apps: its base, ending in "/".
    static std::string Shelf() { return Host() + "/shelf/v3/"; }
    // The content-fed parents' pages: their base, ending in "/".
    static std::string ParentsPages() { return Host() + "/apps-parents-page/for-parents/"; }
    // The app-version check.
    static std::string VersionCheck() { return Host() + "/version-manager/shared-api/check-version"; }
    // The statistics events.
    static std::string Statistics() { return Host() + "/apps/stat/events"; }
    // The ad-attribution record, on the statistics service's host.
    static std::string AdAttribution() { return Host() + "/stat/ads/apple/search-ads"; }
};

} // namespace PelloMi
