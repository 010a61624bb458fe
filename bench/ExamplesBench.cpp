// Example Data at the 100,000-case limit (RowLimit 100,002): the fresh layout
// of the procedure and the example's cells, for the Descriptive Statistics
// set (one column) and the Logistic Regression set (eleven columns laid out).

#include "ProgramStateFixture.h"

#include "base/SharedState.h"
#include "examples/ExampleLoader.h"
#include "grid/GridState.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrona;

void LoadExampleAtLargestLimit(benchmark::State &state)
{
    testing::ProgramStateFixture programState;
    const int procedure = int(state.range(0));
    Shared().RowLimit = 100002;
    Shared().CurrentProcedure = procedure;
    for (auto _ : state) {
        LoadExample(procedure);
        benchmark::DoNotOptimize(SumGridCells().RowCount());
    }
}
BENCHMARK(LoadExampleAtLargestLimit)->Arg(ProcDescriptives)->Arg(ProcLogisticRegression)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
