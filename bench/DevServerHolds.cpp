// bench-deps: devserver PkgConfig::HTTPLIB
// The local account server under hostile clients: what twenty readers of a full request log that
// never read cost in resident memory, and how long a plain call waits while others hash passwords.
#include "tools/devserver/DevServer.h"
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

// This process's resident memory, from /proc/self/status.
double ResidentMb()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

void BM_TwentyLogReadersThatNeverRead(benchmark::State& state)
{
    for (auto _ : state) {
        DevServerOptions options;
        options.log = [](const std::string&) {};
        DevServer server(options);
        server.Start();
        httplib::Client client("127.0.0.1", server.Port());
        for (int i = 0; i < 8; ++i) client.Post("/v1.2/nowhere", std::string((size_t(1) << 20) - 4096, '\x01'), "application/json");
        const double before = ResidentMb();
        std::vector<int> readers;
        const std::string request = "GET /_dev/requests HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        for (int i = 0; i < 20; ++i) {
            readers.push_back(velmora::devserver::test::Connect(server.Port(), 4096));
            (void)!::send(readers.back(), request.data(), request.size(), MSG_NOSIGNAL);
        }
        // The answers written as far as their readers let them.
        std::this_thread::sleep_for(std::chrono::seconds(1));
        state.counters["rss_growth_mb"] = ResidentMb() - before;
        state.counters["peak_held_mb"] = double(server.PeakHeldBytes()) / double(1 << 20);
        for (int fd : readers) ::close(fd);
    }
}
BENCHMARK(BM_TwentyLogReadersThatNeverRead)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A signed-in profiles call, timed, while 32 clients register (100,000 PBKDF2 rounds each).
void BM_ACallWhileOthersHash(benchmark::State& state)
{
    DevServerOptions options;
    options.log = [](const std::string&) {};
    DevServer server(options);
    server.Start();
    httplib::Client client("127.0.0.1", server.Port());
    const std::string device = R"({"uuid":"d1","platform":"android","name":"Tablet","appVersion":"1","appBuildNumber":"1"})";
    auto created = client.Post("/v1.2/users/create", R"({"email":"parent@x.org","password":"secret1","device":)" + device + "}", "application/json");
    const std::string body = created ? created->body : std::string();
    const size_t at = body.find("\"token\":\"");
    const std::string token = at == std::string::npos ? std::string() : body.substr(at + 9, 64);
    std::atomic<bool> stop{false};
    std::atomic<int> next{0};
    std::vector<std::thread> hashing;
    for (int t = 0; t < 32; ++t)
        hashing.emplace_back([&] {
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
    stop = true;
    for (auto& t : hashing) t.join();
}
BENCHMARK(BM_ACallWhileOthersHash)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
BENCHMARK_MAIN();
