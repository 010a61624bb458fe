#pragma once

#include "procedures/ProcedureRun.h"

namespace veltrona {

// One-Way Analysis of Variance (procedure 12): from the mean, standard
// deviation and count of up to six groups, the between- and within-groups
// sums of squares, the F ratio with its upper-tail p, and eta. The groups
// analysed are the leading ones with a positive count; a count of 0 in group
// 1 or 2, and fewer than 18 within-groups degrees of freedom, are refused. A
// within-groups mean square below 1 turns on SmallValues for this report and
// every later one; one of 1 or more turns it off.
RunResult RunOneWayAnova(const RunInput &input);

}  // namespace veltrona
