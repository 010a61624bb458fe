#pragma once

#include <QChar>
#include <QStringView>

class QIODevice;

// The data-entry grid written out as delimited text: the variable names of
// row 0, then one line per case row, columns 1 to n joined by the separator,
// cells exactly as they stand (nothing quoted or cleaned), rows whose n cells
// are all empty left out. A file whose first cell starts with a byte-order
// mark starts with one more, which the readers drop.

namespace veltrona {

class GridCells;

// The columns an export writes for a procedure: 1 for Descriptives and
// Frequencies, 2 for Weighted Mean, Goodness of Fit and Correlation; for OLS
// and Logistic Regression the rightmost of columns 1 to 11 with a value in a
// case row (at least 1); a form layout's data columns otherwise.
int ExportColumnCount(int procedure, const GridCells &grid);

// Writes rows 0 to lastRow, each line ended by lineEnd, as UTF-8. False when
// the device refuses a write.
bool WriteGridExport(QIODevice &device, const GridCells &grid, int columns, int lastRow, QChar separator,
                     QStringView lineEnd);

}  // namespace veltrona
