#pragma once

#include <QString>

// Critical values: the two-tailed critical t and z for a significance level
// alpha (confidence level 1 − alpha), and the critical t table read from the
// resource text "TcvTable.txt".

namespace veltrona {

// The two-tailed 5% critical t: whole df 1 to 1000 have their own built-in
// constant, df from 1001 on (a fraction allowed) a value computed from the
// t tail; 0 for df below 1 and for a df with a fraction below 1001. Each
// value lies at or below the exact quantile, by less than 1e-7 for the
// constants and about 1e-11 for the computed values.
double TCritical95(double df);

// The two-tailed critical t for alpha .20, .19, ..., .01: the table column
// nearest to 21 − 100 × alpha, the row of the whole part of df up to 200,
// and above 200 the exact quantile computed from the t tail (at or below it
// by about 1e-11, in constant time whatever the df). 0 for df below 1; NaN
// for a NaN df or an alpha off the table.
double TCritical(double alpha, double df);

// The two-tailed critical z for alpha in (0, 1): the (1 − alpha/2) quantile
// of the standard normal distribution, at or below it by about 1e-11. 0 for
// alpha of 1 or more, +inf for alpha of 0 or less, NaN for NaN.
double ZCritical(double alpha);

// The critical t table: rows 1..200 for df, columns 1..20 for alpha
// (21 − column) / 100. All cells 0 until loaded.
inline constexpr int TCritTableRows = 200;
inline constexpr int TCritTableColumns = 20;

// The table's cells, rows 0..200 and columns 0..20 indexed directly by df
// and column (row 0 and column 0 stay 0); part of ProgramState.
struct StatsState
{
    double TCritTable[TCritTableRows + 1][TCritTableColumns + 1] = {};
};
StatsState &Stats();

// Fills the table from "TcvTable.txt" (TcvTableText()).
void LoadTCritTable();

// Fills the table from a text in the resource's layout: rows follow each
// "X" (the text before the first is not read), values within a row follow
// each "," (the text before the first is not read); rows after the 200th and
// values after a row's 20th are not read. A cell the text leaves out or
// leaves without a number (a missing, short or damaged text, an empty value)
// is computed from the t tail as TCritical does above 200, never left 0.
void LoadTCritTable(const QString &text);

// Cell (df, column) of the table; 0 outside rows 1..200 and columns 1..20.
double TCritTableCell(int df, int column);

}  // namespace veltrona
