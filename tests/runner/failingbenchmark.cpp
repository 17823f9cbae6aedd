// A benchmark that cannot do its work: it stops with an error, as a benchmark does whose scanner
// or file is missing, and the program still ends with 0. CTest's run of a benchmark must report
// it as failed all the same.
#include <benchmark/benchmark.h>

namespace {

void stopsWithError(benchmark::State &state)
{
    state.SkipWithError("the work could not be done");
    for (auto _ : state) {
    }
}

} // namespace

BENCHMARK(stopsWithError);

BENCHMARK_MAIN();
