// Frequencies on 1,000, 10,000 and 100,000 cases, with 100 distinct values
// and with every value distinct, through the runner: the report text, the
// result cells written into the grid and the log entry.

#include "ProgramStateFixture.h"
#include "RunHarness.h"
#include "TimedRuns.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace veltrona;

// Arguments: the number of cases, the number of distinct values.
void FrequenciesOfCases(benchmark::State &state)
{
    const int cases = int(state.range(0));
    const int distinct = int(state.range(1));
    testing::ProgramStateFixture programState;
    Shared().RowLimit = cases + 2;
    testing::RunHarness window(cases + 1);
    window.SetGridCell(0, 1, QStringLiteral("X"));
    // A fixed scramble so the cases are not already in order; multiplying by
    // a number prime to the count of cases visits every residue once, so
    // distinct == cases gives every value once. (Taken modulo 2^32 first, as
    // an earlier version of this benchmark did, it left 68,826 distinct
    // values of 100,000.)
    for (int row = 1; row <= cases; ++row) {
        const int value = int((std::uint64_t(row) * 2654435761u) % unsigned(cases)) % distinct;
        window.SetGridCell(row, 1, QString::number(value));
    }
    Shared().CurrentProcedure = ProcFrequencies;
    bench::TimeRuns(state, window, cases);
    state.counters["cases"] = cases;
}
BENCHMARK(FrequenciesOfCases)
    ->Args({1000, 100})
    ->Args({10000, 100})
    ->Args({100000, 100})
    ->Args({1000, 1000})
    ->Args({10000, 10000})
    ->Args({100000, 100000})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
