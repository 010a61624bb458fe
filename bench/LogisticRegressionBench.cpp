// Logistic regression on 10,000 and 100,000 cases of ten independent
// variables, run through the runner: from reading the grid's text cells (1.1
// million at 100,000 cases) to the finished report with its classification
// table and the log entry. The time per case should not grow with the cases.
// Two more sets of the same size have quasi-completely and completely
// separated groups: the run refuses them, and should do so about as fast as
// it fits the first. In a last set the groups overlap in five cases alone:
// the estimates exist but are large, and the fit takes many more steps.

#include "ProgramStateFixture.h"
#include "RunHarness.h"
#include "TimedRuns.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

using namespace veltrona;

constexpr int XVariables = 10;

// A 0/1 Y drawn from a logistic model of the ten X, every X a text with two
// decimals; the fifth X is in the thousands, so that it is rescaled.
void FillLogisticModel(testing::RunHarness &grid, int cases)
{
    std::mt19937 generator(20240613);
    std::uniform_real_distribution<double> x(0.0, 10.0);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    grid.SetGridCell(0, 1, QStringLiteral("Y"));
    for (int j = 1; j <= XVariables; ++j)
        grid.SetGridCell(0, j + 1, QStringLiteral("X%1").arg(j));
    for (int row = 1; row <= cases; ++row) {
        double eta = -1.0;
        for (int j = 1; j <= XVariables; ++j) {
            const double value = j == 5 ? 1000 + 100 * x(generator) : x(generator);
            eta += (j % 2 == 0 ? -0.05 : 0.04) * (j == 5 ? value / 1000 : value);
            grid.SetGridCell(row, j + 1, QString::number(value, 'f', 2));
        }
        const double p = 1 / (1 + std::exp(-eta));
        grid.SetGridCell(row, 1, u(generator) < p ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

// As FillLogisticModel, but Y is 1 where X1 is above 5 and 0 where it is
// below; the cases at X1 = 5.00 have either outcome. X1 then separates the
// groups but for the boundary value they share.
void FillQuasiSeparated(testing::RunHarness &grid, int cases)
{
    FillLogisticModel(grid, cases);
    for (int row = 1; row <= cases; ++row) {
        const double x1 = grid.GridCell(row, 2).toDouble();
        if (x1 != 5)
            grid.SetGridCell(row, 1, x1 > 5 ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

// As FillLogisticModel, but Y is 1 where X1 is at least 5 and 0 where it is
// below: X1 separates the groups completely.
void FillCompletelySeparated(testing::RunHarness &grid, int cases)
{
    FillLogisticModel(grid, cases);
    for (int row = 1; row <= cases; ++row)
        grid.SetGridCell(row, 1, grid.GridCell(row, 2).toDouble() >= 5 ? QStringLiteral("1") : QStringLiteral("0"));
}

// As FillCompletelySeparated, but every 20,000th case, five in all at
// 100,000 cases, has the other outcome.
void FillNearlySeparated(testing::RunHarness &grid, int cases)
{
    FillLogisticModel(grid, cases);
    for (int row = 1; row <= cases; ++row) {
        const bool above = grid.GridCell(row, 2).toDouble() >= 5;
        const bool one = row % 20000 == 7 ? !above : above;
        grid.SetGridCell(row, 1, one ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void TimeLogistic(benchmark::State &state, void (*fill)(testing::RunHarness &, int))
{
    const int cases = int(state.range(0));
    testing::ProgramStateFixture programState;
    Shared().RowLimit = cases + 2;
    testing::RunHarness window(cases + 2);
    fill(window, cases);
    Shared().CurrentProcedure = ProcLogisticRegression;
    bench::TimeRuns(state, window, cases);
    state.counters["cases"] = cases;
}

void BM_LogisticRegressionBy10(benchmark::State &state)
{
    TimeLogistic(state, FillLogisticModel);
}
BENCHMARK(BM_LogisticRegressionBy10)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LogisticQuasiSeparatedBy10(benchmark::State &state)
{
    TimeLogistic(state, FillQuasiSeparated);
}
BENCHMARK(BM_LogisticQuasiSeparatedBy10)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LogisticCompletelySeparatedBy10(benchmark::State &state)
{
    TimeLogistic(state, FillCompletelySeparated);
}
BENCHMARK(BM_LogisticCompletelySeparatedBy10)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_LogisticNearlySeparatedBy10(benchmark::State &state)
{
    TimeLogistic(state, FillNearlySeparated);
}
BENCHMARK(BM_LogisticNearlySeparatedBy10)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
