#include "decision_tools/DecisionGrid.h"

#include "decision_tools/DecisionTableGrid.h"
#include "grid/CellTextFit.h"
#include "grid/GridAccessibility.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QToolTip>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <optional>

namespace veltrona {

namespace {

const QColor HeadingFill(128, 128, 128);
const QColor BodyFill(255, 255, 255);
const QColor HeadingInk(255, 255, 255);
const QColor BodyInk(0, 0, 0);

std::optional<GridArrow> ArrowOf(int key)
{
    switch (key) {
    case Qt::Key_Left: return GridArrow::Left;
    case Qt::Key_Right: return GridArrow::Right;
    case Qt::Key_Down: return GridArrow::Down;
    case Qt::Key_Up: return GridArrow::Up;
    default: return std::nullopt;
    }
}

// Paints every cell itself, whatever the selection, and is the event filter
// of every cell editor the grid opens: there it sees an arrow key before the
// editor's own handling (which would move the text cursor with Left and
// Right) and moves the editor to the next cell when the move is allowed.
class DecisionGridDelegate : public QStyledItemDelegate
{
public:
    explicit DecisionGridDelegate(QTableWidget *grid)
        : QStyledItemDelegate(grid), grid_(grid)
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const bool heading = index.row() == 0 || index.column() == 0;
        const QColor fill = heading ? HeadingFill : BodyFill;
        const QColor ink = heading ? HeadingInk : BodyInk;
        painter->fillRect(cell.rect, fill);

        cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver);
        cell.backgroundBrush = fill;
        cell.palette.setColor(QPalette::Text, ink);
        cell.palette.setColor(QPalette::HighlightedText, ink);
        const QWidget *view = cell.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        cell.text = ShownText(cell);
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

        const int sides = index.data(DecisionBorderRole).toInt();
        if (sides == 0)
            return;
        painter->save();
        painter->setPen(QPen(BodyInk, 0, Qt::DotLine));
        const QRect r = cell.rect;
        if (sides & BorderTop)
            painter->drawLine(r.topLeft(), r.topRight());
        if (sides & BorderBottom)
            painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (sides & BorderLeft)
            painter->drawLine(r.topLeft(), r.bottomLeft());
        if (sides & BorderRight)
            painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (!event || !view || event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // The whole value, where the cell shows less of it.
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        const QString whole = cell.text;
        if (whole.isEmpty() || ShownText(cell) == whole) {
            QToolTip::hideText();
            event->ignore();
            return false;
        }
        QToolTip::showText(event->globalPos(), whole.trimmed(), view, view->visualRect(index));
        return true;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const std::optional<GridArrow> arrow = ArrowOf(static_cast<QKeyEvent *>(event)->key());
            if (arrow && MoveEditor(static_cast<QWidget *>(object), *arrow))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    // A number too wide for its cell rounded to fit (see FitCellText); other
    // texts are left to the style, which elides them on the right.
    static QString ShownText(const QStyleOptionViewItem &cell)
    {
        const QWidget *view = cell.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const int room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).width() - 2 * margin;
        const QFontMetrics metrics(cell.font);
        const auto fits = [&metrics, room](const QString &text) { return metrics.horizontalAdvance(text) <= room; };
        return FitCellText(cell.text, fits).value_or(cell.text);
    }

    bool MoveEditor(QWidget *editor, GridArrow arrow)
    {
        const GridCellPosition from{grid_->currentRow(), grid_->currentColumn()};
        if (from.row < 0 || from.column < 0)
            return false;
        const std::optional<GridCellPosition> to =
            ArrowTarget(arrow, from, grid_->rowCount(), grid_->columnCount());
        if (!to)
            return false;
        // The text typed so far goes into its cell before the next editor opens.
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        OpenDecisionCellEditor(grid_, to->row, to->column);
        return true;
    }

    QTableWidget *grid_;
};

}  // namespace

void AttachDecisionGrid(QTableWidget *grid)
{
    if (!grid || dynamic_cast<DecisionGridDelegate *>(grid->itemDelegate()))
        return;
    grid->setItemDelegate(new DecisionGridDelegate(grid));
    MakeGridAccessible(grid);
    // Cells open for editing by a click or an arrow key only.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QObject::connect(grid, &QTableWidget::cellClicked, grid,
                     [grid](int row, int column) { OpenDecisionCellEditor(grid, row, column); });
}

void OpenDecisionCellEditor(QTableWidget *grid, int row, int column)
{
    if (row < 0 || row >= grid->rowCount() || column < 0 || column >= grid->columnCount())
        return;
    QTableWidgetItem *item = grid->item(row, column);
    if (!item) {
        const QSignalBlocker quiet(grid);
        item = new QTableWidgetItem;
        grid->setItem(row, column, item);
    }
    if (!(item->flags() & Qt::ItemIsEditable)) {
        const QSignalBlocker quiet(grid);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
    // Moving the current cell commits and closes an editor still open on
    // the old one.
    grid->setCurrentCell(row, column);
    grid->editItem(item);
}

}  // namespace veltrona
