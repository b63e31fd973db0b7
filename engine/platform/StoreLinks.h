#pragma once
#include <string>

namespace engine {

enum class AppStore { Apple, GooglePlay, Amazon };

// Addresses of an app's page in a store, and opening them through Application::OpenURL
// (recorded and logged there; a desktop browser opens them only when enabled).
class StoreLinks {
public:
    // The store app's own link: "market://details?id=<id>", "amzn://apps/android?p=<id>",
    // "itms-apps://itunes.apple.com/app/id<id>" (an Apple id is the number only).
    static std::string StorePageUrl(AppStore store, const std::string& appId);
    // The same page on the web, for a device without the store app.
    static std::string WebPageUrl(AppStore store, const std::string& appId);
    // Opens the store page; false (and a warning) for an empty id.
    static bool OpenStorePage(AppStore store, const std::string& appId);
    static const char* StoreName(AppStore store);
};

} // namespace engine
