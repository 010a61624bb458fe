#pragma once

#include "output/OutputLog.h"
#include "procedures/ProcedureRunner.h"

#include <benchmark/benchmark.h>

namespace veltrona::bench {

// Times Calculate on CurrentProcedure over the grid as it stands: the run,
// the result cells written into the grid, the report shown and the log
// entry. The log is emptied between runs, outside the timing, so that it
// does not grow with the iterations.
inline void TimeRuns(benchmark::State &state, RunWindow &window)
{
    for (auto _ : state) {
        const RunResult result = RunProcedure(window);
        benchmark::DoNotOptimize(result.report.size());
        state.PauseTiming();
        EmptyOutputLog();
        state.ResumeTiming();
    }
}

}  // namespace veltrona::bench
