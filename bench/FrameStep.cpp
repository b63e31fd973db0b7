// bench-deps: engine_async engine_core
// One frame step with 1,000 active behaviours and 1,000 task continuations waiting on frames;
// and a parent chain built link by link, whose time per link must not grow with its depth.
#include "engine/async/Delay.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <benchmark/benchmark.h>

namespace {

struct Spinner : engine::Behaviour {
    float angle = 0;
    void Update() override { angle += 1.0f; }
};

engine::Task<> Waiter(int* resumed)
{
    for (;;) {
        co_await engine::Tasks::NextFrame();
        ++*resumed;
    }
}

void BM_FrameStep(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    {
        engine::Engine engine;
        for (int i = 0; i < 1000; ++i) engine::SceneObject::Create("Spinner")->AddComponent<Spinner>();
        int resumed = 0;
        std::vector<engine::Task<>> tasks;
        for (int i = 0; i < 1000; ++i) tasks.push_back(Waiter(&resumed));
        engine.Step(1.0f / 60); // every behaviour starts
        for (auto _ : state) engine.Step(1.0f / 60);
        state.counters["continuations/frame"] = double(resumed) / double(state.iterations() + 1);
    }
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

// Each link made where it stands, put under the last one keeping its world place, with a
// behaviour: the rate per link stays the same at every depth.
void BM_DeepParentChain(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    const int depth = int(state.range(0));
    for (auto _ : state) {
        engine::Engine engine;
        engine::Transform* last = engine::SceneObject::Create("link")->GetTransform();
        for (int i = 1; i < depth; ++i) {
            engine::SceneObject* link = engine::SceneObject::Create("link");
            link->GetTransform()->SetPosition({float(i), 0, 0});
            link->GetTransform()->SetParent(last, true);
            link->AddComponent<Spinner>();
            last = link->GetTransform();
        }
        benchmark::DoNotOptimize(last->Position());
    }
    state.SetItemsProcessed(state.iterations() * depth);
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_DeepParentChain)->Arg(10000)->Arg(50000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
