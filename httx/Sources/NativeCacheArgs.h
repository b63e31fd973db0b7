#pragma once
#include <cstdint>
#include <filesystem>

namespace Httx::Sources {

struct NativeCacheArgs {
    std::filesystem::path Path;
    // The bundle version of requests that carry none.
    std::uint32_t Version = 1;
    // Storage limit handed to the engine's bundle cache, in bytes.
    std::int64_t MaxSize = 0;
};

} // namespace Httx::Sources
