#pragma once

#include <QString>

// The decision tools' part of ProgramState: the counts of the decision table
// last built, its last report and the example problem texts still waiting for
// a run. The current tool is CurrentDecisionTool of the shared state.

namespace veltrona {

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
};

// The running program's decision-tools state.
DecisionToolState &DecisionTools();

// The pending problem text of a tool's example; nullptr outside 0 to 3.
QString *PendingProblemText(int tool);

}  // namespace veltrona
