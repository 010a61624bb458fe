#pragma once

#include "procedures/ProcedureRun.h"

namespace veltrona {

// Diagnostic Test Accuracy (procedure 5): a 2 x 2 table of test result by
// known status gets its totals in the grid and the sensitivity, specificity,
// predictive values and likelihood ratios in the report and the result box.
// A likelihood ratio that cannot be computed is announced in a message box
// and reported as "unk".
RunResult RunDiagnosticAccuracy(const RunInput &input);

}  // namespace veltrona
