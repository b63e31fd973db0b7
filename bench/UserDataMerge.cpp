// bench-deps: shell
// The fold of a save file another app wrote since this one did, as the writer thread does it at
// every write of the set: one room of N finished games, one game added by each app.
#include "shell/accounts/PackGamesMap.h"
#include "shell/userdata/SaveUserDataMerge.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

Velmora::LocalData WithRoom(int games, const char* added)
{
    Velmora::LocalData data;
    auto& room = data.games.emplace_back();
    room.roomId = "pack_a";
    for (int i = 0; i < games; ++i) room.games.push_back("game_" + std::to_string(i));
    if (added) room.games.push_back(added);
    return data;
}

void BM_MergeARoomOfNGames(benchmark::State& state)
{
    const int games = int(state.range(0));
    const auto base = WithRoom(games, nullptr), mine = WithRoom(games, "mine"), onDisk = WithRoom(games, "theirs");
    for (auto _ : state) {
        auto merged = Velmora::SaveUserDataMerge::Merge(base, mine, onDisk);
        benchmark::DoNotOptimize(merged);
    }
    state.SetItemsProcessed(state.iterations() * games);
}
BENCHMARK(BM_MergeARoomOfNGames)->Arg(1000)->Arg(20000)->Arg(110000)->Unit(benchmark::kMillisecond);

// A saved pack map of N rooms read from its text and written back, as every load and save does.
void BM_ReadAndWritePackGamesOfNRooms(benchmark::State& state)
{
    const int rooms = int(state.range(0));
    Velmora::PackGamesMap map;
    for (int i = 0; i < rooms; ++i) map["room_" + std::to_string(i)] = {"game_a", "game_b"};
    const std::string text = Velmora::WritePackGamesText(map);
    for (auto _ : state) {
        auto written = Velmora::WritePackGamesText(Velmora::ReadPackGamesText(text));
        benchmark::DoNotOptimize(written);
    }
    state.SetItemsProcessed(state.iterations() * rooms);
}
BENCHMARK(BM_ReadAndWritePackGamesOfNRooms)->Arg(1000)->Arg(20000)->Arg(110000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
