#pragma once
#include "engine/net/Hash128.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The list of bundles built together, their hashes and dependencies. Stored as the JSON entry
// "assetbundlemanifest" of a bundle; load it with
// bundle->LoadAsset<AssetBundleManifest>(AssetBundleManifest::EntryName).
class AssetBundleManifest {
public:
    static constexpr const char* EntryName = "assetbundlemanifest";

    // {"bundles": {"<name>": {"hash": "<32 hex>", "dependencies": ["<name>", ...]}}};
    // nothing for malformed text.
    static std::optional<AssetBundleManifest> Parse(std::string_view json);
    std::string ToJson() const;

    void Add(std::string bundle, Hash128 hash, std::vector<std::string> dependencies);
    std::vector<std::string> GetAllAssetBundles() const;
    Hash128 GetAssetBundleHash(const std::string& bundle) const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
    // Every bundle reached through dependencies, without repeats (cycles are tolerated).
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

private:
    struct Entry {
        Hash128 hash;
        std::vector<std::string> dependencies;
    };
    std::map<std::string, Entry> _bundles;
};

} // namespace engine
