// Clients that send their request a byte at a time, or nothing at all, on loopback: they hold a
// worker each while they send, and lose it once they stop; the others are answered meanwhile.
#include "tools/devserver/tests/DevServerFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::devserver::test {
namespace {

using namespace std::chrono_literals;

int Connect(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether the server closed the connection within `limit` (a read finds its end).
bool ClosedWithin(int fd, std::chrono::milliseconds limit)
{
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left <= 0ms) return false;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, int(left.count())) <= 0) continue;
        char byte;
        const ssize_t read = ::recv(fd, &byte, 1, 0);
        if (read <= 0) return true;
    }
}

class SlowClientTest : public DevServerTest {
protected:
    void SetUp() override {}
};

TEST_F(SlowClientTest, TwentyClientsSendingAByteASecondLeaveTheOthersAnswered)
{
    DevServerOptions options;
    options.requestDeadline = 3s;
    StartServer(options);
    const std::string request = "GET /v1.2/games HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
    std::mutex mutex;
    std::condition_variable stop;
    bool stopping = false;
    std::atomic<int> started{0};
    std::vector<std::thread> slow;
    for (int i = 0; i < 20; ++i)
        slow.emplace_back([&] {
            const int fd = Connect(server->Port());
            if (fd < 0) return;
            // One byte a second, never the end of the header: bounded by the test, at most 20 s.
            for (size_t sent = 0; sent < 20; ++sent) {
                const char byte = request[sent % request.size()];
                if (::send(fd, &byte, 1, MSG_NOSIGNAL) != 1) break;
                if (sent == 0) ++started;
                std::unique_lock lock(mutex);
                if (stop.wait_for(lock, 1s, [&] { return stopping; })) break;
            }
            ::close(fd);
        });
    const auto connecting = std::chrono::steady_clock::now();
    while (started < 20 && std::chrono::steady_clock::now() - connecting < 5s) std::this_thread::yield();
    EXPECT_EQ(started, 20) << "not every slow client could connect";

    // The slow ones were accepted first; a whole request after them is answered at once.
    httplib::Client client("127.0.0.1", server->Port());
    client.set_read_timeout(4s);
    const auto asked = std::chrono::steady_clock::now();
    auto result = client.Get("/v1.2/games", {{"Accept", "application/json;charset=UTF-8"}});
    const auto waited = std::chrono::steady_clock::now() - asked;
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    stop.notify_all();
    for (auto& t : slow) t.join();
    ASSERT_TRUE(result) << "no answer while 20 clients were sending slowly";
    EXPECT_NE(result->status, 0);
    EXPECT_LT(waited, 3s);
}

TEST_F(SlowClientTest, AClientThatStopsSendingIsDroppedAfterTheReadTimeOut)
{
    DevServerOptions options;
    options.requestDeadline = 1s;
    StartServer(options);
    const int silent = Connect(server->Port());
    ASSERT_GE(silent, 0);
    const int halfway = Connect(server->Port());
    ASSERT_GE(halfway, 0);
    const std::string part = "POST /v1.2/users/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100\r\n\r\n{\"em";
    ASSERT_EQ(::send(halfway, part.data(), part.size(), MSG_NOSIGNAL), ssize_t(part.size()));
    // Both are dropped once a read has waited past the time-out (the default keep-alive and read waits are longer).
    EXPECT_TRUE(ClosedWithin(silent, 4s));
    EXPECT_TRUE(ClosedWithin(halfway, 4s));
    ::close(silent);
    ::close(halfway);
    // And the server goes on answering.
    EXPECT_NE(Api("GET", "games").http, 0);
}

} // namespace
} // namespace velmora::devserver::test
