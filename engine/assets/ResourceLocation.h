#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// What a bundle location carries: the bundle's name, its version hash (32 hex digits), the
// CRC-32 of its bytes and its size in bytes.
struct AssetBundleRequestOptions {
    std::string BundleName;
    std::string Hash;
    uint32_t Crc = 0;
    int64_t BundleSize = 0;
};

// One thing a content catalog can deliver: a bundle, an asset inside a bundle or a scene.
struct ResourceLocation {
    std::string InternalId; // with its placeholders filled in
    std::string PrimaryKey;
    std::string ProviderId;       // "AssetBundleProvider", "BundledAssetProvider", "SceneProvider"...
    std::string ResourceType;     // "AssetBundle", "Scene", "TextAsset", "Prefab", a data-asset type...
    std::vector<std::shared_ptr<ResourceLocation>> Dependencies;
    std::shared_ptr<AssetBundleRequestOptions> Data; // bundle locations only

    bool HasDependencies() const { return !Dependencies.empty(); }
    bool IsBundle() const { return ResourceType == "AssetBundle"; }
};

} // namespace engine
