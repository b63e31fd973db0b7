// Clients that send their request a byte at a time, or nothing at all, on loopback: they hold no
// worker while they send, and are answered 408 at their request's deadline; the others are
// answered meanwhile.
#include "tools/devserver/tests/DevServerFixture.h"
#include "tools/devserver/tests/RawClient.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora::devserver::test {
namespace {

using namespace std::chrono_literals;

class SlowClientTest : public DevServerTest {
protected:
    void SetUp() override {}
};

TEST_F(SlowClientTest, SeventyClientsSendingAByteASecondLeaveANormalOneAnswered)
{
    DevServerOptions options;
    options.requestDeadline = 3s;
    options.workers = 4; // far fewer than the slow clients
    StartServer(options);
    const std::string request = "POST /v1.2/users/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 900\r\n\r\n{";
    std::vector<int> slow;
    for (int i = 0; i < 70; ++i) {
        const int fd = Connect(server->Port());
        ASSERT_GE(fd, 0) << "slow client " << i << " could not connect";
        slow.push_back(fd);
    }
    std::mutex mutex;
    std::condition_variable stop;
    bool stopping = false;
    std::atomic<bool> sentOne{false};
    // One byte a second on each, never the whole request: bounded by the test, at most 10 s.
    std::thread sender([&] {
        for (size_t sent = 0; sent < 10; ++sent) {
            for (int fd : slow) ::send(fd, &request[sent % request.size()], 1, MSG_NOSIGNAL);
            sentOne = true;
            std::unique_lock lock(mutex);
            if (stop.wait_for(lock, 1s, [&] { return stopping; })) return;
        }
    });
    while (!sentOne) std::this_thread::yield();

    // Answered well before the slow ones' deadline frees anything.
    httplib::Client client("127.0.0.1", server->Port());
    client.set_read_timeout(2s);
    auto result = client.Get("/v1.2/profiles", {{"Accept", "application/json;charset=UTF-8"}});
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    stop.notify_all();
    sender.join();
    ASSERT_TRUE(result) << "no answer while 70 clients were sending slowly";
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(Json::parse(result->body, nullptr, false).value("status", -100), 4010);
    // And a slow one is told at its deadline.
    EXPECT_EQ(StatusOf(ReadToEnd(slow.front(), 4s, true)), 408);
    for (int fd : slow) ::close(fd);
}

TEST_F(SlowClientTest, AClientThatStopsSendingIsAnsweredAndDroppedAtTheRequestDeadline)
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
    // Both are dropped once the deadline of their request has passed.
    EXPECT_EQ(StatusOf(ReadToEnd(silent, 4s, true)), 408);
    EXPECT_EQ(StatusOf(ReadToEnd(halfway, 4s, true)), 408);
    ::close(silent);
    ::close(halfway);
    // And the server goes on answering.
    EXPECT_NE(Api("GET", "games").http, 0);
}

TEST_F(SlowClientTest, PastTheRequestsBeingReadAtOnceTheOldestIsDropped)
{
    DevServerOptions options;
    options.limits.connections = 4;
    StartServer(options);
    std::vector<int> silent;
    for (int i = 0; i < 10; ++i) {
        silent.push_back(Connect(server->Port()));
        ASSERT_GE(silent.back(), 0);
    }
    // A whole request among them is read and answered; the oldest silent ones were let go unanswered.
    EXPECT_EQ(Api("GET", "profiles").Status(), 4010);
    pollfd p{silent.front(), POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 2000), 1) << "the oldest was not let go";
    char byte;
    EXPECT_EQ(::recv(silent.front(), &byte, 1, 0), 0);
    for (int fd : silent) ::close(fd);
}

} // namespace
} // namespace velmora::devserver::test
