#pragma once

#include "procedures/ProcedureRun.h"

namespace veltrona {

// Descriptive Statistics (procedure 0): the numeric cells of data column 1
// make one sample; the run writes the report with its text histogram, posts
// twelve statistics into column 4 and adds the "Descriptives" log entry. A
// column without a number gives an error entry and changes nothing else.
RunResult RunDescriptives(const RunInput &input);

}  // namespace veltrona
