// Taking in a read store, Clear All and Load, with a fake main window.

#include "DataTestSupport.h"

#include "CaseName.h"
#include "PrintTo.h"

#include "data/DataManager.h"
#include "grid/GridState.h"

using namespace veltrona;
using namespace veltrona::testing;

namespace {

// A store of `variables` columns named v1, v2, ... and `cases` rows whose
// cell (i, j) reads "i.j".
DataStore MakeStore(int variables, int cases, int caseLimit = 2000)
{
    // Builds the heading line first, then one line per case, so MakeStore(2, 2) yields
    // "v1,v2\n1.1,1.2\n2.1,2.2\n". The tests below read that heading back as row 0 of the store
    // and of the grid.
    QByteArray bytes;
    for (int j = 1; j <= variables; ++j)
        bytes += (j > 1 ? "," : "") + QByteArray("v") + QByteArray::number(j);
    bytes += "\n";
    for (int i = 1; i <= cases; ++i) {
        for (int j = 1; j <= variables; ++j)
            bytes += (j > 1 ? "," : "") + QByteArray::number(i) + "." + QByteArray::number(j);
        bytes += "\n";
    }
    // Only the store is kept from the read, and caseLimit is handed to the reader as given. The
    // heading counts as a row, so MakeStore(2, 5) gives Rows() of 6.
    return ReadDelimited(bytes, CommaSeparator, caseLimit).store;
}

class DataManagerOperations : public DataManagerFixture
{
protected:
    // The lists the operations act on. Each test gets a fresh fixture, and so fresh lists.
    VariableLists lists;

