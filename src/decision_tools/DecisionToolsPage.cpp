/*
 * Adapts the main window's Decision Tools tab controls to the DecisionToolWindow interface. Layout
 * resets the fields, labels, grid and display text, then applies the chosen tool's settings from
 * DecisionToolLayoutOf, computed for the tab's content size. All places and sizes go through the
 * contentRect and setContentRect callbacks, so geometry is in the window's content coordinates.
 * The grid is rebuilt from a plan with its signals blocked, and a run's texts go to the display,
 * summary and status controls and to the current output log view.
 */
#include "decision_tools/DecisionToolsPage.h"

#include "base/Prompts.h"
#include "base/SharedState.h"
#include "decision_tools/DecisionGrid.h"
#include "decision_tools/DecisionToolLayouts.h"
#include "output/OutputLog.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

namespace veltrona {

namespace {

const QColor PlainInk(0, 0, 0);
const QColor LinkInk(0, 0, 255);

// Only Left keeps a field's text at the left; any other alignment centres it, always vertically
// centred.
Qt::Alignment FieldAlignment(TextAlignment alignment)
{
    return (alignment == TextAlignment::Left ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
}

// Labels work the other way round: only Centred centres, anything else is left-aligned, always at
// the top.
Qt::Alignment LabelAlignment(TextAlignment alignment)
{
    return (alignment == TextAlignment::Centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
}

// True underlines the label and paints its text blue; false restores plain black without
// underline.
void SetLinkLook(QLabel *label, bool link)
{
    QFont font = label->font();
    font.setUnderline(link);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, link ? LinkInk : PlainInk);
    label->setPalette(colours);
}

}  // namespace

DecisionToolsPage::DecisionToolsPage(DecisionToolControls controls)
    : c_(std::move(controls))
{
    AttachDecisionGrid(c_.grid);
}

void DecisionToolsPage::Resize(QWidget *control, int width, int height)
{
    // Keeps the control's top-left corner in content coordinates and changes only its size.
    Place(control, QRect(c_.contentRect(control).topLeft(), QSize(width, height)));
}

void DecisionToolsPage::Place(QWidget *control, const QRect &place)
{
    c_.setContentRect(control, place);
}

void DecisionToolsPage::ResetControls()
{
    // Label 0, the tab's title, is neither hidden nor resized here; the loop below starts at 1.
    c_.grid->hide();
    for (QLineEdit *field : c_.fields) {
        field->hide();
        Resize(field, ResetFieldWidth, ResetFieldHeight);
        field->setAlignment(FieldAlignment(TextAlignment::Centred));
        field->setEnabled(true);
    }
    c_.display->hide();
    for (int i = 1; i < DecisionToolFieldCount; ++i) {
        c_.labels[i]->hide();
        Resize(c_.labels[i], ResetLabelWidth, ResetLabelHeight);
    }
    // Undoes a link look that an earlier layout gave the link label, so it never carries into the
    // next tool.
    SetLinkLook(c_.labels[LinkLabel], false);
    // Only labels FirstLeftAlignedLabel to LinkLabel are set back to left; other labels keep the
    // alignment the last layout gave them.
    for (int i = FirstLeftAlignedLabel; i <= LinkLabel; ++i)
        c_.labels[i]->setAlignment(LabelAlignment(TextAlignment::Left));
}

void DecisionToolsPage::Layout(int tool)
{
    const QSize tab = c_.contentRect(c_.tabView).size();
    ResetControls();

    const DecisionToolLayout layout = DecisionToolLayoutOf(tool, tab.width(), tab.height());
    // A layout with a null title leaves the previous title text in place.
    if (!layout.title.isNull())
        c_.labels[0]->setText(layout.title.toString());
    for (const DecisionControlSetting &setting : layout.settings) {
        QWidget *control = nullptr;
        switch (setting.control) {
        case DecisionControl::Label: {
            QLabel *label = c_.labels[setting.index];
            control = label;
            if (setting.text)
                label->setText(QString::fromUtf8(setting.text));
            if (setting.alignment != TextAlignment::Unchanged)
                label->setAlignment(LabelAlignment(setting.alignment));
            if (setting.link)
                SetLinkLook(label, true);
            break;
        }
        case DecisionControl::Field: {
            QLineEdit *field = c_.fields[setting.index];
            control = field;
            if (setting.text) {
                // Clearing first makes the next setText a change even when the field already holds
                // that text, so the fields' change handling always runs.
                field->setText(QString());
                field->setText(QString::fromUtf8(setting.text));
            }
            if (setting.alignment != TextAlignment::Unchanged)
                field->setAlignment(FieldAlignment(setting.alignment));
            field->setEnabled(setting.enabled);
            break;
        }
        case DecisionControl::Button:
            control = c_.button;
            if (setting.text)
                c_.button->setText(QString::fromUtf8(setting.text));
            c_.button->setEnabled(setting.enabled);
            break;
        case DecisionControl::Grid:
            control = c_.grid;
            break;
        }
        // A null place keeps the control where it is; controls not listed in the layout stay
        // hidden from the reset.
        if (!setting.place.isNull())
            Place(control, setting.place);
        control->setVisible(setting.shown);
    }

    // Both result texts are emptied so no result of an earlier tool stays on the tab.
    c_.display->setPlainText(QString());
    c_.summary->setText(QString());
    c_.fields[0]->setFocus();
}

void DecisionToolsPage::NoteInput()
{
    Shared().DataEntered = true;
    if (c_.calculate)
        c_.calculate->setEnabled(true);
}

QString DecisionToolsPage::FieldText(int index) const
{
    // Indexes outside 0 to 7 read as empty text or a disabled field; the setters below ignore
    // them.
    return index >= 0 && index < DecisionToolFieldCount ? c_.fields[index]->text() : QString();
}

void DecisionToolsPage::SetFieldText(int index, const QString &text)
{
    if (index >= 0 && index < DecisionToolFieldCount)
        c_.fields[index]->setText(text);
}

bool DecisionToolsPage::FieldEnabled(int index) const
{
    return index >= 0 && index < DecisionToolFieldCount && c_.fields[index]->isEnabled();
}

void DecisionToolsPage::SetFieldEnabled(int index, bool enabled)
{
    if (index >= 0 && index < DecisionToolFieldCount)
        c_.fields[index]->setEnabled(enabled);
}

void DecisionToolsPage::SetLabelText(int index, const QString &text)
{
    // Label 0 is the tab's title, which only a layout writes.
    if (index >= 1 && index < DecisionToolFieldCount)
        c_.labels[index]->setText(text);
}

void DecisionToolsPage::ShowMessage(const QString &text)
{
    UserPrompts().Message(text, c_.tabView->window());
}

DecisionGridRoom DecisionToolsPage::GridRoom() const
{
    const QRect tab = c_.contentRect(c_.tabView);
    // The room is the tab's content width and height and the grid's top edge in content
    // coordinates.
    return {tab.width(), tab.height(), c_.contentRect(c_.grid).top()};
}

void DecisionToolsPage::BuildGrid(const DecisionGridPlan &plan)
{
    QTableWidget *grid = c_.grid;
    // Cells written here are not the user's typing.
    const QSignalBlocker quiet(grid);
    grid->setUpdatesEnabled(false);
    // Dropping all rows first deletes the old items, so no cell survives from the previous table.
    grid->setRowCount(0);
    grid->setColumnCount(plan.columns);
    for (int k = 0; k < plan.columns; ++k)
        grid->setColumnWidth(k, plan.columnWidth);
    const int rows = int(plan.rowLabels.size());
    grid->setRowCount(rows);
    for (int j = 0; j < rows; ++j) {
        for (int k = 0; k < plan.columns; ++k) {
            auto *item = new QTableWidgetItem(k == 0 ? plan.rowLabels[j] : QString());
            const Qt::Alignment side = k < plan.rightAlignedColumns ? Qt::AlignRight : Qt::AlignLeft;
            item->setTextAlignment(side | Qt::AlignVCenter);
            // Borders go on every row but row 0 and on columns 1 to columns - 2; with 5 columns,
            // columns 1, 2 and 3 get them, the first and last column none.
            if (plan.dottedBorders && j >= 1 && k >= 1 && k <= plan.columns - 2)
                item->setData(DecisionBorderRole, AllBorderSides);
            grid->setItem(j, k, item);
        }
    }
    for (const DecisionGridPlan::Cell &cell : plan.cells) {
        // A plan cell outside the grid finds no item and is skipped.
        if (QTableWidgetItem *item = grid->item(cell.row, cell.column))
            item->setText(cell.text);
    }
    // Columns that fit the grid's width do not scroll sideways by the few
    // pixels of the frame.
    const bool columnsFit = qint64(plan.columns) * plan.columnWidth <= plan.width;
    grid->setHorizontalScrollBarPolicy(columnsFit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    grid->setUpdatesEnabled(true);
    Place(grid, QRect(c_.contentRect(grid).topLeft(), QSize(plan.width, plan.height)));
    grid->show();
}

bool DecisionToolsPage::GridShown() const
{
    // isHidden stays false while the tab is merely off screen, so this reports only whether the
    // grid was hidden by a reset.
    return !c_.grid->isHidden();
}

QString DecisionToolsPage::GridCell(int row, int column) const
{
    const QTableWidgetItem *item = c_.grid->item(row, column);
    return item ? item->text() : QString();
}

void DecisionToolsPage::SetGridCell(int row, int column, const QString &text)
{
    QTableWidget *grid = c_.grid;
    // Cells outside the current rows and columns are ignored; an in-range cell without an item
    // gets a new one.
    if (row < 0 || row >= grid->rowCount() || column < 0 || column >= grid->columnCount())
        return;
    const QSignalBlocker quiet(grid);
    if (QTableWidgetItem *item = grid->item(row, column))
        item->setText(text);
    else
        grid->setItem(row, column, new QTableWidgetItem(text));
}

void DecisionToolsPage::SetOutputText(const QString &text)
{
    // With no current output log view the text is dropped.
    if (OutputLogView *view = CurrentOutputLogView())
        view->SetOutputText(text);
}

void DecisionToolsPage::SetDisplayText(const QString &text)
{
    c_.display->setPlainText(text);
}

void DecisionToolsPage::SetSummaryText(const QString &text)
{
    c_.summary->setText(text);
}

void DecisionToolsPage::SetSummaryVisible(bool visible)
{
    c_.summary->setVisible(visible);
}

void DecisionToolsPage::SetStatusText(const QString &text)
{
    c_.status->setText(text);
}

}  // namespace veltrona
