// bench-deps: shell engine_render engine_net engine_assets engine_async engine_core PkgConfig::HTTPLIB
// A game of 50 bundles in the local content cache: the completeness check done before every
// load, and the whole download from a server on 127.0.0.1; and the icon cache's handles for a
// menu's worth of tiles once their icons are in memory.
#include "shell/catalogue/GamesDatabase.h"
#include "shell/games/GamesIconsDatabase.h"
#include "shell/games/LocalGameCacheService.h"
#include "shell/services/IInternetManager.h"
#include "shell/settings/AppSettings.h"

#include "apptoolkit/platform/Context.h"
#include "engine/async/WorkerPool.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestServer.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Velmora;

constexpr int kBundles = 50;
constexpr int kIcons = 40;

// A fixed answer, so the results don't depend on how the machine is connected.
class BenchInternet final : public IInternetManager {
public:
    bool IsInternetWorking() const override { return true; }
    NetworkTypes NetworkType() const override { return NetworkTypes::WiFi; }
};

class BenchStorage final : public PelloMi::Utils::Environment::IStorageService {
public:
    // Reports 1 TiB whatever the disk really has free.
    uint64_t GetFreeSpaceSize() override { return uint64_t(1) << 40; }
};

// The content server's folder for one game of 50 bundles (16 KiB each) and icons for a menu.
struct SessionWorld {
    // The process id keeps two runs at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("velmora-bench-sessions-" + std::to_string(::getpid()));
    // Members are destroyed in reverse order, so the cache and the icon database go before the
    // server and the engine they work with.
    engine::Engine engine;
    engine::test::TestServer server;
    std::shared_ptr<AppSettings> settings = std::make_shared<AppSettings>();
    std::shared_ptr<GamesDatabase> games = std::make_shared<GamesDatabase>();
    std::shared_ptr<BenchInternet> internet = std::make_shared<BenchInternet>();
    std::shared_ptr<Core::GamesIconsDatabase> icons;
    std::shared_ptr<GameLoader::LocalGameCacheService> cache;

