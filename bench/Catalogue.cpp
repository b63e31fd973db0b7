// bench-deps: shell
// The catalogue at start-up size: reading a games list of 800 games, the category service's
// map of every listed game to its page (14 bars, 66 pages), and that lookup for every game.
#include "shell/catalogue/CategoryService.h"
#include "shell/catalogue/GameMechanicsDatabase.h"
#include "shell/catalogue/GamesBarDatabase.h"
#include "shell/catalogue/GamesDatabase.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Velmora;

constexpr int kGames = 800;
constexpr int kBars = 14;
constexpr int kPages = 66;

std::vector<std::string> GameIds()
{
    std::vector<std::string> ids;
    const auto& mechanics = GameMechanicsDatabase::MECHANICS_GAMES;
    for (int i = 0; i < kGames; ++i)
        ids.push_back(std::string(mechanics[size_t(i) % mechanics.size()]) + "_" + std::to_string(i / mechanics.size() + 1));
    return ids;
}

std::string GamesList()
{
    std::string json = "{\"games\": [";
    const auto& mechanics = GameMechanicsDatabase::MECHANICS_GAMES;
    const auto ids = GameIds();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) json += ",";
        json += "{\"gameId\": \"" + ids[i] + "\", \"mechanic\": \"" + std::string(mechanics[i % mechanics.size()]) +
                "\", \"cdn\": \"" + (i % 3 ? "" : "v2/") + "\"}";
    }
    return json + "]}";
}

// Every game on a page, every tenth on a second one.
std::shared_ptr<GamesBarDatabase> Bars()
{
    auto bars = std::make_shared<GamesBarDatabase>();
    const auto ids = GameIds();
    std::vector<CategoryPage> pages(kPages);
    for (int p = 0; p < kPages; ++p) pages[size_t(p)].SubCategory = SubCategoryIDs(p);
    for (size_t i = 0; i < ids.size(); ++i) {
        pages[i % kPages].GameDatas.push_back({ids[i]});
        if (i % 10 == 0) pages[(i + 7) % kPages].GameDatas.push_back({ids[i]});
    }
    for (int b = 0; b < kBars; ++b) {
        CategoryBar bar{CategoryIDs(b), "Bar", nullptr, {}};
        for (int p = b; p < kPages; p += kBars) bar.Pages.push_back(pages[size_t(p)]);
        bars->AddBar(std::move(bar));
    }
    return bars;
}

void LoadData(benchmark::State& state)
{
    const auto json = GamesList();
    GamesDatabase database;
    for (auto _ : state) {
        database.LoadData(json);
        benchmark::DoNotOptimize(database.Games().size());
    }
}
BENCHMARK(LoadData)->Unit(benchmark::kMicrosecond);

void CategoryServiceInitialize(benchmark::State& state)
{
    auto bars = Bars();
    for (auto _ : state) {
        CategoryService service(nullptr, nullptr, bars, nullptr, nullptr, nullptr);
        service.Initialize();
        benchmark::DoNotOptimize(service.GetSubCategoryID("maze_1"));
    }
}
BENCHMARK(CategoryServiceInitialize)->Unit(benchmark::kMicrosecond);

void GetSubCategoryIDOfEveryGame(benchmark::State& state)
{
    CategoryService service(nullptr, nullptr, Bars(), nullptr, nullptr, nullptr);
    service.Initialize();
    const auto ids = GameIds();
    for (auto _ : state)
        for (const auto& id : ids) benchmark::DoNotOptimize(service.GetSubCategoryID(id));
}
BENCHMARK(GetSubCategoryIDOfEveryGame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
