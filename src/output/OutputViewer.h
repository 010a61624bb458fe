#pragma once

#include "output/OutputLog.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QMimeData;
class QPlainTextEdit;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace veltrona {

// What the viewer needs of the main window besides its two controls.
struct OutputViewerHooks
{
    WindowStatus *status = nullptr;                          // Status1, SumOut2, the toolbar
    std::function<void(int page)> showPage;                  // bring a TabView page to the front
    std::function<int()> currentPage;                        // the TabView page shown
    std::function<void()> updateToolbarState;                // the toolbar state rule
    bool *dropDelay = nullptr;  // the window's DropDelay; the viewer keeps its own when null
    // Before a saved log opened by command replaces the log: runs replace at
    // once, after the user has saved the log, or not at all. When null the
    // log is replaced at once.
    std::function<void(std::function<void()> replace)> beforeReplacingLog;
};

// The Output Viewer: the text area Output, which shows one log entry and
// writes edits back into it, and the list LogList of the entries' titles. It
// is the window's side of the output log and handles the saved-log file, drops
// on Output and printing.
class OutputViewer : public QObject, public OutputLogView
{
    Q_OBJECT
public:
    // Sets up logList (one column headed "Output Log", several rows
    // selectable, never sorted), connects both controls and makes itself the
    // log's view and the active viewer.
    OutputViewer(QPlainTextEdit *output, QTableWidget *logList, OutputViewerHooks hooks,
                 QObject *parent = nullptr);
    ~OutputViewer() override;

    // The viewer of the main window, or nullptr.
    static OutputViewer *Active();

    int CurrentPage() const;
    bool DropDelay() const;
    // The window that the viewer's dialogs belong to.
    QWidget *DialogParent() const;

    // Asks for a file and writes all entries, or the selected ones, to it.
    // True when the file was written.
    bool SaveOutputLog(bool selectedOnly);
    // Asks for a saved log and replaces the log by its entries.
    void OpenOutputLog();
    // A drag dropped on Output: a plain-text file replaces the log. False when
    // the drag carried no file.
    bool DropOnOutput(const QMimeData *data);
    // Prints all entries (OptionsAllOutput) or the selected ones.
    void PrintOutputLog();
    // The whole log on the clipboard in the saved-log layout (Output Viewer
    // page only; elsewhere the clipboard gets the empty text).
    void CopyLog();

    // OutputLogView
    void AppendLogRow(const QString &title) override;
    void SetLogRowPicture(int row, RowPicture picture) override;
    void RemoveLogRow(int row) override;
    void RemoveAllLogRows() override;
    void SelectLogRow(int row) override;
    int SelectedLogRow() const override;
    bool IsLogRowSelected(int row) const override;
    void SetOutputText(const QString &text) override;
    WindowStatus &Status() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    NoWindowStatus detached_;
    void OutputTextChange();
    void OutputSelChange();
    void OutputKeyUp();
    void LogListCellClick(int row, int column);
    void LogListDoubleClick();
    void LogListKeyUp();
    bool LogListKeyDown(int key);
    void LogListHeaderPressed();
    void LogListTitleEdited(QTableWidgetItem *item);

    // The entries of a saved log file; nothing (after the message) when the
    // file cannot be read or is not a saved log.
    std::optional<QList<LogEntry>> ReadSavedLogFile(const QString &path);
    // Replaces the log by entries read from a file and shows the first.
    void ShowReadLog(const QList<LogEntry> &entries, RowPicture picture);
    // The Output text that stands for the entry: the text the program set
    // while the user has not changed it, so that the text area's own line-end
    // handling never alters a stored report.
    QString ShownText() const;
    void SetDropDelay(bool on);

    QPlainTextEdit *output_;
    QTableWidget *logList_;
    OutputViewerHooks hooks_;
    bool ownDropDelay_ = false;
    bool settingText_ = false;
    bool changeHandled_ = false;
    bool fillingRows_ = false;
    QString programText_;   // the text last set by the program
    QString programPlain_;  // the same as the text area gives it back
};

}  // namespace veltrona
