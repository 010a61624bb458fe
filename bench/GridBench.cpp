// The data-entry grid at the 100,000-case limit (RowLimit 100,002).
//
//   SetupProcedure           lays out OLS Regression (100,001 rows).
//   ProcedureSwitch...       OLS Regression <-> Logistic Regression with 11
//                            full columns in one of them (a loaded data set)
//                            or in both: every iteration saves one grid and
//                            lays out and restores the other.
// Each reports the process's peak resident memory (peak_MB) after its work.

#include "ProgramStateFixture.h"

#include "base/SharedState.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

using namespace veltrona;

namespace {

constexpr int LargestRowLimit = 100002;

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

void Start()
{
    Program().Reset();
    Shared().RowLimit = LargestRowLimit;
    Shared().RestoreSavedGrid = true;
}

// Fills the 11 data columns of every case row, as a loaded data file would.
void FillDataColumns(int seed)
{
    GridCells &grid = SumGridCells();
    GridBulkUpdate bulk(grid);
    for (int c = 1; c <= 11; ++c) {
        for (int r = 1; r < grid.RowCount(); ++r)
            grid.SetText(r, c, QString::number(r * 0.25 + c + seed, 'f', 3));
    }
}

void SetupProcedureAtLargestLimit(benchmark::State &state)
{
    Start();
    Shared().CurrentProcedure = ProcOlsRegression;
    for (auto _ : state) {
        SetupProcedure();
        benchmark::DoNotOptimize(SumGridCells().RowCount());
    }
    state.counters["rows"] = SumGridCells().RowCount();
    state.counters["peak_MB"] = PeakMegabytes();
    Program().Reset();
}
BENCHMARK(SetupProcedureAtLargestLimit)->Unit(benchmark::kMillisecond);

// Alternates between the two regressions, `filledGrids` of them holding 11
// full columns, so that every switch saves one grid and lays out (and, for a
// filled one, restores) the other.
void SwitchBetweenRegressions(benchmark::State &state, int filledGrids)
{
    Start();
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
    if (SumGridCells().Text(100000, 11) != QString::number(100000 * 0.25 + 11, 'f', 3))
        state.SkipWithError("the restored grid lost its cells");
    state.counters["peak_MB"] = PeakMegabytes();
    Program().Reset();
}

// Run first, so that its peak is not the larger one of the next case.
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
