#pragma once

#include "data/VariableLists.h"

#include <QTreeWidget>

#include <vector>

class QStyledItemDelegate;

// One of the Data Manager's three lists: two columns (the variable's name
// and, out of sight beyond the 200-pixel first column, its store column), a
// heading that is pressed rather than sorted on, single selection, and rows
// that can be dragged out of the list or to another place in it. A drag
// carries the row's name as text.
//
// The list shows rows it is given and reports what the user does; it
// changes no row by itself.

namespace veltrona {

class VariableListWidget : public QTreeWidget
{
    Q_OBJECT
public:
    enum class Drops {
        OwnRowsOnly,        // only the list's own rows, moved within it
        TextFromElsewhere,  // also text dragged in from elsewhere
    };

    VariableListWidget(const QString &heading, Drops drops, QWidget *parent);

    void SetRowHeight(int height);
    void SetHeading(const QString &heading);
    QString Heading() const;

    // Shows these rows with this one selected (-1: none), reporting nothing.
    void ShowRows(const std::vector<VariableRow> &rows, int selectedRow);
    int SelectedRow() const;
    int RowCount() const { return topLevelItemCount(); }
    QString Cell(int row, int column) const;

Q_SIGNALS:
    void CellClicked(int row);
    void HeadingPressed(int column);
    void DoubleClicked();
    void SelectedRowChanged(int row);
    // Text dragged in from elsewhere was dropped on the list.
    void TextDropped();
    // A drag left the list.
    void DragLeft();
    // One of the list's own rows was dragged to another place in it.
    void RowMoved(int from, int to);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool Takes(const QDropEvent *event) const;
    // True when the list shows exactly these rows.
    bool Shows(const std::vector<VariableRow> &rows) const;

    Drops drops_;
    QStyledItemDelegate *rows_;
};

}  // namespace veltrona
