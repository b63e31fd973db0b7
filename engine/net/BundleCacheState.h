#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::detail {

// The bundle-cache folders registered with the current engine. Internal to engine/net.
struct BundleCacheState {
    struct Entry {
        int handle;
        std::filesystem::path path;
        int64_t maxSize;
        bool readOnly = false;
    };
    std::vector<Entry> caches;
    int current = 0;
    int nextHandle = 1;
    bool compression = true;
    // The folders other than the default that bundles were stored in, as the data folder's
    // record has them; read once, when the default folder is opened or a store needs it.
    std::vector<std::filesystem::path> recordedFolders;
    bool recordRead = false;

    Entry* Find(int handle)
    {
        for (auto& e : caches)
            if (e.handle == handle) return &e;
        return nullptr;
    }
    // The state of the current engine; null without one.
    static BundleCacheState* Get();
    static int64_t FolderSize(const std::filesystem::path& path);
    static bool ClearFolder(const std::filesystem::path& path);
};

} // namespace engine::detail
