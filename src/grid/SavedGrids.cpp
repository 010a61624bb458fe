/*
 * Keeps one slice per procedure, indexed by procedure number, each holding the grid's columns as
 * they stood at Save. Find, Text and TrimRows read or shorten those slices, and Clear returns
 * every slice to unsaved. Column 0 of the grid is never stored; the result box text answers for
 * row 0, column 0 instead.
 */
#include "grid/SavedGrids.h"

#include <algorithm>

namespace veltrona {

void SavedGrids::Save(int procedure, const GridCells &grid, const QString &resultBoxText)
{
    if (procedure < 0 || procedure >= Procedures)
        return;
    const int rows = grid.RowCount();
    const int columns = grid.ColumnCount();
    if (rows <= 0 || columns <= 1)
        return;
    Slice &slice = slices_[static_cast<size_t>(procedure)];
    slice.saved = true;
    slice.rowCount = rows;
    slice.columnCount = columns;
    // Column 0 is emptied rather than copied, so a slice never holds the grid's column-0 texts and
    // Text answers cell (0, 0) from resultBoxText.
    slice.columns[0].Clear();
    for (int c = 1; c < GridCells::MaxColumns; ++c) {
        // Columns past the grid's column count are cleared, so texts left by an earlier save of a
        // wider grid do not come back on restore.
        if (c < columns)
            slice.columns[static_cast<size_t>(c)] = grid.Column(c);
        else
            slice.columns[static_cast<size_t>(c)].Clear();
    }
    slice.resultBoxText = resultBoxText;
}

const SavedGrids::Slice *SavedGrids::Find(int procedure) const
{
    if (procedure < 0 || procedure >= Procedures)
        return nullptr;
    const Slice &slice = slices_[static_cast<size_t>(procedure)];
    return slice.saved ? &slice : nullptr;
}

QString SavedGrids::Text(int procedure, int row, int column) const
{
    const Slice *slice = Find(procedure);
    if (!slice)
        return QString();
    if (row == 0 && column == 0)
        return slice->resultBoxText;
    if (column < 1 || column >= GridCells::MaxColumns)
        return QString();
    return slice->columns[static_cast<size_t>(column)].At(row);
}

void SavedGrids::TrimRows(int rowCount)
{
    rowCount = std::max(rowCount, 0);
    for (Slice &slice : slices_) {
        // Unsaved slices and slices already within the limit are left alone; with rowCount 500, a
        // slice of 800 rows drops to 500 in each column.
        if (!slice.saved || slice.rowCount <= rowCount)
            continue;
        slice.rowCount = rowCount;
        for (auto &column : slice.columns) {
            if (column.Size() > rowCount)
                column.Resize(rowCount);
        }
    }
}

void SavedGrids::Clear()
{
    for (Slice &slice : slices_)
        slice = Slice();
}

}  // namespace veltrona
