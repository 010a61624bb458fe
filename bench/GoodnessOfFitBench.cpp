// Chi-Square Goodness of Fit at the largest data limit, run through the
// runner: both passes over every case row, the residual table, the residual
// cells written into the grid in one update, the report and the log entry.

#include "ProgramStateFixture.h"
#include "RunHarness.h"
#include "TimedRuns.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace veltrona;

constexpr int CaseRows = 100000;

// `categories` qualifying rows at the top of a grid of CaseRows case rows.
void BM_GoodnessOfFit(benchmark::State &state)
{
    const int categories = int(state.range(0));
    testing::ProgramStateFixture programState;
    Shared().RowLimit = CaseRows + 2;
    testing::RunHarness window(CaseRows + 2);
    std::mt19937 generator(20240613);
    std::uniform_int_distribution<int> observed(0, 400);
    std::uniform_int_distribution<int> expected(50, 300);
    for (int row = 1; row <= categories; ++row) {
        window.SetGridCell(row, 1, QString::number(observed(generator)));
        window.SetGridCell(row, 2, QString::number(expected(generator)));
    }
    Shared().CurrentProcedure = ProcGoodnessOfFit;
    bench::TimeRuns(state, window, CaseRows);
}
BENCHMARK(BM_GoodnessOfFit)->Arg(CaseRows)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
