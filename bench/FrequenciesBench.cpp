// Frequencies on 100,000 cases, with 100 and with 100,000 distinct values,
// including the report text and the grid writes.

#include "BenchProcedureHost.h"

#include "app/SharedState.h"
#include "procedures/descriptive/Frequencies.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Cases = 100000;

void FrequenciesOf100000Cases(benchmark::State &state)
{
    const int distinct = int(state.range(0));
    veltrona::RowLimit = Cases + 2;
    veltrona::bench::BenchProcedureHost host(Cases + 1);
    host.SetGridCell(0, 1, QStringLiteral("X"));
    // A fixed scramble so the cases are not already in order.
    for (int row = 1; row <= Cases; ++row) {
        const int value = int((unsigned(row) * 2654435761u) % unsigned(Cases)) % distinct;
        host.SetGridCell(row, 1, QString::number(value));
    }
    for (auto _ : state) {
        veltrona::RunFrequencies(host);
        benchmark::DoNotOptimize(host.shown.size());
    }
}
BENCHMARK(FrequenciesOf100000Cases)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
