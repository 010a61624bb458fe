#pragma once

// What the benchmarks at the largest data limit share: its size, the
// process's peak memory, and a fresh start with the grid laid out for a
// procedure at that limit.

#include "app/ProgramState.h"
#include "base/SharedState.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace veltrona::bench {

inline constexpr int LargestRowLimit = 100002;
inline constexpr int Cases = 100000;
inline constexpr int Variables = 11;

inline double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// Names Var1 to Var11, then `cases` cases, values with a few decimals: cell
// (i, j) reads i * 0.25 + j * 1.5.
inline QByteArray DataText(char separator, const char *lineEnd, int cases = Cases)
{
    QByteArray text;
    for (int j = 1; j <= Variables; ++j)
        text += (j > 1 ? QByteArray(1, separator) : QByteArray()) + "Var" + QByteArray::number(j);
    text += lineEnd;
    for (int i = 1; i <= cases; ++i) {
        for (int j = 1; j <= Variables; ++j)
            text += (j > 1 ? QByteArray(1, separator) : QByteArray()) + QByteArray::number(i * 0.25 + j * 1.5, 'f', 3);
        text += lineEnd;
    }
    return text;
}

// The text of the last case's last cell in DataText.
inline QString LastCellText(int cases)
{
    return QString::number(cases * 0.25 + Variables * 1.5, 'f', 3);
}

// The figures a benchmark of `cases` cases reports: the cases, and the time
// per case (ns_per_case), whose growth from 10,000 to 100,000 cases shows a
// cost that is not linear.
inline void ReportCases(benchmark::State &state, int cases)
{
    state.counters["cases"] = cases;
    state.counters["ns_per_case"] = benchmark::Counter(
        double(cases) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A fresh start with the grid laid out for a procedure at a data limit.
inline void StartAtLimit(int procedure, int limit)
{
    Program().Reset();
    Shared().RowLimit = limit + 2;
    Shared().RestoreSavedGrid = true;
    Shared().CurrentProcedure = procedure;
    SetupProcedure();
}

inline void StartAtLargestLimit(int procedure)
{
    StartAtLimit(procedure, LargestRowLimit - 2);
}

}  // namespace veltrona::bench
