/*
 * Lays out the shared grid for the current procedure and keeps each procedure's typed cells across
 * procedure changes. SetupProcedure runs the common reset, then the observation or form layout
 * from the layout tables, then the common epilogue, which brings back the saved slice.
 * SumStatListChange saves the grid of the procedure being left before it switches CurrentProcedure
 * and calls set-up. Shared().RawDataLayout is cleared by the reset and set only by the observation
 * layout; later steps read it to choose scroll bars, result box, drop-target state and which saved
 * cells count as data. Each window call is skipped when no setup view is registered.
 */
#include "procedures/catalogue/ProcedureSetup.h"

#include "base/SharedState.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/EntryRules.h"
#include "procedures/catalogue/GridLayouts.h"
#include "procedures/catalogue/ProcedureCatalogue.h"

#include <algorithm>

namespace veltrona {

namespace {

// The reset applies these widths, so a procedure for which no layout is found keeps them.
const QString DefaultColumnWidths = QStringLiteral("90,60,60,60,60,60,60,60,60,60,60,60");

// Adds one heading row plus RowLimit - 2 numbered rows, RowLimit - 1 rows in all; RowLimit 1001
// gives rows 0 to 999. When RowLimit is below 2 no rows are added, but names and summary cells are
// still written. Column 0 is switched to left alignment over the reset's right alignment. Entry
// borders start at row 1, span DataColumnCount columns, and use a fixed row argument of 50
// whatever RowLimit is.
void ApplyObservationLayout(GridCells &grid, const ProcedureInfo &info, const ObservationLayout &layout)
{
    Shared().RawDataLayout = true;
    grid.SetColumnWidths(layout.columnWidths);
    grid.SetColumnAlignment(0, ColumnAlignment::Left);
    Shared().DataColumnCount = info.dataColumns;
    if (Shared().RowLimit >= 2) {
        grid.AddRow(layout.column0Heading);
        grid.AddNumberedRows(Shared().RowLimit - 2);
    }
    for (const LayoutCell &cell : layout.names)
        grid.SetText(cell.row, cell.column, cell.text);
    DrawEntryBorders(grid, 1, Shared().DataColumnCount, 50);
    for (const LayoutCell &cell : layout.summaryCells)
        grid.SetText(cell.row, cell.column, cell.text);
    for (const LayoutUnderline &line : layout.underlines)
        UnderlineCells(grid, line.row, line.firstColumn, line.lastColumn);
}

// Rows past the end of column0 get empty column-0 text. The result box Top is resultBoxBaseTop +
// 40, so a base of 180 gives 220. Left moves only when resultBoxLeft is 0 or more; otherwise it
// keeps the ResultBoxDefaultLeft set by the reset. Each template line gets its own line feed, so
// the lines "a" and "b" become "a\nb\n".
void ApplyFormLayout(GridCells &grid, ProcedureSetupView *view, const FormLayout &layout)
{
    grid.SetColumnWidths(layout.columnWidths);
    for (int row = 0; row < layout.rowCount; ++row)
        grid.AddRow(row < layout.column0.size() ? layout.column0[row] : QString());
    for (const LayoutCell &cell : layout.fixedCells)
        grid.SetText(cell.row, cell.column, cell.text);
    if (view) {
        view->SetResultBoxTop(layout.resultBoxBaseTop + ResultBoxTopOffset);
        if (layout.resultBoxLeft >= 0)
            view->SetResultBoxLeft(layout.resultBoxLeft);
    }
    if (layout.separatorRow >= 0)
        UnderlineRow(grid, layout.separatorRow, layout.separatorLastColumn);
    for (const LayoutCellRef &cell : layout.entryCells)
        DrawEntryCell(grid, cell.row, cell.column);
    QString resultTemplate;
    for (const QString &line : layout.templateLines)
        resultTemplate += line + u'\n';
    if (view)
        view->Status().SetResultBoxText(resultTemplate);
}

// Clears RawDataLayout first, so it stays false unless the observation layout sets it again. The
// progress wheel appears only when RowLimit exceeds DefaultRowLimit, and the epilogue hides it
// again. Exactly the current list row is marked; an invalid CurrentProcedure gives row -1 and
// marks none. All MaxColumns columns become right-aligned before any layout runs.
void CommonReset(GridCells &grid, ProcedureSetupView *view)
{
    Shared().RawDataLayout = false;
    if (view && Shared().RowLimit > DefaultRowLimit)
        view->Status().SetProgressWheelVisible(true);
    if (view) {
        const int currentRow = ListRowOfProcedure(Shared().CurrentProcedure);
        for (int row = 0; row < ProcedureListRows; ++row)
            view->SetListRowMarker(row, row == currentRow);
        view->Status().SetResultBoxText(QString());
        view->SetResultBoxLeft(ResultBoxDefaultLeft);
    }
    grid.DeleteAllRows();
    Shared().DataColumnCount = 0;
    ProcedureCellBuffer().Redim(0, 0);
    ProcedureCellBuffer().Redim(8, 8);
    grid.SetColumnCount(GridCells::MaxColumns);
    for (int c = 0; c < GridCells::MaxColumns; ++c)
        grid.SetColumnAlignment(c, ColumnAlignment::Right);
    grid.SetColumnWidths(DefaultColumnWidths);
    if (view)
        view->SetGridEnabled(true);
}

// Shows the vertical scroll bar only for observation layouts and the result box only for forms.
// The horizontal scroll bar appears only for the two regressions. RestoreProcedureGrid runs before
// RestoreSavedGrid is set, so it restores only when an earlier step had already set the flag. The
// confidence panel appears only for Mean CI and Proportion CI.
void CommonEpilogue(ProcedureSetupView *view)
{
    const int id = Shared().CurrentProcedure;
    if (view) {
        view->SetGridVerticalScrollBarVisible(Shared().RawDataLayout);
        view->Status().SetResultBoxVisible(!Shared().RawDataLayout);
        ShowDropTargetForLayout();
        view->SetGridHorizontalScrollBarVisible(id == ProcOlsRegression || id == ProcLogisticRegression);
        view->UpdateToolbarState();
    }
    RestoreProcedureGrid();
    Shared().RestoreSavedGrid = true;
    if (view) {
        view->Status().SetProgressWheelVisible(false);
        view->SetConfidencePanelVisible(id == ProcMeanCI || id == ProcProportionCI);
    }
}

// True when the slice holds something worth putting back: any data cell of
// an observations layout (rows from 1 of the data columns), or the result
// box's text of a form.
bool SliceHoldsData(const SavedGrids::Slice &slice)
{
    // RawDataLayout here belongs to the layout just applied, because restore runs in the epilogue.
    // A form slice with typed cells but empty result-box text counts as empty.
    if (!Shared().RawDataLayout)
        return !slice.resultBoxText.isEmpty();
    // The clamp to MaxColumns - 1 keeps the loop within the grid's columns. Each column is checked
    // from row 1 because row 0 holds the names.
    const int lastDataColumn = std::min(Shared().DataColumnCount, GridCells::MaxColumns - 1);
    for (int c = 1; c <= lastDataColumn; ++c) {
        if (slice.columns[static_cast<size_t>(c)].AnyNonEmptyFrom(1))
            return true;
    }
    return false;
}

}  // namespace

// If RowLimit changed since the last set-up, saved grids are trimmed first so the restore in the
// epilogue cannot bring back rows beyond the new limit; ForgetSetupRowLimit's -1 forces this. The
// bulk update lasts to the end of the function and covers the epilogue's restore. An invalid
// CurrentProcedure, or a procedure with no layout, gets only the reset and the epilogue.
void SetupProcedure()
{
    GridCells &grid = SumGridCells();
    ProcedureSetupView *view = CurrentSetupView();
    if (Shared().RowLimit != Catalogue().SetupRowLimit) {
        ResizeSavedGrids();
        Catalogue().SetupRowLimit = Shared().RowLimit;
    }
    // One notification of the grid's view for the whole set-up.
    GridBulkUpdate bulk(grid);
    CommonReset(grid, view);
    if (const ProcedureInfo *info = FindProcedure(Shared().CurrentProcedure)) {
        if (view)
            view->SetTitle(info->title.toString());
        if (info->kind == LayoutKind::Observations) {
            if (const ObservationLayout *layout = FindObservationLayout(Shared().CurrentProcedure))
                ApplyObservationLayout(grid, *info, *layout);
        } else if (const FormLayout *layout = FindFormLayout(Shared().CurrentProcedure)) {
            ApplyFormLayout(grid, view, *layout);
        }
    }
    CommonEpilogue(view);
}

// For observation layouts the picture depends on whether StoreColumnsNow() is nonzero. For forms
// it is always the not-available picture.
void ShowDropTargetForLayout()
{
    if (Shared().RawDataLayout)
        ShowDropTargetPicture(StoreColumnsNow() != 0 ? DropTargetPicture::StoreHasData : DropTargetPicture::StoreEmpty);
    else
        ShowDropTargetPicture(DropTargetPicture::NotAvailable);
}

// Only the picture comes from the caller; the help tag and the enabled state follow RawDataLayout.
void ShowDropTargetPicture(DropTargetPicture picture)
{
    ProcedureSetupView *view = CurrentSetupView();
    if (!view)
        return;
    if (Shared().RawDataLayout)
        view->SetDropTarget(picture, QStringLiteral("Click to manage data"), true);
    else
        view->SetDropTarget(picture, QStringLiteral("Not available for this procedure"), false);
}

// Returns early if the flag is clear, the id is invalid, the grid has no rows, nothing is saved
// for the procedure, or the saved slice holds no data.
void RestoreProcedureGrid()
{
    if (!Shared().RestoreSavedGrid || !IsProcedureId(Shared().CurrentProcedure))
        return;
    GridCells &grid = SumGridCells();
    const int rows = grid.RowCount();
    const int columns = grid.ColumnCount();
    if (rows == 0)
        return;
    const SavedGrids::Slice *slice = SavedGridStore().Find(Shared().CurrentProcedure);
    if (!slice || !SliceHoldsData(*slice))
        return;
    ProcedureSetupView *view = CurrentSetupView();
    if (Shared().RawDataLayout && view)
        view->Status().SetToolbarItemEnabled(ToolbarPositions::Copy, true);
    GridBulkUpdate bulk(grid);
    // Column 0 is never restored, so the heading and case numbers written by the layout stay in
    // place.
    for (int c = 1; c < columns; ++c)
        grid.SetColumn(c, slice->columns[static_cast<size_t>(c)]);
    // The saved result-box text replaces the template even in observation layouts, where the box
    // is hidden.
    if (view)
        view->Status().SetResultBoxText(slice->resultBoxText);
}

void ShowProcedureHint()
{
    if (!IsProcedureId(Shared().CurrentProcedure))
        return;
    if (ProcedureSetupView *view = CurrentSetupView())
        view->Status().SetStatusText(InstructionText(Shared().CurrentProcedure));
}

// The grid is saved under the old CurrentProcedure before that value is overwritten; reversing
// these steps would file the cells under the new procedure. Saving happens only when the grid has
// rows and more than one column, with an empty result text when no view exists.
bool SumStatListChange(int listRow)
{
    const int procedure = ProcedureOfListRow(listRow);
    if (procedure < 0)
        return false;
    const GridCells &grid = SumGridCells();
    if (grid.RowCount() > 0 && grid.ColumnCount() > 1) {
        ProcedureSetupView *view = CurrentSetupView();
        SavedGridStore().Save(Shared().CurrentProcedure, grid, view ? view->Status().ResultBoxText() : QString());
    }
    Shared().CurrentProcedure = procedure;
    SetupProcedure();
    ShowProcedureHint();
    return true;
}

// Keeps RowLimit - 1 rows, the same count the observation layout adds; RowLimit 1001 keeps 1000
// saved rows.
void ResizeSavedGrids()
{
    if (Shared().RowLimit >= 2)
        SavedGridStore().TrimRows(Shared().RowLimit - 1);
}

void ForgetSetupRowLimit()
{
    // -1 differs from any positive RowLimit, so the next SetupProcedure calls ResizeSavedGrids.
    Catalogue().SetupRowLimit = -1;
}

// This and the next two wrappers pass SumGridCells() to the overloads that take the grid
// explicitly.
void DrawEntryBorders(int row, int columns, int rows)
{
    DrawEntryBorders(SumGridCells(), row, columns, rows);
}

void UnderlineRow(int row, int lastColumn)
{
    UnderlineRow(SumGridCells(), row, lastColumn);
}

void UnderlineCells(int row, int firstColumn, int lastColumn)
{
    UnderlineCells(SumGridCells(), row, firstColumn, lastColumn);
}

bool IsLockedCell(int column, int row)
{
    // The answer depends on CurrentProcedure, so it changes once SumStatListChange switches
    // procedures.
    return IsLockedCell(SumGridCells(), Shared().CurrentProcedure, column, row);
}

}  // namespace veltrona
