#include "procedures/catalogue/CatalogueState.h"

#include "procedures/catalogue/ProcedureSetup.h"

namespace veltrona {


namespace {

struct CatalogueState
{
    GridCells grid;
    SavedGrids saved;
    CellBuffer cellBuffer;
    ProcedureSetupView *view = nullptr;
    std::function<int()> storeColumns;
};

CatalogueState &State()
{
    static CatalogueState state;
    return state;
}

}  // namespace

GridCells &SumGridCells()
{
    return State().grid;
}

SavedGrids &SavedGridStore()
{
    return State().saved;
}

CellBuffer &ProcedureCellBuffer()
{
    return State().cellBuffer;
}

void SetProcedureSetupView(ProcedureSetupView *view)
{
    State().view = view;
}

ProcedureSetupView *CurrentSetupView()
{
    return State().view;
}

void SetStoreColumnsReader(std::function<int()> reader)
{
    State().storeColumns = std::move(reader);
}

int StoreColumnsNow()
{
    const auto &reader = State().storeColumns;
    return reader ? reader() : 0;
}

void CreateCatalogueState()
{
    CatalogueState &state = State();
    state.grid.Reset();
    state.saved.Clear();
    state.cellBuffer.Redim(0, 0);
    SummaryText.clear();
    ForgetSetupRowLimit();
}

}  // namespace veltrona
