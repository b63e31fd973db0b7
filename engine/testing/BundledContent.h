#pragma once
// A bundle on this machine and the catalog that names its entries by key, as the content packer
// lays a game out: each key one entry of the bundle, of a catalog type. Header-only for tests that
// link libzip (the bundle is written with it).
#include "engine/assets/AssetDelivery.h"
#include "engine/assets/ResourceLocator.h"
#include "engine/net/tests/ZipMaker.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace engine::test {

class BundledContent {
public:
    explicit BundledContent(std::filesystem::path file) : _file(std::move(file)) {}

    void Add(const std::string& key, const std::string& type, const std::string& entry, std::string bytes)
    {
        _entries[entry] = std::move(bytes);
        _keys.push_back({key, type, entry});
    }
    // Writes the bundle and registers its catalog; false when either fails.
    bool Register(const std::string& locatorId) const
    {
        std::filesystem::create_directories(_file.parent_path());
        if (MakeZip(_file, _entries).empty()) return false;
        nlohmann::json ids = {_file.string()}, types = {"AssetBundle"}, locations = nlohmann::json::array(),
                       keys = nlohmann::json::array();
        locations.push_back({{"internalId", 0}, {"provider", 0}, {"type", 0},
                             {"data", {{"bundleName", _file.filename().string()}}}});
        for (auto& [key, type, entry] : _keys) {
            int t = -1;
            for (size_t i = 0; i < types.size(); ++i)
                if (types[i] == type) t = int(i);
            if (t < 0) {
                types.push_back(type);
                t = int(types.size()) - 1;
            }
            ids.push_back(entry);
            locations.push_back({{"internalId", ids.size() - 1}, {"provider", 1}, {"type", t}, {"dependencies", {0}}});
            keys.push_back({{"key", key}, {"locations", {locations.size() - 1}}});
        }
        nlohmann::json catalog = {{"m_LocatorId", locatorId}, {"m_InternalIds", ids},
                                  {"m_ProviderIds", {"AssetBundleProvider", "BundledAssetProvider"}},
                                  {"m_ResourceTypes", types}, {"m_Locations", locations}, {"m_Keys", keys}};
        std::string error;
        auto locator = ResourceLocator::Parse(catalog.dump(), locatorId, &error);
        if (locator) AssetDelivery::AddResourceLocator(locator);
        return locator != nullptr;
    }

private:
    struct Key {
        std::string key, type, entry;
    };
    std::filesystem::path _file;
    std::map<std::string, std::string> _entries;
    std::vector<Key> _keys;
};

} // namespace engine::test
