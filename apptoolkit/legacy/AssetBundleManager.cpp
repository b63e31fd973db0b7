/*
 * Composes the server address, drops cached bundles whose checksum has changed, and loads or
 * downloads bundles with one active at a time. Start sets the static url that both the check and
 * DownloadBundle read, so it has to run before either. LoadAssetBundle and DownloadBundle share
 * the static active bundle and its name: the same name is answered at once, another name unloads
 * the active bundle first. The routines wait frame by frame, and the two that fetch bundles report
 * through their callbacks.
 */
#include "apptoolkit/legacy/AssetBundleManager.h"

#include "engine/core/JsonDepth.h"
#include "apptoolkit/Format.h"
#include "apptoolkit/native/MyNativeBindings.h"
#include "apptoolkit/platform/Context.h"
#include "apptoolkit/startup/InternetManager.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/net/AssetBundle.h"
#include "engine/net/BundleCache.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/DownloadHandlerAssetBundle.h"
#include "engine/net/WebRequest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace KernUtils {

namespace fs = std::filesystem;
using engine::Routine;

namespace {

std::string BundleNameLower(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold for bytes outside ASCII.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// "a/b" gives "b". Without a slash, npos + 1 wraps to 0 and the whole text is returned.
std::string LastSegment(const std::string& address) { return address.substr(address.find_last_of('/') + 1); }

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The size test comes first, as the subtraction would wrap around for a text shorter than the
    // suffix.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool IsCached(const std::string& key)
{
    // A key that fails the file name test never reaches the cache and counts as not cached.
    return engine::Files::IsPlainFileName(key) && engine::BundleCache::IsVersionCached(key, AssetBundleManager::UnversionedHash);
}

// Leaves the one active bundle, when another is asked for; true when `name` is the active one.
bool ReuseOrUnloadActive(const std::string& name)
{
    auto& active = AssetBundleManager::activeAssetBundle;
    if (!active) return false;
    // Names are compared exactly, so "Menu" and "menu" count as two bundles here.
    if (AssetBundleManager::activeAssetBundleName == name) return true;
    // The old bundle goes before its replacement is fetched, so a failed load leaves no active
    // bundle. Callers still holding the shared pointer then hold an unloaded bundle.
    active->Unload(true);
    active.reset();
    AssetBundleManager::activeAssetBundleName.clear();
    return false;
}

} // namespace


std::string AssetBundleManager::PlatformFolder() const
{
    using PelloMi::Utils::Environment::Context;
    using PelloMi::Utils::Environment::Store;
    // The editor is tested first, so the test field wins whatever platform is reported. Outside
    // it, everything but iOS and the Amazon store on Android ends up as "android".
    if (engine::Application::IsEditor()) return testPlatform;
    if (engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer) return "ios";
    if (engine::Application::Platform() == engine::RuntimePlatform::Android && Context::TargetStore == Store::STORE_AMAZON)
        return "amazon";
    return "android";
}

std::string AssetBundleManager::BuildNumber() const
{
    if (engine::Application::IsEditor()) return testBuildNumber;
    return PelloMi::MyNativeBindings::GetBuildNumber();
}

// In the editor, with the default test fields and an identifier "my.app", the address becomes the
// base followed by "my.app/ios/820/". The cache folder is added before the check starts, because
// the check may clear entries in the cache.
void AssetBundleManager::Start()
{
    // Composed from the base each time, so a second component does not extend it again.
    url = baseUrl + engine::Application::Identifier() + "/" + PlatformFolder() + "/" + BuildNumber() + "/";
    engine::Log::Info("URL CDN: " + url);
    AddCacheAtPath(engine::Application::PersistentDataPath());
    _checkForChanges = StartRoutine(CheckForChanges());
}

void AssetBundleManager::AddCacheAtPath(const fs::path& path)
{
    std::error_code ec;
    engine::Files::MakeFolders(path, ec);
    engine::Cache cache = engine::BundleCache::AddCache(path);
    // An invalid cache leaves the current cache for writing unchanged.
    if (cache.Valid()) engine::BundleCache::SetCurrentCacheForWriting(cache);
}

Routine AssetBundleManager::CheckForChanges()
{
    const std::string address = url + ChecksumFileName;
    auto request = engine::WebRequest::Get(address);
    // As every download of this manager: ended by a stall (the idle time-out), never while
    // bytes still arrive on a slow link.
    request->SetTotalTimeoutEnabled(false);
    engine::Log::Info("url: " + address);
    // Being offline ends the check before anything is sent, and the stored list stays for the next
    // start to compare with.
    if (!InternetManager::IsInternetWorking()) {
        engine::Log::Info("Internet not working");
        co_return;
    }
    request->SendWebRequest();
    while (!request->IsDone()) co_await engine::NextFrame{};
    switch (request->GetResult()) {
    case engine::WebRequestResult::ConnectionError:
        engine::Log::Info(LastSegment(url) + ": Error: " + request->Error());
        co_return;
    case engine::WebRequestResult::ProtocolError:
    case engine::WebRequestResult::DataProcessingError:
        // An error answer is no checksum list: the stored list and the cache stay as they are.
        engine::Log::Info(LastSegment(url) + ": HTTP Error: " + request->Error());
        co_return;
    default: break;
    }
    OnRequestCompleted(*request);
}

void AssetBundleManager::OnRequestCompleted(const engine::WebRequest& request)
{
    const std::string text = request.GetDownloadHandler() ? request.GetDownloadHandler()->Text() : std::string();
    if (text.empty()) return;
    engine::Log::Info("kernWebRequest.downloadHandler.text: " + text);
    // The new text is parsed before the stored file is touched, so a malformed answer cannot
    // replace a good list.
    std::vector<Data> fresh;
    if (!ParseChecksums(text, fresh)) {
        engine::Log::Error("AssetBundleManager: the server's checksum list does not parse; the stored one is kept");
        return;
    }
    const fs::path stored = engine::Application::PersistentDataPath() / ChecksumFileName;
    engine::Files::RemoveTemporaries(stored);
    // A line per bundle: far below this.
    auto previousText = engine::Files::ReadStored(stored, std::size_t(4) << 20, "AssetBundleManager");
    // With no earlier list there is nothing to compare, so the new one is stored and no cache
    // entry is cleared.
    if (previousText.outcome == engine::Files::StoredText::Outcome::Missing ||
        previousText.outcome == engine::Files::StoredText::Outcome::Refused) {
        if (!engine::Files::WriteAtomic(stored, text)) engine::Log::Error("AssetBundleManager: cannot write " + stored.string());
        return;
    }
    std::vector<Data> previous;
    const bool previousParses = previousText.IsRead() && ParseChecksums(previousText.text, previous);
    // The list is replaced before any cache entry is cleared. If the write fails, the cache is
    // left alone too.
    if (!engine::Files::WriteAtomic(stored, text)) {
        engine::Log::Error("AssetBundleManager: cannot write " + stored.string());
        return;
    }
    if (!previousParses) {
        engine::Log::Error("AssetBundleManager: the stored checksum list did not parse; it was replaced");
        return;
    }
    // Only names in both lists can lead to a deletion: a bundle the server no longer lists keeps
    // its cache entry. If the new list repeats a name, its first entry counts.
    for (const Data& old : previous) {
        auto match = std::find_if(fresh.begin(), fresh.end(), [&](const Data& d) { return d.name == old.name; });
        if (match == fresh.end() || old.name.find("bundle") == std::string::npos) continue;
        if (match->crc == old.crc) continue;
        // Only a plain "<name>.bundle" may name a cache entry to delete.
        const std::string base = EndsWith(old.name, BundleSuffix) ? old.name.substr(0, old.name.size() - 7) : std::string();
        // For "menu.bundle", cutting the 7 characters of the suffix leaves "menu" and the key
        // "menu-scene", built the same way as in DownloadBundle.
        const std::string key = base + CacheKeySuffix;
        // An empty base covers both a name without the suffix and a bare ".bundle". Such an entry
        // is skipped and the rest of the list is still handled.
        if (base.empty() || !engine::Files::IsPlainFileName(base) || !engine::Files::IsPlainFileName(key)) {
            engine::Log::Warning("AssetBundleManager: ignoring checksum entry \"" + old.name + "\"");
            continue;
        }
        engine::Log::Info("deleting bundle: " + base);
        engine::BundleCache::ClearAllCachedVersions(key);
    }
}

bool AssetBundleManager::IsBundleDownloaded(const std::string& nameOfAssetBundle)
{
    return IsCached(BundleNameLower(nameOfAssetBundle) + CacheKeySuffix);
}

// The name and callbacks are taken by value because the routine outlives the call, and references
// could dangle after the first wait. A run that reaches its end calls either the completion or the
// failure callback, if that one was given.
Routine AssetBundleManager::DownloadBundle(std::string nameOfAssetBundle, ProgressCallback showProgress,
                                           DownloadCallback onCompleteLoad, FailCallback OnLoadFailed)
{
    if (ReuseOrUnloadActive(nameOfAssetBundle)) {
        // The active bundle is reported as cached, since nothing was downloaded for it.
        if (onCompleteLoad) onCompleteLoad(activeAssetBundle, true);
        co_return;
    }
    const std::string file = nameOfAssetBundle + BundleSuffix;
    const std::string key = nameOfAssetBundle + CacheKeySuffix;
    // Taken once and kept, because the request itself may put the bundle into the cache. It
    // decides whether progress is shown, whether a lost connection aborts, and what the completion
    // callback is told.
    const bool isCached = IsCached(key);
    while (!engine::BundleCache::Ready()) co_await engine::NextFrame{};

    const std::string address = url + file;
    engine::Log::Info("url: " + address);
    // This is the same key and version that IsCached looks up, so a bundle stored here is found by
    // later calls.
    auto handler = std::make_shared<engine::DownloadHandlerAssetBundle>(
        address, engine::CachedAssetBundle{key, UnversionedHash}, 0u);
    auto request = std::make_shared<engine::WebRequest>(address, engine::WebRequest::kHttpVerbGET, handler, nullptr);
    request->SetTotalTimeoutEnabled(false); // only a stall ends it
    request->SendWebRequest();
    while (!request->IsDone()) {
        // A cached bundle is not given up when the connection drops, as it can come from the
        // cache.
        if (!InternetManager::IsInternetWorking() && !isCached) {
            request->Abort();
            if (OnLoadFailed) OnLoadFailed();
            co_return;
        }
        const float progress = request->DownloadProgress();
        engine::Log::Info("Progres: " + PelloMi::FormatFloat(progress));
        if (!isCached && showProgress) showProgress(progress);
        co_await engine::NextFrame{};
    }
    co_await engine::NextFrame{};
    auto bundle = handler->GetAssetBundle();
    // A missing bundle is a failure even when the request itself reports no error.
    if (request->IsNetworkError() || request->IsHttpError() || !request->Error().empty() || !bundle) {
        if (OnLoadFailed) OnLoadFailed();
        co_return;
    }
    // The active bundle and its name are set before the callback, so a callback asking for the
    // same name is served at once.
    activeAssetBundle = bundle;
    activeAssetBundleName = nameOfAssetBundle;
    if (onCompleteLoad) onCompleteLoad(bundle, isCached);
}

Routine AssetBundleManager::LoadAssetBundle(std::string nameOfAssetBundle, BundleCallback onCompleteLoad,
                                            FailCallback OnLoadFailed)
{
    // Lower-casing comes before the reuse test, so "Menu" and "menu" find the same active bundle
    // and the same file.
    nameOfAssetBundle = BundleNameLower(nameOfAssetBundle);
    if (ReuseOrUnloadActive(nameOfAssetBundle)) {
        if (onCompleteLoad) onCompleteLoad(activeAssetBundle);
        co_return;
    }
    // In the editor this is false on every platform, so the "android" folder is read there.
    const bool ios = engine::Application::Platform() == engine::RuntimePlatform::IPhonePlayer &&
                     !engine::Application::IsEditor();
    const fs::path path = engine::Application::StreamingAssetsPath() / (ios ? "ios" : "android") /
                          (nameOfAssetBundle + BundleSuffix);
    std::shared_ptr<engine::AssetBundle> bundle;
    std::error_code ec;
    // The error code overload makes a failed file query count as no file instead of throwing.
    // Every failure leaves the bundle null for the one check below.
    if (engine::Files::IsPlainFileName(nameOfAssetBundle + BundleSuffix) && fs::is_regular_file(path, ec))
        bundle = engine::AssetBundle::LoadFromFile(path);
    co_await engine::NextFrame{};
    if (!bundle) {
        if (OnLoadFailed) OnLoadFailed();
        engine::Log::Info("Failed to load AssetBundle!" + nameOfAssetBundle);
        co_return;
    }
    activeAssetBundle = bundle;
    activeAssetBundleName = nameOfAssetBundle;
    if (onCompleteLoad) onCompleteLoad(bundle);
}

} // namespace KernUtils
