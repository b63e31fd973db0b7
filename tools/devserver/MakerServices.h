#pragma once
// The maker's own web services beside the account API, at their real paths: measurement events,
// the ad-attribution record and the app-version check.
#include "tools/devserver/Api.h"

#include <mutex>
#include <string>
#include <vector>

namespace velmora::devserver {

struct MakerSettings {
    int minimumBuild = 1; // the version check's minimum required build
    int latestBuild = 1;  // and its latest build
};

struct MakerAnswer {
    int httpStatus = 200;
    std::string body;
};

class MakerServices {
public:
    static constexpr const char* EventsPath = "apps/stat/events";
    static constexpr const char* AttributionPath = "stat/ads/apple/search-ads";
    static constexpr const char* VersionPath = "version-manager/shared-api/check-version";

    explicit MakerServices(MakerSettings settings) : _settings(settings) {}

    // The route name ("apps/stat/events") of a raw path, or empty when it is none of these.
    static std::string RouteOf(const std::string& method, const std::string& rawPath);
    MakerAnswer Serve(const std::string& route, const std::string& body);
    // Every event document received, in arrival order.
    Json Events() const;
    void ClearEvents();

private:
    MakerAnswer PostEvent(const std::string& body);
    static MakerAnswer PostAttribution(const std::string& body);
    MakerAnswer CheckVersion(const std::string& body) const;

    MakerSettings _settings;
    mutable std::mutex _mutex;
    Json _events = Json::array();
};

// "MIN,LATEST" (whole numbers of at least 0); false when it does not fit.
bool ParseAppVersions(const std::string& text, MakerSettings& settings);

} // namespace velmora::devserver
