#pragma once
// The maker's own web services beside the account API, at their real paths: measurement events,
// the ad-attribution record and the app-version check.
#include "tools/devserver/Api.h"

#include <deque>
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
    // `document`: the body as ParseBounded read it.
    MakerAnswer Serve(const std::string& route, const Json& document);
    // The event documents kept, in arrival order: a JSON array's text.
    std::string Events() const;
    void ClearEvents();

    // The events kept at most, in count and in bytes (as compact text); past either the oldest go.
    static constexpr size_t MaxEvents = 1000;
    static constexpr size_t MaxEventBytes = size_t(8) << 20;

private:
    MakerAnswer PostEvent(const Json& document);
    static MakerAnswer PostAttribution(const Json& document);
    MakerAnswer CheckVersion(const Json& document) const;

    MakerSettings _settings;
    mutable std::mutex _mutex;
    // Each as its compact text: a parsed document holds many times its text.
    std::deque<std::string> _events;
    size_t _eventBytes = 0;
};

// "MIN,LATEST" (whole numbers of at least 0); false when it does not fit.
bool ParseAppVersions(const std::string& text, MakerSettings& settings);

} // namespace velmora::devserver
