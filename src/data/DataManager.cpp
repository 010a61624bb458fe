/*
 * Moves data between the Data Manager's store, its variable lists and the grid. A read or Clear
 * All first forgets the old store, lists and picked variable; a read then installs the new store
 * and lists its variables. Load lays the grid out anew for the current procedure, maps grid
 * columns to the store columns named in the lists, copies the store's rows in chunks, and then
 * updates the status line, toolbar and drop target through the set-up view when one exists.
 */
#include "data/DataManager.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "data/DataManagerState.h"
#include "grid/GridState.h"
#include "output/ReportFormat.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace veltrona {

namespace {

// Leaves an empty store and no picked variable (column 0, empty name); the lists' enabled flags
// are left to the callers.
void ForgetStore(VariableLists &lists)
{
    DataManager().store = DataStore();
    lists.EmptyAll();
    DataManager().PickedColumn = 0;
    DataManager().PickedName.clear();
}

// A list row holds its store column as text, so the number is parsed from it; column numbers start
// at 1.
int StoreColumnOf(const VariableRow &row)
{
    return ToInteger(TextToNumber(row.column));
}

// Grid column -> store column, for the current procedure and the lists.
std::vector<std::pair<int, int>> ColumnPlacement(int procedure, const VariableLists &lists)
{
    std::vector<std::pair<int, int>> placement;
    // The analysis list is taken to be non-empty here; LoadVariablesIntoGrid refuses an empty one
    // before calling.
    const int analysis = StoreColumnOf(lists.analysis.front());
    switch (procedure) {
    case ProcDescriptives:
    case ProcFrequencies:
        placement.emplace_back(1, analysis);
        break;
    case ProcWeightedMean:
    case ProcGoodnessOfFit:
    case ProcCorrelation:
        placement.emplace_back(1, analysis);
        placement.emplace_back(2, StoreColumnOf(lists.independent.front()));
        break;
    case ProcOlsRegression:
    case ProcLogisticRegression:
        placement.emplace_back(1, analysis);
        // The j-th independent variable goes to grid column j + 1; with two independents, grid
        // columns 2 and 3.
        for (int j = 1; j <= lists.IndependentCount(); ++j)
            placement.emplace_back(j + 1, StoreColumnOf(lists.independent[static_cast<size_t>(j - 1)]));
        break;
    // Any other procedure places nothing, and CopyStoreColumns then writes no cells.
    default:
        break;
    }
    return placement;
}

void CopyStoreColumns(const DataStore &store, const std::vector<std::pair<int, int>> &placement, int rows)
{
    if (placement.empty())
        return;
    GridCells &grid = SumGridCells();
    GridBulkUpdate bulk(grid);
    // The cells go in straight from the store's text, without a text object
    // per cell: the rows of one chunk of the grid are split, then each
    // column's run of them is written in one go.
    constexpr int BlockRows = CellColumn::ChunkRows;
    // Reused for every row, so splitting a row allocates only when a row has more fields than any
    // before it.
    std::vector<QStringView> fields;
    std::vector<std::vector<QStringView>> block(placement.size(), std::vector<QStringView>(BlockRows));
    for (int first = 0; first < rows; first += BlockRows) {
        // The last chunk may be partial: with 250 rows and chunks of 100, the chunks hold 100, 100
        // and 50 rows.
        const int count = std::min(BlockRows, rows - first);
        for (int k = 0; k < count; ++k) {
            store.SplitRow(first + k, fields);
            for (size_t p = 0; p < placement.size(); ++p) {
                const int storeColumn = placement[p].second;
                // A store column outside 1 to Columns() gives an empty view, so that grid cell is
                // written empty.
                const bool inStore = storeColumn >= 1 && storeColumn <= store.Columns();
                block[p][static_cast<size_t>(k)] = inStore ? fields[static_cast<size_t>(storeColumn - 1)] : QStringView();
            }
        }
        for (size_t p = 0; p < placement.size(); ++p)
            grid.SetTexts(placement[p].first, first, block[p].data(), count);
    }
}

}  // namespace

void TakeStoreRead(VariableLists &lists, DataStore store, ListsFitted when)
{
    ForgetStore(lists);
    // For a file-dialog read the lists are configured for the empty store, before any variables
    // are listed.
    if (when == ListsFitted::BeforeFilling)
        lists.Configure(Shared().CurrentProcedure);
    ShowDropTargetForLayout();
    DataManager().store = std::move(store);
    lists.ListStoreVariables(DataManager().store);
    // For a dropped file the lists are configured only after the new variables are listed.
    if (when == ListsFitted::AfterFilling)
        lists.Configure(Shared().CurrentProcedure);
    // A file without variables leaves nothing to load.
    if (StoreColumns() == 0)
        lists.loadEnabled = false;
    if (StoreColumns() > 0)
        ShowDropTargetPicture(DropTargetPicture::StoreHasData);
}

void ClearDataManager(VariableLists &lists)
{
    ForgetStore(lists);
    ShowDropTargetPicture(DropTargetPicture::StoreEmpty);
    lists.loadEnabled = false;
    lists.clearAllEnabled = false;
}

QString LoadedStatusText(int variables, int observations)
{
    // For 1 variable and 20 observations this gives "Ready: 1 variable and 20 observations
    // available for analysis."
    return QStringLiteral("Ready: %1%2%3 observations available for analysis.")
        .arg(variables)
        .arg(variables == 1 ? QStringLiteral(" variable and ") : QStringLiteral(" variables and "))
        .arg(observations);
}

LoadOutcome LoadVariablesIntoGrid(const VariableLists &lists)
{
    if (StoreColumns() == 0) {
        ShowDropTargetPicture(DropTargetPicture::StoreEmpty);
        return LoadOutcome::StoreEmpty;
    }
    const int procedure = Shared().CurrentProcedure;
    // A refusal returns before RestoreSavedGrid or the grid are touched.
    if (lists.analysis.empty() || (IndependentRowsTaken(procedure) > 0 && lists.independent.empty()))
        return LoadOutcome::ListsIncomplete;

    // Cleared so that SetupProcedure lays the grid out empty instead of putting back the saved
    // cells.
    Shared().RestoreSavedGrid = false;
    SetupProcedure();
    // A store read under a higher data limit than the grid's now has more
    // cases than the grid has rows: the copy stops at the grid's last row.
    const DataStore &store = DataManager().store;
    // With a data limit of 100, RowLimit is 102, so at most 101 store rows are copied: row 0 and
    // 100 case rows.
    const int rows = std::clamp(store.Rows(), 0, std::max(Shared().RowLimit - 1, 0));
    CopyStoreColumns(store, ColumnPlacement(procedure, lists), rows);

    if (ProcedureSetupView *view = CurrentSetupView())
        view->Status().SetStatusText(LoadedStatusText(store.Columns(), std::max(rows - 1, 0)));
    // Records the procedure the lists were loaded for.
    Shared().ListsProcedure = procedure;
    Shared().DataEntered = true;
    if (ProcedureSetupView *view = CurrentSetupView())
        view->UpdateToolbarState();
    ShowDropTargetPicture(DropTargetPicture::StoreHasData);
    return LoadOutcome::Loaded;
}

}  // namespace veltrona
