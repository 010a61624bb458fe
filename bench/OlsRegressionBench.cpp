// OLS regression of ten independent variables on 10,000 and 100,000 cases,
// run through the runner: from reading the grid's text cells (1.1 million
// at 100,000 cases) to the finished report and its log entry. Targets: at
// 100,000 cases at most 6 times the Descriptives run of the same cases
// (DescriptiveBench), and a time per case there at most 1.3 times the one
// at 10,000. The correlated design (related X, a near-polynomial pair)
// has a correlation matrix far from the identity, which calls for the fit
// in extended precision.

#include "ProgramStateFixture.h"
#include "RunHarness.h"
#include "TimedRuns.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace veltrona;

constexpr int XVariables = 10;

// The names Y, X1 .. X10 in the first row.
void NameColumns(testing::RunHarness &grid)
{
    grid.SetGridCell(0, 1, QStringLiteral("Y"));
    for (int j = 1; j <= XVariables; ++j)
        grid.SetGridCell(0, j + 1, QStringLiteral("X%1").arg(j));
}

// Y linear in the ten X plus noise, every value a text with two decimals.
void FillLinearModel(testing::RunHarness &grid, int cases)
{
    std::mt19937 generator(20240612);
    std::uniform_real_distribution<double> x(0.0, 100.0);
    std::normal_distribution<double> noise(0.0, 25.0);
    NameColumns(grid);
    for (int row = 1; row <= cases; ++row) {
        double y = 12.5 + noise(generator);
        for (int j = 1; j <= XVariables; ++j) {
            const double value = x(generator);
            y += (j % 2 == 0 ? -0.3 : 0.7) * j * value;
            grid.SetGridCell(row, j + 1, QString::number(value, 'f', 2));
        }
        grid.SetGridCell(row, 1, QString::number(y, 'f', 2));
    }
}

// Y linear in ten related X: eight of them a shared factor plus their own
// noise, the last two a value and nearly its square. Every value a text
// with two decimals.
void FillCorrelatedModel(testing::RunHarness &grid, int cases)
{
    std::mt19937 generator(20240613);
    std::uniform_real_distribution<double> factor(0.0, 100.0);
    std::normal_distribution<double> own(0.0, 10.0);
    std::normal_distribution<double> noise(0.0, 25.0);
    std::uniform_real_distribution<double> level(10.0, 30.0);
    NameColumns(grid);
    for (int row = 1; row <= cases; ++row) {
        const double shared = factor(generator);
        double values[XVariables];
        for (int j = 0; j < XVariables - 2; ++j)
            values[j] = shared + own(generator);
        const double t = level(generator);
        values[XVariables - 2] = t;
        values[XVariables - 1] = t * t + own(generator);
        double y = 12.5 + noise(generator);
        for (int j = 1; j <= XVariables; ++j) {
            const QString text = QString::number(values[j - 1], 'f', 2);
            y += (j % 2 == 0 ? -0.3 : 0.7) * j * text.toDouble();
            grid.SetGridCell(row, j + 1, text);
        }
        grid.SetGridCell(row, 1, QString::number(y, 'f', 2));
    }
}

template <void (*Fill)(testing::RunHarness &, int)>
void BM_OlsRegression(benchmark::State &state)
{
    const int cases = int(state.range(0));
    testing::ProgramStateFixture programState;
    Shared().RowLimit = cases + 2;
    testing::RunHarness window(cases + 2);
    Fill(window, cases);
    Shared().CurrentProcedure = ProcOlsRegression;
    bench::TimeRuns(state, window, cases);
    state.counters["cases"] = cases;
}
BENCHMARK(BM_OlsRegression<FillLinearModel>)
    ->Name("BM_OlsRegression10X")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OlsRegression<FillCorrelatedModel>)
    ->Name("BM_OlsRegression10XCorrelated")
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
