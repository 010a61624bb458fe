#pragma once

#include "procedures/ProcedureRun.h"

namespace veltrona {

// Chi-Square Goodness of Fit (procedure 6): observed counts in column 1
// against expected counts in column 2, one category a row. Writes the
// standardized residuals into column 3 and the test's summary block into
// columns 5 and 6.
RunResult RunGoodnessOfFit(const RunInput &input);

}  // namespace veltrona
