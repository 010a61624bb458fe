#pragma once

#include <QStringView>

#include <array>

// The four decision tools as data: their names and titles, the kind of their
// log entries, their required fields, what runs them, loads their examples
// and acts on the tab's push button, fields and labels, and the order of
// their closing steps.
// Every table keyed by tool uses the DecisionToolId (base/SharedState.h),
// which is also the row of the tool chooser.

namespace veltrona {

class DecisionToolWindow;

inline constexpr int DecisionToolCount = 4;
inline constexpr int DecisionToolFieldCount = 8;

// The closing steps of a run (DecisionToolReport), each done once, in the
// tool's order.
enum class ClosingStep {
    SetOutputText,     // OutputText becomes the report
    ShowOutput,        // the Output Viewer shows it
    ShowSummary,       // ToolOut2 shows the summary (or is hidden)
    ShowStatus,        // the status line shows the run's status text
    AddLogEntry,       // LogEntryKind, then AddProcedureLogEntry
    ClearProblemText,  // the tool's pending example text is used up
    ShowDisplayText,   // ToolOut1 receives the display text
};
using ClosingOrder = std::array<ClosingStep, 7>;

// The order of the common run protocol.
inline constexpr ClosingOrder CommonClosingOrder{
    ClosingStep::SetOutputText, ClosingStep::ShowOutput,       ClosingStep::ShowSummary,
    ClosingStep::ShowStatus,    ClosingStep::AddLogEntry,      ClosingStep::ClearProblemText,
    ClosingStep::ShowDisplayText,
};

using DecisionToolAction = void (*)(DecisionToolWindow &window);
// An event on a field or label of the tab, named by its index.
using DecisionControlAction = void (*)(DecisionToolWindow &window, int index);

struct DecisionToolInfo
{
    int id;
    QStringView name;
    QStringView chooserText;  // its row in ToolProc
    QStringView tabTitle;     // ToolLab1(0)
    QStringView reportTitle;  // the report's title line
    QStringView logTitle;     // the output-log entry's title
    int logEntryKind;
    int requiredFields;       // fields 0 to requiredFields - 1 must not be empty
    bool showsSummary;        // ToolOut2 shows a summary, else it is hidden
    DecisionToolAction run;          // Calculate; nullptr: not available yet
    DecisionToolAction loadExample;  // Example Data; nullptr: not available yet
    DecisionToolAction buttonAction; // the tab's push button; nullptr: none
    DecisionControlAction fieldKeyUp;  // a key released in a field; nullptr: none
    DecisionControlAction labelClick;  // a mouse press on a label; nullptr: none
    ClosingOrder closing;
};

// The tool with that id; nullptr outside 0 to 3.
const DecisionToolInfo *FindDecisionTool(int tool);

// The dispatches of the main window's commands; a tool outside 0 to 3, or one
// without the function, does nothing.
void RunDecisionTool(int tool, DecisionToolWindow &window);
void LoadDecisionToolExample(int tool, DecisionToolWindow &window);
void DecisionToolButtonAction(int tool, DecisionToolWindow &window);
void DecisionToolFieldKeyUp(int tool, int field, DecisionToolWindow &window);
void DecisionToolLabelClick(int tool, int label, DecisionToolWindow &window);

}  // namespace veltrona