    void SetUp() override
    {
        DataManagerFixture::SetUp();
        // Set to -1 so the tests can tell a Load that records its procedure from a refused Load
        // that leaves -1 in place.
        Shared().ListsProcedure = -1;
    }
    // A new store read by a dropped file, as the window would show it.
    void Read(DataStore store, ListsFitted when = ListsFitted::AfterFilling)
    {
        // AfterFilling by default. The Clear All test shows that fitting the lists before the
        // store is filled leaves Clear All disabled.
        TakeStoreRead(lists, std::move(store), when);
    }
    void PickAnalysis(int column)
    {
        // The tests count columns from 1, while PickVariable takes a 0-based index, so
        // PickAnalysis(2) picks v2.
        lists.PickVariable(column - 1);
        lists.AddToAnalysis();
    }
    void PickIndependent(int column)
    {
        lists.PickVariable(column - 1);
        // Dropping on the independent list depends on the current procedure, which Choose set.
        lists.DropOnIndependent(Shared().CurrentProcedure);
    }
    QStringList Column(int column, int firstRow, int lastRow) const
    {
        QStringList texts;
        // The range is inclusive, so Column(1, 0, 2) gives the heading in row 0 and the first two
        // cases.
        for (int row = firstRow; row <= lastRow; ++row)
            texts << grid.Text(row, column);
        return texts;
    }
};

// ---- Reads ----

TEST_F(DataManagerOperations, a_read_replaces_the_store_and_empties_the_lists)
{
    Choose(ProcCorrelation);
    view.status = QStringLiteral("hint");
    // A first read with picks made, so the second read can be seen to undo them.
    Read(MakeStore(3, 2));
    PickAnalysis(1);
    PickIndependent(2);
    ASSERT_EQ(DataManager().PickedColumn, 2);

    Read(MakeStore(2, 5));
    EXPECT_EQ(StoreColumns(), 2);
    // Six rows: the heading row plus five cases.
    EXPECT_EQ(DataManager().store.Rows(), 6);
    EXPECT_EQ(lists.variables.size(), 2u);
    EXPECT_EQ(lists.variables[1].name, QStringLiteral("v2"));
    // The column number is kept as text.
    EXPECT_EQ(lists.variables[1].column, QStringLiteral("2"));
    EXPECT_TRUE(lists.analysis.empty());
    EXPECT_EQ(lists.IndependentCount(), 0);
    EXPECT_EQ(DataManager().PickedColumn, 0);
    EXPECT_EQ(DataManager().PickedName, QString());
    EXPECT_EQ(view.dropPicture, DropTargetPicture::StoreHasData);
    // The readers leave the grid, DataEntered and the status line alone.
    EXPECT_FALSE(Shared().DataEntered);
    EXPECT_EQ(view.status, QStringLiteral("hint"));
}

TEST_F(DataManagerOperations, clear_all_is_set_by_when_the_lists_are_fitted)
{
    Choose(ProcDescriptives);
    Read(MakeStore(2, 1), ListsFitted::BeforeFilling);
    // Fitted before filling, the lists see an empty store and disable Clear All. Fitted after
    // filling, they see two columns and enable it.
    EXPECT_FALSE(lists.clearAllEnabled);
    Read(MakeStore(2, 1), ListsFitted::AfterFilling);
    EXPECT_TRUE(lists.clearAllEnabled);
}

TEST_F(DataManagerOperations, a_read_without_variables_gives_the_picture_set_up_would)
{
    Choose(ProcDescriptives);
    Read(MakeStore(2, 1));
    // A default DataStore has no columns, which takes the drop target back to the picture it shows
    // before any read.
    Read(DataStore());
    EXPECT_EQ(StoreColumns(), 0);
    EXPECT_TRUE(lists.variables.empty());
    EXPECT_EQ(view.dropPicture, DropTargetPicture::StoreEmpty);
    EXPECT_TRUE(view.dropEnabled);

    // With ProcTTest1 chosen, the same empty read gives NotAvailable and disables dropping.
    Choose(ProcTTest1);
    Read(DataStore());
    EXPECT_EQ(view.dropPicture, DropTargetPicture::NotAvailable);
    EXPECT_FALSE(view.dropEnabled);
}

TEST_F(DataManagerOperations, clear_all_empties_everything_but_the_headings_and_the_grid)
{
    Choose(ProcWeightedMean);
    Read(MakeStore(2, 3));
    PickAnalysis(1);
    // A typed cell, to show that Clear All leaves the grid as it is.
    grid.SetText(1, 1, QStringLiteral("typed"));
    ClearDataManager(lists);
    EXPECT_EQ(StoreColumns(), 0);
    EXPECT_EQ(DataManager().store.Rows(), 0);
    EXPECT_TRUE(lists.variables.empty());
    EXPECT_TRUE(lists.analysis.empty());
    EXPECT_EQ(DataManager().PickedColumn, 0);
    EXPECT_FALSE(lists.loadEnabled);
    EXPECT_FALSE(lists.clearAllEnabled);
    EXPECT_EQ(view.dropPicture, DropTargetPicture::StoreEmpty);
    // The Weighted Mean heading survives the clear.
    EXPECT_EQ(DataManager().AnalysisHeading, QStringLiteral("Mean"));
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("typed"));

    // With an empty store it does the same.
    ClearDataManager(lists);
    // Clearing an already empty store still leaves Clear All disabled.
    EXPECT_FALSE(lists.clearAllEnabled);
}

// ---- Load ----

TEST_F(DataManagerOperations, descriptives_loads_the_analysis_variable_into_column_1)
{
    Choose(ProcDescriptives);
    Read(MakeStore(3, 10));
    PickAnalysis(2);
    // Cleared so the UpdateToolbarState check sees only calls made by Load.
    view.calls.clear();
    ASSERT_EQ(LoadVariablesIntoGrid(lists), LoadOutcome::Loaded);
    // Row 0 takes the variable name, and the later rows take its cases in store order.
    EXPECT_EQ(Column(1, 0, 2), (QStringList{"v2", "1.2", "2.2"}));
    EXPECT_EQ(grid.Text(10, 1), QStringLiteral("10.2"));
    // Ten cases fill rows 1 to 10, so row 11 stays empty.
    EXPECT_EQ(grid.Text(11, 1), QString());
    // The status counts every store variable, three here, not just the one loaded.
    EXPECT_EQ(view.status, QStringLiteral("Ready: 3 variables and 10 observations available for analysis."));
    EXPECT_EQ(Shared().ListsProcedure, ProcDescriptives);
    EXPECT_TRUE(Shared().DataEntered);
    EXPECT_TRUE(Shared().RestoreSavedGrid);  // set again by set-up
    EXPECT_TRUE(view.calls.contains(QStringLiteral("UpdateToolbarState")));
    EXPECT_EQ(view.dropPicture, DropTargetPicture::StoreHasData);
}

