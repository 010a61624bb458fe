#include "ui/main_window/grid/ProcedureList.h"

#include "base/SharedState.h"
#include "grid/GridAccessibility.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <QItemSelectionModel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace veltrona {

namespace {

// White rows divided by a thin line of the window colour; the list still
// draws its own highlight, picture and text over it.
class ProcedureListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect rect = option.rect;
        painter->fillRect(rect, option.palette.color(QPalette::Window));
        const int whiteHeight = static_cast<int>(rect.height() * 0.98);
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), whiteHeight), QColor(255, 255, 255));
        QStyledItemDelegate::paint(painter, option, index);
    }
};

}  // namespace

ProcedureListController::ProcedureListController(QTableWidget *list)
    : QObject(list)
    , list_(list)
{
    list_->setItemDelegate(new ProcedureListDelegate(list_));
    MakeGridAccessible(list_);
    // One procedure at a time, chosen by whole rows (selectRow works only so).
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(list_, &QTableWidget::itemSelectionChanged, this, &ProcedureListController::SelectionChanged);
}

void ProcedureListController::SelectionChanged()
{
    if (reselecting_)
        return;
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    const int row = selected.isEmpty() ? -1 : selected.first().row();
    if (SumStatListChange(row))
        return;
    // No row selected: the current procedure stays, and so does its row.
    const int currentRow = ListRowOfProcedure(Shared().CurrentProcedure);
    if (currentRow < 0 || currentRow >= list_->rowCount())
        return;
    reselecting_ = true;
    list_->selectRow(currentRow);
    reselecting_ = false;
}

ProcedureListController *AttachProcedureList(QTableWidget *list)
{
    return new ProcedureListController(list);
}

}  // namespace veltrona
