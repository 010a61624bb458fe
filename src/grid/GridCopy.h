#pragma once

#include <QString>

// The text that Copy puts on the clipboard for the data-entry grid: the data
// columns of the current procedure as tab-separated lines.

namespace veltrona {

class GridCells;

// The number of data columns copied for a procedure: 1 for Descriptives and
// Frequencies, 2 for Weighted Mean, Goodness of Fit and Correlation, none for
// a form procedure. The two regressions copy up to the rightmost of columns
// 1 to 11 that holds a value in any case row whose first column is filled,
// so an empty cell in the first case row does not drop the columns after it.
int GridCopyColumnCount(const GridCells &grid, int procedure, int rowLimit);

// One line per row from 0 to rowLimit - 2 whose column-1 cell is filled:
// the cells of the copied columns, in order, joined by a Tab, each line ended
// by lineEnd except one taken from row rowLimit - 2. Cells are copied as they
// stand. Rows the grid does not have count as empty.
QString GridCopyText(const GridCells &grid, int procedure, int rowLimit, const QString &lineEnd);

}  // namespace veltrona
