#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The table of counts of the Chi-Square Test of Independence: the form's
// block of up to 6 x 6 counts with a label for each row and column, the
// table made of its rows and columns with a positive total, and what the
// crosstabulation shows of it (totals, expected counts, percentages).

namespace veltrona {

inline constexpr int CountBlockSize = 6;

// The form's block as typed: counts[k][l] is the count of block row k and
// block column l (0 for an empty or non-numeric cell).
struct CountBlock
{
    std::array<QString, CountBlockSize> rowLabels;
    std::array<QString, CountBlockSize> columnLabels;
    std::array<std::array<double, CountBlockSize>, CountBlockSize> counts{};
};

using CountMatrix = std::vector<std::vector<double>>;  // [table row][table column]

// The table: the block's rows whose total is positive by its columns whose
// total is positive, both in block order. A row or column of zeros in the
// middle of the block is left out, so a form with a gap gives the same table
// as the form filled from the top left. The totals are the block's own: a
// row's total runs over all six columns of the block, and N over the whole
// block.
struct CountTable
{
    QStringList rowLabels;
    QStringList columnLabels;
    CountMatrix counts;
    std::vector<double> rowTotals;     // R(k)
    std::vector<double> columnTotals;  // C(l)
    double total = 0;                  // N

    // Computed only for a table with counts (HasCounts()).
    CountMatrix expected;              // R(k) x (C(l) / N)
    int smallExpectations = 0;         // cells with an expected count below 5
    CountMatrix rowPercents;           // n / R(k) x 100
    CountMatrix columnPercents;        // n / C(l) x 100
    CountMatrix totalPercents;         // n / N x 100
    std::vector<double> rowShares;     // R(k) / N x 100
    std::vector<double> columnShares;  // C(l) / N x 100

    int Rows() const { return int(rowLabels.size()); }
    int Columns() const { return int(columnLabels.size()); }
    // At least one row and one column with a positive total, and a positive
    // grand total: anything less leaves nothing to test.
    bool HasCounts() const { return Rows() > 0 && Columns() > 0 && total > 0; }
};

CountTable MakeCountTable(const CountBlock &block);

}  // namespace veltrona
