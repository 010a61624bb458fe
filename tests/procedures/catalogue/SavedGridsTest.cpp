/*
 * Checks that switching procedures saves the grid of the one left and brings it back on return.
 * Each test switches with Choose, types into the fake grid, then reads either the grid after a
 * return or SavedGridStore directly. The cases pin down what counts as worth saving, that column 0
 * is laid out anew, that a bare layout after New leaves the store as it was, that a lower row
 * limit trims saved cells, and that a procedure outside the catalogue takes no part.
 */
#include "CatalogueFixture.h"

#include "base/SharedState.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <gtest/gtest.h>

using namespace veltrona;
using veltrona::testing::CatalogueFixture;
using veltrona::testing::FakeSetupView;

namespace {

class SwitchingProcedures : public CatalogueFixture
{
};

}  // namespace

// The first selection has no previous procedure, so no store entry may exist for any procedure.
TEST_F(SwitchingProcedures, the_first_selection_saves_nothing)
{
    ASSERT_TRUE(SumStatListChange(0));
    EXPECT_EQ(Shared().CurrentProcedure, ProcFrequencies);
    for (int procedure = 0; procedure < ProcedureCount; ++procedure)
        EXPECT_EQ(SavedGridStore().Find(procedure), nullptr) << procedure;
}

TEST_F(SwitchingProcedures, typed_cells_and_the_result_box_come_back)
{
    Choose(ProcDescriptives);
    grid.SetText(0, 1, QStringLiteral("Height"));
    grid.SetText(1, 1, QStringLiteral("12"));
    grid.SetText(2, 1, QStringLiteral("15.5"));
    grid.SetText(4, 4, QStringLiteral("2"));  // a result cell written by a run
    grid.SetText(5, 0, QStringLiteral("scribble"));
    view.resultBoxText = QStringLiteral("summary");
    // Cleared so the Copy check below sees only what the restore sets.
    view.toolbar.clear();

    Choose(ProcZScore);
    EXPECT_TRUE(grid.Text(1, 1).isEmpty());
    EXPECT_TRUE(view.resultBoxText.startsWith(QStringLiteral("Z Score Results\n")));  // never visited: its bare form

    Choose(ProcDescriptives);
    EXPECT_EQ(grid.Text(0, 1), QStringLiteral("Height"));
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("12"));
    EXPECT_EQ(grid.Text(2, 1), QStringLiteral("15.5"));
    EXPECT_EQ(grid.Text(4, 4), QStringLiteral("2"));
    EXPECT_EQ(grid.Text(5, 0), QStringLiteral("5"));  // column 0 is laid out afresh
    EXPECT_EQ(view.resultBoxText, QStringLiteral("summary"));
    // A restore sets the Copy toolbar position to 1.
    EXPECT_EQ(view.Toolbar(ToolbarPositions::Copy), 1);
}

TEST_F(SwitchingProcedures, data_below_an_empty_first_case_comes_back)
{
    // Only row 1500 holds data; the save must not stop at the empty first case.
    Choose(ProcCorrelation);
    grid.SetText(1500, 2, QStringLiteral("7"));
    Choose(ProcFrequencies);
    Choose(ProcCorrelation);
    EXPECT_EQ(grid.Text(1500, 2), QStringLiteral("7"));
}

// A changed heading with no data is not worth saving: the default name Var X returns and Copy
// stays at -1 after the clear.
TEST_F(SwitchingProcedures, a_name_alone_brings_nothing_back)
{
    Choose(ProcDescriptives);
    grid.SetText(0, 1, QStringLiteral("Height"));
    view.toolbar.clear();
    Choose(ProcFrequencies);
    Choose(ProcDescriptives);
    EXPECT_EQ(grid.Text(0, 1), QStringLiteral("Var X"));
    EXPECT_EQ(view.Toolbar(ToolbarPositions::Copy), -1);
}

// The Var X heading in column 2 is emptied and one value typed; the saved grid keeps the emptied
// heading instead of letting the layout refill it, while column 1 keeps Var Y.
TEST_F(SwitchingProcedures, a_laid_out_text_the_user_emptied_stays_empty)
{
    Choose(ProcCorrelation);
    grid.SetText(0, 2, QString());
    grid.SetText(3, 1, QStringLiteral("1"));
    Choose(ProcDescriptives);
    Choose(ProcCorrelation);
    EXPECT_EQ(grid.Text(0, 1), QStringLiteral("Var Y"));
    EXPECT_TRUE(grid.Text(0, 2).isEmpty());
    EXPECT_EQ(grid.Text(3, 1), QStringLiteral("1"));
}

