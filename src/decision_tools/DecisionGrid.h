#pragma once

#include <Qt>

class QTableWidget;

// The look and the editing of the decision table's grid: grey heading row and
// label column with white text, white cells with black text, dotted borders
// where a cell asks for them; a click opens a cell's editor and the arrow keys
// move it from cell to cell.

namespace veltrona {

// The sides of a cell that get a thin dotted border, an OR of these, stored in
// the cell under DecisionBorderRole.
enum DecisionBorderSide { BorderTop = 1, BorderBottom = 2, BorderLeft = 4, BorderRight = 8 };
inline constexpr int DecisionBorderRole = Qt::UserRole + 1;
inline constexpr int AllBorderSides = BorderTop | BorderBottom | BorderLeft | BorderRight;

// Gives grid the decision table's painting and editing. Calling it again on
// the same grid changes nothing.
void AttachDecisionGrid(QTableWidget *grid);

// Commits an open editor, then opens the editor of cell (row, column).
void OpenDecisionCellEditor(QTableWidget *grid, int row, int column);

}  // namespace veltrona
