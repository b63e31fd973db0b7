// bench-deps: httx engine_net engine_async engine_core httx_local_server
// The HTTP library: 10,000 puts and gets of the disk cache, and 1,000 requests through a
// request chain to a server on 127.0.0.1.
#include "httx/Caches/Disk/DiskCache.h"
#include "httx/Caches/Disk/DiskLruCache.h"
#include "httx/Httx.h"
#include "httx/Utils/Crypto.h"

#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <netinet/tcp.h>
#include <filesystem>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

// Returns a new, empty folder on each call. The counter tells calls within one process apart and
// the process id tells processes apart, as in velmora-bench-chain-4242-0.
fs::path TempDir(const std::string& name)
{
    static std::atomic<int> counter{0};
    auto dir = fs::temp_directory_path() / ("velmora-bench-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// The same number gives the same key each time, which is how the gets find what the puts stored.
std::string Key(int i) { return Httx::Utils::Crypto::Sha256("https://content.example/item/" + std::to_string(i)); }

// Each pass opens a cache in an empty folder, writes all the keys, reads them all back and
// disposes of it. Opening and disposing are timed; making and removing the folder are not.
void BM_DiskLruCache_10000PutsAndGets(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    const std::string value(1024, 'v');
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = TempDir("disklru");
        state.ResumeTiming();
        auto cache = Httx::Caches::Disk::DiskLruCache::Open(dir, 1, std::int64_t(1) << 30);
        for (int i = 0; i < 10000; ++i) {
            auto editor = cache->Edit(Key(i));
            editor->Put(value);
            editor->Commit();
        }
        // Summing the lengths makes each value really be read. A complete pass comes to 10,000 x
        // 1,024 = 10,240,000 bytes; a missing entry would just add nothing.
        std::size_t read = 0;
        for (int i = 0; i < 10000; ++i)
            if (auto snapshot = cache->Get(Key(i))) read += snapshot->StringValue().size();
        benchmark::DoNotOptimize(read);
        cache->Dispose();
        state.PauseTiming();
        fs::remove_all(dir);
        // The timer has to be running again before the loop's next turn, which pauses it anew.
        state.ResumeTiming();
    }
    // 10,000 puts and 10,000 gets a pass.
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_DiskLruCache_10000PutsAndGets)->Unit(benchmark::kMillisecond);

// Four workers share one cache, as the disk cache front's workers do.
void BM_DiskLruCache_10000PutsAndGetsFromFourThreads(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    const std::string value(1024, 'v');
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = TempDir("disklru-mt");
        state.ResumeTiming();
        auto cache = Httx::Caches::Disk::DiskLruCache::Open(dir, 1, std::int64_t(1) << 30);
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&, t] {
                // Thread 1 takes keys 1, 5, 9 up to 9997. The four sets of 2,500 don't overlap, so
                // no two threads edit the same key and the contention is over the cache itself.
                for (int i = t; i < 10000; i += 4) {
                    if (auto editor = cache->Edit(Key(i))) {
                        editor->Put(value);
                        editor->Commit();
                    }
                    // Each key is read right after its own put, and only its length is asked for.
                    // The single-threaded benchmark reads the text after all the puts, so the two
                    // times don't compare like for like.
                    if (auto snapshot = cache->Get(Key(i))) benchmark::DoNotOptimize(snapshot->Length());
                }
            });
        // The threads use the cache by reference, so they must end before it is disposed.
        for (auto& th : threads) th.join();
        cache->Dispose();
        state.PauseTiming();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(BM_DiskLruCache_10000PutsAndGetsFromFourThreads)->Unit(benchmark::kMillisecond);

