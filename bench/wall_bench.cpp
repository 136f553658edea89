// One full wall calculation: geometry, loads, stability, sliding and the shear key.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "example_walls.h"
#include "model/design_variables.h"
#include "calc/wall/danmem1_wall_calculation.h"

static void BM_WallCalculation(benchmark::State& state) {
    didu::DesignVariables v;
    didu::DanmemInput in;
    didu::walltest::haunchedWallWithKey(v, in);
    v.Kh = 0.2;
    in.loadCase = didu::LoadCase::Seismic;
    in.seismicMethod = didu::SeismicMethod::K2;
    // v is not reset between iterations: each run starts from the results the previous one left in
    // it.
    for (auto _ : state) {
        std::optional<didu::Fault> r = didu::danmem1::run(v, in);
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(v.F_Tokki);
    }
    // One more run, outside the timing, checks for a fault; an empty optional means success.
    if (didu::danmem1::run(v, in)) state.SkipWithError("wall calculation failed");
}
// DIDU_BENCH_ITERATIONS=n runs it exactly n times (bench/instructions.sh).
static void countedWall(benchmark::internal::Benchmark* b) {
    // Text that is not a number reads as 0 and is raised to 1; unset, the library picks the count.
    if (const char* n = std::getenv("DIDU_BENCH_ITERATIONS")) b->Iterations(std::max(1L, std::atol(n)));
}
BENCHMARK(BM_WallCalculation)->Apply(countedWall);
