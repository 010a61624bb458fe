#pragma once

#include "procedures/ProcedureRun.h"

namespace veltrona {

// Weighted Mean (procedure 1): the grand mean of groups typed one a row,
// each group's mean in column 1 and its size in column 2, weighted by the
// sizes, with the unweighted mean of the group means beside it. A row is a
// group when its column-1 text is a number; its count counts as typed (an
// empty one as 0). Writes the four result cells of column 5 and refuses
// nothing: no group, or counts adding up to 0, give "NaN" or "Inf".
RunResult RunWeightedMean(const RunInput &input);

}  // namespace veltrona
