#pragma once
#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Velmora::Cli::Tests {

// A folder under `under` that the app cannot write: read-only by its permissions, or, where
// they do not hold (root ignores them), one whose path goes through a regular file, which
// nobody can make. Give `under` its permissions back before removing it.
inline std::filesystem::path UnwritableFolder(const std::filesystem::path& under)
{
    namespace fs = std::filesystem;
    const auto locked = under / "read-only";
    fs::create_directories(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    if (!engine::Files::WriteAtomic(locked / "probe", "x")) return locked;
    fs::remove(locked / "probe");
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_TRUE(engine::Files::WriteAtomic(under / "plain-file", "x"));
    return under / "plain-file" / "data";
}

// Gives the folders UnwritableFolder locked their permissions back.
inline void Unlock(const std::filesystem::path& under)
{
    std::error_code ec;
    std::filesystem::permissions(under / "read-only", std::filesystem::perms::owner_all, ec);
}

} // namespace Velmora::Cli::Tests
