#include "ui/main_window/grid/SumGrid.h"

#include "base/SharedState.h"
#include "grid/GridAccessibility.h"
#include "procedures/catalogue/EntryRules.h"
#include "ui/main_window/grid/SumGridDelegate.h"
#include "ui/main_window/grid/SumGridModel.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>

namespace veltrona {

namespace {

constexpr int DefaultRowHeight = 20;

bool IsEntryCell(const GridCells &cells, int row, int column)
{
    return !IsLockedCell(cells, Shared().CurrentProcedure, column, row);
}

// The first entry cell after (row, column) in reading order, or before it
// going back. Row -1 stands before the grid's first cell. The scan is short:
// a form has few rows, and in the observations layout every row holds entry
// cells.
std::optional<CellMove> EntryCellInReadingOrder(const GridCells &cells, int row, int column, bool forward)
{
    const int columns = cells.ColumnCount();
    const qint64 end = qint64(cells.RowCount()) * columns;
    const int step = forward ? 1 : -1;
    for (qint64 at = (row < 0 ? -1 : qint64(row) * columns + column) + step; at >= 0 && at < end; at += step) {
        const int r = int(at / columns);
        const int c = int(at % columns);
        if (IsEntryCell(cells, r, c))
            return CellMove{r, c};
    }
    return std::nullopt;
}

}  // namespace

std::optional<GridKey> ArrowGridKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return GridKey::Left;
    case Qt::Key_Right:
        return GridKey::Right;
    case Qt::Key_Down:
        return GridKey::Down;
    case Qt::Key_Up:
        return GridKey::Up;
    default:
        return std::nullopt;
    }
}

SumGridController::SumGridController(QTableView *view, GridCells &cells)
    : QObject(view)
    , view_(view)
    , cells_(cells)
    , model_(new SumGridModel(cells, this))
    , delegate_(new SumGridDelegate(cells, *this, this))
{
    view_->setModel(model_);
    view_->setItemDelegate(delegate_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cells draw their own borders; the grid shows no lines of its own.
    view_->setShowGrid(false);
    view_->setWordWrap(false);
    view_->horizontalHeader()->hide();
    view_->verticalHeader()->hide();
    // Uniform rows keep a grid of 100,001 rows cheap to lay out and scroll.
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setDefaultSectionSize(Shared().GridRowHeight > 0 ? Shared().GridRowHeight : DefaultRowHeight);
    view_->horizontalHeader()->setDefaultSectionSize(60);
    MakeGridAccessible(view_);
    // Tab and Shift+Tab are the grid's own keys (see eventFilter); the view's
    // walk through every cell would reach cells no one can type into and
    // columns the grid does not show.
    view_->setTabKeyNavigation(false);
    view_->installEventFilter(this);
    connect(view_, &QAbstractItemView::clicked, this, &SumGridController::CellClicked);
    connect(model_, &QAbstractItemModel::modelReset, this, &SumGridController::ApplyColumnWidths);
    connect(model_, &QAbstractItemModel::modelReset, this, &SumGridController::ShowFromFirstColumn);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &SumGridController::KeepColumnsInPlace);
    ApplyColumnWidths();
}

void SumGridController::StartEditing(int row, int column)
{
    const QModelIndex index = model_->index(row, column);
    if (!index.isValid())
        return;
    view_->setCurrentIndex(index);
    view_->scrollTo(index);
    view_->edit(index);
}

void SumGridController::PasteIntoGrid()
{
    if (WindowHooks().PasteGridData)
        WindowHooks().PasteGridData();
}

std::optional<CellMove> SumGridController::TabMove(int row, int column, bool forward)
{
    std::optional<CellMove> move = EntryCellInReadingOrder(cells_, row, column, forward);
    if (!move && !(cells_.Contains(row, column) && IsEntryCell(cells_, row, column)))
        move = EntryCellInReadingOrder(cells_, row, column, !forward);
    if (move && !OpenCellByClick(cells_, move->row, move->column))
        return std::nullopt;
    return move;
}

bool SumGridController::eventFilter(QObject *object, QEvent *event)
{
    // Keys an open editor passes on reach the view too; they are the
    // editor's business (its delegate moves the editing).
    if (object == view_ && event->type() == QEvent::KeyPress && view_->hasFocus()) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        if (GridKeyPress(keyEvent->key(), keyEvent->modifiers()))
            return true;
    }
    return QObject::eventFilter(object, event);
}

bool SumGridController::GridKeyPress(int key, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = view_->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    const int column = current.isValid() ? current.column() : -1;
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && !(modifiers & Qt::ControlModifier)) {
        const bool forward = key == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
        std::optional<CellMove> move = TabMove(row, column, forward);
        // At either end Tab opens the entry cell the grid is on again.
        if (!move && current.isValid() && OpenCellByClick(cells_, row, column))
            move = CellMove{row, column};
        if (move)
            StartEditing(move->row, move->column);
        return true;
    }
    if (const auto arrow = ArrowGridKey(key)) {
        // As in an open cell: from an entry cell to its neighbour inside the
        // entry cells; from any other cell nowhere.
        if (current.isValid() && IsEntryCell(cells_, row, column)) {
            if (const auto move = MoveEditingByKey(cells_, row, column, *arrow))
                StartEditing(move->row, move->column);
        }
        return true;
    }
    return false;
}

void SumGridController::CellClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    if (OpenCellByClick(cells_, index.row(), index.column()))
        StartEditing(index.row(), index.column());
}

void SumGridController::ApplyColumnWidths()
{
    QHeaderView *header = view_->horizontalHeader();
    for (int c = 0; c < cells_.ColumnCount(); ++c) {
        const int width = cells_.ColumnWidth(c);
        view_->setColumnWidth(c, width >= 0 ? width : header->defaultSectionSize());
    }
}

void SumGridController::ShowFromFirstColumn()
{
    // A new layout starts at its top-left cell: an offset left over from a
    // wide layout would hide the case numbers and the data columns of the
    // next one, with no scroll bar to bring them back.
    view_->horizontalScrollBar()->setValue(0);
    view_->verticalScrollBar()->setValue(0);
}

void SumGridController::KeepColumnsInPlace(int value)
{
    // Without its horizontal scroll bar the grid shows its first columns and
    // clips the rest; neither a click, an opened cell nor a key scrolls it
    // sideways out of reach.
    if (value != 0 && view_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        view_->horizontalScrollBar()->setValue(0);
}

SumGridController *AttachSumGrid(QTableView *view, GridCells &cells)
{
    return new SumGridController(view, cells);
}

}  // namespace veltrona
