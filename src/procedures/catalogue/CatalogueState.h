#pragma once

#include "output/ProcedureState.h"  // SummaryText

#include "procedures/catalogue/CellBuffer.h"
#include "procedures/catalogue/GridCells.h"
#include "procedures/catalogue/ProcedureSetupView.h"
#include "procedures/catalogue/SavedGrids.h"

#include <QString>

#include <functional>

// The module state of the procedure catalogue: the cells of the data-entry
// grid, the saved grids of every procedure, the form procedures' cell buffer,
// the short result text, and the two links to the rest of the program (the
// view that shows the set-up, and the Data Manager's variable count).

namespace veltrona {

// The cells of the data-entry grid that every procedure reads and writes.
GridCells &SumGridCells();
SavedGrids &SavedGridStore();
CellBuffer &ProcedureCellBuffer();

// The view that set-up and the grid rules drive; nullptr until the main
// window registers itself (everything else still works without it).
void SetProcedureSetupView(ProcedureSetupView *view);
ProcedureSetupView *CurrentSetupView();

// The Data Manager's number of stored variables, read to choose the drop
// target's backdrop. Until a reader is given it counts as 0.
void SetStoreColumnsReader(std::function<int()> reader);
int StoreColumnsNow();

// The start-up values: an empty grid (no rows, 12 columns), no saved grids,
// a 1 x 1 cell buffer, an empty SummaryText. The grid keeps its observer and
// the registered view and reader are kept.
void CreateCatalogueState();

}  // namespace veltrona
