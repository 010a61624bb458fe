#pragma once

// Laying out the Statistical Tools tab for a procedure, bringing back the
// cells the user left in it, the status-line instruction text, and the change
// of procedure in the procedure list. They work on the catalogue state of
// CatalogueState.h and reach the window through the registered
// ProcedureSetupView.

#include "procedures/catalogue/ProcedureSetupView.h"

namespace veltrona {

// Lays out the tab for CurrentProcedure: the common reset, the procedure's
// layout and the common epilogue (scroll bars, result box, drop target,
// toolbar state, restore of the saved cells, RestoreSavedGrid set, progress
// wheel hidden, confidence-level panel).
void SetupProcedure();

// The data-file drop target as set-up leaves it: for the observations layout
// enabled, with the picture of the Data Manager's store (empty or holding
// data); for the form layout disabled, with the not-available picture.
void ShowDropTargetForLayout();
// The drop target with another backdrop, its help tag and enabled state
// staying those of the current layout.
void ShowDropTargetPicture(DropTargetPicture picture);

// Puts the saved cells and result-box text of CurrentProcedure back, while
// RestoreSavedGrid is set and the saved slice holds data.
void RestoreProcedureGrid();

// Puts the instruction text of CurrentProcedure on the status line.
void ShowProcedureHint();

// The procedure list's selection changed to `listRow`: saves the grid of the
// procedure being left, makes the row's procedure current, lays it out and
// shows its hint. Returns false, changing nothing, when `listRow` names no
// procedure (no row selected); the list should then select
// ListRowOfProcedure(CurrentProcedure) again.
bool SumStatListChange(int listRow);

// Drops saved rows beyond the current data limit (RowLimit - 1 rows). Called
// by set-up itself whenever RowLimit has changed since the last set-up.
void ResizeSavedGrids();
// Makes the next set-up treat RowLimit as new (start-up).
void ForgetSetupRowLimit();

// The module-state forms of the border and lock rules of EntryRules.h.
void DrawEntryBorders(int row, int columns, int rows);
void UnderlineRow(int row, int lastColumn);
void UnderlineCells(int row, int firstColumn, int lastColumn);
bool IsLockedCell(int column, int row);

}  // namespace veltrona
