// bench-deps: engine_async engine_core
// One frame step with 1,000 active behaviours and 1,000 task continuations waiting on frames.
#include "engine/async/Delay.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"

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

} // namespace

BENCHMARK_MAIN();
