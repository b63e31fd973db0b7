// bench-deps: engine_tween engine_core
// Frame steps with many running tweens: 10,000 float tweens, 10,000 transform moves, and both
// together, against an empty frame and against hand-written loops that ease the same values
// the same way (the tweens' own ease function, yoyo loops, the same setters); and the cost of
// making and finishing tweens.
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <cmath>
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

// What the hand loops keep per value: a yoyo loop of `duration` seconds from `from` to `to`.
template <class T>
struct HandTween {
    T from, to;
    double duration, position = 0;
};

// The value of a hand tween moved on by dt, eased by `ease`.
template <class T>
T HandStep(HandTween<T>& h, double dt, engine::Ease ease)
{
    h.position += dt;
    const double loops = std::floor(h.position / h.duration);
    double ratio = (h.position - loops * h.duration) / h.duration;
    if (int64_t(loops) % 2 == 1) ratio = 1.0 - ratio;
    const float e = engine::Easing::Evaluate(ease, float(ratio));
    return h.from + (h.to - h.from) * e;
}

std::vector<HandTween<float>> HandFloats(int n) { return std::vector<HandTween<float>>(size_t(n), {0.0f, 1.0f, 2.0}); }

std::vector<std::pair<engine::Transform*, HandTween<engine::Vector3>>> HandMoves(int n)
{
    std::vector<std::pair<engine::Transform*, HandTween<engine::Vector3>>> out;
    for (int i = 0; i < n; ++i) {
        engine::Transform* t = engine::SceneObject::Create("Mover")->GetTransform();
        out.push_back({t, {t->Position(), engine::Vector3(float(i % 100), float(i / 100), 0), 1.5}});
    }
    return out;
}

void BM_HandFloatLoop(benchmark::State& state)
{
    const int n = int(state.range(0));
    std::vector<float> values(size_t(n), 0.0f);
    auto hand = HandFloats(n);
    for (auto _ : state) {
        for (size_t i = 0; i < hand.size(); ++i) values[i] = HandStep(hand[i], kFrame, engine::Ease::InOutSine);
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    PerTween(state, n);
}
BENCHMARK(BM_HandFloatLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_HandMoveLoop(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    const int n = int(state.range(0));
    engine::Engine engine;
    auto moves = HandMoves(n);
    for (auto _ : state)
        for (auto& [t, h] : moves) t->SetPosition(HandStep(h, kFrame, engine::Ease::OutQuad));
    PerTween(state, n);
}
BENCHMARK(BM_HandMoveLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The hand loops of both sets, against BM_FloatsAndMoves.
void BM_HandFloatsAndMoves(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    const int n = int(state.range(0));
    engine::Engine engine;
    std::vector<float> values(size_t(n), 0.0f);
    auto floats = HandFloats(n);
    auto moves = HandMoves(n);
    for (auto _ : state) {
        for (size_t i = 0; i < floats.size(); ++i) values[i] = HandStep(floats[i], kFrame, engine::Ease::InOutSine);
        for (auto& [t, h] : moves) t->SetPosition(HandStep(h, kFrame, engine::Ease::OutQuad));
        benchmark::DoNotOptimize(values.data());
        benchmark::ClobberMemory();
    }
    PerTween(state, 2 * n);
}
BENCHMARK(BM_HandFloatsAndMoves)->Arg(10000)->Unit(benchmark::kMicrosecond);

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
