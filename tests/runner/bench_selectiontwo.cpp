// The other source of the benchmark program that checks the program itself: its own main adds a
// benchmark at run time to the one it declares at file scope.
#include <benchmark/benchmark.h>

namespace {

void selectionTwo(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations() + 2);
}

} // namespace

BENCHMARK(selectionTwo)->Arg(2);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("selectionTwoAtRunTime", selectionTwo);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
