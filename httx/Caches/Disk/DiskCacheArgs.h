#pragma once
#include <cstdint>
#include <filesystem>

namespace Httx::Caches::Disk {

struct DiskCacheArgs {
    std::filesystem::path Path;
    // Written into the journal header; a change empties the cache at the next open.
    std::int32_t Version = 1;
    std::int64_t MaxSize = 0;
    // Recorded only: the journal cache trims after every commit and compacts by its threshold.
    std::int32_t CollectFrequency = 0;
};

} // namespace Httx::Caches::Disk
