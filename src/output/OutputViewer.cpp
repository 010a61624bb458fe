/*
 * Ties the window's text area and title list to the output log. As the log's view it adds, marks,
 * removes and selects rows and sets the Output text; as an event filter it turns clicks, key
 * presses, header presses and file drops into log operations. The text the program last set is
 * kept in programText_, so the change handling writes back that exact report until the user really
 * edits it. Saved logs are read whole and checked before ReplaceOutputLog runs, and saving goes
 * through QSaveFile. The constructor registers the viewer as the log's view and the active viewer;
 * the destructor clears each only where it still points here.
 */
#include "output/OutputViewer.h"

#include "base/ToolbarPositions.h"
#include "output/OutputWindows.h"

#include "base/FileTypes.h"

#include "base/Prompts.h"
#include "base/ResourcePictures.h"
#include "base/SharedState.h"
#include "output/ChoiceDialog.h"
#include "output/OutputState.h"
#include "output/OutputPrinting.h"
#include "output/PrintPages.h"
#include "output/SavedOutputLog.h"

#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QSaveFile>
#include <QTableWidget>
#include <QUrl>

#include <memory>

namespace veltrona {

namespace {


// The plain-text file type: the filter of the log's file dialogs and the only
// files that may be dropped on Output.
QString PlainTextFilter()
{
    // With no plain-text type known, the dialogs get an empty filter.
    const FileType *type = TextPlain();
    return type ? FileDialogFilter(*type) : QString();
}

bool IsPlainTextFile(const QString &path)
{
    return FileTypeNameForFile(path) == TextPlainTypeName;
}

// The first local file of a drag, or an empty text when the drag carries no
// local file.
QString DraggedFile(const QMimeData *data)
{
    // Only the first URL is looked at; a first URL that is not a local file gives the empty text
    // even if later ones are.
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    return !urls.isEmpty() && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

// The message is the title, two platform line ends, then the explanation.
void ShowFailure(const QString &title, const QString &explanation, QWidget *parent)
{
    UserPrompts().Beep();
    UserPrompts().Message(title + PlatformLineEnd() + PlatformLineEnd() + explanation, parent);
}

}  // namespace

OutputViewer::OutputViewer(QPlainTextEdit *output, QTableWidget *logList, OutputViewerHooks hooks, QObject *parent)
    : QObject(parent), output_(output), logList_(logList), hooks_(std::move(hooks))
{
    logList_->setColumnCount(1);
    logList_->setHorizontalHeaderLabels({QStringLiteral("Output Log")});
    logList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    logList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    logList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    logList_->setSortingEnabled(false);
    logList_->horizontalHeader()->setSectionsClickable(true);
    logList_->horizontalHeader()->setSortIndicatorShown(false);
    logList_->horizontalHeader()->setStretchLastSection(true);

    output_->setAcceptDrops(true);
    // Both the text area and its viewport are filtered, so a drag is seen whichever of them
    // receives it.
    output_->installEventFilter(this);
    output_->viewport()->installEventFilter(this);
    logList_->installEventFilter(this);

    // SetOutputText relies on this connection: OutputTextChange sets changeHandled_, which tells
    // SetOutputText whether the change handling has already run.
    connect(output_, &QPlainTextEdit::textChanged, this, &OutputViewer::OutputTextChange);
    connect(output_, &QPlainTextEdit::selectionChanged, this, &OutputViewer::OutputSelChange);
    connect(logList_, &QTableWidget::cellClicked, this, &OutputViewer::LogListCellClick);
    connect(logList_, &QTableWidget::cellDoubleClicked, this, &OutputViewer::LogListDoubleClick);
    connect(logList_, &QTableWidget::itemChanged, this, &OutputViewer::LogListTitleEdited);
    // Connected after the view's own handling, which selects the column.
    connect(logList_->horizontalHeader(), &QHeaderView::sectionPressed, this, &OutputViewer::LogListHeaderPressed);

    SetOutputLogView(this);
    OutputWindows().activeViewer = this;
}

OutputViewer::~OutputViewer()
{
    if (CurrentOutputLogView() == this)
        SetOutputLogView(nullptr);
    if (OutputWindows().activeViewer == this)
        OutputWindows().activeViewer = nullptr;
}

OutputViewer *OutputViewer::Active()
{
    return OutputWindows().activeViewer;
}

int OutputViewer::CurrentPage() const
{
    // Without a hook the viewer behaves as if the Statistical Tools page were shown, so CopyLog
    // then clears the clipboard.
    return hooks_.currentPage ? hooks_.currentPage() : PageStatisticalTools;
}

bool OutputViewer::DropDelay() const
{
    // With a hook the flag is the window's own, so both sides see the same drop state.
    return hooks_.dropDelay ? *hooks_.dropDelay : ownDropDelay_;
}

void OutputViewer::SetDropDelay(bool on)
{
    if (hooks_.dropDelay)
        *hooks_.dropDelay = on;
    else
        ownDropDelay_ = on;
}

QWidget *OutputViewer::DialogParent() const
{
    return output_->window();
}

// ---- The log's view ------------------------------------------------------

void OutputViewer::AppendLogRow(const QString &title)
{
    // fillingRows_ keeps the itemChanged signal from setItem from reaching LogListTitleEdited as a
    // user edit.
    fillingRows_ = true;
    const int row = logList_->rowCount();
    logList_->insertRow(row);
    auto *item = new QTableWidgetItem(title);
    // No ItemIsEditable: a title becomes editable only through a double-click.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    logList_->setItem(row, 0, item);
    fillingRows_ = false;
}

void OutputViewer::SetLogRowPicture(int row, RowPicture picture)
{
    QTableWidgetItem *item = logList_->item(row, 0);
    if (!item)
        return;
    // RowPicture::None, or a row that has no item, leaves no icon.
    const QPixmap *pixmap = picture == RowPicture::Report  ? Output109Picture()
                            : picture == RowPicture::Error ? Output110Picture()
                                                           : nullptr;
    fillingRows_ = true;
    item->setIcon(pixmap ? QIcon(*pixmap) : QIcon());
    fillingRows_ = false;
}

void OutputViewer::RemoveLogRow(int row)
{
    logList_->removeRow(row);
}

void OutputViewer::RemoveAllLogRows()
{
    logList_->setRowCount(0);
}

void OutputViewer::SelectLogRow(int row)
{
    if (row < 0 || row >= logList_->rowCount())
        return;
    // ClearAndSelect with Rows makes this row the only selected one, as the interface requires.
    logList_->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    logList_->scrollToItem(logList_->item(row, 0));
}

int OutputViewer::SelectedLogRow() const
{
    // Returns the lowest selected row, which need not be the current cell.
    for (int row = 0; row < logList_->rowCount(); ++row) {
        if (IsLogRowSelected(row))
            return row;
    }
    return -1;
}

bool OutputViewer::IsLogRowSelected(int row) const
{
    const QTableWidgetItem *item = logList_->item(row, 0);
    return item && item->isSelected();
}

void OutputViewer::SetOutputText(const QString &text)
{
    // While settingText_ is set, ShownText returns programText_, so the synchronous textChanged
    // stores the program's text exactly.
    settingText_ = true;
    changeHandled_ = false;
    programText_ = text;
    output_->setPlainText(text);
    settingText_ = false;
    // Recorded after setPlainText so that ShownText can tell an unchanged text area from a user
    // edit, even when the area gives the text back altered.
    programPlain_ = output_->toPlainText();
    // The change handling must run for every text the program sets.
    if (!changeHandled_)
        OutputTextChange();
}

WindowStatus &OutputViewer::Status()
{
    return hooks_.status ? *hooks_.status : detached_;
}

// ---- Output's events -----------------------------------------------------

QString OutputViewer::ShownText() const
{
    if (settingText_)
        return programText_;
    const QString plain = output_->toPlainText();
    // For example, if the program set P and the area gives back P', then while the area still
    // holds P' the stored P is reported; after any edit the area's own text is.
    return plain == programPlain_ ? programText_ : plain;
}

void OutputViewer::OutputTextChange()
{
    changeHandled_ = true;
    // DropDelay is passed so that text shown while a dropped file is read is not written back into
    // an entry.
    OutputTextChanged(ShownText(), DropDelay());
}

void OutputViewer::OutputSelChange()
{
    Status().SetToolbarItemEnabled(ToolbarPositions::Copy, output_->textCursor().hasSelection());
}

void OutputViewer::OutputKeyUp()
{
    OutputKeyReleased(ShownText());
}

// ---- LogList's events ----------------------------------------------------

void OutputViewer::LogListCellClick(int row, int /*column*/)
{
    // Clicks on rows beyond the entry count are ignored.
    if (row < 0 || row >= LogState().OutputLogCount)
        return;
    ShowLogEntry(row);
    // The page first: a change of page puts "Ready" on the status line,
    // which would hide the title of the entry the user picked.
    if (hooks_.showPage)
        hooks_.showPage(PageOutputViewer);
    Status().SetStatusText(LogState().LogTitles[row] + QStringLiteral("   "));
}

void OutputViewer::LogListDoubleClick()
{
    if (LogState().OutputLogCount == 0)
        return;
    // The row opened for editing is the current entry's, CurrentLogIndex, not necessarily the row
    // that was clicked.
    QTableWidgetItem *item = logList_->item(LogState().CurrentLogIndex, 0);
    if (!item)
        return;
    // The flag change also emits itemChanged, which fillingRows_ keeps from counting as an edit;
    // the row stays editable afterwards.
    fillingRows_ = true;
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    fillingRows_ = false;
    // The title before the user changes it.
    Status().SetStatusText(item->text());
    logList_->editItem(item);
}

void OutputViewer::LogListTitleEdited(QTableWidgetItem *item)
{
    // Only user edits reach the titles, and only for rows that have a title.
    if (fillingRows_ || !item)
        return;
    const int row = item->row();
    if (row >= 0 && row < LogState().LogTitles.size())
        LogState().LogTitles[row] = item->text();
}

void OutputViewer::LogListKeyUp()
{
    if (LogState().OutputLogCount <= 0)
        return;
    const int row = SelectedLogRow();
    if (row < 0)
        return;
    ShowLogEntry(row);
    QString title = LogState().LogTitles[row];
    // Trailing blanks are cut, so "Mean   " shows as "Mean", unlike a click, which adds three
    // blanks.
    while (!title.isEmpty() && title.back().isSpace())
        title.chop(1);
    Status().SetStatusText(title);
}

bool OutputViewer::LogListKeyDown(int key)
{
    // The delete character, whichever key of the keyboard gives it.
    if (key != Qt::Key_Delete && key != Qt::Key_Backspace)
        return false;
    // Returning true consumes the key press, so the table does nothing more with it.
    DeleteSelectedLogEntries();
    return true;
}

void OutputViewer::LogListHeaderPressed()
{
    // A header press selects and shows the first entry; with an empty log it does nothing.
    if (LogState().OutputLogCount <= 0)
        return;
    SelectLogRow(0);
    ShowLogEntry(0);
    if (hooks_.showPage)
        hooks_.showPage(PageOutputViewer);  // before the title, as for a click
    Status().SetStatusText(LogState().LogTitles[0] + QStringLiteral("   "));
}

bool OutputViewer::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (watched == output_ || watched == output_->viewport()) {
        // A drag reaches the text area or its viewport, whichever takes drops.
        if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            const QString file = DraggedFile(drop->mimeData());
            // Returning false leaves a drag of plain text to the text area's own editing.
            if (file.isEmpty())
                return false;  // text: the text area's own editing
            if (!IsPlainTextFile(file)) {
                // A file of another type is refused and consumed, so the text area cannot insert
                // it.
                drop->ignore();
                return true;
            }
            // Enter and move are accepted too, so the cursor shows that the drop is allowed; only
            // the drop itself reads the file.
            drop->acceptProposedAction();
            if (type == QEvent::Drop)
                DropOnOutput(drop->mimeData());
            return true;
        }
        // Key releases are passed on after the write-back; they are not consumed.
        if (watched == output_ && type == QEvent::KeyRelease)
            OutputKeyUp();
    } else if (watched == logList_) {
        if (type == QEvent::KeyPress)
            return LogListKeyDown(static_cast<QKeyEvent *>(event)->key());
        if (type == QEvent::KeyRelease)
            LogListKeyUp();
    }
    return QObject::eventFilter(watched, event);
}

