// Chi-Square Goodness of Fit run through the runner, at 10,000 and 100,000
// cases: both passes over every case row, the residual table, the residual
// cells written into the grid in one update, the report and the log entry.

#include "ProgramStateFixture.h"
#include "RunHarness.h"
#include "TimedRuns.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace veltrona;

// Arguments: the number of case rows (the data limit), the number of
// qualifying rows at the top of them, one category a row.
void BM_GoodnessOfFit(benchmark::State &state)
{
    const int cases = int(state.range(0));
    const int categories = int(state.range(1));
    testing::ProgramStateFixture programState;
    Shared().RowLimit = cases + 2;
    testing::RunHarness window(cases + 2);
    std::mt19937 generator(20240613);
    std::uniform_int_distribution<int> observed(0, 400);
    std::uniform_int_distribution<int> expected(50, 300);
    for (int row = 1; row <= categories; ++row) {
        window.SetGridCell(row, 1, QString::number(observed(generator)));
        window.SetGridCell(row, 2, QString::number(expected(generator)));
    }
    Shared().CurrentProcedure = ProcGoodnessOfFit;
    bench::TimeRuns(state, window, cases);
    state.counters["cases"] = cases;
}
BENCHMARK(BM_GoodnessOfFit)
    ->Args({10000, 10000})
    ->Args({100000, 100000})
    ->Args({100000, 10})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
