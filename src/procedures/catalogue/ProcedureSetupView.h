#pragma once

#include "base/ToolbarPositions.h"
#include "base/WindowStatus.h"

#include <QString>

// What the procedure set-up and the grid rules change outside the grid's
// cells: the title, the result box, the procedure list's row markers, the
// drop target, the confidence-level panel, the progress wheel, the grid's
// scroll bars and open cell editor, the status line and the toolbar. The
// main window implements it; tests record the calls.

namespace veltrona {

// The backdrop of the data-file drop target.
enum class DropTargetPicture {
    StoreEmpty,     // "Upload064.png": observations layout, Data Manager empty
    StoreHasData,   // "Upload364.png": observations layout, Data Manager holds data
    NotAvailable,   // "Upload164.png": form layout
};

class ProcedureSetupView
{
public:
    virtual ~ProcedureSetupView() = default;

    virtual void SetTitle(const QString &title) = 0;

    // The status line, progress wheel, result box and toolbar.
    virtual WindowStatus &Status() = 0;

    // The place of the result box laid over the grid.
    virtual void SetResultBoxLeft(int left) = 0;
    virtual void SetResultBoxTop(int top) = 0;

    // The marker picture of one procedure-list row: the current procedure's
    // row marker when `current`, the blank marker otherwise.
    virtual void SetListRowMarker(int listRow, bool current) = 0;

    // The data-file drop target: backdrop, help tag and enabled state.
    virtual void SetDropTarget(DropTargetPicture picture, const QString &helpTag, bool enabled) = 0;

    // The confidence-level panel: shown and repainted in full, or hidden.
    virtual void SetConfidencePanelVisible(bool visible) = 0;

    virtual void SetGridEnabled(bool enabled) = 0;
    virtual void SetGridVerticalScrollBarVisible(bool visible) = 0;
    virtual void SetGridHorizontalScrollBarVisible(bool visible) = 0;

    // Recomputes every toolbar item's state by the toolbar rule.
    virtual void UpdateToolbarState() = 0;

    // Ends an edit still open in the grid as Return ends it: the typed text
    // is committed to its cell and the cell's editor closes. A command that
    // reads or replaces the grid's cells calls it first.
    virtual void CommitGridEdit() = 0;
};

}  // namespace veltrona