// ---- The saved log -------------------------------------------------------

std::optional<QList<LogEntry>> OutputViewer::ReadSavedLogFile(const QString &path)
{
    QFile file(path);
    QByteArray bytes;
    bool readable = file.open(QIODevice::ReadOnly);
    if (readable) {
        bytes = file.readAll();
        // A read error after a successful open counts as unreadable.
        readable = file.error() == QFileDevice::NoError;
    }
    if (!readable) {
        ShowFailure(QStringLiteral("Import Error"), QStringLiteral("There was an error when opening the file."),
                    DialogParent());
        return std::nullopt;
    }
    // The whole file is read and checked before the log is touched: a file
    // of any other kind would leave an empty log where the reports were.
    std::optional<QList<LogEntry>> entries = ReadCheckedSavedOutputLog(bytes);
    if (!entries) {
        ShowFailure(QStringLiteral("Import Error"),
                    QStringLiteral("\"%1\" is not a saved output log.").arg(QFileInfo(path).fileName()),
                    DialogParent());
    }
    return entries;
}

void OutputViewer::ShowReadLog(const QList<LogEntry> &entries, RowPicture picture)
{
    ReplaceOutputLog(entries, picture);
    // A log just read from a file counts as unchanged.
    Shared().OutputChanged = false;
}

