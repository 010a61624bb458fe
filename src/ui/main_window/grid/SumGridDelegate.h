#pragma once

#include "procedures/catalogue/EntryRules.h"
#include "grid/GridCells.h"

#include <QStyledItemDelegate>

namespace veltrona {

class SumGridController;

// Paints the data-entry grid's cells (fill, text colour, dotted and solid
// borders) and runs its cell editors: every keystroke is written through to
// the cell as the user's typing, and the arrow keys, Return and Enter move
// the editing between the entry cells.
class SumGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    SumGridDelegate(GridCells &cells, SumGridController &controller, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    GridCells &cells_;
    SumGridController &controller_;
};

}  // namespace veltrona
