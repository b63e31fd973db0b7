#pragma once
// A bundle on this machine and the catalog that names its entries by key, as the content packer
// lays a game out: each key one entry of the bundle, of a catalog type. Header-only for tests that
// link libzip (the bundle is written with it).
#include "engine/net/tests/ZipMaker.h"
#include "engine/testing/TestCatalog.h"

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
        TestCatalog catalog;
        const size_t bundle = catalog.AddLocation(_file.string(), 0, "AssetBundle",
                                                  {{"data", {{"bundleName", _file.filename().string()}}}});
        for (auto& [key, type, entry] : _keys)
            catalog.AddKey(key, catalog.AddLocation(entry, 1, type, {{"dependencies", {bundle}}}));
        return catalog.Register(locatorId, {"AssetBundleProvider", "BundledAssetProvider"}, locatorId);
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
