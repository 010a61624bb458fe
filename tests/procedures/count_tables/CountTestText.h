#pragma once

#include "../summary_tests/ReportLines.h"

#include <QString>

// Texts the count-procedure tests type and expect (report lines: Lines).

namespace veltrona::testing {

// A typed or expected text; nullptr stands for an empty cell.
inline QString Text(const char *text)
{
    return text ? QString::fromLatin1(text) : QString();
}

}  // namespace veltrona::testing
