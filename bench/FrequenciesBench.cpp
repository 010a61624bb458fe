// Frequencies on 100,000 cases, with 100 and with 100,000 distinct values,
// through the runner: the report text, the result cells written into the
// grid and the log entry.

#include "ProgramStateFixture.h"
#include "RunHarness.h"
#include "TimedRuns.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrona;

constexpr int Cases = 100000;

void FrequenciesOf100000Cases(benchmark::State &state)
{
    const int distinct = int(state.range(0));
    testing::ProgramStateFixture programState;
    Shared().RowLimit = Cases + 2;
    testing::RunHarness window(Cases + 1);
    window.SetGridCell(0, 1, QStringLiteral("X"));
    // A fixed scramble so the cases are not already in order.
    for (int row = 1; row <= Cases; ++row) {
        const int value = int((unsigned(row) * 2654435761u) % unsigned(Cases)) % distinct;
        window.SetGridCell(row, 1, QString::number(value));
    }
    Shared().CurrentProcedure = ProcFrequencies;
    bench::TimeRuns(state, window);
}
BENCHMARK(FrequenciesOf100000Cases)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
