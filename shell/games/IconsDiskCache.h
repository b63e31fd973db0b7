#pragma once
#include "engine/async/Task.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Velmora::Core {

// The icons' PNG files, one per game, in "IconsCache" under the persistent data folder. The
// file work runs on the worker pool; every task continues on the frame thread.
class IconsDiskCache {
public:
    IconsDiskCache();

    const std::filesystem::path& CachePath() const { return _cachePath; }
    // The game id with every character a file name may not hold replaced by "_", plus ".png".
    std::filesystem::path GetFilePath(const std::string& gameId) const;
    engine::Task<bool> HasIcon(std::string gameId) const;
    // The file's bytes; none when it is missing or cannot be read.
    engine::Task<std::optional<std::vector<uint8_t>>> LoadTexture(std::string gameId) const;
    // Writes the bytes (atomically, over an older file).
    engine::Task<> CacheTexture(std::string gameId, std::vector<uint8_t> pngData) const;
    // Removes a file that could not be used, so the next load asks the server.
    engine::Task<> Remove(std::string gameId) const;

    static std::string SafeFileName(const std::string& gameId);

private:
    void EnsureCacheDirectoryExists() const;
    std::filesystem::path _cachePath;
};

} // namespace Velmora::Core
