/*
 * Keeps the output log in LogState(). LogTitles holds one title per entry, while LogTexts always
 * holds one spare element past the last entry, so its size is OutputLogCount + 1. The view, when
 * one is set, mirrors the rows, their selection and their pictures. The add functions append,
 * select the new entry at index OutputLogCount, and only then raise the count. Edits to the shown
 * text are written back into the current entry unless a calculation is running.
 */
#include "output/OutputLog.h"

#include "base/SharedState.h"

namespace veltrona {

namespace {

using RowPicture = OutputLogView::RowPicture;

// Appends an entry behind the last one. The list grows by one element at its
// end, so the number of spare elements stays as it was.
void AppendEntry(const QString &title, const QString &text)
{
    // The new spare is appended first, then the entry's text is written into the old spare.
    // Example: count 2, texts [a,b,""] become [a,b,"",""] and then [a,b,text,""].
    LogState().LogTexts.append(QString());
    LogState().LogTitles.append(title);
    if (LogState().view)
        LogState().view->AppendLogRow(title);
    LogState().LogTexts[LogState().OutputLogCount] = text;
}

// Makes the newest entry selected and current and gives its row a picture.
void SelectNewEntry(RowPicture picture)
{
    if (LogState().view) {
        // OutputLogCount has not been raised yet, so it is the index of the entry just appended.
        LogState().view->SelectLogRow(LogState().OutputLogCount);
        LogState().view->SetLogRowPicture(LogState().OutputLogCount, picture);
    }
    LogState().CurrentLogIndex = LogState().OutputLogCount;
}

void SetOutput(const QString &text)
{
    if (LogState().view)
        LogState().view->SetOutputText(text);
    else
        OutputTextChanged(text, false);
}

void SetStatus(const QString &text)
{
    if (LogState().view)
        LogState().view->Status().SetStatusText(text);
}

QString DecisionToolTitle(int kind, const QString &toolTitle)
{
    switch (kind) {
    case 1:
        return QStringLiteral("Decision Table");
    case 2:
        return QStringLiteral("Queuing");
    case 3:
        return QStringLiteral("Constant Dollars");
    case 4:
        return QStringLiteral("Price Elasticity");
    default:
        // Every tool sets the kind; should one forget, its own title is the
        // best name the entry can get.
        return toolTitle;
    }
}

}  // namespace

void SetOutputLogView(OutputLogView *view)
{
    LogState().view = view;
}

OutputLogView *CurrentOutputLogView()
{
    return LogState().view;
}

void AddLogEntry(const QString &title)
{
    // The text is stored but not shown; the result box and the status take the summary, which is
    // cleared afterwards so the next entry does not repeat it.
    AppendEntry(title, Shared().OutputText);
    if (LogState().view)
        LogState().view->Status().SetResultBoxText(Shared().SummaryText);
    SelectNewEntry(RowPicture::Report);
    ++LogState().OutputLogCount;
    SetStatus(Shared().SummaryText);
    Shared().SummaryText.clear();
}

void AddErrorLogEntry(const QString &procedure, const QString &message)
{
    // Nothing is logged unless ProcError is set.
    if (!Shared().ProcError)
        return;
    const QString rule(49, QLatin1Char('-'));
    const QString text = procedure + QLatin1Char('\n') + QLatin1Char('\n') + rule + QLatin1Char('\n')
                         + message + QLatin1Char('\n') + rule + QLatin1Char('\n');
    AppendEntry(procedure + QStringLiteral(" - Error"), text);
    // The new entry becomes current before its text is shown, so the write-back
    // of the shown text lands in the new entry and never in the one before,
    // whether or not the caller holds CalculationBusy.
    SelectNewEntry(RowPicture::Error);
    SetOutput(text);
    ++LogState().OutputLogCount;
}

void AddProcedureLogEntry(const QString &toolTitle, const QString &unused)
{
    Q_UNUSED(unused);
    const QString title = DecisionToolTitle(LogState().LogEntryKind, toolTitle);
    // The kind is reset after use, so a later tool that does not set it gets its own title.
    LogState().LogEntryKind = 0;
    AppendEntry(title, Shared().OutputText);
    SelectNewEntry(RowPicture::Report);
    SetOutput(Shared().OutputText);
    ++LogState().OutputLogCount;
}

void DeleteSelectedLogEntries()
{
    // Downwards, so a removal never moves a row still to be visited.
    for (int n = LogState().OutputLogCount - 1; n >= 0; --n) {
        // With no view, nothing counts as selected and nothing is removed.
        if (LogState().view && LogState().view->IsLogRowSelected(n)) {
            LogState().view->RemoveLogRow(n);
            LogState().LogTitles.removeAt(n);
            LogState().LogTexts.removeAt(n);
            --LogState().OutputLogCount;
        }
    }
    // Once the log is empty, it is reset to its single spare text, the output is cleared and not
    // marked changed, and the status returns to "Ready".
    if (LogState().OutputLogCount == 0) {
        EmptyOutputLog();
        SetOutput(QString());
        Shared().OutputChanged = false;
        SetStatus(QStringLiteral("Ready"));
    } else {
        // Otherwise the first remaining entry becomes current and shown, with its title as the
        // status.
        if (LogState().view)
            LogState().view->SelectLogRow(0);
        LogState().CurrentLogIndex = 0;
        SetOutput(LogState().LogTexts[0]);
        SetStatus(LogState().LogTitles[0]);
    }
}

void EmptyOutputLog()
{
    // The single empty string is the spare element of an empty log.
    LogState().LogTexts = QStringList{QString()};
    LogState().LogTitles.clear();
    LogState().OutputLogCount = 0;
    if (LogState().view)
        LogState().view->RemoveAllLogRows();
}

QList<LogEntry> LogEntries(bool selectedOnly)
{
    QList<LogEntry> entries;
    for (int i = 0; i < LogState().OutputLogCount; ++i) {
        // Without a view, selectedOnly gives an empty list.
        if (!selectedOnly || (LogState().view && LogState().view->IsLogRowSelected(i)))
            entries.append({LogState().LogTitles[i], LogState().LogTexts[i]});
    }
    return entries;
}

void ReplaceOutputLog(const QList<LogEntry> &entries, OutputLogView::RowPicture picture)
{
    // The old first text is kept as the spare; it is overwritten by the first new entry when there
    // is one.
    const QString keep = LogState().LogTexts.isEmpty() ? QString() : LogState().LogTexts.first();
    LogState().LogTexts = QStringList{keep};
    LogState().LogTitles.clear();
    LogState().OutputLogCount = 0;
    if (LogState().view)
        LogState().view->RemoveAllLogRows();

    for (const LogEntry &entry : entries) {
        // Each entry fills the current spare, and a fresh spare is appended after it.
        LogState().LogTexts[LogState().OutputLogCount] = entry.text;
        LogState().LogTitles.append(entry.title);
        if (LogState().view) {
            LogState().view->AppendLogRow(entry.title);
            LogState().view->SelectLogRow(LogState().OutputLogCount);
            LogState().view->SetLogRowPicture(LogState().OutputLogCount, picture);
        }
        ++LogState().OutputLogCount;
        LogState().LogTexts.append(QString());
    }

    // The index is 0 even for an empty log, which then shows EmptyLogText.
    LogState().CurrentLogIndex = 0;
    if (LogState().OutputLogCount > 0) {
        if (LogState().view)
            LogState().view->SelectLogRow(0);
        SetOutput(LogState().LogTexts[0]);
    } else {
        SetOutput(EmptyLogText);
    }
}

void ShowLogEntry(int row)
{
    // Rows outside the log are ignored.
    if (row < 0 || row >= LogState().OutputLogCount)
        return;
    LogState().CurrentLogIndex = row;
    SetOutput(LogState().LogTexts[row]);
}

void OutputTextChanged(const QString &text, bool dropDelay)
{
    // Written back only when no calculation is running, no drop is asked for and the current index
    // names an existing entry.
    if (!Shared().CalculationBusy && !dropDelay && LogState().OutputLogCount >= 1 && LogState().CurrentLogIndex >= 0
        && LogState().CurrentLogIndex < LogState().OutputLogCount)
        LogState().LogTexts[LogState().CurrentLogIndex] = text;
    // Any text other than EmptyLogText, compared case-insensitively, marks the output changed,
    // even when the write-back was skipped.
    if (text.compare(EmptyLogText, Qt::CaseInsensitive) != 0)
        Shared().OutputChanged = true;
}

void OutputKeyReleased(const QString &text)
{
    // The same write-back as OutputTextChanged, with no drop option and without marking the output
    // changed.
    if (!Shared().CalculationBusy && LogState().OutputLogCount >= 1 && LogState().CurrentLogIndex >= 0 && LogState().CurrentLogIndex < LogState().OutputLogCount)
        LogState().LogTexts[LogState().CurrentLogIndex] = text;
}

}  // namespace veltrona
