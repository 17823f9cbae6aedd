// One of the two sources of the benchmark program that checks the program itself: a run of this
// source lists its own benchmark only, none of the other source's.
#include <benchmark/benchmark.h>

namespace {

void selectionOne(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
}

} // namespace

BENCHMARK(selectionOne);

BENCHMARK_MAIN();
