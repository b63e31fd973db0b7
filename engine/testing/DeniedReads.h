#pragma once
// A stored record this run may not read: tests may run as root, for whom no permission bit stops
// a read, so the file layer's open of the record for reading is refused as the system refuses a
// file of another user. Everything else keeps the host's calls.
#include "engine/core/Files.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace engine::test {

// The errors the system gives for a file the app may not open.
inline const std::vector<std::pair<const char*, int>>& DenialErrors()
{
    static const std::vector<std::pair<const char*, int>> errors = {{"EACCES", EACCES}, {"EPERM", EPERM}};
    return errors;
}

inline Files::Operations DeniedReads(std::filesystem::path record, int error = EACCES)
{
    auto ops = Files::SystemOperations();
    ops.open = [real = ops.open, record = std::move(record), error](const Files::At& file, int flags, mode_t mode) {
        if (record == file.path && (flags & O_ACCMODE) == O_RDONLY) {
            errno = error;
            return -1;
        }
        return real(file, flags, mode);
    };
    return ops;
}

// The file's bytes as they stand, read past the file layer (whose reads are refused), none when
// nothing is there.
inline std::optional<std::string> BytesOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names beside `record` that begin with its own ("<name>.damaged-1", "<name>.tmp..."): what a
// store that took the record for a damaged one leaves.
inline std::vector<std::string> BesideRecord(const std::filesystem::path& record)
{
    std::vector<std::string> names;
    std::error_code ec;
    const std::string prefix = record.filename().string() + ".";
    for (std::filesystem::directory_iterator it(record.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const auto name = it->path().filename().string();
        if (name.rfind(prefix, 0) == 0 && name != prefix + "lock") names.push_back(name);
    }
    return names;
}

} // namespace engine::test
