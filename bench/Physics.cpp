// bench-deps: engine_physics engine_render engine_core
// One 2D physics step with 500 dynamic bodies (boxes and discs) piled in a walled pit.
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <benchmark/benchmark.h>

namespace {

void Wall(engine::Vector2 at, engine::Vector2 size)
{
    auto* obj = engine::SceneObject::Create("wall");
    obj->GetTransform()->SetPosition(at);
    obj->AddComponent<engine::BoxCollider2D>()->SetSize(size);
}

void BM_PhysicsStep500Bodies(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    engine::Physics2D::SetAutoSimulation(false);
    Wall({0, -1}, {42, 2});
    Wall({-21, 20}, {2, 42});
    Wall({21, 20}, {2, 42});
    for (int i = 0; i < 500; ++i) {
        auto* obj = engine::SceneObject::Create("body");
        obj->GetTransform()->SetPosition({-19.0f + float(i % 25) * 1.55f, 1.0f + float(i / 25) * 1.3f, 0});
        if (i % 2) obj->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        else obj->AddComponent<engine::CircleCollider2D>()->SetRadius(0.5f);
        obj->AddComponent<engine::Rigidbody2D>()->SetSleepMode(engine::RigidbodySleepMode2D::NeverSleep);
    }
    // Let the pile settle into contact first, so the steps measured solve real contacts.
    for (int i = 0; i < 100; ++i) engine::Physics2D::Simulate(0.02f);
    for (auto _ : state) engine::Physics2D::Simulate(0.02f);
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_PhysicsStep500Bodies)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
