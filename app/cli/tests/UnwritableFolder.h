#pragma once
#include "engine/core/Files.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace Velmora::Cli::Tests {

// Makes `folder` read-only by its permissions; false (its permissions given back) where they do
// not hold, as for root, who writes there all the same.
inline bool ReadOnlyByPermissions(const std::filesystem::path& folder)
{
    namespace fs = std::filesystem;
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    if (!engine::Files::WriteAtomic(folder / "probe", "x")) return true;
    fs::remove(folder / "probe");
    fs::permissions(folder, fs::perms::owner_all);
    return false;
}

// A folder under `under` that the app cannot write: read-only by its permissions, or, where
// they do not hold (root ignores them), one whose path goes through a regular file, which
// nobody can make. Give `under` its permissions back before removing it.
inline std::filesystem::path UnwritableFolder(const std::filesystem::path& under)
{
    const auto locked = under / "read-only";
    std::filesystem::create_directories(locked);
    if (ReadOnlyByPermissions(locked)) return locked;
    EXPECT_TRUE(engine::Files::WriteAtomic(under / "plain-file", "x"));
    return under / "plain-file" / "data";
}

// Marks a folder immutable (or, with false, no longer): nobody, not even root, makes, renames or
// removes a file in it. False when the file system does not let this process do it.
inline bool SetImmutable(const std::filesystem::path& folder, bool immutable)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// Makes a folder that already holds files refuse writes: read-only by its permissions or, where
// they do not hold (root), immutable. False when this process can do neither; UnlockInPlace
// undoes either.
inline bool LockInPlace(const std::filesystem::path& folder)
{
    return ReadOnlyByPermissions(folder) || (SetImmutable(folder, true) && !engine::Files::WriteAtomic(folder / "probe", "x"));
}

// Gives the folders UnwritableFolder locked their permissions back.
inline void Unlock(const std::filesystem::path& under)
{
    std::error_code ec;
    std::filesystem::permissions(under / "read-only", std::filesystem::perms::owner_all, ec);
}

// Undoes LockInPlace.
inline void UnlockInPlace(const std::filesystem::path& folder)
{
    SetImmutable(folder, false);
    std::error_code ec;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
}

} // namespace Velmora::Cli::Tests