bool OutputViewer::SaveOutputLog(bool selectedOnly)
{
    // The selection is checked only when the log has entries; an empty log still gets the dialog,
    // but nothing is written.
    if (selectedOnly && LogState().OutputLogCount > 0 && SelectedLogRow() < 0) {
        // Nothing chosen, nothing to write.
        UserPrompts().Beep();
        return false;
    }
    const QString path = UserPrompts().SaveFileName(QStringLiteral("Save Output"), QStringLiteral("Out1.txt"),
                                                    PlainTextFilter(), DialogParent());
    // An empty path means the user cancelled.
    if (path.isEmpty() || LogState().OutputLogCount == 0)
        return false;

    const QByteArray bytes = WriteSavedOutputLog(LogEntries(selectedOnly));
    // Written beside the target and renamed over it, so a failure leaves an
    // existing file as it was.
    QSaveFile file(path);
    // The file is kept only if it opened, every byte was written and the rename succeeded.
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!saved) {
        ShowFailure(QStringLiteral("Export Error"), QStringLiteral("Could not create the file."), DialogParent());
        return false;
    }
    Shared().OutputChanged = false;
    return true;
}

void OutputViewer::OpenOutputLog()
{
    const QString path = UserPrompts().OpenFileName(QStringLiteral("Select Veltrona output file"), QString(),
                                                    PlainTextFilter(), DialogParent());
    if (!path.isEmpty()) {
        if (std::optional<QList<LogEntry>> entries = ReadSavedLogFile(path)) {
            // The log may be replaced later, once the user has saved it; the
            // toolbar is brought up to date then.
            QPointer<OutputViewer> viewer(this);
            // later stays false while beforeReplacingLog runs, so a replace done at once leaves
            // the toolbar to the update below; a replace run afterwards updates the toolbar
            // itself.
            auto later = std::make_shared<bool>(false);
            auto replace = [viewer, later, read = std::move(*entries)] {
                // The QPointer stops a deferred replace from touching a viewer that has been
                // destroyed in the meantime.
                if (!viewer)
                    return;
                viewer->ShowReadLog(read, RowPicture::Report);
                if (*later && viewer->hooks_.updateToolbarState)
                    viewer->hooks_.updateToolbarState();
            };
            if (hooks_.beforeReplacingLog)
                hooks_.beforeReplacingLog(std::move(replace));
            else
                replace();
            *later = true;
        }
    }
    // Runs after every attempt, including a cancelled dialog or a failed read.
    if (hooks_.updateToolbarState)
        hooks_.updateToolbarState();
}

