#include "decision_tools/DecisionToolReport.h"

#include "base/SharedState.h"
#include "decision_tools/DecisionToolState.h"
#include "decision_tools/DecisionToolTable.h"
#include "decision_tools/DecisionToolWindow.h"
#include "output/OutputLog.h"
#include "output/OutputState.h"

namespace veltrona {

bool HasEmptyRequiredField(int tool, const DecisionToolWindow &window)
{
    const DecisionToolInfo *info = FindDecisionTool(tool);
    if (!info)
        return true;
    for (int i = 0; i < info->requiredFields; ++i) {
        if (window.FieldText(i).isEmpty())
            return true;
    }
    return false;
}

void DecisionToolReport(int tool, const DecisionToolTexts &texts, DecisionToolSink &sink)
{
    const DecisionToolInfo *info = FindDecisionTool(tool);
    if (!info)
        return;
    for (ClosingStep step : info->closing) {
        switch (step) {
        case ClosingStep::SetOutputText:
            Shared().OutputText = texts.report;
            break;
        case ClosingStep::ShowOutput:
            sink.SetOutputText(texts.report);
            break;
        case ClosingStep::ShowSummary:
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
            if (QString *pending = PendingProblemText(tool))
                pending->clear();
            break;
        case ClosingStep::ShowDisplayText:
            sink.SetDisplayText(texts.displayText);
            break;
        }
    }
}

}  // namespace veltrona
