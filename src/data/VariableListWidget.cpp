/*
 * Implements a two-column list that shows the rows it is handed and turns presses, double-clicks
 * and drags into signals instead of changing its rows. ShowRows rebuilds the items only when the
 * given rows differ, and otherwise only adjusts the selection; signals are blocked either way.
 * Drops pass through Takes: dropping one of the list's own rows reports RowMoved, dropping outside
 * text reports TextDropped, and the items stay as they are in both cases.
 */
#include "data/VariableListWidget.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace veltrona {

namespace {

constexpr int NameColumnWidth = 200;

// Rows of one fixed height; 0 leaves the height to the style.
class RowHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int height = 0;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Only the height is forced; the width stays as the style computed it.
        if (height > 0)
            size.setHeight(height);
        return size;
    }
};

}  // namespace

VariableListWidget::VariableListWidget(const QString &heading, Drops drops, QWidget *parent)
    : QTreeWidget(parent), drops_(drops), rows_(new RowHeightDelegate(this))
{
    // rows_ is a RowHeightDelegate from the constructor on, which SetRowHeight relies on when it
    // casts it back.
    setItemDelegate(rows_);
    setColumnCount(2);
    setHeaderLabels({heading, QString()});
    setColumnWidth(0, NameColumnWidth);
    // First: turning sorting off also makes the heading unclickable.
    setSortingEnabled(false);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setSectionsMovable(false);
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setAttribute(Qt::WA_MacShowFocusRect, false);

    // A press on either heading section is forwarded with its column index; nothing is sorted.
    connect(header(), &QHeaderView::sectionPressed, this, &VariableListWidget::HeadingPressed);
    connect(this, &QAbstractItemView::pressed, this, [this](const QModelIndex &index) {
        if (index.isValid())
            Q_EMIT CellClicked(index.row());
    });
    // Reports -1 when the selection is cleared.
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] { Q_EMIT SelectedRowChanged(SelectedRow()); });
}

void VariableListWidget::SetRowHeight(int height)
{
    static_cast<RowHeightDelegate *>(rows_)->height = height;
    // Lays the items out again, so rows already shown take the new height from the delegate.
    doItemsLayout();
}

void VariableListWidget::SetHeading(const QString &heading)
{
    headerItem()->setText(0, heading);
}

QString VariableListWidget::Heading() const
{
    return headerItem()->text(0);
}

bool VariableListWidget::Shows(const std::vector<VariableRow> &rows) const
{
    // A different count means the rows differ; otherwise both cells of each row are compared in
    // order, so the same rows in another order count as different.
    if (static_cast<size_t>(RowCount()) != rows.size())
        return false;
    for (int r = 0; r < RowCount(); ++r) {
        const VariableRow &row = rows[static_cast<size_t>(r)];
        if (Cell(r, 0) != row.name || Cell(r, 1) != row.column)
            return false;
    }
    return true;
}

void VariableListWidget::ShowRows(const std::vector<VariableRow> &rows, int selectedRow)
{
    // Blocking both the list and its selection model keeps SelectedRowChanged from firing for a
    // selection set here.
    const QSignalBlocker blockList(this);
    const QSignalBlocker blockSelection(selectionModel());
    // Rows already shown stay as they are, so that a press on one of them can
    // still become a drag or a double-click.
    if (Shows(rows)) {
        if (SelectedRow() != selectedRow) {
            clearSelection();
            if (QTreeWidgetItem *item = topLevelItem(selectedRow)) {
                setCurrentItem(item);
                item->setSelected(true);
            }
            viewport()->update();
        }
        return;
    }
    clear();
    QList<QTreeWidgetItem *> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const VariableRow &row : rows)
        items.append(new QTreeWidgetItem(QStringList{row.name, row.column}));
    addTopLevelItems(items);
    // A selectedRow of -1 or past the last row leaves the list with no selection.
    if (selectedRow >= 0 && selectedRow < items.size()) {
        setCurrentItem(items.at(selectedRow));
        items.at(selectedRow)->setSelected(true);
    }
    // The view repaints itself: the blocked selection signals do not reach it.
    viewport()->update();
}

int VariableListWidget::SelectedRow() const
{
    const QList<QTreeWidgetItem *> selected = selectedItems();
    return selected.isEmpty() ? -1 : indexOfTopLevelItem(selected.first());
}

QString VariableListWidget::Cell(int row, int column) const
{
    const QTreeWidgetItem *item = topLevelItem(row);
    // An out-of-range row, -1 included, gives an empty string.
    return item ? item->text(column) : QString();
}

// The drag carries the name as text. The list removes nothing when the drag
// ends: where a row goes is decided by the lists' rules.
void VariableListWidget::startDrag(Qt::DropActions)
{
    // The dragged row is the selected one; with nothing selected, no drag starts.
    const int row = SelectedRow();
    if (row < 0)
        return;
    auto *data = new QMimeData;
    data->setText(Cell(row, 0));
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    // The drag offers copy and move, with copy as the default; the supportedActions argument is
    // not used.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

bool VariableListWidget::Takes(const QDropEvent *event) const
{
    // A drag from this list is always taken. A drag from any other widget, even another list of
    // this kind, is taken only when this list accepts text from elsewhere and the drag carries
    // text.
    if (event->source() == this)
        return true;
    return drops_ == Drops::TextFromElsewhere && event->mimeData() && event->mimeData()->hasText();
}

void VariableListWidget::dragEnterEvent(QDragEnterEvent *event)
{
    if (Takes(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void VariableListWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (Takes(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void VariableListWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    Q_EMIT DragLeft();
}

void VariableListWidget::dropEvent(QDropEvent *event)
{
    if (!Takes(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (event->source() == this) {
        const int from = SelectedRow();
        // A drop on empty space below the rows targets the last row: with 5 rows, to = 4; with no
        // rows, to = -1 and nothing is reported.
        QTreeWidgetItem *target = itemAt(event->position().toPoint());
        const int to = target ? indexOfTopLevelItem(target) : RowCount() - 1;
        // Only a real move is reported; the items are not rearranged here, because the base
        // class's drop handling is not called.
        if (from >= 0 && to >= 0 && from != to)
            Q_EMIT RowMoved(from, to);
        return;
    }
    Q_EMIT TextDropped();
}

void VariableListWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handling runs first, so the press and selection are processed before DoubleClicked,
    // which fires even over empty space.
    QTreeWidget::mouseDoubleClickEvent(event);
    Q_EMIT DoubleClicked();
}

}  // namespace veltrona
