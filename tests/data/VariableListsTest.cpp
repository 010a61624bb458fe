// The rules of the Data Manager's three lists, on the lists' model.

#include "DataTestSupport.h"

#include "CaseName.h"
#include "PrintTo.h"

#include "data/VariableLists.h"

using namespace veltrona;
using namespace veltrona::testing;

namespace {

// Gathers each row's name in row order and keeps duplicates, so an independent list holding b
// twice gives {"b", "b"}.
QStringList Names(const std::vector<VariableRow> &rows)
{
    QStringList names;
    for (const VariableRow &row : rows)
        names << row.name;
    return names;
}

// A window's lists over a store of the variables a, b and c.
class Lists : public ::testing::Test
{
protected:
    // A fresh model for each test, because gtest builds a new fixture object for every test.
    VariableLists lists;

    // The order matters: the shared store is read first, the variable list is then filled from it,
    // and only then is ListsProcedure reset. With ListsProcedure at -1, the first fitting never
    // treats the lists as loaded for the procedure being fitted.
    void SetUp() override
    {
        // Three variables, a, b and c, which the list holds at columns 1, 2 and 3 (see the
        // reordering test, where c picks column 3).
        DataManager().store = ReadDelimited("a,b,c\n1,2,3\n", CommaSeparator).store;
        lists.ListStoreVariables(DataManager().store);
        Shared().ListsProcedure = -1;  // as a new window sets it
    }
    // A click on the variable list's row of this name.
    void Pick(const QString &name)
    {
        // Every row whose name matches gets its own PickVariable call, so with duplicate names the
        // last match ends up picked. A name no row holds makes no call at all.
        for (int row = 0; row < static_cast<int>(lists.variables.size()); ++row) {
            if (lists.variables[static_cast<size_t>(row)].name == name)
                lists.PickVariable(row);
        }
    }
    // The shared CurrentProcedure and Configure's argument are given the same procedure.
    void Fit(int procedure)
    {
        Shared().CurrentProcedure = procedure;
        lists.Configure(procedure);
    }
};

// What a fitting is expected to show. One-variable procedures (Weighted Mean, Goodness of Fit,
// Correlation) get an independent list 42 high. The ten-variable regressions get 206.
struct FitCase
{
    const char *label;
    int procedure;
    QString analysisHeading;
    QString independentHeading;
    bool independentVisible;
    int independentHeight;
};

class ListsFitted : public Lists, public ::testing::WithParamInterface<FitCase>
{
};

// Runs with ListsProcedure at -1, as a new window leaves it, so nothing loaded is kept.
TEST_P(ListsFitted, by_procedure_in_a_new_window)
{
    const FitCase &c = GetParam();
    Fit(c.procedure);
    EXPECT_EQ(lists.analysisHeadingShown, c.analysisHeading);
    EXPECT_EQ(lists.independentHeadingShown, c.independentHeading);
    EXPECT_EQ(lists.independentVisible, c.independentVisible);
    EXPECT_EQ(lists.independentHeight, c.independentHeight);
}

// Frequencies and Descriptives keep the default headings with the independent list hidden. A form
// procedure such as ProcZScore keeps the same headings but leaves the list visible.
INSTANTIATE_TEST_SUITE_P(
    VariableLists, ListsFitted,
    ::testing::Values(
        FitCase{"Frequencies", ProcFrequencies, "Analysis Variable", "Independent Variables", false, 206},
        FitCase{"Descriptives", ProcDescriptives, "Analysis Variable", "Independent Variables", false, 206},
        FitCase{"Weighted Mean", ProcWeightedMean, "Mean", "Count", true, 42},
        FitCase{"Goodness of Fit", ProcGoodnessOfFit, "Observed", "Expected", true, 42},
        FitCase{"Correlation", ProcCorrelation, "Y Variable", "X Variable", true, 42},
        FitCase{"OLS", ProcOlsRegression, "Dependent", "Independent", true, 206},
        FitCase{"Logistic", ProcLogisticRegression, "Dependent", "Independent", true, 206},
        FitCase{"a form keeps the design", ProcZScore, "Analysis Variable", "Independent Variables", true, 206}),
    [](const ::testing::TestParamInfo<FitCase> &info) { return CaseName(info.param.label); });

// ---- The variable list filled from a store ----

// The store's names line, and the rows the variable list then holds as
// "name|column".
struct ListingCase
{
    // Case name, which CaseName turns into the gtest parameter name.
    const char *label;
    QChar separator;
    // Count of variables passed to DataStore::Start; fields past it on the names line are not
    // listed.
    int columns;
    QString namesLine;
    QStringList rows;
};

// `count` variables named v1, v2, ... joined by commas, and their rows.
ListingCase ManyVariables(int count)
{
    // For example, count 3 gives the names line "v1,v2,v3" and the rows {"v1|1", "v2|2", "v3|3"}.
    ListingCase c{"many variables", CommaSeparator, count, {}, {}};
    for (int j = 1; j <= count; ++j) {
        // The comma goes before every name but the first, so no field is empty.
        c.namesLine += (j > 1 ? "," : "") + QStringLiteral("v%1").arg(j);
        // Both %1 markers take the same argument, so the name and the column share j.
        c.rows << QStringLiteral("v%1|%1").arg(j);
    }
    return c;
}

class VariableListing : public Lists, public ::testing::WithParamInterface<ListingCase>
{
};

// A new store replaces every row and leaves no row selected; the analysis
// and independent lists are not the variable list's.
TEST_P(VariableListing, holds_the_names_line_in_column_order)
{
    const ListingCase &c = GetParam();
    // A row is picked and added to the analysis list before relisting, so the test can show that
    // relisting clears the selection but not the analysis list.
    Pick("b");
    lists.AddToAnalysis();
    // Row 1 is b's, counting rows from 0.
    ASSERT_EQ(lists.selectedVariable, 1);

    DataStore store;
    // The names line is followed by one data row.
    store.Start(c.columns, c.separator);
    store.AppendRow(c.namesLine);
    store.AppendRow(QStringLiteral("1"));
    lists.ListStoreVariables(store);

    QStringList rows;
    for (const VariableRow &row : lists.variables)
        rows << row.name + u'|' + row.column;
    EXPECT_EQ(rows, c.rows);
    // Relisting drops the selection, even when the old row index would still exist.
    EXPECT_EQ(lists.selectedVariable, -1);
    EXPECT_EQ(Names(lists.analysis), QStringList{"b"});
    // A click still picks the row's own variable.
    lists.PickVariable(c.columns - 1);
    // Clicking the last row must report that row's own name and column. In the "empty names" case
    // that is an empty name and column 4.
    EXPECT_EQ(DataManager().PickedName, c.rows.last().section(u'|', 0, 0));
    EXPECT_EQ(DataManager().PickedColumn, c.columns);
}

// With tab separators each field keeps its blanks: " x \ty y\t" gives " x ", "y y" and an empty
// third name. A names line shorter than the column count is padded with empty names, and a longer
// one is cut.
INSTANTIATE_TEST_SUITE_P(
    VariableLists, VariableListing,
    ::testing::Values(
        ListingCase{"comma names", CommaSeparator, 3, "x,y,z", {"x|1", "y|2", "z|3"}},
        ListingCase{"tab names keep their blanks", TabSeparator, 3, " x \ty y\t", {" x |1", "y y|2", "|3"}},
        ListingCase{"empty names are rows of their own", CommaSeparator, 4, ",b,,", {"|1", "b|2", "|3", "|4"}},
        ListingCase{"a short names line lists empty names", CommaSeparator, 3, "a", {"a|1", "|2", "|3"}},
        ListingCase{"fields beyond the variables are not listed", CommaSeparator, 2, "a,b,c,d", {"a|1", "b|2"}},
        ListingCase{"one variable", CommaSeparator, 1, "only", {"only|1"}},
        ManyVariables(5000)),
    [](const ::testing::TestParamInfo<ListingCase> &info) { return CaseName(info.param.label); });

// An empty store clears the list and the selection, even though a was picked before.
TEST_F(Lists, an_empty_store_lists_nothing)
{
    Pick("a");
    lists.ListStoreVariables(DataStore());
    EXPECT_TRUE(lists.variables.empty());
    EXPECT_EQ(lists.selectedVariable, -1);
}

// A form procedure fitted after Weighted Mean keeps Mean, Count, the height of 42 and the visible
// list. It does not return to the defaults.
TEST_F(Lists, a_form_procedure_keeps_what_the_last_fitting_gave)
{
    Fit(ProcWeightedMean);
    Fit(ProcTTest1);
    EXPECT_EQ(lists.analysisHeadingShown, QStringLiteral("Mean"));
    EXPECT_EQ(lists.independentHeadingShown, QStringLiteral("Count"));
    EXPECT_EQ(lists.independentHeight, 42);
    EXPECT_TRUE(lists.independentVisible);
}

TEST_F(Lists, fitting_keeps_the_choice_only_for_the_procedure_it_was_loaded_for)
{
    Fit(ProcCorrelation);
    Pick("a");
    lists.AddToAnalysis();
    lists.DropOnIndependent(ProcCorrelation);
    Shared().ListsProcedure = ProcCorrelation;  // as Load leaves it

    // Same procedure as the load: the analysis row, the independent row and Load all stay.
    Fit(ProcCorrelation);
    EXPECT_EQ(Names(lists.analysis), QStringList{"a"});
    EXPECT_EQ(lists.IndependentCount(), 1);
    EXPECT_TRUE(lists.loadEnabled);

    // Any other procedure empties both chosen lists and turns Load off, but leaves the variable
    // list as it was.
    Fit(ProcWeightedMean);
    EXPECT_TRUE(lists.analysis.empty());
    EXPECT_EQ(lists.IndependentCount(), 0);
    EXPECT_FALSE(lists.loadEnabled);
    EXPECT_EQ(Names(lists.variables), (QStringList{"a", "b", "c"}));
}

// clearAllEnabled follows the shared store at fitting time. Emptying DataManager().store between
// two fittings turns it off.
TEST_F(Lists, clear_all_follows_the_store_when_fitting)
{
    Fit(ProcDescriptives);
    EXPECT_TRUE(lists.clearAllEnabled);
    DataManager().store = DataStore();
    Fit(ProcDescriptives);
    EXPECT_FALSE(lists.clearAllEnabled);
}

struct DropCase
{
    const char *label;
    int procedure;
    // How many drops are attempted; rows is how many of them the independent list should hold.
    int drops;
    int rows;
};

class IndependentDrops : public Lists, public ::testing::WithParamInterface<DropCase>
{
};

// Drops past the procedure's limit are ignored. Load stays off throughout because the analysis
// list is empty.
TEST_P(IndependentDrops, are_taken_while_the_procedure_has_room)
{
    const DropCase &c = GetParam();
    Fit(c.procedure);
    Pick("b");
    for (int i = 0; i < c.drops; ++i)
        lists.DropOnIndependent(c.procedure);
    EXPECT_EQ(lists.IndependentCount(), c.rows);
    EXPECT_FALSE(lists.loadEnabled);
}

// For example, OLS with 11 drops keeps 10 rows, Correlation with 3 drops keeps 1, and Descriptives
// and a form keep none.
INSTANTIATE_TEST_SUITE_P(VariableLists, IndependentDrops,
                         ::testing::Values(DropCase{"Weighted Mean takes one", ProcWeightedMean, 2, 1},
                                           DropCase{"Goodness of Fit takes one", ProcGoodnessOfFit, 2, 1},
                                           DropCase{"Correlation takes one", ProcCorrelation, 3, 1},
                                           DropCase{"OLS takes ten", ProcOlsRegression, 11, 10},
                                           DropCase{"Logistic takes ten", ProcLogisticRegression, 12, 10},
                                           DropCase{"Descriptives takes none", ProcDescriptives, 1, 0},
                                           DropCase{"a form takes none", ProcTTest1, 1, 0}),
                         [](const ::testing::TestParamInfo<DropCase> &info) { return CaseName(info.param.label); });

struct HeadingCase
{
    const char *label;
    int procedure;
    QStringList before;       // independent rows, all added from these names
    int selectedIndependent;  // -1: none
    // Whether the variable list has a row selected at the final press.
    bool variableSelected;
    // Names the independent list must hold after the final press.
    QStringList after;
};

class IndependentHeading : public Lists, public ::testing::WithParamInterface<HeadingCase>
{
};

TEST_P(IndependentHeading, press_is_decided_by_the_selections)
{
    const HeadingCase &c = GetParam();
    Fit(c.procedure);
    // Each name is picked and added by a heading press, so the list is built the same way the
    // final press works.
    for (const QString &name : c.before) {
        Pick(name);
        lists.IndependentHeadingPressed(c.procedure);
    }
    Pick("c");  // the heading now shows "[+] " whatever the press does
    lists.selectedIndependent = c.selectedIndependent;
    // Row 2 is c's, so the selection agrees with the Pick just made.
    lists.selectedVariable = c.variableSelected ? 2 : -1;
    lists.IndependentHeadingPressed(c.procedure);
    EXPECT_EQ(Names(lists.independent), c.after);
}

// With both a variable and an independent row selected: Weighted Mean swaps the row for c, OLS
// removes the row, and a form ignores the press. With no independent row selected the press adds
// c, unless no variable is selected either. OLS stops adding at ten rows.
INSTANTIATE_TEST_SUITE_P(
    VariableLists, IndependentHeading,
    ::testing::Values(
        HeadingCase{"Weighted Mean replaces the selected row", ProcWeightedMean, {"b"}, 0, true, {"c"}},
        HeadingCase{"OLS removes the selected row", ProcOlsRegression, {"a", "b"}, 0, true, {"b"}},
        HeadingCase{"a form leaves a selected row", ProcTTest1, {"b"}, 0, true, {"b"}},
        HeadingCase{"no row selected adds for every procedure", ProcWeightedMean, {"b"}, -1, true, {"b", "c"}},
        HeadingCase{"nothing selected anywhere changes nothing", ProcOlsRegression, {"a"}, -1, false, {"a"}},
        HeadingCase{"ten rows take no more", ProcOlsRegression,
                    {"a", "a", "a", "a", "a", "a", "a", "a", "a", "a"}, -1, true,
                    {"a", "a", "a", "a", "a", "a", "a", "a", "a", "a"}}),
    [](const ::testing::TestParamInfo<HeadingCase> &info) { return CaseName(info.param.label); });

// Replacing keeps the count at one. Removing then empties the list, and a drop refills it with c,
// which is still picked.
TEST_F(Lists, a_replaced_independent_row_can_be_removed_and_dropped_again)
{
    Fit(ProcWeightedMean);
    Pick("b");
    lists.DropOnIndependent(ProcWeightedMean);
    Pick("c");
    lists.selectedIndependent = 0;
    lists.IndependentHeadingPressed(ProcWeightedMean);
    EXPECT_EQ(lists.IndependentCount(), 1);
    lists.selectedIndependent = 0;
    lists.RemoveSelectedIndependent();
    EXPECT_EQ(lists.IndependentCount(), 0);
    lists.DropOnIndependent(ProcWeightedMean);
    EXPECT_EQ(Names(lists.independent), QStringList{"c"});
}

// Neither DropOnIndependent nor AddToAnalysis selects its new row, so both removes do nothing
// until a row index is set.
TEST_F(Lists, removing_needs_a_selected_row)
{
    Fit(ProcOlsRegression);
    Pick("a");
    lists.AddToAnalysis();
    lists.DropOnIndependent(ProcOlsRegression);
    lists.RemoveSelectedIndependent();
    lists.RemoveSelectedAnalysis();
    EXPECT_EQ(lists.IndependentCount(), 1);
    EXPECT_EQ(lists.analysis.size(), 1u);
    EXPECT_TRUE(lists.loadEnabled);

    // Load follows the analysis list only.
    lists.selectedIndependent = 0;
    lists.RemoveSelectedIndependent();
    EXPECT_TRUE(lists.loadEnabled);
    lists.selectedAnalysis = 0;
    lists.RemoveSelectedAnalysis();
    EXPECT_TRUE(lists.analysis.empty());
    EXPECT_FALSE(lists.loadEnabled);
}

// A second add replaces the analysis row instead of appending one, and the column is kept as text
// ("2" for b).
TEST_F(Lists, the_analysis_list_holds_the_variable_picked_last)
{
    Fit(ProcOlsRegression);
    Pick("a");
    lists.AddToAnalysis();
    Pick("b");
    lists.AddToAnalysis();
    ASSERT_EQ(lists.analysis.size(), 1u);
    EXPECT_EQ(lists.analysis.front().name, QStringLiteral("b"));
    EXPECT_EQ(lists.analysis.front().column, QStringLiteral("2"));
    // The same variable may stand in both lists, and twice among the
    // independents of a regression.
    lists.DropOnIndependent(ProcOlsRegression);
    lists.DropOnIndependent(ProcOlsRegression);
    EXPECT_EQ(Names(lists.independent), (QStringList{"b", "b"}));
}

// The fixture leaves no variable selected. An add then stores an empty name with column "0", and
// Load still turns on.
TEST_F(Lists, a_heading_press_before_any_click_adds_an_empty_variable)
{
    Fit(ProcDescriptives);
    lists.AddToAnalysis();
    ASSERT_EQ(lists.analysis.size(), 1u);
    EXPECT_EQ(lists.analysis.front().name, QString());
    EXPECT_EQ(lists.analysis.front().column, QStringLiteral("0"));
    EXPECT_TRUE(lists.loadEnabled);
}

// The column moves with the row: after c moves to the front, row 0 still picks column 3.
TEST_F(Lists, a_reordered_variable_list_picks_the_rows_own_column)
{
    lists.MoveVariable(2, 0);
    ASSERT_EQ(Names(lists.variables), (QStringList{"c", "a", "b"}));
    lists.PickVariable(0);
    EXPECT_EQ(DataManager().PickedName, QStringLiteral("c"));
    EXPECT_EQ(DataManager().PickedColumn, 3);
}

// Once a variable is picked, both headings show the "[+] " prefix. After AnalysisClicked and
// IndependentClicked they show "[-] ", and a new fitting drops the prefix.
TEST_F(Lists, headings_show_what_a_press_would_do)
{
    Fit(ProcWeightedMean);
    Pick("a");
    EXPECT_EQ(lists.analysisHeadingShown, QStringLiteral("[+] Mean"));
    EXPECT_EQ(lists.independentHeadingShown, QStringLiteral("[+] Count"));
    lists.AnalysisClicked();
    lists.IndependentClicked();
    EXPECT_EQ(lists.analysisHeadingShown, QStringLiteral("[-] Mean"));
    EXPECT_EQ(lists.independentHeadingShown, QStringLiteral("[-] Count"));
    Fit(ProcWeightedMean);
    EXPECT_EQ(lists.analysisHeadingShown, QStringLiteral("Mean"));
}

// Moving the selected row from 0 to 2 moves the selection with it, so row 2 is still a.
TEST_F(Lists, a_moved_row_keeps_its_selection)
{
    Fit(ProcOlsRegression);
    for (const char *name : {"a", "b", "c"}) {
        Pick(QString::fromLatin1(name));
        lists.DropOnIndependent(ProcOlsRegression);
    }
    lists.selectedIndependent = 0;
    lists.MoveIndependent(0, 2);
    EXPECT_EQ(Names(lists.independent), (QStringList{"b", "c", "a"}));
    EXPECT_EQ(lists.selectedIndependent, 2);
}

}  // namespace
