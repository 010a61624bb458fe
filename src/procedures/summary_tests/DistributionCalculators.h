#pragma once

#include "procedures/ProcedureRun.h"

namespace veltrona {

// The four distribution calculators: a test statistic typed into cell (2, 1)
// and its degrees of freedom below it become a probability. A statistic of
// exactly 0 gives p = 1 whatever the degrees of freedom; other values,
// however odd, go to the distribution functions as typed and the report
// prints what they give ("NaN" outside a distribution's range). None refuses
// its input.

// Z Normal Distribution (procedure 16): the two-tailed p of z and the area
// beyond it.
RunResult RunZDistribution(const RunInput &input);

// T Distribution (procedure 17): the two-tailed p of t with df (cell (3, 1))
// and the area beyond it.
RunResult RunTDistribution(const RunInput &input);

// F Distribution (procedure 18): the upper-tail p of F with df1 (cell (3, 1))
// and df2 (cell (4, 1)).
RunResult RunFDistribution(const RunInput &input);

// Chi Square Distribution (procedure 19): the upper-tail p of chi-square with
// df (cell (3, 1)), made whole toward zero.
RunResult RunChiSquareDistribution(const RunInput &input);

}  // namespace veltrona
