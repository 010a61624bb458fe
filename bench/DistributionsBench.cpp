// The chi-square upper tail at 100,000 degrees of freedom, where its series
// and continued fraction take the most steps: x within a few standard
// deviations (√(2·df) ≈ 447) of df. The argument is the offset from df in
// standard deviations.

#include "stats/Distributions.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

void ChiSquareTailAtDf100000(benchmark::State &state)
{
    constexpr int df = 100000;
    const double x = df + double(state.range(0)) * std::sqrt(2.0 * df);
    for (auto _ : state)
        benchmark::DoNotOptimize(veltrona::ChiSquareUpperTailP(df, x));
}
BENCHMARK(ChiSquareTailAtDf100000)->DenseRange(-4, 4, 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
