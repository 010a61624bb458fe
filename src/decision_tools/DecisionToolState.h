#pragma once

#include "decision_tools/DecisionToolTable.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The decision tools' part of ProgramState: the counts of the decision table
// last built, its last report and the example problem texts still waiting for
// a run, each with the inputs its example left. The current tool is
// CurrentDecisionTool of the shared state.

namespace veltrona {

class DecisionToolWindow;

// A tool's inputs as the tab holds them: row 0 the texts of the fields its
// layout shows, then, for the tool whose layout has the grid, the rows of the
// table last built as a run reads them.
using DecisionToolInputs = QList<QStringList>;

struct DecisionToolState
{
    // States of nature (s) and alternatives (m) of the table last built by
    // Create Table or the example; a run works on that table.
    int DecisionStateCount = 0;
    int DecisionAlternativeCount = 0;
    // The last decision-table report; a refused run shows it again.
    QString DecisionToolText;
    // The problem text of each tool's example, put before that tool's next
    // report and emptied by it.
    QString DecisionTableProblemText;
    QString QueuingProblemText;
    QString ConstantDollarsProblemText;
    QString PriceElasticityProblemText;
    // By tool, the inputs as the example left them. The problem text answers
    // those inputs only, so a report of anything else goes without it.
    std::array<DecisionToolInputs, DecisionToolCount> ExampleInputs;
};

// The running program's decision-tools state.
DecisionToolState &DecisionTools();

// The pending problem text of a tool's example; nullptr outside 0 to 3.
QString *PendingProblemText(int tool);

// The inputs of tool on window; empty for a tool outside 0 to 3.
DecisionToolInputs ReadToolInputs(int tool, const DecisionToolWindow &window);

// The last step of an example: text waits for tool's next report, tied to
// the inputs window holds now.
void SetPendingProblem(int tool, const QString &text, const DecisionToolWindow &window);

// The problem text a run of tool puts before its report: the pending one
// while window still holds the inputs the example left, else an empty text.
// The pending text stays either way; the run's closing steps use it up.
QString ProblemTextForRun(int tool, const DecisionToolWindow &window);

// The closing step that uses up tool's pending text.
void ClearPendingProblem(int tool);

}  // namespace veltrona
