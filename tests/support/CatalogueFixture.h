#pragma once

#include "FakeSetupView.h"

#include "app/ProgramState.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <gtest/gtest.h>

namespace veltrona::testing {

// A fresh catalogue at the default data limit, set up through a fake view,
// with procedures chosen as the procedure list would choose them.
class CatalogueFixture : public ::testing::Test
{
protected:
    FakeSetupView view;
    GridCells &grid = SumGridCells();

    void SetUp() override { Restart(); }

    // The start-up state with this fixture's view and data limit.
    void Restart()
    {
        Program().Reset();
        SetProcedureSetupView(&view);
        SetStoreColumnsReader(nullptr);
        Shared().RowLimit = DefaultRowLimit;
        Shared().RestoreSavedGrid = true;
    }
    void TearDown() override
    {
        SetProcedureSetupView(nullptr);
        SetStoreColumnsReader(nullptr);
    }

    void Choose(int procedure) { ASSERT_TRUE(SumStatListChange(ListRowOfProcedure(procedure))); }

    // All four sides of the cell drawn thin dotted: an entry cell.
    bool Dotted(int row, int column) const
    {
        for (CellSide side : {CellSide::Top, CellSide::Bottom, CellSide::Left, CellSide::Right}) {
            if (grid.Border(row, column, side) != BorderStyle::ThinDotted)
                return false;
        }
        return true;
    }
};

}  // namespace veltrona::testing
