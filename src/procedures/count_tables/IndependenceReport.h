#pragma once

#include "procedures/count_tables/CountTable.h"
#include "procedures/count_tables/IndependenceStatistics.h"

#include <QString>

// The texts of the Chi-Square Test of Independence: the report body below
// the title (the crosstabulation, then the tests and measures, down to the
// line feeds before the "Notes" footer) and the result box.

namespace veltrona {

// The crosstabulation: counts, row, column and total percentages of every
// cell, with the totals and their shares.
QString CrosstabulationText(const CountTable &table);

// The sections after the crosstabulation: the chi-square tests, the risk
// measures of a 2 x 2 table, the measures of association, the agreement of a
// square table and the note on small expected counts.
QString IndependenceStatisticsText(const IndependenceValues &values);

// The three lines of the result box.
QString IndependenceResultBox(const IndependenceValues &values);

}  // namespace veltrona
