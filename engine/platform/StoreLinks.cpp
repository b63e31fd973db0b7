/*
 * Builds an app's store link or web link by putting the id after a prefix chosen by store, and
 * opens the store link through Application.
 */
#include "engine/platform/StoreLinks.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

std::string StoreLinks::StorePageUrl(AppStore store, const std::string& appId)
{
    // The id is appended without escaping, so it must already be fit for a URL. With no default
    // label, compilers can warn when a new store has no case here.
    switch (store) {
    case AppStore::GooglePlay: return "market://details?id=" + appId;
    case AppStore::Amazon: return "amzn://apps/android?p=" + appId;
    case AppStore::Apple: return "itms-apps://itunes.apple.com/app/id" + appId;
    }
    return {};
}

std::string StoreLinks::WebPageUrl(AppStore store, const std::string& appId)
{
    switch (store) {
    case AppStore::GooglePlay: return "https://play.google.com/store/apps/details?id=" + appId;
    case AppStore::Amazon: return "https://www.amazon.com/gp/mas/dl/android?p=" + appId;
    case AppStore::Apple: return "https://apps.apple.com/app/id" + appId;
    }
    return {};
}

bool StoreLinks::OpenStorePage(AppStore store, const std::string& appId)
{
    if (appId.empty()) {
        Log::Warning(std::string("Store page of ") + StoreName(store) + ": no app id; nothing opened");
        return false;
    }
    // The result of true means the link was handed over, not that a page came up.
    Application::OpenURL(StorePageUrl(store, appId));
    return true;
}

const char* StoreLinks::StoreName(AppStore store)
{
    switch (store) {
    case AppStore::GooglePlay: return "Google Play";
    case AppStore::Amazon: return "Amazon";
    case AppStore::Apple: return "App Store";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "unknown store";
}

} // namespace engine