TEST_F(DataManagerOperations, load_lays_the_grid_out_anew_without_the_saved_cells)
{
    Choose(ProcDescriptives);
    // The typed cell is saved when another procedure is chosen and put back on the return, which
    // the ASSERT confirms before Load lays the grid out anew.
    grid.SetText(15, 1, QStringLiteral("typed"));
    Choose(ProcFrequencies);
    Choose(ProcDescriptives);
    ASSERT_EQ(grid.Text(15, 1), QStringLiteral("typed"));
    Read(MakeStore(1, 3));
    PickAnalysis(1);
    LoadVariablesIntoGrid(lists);
    EXPECT_EQ(grid.Text(15, 1), QString());
    EXPECT_EQ(grid.Text(3, 1), QStringLiteral("3.1"));
}

TEST_F(DataManagerOperations, one_variable_is_reported_in_the_singular)
{
    Choose(ProcFrequencies);
    Read(MakeStore(1, 4));
    PickAnalysis(1);
    LoadVariablesIntoGrid(lists);
    EXPECT_EQ(view.status, QStringLiteral("Ready: 1 variable and 4 observations available for analysis."));
}

TEST_F(DataManagerOperations, ols_loads_the_independents_in_list_order)
{
    Choose(ProcOlsRegression);
    Read(MakeStore(5, 3));
    // v5 is the dependent. v3, v1 and v4 are then added as independents in that order, and they
    // land in grid columns 2, 3 and 4.
    PickAnalysis(5);
    for (int column : {3, 1, 4})
        PickIndependent(column);
    ASSERT_EQ(LoadVariablesIntoGrid(lists), LoadOutcome::Loaded);
    EXPECT_EQ(grid.Text(0, 1), QStringLiteral("v5"));
    EXPECT_EQ(Column(2, 0, 1), (QStringList{"v3", "1.3"}));
    EXPECT_EQ(Column(3, 0, 1), (QStringList{"v1", "1.1"}));
    // Rows 2 and 3 of column 4 hold cases 2 and 3 of v4.
    EXPECT_EQ(Column(4, 2, 3), (QStringList{"2.4", "3.4"}));
    // Columns 5 to 11 stay empty below the heading. The streamed column number names any column
    // that fails.
    for (int column = 5; column <= 11; ++column)
        EXPECT_EQ(Column(column, 1, 3), (QStringList{"", "", ""})) << column;
}

TEST_F(DataManagerOperations, weighted_mean_loads_only_the_first_independent_row)
{
    Choose(ProcWeightedMean);
    Read(MakeStore(3, 2));
    PickAnalysis(1);
    PickIndependent(2);
    // Index 2 is v3, the third store column.
    lists.PickVariable(2);
    lists.IndependentHeadingPressed(ProcWeightedMean);  // a second row, by heading
    ASSERT_EQ(lists.IndependentCount(), 2);
    LoadVariablesIntoGrid(lists);
    EXPECT_EQ(Column(2, 0, 2), (QStringList{"v2", "1.2", "2.2"}));
    // The second independent row, v3, is not loaded into column 3.
    EXPECT_EQ(grid.Text(1, 3), QString());
}

