// bench-deps: gamecontents_mazes engine_physics engine_ui engine_core
// Generating a 60x60 maze and searching it from the exit, as the maze scenes do when they are
// built and on each repetition press; a frame of a 15x15 drag maze, its body steered among the
// walls; a tap's run along a corridor.
#include "GameContents/kits/mazes/FloorCell.h"
#include "GameContents/kits/mazes/HuntAndKillMazeAlgorithm.h"
#include "GameContents/kits/mazes/MazeLoader.h"
#include "GameContents/kits/mazes/MazePathSearch.h"
#include "GameContents/kits/mazes/MazesRegistration.h"
#include "GameContents/kits/mazes/drag/DraggerForRigidbody2D.h"
#include "GameContents/kits/mazes/tap/TapMazePlayerController.h"
#include "GameContents/kits/toolkit/core/KitRegistration.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/PointerEventData.h"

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

void BM_DragMazeFrame15(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    MazeSettings settings;
    settings.dragForm = MazeSettings::DragForm::Walker; // the finger read every frame
    auto context = GameContents::Toolkit::RegisterKit(engine.GetRegistry(), {}, "");
    RegisterFamily(engine.GetRegistry(), context, "", settings);
    engine::Random::InitState(1);
    auto* wall = engine::SceneObject::Create("Wall");
    wall->AddComponent<engine::BoxCollider2D>()->SetSize({2.1f, 0.1f});
    wall->SetActive(false);
    auto* floor = engine::SceneObject::Create("Floor");
    floor->SetActive(false);
    auto* loader = context->Add<MazeLoader>(engine::SceneObject::Create("MazeLoader"));
    loader->columns = loader->rows = 15;
    loader->wall = wall;
    loader->floor = context->Add<FloorCell>(floor);
    loader->wallHolder = engine::SceneObject::Create("Walls")->GetTransform();
    loader->floorHolder = engine::SceneObject::Create("Floors")->GetTransform();
    auto* body = engine::SceneObject::Create("Character");
    body->GetTransform()->SetPosition({-14, -12.6f, 0});
    body->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    body->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
    auto* dragger = context->Add<DraggerForRigidbody2D>(body);
    dragger->target = body->GetTransform();
    dragger->Init();
    engine.Run(2, 1.0f / 60);
    // Pressed and pulled toward the centre (no camera: the touch point is the origin); the body
    // runs into walls and slides along them.
    engine::PointerEventData press(nullptr);
    dragger->OnPointerDown(press);
    for (auto _ : state) engine.Run(1, 1.0f / 60);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DragMazeFrame15)->Unit(benchmark::kMicrosecond);

void BM_TapCorridorRun(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    MazeSettings settings;
    settings.tapLoader = true;
    auto context = GameContents::Toolkit::RegisterKit(engine.GetRegistry(), {}, "");
    RegisterFamily(engine.GetRegistry(), context, "", settings);
    // One row of 40 cells joined end to end: a tap runs from one end to the other.
    auto grid = MazeGrid::WithAllWalls(40, 1);
    for (int x = 0; x < 39; ++x) grid->At(x, 0).east.exists = false;
    auto* player = context->Add<TapMazePlayerController>(engine::SceneObject::Create("Character"));
    player->duration = 0.05f;
    player->UpdateCells(grid, {40, 1});
    int dir = 2;
    for (auto _ : state) {
        player->MoveTo(dir);
        const int end = dir == 2 ? 39 : 0;
        while (player->CurrentPosition().x != end || player->IsMoving()) engine.Run(1, 1.0f / 60);
        dir = dir == 2 ? 4 : 2;
    }
    state.SetItemsProcessed(state.iterations() * 39);
}
BENCHMARK(BM_TapCorridorRun)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