    SessionWorld()
    {
        engine::Log::SetConsoleEnabled(false);
        // Clears what an earlier process with the same id may have left, so the cache starts with
        // no game in it.
        fs::remove_all(root);
        const fs::path content = root / "content";
        const fs::path folder = content / "bench" / "bench_1" / "Android";
        fs::create_directories(folder);
        std::string ids = "[";
        const std::string payload(16 * 1024, 'b');
        for (int i = 0; i < kBundles; ++i) {
            const std::string name = "bench_1_part_" + std::to_string(i) + ".bundle";
            engine::Files::WriteAtomic(folder / name, payload);
            // The braces are literal text in the listing; nothing here fills them in. The comma
            // goes in front of every entry but the first.
            ids += std::string(i ? "," : "") + "\"{PelloMi.FetchablesWrapper.BASE_URL}/{PelloMi.FetchablesWrapper.MECHANICS_GAME}/"
                   "{PelloMi.FetchablesWrapper.GAME_ID}/Android/" + name + "\"";
        }
        // This id matches none of the files written above, so the listing has 51 entries for 50
        // bundles.
        ids += ",\"Assets/Bench/Main.kern\"]";
        engine::Files::WriteAtomic(folder / "bench_1.json", "{\"m_InternalIds\": " + ids + "}");
        std::string list = "{\"games\": [{\"cdn\": \"\", \"gameId\": \"bench_1\", \"mechanic\": \"bench\"}";
        for (int i = 0; i < kIcons; ++i) {
            const std::string id = "icon_" + std::to_string(i);
            fs::create_directories(content / "icons" / id);
            const auto png = engine::Texture2D(64, 64).EncodeToPNG();
            engine::Files::WriteAtomic(content / "icons" / id / (id + ".png"),
                                       std::string(png.begin(), png.end()));
            // The leading comma is valid because bench_1 already opened the list; with the 40
            // icons it holds 41 games.
            list += ", {\"cdn\": \"\", \"gameId\": \"" + id + "\", \"mechanic\": \"icons\"}";
        }
        games->LoadData(list + "]}");
        server.server.set_mount_point("/content", content.string());
        server.Start();
        // Both addresses lead to the local server, so it does not matter which one the settings
        // hand out. The services built below share this settings object.
        settings->_cdnUrlProd = settings->_cdnUrlAlt = server.Url("/content");
        engine::Application::SetPersistentDataPath(root / "data");
        icons = std::make_shared<Core::GamesIconsDatabase>(settings, internet);
        cache = std::make_shared<GameLoader::LocalGameCacheService>(
            settings, games, internet,
            std::make_shared<PelloMi::Utils::Environment::PlatformsService>(PelloMi::Utils::Environment::Platforms::Android),
            std::make_shared<BenchStorage>(), icons);
    }
    // The cache is disposed while the server still runs, and the folder goes last. The error code
    // keeps a failed removal from throwing out of the destructor.
    ~SessionWorld()
    {
        cache->Dispose();
        server.Stop();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Drives the engine by hand until the task completes: a frame lets waiting coroutines go on,
    // then the wait lets the pool finish what that frame handed it, ready for the next frame. A
    // task already complete costs no frame. There is no limit on the turns, so the task has to be
    // one that ends.
    template <class T>
    T Await(engine::Task<T> task)
    {
        while (!task.IsCompleted()) {
            engine.Step(1.0f / 60.0f);
            engine::Engine::Current().Service<engine::WorkerPool>().WaitIdle();
        }
        return task.Result();
    }
    void Await(engine::Task<> task)
    {
        while (!task.IsCompleted()) {
            engine.Step(1.0f / 60.0f);
            engine::Engine::Current().Service<engine::WorkerPool>().WaitIdle();
        }
    }
};

SessionWorld& World()
{
    // Built on the first call and shared by the three benchmarks, which call it ahead of their
    // loops so the setup is not timed. What one benchmark leaves in the cache is there for the
    // next.
    static SessionWorld world;
    return world;
}

void IsAllFilesValid(benchmark::State& state)
{
    auto& world = World();
    // Makes the benchmark work alone or in any order: the game is downloaded only if it is not
    // already complete, and before the timing starts.
    if (!world.cache->IsAllFilesValid("bench_1") && !world.Await(world.cache->TryDownloadGameAsync("bench_1"))) {
        state.SkipWithError("the game could not be downloaded");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(world.cache->IsAllFilesValid("bench_1"));
    state.counters["bundles"] = kBundles;
}
BENCHMARK(IsAllFilesValid)->Unit(benchmark::kMicrosecond);

void TryDownloadGameAsync(benchmark::State& state)
{
    auto& world = World();
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, passes after the first would find the game in the cache. It is paused so
        // that only the download counts.
        world.cache->Delete("bench_1");
        state.ResumeTiming();
        if (!world.Await(world.cache->TryDownloadGameAsync("bench_1"))) {
            state.SkipWithError("the download failed");
            return;
        }
    }
    state.counters["bundles"] = kBundles;
    // Bundle payloads only: 50 x 16 x 1024 = 819,200 bytes a pass. The listing is not counted.
    state.SetBytesProcessed(int64_t(state.iterations()) * kBundles * 16 * 1024);
}
// Wall time, since much of the work is done on the server's and the pool's threads and the calling
// thread's processor time would miss it.
BENCHMARK(TryDownloadGameAsync)->Unit(benchmark::kMillisecond)->UseRealTime();

// A menu page of tiles taking and releasing their icon shares while every icon is in memory.
void IconHandles(benchmark::State& state)
{
    auto& world = World();
    // These handles stay open through the timed loop, so disposing a handle in the loop never
    // gives up the last share of an icon.
    std::vector<std::shared_ptr<ITexture2DHandle>> kept;
    for (int i = 0; i < kIcons; ++i) {
        auto handle = world.Await(world.icons->Load(world.games->GetGameData("icon_" + std::to_string(i)), {}));
        if (!handle || !handle->IsValid()) {
            state.SkipWithError("an icon could not be loaded");
            return;
        }
        kept.push_back(handle);
    }
    for (auto _ : state) {
        // One pass covers all 40 icons, so divide the reported time by the icons counter for the
        // cost of one. It includes building the id and looking the game up.
        for (int i = 0; i < kIcons; ++i) {
            auto task = world.icons->Load(world.games->GetGameData("icon_" + std::to_string(i)), {});
            auto handle = world.Await(std::move(task));
            handle->Dispose();
        }
    }
    state.counters["icons"] = kIcons;
    // The world outlives this function, so the shares are given back by hand.
    for (auto& handle : kept) handle->Dispose();
}
BENCHMARK(IconHandles)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
