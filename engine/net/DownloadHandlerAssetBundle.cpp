/*
 * Collects a bundle's bytes in memory, opens them as an AssetBundle and, when a usable version or
 * hash was given, stores them in the bundle cache. TryCompleteWithoutTransfer looks in that cache
 * first; if it yields a bundle or an error, OnComplete only passes that outcome on. Otherwise the
 * received bytes are checked, opened and stored, in that order.
 */
#include "engine/net/DownloadHandlerAssetBundle.h"

#include "engine/core/Log.h"
#include "engine/net/AssetBundle.h"
#include "engine/net/WebRequest.h"

namespace engine {

uint64_t DownloadHandlerAssetBundle::DefaultMaxBodyBytes() const { return WebRequest::DefaultMaxBundleBodyBytes; }

namespace {
// 256 MiB (268435456 bytes). A longer announced length is not refused here; the vector then simply
// grows as chunks arrive.
constexpr uint64_t kMaxBundleReserve = 256ull << 20;
}

DownloadHandlerAssetBundle::DownloadHandlerAssetBundle(std::string url, uint32_t crc)
    : _url(std::move(url)), _name(BundleCache::BundleNameFromUrl(_url)), _crc(crc)
{
}

DownloadHandlerAssetBundle::DownloadHandlerAssetBundle(std::string url, uint32_t version, uint32_t crc)
    : DownloadHandlerAssetBundle(std::move(url), crc)
{
    _hash = Hash128::FromVersion(version);
    // Version 0 would give the all-zero hash, which is not a valid key, so it turns caching off.
    _useCache = version != 0;
}

DownloadHandlerAssetBundle::DownloadHandlerAssetBundle(std::string url, Hash128 hash, uint32_t crc)
    : DownloadHandlerAssetBundle(std::move(url), crc)
{
    _hash = hash;
    _useCache = hash.IsValid();
}

DownloadHandlerAssetBundle::DownloadHandlerAssetBundle(std::string url, CachedAssetBundle cached, uint32_t crc)
    : DownloadHandlerAssetBundle(std::move(url), crc)
{
    // Without a name of its own the bundle keeps the one taken from the URL.
    if (!cached.Name.empty()) _name = std::move(cached.Name);
    _hash = cached.Hash;
    _useCache = cached.Hash.IsValid();
}

std::shared_ptr<AssetBundle> DownloadHandlerAssetBundle::GetContent(const WebRequest& request)
{
    auto* handler = request.GetDownloadHandlerAs<DownloadHandlerAssetBundle>();
    return handler ? handler->GetAssetBundle() : nullptr;
}

void DownloadHandlerAssetBundle::OnContentLength(uint64_t length)
{
    if (length <= kMaxBundleReserve) _data.reserve(size_t(length));
}

bool DownloadHandlerAssetBundle::OnReceiveData(const uint8_t* data, size_t size)
{
    _data.insert(_data.end(), data, data + size);
    return true;
}

bool DownloadHandlerAssetBundle::TryCompleteWithoutTransfer()
{
    if (!_useCache) return false;
    auto file = BundleCache::FindCachedFile(_name, _hash);
    if (!file) return false;
    if (AssetBundle::FindLoaded(_name)) {
        // Loading would fail the same way after a download; say so without one.
        SetError("The bundle \"" + _name + "\" cannot be loaded because a bundle of that name is already loaded");
        return true;
    }
    _bundle = AssetBundle::LoadFromFile(*file, _crc, _name);
    if (_bundle) {
        _fromCache = true;
        return true;
    }
    // A damaged cached copy is dropped and fetched again.
    Log::Warning("Bundle cache: the cached copy of \"" + _name + "\" is damaged; downloading it again");
    BundleCache::ClearCachedVersion(_name, _hash);
    return false;
}

bool DownloadHandlerAssetBundle::OnComplete(bool succeeded)
{
    if (_bundle) return true; // served from the cache
    // TryCompleteWithoutTransfer returns true with an error set when a bundle of that name is
    // already loaded; this turns that case into a failure.
    if (!Error().empty()) return false;
    if (!succeeded) {
        _data.clear();
        // The transfer's own error already describes the failure, so no handler error is added.
        return true;
    }
    // A CRC of 0 means no check was asked for. The check covers the raw bytes, before anything
    // tries to open them.
    if (_crc && AssetBundle::ComputeCrc(_data) != _crc) {
        SetError("CRC mismatch for the bundle \"" + _name + "\"");
        _data.clear();
        return false;
    }
    _bundle = AssetBundle::LoadFromMemory(_data, _name);
    if (!_bundle) {
        SetError(AssetBundle::FindLoaded(_name)
                     ? "The bundle \"" + _name + "\" cannot be loaded because a bundle of that name is already loaded"
                     : "The downloaded data is not a valid bundle: " + _name);
        _data.clear();
        return false;
    }
    // Only a bundle that opened is kept in the cache.
    if (_useCache) BundleCache::Store(_name, _hash, _data);
    _data.clear();
    // clear alone keeps the capacity; this asks for the memory back, since the handler may live on
    // as long as its request.
    _data.shrink_to_fit();
    return true;
}

} // namespace engine
