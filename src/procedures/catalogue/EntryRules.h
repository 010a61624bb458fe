#pragma once

#include "grid/GridCells.h"
#include "procedures/catalogue/ProcedureSetupView.h"

#include <optional>

// The rules of the data-entry grid that do not depend on a widget: which
// cells the user may open, where the arrow keys, Return and Enter move the
// editing, the entry and separator borders, what a typed text does to
// DataEntered and the toolbar, and the cell colours. They read
// CurrentProcedure, RawDataLayout, DataColumnCount and RowLimit.

namespace veltrona {

// True when cell (row, column) is not an entry cell of `procedure`. Column 0
// is always locked, and so is row 0 in a form layout; cells outside the grid
// are locked. Note the argument order: column first.
bool IsLockedCell(const GridCells &grid, int procedure, int column, int row);

// A click on (row, column): opens the cell for editing (makes it editable)
// when it lies in the entry region of CurrentProcedure, then redraws the
// entry borders of the clicked row and the next one. Returns whether the
// cell was opened; the caller then starts the cell's editor.
bool OpenCellByClick(GridCells &grid, int row, int column);

enum class GridKey { Left, Right, Down, Up };  // Return and keypad Enter act as Down

struct CellMove
{
    int row;
    int column;
};

// The move of the editing from (row, column) by a key, or nothing when the
// key may not move it. A move makes the target editable and, for Down and
// Up, redraws the entry borders of the row left and the row below it; the
// caller then starts the target's editor.
std::optional<CellMove> MoveEditingByKey(GridCells &grid, int row, int column, GridKey key);

// Dotted borders on all four sides of the cells of rows `row` to
// `row + rows` and columns 1 to `columns`. Does nothing in a form layout
// (DataColumnCount 0) or when `row` is the last case row (RowLimit - 2).
void DrawEntryBorders(GridCells &grid, int row, int columns, int rows);
// Dotted borders on all four sides of one cell.
void DrawEntryCell(GridCells &grid, int row, int column);
// A thin solid bottom border under cells (row, 0) to (row, lastColumn).
void UnderlineRow(GridCells &grid, int row, int lastColumn);
// A thin solid bottom border under cells (row, firstColumn) to (row, lastColumn).
void UnderlineCells(GridCells &grid, int row, int firstColumn, int lastColumn);

// What the user's typing into cell (row, column) does: a number (or, in
// Frequencies, any text) in a data cell sets DataEntered and enables
// Calculate; then Open, Save and Copy follow RawDataLayout and DataEntered.
// Cells written by code never come here.
void ApplyTypedCellText(const GridCells &grid, int row, int column, ProcedureSetupView *view);

enum class CellFill { White, Grey, WindowFill };

// The background of a cell: grey for row 0, the window colour for column 0
// below row 0 in the observation procedures, white elsewhere.
CellFill CellBackground(int row, int column);
// Row 0 is written in white, every other row in black.
bool CellTextIsWhite(int row);

}  // namespace veltrona
