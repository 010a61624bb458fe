// Weighted Mean on 100,000 groups at the largest data limit, run through the
// runner: from reading the grid's text cells to the finished report, the four
// result cells written into the grid and the log entry.

#include "ProgramStateFixture.h"
#include "RunHarness.h"
#include "TimedRuns.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace veltrona;

constexpr int Groups = 100000;

void BM_WeightedMean100k(benchmark::State &state)
{
    testing::ProgramStateFixture programState;
    Shared().RowLimit = Groups + 2;
    testing::RunHarness window(Groups + 2);
    std::mt19937 generator(20240612);
    std::normal_distribution<double> mean(50.0, 12.0);
    std::uniform_int_distribution<int> count(5, 400);
    for (int row = 1; row <= Groups; ++row) {
        window.SetGridCell(row, 1, QString::number(mean(generator), 'f', 3));
        window.SetGridCell(row, 2, QString::number(count(generator)));
    }
    Shared().CurrentProcedure = ProcWeightedMean;
    bench::TimeRuns(state, window, Groups);
}
BENCHMARK(BM_WeightedMean100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
