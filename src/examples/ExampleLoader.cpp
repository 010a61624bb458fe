/*
 * Empties the grid and lays it out again for the current procedure while RestoreSavedGrid is held
 * off. It then fills the grid from ExampleDataSet, and sets the shared flags only after the writes
 * are done.
 */
#include "examples/ExampleLoader.h"

#include "base/SharedState.h"
#include "examples/ExampleDataSets.h"
#include "grid/GridState.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureSetup.h"

namespace veltrona {

void LoadExample(int procedure)
{
    GridCells &grid = SumGridCells();
    grid.DeleteAllRows();
    Shared().RestoreSavedGrid = false;
    SetupProcedure();
    const std::vector<ExampleWrite> writes = ExampleDataSet(procedure);
    {
        // The scope closes the GridBulkUpdate before DataEntered and RestoreSavedGrid change, so
        // every write is made inside the one update.
        GridBulkUpdate update(grid);
        // SetText skips a cell the layout does not have.
        for (const ExampleWrite &write : writes)
            grid.SetText(write.row, write.column, write.text);
    }
    Shared().DataEntered = true;
    Shared().RestoreSavedGrid = true;
    if (ProcedureSetupView *view = CurrentSetupView())
        view->UpdateToolbarState();
}

}  // namespace veltrona
