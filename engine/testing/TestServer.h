#pragma once
// A real HTTP server on 127.0.0.1 with an ephemeral port, run on its own thread for one test.
#include "engine/testing/Gate.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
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
    void Release() { release.Open(); }
    void WaitForRelease() { release.Pass(); }
    // Answers `body` in `pieces` parts, `pause` apart: a slow link on which bytes keep coming.
    // With `stallAfter` > 0 it sends that many parts and then waits in `stalled` and ends.
    static void Trickle(httplib::Response& res, std::string body, size_t pieces, std::chrono::milliseconds pause,
                        size_t stallAfter = 0, std::function<void()> stalled = {})
    {
        pieces = std::max<size_t>(1, std::min(pieces, body.size()));
        const size_t piece = (body.size() + pieces - 1) / pieces;
        res.set_chunked_content_provider(
            "application/octet-stream",
            [body = std::move(body), piece, pause, stallAfter, stalled](size_t offset, httplib::DataSink& sink) {
                if (offset >= body.size()) {
                    sink.done();
                    return true;
                }
                if (stallAfter > 0 && offset >= stallAfter * piece) {
                    if (stalled) stalled();
                    return false;
                }
                if (offset > 0) std::this_thread::sleep_for(pause);
                return sink.write(body.data() + offset, std::min(piece, body.size() - offset));
            });
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    httplib::Server server;
    int port = 0;
    std::atomic<int> hits{0};

private:
    std::thread thread;
    Gate release;
};

} // namespace engine::test
