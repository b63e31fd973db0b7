// bench-deps: apptoolkit engine_storage engine_net engine_core
// The shelf's rotation over 200 apps (half installed), and one pass of the measurement
// sender's loop resending 1,000 queued events to an address nothing listens on.
#include "apptoolkit/mmp/AnalyticsSender.h"
#include "apptoolkit/mmp/AnalyticsStorage.h"
#include "apptoolkit/more_apps/ShelfData.h"
#include "apptoolkit/platform/ServiceAddresses.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/storage/Preferences.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

using PelloMi::MoreApps::ShelfData;

struct Quiet {
    Quiet() { engine::Log::SetConsoleEnabled(false); }
};

void BM_ShelfRotationLogic200(benchmark::State& state)
{
    Quiet quiet;
    engine::Engine engine;
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "velmora-bench-shelf");
    ShelfData::ResetShared();
    auto& installed = engine::AndroidBridge::Instance().Device().installedPackages;
    for (int i = 0; i < 200; ++i) {
        auto item = std::make_shared<ShelfData::ShelfItemInfo>();
        item->bundleId = "com.maker.app" + std::to_string(i);
        item->score = 200 - i;
        if (i % 5 == 0) item->countries = {"GB", "us"};
        if (i % 2) installed.insert(item->bundleId);
        ShelfData::cloneApps.push_back(item);
    }
    for (auto _ : state) benchmark::DoNotOptimize(ShelfData::ShelfRotationLogic());
    installed.clear();
    ShelfData::ResetShared();
    engine::Preferences::DeleteAll();
}
BENCHMARK(BM_ShelfRotationLogic200)->Unit(benchmark::kMicrosecond);

void BM_ResendThousandEvents(benchmark::State& state)
{
    Quiet quiet;
    engine::Engine engine;
    engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path() / "velmora-bench-mmp");
    PelloMi::ServiceAddresses::SetHost("http://127.0.0.1:9");
    MMP::Analytics::AnalyticsSender sender(true);
    for (auto _ : state) {
        state.PauseTiming();
        // Up to just before the loop's next pass (frames are at most a quarter second long).
        engine.RunUntil([] { return MMP::Analytics::AnalyticsStorage::GetEvents().empty(); }, 1, 0.25f);
        for (int i = 0; i < 119; ++i) engine.Run(1, 0.25f);
        MMP::Analytics::AnalyticsStorage::ClearEvents();
        for (int i = 0; i < 1000; ++i) MMP::Analytics::AnalyticsStorage::AddEvent({"", "", "", "", "shelf-click", 0, "null"});
        state.ResumeTiming();
        // The pass: the queue is taken and every event is stamped and its post started.
        engine.RunUntil([] { return MMP::Analytics::AnalyticsStorage::GetEvents().empty(); }, 400, 0.25f);
        state.counters["left"] = double(MMP::Analytics::AnalyticsStorage::GetEvents().size());
    }
    sender.Dispose();
    engine.Run(2, 1.0f / 60.0f);
    engine::Preferences::DeleteAll();
}
BENCHMARK(BM_ResendThousandEvents)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
