#include "output/OutputLog.h"

#include "app/SharedState.h"
#include "output/ProcedureState.h"

namespace veltrona {

QStringList LogTexts{QString(), QString()};
QStringList LogTitles;
int OutputLogCount = 0;
int CurrentLogIndex = 0;
int LogEntryKind = 0;

namespace {

OutputLogView *g_view = nullptr;

using RowPicture = OutputLogView::RowPicture;

// Appends an entry behind the last one. The list grows by one element at its
// end, so the number of spare elements stays as it was.
void AppendEntry(const QString &title, const QString &text)
{
    LogTexts.append(QString());
    LogTitles.append(title);
    if (g_view)
        g_view->AppendLogRow(title);
    LogTexts[OutputLogCount] = text;
}

// Makes the newest entry selected and current and gives its row a picture.
void SelectNewEntry(RowPicture picture)
{
    if (g_view) {
        g_view->SelectLogRow(OutputLogCount);
        g_view->SetLogRowPicture(OutputLogCount, picture);
    }
    CurrentLogIndex = OutputLogCount;
}

void SetOutput(const QString &text)
{
    if (g_view)
        g_view->SetOutputText(text);
    else
        OutputTextChanged(text, false);
}

void SetStatus(const QString &text)
{
    if (g_view)
        g_view->SetStatusText(text);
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
    g_view = view;
}

OutputLogView *CurrentOutputLogView()
{
    return g_view;
}

void CreateOutputLogState()
{
    LogTexts = QStringList{QString(), QString()};
    LogTitles.clear();
    OutputLogCount = 0;
    CurrentLogIndex = 0;
    LogEntryKind = 0;
}

void AddLogEntry(const QString &title)
{
    AppendEntry(title, OutputText);
    if (g_view)
        g_view->SetSummaryBoxText(SummaryText);
    SelectNewEntry(RowPicture::Report);
    ++OutputLogCount;
    SetStatus(SummaryText);
    SummaryText.clear();
}

void AddErrorLogEntry(const QString &procedure, const QString &message)
{
    if (!ProcError)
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
    ++OutputLogCount;
}

void AddProcedureLogEntry(const QString &toolTitle, const QString &unused)
{
    Q_UNUSED(unused);
    const QString title = DecisionToolTitle(LogEntryKind, toolTitle);
    LogEntryKind = 0;
    AppendEntry(title, OutputText);
    SelectNewEntry(RowPicture::Report);
    SetOutput(OutputText);
    ++OutputLogCount;
}

void DeleteSelectedLogEntries()
{
    // Downwards, so a removal never moves a row still to be visited.
    for (int n = OutputLogCount - 1; n >= 0; --n) {
        if (g_view && g_view->IsLogRowSelected(n)) {
            g_view->RemoveLogRow(n);
            LogTitles.removeAt(n);
            LogTexts.removeAt(n);
            --OutputLogCount;
        }
    }
    if (OutputLogCount == 0) {
        EmptyOutputLog();
        SetOutput(QString());
        OutputChanged = false;
        SetStatus(QStringLiteral("Ready"));
    } else {
        if (g_view)
            g_view->SelectLogRow(0);
        CurrentLogIndex = 0;
        SetOutput(LogTexts[0]);
        SetStatus(LogTitles[0]);
    }
}

void EmptyOutputLog()
{
    LogTexts = QStringList{QString()};
    LogTitles.clear();
    OutputLogCount = 0;
    if (g_view)
        g_view->RemoveAllLogRows();
}

QList<LogEntry> LogEntries(bool selectedOnly)
{
    QList<LogEntry> entries;
    for (int i = 0; i < OutputLogCount; ++i) {
        if (!selectedOnly || (g_view && g_view->IsLogRowSelected(i)))
            entries.append({LogTitles[i], LogTexts[i]});
    }
    return entries;
}

void ReplaceOutputLog(const QList<LogEntry> &entries, OutputLogView::RowPicture picture)
{
    const QString keep = LogTexts.isEmpty() ? QString() : LogTexts.first();
    LogTexts = QStringList{keep};
    LogTitles.clear();
    OutputLogCount = 0;
    if (g_view)
        g_view->RemoveAllLogRows();

    for (const LogEntry &entry : entries) {
        LogTexts[OutputLogCount] = entry.text;
        LogTitles.append(entry.title);
        if (g_view) {
            g_view->AppendLogRow(entry.title);
            g_view->SelectLogRow(OutputLogCount);
            g_view->SetLogRowPicture(OutputLogCount, picture);
        }
        ++OutputLogCount;
        LogTexts.append(QString());
    }

    CurrentLogIndex = 0;
    if (OutputLogCount > 0) {
        if (g_view)
            g_view->SelectLogRow(0);
        SetOutput(LogTexts[0]);
    } else {
        SetOutput(EmptyLogText);
    }
}

void ShowLogEntry(int row)
{
    if (row < 0 || row >= OutputLogCount)
        return;
    CurrentLogIndex = row;
    SetOutput(LogTexts[row]);
}

void OutputTextChanged(const QString &text, bool dropDelay)
{
    if (!CalculationBusy && !dropDelay && OutputLogCount >= 1 && CurrentLogIndex >= 0
        && CurrentLogIndex < OutputLogCount)
        LogTexts[CurrentLogIndex] = text;
    if (text.compare(EmptyLogText, Qt::CaseInsensitive) != 0)
        OutputChanged = true;
}

void OutputKeyReleased(const QString &text)
{
    if (!CalculationBusy && OutputLogCount >= 1 && CurrentLogIndex >= 0 && CurrentLogIndex < OutputLogCount)
        LogTexts[CurrentLogIndex] = text;
}

}  // namespace veltrona
