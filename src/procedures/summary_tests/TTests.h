#pragma once

#include "procedures/ProcedureRun.h"

namespace veltrona {

// One-Sample T-Test of Means (procedure 10): Student's t of a sample mean
// against a population mean with n - 1 degrees of freedom, and its
// two-tailed p. A sample size below 2 is refused.
RunResult RunOneSampleTTest(const RunInput &input);

// Two-Sample T-Test of Means (procedure 11): the difference of two means
// tested with the pooled variance and, by Welch's approximation, with
// separate variances, and the variance ratio F of the two samples. A sample
// size of 0 (or an empty size cell) ends the run without a message or a
// report.
RunResult RunTwoSampleTTest(const RunInput &input);

}  // namespace veltrona
