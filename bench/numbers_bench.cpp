/*
 * Times the formatting of one Single to three decimals, pattern "0.000".
 */
#include <benchmark/benchmark.h>

#include "model/numbers.h"

static void BM_FormatSingle(benchmark::State& state) {
    didu::Single v = 298.5255;
    for (auto _ : state) benchmark::DoNotOptimize(didu::Format(v, "0.000"));
}
BENCHMARK(BM_FormatSingle);
