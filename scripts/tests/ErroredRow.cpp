// A benchmark program one of whose rows ends with an error while the program itself ends well,
// as a row does that cannot find what it measures.
#include <benchmark/benchmark.h>

namespace {

void BM_Measured(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(state.iterations());
}
BENCHMARK(BM_Measured)->MinTime(0.001);

void BM_NothingToMeasure(benchmark::State& state)
{
    state.SkipWithError("its fixture is missing");
    for (auto _ : state) {
    }
}
BENCHMARK(BM_NothingToMeasure);

} // namespace

BENCHMARK_MAIN();