// The front's lookups, all started at once: each waits 3 ms on one of the pool's workers.
void BM_DiskCacheFront_1000Lookups(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    for (auto _ : state) {
        state.PauseTiming();
        auto dir = TempDir("front");
        auto engine = std::make_unique<engine::Engine>();
        engine::Application::SetPersistentDataPath(dir);
        auto cache = std::make_shared<Httx::Caches::Disk::DiskCache>(Httx::Caches::Disk::DiskCacheArgs{dir / "cache", 1, 1 << 30, 128});
        bool ready = false;
        // Initialising finishes later, through the callback, so frames are run until the flag is
        // set. This stays outside the timing.
        cache->Initialize([&] { ready = true; });
        engine->RunUntil([&] { return ready; }, 1000000, kFrame);
        state.ResumeTiming();
        std::vector<Httx::Caches::Disk::DiskCache::AsyncOperationPtr> ops;
        // The folder is new and nothing has been put, so all 1,000 lookups are for absent keys.
        // They are all started before the first frame runs.
        for (int i = 0; i < 1000; ++i) ops.push_back(cache->Get("https://content.example/item/" + std::to_string(i)));
        engine->RunUntil(
            [&] {
                // Stops at the first unfinished lookup, which keeps this check cheap while many
                // are still waiting.
                for (auto& op : ops)
                    if (!op->Done()) return false;
                return true;
            },
            100000000, kFrame);
        state.PauseTiming();
        // Taken down in order: the cache, the engine it was started under, then the folder.
        cache.reset();
        engine.reset();
        fs::remove_all(dir);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DiskCacheFront_1000Lookups)->Unit(benchmark::kMillisecond)->Iterations(3);

// A local server on its own thread and an engine stepped by the calling thread, with the library's
// default context set up between them. Building it takes place before the timed loops.
struct ChainFixture {
    ChainFixture()
    {
        engine::Log::SetConsoleEnabled(false);
        // Answers go out at once (no Nagle delay waiting for the client's delayed ACK).
        server.set_socket_options([](socket_t sock) {
            // Setting a callback replaces the library's own socket setup, so the defaults are
            // applied here first.
            httplib::default_socket_options(sock);
            int yes = 1;
            ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        });
        server.Get("/item", [](const httplib::Request&, httplib::Response& res) { res.set_content("{\"value\":1}", "application/json"); });
        // Binding comes before the thread starts so that the port is known here. Listening blocks,
        // hence the thread, which holds this object's address: the fixture must stay where it is.
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        dir = TempDir("chain");
        engine = std::make_unique<engine::Engine>();
        engine::Application::SetPersistentDataPath(dir);
        bool ready = false;
        Httx::Context::InitializeDefault(1, [&] { ready = true; });
        engine->RunUntil([&] { return ready; }, 1000000, kFrame);
        url = "http://127.0.0.1:" + std::to_string(port) + "/item";
    }
    ~ChainFixture()
    {
        // The context is destroyed while the engine still exists. Stopping the server is what lets
        // the listening thread return, so joining first would wait for ever.
        if (auto ctx = Httx::Context::Instance()) Httx::Context::Builder(*ctx).Destroy();
        engine.reset();
        server.stop();
        thread.join();
        fs::remove_all(dir);
    }
    // Awaits `count` requests with at most `inFlight` running at once.
    void Run(int count, int inFlight, bool memory)
    {
        // Holds only unfinished tasks, so its size is the number in flight.
        std::vector<engine::Task<std::string>> running;
        int started = 0, finished = 0;
        while (finished < count) {
            // Tops up to the limit. With 1,000 requests and 16 in flight, the first turn starts
            // 16; if 3 of them finish, the next turn starts 3. Once all have been started, the
            // remaining turns only drain.
            while (started < count && int(running.size()) < inFlight) {
                auto chain = Httx::Text(url)->Get();
                if (memory) chain = chain->Cache(Httx::Storage::Memory);
                running.push_back(Httx::ToTask(chain->As<std::string>()));
                ++started;
            }
            // Completion is looked at after this step, so every request costs at least one frame,
            // even one answered from memory. Up to inFlight requests can share a frame.
            engine->Step(kFrame);
            for (auto it = running.begin(); it != running.end();) {
                if (!it->IsCompleted()) {
                    ++it;
                    continue;
                }
                // Read before the erase below destroys the task.
                benchmark::DoNotOptimize(it->Result().size());
                // The erase returns the next task's position, so this branch must not advance the
                // iterator as well.
                it = running.erase(it);
                ++finished;
            }
        }
    }
    httplib::Server server;
    std::thread thread;
    int port = 0;
    fs::path dir;
    std::unique_ptr<engine::Engine> engine;
    std::string url;
};

// The same requests made with the engine's web request alone: the floor under the chain.
void BM_EngineWebRequest_1000RequestsOneAtATime(benchmark::State& state)
{
    ChainFixture fixture;
    // Adds up over all passes, so it is divided by every request made: 3,000 frames for 1,000
    // requests give 3.
    long frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            auto request = engine::WebRequest::Get(fixture.url);
            request->SendWebRequest();
            // Checked before the step, so only frames really needed are counted.
            while (!request->IsDone()) {
                fixture.engine->Step(kFrame);
                ++frames;
            }
        }
    }
    state.counters["frames_per_request"] = double(frames) / double(state.iterations() * 1000);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_EngineWebRequest_1000RequestsOneAtATime)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Chain_1000RequestsOneAtATime(benchmark::State& state)
{
    ChainFixture fixture;
    for (auto _ : state) fixture.Run(1000, 1, false);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Chain_1000RequestsOneAtATime)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Chain_1000RequestsInFlight(benchmark::State& state)
{
    ChainFixture fixture;
    for (auto _ : state) fixture.Run(1000, int(state.range(0)), false);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Chain_1000RequestsInFlight)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Chain_1000MemoryCacheHits(benchmark::State& state)
{
    ChainFixture fixture;
    // Fills the memory cache with the one address all requests use. Otherwise the first timed
    // request would go to the server.
    fixture.Run(1, 1, true);
    for (auto _ : state) fixture.Run(1000, 1, true);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_Chain_1000MemoryCacheHits)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
