#pragma once
#include "engine/net/BundleCache.h"
#include "engine/net/DownloadHandler.h"

#include <memory>

namespace engine {

class AssetBundle;

// Downloads a bundle and loads it. With a version or a hash the bundle goes through the
// bundle cache: a cached version is loaded without any transfer, a downloaded one is stored.
// A non-zero CRC-32 is checked against the archive's bytes.
class DownloadHandlerAssetBundle : public DownloadHandler {
public:
    DownloadHandlerAssetBundle(std::string url, uint32_t crc);
    DownloadHandlerAssetBundle(std::string url, uint32_t version, uint32_t crc);
    DownloadHandlerAssetBundle(std::string url, Hash128 hash, uint32_t crc);
    DownloadHandlerAssetBundle(std::string url, CachedAssetBundle cached, uint32_t crc);

    const std::vector<uint8_t>& Data() const override { return _data; }
    uint64_t DefaultMaxBodyBytes() const override;
    // The loaded bundle; null before success.
    const std::shared_ptr<AssetBundle>& GetAssetBundle() const { return _bundle; }
    static std::shared_ptr<AssetBundle> GetContent(const WebRequest& request);
    // Whether the bundle came out of the bundle cache without a transfer.
    bool ServedFromCache() const { return _fromCache; }
    const std::string& BundleName() const { return _name; }
    Hash128 GetHash() const { return _hash; }
    bool UsesCache() const { return _useCache; }

protected:
    void OnContentLength(uint64_t length) override;
    bool OnReceiveData(const uint8_t* data, size_t size) override;
    bool OnComplete(bool succeeded) override;
    bool TryCompleteWithoutTransfer() override;

private:
    std::string _url;
    std::string _name;
    uint32_t _crc = 0;
    Hash128 _hash;
    bool _useCache = false;
    bool _fromCache = false;
    std::vector<uint8_t> _data;
    std::shared_ptr<AssetBundle> _bundle;
};

} // namespace engine
