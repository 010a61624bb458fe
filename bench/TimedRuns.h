#pragma once

#include "ResidentMemory.h"

#include "output/OutputLog.h"
#include "procedures/ProcedureRunner.h"

#include <benchmark/benchmark.h>

namespace veltrona::bench {

// Times Calculate on CurrentProcedure over the grid as it stands: the run,
// the result cells written into the grid, the report shown and the log
// entry. The log is emptied between runs, outside the timing, so that it
// does not grow with the iterations.
//
// Reports the time per case (ns_per_case) and how far the resident memory
// rose above the filled grid while the runs worked (run_MB).
inline void TimeRuns(benchmark::State &state, RunWindow &window, int cases)
{
    const MemoryPeak memory;
    for (auto _ : state) {
        const RunResult result = RunProcedure(window);
        benchmark::DoNotOptimize(result.report.size());
        state.PauseTiming();
        EmptyOutputLog();
        state.ResumeTiming();
    }
    state.counters["ns_per_case"] = benchmark::Counter(
        double(cases) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["run_MB"] = memory.AboveStartMegabytes();
}

}  // namespace veltrona::bench