bool OutputViewer::DropOnOutput(const QMimeData *data)
{
    // False only when the drag has no URL; a non-local or unreadable file still gives true.
    if (!data || !data->hasUrls() || data->urls().isEmpty())
        return false;
    // Unlike opening by command, a dropped log replaces the log without beforeReplacingLog and
    // without row pictures.
    SetDropDelay(true);
    const QString file = DraggedFile(data);
    if (!file.isEmpty()) {
        if (std::optional<QList<LogEntry>> entries = ReadSavedLogFile(file))
            ShowReadLog(*entries, RowPicture::None);
    }
    if (hooks_.updateToolbarState)
        hooks_.updateToolbarState();
    SetDropDelay(false);
    return true;
}

void OutputViewer::CopyLog()
{
    // On other pages the clipboard is set to the empty text, which replaces whatever it held.
    const QString text = CurrentPage() == PageOutputViewer ? OutputLogBlocks(LogEntries(false), PlatformLineEnd())
                                                           : QString();
    QGuiApplication::clipboard()->setText(text);
}

// ---- Printing --------------------------------------------------------------

void OutputViewer::PrintOutputLog()
{
    const QString header = PrintHeaderText(LongDateText(QDate::currentDate()));
    // The selection is checked only when the selected entries are to be printed and the log has
    // entries.
    if (!LogState().OptionsAllOutput && LogState().OutputLogCount > 0 && SelectedLogRow() < 0) {
        // Nothing chosen, nothing to print; the choice dialog stays open.
        UserPrompts().Beep();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // If the user cancels the dialog, or the log is empty, the function returns before the choice
    // dialog is closed.
    if (!UserPrinterDialog().Ask(printer, DialogParent()) || LogState().OutputLogCount == 0)
        return;
    CloseChoiceDialog();

    QStringList texts;
    // With OptionsAllOutput false, only the entries whose rows are selected are printed.
    for (const LogEntry &entry : LogEntries(!LogState().OptionsAllOutput))
        texts.append(entry.text);
    DrawPrintPages(printer, PrintPageTexts(texts, header));
}

}  // namespace veltrona
