/*
 * Decides which grid cells take typing and how editing moves between them, using the current
 * procedure's entry region and the shared layout flags. Clicks and the Right and Down keys go
 * through IsLockedCell, while Left and Up check only column 1 and the region's first row. An
 * accepted open or move makes the cell editable and redraws the dotted borders of the rows
 * involved. Typed text updates DataEntered and the toolbar, and cell colours depend only on row,
 * column and procedure.
 */
#include "procedures/catalogue/EntryRules.h"

#include "base/SharedState.h"
#include "base/NumberText.h"
#include "procedures/catalogue/ProcedureCatalogue.h"

#include <algorithm>

namespace veltrona {

namespace {

// A negative lastRow leaves the region open to the bottom of the grid: with lastRow -1 and 100
// rows, the last region row is 99.
int LastRegionRow(const GridCells &grid, const EntryRegion &region)
{
    return region.lastRow < 0 ? grid.RowCount() - 1 : region.lastRow;
}

// Rows above this are outside the region (the up arrow's limit).
int FirstRegionRow(int procedure)
{
    const EntryRegion *region = FindEntryRegion(procedure);
    // With no region for the procedure, the up arrow may go as far as row 0.
    return region ? region->firstRow : 0;
}

}  // namespace

bool IsLockedCell(const GridCells &grid, int procedure, int column, int row)
{
    if (!grid.Contains(row, column))
        return true;
    if (column == 0)
        return true;
    if (!Shared().RawDataLayout && row == 0)
        return true;
    const EntryRegion *region = FindEntryRegion(procedure);
    // A procedure without an entry region opens every cell that passed the checks above.
    if (!region)
        return false;
    return column < region->firstColumn || column > region->lastColumn
        || row < region->firstRow || row > LastRegionRow(grid, *region);
}

bool OpenCellByClick(GridCells &grid, int row, int column)
{
    if (IsLockedCell(grid, Shared().CurrentProcedure, column, row))
        return false;
    GridBulkUpdate bulk(grid);
    grid.SetEditable(row, column, true);
    DrawEntryBorders(grid, row, Shared().DataColumnCount, 1);
    return true;
}

std::optional<CellMove> MoveEditingByKey(GridCells &grid, int row, int column, GridKey key)
{
    std::optional<CellMove> move;
    bool redraw = false;
    switch (key) {
    case GridKey::Left:
        // Every region's columns run from column 1 without a gap, so only
        // column 1 stops the move.
        if (column != 1 && column > 0)
            move = CellMove{row, column - 1};
        break;
    case GridKey::Right:
        // Right checks its target through IsLockedCell, so it stops at the region's last column
        // and at the grid edge.
        if (!IsLockedCell(grid, Shared().CurrentProcedure, column + 1, row))
            move = CellMove{row, column + 1};
        break;
    case GridKey::Down:
        // Down stops on the grid's last row and on any locked cell below, such as one past the
        // region's lastRow.
        if (row != grid.RowCount() - 1 && !IsLockedCell(grid, Shared().CurrentProcedure, column, row + 1)) {
            move = CellMove{row + 1, column};
            redraw = true;
        }
        break;
    case GridKey::Up:
        // Up checks only the region's first row, not its columns, because the column does not
        // change.
        if (row - 1 >= FirstRegionRow(Shared().CurrentProcedure) && row - 1 >= 0) {
            move = CellMove{row - 1, column};
            redraw = true;
        }
        break;
    }
    if (!move || !grid.Contains(move->row, move->column))
        return std::nullopt;
    GridBulkUpdate bulk(grid);
    grid.SetEditable(move->row, move->column, true);
    // Down and Up redraw from the row being left, so rows row and row + 1 get their borders back.
    if (redraw)
        DrawEntryBorders(grid, row, Shared().DataColumnCount, 1);
    return move;
}

void DrawEntryBorders(GridCells &grid, int row, int columns, int rows)
{
    if (Shared().DataColumnCount == 0 || row == Shared().RowLimit - 2)
        return;
    GridBulkUpdate bulk(grid);
    // Both ends are clamped to the grid: row 10 with rows 1 draws rows 10 and 11, unless row 10 is
    // the last row.
    const int lastRow = std::min(row + rows, grid.RowCount() - 1);
    const int lastColumn = std::min(columns, grid.ColumnCount() - 1);
    for (int r = std::max(row, 0); r <= lastRow; ++r) {
        for (int c = 1; c <= lastColumn; ++c)
            DrawEntryCell(grid, r, c);
    }
}

void DrawEntryCell(GridCells &grid, int row, int column)
{
    for (CellSide side : {CellSide::Top, CellSide::Bottom, CellSide::Left, CellSide::Right})
        grid.SetBorder(row, column, side, BorderStyle::ThinDotted);
}

void UnderlineRow(GridCells &grid, int row, int lastColumn)
{
    UnderlineCells(grid, row, 0, lastColumn);
}

void UnderlineCells(GridCells &grid, int row, int firstColumn, int lastColumn)
{
    GridBulkUpdate bulk(grid);
    for (int c = firstColumn; c <= lastColumn; ++c)
        grid.SetBorder(row, c, CellSide::Bottom, BorderStyle::ThinSolid);
}

void ApplyTypedCellText(const GridCells &grid, int row, int column, ProcedureSetupView *view)
{
    // Only cells below row 0 and to the right of column 0 can count as data.
    if (row >= 1 && column >= 1) {
        const QString &text = grid.Text(row, column);
        // Frequencies also counts words as data.
        const bool counts = Shared().CurrentProcedure == ProcFrequencies ? !text.isEmpty() : IsNumericText(text);
        if (counts) {
            Shared().DataEntered = true;
            if (view)
                view->Status().SetToolbarItemEnabled(ToolbarPositions::Run, true);
        }
    }
    if (!view)
        return;
    // Copy is only ever enabled here; the else branch leaves it as it was.
    if (Shared().RawDataLayout && Shared().DataEntered) {
        view->Status().SetToolbarItemEnabled(ToolbarPositions::Open, true);
        view->Status().SetToolbarItemEnabled(ToolbarPositions::Save, true);
        view->Status().SetToolbarItemEnabled(ToolbarPositions::Copy, true);
    } else {
        view->Status().SetToolbarItemEnabled(ToolbarPositions::Open, false);
        view->Status().SetToolbarItemEnabled(ToolbarPositions::Save, false);
    }
}

CellFill CellBackground(int row, int column)
{
    if (row == 0)
        return CellFill::Grey;
    // Row 0 is tested first, so the corner cell (0, 0) is grey.
    if (column == 0 && IsObservationProcedure(Shared().CurrentProcedure))
        return CellFill::WindowFill;
    return CellFill::White;
}

bool CellTextIsWhite(int row)
{
    return row == 0;
}

}  // namespace veltrona
