#pragma once

#include "procedures/ProcedureRun.h"

#include <QString>

namespace veltrona {

// Pearson Correlation (procedure 13): pairs data columns 1 (Y) and 2 (X) row
// by row, using the rows where both cells are numeric; writes the report with
// its text scatterplot, posts n, r, p and r squared into column 5 and adds
// the "Correlation" log entry. Fewer than two pairs give an error entry and
// change nothing else.
RunResult RunCorrelation(const RunInput &input);

// The p text of the report: "." when |r| is exactly 1, "0.0001" when the
// formatted p shows only zeros, else the formatted p (8 wide, 4 decimals).
QString CorrelationPText(double r, double p);

}  // namespace veltrona
