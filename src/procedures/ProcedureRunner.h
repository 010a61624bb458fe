#pragma once

#include "base/WindowStatus.h"
#include "procedures/ProcedureRun.h"

#include <QString>

namespace veltrona {

// What the runner needs of the window around a run. The main window
// implements it; tests fake it. The runner writes the result cells into the
// grid's cell store and the entries into the output log itself; the window
// only shows.
class RunWindow
{
public:
    virtual ~RunWindow() = default;

    // The confidence-level slider's value (e.g. 95).
    virtual int ConfidenceLevel() const = 0;
    // The Output Viewer's text area.
    virtual void ShowOutput(const QString &text) = 0;
    // A modal message box (a refused input).
    virtual void Message(const QString &text) = 0;

    // The status line, progress wheel, result box and toolbar.
    virtual WindowStatus &Status() = 0;
    virtual void ClearSaveQuestionAnswered() = 0;  // the main window's CancelYes
};

// A procedure's run function: a plain function of its input.
using ProcedureRunFunction = RunResult (*)(const RunInput &input);

// The run function of a ProcedureId, or nullptr while that procedure has
// none (or for an id outside 0..20).
ProcedureRunFunction RunFunctionFor(int procedure);

// The input of a run over the grid's cell store as the program state has it.
RunInput CurrentRunInput(int confidenceLevel);

// Calculate on the Statistical Tools tab: runs the procedure that
// CurrentProcedure names, applies its result (report, result cells, log
// entry, message, report switches) and puts the tab into its after-run state
// (status line, result box or the Save and Copy buttons, the save question
// asked again at the next close). Returns the result it applied.
RunResult RunProcedure(RunWindow &window);

}  // namespace veltrona
