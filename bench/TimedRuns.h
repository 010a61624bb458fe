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
// Two untimed runs come first: the first runs over a freshly filled grid
// also take fresh memory pages from the system for their working buffers
// and reports, which on a virtual machine can cost several times the run
// itself. The timing is of the runs after them, as a user repeats
// Calculate.
//
// Reports the time per case (ns_per_case) and how far the resident memory
// rose above the filled grid while the runs worked (run_MB).
inline void TimeRuns(benchmark::State &state, RunWindow &window, int cases)
{
    const MemoryPeak memory;
    for (int warmUp = 0; warmUp < 2; ++warmUp) {
        RunProcedure(window);
        EmptyOutputLog();
    }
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
