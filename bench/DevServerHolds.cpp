// bench-deps: devserver PkgConfig::HTTPLIB
// The local account server under hostile clients: what twenty readers of a full request log that
// never read cost in resident memory, and how long a plain call waits while others hash passwords.
#include "tools/devserver/DevServer.h"
#include "tools/devserver/tests/DeviceJson.h"
#include "tools/devserver/tests/RawClient.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using velmora::devserver::DevServer;
using velmora::devserver::DevServerOptions;
using velmora::devserver::Json;
using namespace velmora::devserver::test;

// This process's resident memory, from /proc/self/status.
double ResidentMb()
{
    // Linux only: the figure comes from the proc file system, so elsewhere the stream does not
    // open and the loop below never runs.
    std::ifstream status("/proc/self/status");
    // The number starts after the six characters of "VmRSS:"; stod skips the blanks and stops at
    // the unit. The kernel reports kB, so a line holding 51200 gives 50.0.
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    // Reached when the file can't be read or holds no such line, so a result of 0 means "unknown",
    // not "no memory".
    return 0;
}

void BM_TwentyLogReadersThatNeverRead(benchmark::State& state)
{
    for (auto _ : state) {
        DevServerOptions options;
        options.log = [](const std::string&) {};
        DevServer server(options);
        server.Start();
        if (!FillRequestLogWithLargeListings(server.Port())) {
            state.SkipWithError("the request log could not be filled");
            break;
        }
        // Taken once the log is already full, so the growth below is what the stalled readers add
        // and not the log itself.
        const double before = ResidentMb();
        const std::vector<int> readers = OpenStalledLogReaders(server.Port(), 20);
        if (readers.empty()) {
            state.SkipWithError("the log readers could not connect");
            break;
        }
        // The answers written as far as their readers let them.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        state.counters["rss_growth_mb"] = ResidentMb() - before;
        state.counters["peak_held_mb"] = double(server.PeakHeldBytes()) / double(1 << 20);
        for (int fd : readers) ::close(fd);
    }
}
// The time includes the one-second sleep and says little; the two counters are the result. They
// are assigned, not summed, which suits a single iteration.
BENCHMARK(BM_TwentyLogReadersThatNeverRead)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A signed-in profiles call, timed, while 32 clients register (100,000 PBKDF2 rounds each).
void BM_ACallWhileOthersHash(benchmark::State& state)
{
    DevServerOptions options;
    options.log = [](const std::string&) {};
    DevServer server(options);
    server.Start();
    httplib::Client client("127.0.0.1", server.Port());
    const std::string device = DeviceJson("d1").dump();
    auto created = client.Post("/v1.2/users/create", R"({"email":"parent@x.org","password":"secret1","device":)" + device + "}", "application/json");
    // A failed post gives a null value and a malformed body a discarded one, since parsing is told
    // not to throw. Neither is an object, so both end as an empty token.
    Json reply = created ? Json::parse(created->body, nullptr, false) : Json();
    const std::string token = reply.is_object() && reply["data"].is_object() ? reply["data"].value("token", "") : "";
    if (token.empty()) {
        state.SkipWithError("the account could not be registered");
        return;
    }
    std::atomic<bool> stop{false};
    std::atomic<int> next{0};
    std::vector<std::thread> hashing;
    for (int t = 0; t < 32; ++t)
        hashing.emplace_back([&] {
            // One client per thread, because a client sends one request at a time and a shared one
            // would queue the posts.
            httplib::Client c("127.0.0.1", server.Port());
            while (!stop) {
                const std::string email = "p" + std::to_string(next++) + "@x.org";
                c.Post("/v1.2/users/create", R"({"email":")" + email + R"(","password":"secret1","device":)" + device + "}", "application/json");
            }
        });
    for (auto _ : state) {
        auto result = client.Get("/v1.2/profiles", {{"Authorization", "Bearer " + token}});
        benchmark::DoNotOptimize(result);
    }
    // Set before the joins, or the threads would loop for good. Each finishes the post it is in,
    // and all must end before the locals they hold by reference go away.
    stop = true;
    for (auto& t : hashing) t.join();
}
BENCHMARK(BM_ACallWhileOthersHash)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
BENCHMARK_MAIN();
