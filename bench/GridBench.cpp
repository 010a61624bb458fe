// The data-entry grid at the 100,000-case limit (RowLimit 100,002).
//
//   SetupProcedure           lays out OLS Regression (100,001 rows).
//   FillGridFromText         writes the texts of 11 full columns into the
//                            laid-out grid, as a loaded data file does.
//   ProcedureSwitch...       OLS Regression <-> Logistic Regression with 11
//                            full columns in one of them (a loaded data set)
//                            or in both: every iteration saves one grid and
//                            lays out and restores the other.
// Each reports how far the process's resident memory rose above the empty
// program at its peak (above_empty_MB) and the peak itself (peak_MB).

#include "ProgramStateFixture.h"
#include "ResidentMemory.h"

#include "base/SharedState.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <benchmark/benchmark.h>

using namespace veltrona;

namespace {

constexpr int LargestRowLimit = 100002;
constexpr int DataColumns = 11;

void Start()
{
    Program().Reset();
    Shared().RowLimit = LargestRowLimit;
    Shared().RestoreSavedGrid = true;
}

// The text of data cell (row, column) of a data set numbered by `seed`:
// row / 4 + column + seed with three decimals ("25011.250"), written as a
// file reader would hand it over, one new text per cell.
QString DataText(int row, int column, int seed)
{
    const long long thousandths = 250LL * row + 1000LL * (column + seed);
    char16_t digits[24];
    int length = 0;
    long long whole = thousandths / 1000;
    const int fraction = int(thousandths % 1000);
    char16_t reversed[20];
    int n = 0;
    do {
        reversed[n++] = char16_t(u'0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    while (n > 0)
        digits[length++] = reversed[--n];
    digits[length++] = u'.';
    digits[length++] = char16_t(u'0' + fraction / 100);
    digits[length++] = char16_t(u'0' + fraction / 10 % 10);
    digits[length++] = char16_t(u'0' + fraction % 10);
    return QString(reinterpret_cast<const QChar *>(digits), length);
}

// Fills the 11 data columns of every case row, as a loaded data file would.
void FillDataColumns(int seed)
{
    GridCells &grid = SumGridCells();
    GridBulkUpdate bulk(grid);
    for (int r = 1; r < grid.RowCount(); ++r) {
        for (int c = 1; c <= DataColumns; ++c)
            grid.SetText(r, c, DataText(r, c, seed));
    }
}

void ReportMemory(benchmark::State &state, const bench::MemoryPeak &memory)
{
    state.counters["above_empty_MB"] = memory.AboveStartMegabytes();
    state.counters["peak_MB"] = bench::MemoryPeak::PeakMegabytes();
}

void SetupProcedureAtLargestLimit(benchmark::State &state)
{
    Start();
    const bench::MemoryPeak memory;
    Shared().CurrentProcedure = ProcOlsRegression;
    for (auto _ : state) {
        SetupProcedure();
        benchmark::DoNotOptimize(SumGridCells().RowCount());
    }
    state.counters["rows"] = SumGridCells().RowCount();
    ReportMemory(state, memory);
    Program().Reset();
}
BENCHMARK(SetupProcedureAtLargestLimit)->Unit(benchmark::kMillisecond);

// Every iteration lays out an empty grid (not timed) and fills it.
void FillGridFromText(benchmark::State &state)
{
    Start();
    const bench::MemoryPeak memory;
    Shared().CurrentProcedure = ProcOlsRegression;
    for (auto _ : state) {
        state.PauseTiming();
        SetupProcedure();
        state.ResumeTiming();
        FillDataColumns(0);
    }
    if (SumGridCells().Text(100000, 11) != QStringLiteral("25011.000"))
        state.SkipWithError("the grid lost its cells");
    state.counters["cells"] = double(DataColumns) * (LargestRowLimit - 2);
    ReportMemory(state, memory);
    Program().Reset();
}
BENCHMARK(FillGridFromText)->Unit(benchmark::kMillisecond);

// Alternates between the two regressions, `filledGrids` of them holding 11
// full columns, so that every switch saves one grid and lays out (and, for a
// filled one, restores) the other.
void SwitchBetweenRegressions(benchmark::State &state, int filledGrids)
{
    Start();
    const bench::MemoryPeak memory;
    SumStatListChange(ListRowOfProcedure(ProcOlsRegression));
    FillDataColumns(0);
    SumStatListChange(ListRowOfProcedure(ProcLogisticRegression));
    if (filledGrids == 2)
        FillDataColumns(7);
    bool toOls = true;
    for (auto _ : state) {
        SumStatListChange(ListRowOfProcedure(toOls ? ProcOlsRegression : ProcLogisticRegression));
        toOls = !toOls;
    }
    SumStatListChange(ListRowOfProcedure(ProcOlsRegression));
    if (SumGridCells().Text(100000, 11) != QStringLiteral("25011.000"))
        state.SkipWithError("the restored grid lost its cells");
    ReportMemory(state, memory);
    Program().Reset();
}

void ProcedureSwitchOneFilledGrid(benchmark::State &state)
{
    SwitchBetweenRegressions(state, 1);
}
BENCHMARK(ProcedureSwitchOneFilledGrid)->Unit(benchmark::kMillisecond);

void ProcedureSwitchTwoFilledGrids(benchmark::State &state)
{
    SwitchBetweenRegressions(state, 2);
}
BENCHMARK(ProcedureSwitchTwoFilledGrids)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    veltrona::testing::ProgramStateFixture programState;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
