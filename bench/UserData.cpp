// bench-deps: shell
// The user data store with a long-played device: recording one more game when 5,000 games are
// already recorded over 50 rooms; each recorded game rewrites the whole save file.
#include "shell/userdata/SaveUserData.h"

#include "engine/core/Application.h"
#include "engine/core/BackgroundWrites.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

constexpr int kRecorded = 5000;
constexpr int kRooms = 50;

void BM_SetSaveGameWith5000Recorded(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / ("velmora-bench-userdata-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder);
    {
        Velmora::SaveUserData store;
        auto& rooms = store.GetActiveData().games;
        rooms.resize(kRooms);
        for (int r = 0; r < kRooms; ++r) rooms[size_t(r)].roomId = "pack_" + std::to_string(r);
        for (int i = 0; i < kRecorded; ++i) rooms[size_t(i % kRooms)].games.push_back("game_" + std::to_string(i));
        int next = kRecorded;
        for (auto _ : state) {
            store.SetSaveGame("pack_" + std::to_string(next % kRooms), "game_" + std::to_string(next));
            ++next;
        }
        state.SetItemsProcessed(state.iterations());
    }
    // The writer thread may still be writing the last save file into the folder.
    engine::BackgroundWrites::WaitUnder(folder);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_SetSaveGameWith5000Recorded)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
