#pragma once

#include "procedures/ProcedureRun.h"

namespace veltrona {

// Frequencies (procedure 20): counts the distinct values of data column 1,
// as numbers when any of the first five cases is numeric, else as texts, and
// reports the value table, a chi-square test of equal frequencies and a
// Pareto chart. Posts N, k, the chi-square and p beside the data and lists
// the categories by count from row 12 of columns 3 and 4. Fewer than two
// observations give an error entry and leave the report and the grid alone.
RunResult RunFrequencies(const RunInput &input);

}  // namespace veltrona
