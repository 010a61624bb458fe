#include "ui/main_window/grid/SumGrid.h"

#include "base/SharedState.h"
#include "grid/GridAccessibility.h"
#include "ui/main_window/grid/SumGridDelegate.h"
#include "ui/main_window/grid/SumGridModel.h"
#include "ui/main_window/MainWindowHooks.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace veltrona {

namespace {

constexpr int DefaultRowHeight = 20;

}  // namespace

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
