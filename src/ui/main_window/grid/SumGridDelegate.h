#pragma once

#include "procedures/catalogue/EntryRules.h"
#include "grid/GridCells.h"

#include <QStyledItemDelegate>

class QLineEdit;

namespace veltrona {

class SumGridController;

// A typed text as a cell keeps it: each tab, line break and control
// character that text does not hold a blank (OneLineCellText).
QString CellTextWithoutBreaks(QString text);

// Paints the data-entry grid's cells (fill, text colour, dotted and solid
// borders) and runs its cell editors: every keystroke is written through to
// the cell as the user's typing; the arrow keys, Return and Enter, Tab and
// Shift+Tab move the editing between the entry cells; Return, Enter, Tab and
// Shift+Tab commit the cell even where there is no cell to move to (its
// editor opens again); Escape gives back the text the cell had when its
// editor opened; a paste of a block of cells goes to the grid's paste. A
// text wider than its cell is shown shortened (see FitCellText) with the
// whole of it as the cell's tooltip.
class SumGridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    SumGridDelegate(GridCells &cells, SumGridController &controller, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // What the cell shows of its text in the room it has: the text, a
    // shorter form of its number, or the text elided on the right.
    QString ShownText(const QStyleOptionViewItem &option, const QModelIndex &index) const;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // Commits the editor's text to its cell, closes the editor and opens the
    // editor of `to`, which may be the same cell.
    void CommitAndEdit(QLineEdit *editor, CellMove to);

    GridCells &cells_;
    SumGridController &controller_;
};

}  // namespace veltrona
