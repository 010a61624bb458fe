#pragma once

#include "procedures/catalogue/CellBuffer.h"
#include "procedures/catalogue/GridCells.h"
#include "procedures/catalogue/ProcedureSetupView.h"
#include "procedures/catalogue/SavedGrids.h"

#include <functional>

// The procedure catalogue's part of ProgramState: the cells of the data-entry
// grid, the saved grids of every procedure, the form procedures' cell buffer,
// and the two links to the rest of the program (the view that shows the
// set-up, and the Data Manager's variable count).

namespace veltrona {

struct CatalogueState
{
    // The cells of the data-entry grid that every procedure reads and writes.
    GridCells grid;
    SavedGrids saved;
    CellBuffer cellBuffer;
    // The view that set-up and the grid rules drive; nullptr until the main
    // window registers itself (everything else still works without it).
    ProcedureSetupView *view = nullptr;
    // The Data Manager's number of stored variables, read to choose the drop
    // target's backdrop. Until a reader is given it counts as 0.
    std::function<int()> storeColumns;
    // The RowLimit of the last set-up; saved grids are trimmed when it
    // changes. -1 makes the next set-up treat RowLimit as new.
    int SetupRowLimit = -1;
};

// The running program's catalogue state.
CatalogueState &Catalogue();

GridCells &SumGridCells();
SavedGrids &SavedGridStore();
CellBuffer &ProcedureCellBuffer();

void SetProcedureSetupView(ProcedureSetupView *view);
ProcedureSetupView *CurrentSetupView();

void SetStoreColumnsReader(std::function<int()> reader);
int StoreColumnsNow();

}  // namespace veltrona
