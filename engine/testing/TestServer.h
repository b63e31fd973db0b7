#pragma once
// A real HTTP server on 127.0.0.1 with an ephemeral port, run on its own thread for one test.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace engine::test {

class TestServer {
public:
    TestServer()
    {
        // One request per connection, so stopping never waits out an idle keep-alive.
        server.set_keep_alive_max_count(1);
        // Handlers that must not answer (time-outs, cancels) wait here until the test ends.
        server.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
            WaitForRelease();
            res.set_content("late", "text/plain");
        });
    }
    ~TestServer() { Stop(); }

    // Binds and starts serving; routes may be added before.
    void Start()
    {
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        // stop() is ignored until the server runs; wait for that (thread start-up only).
        while (!server.is_running()) std::this_thread::yield();
    }
    void Stop()
    {
        Release();
        if (thread.joinable()) {
            server.stop();
            thread.join();
        }
    }
    void Release()
    {
        {
            std::lock_guard lock(mutex);
            released = true;
        }
        cv.notify_all();
    }
    void WaitForRelease()
    {
        std::unique_lock lock(mutex);
        cv.wait_for(lock, std::chrono::seconds(20), [this] { return released; });
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;
    std::atomic<int> hits{0};

private:
    std::thread thread;
    std::mutex mutex;
    std::condition_variable cv;
    bool released = false;
};

} // namespace engine::test
