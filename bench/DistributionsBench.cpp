// The chi-square upper tail at 100,000 degrees of freedom, where its series
// and continued fraction take the most steps: x within a few standard
// deviations (√(2·df) ≈ 447) of df. The argument is the offset from df in
// standard deviations.
//
// The two-tailed t probability by df, from the small whole df of the finite
// series to the df of a correlation or regression on 100,000 cases and far
// beyond: its cost must not grow with df. Each run takes t = 2.

#include "stats/CriticalValues.h"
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

// The chi-square tail at its centre (x = df) by df: its cost must not grow
// with df either.
void ChiSquareTailAtCentreByDf(benchmark::State &state)
{
    const int df = int(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(veltrona::ChiSquareUpperTailP(df, double(df)));
    state.counters["df"] = df;
}
BENCHMARK(ChiSquareTailAtCentreByDf)->Arg(1000)->Arg(199999)->Arg(200000)->Arg(10000000)->Arg(2147483647)
    ->Unit(benchmark::kMicrosecond);

void TTailByDf(benchmark::State &state)
{
    const double df = double(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(veltrona::TTwoTailedP(df, 2.0));
    state.counters["df"] = df;
}
BENCHMARK(TTailByDf)
    ->Arg(5)
    ->Arg(30)
    ->Arg(200)
    ->Arg(201)
    ->Arg(1000)
    ->Arg(99998)
    ->Arg(10000000)
    ->Arg(2000000000000)
    ->Unit(benchmark::kNanosecond);

// The critical t above the table's 200 df, as the mean confidence interval
// asks for it.
void CriticalTByDf(benchmark::State &state)
{
    const double df = double(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(veltrona::TCritical(0.05, df));
    state.counters["df"] = df;
}
BENCHMARK(CriticalTByDf)->Arg(249)->Arg(99999)->Arg(2000000000000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
