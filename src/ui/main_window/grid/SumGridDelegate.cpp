#include "ui/main_window/grid/SumGridDelegate.h"

#include "grid/CellText.h"
#include "grid/CellTextFit.h"
#include "ui/main_window/grid/SumGrid.h"
#include "ui/main_window/grid/SumGridModel.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <utility>

namespace veltrona {

namespace {

const char *const RowProperty = "veltronaRow";
const char *const ColumnProperty = "veltronaColumn";
const char *const OriginalProperty = "veltronaOriginalText";
const char *const FilledProperty = "veltronaFilled";

QPen BorderPen(BorderStyle style)
{
    QPen pen(QColor(0, 0, 0));
    pen.setWidth(0);  // a cosmetic one-pixel line
    pen.setStyle(style == BorderStyle::ThinDotted ? Qt::DotLine : Qt::SolidLine);
    return pen;
}

bool IsCommitKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

std::optional<GridKey> NavigationKey(int key)
{
    if (IsCommitKey(key))
        return GridKey::Down;
    return ArrowGridKey(key);
}

// A clipboard text as one cell's value: without the line end that a copied
// single cell carries. Still holding a tab or line break, it is a block of
// cells.
QString OneCellText(QString text)
{
    while (!text.isEmpty() && (text.back() == u'\n' || text.back() == u'\r'))
        text.chop(1);
    return text;
}

bool HoldsLineBreakOrTab(const QString &text)
{
    return std::any_of(text.begin(), text.end(), IsLineBreakOrTab);
}

// The room for a cell's text: the part of the cell the grid shows (a column
// may run past the grid's right edge), less a margin of 2 pixels each side.
QRect TextRect(const QStyleOptionViewItem &option)
{
    QRect shown = option.rect;
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget))
        shown = shown.intersected(view->viewport()->rect());
    return shown.adjusted(2, 0, -2, 0);
}

}  // namespace

QString CellTextWithoutBreaks(QString text)
{
    return OneLineCellText(std::move(text));
}

SumGridDelegate::SumGridDelegate(GridCells &cells, SumGridController &controller, QObject *parent)
    : QStyledItemDelegate(parent)
    , cells_(cells)
    , controller_(controller)
{
}

void SumGridDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int row = index.row();
    const int column = index.column();
    const QRect rect = option.rect;

    QColor fill(255, 255, 255);
    switch (CellBackground(row, column)) {
    case CellFill::Grey:
        fill = QColor(128, 128, 128);
        break;
    case CellFill::WindowFill:
        fill = option.palette.color(QPalette::Window);
        break;
    case CellFill::White:
        break;
    }
    painter->save();
    painter->fillRect(rect, fill);

    const QString text = ShownText(option, index);
    if (!text.isEmpty()) {
        painter->setPen(CellTextIsWhite(row) ? QColor(255, 255, 255) : QColor(0, 0, 0));
        painter->setFont(option.font);
        const Qt::Alignment horizontal =
            cells_.Alignment(column) == ColumnAlignment::Left ? Qt::AlignLeft : Qt::AlignRight;
        painter->setClipRect(rect);
        painter->drawText(TextRect(option), static_cast<int>(horizontal | Qt::AlignVCenter), text);
        painter->setClipping(false);
    }

    const BorderStyle top = cells_.Border(row, column, CellSide::Top);
    const BorderStyle bottom = cells_.Border(row, column, CellSide::Bottom);
    const BorderStyle left = cells_.Border(row, column, CellSide::Left);
    const BorderStyle right = cells_.Border(row, column, CellSide::Right);
    if (top != BorderStyle::None) {
        painter->setPen(BorderPen(top));
        painter->drawLine(rect.topLeft(), rect.topRight());
    }
    if (bottom != BorderStyle::None) {
        painter->setPen(BorderPen(bottom));
        painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    if (left != BorderStyle::None) {
        painter->setPen(BorderPen(left));
        painter->drawLine(rect.topLeft(), rect.bottomLeft());
    }
    if (right != BorderStyle::None) {
        painter->setPen(BorderPen(right));
        painter->drawLine(rect.topRight(), rect.bottomRight());
    }
    painter->restore();
}

QString SumGridDelegate::ShownText(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString text = cells_.Text(index.row(), index.column());
    if (text.isEmpty())
        return text;
    const QFontMetrics metrics(option.font);
    const int room = TextRect(option).width();
    const auto fits = [&metrics, room](const QString &candidate) { return metrics.horizontalAdvance(candidate) <= room; };
    if (const std::optional<QString> fitted = FitCellText(text, fits))
        return *fitted;
    return metrics.elidedText(text.trimmed(), Qt::ElideRight, room);
}

