/*
 * Ties each tool's pending example problem text to the inputs the example left, and decides
 * whether a run may still use it. SetPendingProblem stores the text together with a snapshot from
 * ReadToolInputs. ProblemTextForRun returns the text only while a fresh read equals that snapshot.
 * ClearPendingProblem, called as a closing step, empties both. The snapshot is read through the
 * tool's layout, so only the fields the layout shows, and the decision table's grid, take part.
 */
#include "decision_tools/DecisionToolState.h"

#include "base/SharedState.h"
#include "decision_tools/DecisionToolLayouts.h"
#include "decision_tools/DecisionToolWindow.h"

namespace veltrona {

// The returned pointer points into the state from DecisionTools().
QString *PendingProblemText(int tool)
{
    DecisionToolState &state = DecisionTools();
    switch (tool) {
    case ToolDecisionTable: return &state.DecisionTableProblemText;
    case ToolQueuing: return &state.QueuingProblemText;
    case ToolConstantDollars: return &state.ConstantDollarsProblemText;
    case ToolPriceElasticity: return &state.PriceElasticityProblemText;
    default: return nullptr;
    }
}

DecisionToolInputs ReadToolInputs(int tool, const DecisionToolWindow &window)
{
    DecisionToolInputs inputs;
    if (!FindDecisionTool(tool))
        return inputs;
    // Whatever the tool's layout lets the user type into is an input: the
    // fields it shows and, where it has one, the grid. Fields of other tools
    // keep stale texts behind the layout and are no part of it.
    QStringList fields;
    bool hasGrid = false;
    // The layout is asked for a 0 x 0 tab because sizes do not matter here, only which controls
    // the tool shows.
    for (const DecisionControlSetting &setting : DecisionToolLayoutOf(tool, 0, 0).settings) {
        if (setting.control == DecisionControl::Field && setting.shown)
            fields << window.FieldText(setting.index);
        else if (setting.control == DecisionControl::Grid)
            hasGrid = true;
    }
    // Row 0 holds the field texts, even when there are none.
    inputs << fields;
    if (hasGrid) {
        const DecisionToolState &state = DecisionTools();
        // The grid is read at the counts of the table last built: 3 states and 2 alternatives read
        // 4 rows of 5 cells.
        for (int j = 0; j < state.DecisionAlternativeCount + 2; ++j) {
            QStringList row;
            for (int k = 0; k < state.DecisionStateCount + 2; ++k)
                row << window.GridCell(j, k);
            inputs << row;
        }
    }
    return inputs;
}

void SetPendingProblem(int tool, const QString &text, const DecisionToolWindow &window)
{
    QString *pending = PendingProblemText(tool);
    if (!pending)
        return;
    *pending = text;
    // The snapshot is taken after the example has filled the window, so a run with nothing changed
    // matches it.
    DecisionTools().ExampleInputs[size_t(tool)] = ReadToolInputs(tool, window);
}

QString ProblemTextForRun(int tool, const DecisionToolWindow &window)
{
    const QString *pending = PendingProblemText(tool);
    // Without a pending text, the window is not read at all.
    if (!pending || pending->isEmpty())
        return QString();
    // Any difference in a field or cell drops the problem text for this run, but the pending text
    // stays for a later run that matches.
    if (ReadToolInputs(tool, window) != DecisionTools().ExampleInputs[size_t(tool)])
        return QString();
    return *pending;
}

void ClearPendingProblem(int tool)
{
    if (QString *pending = PendingProblemText(tool)) {
        pending->clear();
        DecisionTools().ExampleInputs[size_t(tool)].clear();
    }
}

}  // namespace veltrona
