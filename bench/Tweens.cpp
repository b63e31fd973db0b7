// bench-deps: engine_tween engine_core
// Frame steps with many running tweens: 10,000 float tweens, 10,000 transform moves, and both
// together, against an empty frame; and the cost of making and finishing tweens.
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void PerTween(benchmark::State& state, int tweens)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * tweens);
    // Seconds per tween per frame (shown as ns or us).
    state.counters["per_tween"] =
        benchmark::Counter(double(state.iterations()) * tweens, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void AddFloatTweens(std::vector<float>& values)
{
    for (float& v : values) {
        // Endless yoyo loops keep every tween busy (and crossing loop ends) for the whole run.
        engine::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 2.0f)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutSine);
    }
}

void AddMoves(int count)
{
    for (int i = 0; i < count; ++i) {
        engine::Transform* t = engine::SceneObject::Create("Mover")->GetTransform();
        engine::DOMove(t, engine::Vector3(float(i % 100), float(i / 100), 0), 1.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void BM_EmptyFrame(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    for (auto _ : state) engine.Step(kFrame);
}
BENCHMARK(BM_EmptyFrame);

void BM_FloatTweens(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    const int n = int(state.range(0));
    engine::Engine engine;
    std::vector<float> values(size_t(n), 0.0f);
    AddFloatTweens(values);
    engine.Step(kFrame);
    for (auto _ : state) {
        engine.Step(kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    PerTween(state, n);
}
BENCHMARK(BM_FloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TransformMoves(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    const int n = int(state.range(0));
    engine::Engine engine;
    AddMoves(n);
    engine.Step(kFrame);
    for (auto _ : state) engine.Step(kFrame);
    PerTween(state, n);
}
BENCHMARK(BM_TransformMoves)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The case: both sets at once, 20,000 tweens per frame.
void BM_FloatsAndMoves(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    const int n = int(state.range(0));
    engine::Engine engine;
    std::vector<float> values(size_t(n), 0.0f);
    AddFloatTweens(values);
    AddMoves(n);
    engine.Step(kFrame);
    for (auto _ : state) {
        engine.Step(kFrame);
        benchmark::DoNotOptimize(values.data());
    }
    PerTween(state, 2 * n);
}
BENCHMARK(BM_FloatsAndMoves)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Making 1,000 short tweens and stepping until they have all completed and gone.
void BM_MakeAndFinish(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    const int n = int(state.range(0));
    engine::Engine engine;
    std::vector<float> values(size_t(n), 0.0f);
    for (auto _ : state) {
        for (float& v : values) engine::Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.05f);
        for (int i = 0; i < 4; ++i) engine.Step(kFrame);
    }
    PerTween(state, n);
}
BENCHMARK(BM_MakeAndFinish)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
