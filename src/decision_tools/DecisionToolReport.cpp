/*
 * Carries a decision-tool run onto the window: it reads the fields, checks the required ones,
 * joins report lines and applies a finished or stopped run. ApplyDecisionToolRun either shows a
 * stop's display and status, or rewrites the fields and hands the texts to DecisionToolReport.
 * DecisionToolReport walks the tool's closing steps in the order its registry entry gives. Those
 * steps touch the shared OutputText, the output log and the pending problem text, as well as the
 * sink.
 */
#include "decision_tools/DecisionToolReport.h"

#include "base/SharedState.h"
#include "decision_tools/DecisionToolState.h"
#include "decision_tools/DecisionToolTable.h"
#include "decision_tools/DecisionToolWindow.h"
#include "output/OutputLog.h"
#include "output/OutputState.h"

namespace veltrona {

// Reads all DecisionToolFieldCount fields, whether or not the current tool shows them.
DecisionFieldTexts ReadFieldTexts(const DecisionToolWindow &window)
{
    DecisionFieldTexts fields;
    for (int i = 0; i < DecisionToolFieldCount; ++i)
        fields[size_t(i)] = window.FieldText(i);
    return fields;
}

bool HasEmptyRequiredField(int tool, const DecisionFieldTexts &fields)
{
    // An unknown tool counts as having an empty field, so its run stops.
    const DecisionToolInfo *info = FindDecisionTool(tool);
    if (!info)
        return true;
    // The required fields are the first requiredFields indexes; any later field may be empty.
    for (int i = 0; i < info->requiredFields; ++i) {
        if (fields[size_t(i)].isEmpty())
            return true;
    }
    return false;
}

bool HasEmptyRequiredField(int tool, const DecisionToolWindow &window)
{
    return HasEmptyRequiredField(tool, ReadFieldTexts(window));
}

QString JoinReportLines(const QStringList &lines, const QString &indent, bool finalLineFeed)
{
    QString text;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A blank line gets no indent: lines {"a", "", "b"} with indent "  " and no final feed
        // give "  a\n\n  b".
        if (!lines[i].isEmpty())
            text += indent + lines[i];
        if (i + 1 < lines.size() || finalLineFeed)
            text += QLatin1Char('\n');
    }
    return text;
}

void ApplyDecisionToolRun(int tool, const DecisionToolRun &run, DecisionToolWindow &window)
{
    // A stopped run rewrites no fields and runs no closing steps.
    if (!run.completed) {
        if (run.emptiesDisplay)
            window.SetDisplayText(QString());
        // Only a null stopStatus keeps the status line; an empty but non-null text replaces it.
        if (!run.stopStatus.isNull())
            window.SetStatusText(run.stopStatus);
        return;
    }
    // The fields are rewritten before the closing steps, so they hold the run's values by the time
    // any text is shown.
    for (const FieldRewrite &rewrite : run.rewrites)
        window.SetFieldText(rewrite.index, rewrite.text);
    DecisionToolReport(tool, run.texts, window);
}

void DecisionToolReport(int tool, const DecisionToolTexts &texts, DecisionToolSink &sink)
{
    const DecisionToolInfo *info = FindDecisionTool(tool);
    if (!info)
        return;
    for (ClosingStep step : info->closing) {
        switch (step) {
        case ClosingStep::SetOutputText:
            // Stores the report in the shared state; showing it through the sink is the separate
            // ShowOutput step.
            Shared().OutputText = texts.report;
            break;
        case ClosingStep::ShowOutput:
            sink.SetOutputText(texts.report);
            break;
        case ClosingStep::ShowSummary:
            // A tool without a summary hides ToolOut2 and leaves its text untouched.
            if (info->showsSummary)
                sink.SetSummaryText(texts.summary);
            sink.SetSummaryVisible(info->showsSummary);
            break;
        case ClosingStep::ShowStatus:
            sink.SetStatusText(texts.statusText);
            break;
        case ClosingStep::AddLogEntry:
            // The entry holds OutputText; the caller keeps CalculationBusy set,
            // so showing it does not overwrite the entry shown before.
            LogState().LogEntryKind = info->logEntryKind;
            AddProcedureLogEntry(info->logTitle.toString(), QStringLiteral("NA"));
            break;
        case ClosingStep::ClearProblemText:
            // Empties the pending text and its example inputs, so later reports go without the
            // problem text.
            ClearPendingProblem(tool);
            break;
        case ClosingStep::ShowDisplayText:
            sink.SetDisplayText(texts.displayText);
            break;
        }
    }
}

}  // namespace veltrona