bool SumGridDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                const QModelIndex &index)
{
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // The whole value, where the cell shows less of it.
    const QString text = cells_.Text(index.row(), index.column());
    if (!index.isValid() || text.isEmpty() || ShownText(option, index) == text) {
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    QToolTip::showText(event->globalPos(), text.trimmed(), view, view->visualRect(index));
    return true;
}

QWidget *SumGridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    auto *editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setAlignment(cells_.Alignment(index.column()) == ColumnAlignment::Left ? Qt::AlignLeft : Qt::AlignRight);
    editor->setProperty(RowProperty, index.row());
    editor->setProperty(ColumnProperty, index.column());
    editor->setProperty(OriginalProperty, cells_.Text(index.row(), index.column()));
    // The cell follows the editor keystroke by keystroke, as the user's
    // typing; textEdited is not emitted for texts set by code.
    SumGridModel *model = controller_.Model();
    const int row = index.row();
    const int column = index.column();
    connect(editor, &QLineEdit::textEdited, model, [editor, model, row, column](const QString &text) {
        // A cell holds one line: a tab or line break that reaches the editor
        // (a drop, the selection paste) becomes a blank.
        const QString clean = CellTextWithoutBreaks(text);
        if (clean != text) {
            const int cursor = editor->cursorPosition();
            editor->setText(clean);
            editor->setCursorPosition(cursor);
        }
        model->ApplyTyping(row, column, clean);
    });
    return editor;
}

void SumGridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line)
        return;
    // The cell changes under an open editor as the user types; leave the
    // editor (and its cursor) alone unless the cell now says something else.
    const QString &text = cells_.Text(index.row(), index.column());
    if (!line->property(FilledProperty).toBool()) {
        // A cell opens with its text selected, so that typing replaces it.
        line->setProperty(FilledProperty, true);
        line->setText(text);
        line->selectAll();
    } else if (line->text() != text) {
        line->setText(text);
    }
}

void SumGridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *line = qobject_cast<QLineEdit *>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

void SumGridDelegate::CommitAndEdit(QLineEdit *editor, CellMove to)
{
    // A new editor, even on the same cell: the committed text is the one
    // Escape gives back from now on.
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    controller_.StartEditing(to.row, to.column);
}

bool SumGridDelegate::eventFilter(QObject *object, QEvent *event)
{
    auto *editor = qobject_cast<QLineEdit *>(object);
    if (editor && event->type() == QEvent::KeyPress) {
        const auto *keyEvent = static_cast<QKeyEvent *>(event);
        const int row = editor->property(RowProperty).toInt();
        const int column = editor->property(ColumnProperty).toInt();
        if (keyEvent->matches(QKeySequence::Paste)) {
            const QString clipboard = OneCellText(QGuiApplication::clipboard()->text());
            if (HoldsLineBreakOrTab(clipboard)) {
                // A block of cells goes in as the toolbar's Paste puts it.
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                controller_.PasteIntoGrid();
                return true;
            }
            editor->insert(clipboard);
            return true;
        }
        if (keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab) {
            // Tab and Shift+Tab walk the entry cells row by row and stay in
            // the grid at either end, where they commit the cell and open it
            // again. Ctrl+Tab is no grid key: it goes on past the editor and
            // the grid to the window.
            if (keyEvent->modifiers() & Qt::ControlModifier)
                return false;
            const bool forward = keyEvent->key() == Qt::Key_Tab && !(keyEvent->modifiers() & Qt::ShiftModifier);
            const auto move = controller_.TabMove(row, column, forward);
            CommitAndEdit(editor, move.value_or(CellMove{row, column}));
            return true;
        }
        if (const auto key = NavigationKey(keyEvent->key())) {
            const auto move = MoveEditingByKey(cells_, row, column, *key);
            if (move || IsCommitKey(keyEvent->key())) {
                // Return and Enter commit on a column's last entry row too;
                // the editing stays on the cell.
                CommitAndEdit(editor, move.value_or(CellMove{row, column}));
                return true;
            }
            // No move: the key keeps its effect inside the editor and goes
            // no further (the table must not move its current cell).
            const bool select = keyEvent->modifiers() & Qt::ShiftModifier;
            const bool word = keyEvent->modifiers() & Qt::ControlModifier;
            if (keyEvent->key() == Qt::Key_Left && word)
                editor->cursorWordBackward(select);
            else if (keyEvent->key() == Qt::Key_Left)
                editor->cursorBackward(select);
            else if (keyEvent->key() == Qt::Key_Right && word)
                editor->cursorWordForward(select);
            else if (keyEvent->key() == Qt::Key_Right)
                editor->cursorForward(select);
            return true;
        }
        if (keyEvent->key() == Qt::Key_Escape) {
            // Escape gives up the edit: the cell gets back the text it had
            // when the editor opened (written by code, not typed).
            const QString original = editor->property(OriginalProperty).toString();
            cells_.SetText(row, column, original);
            editor->setText(original);
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace veltrona