TEST_F(SwitchingProcedures, a_form_comes_back_when_its_result_box_held_text)
{
    // Two rows stand in for the form's own rows, which its layout adds.
    auto layOutForm = [this] {
        // Sets the procedure directly and lays it out, instead of switching through Choose.
        Shared().CurrentProcedure = ProcZScore;
        SetupProcedure();
        grid.AddRow(QString());
        grid.AddRow(QString());
    };
    layOutForm();
    grid.SetText(1, 1, QStringLiteral("3"));
    view.resultBoxText = QStringLiteral("Z Score Results\n");
    Choose(ProcDescriptives);
    layOutForm();
    // Called by hand once the form's rows exist; the saved ZScore grid comes back because its
    // result box held text.
    RestoreProcedureGrid();
    EXPECT_EQ(view.resultBoxText, QStringLiteral("Z Score Results\n"));
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("3"));

    // With an empty result box nothing comes back, typed cells included.
    view.resultBoxText.clear();
    Choose(ProcDescriptives);
    layOutForm();
    RestoreProcedureGrid();
    EXPECT_TRUE(grid.Text(1, 1).isEmpty());
}

// A restored grid is saved again with the later edits on the next switch, not kept as it was first
// saved.
TEST_F(SwitchingProcedures, edits_after_a_restore_are_saved_on_the_next_switch)
{
    Choose(ProcDescriptives);
    grid.SetText(1, 1, QStringLiteral("1"));
    Choose(ProcFrequencies);
    Choose(ProcDescriptives);
    grid.SetText(1, 1, QStringLiteral("2"));
    grid.SetText(2, 1, QStringLiteral("3"));
    Choose(ProcFrequencies);
    Choose(ProcDescriptives);
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("2"));
    EXPECT_EQ(grid.Text(2, 1), QStringLiteral("3"));
}

// After the bare layout the store still holds 9, but the edit to 10 replaces it on the next
// switch.
TEST_F(SwitchingProcedures, a_bare_layout_after_new_keeps_the_saved_cells_until_the_next_switch)
{
    Choose(ProcDescriptives);
    grid.SetText(1, 1, QStringLiteral("9"));
    Choose(ProcFrequencies);
    Choose(ProcDescriptives);
    Shared().RestoreSavedGrid = false;
    SetupProcedure();
    EXPECT_TRUE(grid.Text(1, 1).isEmpty());
    EXPECT_EQ(SavedGridStore().Text(ProcDescriptives, 1, 1), QStringLiteral("9"));
    grid.SetText(1, 1, QStringLiteral("10"));
    Choose(ProcFrequencies);
    Choose(ProcDescriptives);
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("10"));
}

TEST_F(SwitchingProcedures, a_lower_data_limit_trims_the_saved_cells_to_the_new_grid)
{
    // Row 1500, column 11 lies beyond a 100-case grid and is dropped from the saved cells when the
    // limit falls, while row 50 fits and survives even after the default limit returns.
    Choose(ProcOlsRegression);
    grid.SetText(50, 3, QStringLiteral("kept"));
    grid.SetText(1500, 11, QStringLiteral("dropped"));
    Choose(ProcDescriptives);

    Shared().RowLimit = 102;  // the Data Manager's Set with a limit of 100 cases
    Shared().RestoreSavedGrid = false;
    SetupProcedure();
    Choose(ProcOlsRegression);
    ASSERT_EQ(grid.RowCount(), 101);
    EXPECT_EQ(grid.Text(50, 3), QStringLiteral("kept"));

    // Back at the default limit the grid has 2001 rows again, yet row 1500 stays empty because the
    // trim already removed it.
    Shared().RowLimit = DefaultRowLimit;
    Choose(ProcFrequencies);
    Choose(ProcOlsRegression);
    ASSERT_EQ(grid.RowCount(), 2001);
    EXPECT_EQ(grid.Text(50, 3), QStringLiteral("kept"));
    EXPECT_TRUE(grid.Text(1500, 11).isEmpty());
}

TEST_F(SwitchingProcedures, a_procedure_outside_the_catalogue_saves_and_restores_nothing)
{
    Choose(ProcDescriptives);
    grid.SetText(1, 1, QStringLiteral("1"));
    // With -2 current the grid is emptied to 0 rows; neither the rows and stray text added
    // afterwards nor the Descriptives value typed before may reach the store for any procedure.
    Shared().CurrentProcedure = -2;
    SetupProcedure();
    EXPECT_EQ(grid.RowCount(), 0);
    grid.AddRow(QStringLiteral("x"));
    grid.AddRow(QStringLiteral("y"));
    grid.SetText(1, 1, QStringLiteral("stray"));
    Choose(ProcFrequencies);
    for (int procedure = 0; procedure < ProcedureCount; ++procedure) {
        EXPECT_EQ(SavedGridStore().Find(procedure), nullptr) << procedure;
    }
}
