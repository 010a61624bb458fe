// Descriptive Statistics and Pearson Correlation on 1,000, 10,000 and
// 100,000 cases, each run through the runner: from reading the grid's text
// cells to the finished report, the result cells written into the grid and
// the log entry.

#include "ProgramStateFixture.h"
#include "RunHarness.h"
#include "TimedRuns.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace veltrona;

// Weight and height of `cases` people, as text cells.
void FillWeightAndHeight(testing::RunHarness &grid, int cases)
{
    std::mt19937 generator(20240611);
    std::normal_distribution<double> height(170.0, 9.5);
    std::normal_distribution<double> noise(0.0, 6.0);
    grid.SetGridCell(0, 1, QStringLiteral("Weight"));
    grid.SetGridCell(0, 2, QStringLiteral("Height"));
    for (int row = 1; row <= cases; ++row) {
        const double x = height(generator);
        const double y = 0.9 * x - 85.0 + noise(generator);
        grid.SetGridCell(row, 1, QString::number(y, 'f', 2));
        grid.SetGridCell(row, 2, QString::number(x, 'f', 1));
    }
}

void RunOnCases(benchmark::State &state, int procedure)
{
    const int cases = int(state.range(0));
    testing::ProgramStateFixture programState;
    Shared().RowLimit = cases + 2;
    testing::RunHarness window(cases + 2);
    FillWeightAndHeight(window, cases);
    Shared().CurrentProcedure = procedure;
    bench::TimeRuns(state, window, cases);
    state.counters["cases"] = cases;
}

void BM_Descriptives(benchmark::State &state)
{
    RunOnCases(state, ProcDescriptives);
}
BENCHMARK(BM_Descriptives)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Correlation(benchmark::State &state)
{
    RunOnCases(state, ProcCorrelation);
}
BENCHMARK(BM_Correlation)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
