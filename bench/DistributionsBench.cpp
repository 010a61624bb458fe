// The chi-square upper tail at 100,000 degrees of freedom, where its series
// and continued fraction take the most steps: x within a few standard
// deviations (√(2·df) ≈ 447) of df. The argument is the offset from df in
// standard deviations.
//
// The two-tailed t probability by df, from the small whole df of the finite
// series to the df of a correlation or regression on 100,000 cases and far
// beyond: its cost must not grow with df. Each run takes t = 2.
//
// The F tail, three arguments a run, by the exponent of its df.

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

// The F tail by the exponent k of its df: both df 10^k (first argument 0),
// or 10^k against 1e11 (1). f lies at the centre of F, 1.2 standard
// deviations of ln F above it, where the continued fraction takes the most
// steps outside the central expansion, or at 1e-300. The cost must not grow
// with the df.
void FTailByDfExponent(benchmark::State &state)
{
    const double df1 = std::pow(10.0, double(state.range(1)));
    const double df2 = state.range(0) == 0 ? df1 : 1e11;
    const double sd = std::sqrt(2.0 / df1 + 2.0 / df2);
    const double fs[3] = {1.0, std::exp(1.2 * sd), 1e-300};
    for (auto _ : state) {
        for (double f : fs)
            benchmark::DoNotOptimize(veltrona::FUpperTailP(df1, df2, f));
    }
    state.counters["df1"] = df1;
    state.counters["df2"] = df2;
}
BENCHMARK(FTailByDfExponent)
    ->ArgsProduct({{0, 1}, {1, 5, 7, 9, 12, 20, 40, 100, 300}})
    ->Unit(benchmark::kMicrosecond);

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
