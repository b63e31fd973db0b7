/*
 * Remembers the bundle name recorded for each URL and uses it to find and unload the loaded bundle
 * later. Retain writes the record, and Release takes it out and then searches the engine's loaded
 * bundles by name. The map has no lock.
 */
#include "httx/Sources/AssetBundlePool.h"

#include "httx/Context.h"
#include "httx/Loggers/ILogger.h"
#include "httx/Loggers/LogMasker.h"
#include "httx/Utils/AssetBundleExtensions.h"

#include "engine/net/AssetBundle.h"

namespace Httx::Sources {

namespace {
void Log(const Context* ctx, const std::string& message)
{
    // Without a context or a logger the message is dropped.
    if (ctx && ctx->Logger()) ctx->Logger()->Log(message);
}
} // namespace

AssetBundlePool& AssetBundlePool::Instance()
{
    static AssetBundlePool instance;
    return instance;
}

void AssetBundlePool::Retain(const std::string& url, const std::string& bundleName, const Context* ctx)
{
    Log(ctx, "AssetBundlePool [Retain]: " + bundleName + " -> " + Loggers::LogMasker::MaskUrl(url, ctx && ctx->Logger() ? ctx->Logger()->MaskRules() : Loggers::LogMasker::DefaultRules()));
    // A second Retain for the same URL replaces the earlier name.
    _refs[url] = bundleName;
}

void AssetBundlePool::Release(const std::string& url, bool unloadAllLoadedObjects, const Context* ctx)
{
    std::string name;
    if (auto found = _refs.find(url); found != _refs.end()) {
        // The name is copied out first, because erasing the entry destroys it. A repeated Release
        // of the same URL then finds no record.
        name = found->second;
        _refs.erase(found);
    }
    if (name.empty()) {
        Log(ctx, "AssetBundlePool [Release]: " + name + " -> no bundle found");
        return;
    }
    auto loaded = engine::AssetBundle::GetAllLoadedAssetBundles();
    if (loaded.empty()) return;
    for (auto& bundle : loaded) {
        // Null entries are skipped, and the search ends at the first bundle with the recorded
        // name.
        if (!bundle || bundle->GetName() != name) continue;
        Log(ctx, "AssetBundlePool [Release/Unsafe]: " + name + " -> " + Loggers::LogMasker::MaskUrl(url, ctx && ctx->Logger() ? ctx->Logger()->MaskRules() : Loggers::LogMasker::DefaultRules()));
        Utils::AssetBundleExtensions::UnloadUnsafe(bundle, unloadAllLoadedObjects);
        return;
    }
}

std::string AssetBundlePool::NameOf(const std::string& url) const
{
    auto found = _refs.find(url);
    return found == _refs.end() ? std::string() : found->second;
}

} // namespace Httx::Sources
