#pragma once

#include "grid/GridState.h"
#include "procedures/catalogue/ProcedureSetupView.h"

#include <functional>

// The procedure catalogue's part of ProgramState: the two links to the rest
// of the program (the view that shows the set-up, and the Data Manager's
// variable count) and the data limit of the last set-up. The cells it lays
// out are the grid's part (grid/GridState.h).

namespace veltrona {

struct CatalogueState
{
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

void SetProcedureSetupView(ProcedureSetupView *view);
ProcedureSetupView *CurrentSetupView();
// The view's CommitGridEdit: an edit still open in the grid is committed as
// Return commits it. Nothing while no view is registered.
void CommitGridEdit();

void SetStoreColumnsReader(std::function<int()> reader);
int StoreColumnsNow();

}  // namespace veltrona
