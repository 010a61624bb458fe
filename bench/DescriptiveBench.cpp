// Descriptive Statistics and Pearson Correlation on 100,000 cases, each run
// through the runner: from reading the grid's text cells to the finished
// report, the result cells written into the grid and the log entry.

#include "ProgramStateFixture.h"
#include "RunHarness.h"
#include "TimedRuns.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace veltrona;

constexpr int Cases = 100000;

// Weight and height of 100,000 people, as text cells.
void FillWeightAndHeight(testing::RunHarness &grid)
{
    std::mt19937 generator(20240611);
    std::normal_distribution<double> height(170.0, 9.5);
    std::normal_distribution<double> noise(0.0, 6.0);
    grid.SetGridCell(0, 1, QStringLiteral("Weight"));
    grid.SetGridCell(0, 2, QStringLiteral("Height"));
    for (int row = 1; row <= Cases; ++row) {
        const double x = height(generator);
        const double y = 0.9 * x - 85.0 + noise(generator);
        grid.SetGridCell(row, 1, QString::number(y, 'f', 2));
        grid.SetGridCell(row, 2, QString::number(x, 'f', 1));
    }
}

void RunOn100000Cases(benchmark::State &state, int procedure)
{
    testing::ProgramStateFixture programState;
    Shared().RowLimit = Cases + 2;
    testing::RunHarness window(Cases + 2);
    FillWeightAndHeight(window);
    Shared().CurrentProcedure = procedure;
    bench::TimeRuns(state, window);
}

void BM_Descriptives100k(benchmark::State &state)
{
    RunOn100000Cases(state, ProcDescriptives);
}
BENCHMARK(BM_Descriptives100k)->Unit(benchmark::kMillisecond);

void BM_Correlation100k(benchmark::State &state)
{
    RunOn100000Cases(state, ProcCorrelation);
}
BENCHMARK(BM_Correlation100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
