// bench-deps: gamecontents_mazes
// Generating a 60x60 maze and searching it from the exit, as the maze scenes do when they are
// built and on each repetition press.
#include "GameContents/mazes/HuntAndKillMazeAlgorithm.h"
#include "GameContents/mazes/MazePathSearch.h"

#include "engine/core/Random.h"

#include <benchmark/benchmark.h>

namespace {

using namespace GameContents::Mazes;

void BM_GenerateMaze60(benchmark::State& state)
{
    engine::Random::InitState(1);
    ProceduralNumberGenerator numbers;
    for (auto _ : state) {
        auto grid = MazeGrid::WithAllWalls(60, 60);
        HuntAndKillMazeAlgorithm(grid, numbers).CreateMaze();
        benchmark::DoNotOptimize(grid->At(59, 59).east.exists);
    }
}
BENCHMARK(BM_GenerateMaze60)->Unit(benchmark::kMicrosecond);

void BM_SearchMaze60(benchmark::State& state)
{
    engine::Random::InitState(1);
    ProceduralNumberGenerator numbers;
    auto grid = MazeGrid::WithAllWalls(60, 60);
    HuntAndKillMazeAlgorithm(grid, numbers).CreateMaze();
    for (auto _ : state) {
        grid->ClearVisited();
        MazePathSearch::Search(*grid, {59, 59}, engine::Vector2Int{0, 0});
        benchmark::DoNotOptimize(grid->At(0, 0).previousCell);
    }
}
BENCHMARK(BM_SearchMaze60)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
