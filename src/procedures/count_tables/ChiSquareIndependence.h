#pragma once

#include "procedures/ProcedureRun.h"

namespace veltrona {

// Chi-Square Test of Independence (procedure 7): the crosstabulation of a
// table of up to 6 x 6 counts with its chi-square tests and measures of
// association and agreement. A form without a positive count is refused.
RunResult RunChiSquareIndependence(const RunInput &input);

}  // namespace veltrona
