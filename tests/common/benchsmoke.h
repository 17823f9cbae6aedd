#pragma once
// CTest runs every benchmark once, to prove that it still builds and runs each of its paths: it
// passes --benchmark_min_time=0 (one iteration of each benchmark without a count of its own) and
// sets ZW_BENCH_SMOKE, with which a benchmark may also take fewer or smaller inputs where its
// paths do not depend on their number. The figures come from ./build.sh bench, where neither is
// given and the counts stand.
#include <benchmark/benchmark.h>

#include <QtGlobal>

namespace BenchSmoke {

// True in CTest's run of a benchmark.
inline bool active()
{
    return qEnvironmentVariableIsSet("ZW_BENCH_SMOKE");
}

// A benchmark's own iteration count: one in CTest's run.
inline benchmark::IterationCount iterations(benchmark::IterationCount count)
{
    return active() ? 1 : count;
}

} // namespace BenchSmoke
