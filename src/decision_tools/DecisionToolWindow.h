#pragma once

#include "decision_tools/DecisionTableGrid.h"

#include <QString>

// The window's side of the decision tools: what their runs and examples read
// and write on the Decision Tools tab and around it. The main window
// implements it; tests fake it.

namespace veltrona {

// Where a run's closing steps write: the Output Viewer's text, the hidden
// display text ToolOut1, the result label ToolOut2 and the status line.
class DecisionToolSink
{
public:
    virtual ~DecisionToolSink() = default;

    // The Output Viewer's text area; setting it runs its change handling.
    virtual void SetOutputText(const QString &text) = 0;
    virtual void SetDisplayText(const QString &text) = 0;   // ToolOut1
    virtual void SetSummaryText(const QString &text) = 0;   // ToolOut2
    virtual void SetSummaryVisible(bool visible) = 0;       // ToolOut2
    virtual void SetStatusText(const QString &text) = 0;    // Status1
};

class DecisionToolWindow : public DecisionToolSink
{
public:
    // The input fields ToolTxt1(0) to (7); setting a text runs the fields'
    // change handling whenever the text changes.
    virtual QString FieldText(int index) const = 0;
    virtual void SetFieldText(int index, const QString &text) = 0;
    virtual bool FieldEnabled(int index) const = 0;
    virtual void SetFieldEnabled(int index, bool enabled) = 0;

    // The captions ToolLab1(1) to (7).
    virtual void SetLabelText(int index, const QString &text) = 0;

    // A modal message box.
    virtual void ShowMessage(const QString &text) = 0;

    // The decision table's grid ToolGrid1. Texts written here are not typing:
    // they do not count as a change of the grid.
    virtual DecisionGridRoom GridRoom() const = 0;
    // Builds the grid from nothing by plan and shows it.
    virtual void BuildGrid(const DecisionGridPlan &plan) = 0;
    // Whether a table has been built and shown since the tab was last laid out.
    virtual bool GridShown() const = 0;
    // Empty outside the grid.
    virtual QString GridCell(int row, int column) const = 0;
    // Ignored outside the grid.
    virtual void SetGridCell(int row, int column, const QString &text) = 0;
};

}  // namespace veltrona
