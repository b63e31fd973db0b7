/*
 * Carries a fetched file's text and size as one value that can be compared and used as a hash key.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Velmora::GameLoader {

// One fetched text file; empty content when the fetch failed.
struct LoadFileResult {
    std::string Content;
    uint64_t FileSize = 0;

    bool operator==(const LoadFileResult&) const = default;
};

} // namespace Velmora::GameLoader

template <>
struct std::hash<Velmora::GameLoader::LoadFileResult> {
    size_t operator()(const Velmora::GameLoader::LoadFileResult& r) const noexcept
    {
        const size_t a = std::hash<std::string>()(r.Content);
        // Both compared members enter the hash, so equal results hash alike.
        return a ^ (std::hash<uint64_t>()(r.FileSize) + 0x9e3779b97f4a7c15ull + (a << 6) + (a >> 2));
    }
};
