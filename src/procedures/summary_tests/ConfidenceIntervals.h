#pragma once

#include "procedures/ProcedureRun.h"

namespace veltrona {

// Mean Confidence Interval (procedure 3): the margin of error and the limits
// of a mean at the slider's confidence level, from the critical t of n - 1
// degrees of freedom. A sample size below 2 is refused.
RunResult RunMeanCI(const RunInput &input);

// Proportion Confidence Interval (procedure 4): the same for a proportion,
// from the normal approximation and the critical z. A sample size of 1 is
// refused.
RunResult RunProportionCI(const RunInput &input);

}  // namespace veltrona
