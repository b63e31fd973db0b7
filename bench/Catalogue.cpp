// bench-deps: shell engine_assets engine_core
// The catalogue at start-up size, from the packed sample content (build/resources: about 800
// games, 14 bars, 66 pages): reading the games list, the category service's map of every
// listed game to its page, and that lookup for every game.
#include "shell/games/CategoryService.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/GamesDatabase.h"
#include "shell/catalogue/PackedData.h"
#include "shell/catalogue/RegisterCatalogue.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Velmora;

// The packed list and bars, read once; empty when the content is not packed.
struct Packed {
    std::string gamesList;
    // The ids come from the parsed list, so the lookup benchmark asks for games that exist there.
    std::vector<std::string> ids;
    std::shared_ptr<GamesBarDatabase> bars;
};

// The static is filled on the first call, which Ready makes before any timed loop, so loading the
// content is never measured.
const Packed& PackedContent()
{
    static const Packed packed = [] {
        // Static so that it outlives this lambda. It is finished before the packed content is, so
        // at exit it is destroyed after it, and the bars are released while the engine still
        // exists.
        static engine::Engine engine;
        engine::Log::SetConsoleEnabled(false);
        // Registration comes before the bars are loaded, as they are a catalogue type.
        RegisterCatalogue(engine.GetRegistry());
        Packed p;
        if (auto list = engine::Resources::Load<engine::TextAsset>("games")) p.gamesList = list->Text();
        p.bars = Catalogue::LoadPackedData<GamesBarDatabase>("GamesBarDatabase");
        if (!p.gamesList.empty()) {
            GamesDatabase database;
            database.LoadData(p.gamesList);
            for (const auto& [id, game] : database.Games()) p.ids.push_back(id);
        }
        return p;
    }();
    return packed;
}

// Call this first in a benchmark and return when it gives false: the skip is already reported by
// then, and the content is not fit to measure.
bool Ready(benchmark::State& state)
{
    const auto& packed = PackedContent();
    if (!packed.gamesList.empty() && !packed.bars->CategoryBars().empty()) return true;
    state.SkipWithError("the sample content is not packed (build the content_pack target)");
    return false;
}

void LoadData(benchmark::State& state)
{
    if (!Ready(state)) return;
    const auto& json = PackedContent().gamesList;
    GamesDatabase database;
    for (auto _ : state) {
        // The same database is loaded again on every pass, so after the first one the time
        // includes replacing the earlier content.
        database.LoadData(json);
        benchmark::DoNotOptimize(database.Games().size());
    }
    state.counters["games"] = double(database.Games().size());
}
BENCHMARK(LoadData)->Unit(benchmark::kMicrosecond);

void CategoryServiceInitialize(benchmark::State& state)
{
    if (!Ready(state)) return;
    auto bars = PackedContent().bars;
    for (auto _ : state) {
        // A new service per pass makes Initialize start from nothing; building and destroying the
        // service are timed too. It gets the bars alone, so Initialize and the lookup have to
        // manage without the five null arguments.
        CategoryService service(nullptr, nullptr, bars, nullptr, nullptr, nullptr);
        service.Initialize();
        benchmark::DoNotOptimize(service.GetSubCategoryID("maze_1"));
    }
}
BENCHMARK(CategoryServiceInitialize)->Unit(benchmark::kMicrosecond);

// Initialize runs once before the loop, leaving just the lookups to be timed.
void GetSubCategoryIDOfEveryGame(benchmark::State& state)
{
    if (!Ready(state)) return;
    CategoryService service(nullptr, nullptr, PackedContent().bars, nullptr, nullptr, nullptr);
    service.Initialize();
    const auto& ids = PackedContent().ids;
    // One iteration looks up every id, so divide its time by the "games" counter for the cost of
    // one lookup.
    for (auto _ : state)
        for (const auto& id : ids) benchmark::DoNotOptimize(service.GetSubCategoryID(id));
    state.counters["games"] = double(ids.size());
}
BENCHMARK(GetSubCategoryIDOfEveryGame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
