#pragma once

#include <QString>

namespace veltrona {

// What a procedure run needs of the window around it. The main window
// implements it; tests fake it. Runs read the grid's cells, write result
// cells, show their report, add log entries and ask the user through here,
// so they never touch a widget.
class ProcedureHost
{
public:
    virtual ~ProcedureHost() = default;

    // The data-entry grid: rows 0 .. GridRowCount() - 1, columns 0 .. 11.
    virtual int GridRowCount() const = 0;
    virtual QString GridCell(int row, int column) const = 0;
    // A cell written by the program (a result cell); never counts as typing.
    virtual void SetGridCell(int row, int column, const QString &text) = 0;

    // The Output Viewer's text area.
    virtual void ShowOutput(const QString &text) = 0;
    // Adds OutputText to the output log under the title; the error form adds
    // an entry titled title + " - Error" while ProcError is set.
    virtual void AddLogEntry(const QString &title) = 0;
    virtual void AddErrorLogEntry(const QString &title) = 0;

    // A modal message box (a refused input).
    virtual void Message(const QString &text) = 0;

    // The confidence-level slider's value (e.g. 95).
    virtual int ConfidenceLevel() const = 0;

    // The after-run state of the Statistical Tools tab.
    virtual void SetStatus(const QString &text) = 0;
    virtual void SetProgressWheelVisible(bool visible) = 0;
    virtual void SetResultBoxVisible(bool visible) = 0;   // SumOut2
    virtual void EnableToolbarItem(int position, bool enabled) = 0;
    virtual void ClearCancelYes() = 0;                     // the main window's CancelYes
};

}  // namespace veltrona
