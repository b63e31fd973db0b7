#pragma once
// What a writer killed part-way may leave beside a stored record: the temporaries each store's
// tests put there before the store opens its file. A store takes only one it would load itself;
// every other is set aside and the record stays as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine::test {

struct CutOffTemporary {
    std::string name;
    std::function<void(const std::filesystem::path& temporary)> write;
    bool taken; // the store loads it in place of the record
};

// The temporary of a writer that is gone, newer than `record` ("<record>.tmp4194304-0": no pid
// is that high, so no live process holds it).
inline std::filesystem::path DeadWritersTemporary(const std::filesystem::path& record)
{
    return record.string() + ".tmp4194304-0";
}

// `newer`: a whole record of the store (JSON text), other than the one on the disk; `cap`: the
// most the store reads of its file.
inline std::vector<CutOffTemporary> CutOffTemporaries(const std::string& newer, std::size_t cap)
{
    auto plain = [](const std::string& text) {
        return [text](const std::filesystem::path& p) {
            const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0);
            ASSERT_EQ(::write(fd, text.data(), text.size()), ssize_t(text.size()));
            ::close(fd);
        };
    };
    return {
        // Blanks after the record: the text is whole JSON, only too large.
        {"a whole record over the cap", plain(newer + std::string(cap + 1 - newer.size(), ' ')), false},
        {"a whole record followed by NUL bytes (the rest never reached the disk)", plain(newer + std::string(4096, '\0')),
         false},
        {"a 3 GB file (sparse: it costs no disk)",
         [newer](const std::filesystem::path& p) {
             const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
             ASSERT_GE(fd, 0);
             ASSERT_EQ(::write(fd, newer.data(), newer.size()), ssize_t(newer.size()));
             ASSERT_EQ(::ftruncate(fd, off_t(3) << 30), 0);
             ::close(fd);
         },
         false},
        {"a whole newer record", plain(newer), true},
    };
}

// Puts `temporary` beside `record`, two seconds newer than it.
inline void LeaveCutOffTemporary(const CutOffTemporary& temporary, const std::filesystem::path& record)
{
    const auto left = DeadWritersTemporary(record);
    temporary.write(left);
    std::error_code ec;
    const auto time = std::filesystem::exists(record, ec) ? std::filesystem::last_write_time(record)
                                                          : std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(left, time + std::chrono::seconds(2));
}

} // namespace engine::test
