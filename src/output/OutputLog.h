#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "base/WindowStatus.h"
#include "output/OutputState.h"

// The output log: one plain-text report per calculation, listed by title.
// Its entries live in LogState() (output/OutputState.h). Everything runs on
// the user-interface thread.

namespace veltrona {

// What the log does to the window. The main window's viewer implements it;
// tests fake it. Setting the Output text must run OutputTextChanged() at once,
// before SetOutputText returns, as a text area's change signal does.
class OutputLogView
{
public:
    enum class RowPicture { None, Report, Error };

    virtual ~OutputLogView() = default;

    virtual void AppendLogRow(const QString &title) = 0;
    virtual void SetLogRowPicture(int row, RowPicture picture) = 0;
    virtual void RemoveLogRow(int row) = 0;
    virtual void RemoveAllLogRows() = 0;
    // Makes row the only selected row.
    virtual void SelectLogRow(int row) = 0;
    // The first selected row, or -1.
    virtual int SelectedLogRow() const = 0;
    virtual bool IsLogRowSelected(int row) const = 0;

    virtual void SetOutputText(const QString &text) = 0;
    // The status line and the result box.
    virtual WindowStatus &Status() = 0;
};

// The view in use, or nullptr (the log then changes its state only). The
// caller keeps ownership.
void SetOutputLogView(OutputLogView *view);
OutputLogView *CurrentOutputLogView();

// The text the viewer shows while the log is empty.
inline const QString EmptyLogText = QStringLiteral("Output Log Is Empty");

// A procedure's report: OutputText under title, SummaryText shown in the
// result box and on the status line and then emptied.
void AddLogEntry(const QString &title);
// The error entry of an observation procedure; only while ProcError is set.
void AddErrorLogEntry(const QString &procedure, const QString &message);
// A decision tool's report, titled by LogEntryKind, which goes back to 0.
void AddProcedureLogEntry(const QString &toolTitle, const QString &unused);
// Removes the entries whose rows are selected.
void DeleteSelectedLogEntries();
// No entries and one spare element (New and Clear of the Output Viewer).
// CurrentLogIndex and the Output text are left to the caller.
void EmptyOutputLog();

// One entry as it is saved and read back.
struct LogEntry
{
    QString title;
    QString text;
    bool operator==(const LogEntry &) const = default;
};

// The entries in log order; with selectedOnly, only those whose rows are
// selected in the view.
QList<LogEntry> LogEntries(bool selectedOnly);

// Replaces the whole log by entries (an opened or dropped saved log) and shows
// the first one, or EmptyLogText when there is none.
void ReplaceOutputLog(const QList<LogEntry> &entries, OutputLogView::RowPicture picture);

// Makes entry row current and shows its text. Out-of-range rows are ignored.
void ShowLogEntry(int row);

// The change handling of the Output text: the text is written back into the
// current entry unless a calculation or a drop is writing it or the log is
// empty; any text but EmptyLogText marks the log changed.
void OutputTextChanged(const QString &text, bool dropDelay);
// A key released in Output writes the text back (not during a calculation).
void OutputKeyReleased(const QString &text);

}  // namespace veltrona