TEST_F(DataManagerOperations, a_form_is_laid_out_empty_and_the_store_still_reported)
{
    Choose(ProcTTest1);
    // The form's own label cell, kept so it can be compared after Load.
    const QString labelCell = grid.Text(0, 1);
    Read(MakeStore(2, 7));
    PickAnalysis(1);
    // Typed into the form, to show that Load empties it.
    grid.SetText(1, 1, QStringLiteral("25"));
    ASSERT_EQ(LoadVariablesIntoGrid(lists), LoadOutcome::Loaded);
    EXPECT_EQ(grid.Text(1, 1), QString());
    EXPECT_EQ(grid.Text(0, 1), labelCell);
    EXPECT_EQ(view.status, QStringLiteral("Ready: 2 variables and 7 observations available for analysis."));
    EXPECT_EQ(view.dropPicture, DropTargetPicture::StoreHasData);
}

TEST_F(DataManagerOperations, names_only_load_the_names_and_report_no_observations)
{
    Choose(ProcDescriptives);
    // With zero cases, a store that holds only the heading still counts as having data.
    Read(MakeStore(2, 0));
    EXPECT_EQ(view.dropPicture, DropTargetPicture::StoreHasData);
    PickAnalysis(2);
    LoadVariablesIntoGrid(lists);
    EXPECT_EQ(Column(1, 0, 1), (QStringList{"v2", ""}));
    EXPECT_EQ(view.status, QStringLiteral("Ready: 2 variables and 0 observations available for analysis."));
}

TEST_F(DataManagerOperations, a_refused_load_changes_nothing)
{
    Choose(ProcCorrelation);
    Read(MakeStore(2, 3));
    grid.SetText(1, 1, QStringLiteral("typed"));
    view.calls.clear();
    view.status = QStringLiteral("hint");
    EXPECT_EQ(LoadVariablesIntoGrid(lists), LoadOutcome::ListsIncomplete);  // nothing chosen
    PickAnalysis(1);
    EXPECT_EQ(LoadVariablesIntoGrid(lists), LoadOutcome::ListsIncomplete);  // no X variable
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("typed"));
    EXPECT_EQ(view.status, QStringLiteral("hint"));
    EXPECT_TRUE(view.calls.isEmpty());
    EXPECT_FALSE(Shared().DataEntered);
    EXPECT_EQ(Shared().ListsProcedure, -1);
}

TEST_F(DataManagerOperations, an_empty_store_loads_nothing)
{
    Choose(ProcDescriptives);
    grid.SetText(1, 1, QStringLiteral("typed"));
    // There is no Read here, so the store is empty and Load refuses without touching the grid.
    EXPECT_EQ(LoadVariablesIntoGrid(lists), LoadOutcome::StoreEmpty);
    EXPECT_EQ(view.dropPicture, DropTargetPicture::StoreEmpty);
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("typed"));
}

TEST_F(DataManagerOperations, a_variable_added_before_any_click_loads_empty_texts)
{
    Choose(ProcDescriptives);
    Read(MakeStore(2, 2));
    lists.AddToAnalysis();  // "" and "0"
    ASSERT_EQ(LoadVariablesIntoGrid(lists), LoadOutcome::Loaded);
    // The heading and both case cells all load as empty texts.
    EXPECT_EQ(Column(1, 0, 2), (QStringList{"", "", ""}));
}

TEST_F(DataManagerOperations, a_store_read_under_a_higher_limit_fills_the_grid_to_its_last_row)
{
    // Raised only for the read, then set back to DefaultRowLimit before Load. The grid then stops
    // at 2,000 cases plus the heading, and the status reports 2,000 rather than the 2,500 held.
    Shared().RowLimit = 3002;
    Choose(ProcDescriptives);
    Read(MakeStore(1, 2500, 3000));
    ASSERT_EQ(DataManager().store.Rows(), 2501);
    Shared().RowLimit = DefaultRowLimit;
    PickAnalysis(1);
    LoadVariablesIntoGrid(lists);
    EXPECT_EQ(grid.RowCount(), 2001);
    EXPECT_EQ(grid.Text(2000, 1), QStringLiteral("2000.1"));
    EXPECT_EQ(view.status, QStringLiteral("Ready: 1 variable and 2000 observations available for analysis."));
}

}  // namespace
