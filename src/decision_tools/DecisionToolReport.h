#pragma once

#include <QString>

// The common end of every decision-tool run: the report into OutputText,
// the Output Viewer and a new output-log entry, the display text into
// ToolOut1, the summary into ToolOut2 and a status text, in the order of the
// tool's closing steps (DecisionToolTable.h).

namespace veltrona {

class DecisionToolSink;
class DecisionToolWindow;

inline const QString ResultsReadyText = QStringLiteral("Ready- Results are available in the Output Viewer.");

// What a run has to show. The report begins with the tool's pending problem
// text when the run uses it.
struct DecisionToolTexts
{
    QString report;
    QString displayText;
    QString summary;
    QString statusText = ResultsReadyText;
};

// True when one of the tool's required fields is empty (and for a tool
// outside 0 to 3): the run then stops before it reads anything.
bool HasEmptyRequiredField(int tool, const DecisionToolWindow &window);

// The closing steps of a completed run of tool; nothing for a tool outside 0
// to 3.
void DecisionToolReport(int tool, const DecisionToolTexts &texts, DecisionToolSink &sink);

}  // namespace veltrona
