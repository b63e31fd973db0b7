#pragma once
// A socket file put where a test wants one (a bound UNIX socket whose end is closed), as another
// program leaves one behind. A socket's own name has room for 107 bytes only: it is bound at a
// short name of its own in the machine's temporary folder, then moved to its place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace engine::test {

inline void PlantSocket(const std::filesystem::path& at)
{
    std::string made = (std::filesystem::temp_directory_path() / "velmora-socket-XXXXXX").string();
    ASSERT_NE(::mkdtemp(made.data()), nullptr);
    const auto bound = std::filesystem::path(made) / "s";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(bound.native().size(), sizeof address.sun_path) << bound;
    std::strcpy(address.sun_path, bound.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    const int done = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
    std::error_code ec;
    if (done == 0) std::filesystem::rename(bound, at, ec);
    std::filesystem::remove_all(made);
    ASSERT_EQ(done, 0) << bound;
    ASSERT_FALSE(ec) << at << ": " << ec.message();
}

} // namespace engine::test
