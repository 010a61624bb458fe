#pragma once

#include "grid/GridCells.h"

#include <QObject>

class QModelIndex;
class QTableView;

namespace veltrona {

class SumGridDelegate;
class SumGridModel;

// Turns a plain QTableView into the data-entry grid: our model over the cell
// store, our painting delegate, no headings, fixed row height, no grid lines,
// cells opened by a click inside the current procedure's entry region, and
// the arrow keys, Return and Enter moving the editing. Owned by the view.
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

private:
    void CellClicked(const QModelIndex &index);
    void ApplyColumnWidths();
    void ShowFromFirstColumn();
    void KeepColumnsInPlace(int value);

    QTableView *view_;
    GridCells &cells_;
    SumGridModel *model_;
    SumGridDelegate *delegate_;
};

// Attaches the grid behaviour to the main window's QTableView, over `cells`
// (the catalogue's SumGridCells() in the program). Call once, after the view
// is created; the returned controller is a child of the view.
SumGridController *AttachSumGrid(QTableView *view, GridCells &cells);

}  // namespace veltrona
