#include "grid/GridCopy.h"

#include "base/SharedState.h"
#include "grid/GridCells.h"

#include <algorithm>

namespace veltrona {

namespace {

constexpr int LastRegressionColumn = 11;

// The last row the copy looks at: the grid's last case row, or the grid's
// own last row when it is shorter (a form layout).
int LastScannedRow(const GridCells &grid, int rowLimit)
{
    return std::min(rowLimit - 2, grid.RowCount() - 1);
}

QString CellText(const GridCells &grid, int row, int column)
{
    return grid.Contains(row, column) ? grid.Text(row, column) : QString();
}

}  // namespace

int GridCopyColumnCount(const GridCells &grid, int procedure, int rowLimit)
{
    switch (procedure) {
    case ProcDescriptives:
    case ProcFrequencies:
        return 1;
    case ProcWeightedMean:
    case ProcGoodnessOfFit:
    case ProcCorrelation:
        return 2;
    case ProcOlsRegression:
    case ProcLogisticRegression: {
        // Row 0 holds the variable names whether or not there are data, so
        // the case rows decide how far the data reach.
        int columns = 0;
        const int lastRow = LastScannedRow(grid, rowLimit);
        for (int row = 1; row <= lastRow && columns < LastRegressionColumn; ++row) {
            if (CellText(grid, row, 1).isEmpty())
                continue;
            for (int c = LastRegressionColumn; c > columns; --c) {
                if (!CellText(grid, row, c).isEmpty()) {
                    columns = c;
                    break;
                }
            }
        }
        return columns;
    }
    default:
        return 0;
    }
}

QString GridCopyText(const GridCells &grid, int procedure, int rowLimit, const QString &lineEnd)
{
    const int columns = GridCopyColumnCount(grid, procedure, rowLimit);
    QString text;
    if (columns == 0)
        return text;
    const int lastRow = LastScannedRow(grid, rowLimit);
    for (int row = 0; row <= lastRow; ++row) {
        if (CellText(grid, row, 1).isEmpty())
            continue;
        for (int c = 1; c <= columns; ++c) {
            text += CellText(grid, row, c);
            if (c < columns)
                text += u'\t';
        }
        if (row != rowLimit - 2)
            text += lineEnd;
    }
    return text;
}

}  // namespace veltrona
