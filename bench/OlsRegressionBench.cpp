// OLS regression on 100,000 cases of ten independent variables, run through
// the runner: from reading the grid's 1.1 million text cells to the finished
// report and its log entry. Target: 50 ms.

#include "ProgramStateFixture.h"
#include "RunHarness.h"
#include "TimedRuns.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace veltrona;

constexpr int Cases = 100000;
constexpr int XVariables = 10;

// Y linear in the ten X plus noise, every value a text with two decimals.
void FillLinearModel(testing::RunHarness &grid)
{
    std::mt19937 generator(20240612);
    std::uniform_real_distribution<double> x(0.0, 100.0);
    std::normal_distribution<double> noise(0.0, 25.0);
    grid.SetGridCell(0, 1, QStringLiteral("Y"));
    for (int j = 1; j <= XVariables; ++j)
        grid.SetGridCell(0, j + 1, QStringLiteral("X%1").arg(j));
    for (int row = 1; row <= Cases; ++row) {
        double y = 12.5 + noise(generator);
        for (int j = 1; j <= XVariables; ++j) {
            const double value = x(generator);
            y += (j % 2 == 0 ? -0.3 : 0.7) * j * value;
            grid.SetGridCell(row, j + 1, QString::number(value, 'f', 2));
        }
        grid.SetGridCell(row, 1, QString::number(y, 'f', 2));
    }
}

void BM_OlsRegression100kBy10(benchmark::State &state)
{
    testing::ProgramStateFixture programState;
    Shared().RowLimit = Cases + 2;
    testing::RunHarness window(Cases + 2);
    FillLinearModel(window);
    Shared().CurrentProcedure = ProcOlsRegression;
    bench::TimeRuns(state, window, Cases);
}
BENCHMARK(BM_OlsRegression100kBy10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
