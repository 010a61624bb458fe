#pragma once

// What the benchmarks at the largest data limit share: its size, the
// process's peak memory, and a fresh start with the grid laid out for a
// procedure at that limit.

#include "app/ProgramState.h"
#include "base/SharedState.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <QByteArray>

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

// Names Var1 to Var11, then the cases, values with a few decimals: cell
// (i, j) reads i * 0.25 + j * 1.5.
inline QByteArray DataText(char separator, const char *lineEnd)
{
    QByteArray text;
    for (int j = 1; j <= Variables; ++j)
        text += (j > 1 ? QByteArray(1, separator) : QByteArray()) + "Var" + QByteArray::number(j);
    text += lineEnd;
    for (int i = 1; i <= Cases; ++i) {
        for (int j = 1; j <= Variables; ++j)
            text += (j > 1 ? QByteArray(1, separator) : QByteArray()) + QByteArray::number(i * 0.25 + j * 1.5, 'f', 3);
        text += lineEnd;
    }
    return text;
}

inline void StartAtLargestLimit(int procedure)
{
    Program().Reset();
    Shared().RowLimit = LargestRowLimit;
    Shared().RestoreSavedGrid = true;
    Shared().CurrentProcedure = procedure;
    SetupProcedure();
}

}  // namespace veltrona::bench
