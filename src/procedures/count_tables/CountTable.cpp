/*
 * Builds the Chi-Square Test of Independence's table from the form's 6 x 6 block. It sums each
 * block row and each block column, keeps those with a positive sum in block order, and copies
 * their counts. Only when the table then has counts does it also fill the expected counts, the
 * three percentage grids and the shares of N.
 */
#include "procedures/count_tables/CountTable.h"

namespace veltrona {

namespace {

CountMatrix Cells(int rows, int columns)
{
    return CountMatrix(size_t(rows), std::vector<double>(size_t(columns), 0.0));
}

}  // namespace

CountTable MakeCountTable(const CountBlock &block)
{
    std::array<double, CountBlockSize> rowSums{};
    std::array<double, CountBlockSize> columnSums{};
    // N is the sum of the six column sums, so it runs over the whole block, including the rows and
    // columns that are later left out.
    double total = 0;
    for (int k = 0; k < CountBlockSize; ++k) {
        for (int l = 0; l < CountBlockSize; ++l)
            rowSums[k] += block.counts[k][l];
    }
    for (int l = 0; l < CountBlockSize; ++l) {
        for (int k = 0; k < CountBlockSize; ++k)
            columnSums[l] += block.counts[k][l];
        total += columnSums[l];
    }

    CountTable table;
    table.total = total;
    std::vector<int> blockRows;
    std::vector<int> blockColumns;
    // blockRows and blockColumns map a table index back to its block index: with only block rows 0
    // and 2 positive, blockRows is {0, 2} and table row 1 reads block row 2.
    for (int k = 0; k < CountBlockSize; ++k) {
        if (rowSums[k] > 0) {
            blockRows.push_back(k);
            table.rowLabels << block.rowLabels[k];
            table.rowTotals.push_back(rowSums[k]);
        }
    }
    for (int l = 0; l < CountBlockSize; ++l) {
        if (columnSums[l] > 0) {
            blockColumns.push_back(l);
            table.columnLabels << block.columnLabels[l];
            table.columnTotals.push_back(columnSums[l]);
        }
    }
    const int rows = table.Rows();
    const int columns = table.Columns();
    table.counts = Cells(rows, columns);
    for (int k = 0; k < rows; ++k) {
        for (int l = 0; l < columns; ++l)
            table.counts[k][l] = block.counts[blockRows[k]][blockColumns[l]];
    }
    // A table without counts leaves expected, the percentages and the shares empty and
    // smallExpectations at 0, so a caller checks HasCounts() before reading them.
    if (!table.HasCounts())
        return table;

    table.expected = Cells(rows, columns);
    table.rowPercents = Cells(rows, columns);
    table.columnPercents = Cells(rows, columns);
    table.totalPercents = Cells(rows, columns);
    for (int l = 0; l < columns; ++l) {
        const double columnTotal = table.columnTotals[l];
        for (int k = 0; k < rows; ++k) {
            const double n = table.counts[k][l];
            const double rowTotal = table.rowTotals[k];
            // For R 30, C 20 and N 100 this gives 30 x 0.2 = 6, which is not below 5.
            const double expected = rowTotal * (columnTotal / total);
            table.expected[k][l] = expected;
            if (expected < 5)
                ++table.smallExpectations;
            // No divisor here is 0, because only rows and columns with a positive total were kept
            // and N is positive.
            table.rowPercents[k][l] = n / rowTotal * 100;
            table.columnPercents[k][l] = n / columnTotal * 100;
            table.totalPercents[k][l] = n / total * 100;
        }
    }
    for (int l = 0; l < columns; ++l)
        table.columnShares.push_back(table.columnTotals[l] / total * 100);
    for (int k = 0; k < rows; ++k)
        table.rowShares.push_back(table.rowTotals[k] / total * 100);
    return table;
}

}  // namespace veltrona
