#pragma once

#include "procedures/ProcedureRun.h"

namespace veltrona {

// One-Sample Z-Test of Proportions (procedure 8): z of a sample proportion
// against a hypothesised population proportion, with the standard error
// under the hypothesis, and its two-tailed normal p. It refuses no input.
RunResult RunOneSampleZTest(const RunInput &input);

// Two-Sample Z-Test of Proportions (procedure 9): z of the difference of two
// sample proportions with the pooled standard error, and its two-tailed
// normal p. A sample size of 0 (or an empty size cell) ends the run without a
// message or a report.
RunResult RunTwoSampleZTest(const RunInput &input);

}  // namespace veltrona
