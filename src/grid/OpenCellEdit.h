#pragma once

class QAbstractItemView;

// A command that reads a grid's cells, or replaces them, first ends an edit
// still open in the grid the way Return ends it: a cell's typing stays in the
// cell and the editor closes, so that an Escape after the command has no edit
// left to give up.

namespace veltrona {

// Commits the text of the cell editor open in `grid` through the grid's
// delegate (its setModelData, as Return commits it) and closes the editor.
// Nothing when no cell is open.
void CommitOpenCellEdit(QAbstractItemView *grid);

}  // namespace veltrona
