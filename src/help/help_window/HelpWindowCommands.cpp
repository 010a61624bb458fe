// The handlers of the help window's controls: showing the record of the row
// picked in the topic list, the search field's Return and Enter, the three
// icon buttons with their pictures, copy, print and Close.
#include "help/help_window/HelpWindow.h"

#include "base/ResourcePictures.h"
#include "help/help_window/HelpLists.h"
#include "help/help_window/HelpState.h"
#include "output/OutputPrinting.h"
#include "output/SavedOutputLog.h"

#include <QClipboard>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTableWidget>
#include <QTextCursor>

namespace veltrona {

namespace {

enum PictureState { Resting = 0, Hover = 1, Pressed = 2 };

using PictureAccessor = const QPixmap *(*)();

// By button (copy, print, search, refresh) and state.
constexpr PictureAccessor IconPictures[4][3] = {
    {Copy16Picture, Copy16cPicture, Copy16dPicture},
    {Printer16Picture, Printer16cPicture, Printer16dPicture},
    {SearchPicture, SearchcPicture, SearchdPicture},
    {RefreshPicture, RefreshcPicture, RefreshdPicture},
};

}  // namespace

QList<HelpRow> HelpWindow::Rows() const
{
    QList<HelpRow> rows;
    rows.reserve(topicList_->rowCount());
    for (int r = 0; r < topicList_->rowCount(); ++r) {
        HelpRow row;
        for (int field = 0; field < HelpFieldCount; ++field)
            row.cells[field] = Cell(r, field);
        const QTableWidgetItem *title = topicList_->item(r, HelpListTitle);
        row.titleBold = title && title->font().bold();
        rows.append(row);
    }
    return rows;
}

void HelpWindow::SetRows(const QList<HelpRow> &rows)
{
    topicList_->clearSelection();
    topicList_->setRowCount(0);
    topicList_->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        for (int field = 0; field < HelpFieldCount; ++field) {
            auto *item = new QTableWidgetItem(rows[r].cells[field]);
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            if (field == HelpListTitle && rows[r].titleBold) {
                QFont bold = topicList_->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            topicList_->setItem(r, field, item);
        }
    }
}

int HelpWindow::RowCount() const
{
    return topicList_->rowCount();
}

QString HelpWindow::Cell(int row, int field) const
{
    const QTableWidgetItem *item = topicList_->item(row, field);
    return item ? item->text() : QString();
}

int HelpWindow::SelectedRow() const
{
    const QList<QTableWidgetItem *> selected = topicList_->selectedItems();
    return selected.isEmpty() ? -1 : selected.first()->row();
}

void HelpWindow::ShowRecord(int row)
{
    bodyText_->setPlainText(Cell(row, HelpBody));
    // The editor hands the format at its caret on to a new text: a body
    // shown while the caret stood in a link would come out as one link.
    QTextCursor all(bodyText_->document());
    all.select(QTextCursor::Document);
    all.setCharFormat(QTextCharFormat());
    subjectLine_->setText(Cell(row, HelpSubject));
}

void HelpWindow::ShowFirstRow(bool selectRow)
{
    if (RowCount() == 0) {
        bodyText_->clear();
        subjectLine_->clear();
        topicList_->clearSelection();
        return;
    }
    ShowRecord(0);
    if (selectRow)
        topicList_->selectRow(0);
}

void HelpWindow::StyleShownLinks()
{
    bodyText_->setUpdatesEnabled(false);
    StyleLinks(QStringLiteral("http"));
    StyleLinks(QStringLiteral("@"));
    QTextCursor caret = bodyText_->textCursor();
    caret.setPosition(qMin(1, bodyText_->document()->characterCount() - 1));
    bodyText_->setTextCursor(caret);
    bodyText_->setUpdatesEnabled(true);
}

// Qt selects a row on the press, before the click arrives, so the record is
// shown on every change of the selection; a click or a key release shows and
// styles it again.
void HelpWindow::TopicList_Change()
{
    const int row = SelectedRow();
    if (row >= 0)
        ShowRecord(row);
    StyleShownLinks();
}

void HelpWindow::TopicList_CellClick(int row, int)
{
    ShowRecord(row);
    StyleShownLinks();
}

void HelpWindow::TopicList_KeyUp()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    ShowRecord(row);
    StyleShownLinks();
}

bool HelpWindow::SearchField_KeyDown()
{
    if (!returnHeld_ && !enterHeld_)
        return false;
    SearchHelpList();
    return true;
}

void HelpWindow::SetIconPicture(HelpIconButton *button, int state)
{
    int row = button->Index();
    if (row == HelpSearchIcon && HelpParts().SearchActive)
        row = HelpSearchIcon + 1;
    button->SetBackdrop(IconPictures[row][state]());
}

void HelpWindow::IconButton_MouseEnter(HelpIconButton *button)
{
    SetIconPicture(button, Hover);
}

bool HelpWindow::IconButton_MouseDown(HelpIconButton *button)
{
    SetIconPicture(button, Pressed);
    switch (button->Index()) {
    case HelpCopyIcon:
        CopyTopic();
        break;
    case HelpPrintIcon:
        PrintTopic();
        break;
    case HelpSearchIcon:
        SearchHelpList();
        break;
    default:
        break;
    }
    return true;
}

void HelpWindow::IconButton_MouseUp(HelpIconButton *button)
{
    SetIconPicture(button, Hover);
}

void HelpWindow::IconButton_MouseExit(HelpIconButton *button)
{
    SetIconPicture(button, Resting);
}

QString HelpWindow::TopicText() const
{
    return subjectLine_->text() + PlatformLineEnd() + PlatformLineEnd() + bodyText_->toPlainText();
}

void HelpWindow::CopyTopic()
{
    QGuiApplication::clipboard()->setText(TopicText());
}

void HelpWindow::PrintTopic()
{
    QPrinter printer(QPrinter::HighResolution);
    if (!UserPrinterDialog().Ask(printer, this))
        return;
    PrintHelpText(printer, TopicText());
}

void HelpWindow::CloseButton_Action()
{
    close();
}

}  // namespace veltrona
