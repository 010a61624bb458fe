#pragma once

#include "decision_tools/DecisionToolTable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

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

// The texts of the fields ToolTxt1(0) to (7) as a run finds them.
using DecisionFieldTexts = std::array<QString, DecisionToolFieldCount>;
DecisionFieldTexts ReadFieldTexts(const DecisionToolWindow &window);

// True when one of the tool's required fields is empty (and for a tool
// outside 0 to 3): the run then stops before it reads anything.
bool HasEmptyRequiredField(int tool, const DecisionFieldTexts &fields);
bool HasEmptyRequiredField(int tool, const DecisionToolWindow &window);

struct FieldRewrite
{
    int index;
    QString text;
};

// What one run of a calculator comes to, decided from its field texts and
// its pending problem text alone.
struct DecisionToolRun
{
    // True: the fields are rewritten, then the closing steps show texts.
    bool completed = false;
    DecisionToolTexts texts;
    std::vector<FieldRewrite> rewrites;
    // A run that stops before its report: whether ToolOut1 is emptied, and
    // the status text it shows (null: the status line stays).
    bool emptiesDisplay = false;
    QString stopStatus;
};

// Report lines joined by line feeds, with indent before every line that is
// not blank; the last line ends with one only when finalLineFeed is set.
QString JoinReportLines(const QStringList &lines, const QString &indent, bool finalLineFeed);

// Puts a run on the window: a stop's display and status, or the rewritten
// fields and the closing steps of tool.
void ApplyDecisionToolRun(int tool, const DecisionToolRun &run, DecisionToolWindow &window);

// The closing steps of a completed run of tool; nothing for a tool outside 0
// to 3.
void DecisionToolReport(int tool, const DecisionToolTexts &texts, DecisionToolSink &sink);

}  // namespace veltrona
