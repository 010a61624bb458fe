#pragma once

#include "grid/GridCells.h"
#include "procedures/catalogue/EntryRules.h"

#include <QObject>

#include <optional>

class QModelIndex;
class QTableView;

namespace veltrona {

class SumGridDelegate;
class SumGridModel;

// Turns a plain QTableView into the data-entry grid: our model over the cell
// store, our painting delegate, no headings, fixed row height, no grid lines,
// cells opened by a click inside the current procedure's entry region, and
// the keys moving the editing among the entry cells. Tab and Shift+Tab, and
// the arrow keys, never take the grid's current cell out of the entry cells,
// whether a cell is being edited or not. Owned by the view.
class SumGridController : public QObject
{
    Q_OBJECT
public:
    SumGridController(QTableView *view, GridCells &cells);

    QTableView *View() const { return view_; }
    SumGridModel *Model() const { return model_; }
    GridCells &Cells() const { return cells_; }

    // Starts the editor of (row, column), which must already be editable.
    void StartEditing(int row, int column);
    // Pastes the clipboard into the grid as the toolbar's Paste does.
    void PasteIntoGrid();

    // Where Tab (forward) or Shift+Tab takes the editing from (row, column):
    // the next or previous entry cell in reading order, row by row, or
    // nothing at either end. From a cell outside the entry cells (or from
    // no cell, row -1) it takes the nearest entry cell the other way when
    // there is none in its own direction. The target is opened for editing
    // as a click opens it; the caller then starts its editor.
    std::optional<CellMove> TabMove(int row, int column, bool forward);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // A key pressed on the grid while no cell is being edited.
    bool GridKeyPress(int key, Qt::KeyboardModifiers modifiers);
    void CellClicked(const QModelIndex &index);
    void ApplyColumnWidths();
    void ShowFromFirstColumn();
    void KeepColumnsInPlace(int value);

    QTableView *view_;
    GridCells &cells_;
    SumGridModel *model_;
    SumGridDelegate *delegate_;
};

// The move an arrow key asks of the editing, or nothing for other keys.
std::optional<GridKey> ArrowGridKey(int key);

// Attaches the grid behaviour to the main window's QTableView, over `cells`
// (the catalogue's SumGridCells() in the program). Call once, after the view
// is created; the returned controller is a child of the view.
SumGridController *AttachSumGrid(QTableView *view, GridCells &cells);

}  // namespace veltrona
