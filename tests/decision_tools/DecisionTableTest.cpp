/*
 * Checks the decision table calculator from its grid plan to its finished report. The plan tests
 * call CreateTablePlan, ExampleTablePlan and ArrowTarget directly for a 680 by 380 tab. The run
 * tests go through DecisionTableRunTest, which types counts and cells into a fake tab, calls
 * CreateDecisionTable or LoadDecisionTableExample, then RunDecisionTable with the busy flag held
 * as the main window holds it. Results are read back from the fake tab, the shared OutputText, the
 * fake log view and the decision-tool state. In that state the example's problem text waits until
 * a run that passes uses it up.
 */
#include "decision_tools/DecisionTable.h"

#include "DecisionRunTest.h"
#include "FakeDecisionToolWindow.h"
#include "FakeOutputLogView.h"
#include "PrintTo.h"
#include "base/SharedState.h"
#include "decision_tools/DecisionTableGrid.h"
#include "decision_tools/DecisionToolReport.h"
#include "decision_tools/DecisionToolState.h"
#include "output/OutputLog.h"
#include "output/OutputState.h"

#include <gtest/gtest.h>

using namespace veltrona;
using veltrona::testing::FakeDecisionToolWindow;
using veltrona::testing::FakeOutputLogView;

namespace {

// A tab 680 wide and 380 high; every width cap checked below is 660, the tab's width less 20.
const DecisionGridRoom Tab680x380{680, 380, 220};

// ---------------------------------------------------------------------------
// The grid's shape

TEST(DecisionGridPlan, create_table_of_2_by_2_on_a_680_by_380_tab)
{
    // Two states give four columns: the label column, one per state and Expected Value. The plan
    // presets one cell beyond the row labels, the corner at row 0, column 3.
    const DecisionGridPlan plan = CreateTablePlan(2, 2, Tab680x380);
    EXPECT_EQ(plan.columns, 4);
    EXPECT_EQ(plan.columnWidth, 110);
    EXPECT_EQ(plan.rightAlignedColumns, 4);
    EXPECT_EQ(plan.rowLabels,
              QStringList({"States of Nature", "Probability", "Alternative 1", "Alternative 2"}));
    ASSERT_EQ(plan.cells.size(), 1u);
    EXPECT_EQ(plan.cells[0].row, 0);
    EXPECT_EQ(plan.cells[0].column, 3);
    EXPECT_EQ(plan.cells[0].text, QStringLiteral("Expected Value"));
    EXPECT_TRUE(plan.dottedBorders);
    // One column wider than its four columns, below the limit of 660.
    EXPECT_EQ(plan.width, 550);
    EXPECT_EQ(plan.height, 150);
}

// Create Table's width is its columns plus one, times 110; the example's is its columns times 110;
// both stop at 660. With 3 states there are 5 columns: the example takes 550, and Create Table
// reaches 660 and stays there.
TEST(DecisionGridPlan, width_stops_at_the_tab_less_20)
{
    struct Case
    {
        int states;
        int createWidth;
        int exampleWidth;
    };
    const Case cases[] = {
        {0, 330, 220},
        {3, 660, 550},  // 110 x 6 is not less than 660
        {4, 660, 660},
        {6, 660, 660},  // 990: the grid scrolls
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.states);
        EXPECT_EQ(CreateTablePlan(c.states, 1, Tab680x380).width, c.createWidth);
        EXPECT_EQ(ExampleTablePlan(c.states, 1, Tab680x380).width, c.exampleWidth);
    }
}

// Three states give five columns, as in Create Table, but only four are right-aligned because the
// example's Expected Value column is left-aligned. Its 550 is the five columns with no extra one.
TEST(DecisionGridPlan, example_has_no_borders_and_a_left_aligned_last_column)
{
    const DecisionGridPlan plan = ExampleTablePlan(3, 2, Tab680x380);
    EXPECT_EQ(plan.columns, 5);
    EXPECT_EQ(plan.rightAlignedColumns, 4);
    EXPECT_FALSE(plan.dottedBorders);
    EXPECT_EQ(plan.width, 550);
    EXPECT_EQ(plan.height, 150);
}

// ArrowTarget gives the cell an arrow key moves to, or nullopt when the key must not move. Column
// 0 holds the row labels, so Left stops at column 1, yet Right from column 0 still steps into the
// grid. Row 0 can be reached because state names are typed there.
TEST(ArrowTarget, moves_within_the_grid_but_never_into_the_label_column)
{
    using G = GridArrow;
    struct Case
    {
        G arrow;
        GridCellPosition from;
        std::optional<GridCellPosition> to;
    };
    // A grid of 4 rows and 4 columns.
    const Case cases[] = {
        {G::Left, {2, 2}, GridCellPosition{2, 1}},
        {G::Left, {2, 1}, std::nullopt},
        {G::Left, {2, 0}, std::nullopt},
        {G::Right, {2, 2}, GridCellPosition{2, 3}},
        {G::Right, {0, 3}, std::nullopt},  // the "Expected Value" column
        {G::Right, {1, 0}, GridCellPosition{1, 1}},
        {G::Down, {2, 1}, GridCellPosition{3, 1}},
        {G::Down, {3, 1}, std::nullopt},
        {G::Up, {1, 2}, GridCellPosition{0, 2}},  // to the state name
        {G::Up, {0, 2}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.arrow) << " from " << c.from.row << "," << c.from.column);
        EXPECT_EQ(ArrowTarget(c.arrow, c.from, 4, 4), c.to);
    }
}

// ---------------------------------------------------------------------------
// Create Table, the example and runs on the fake tab

class DecisionTableRunTest : public veltrona::testing::DecisionRunTest
{
protected:
    // The decimals as the tab's layout leaves them.
    DecisionTableRunTest() { tab.fields[2] = QStringLiteral("0"); }

    // Fields 0 and 1 hold the counts of states and alternatives, and Create Table reads them from
    // the tab, so they are set first.
    void CreateTable(const char *states, const char *alternatives)
    {
        tab.fields[0] = QString::fromLatin1(states);
        tab.fields[1] = QString::fromLatin1(alternatives);
        CreateDecisionTable(tab);
    }

    // A table of the given probabilities and payoff rows, as typed.
    void TypeTable(const QStringList &probabilities, const QList<QStringList> &payoffs)
    {
        // The counts are the list sizes, so each probability gets a state column and each payoff
        // row gets an alternative.
        CreateTable(QByteArray::number(probabilities.size()).constData(),
                    QByteArray::number(payoffs.size()).constData());
        // Probabilities go in row 1 and payoffs from row 2 on, each starting at column 1 because
        // column 0 holds the row labels. For example, probabilities 0.5 and 0.5 land in cells
        // (1,1) and (1,2).
        for (int k = 0; k < probabilities.size(); ++k)
            tab.SetGridCell(1, k + 1, probabilities[k]);
        for (int j = 0; j < payoffs.size(); ++j)
            for (int k = 0; k < payoffs[j].size(); ++k)
                tab.SetGridCell(j + 2, k + 1, payoffs[j][k]);
    }

    // Field 2 holds the decimals. The busy flag is held around RunDecisionTable as the base
    // fixture's Run holds it around RunDecisionTool.
    void Run(const char *decimals = "0")
    {
        tab.fields[2] = QString::fromLatin1(decimals);
        Shared().CalculationBusy = true;
        RunDecisionTable(tab);
        Shared().CalculationBusy = false;
    }

    // The report split at each newline, so a report that ends in one gives an empty last item.
    QStringList ReportLines() const { return Shared().OutputText.split(QLatin1Char('\n')); }
};

// Counts keep their whole part, so 2.7 builds a 2 by 2 grid of four rows: state names,
// probabilities and two alternatives. Text that is no number counts as 0 with no message, and 200
// is still allowed.
TEST_F(DecisionTableRunTest, create_table_takes_whole_counts_and_refuses_counts_out_of_range)
{
    CreateTable("2.7", "2");
    EXPECT_EQ(DecisionTools().DecisionStateCount, 2);
    EXPECT_EQ(DecisionTools().DecisionAlternativeCount, 2);
    EXPECT_EQ(tab.grid.size(), 4);

    CreateTable("abc", "200");
    EXPECT_EQ(DecisionTools().DecisionStateCount, 0);
    EXPECT_EQ(DecisionTools().DecisionAlternativeCount, 200);
    EXPECT_TRUE(tab.messages.isEmpty());

    CreateTable("2", "2");
    const std::pair<const char *, const char *> refused[] = {{"-1", "2"}, {"2", "201"}, {"300", "-5"}};
    // Each refused pair is tried after a 2 by 2 table, which must survive it: one message naming
    // the range, no new plan, and both counts left at 2.
    for (const auto &[states, alternatives] : refused) {
        SCOPED_TRACE(std::string(states) + " x " + alternatives);
        // Cleared each time so the checks see only this pair's effect.
        tab.lastPlan.reset();
        tab.messages.clear();
        CreateTable(states, alternatives);
        ASSERT_EQ(tab.messages.size(), 1);
        EXPECT_TRUE(tab.messages[0].contains(QStringLiteral("from 0 to 200"))) << tab.messages[0].toStdString();
        EXPECT_FALSE(tab.lastPlan);
        EXPECT_EQ(DecisionTools().DecisionStateCount, 2);
        EXPECT_EQ(DecisionTools().DecisionAlternativeCount, 2);
    }
}

TEST_F(DecisionTableRunTest, create_table_with_an_empty_count_does_nothing)
{
    // An empty count is treated as not yet typed: no plan, no message and no count stored.
    CreateTable("", "2");
    CreateTable("2", "");
    EXPECT_FALSE(tab.lastPlan);
    EXPECT_TRUE(tab.messages.isEmpty());
    EXPECT_EQ(DecisionTools().DecisionStateCount, 0);
}

TEST_F(DecisionTableRunTest, example_fills_the_fields_and_the_grid_and_leaves_its_problem_pending)
{
    // The example fills both counts and the grid but leaves the decimals as the user set them,
    // here 4.
    tab.fields[2] = QStringLiteral("4");
    LoadDecisionTableExample(tab);
    EXPECT_EQ(tab.fields[0], QStringLiteral("3"));
    EXPECT_EQ(tab.fields[1], QStringLiteral("2"));
    EXPECT_EQ(tab.fields[2], QStringLiteral("4"));
    EXPECT_EQ(DecisionTools().DecisionStateCount, 3);
    EXPECT_EQ(DecisionTools().DecisionAlternativeCount, 2);
    const QList<QStringList> expected{
        {"States of Nature", "Growth", "Stagnation", "Inflation", "Expected Value"},
        {"Probability", "0.5", "0.25", "0.25", ""},
        {"Bonds", "110340", "130530", "168609", ""},
        {"Stocks", "125600", "121404", "167208", ""},
    };
    EXPECT_EQ(tab.grid, expected);
    EXPECT_EQ(DecisionTools().DecisionTableProblemText, DecisionTableExampleProblem());
    EXPECT_TRUE(DecisionTableExampleProblem().endsWith(QStringLiteral("option.\n\n\n")));
    EXPECT_EQ(DecisionTableExampleProblem().count(QLatin1Char('\n')), 10);
    // Loading an example adds no log entry; only a run does.
    EXPECT_EQ(LogState().OutputLogCount, 0);

    // Loading it twice leaves the problem once.
    LoadDecisionTableExample(tab);
    EXPECT_EQ(DecisionTools().DecisionTableProblemText, DecisionTableExampleProblem());
}

TEST_F(DecisionTableRunTest, example_with_no_decimals_reports_each_expected_value_rounded)
{
    LoadDecisionTableExample(tab);
    Run("0");

    // Each column is 16 wide and right-aligned, so five columns make the 80-character lines. Bonds
    // is 0.5 × 110340 + 0.25 × 130530 + 0.25 × 168609 = 129954.75, shown 129,955. Stocks is 62800
    // + 30351 + 41802 = 134,953.
    const QString table = QStringLiteral(
        "Decision Table\n"
        "\n"
        "States of Nature          Growth      Stagnation       Inflation  Expected Value\n"
        "     Probability             0.5            0.25            0.25                \n"
        "--------------------------------------------------------------------------------\n"
        "           Bonds         110,340         130,530         168,609         129,955\n"
        "          Stocks         125,600         121,404         167,208         134,953\n");
    // The pending example problem leads the first run's report.
    EXPECT_EQ(Shared().OutputText, DecisionTableExampleProblem() + table);
    // Skipping the title and the blank line after it, every non-empty line must be the full 80
    // characters.
    for (const QString &line : ReportLines().mid(ReportLines().indexOf(QStringLiteral("Decision Table")) + 2)) {
        if (!line.isEmpty()) {
            EXPECT_EQ(line.size(), 80) << line.toStdString();
        }
    }
    // Results are written back into the grid in the report's format, with thousands separators,
    // and the Expected Value column is filled in.
    EXPECT_EQ(tab.grid[2], QStringList({"Bonds", "110,340", "130,530", "168,609", "129,955"}));
    EXPECT_EQ(tab.grid[3], QStringList({"Stocks", "125,600", "121,404", "167,208", "134,953"}));
    // Probabilities, labels and state names stay as typed.
    EXPECT_EQ(tab.grid[1], QStringList({"Probability", "0.5", "0.25", "0.25", ""}));

    // The closing steps of the decision table.
    EXPECT_EQ(tab.output, Shared().OutputText);
    // The tab's display shows the whole report, problem included, while this tool keeps its
    // summary hidden.
    EXPECT_EQ(tab.display, Shared().OutputText);
    EXPECT_EQ(tab.summaryVisible, false);
    EXPECT_EQ(tab.status, ResultsReadyText);
    ASSERT_EQ(log.rows.size(), 1);
    EXPECT_EQ(log.rows[0].title, QStringLiteral("Decision Table"));
    EXPECT_EQ(LogState().LogTexts[0], Shared().OutputText);
    EXPECT_EQ(LogState().LogEntryKind, 0);
    // The run uses up the problem, so a later run reports the table alone.
    EXPECT_TRUE(DecisionTools().DecisionTableProblemText.isEmpty());
    // DecisionToolText keeps the last report. A Calculate that cannot build a table shows it
    // again, as the last test checks.
    EXPECT_EQ(DecisionTools().DecisionToolText, Shared().OutputText);
    EXPECT_TRUE(tab.messages.isEmpty());
}

TEST_F(DecisionTableRunTest, second_run_gives_the_same_table_without_the_problem)
{
    // Two decimals chosen before the example is loaded.
    tab.fields[2] = QStringLiteral("2");
    LoadDecisionTableExample(tab);
    Run("2");
    const QString first = Shared().OutputText;
    // With two decimals the payoffs gain .00, and Bonds' expected value shows its exact
    // 129,954.75.
    EXPECT_TRUE(first.contains(QStringLiteral("      110,340.00")));
    EXPECT_TRUE(first.contains(QStringLiteral("      129,954.75\n")));
    EXPECT_EQ(tab.grid[2][4], QStringLiteral("129,954.75"));

    // Nothing is pending now, so the second report is the first without its leading problem text,
    // and it is still logged as a new entry.
    Run("2");
    EXPECT_EQ(Shared().OutputText, first.mid(DecisionTableExampleProblem().size()));
    EXPECT_EQ(log.rows.size(), 2);
}

TEST_F(DecisionTableRunTest, probabilities_that_miss_1_are_refused_and_change_nothing)
{
    LoadDecisionTableExample(tab);
    Run("0");
    const QString lastReport = Shared().OutputText;

    LoadDecisionTableExample(tab);
    // Inflation's probability becomes 0.2, so the sum is 0.5 + 0.25 + 0.2 = 0.95.
    tab.SetGridCell(1, 3, QStringLiteral("0.2"));
    const QList<QStringList> grid = tab.grid;
    // The display is cleared and the status marked so the checks can tell whether the refused run
    // writes either of them.
    tab.display.clear();
    tab.status = QStringLiteral("before");
    Run("0");

    EXPECT_EQ(tab.messages, QStringList({ProbabilitySumMessage}));
    EXPECT_EQ(tab.grid, grid);
    EXPECT_EQ(Shared().OutputText, lastReport);
    EXPECT_EQ(log.rows.size(), 1);
    EXPECT_EQ(tab.status, QStringLiteral("before"));
    // ToolOut1 shows the last report again; the problem waits for a run that passes.
    EXPECT_EQ(tab.display, lastReport);
    EXPECT_EQ(tab.summaryVisible, false);
    EXPECT_EQ(DecisionTools().DecisionTableProblemText, DecisionTableExampleProblem());

    // Restoring 0.25 brings the sum back to 1, and the problem that is still pending leads the
    // report.
    tab.SetGridCell(1, 3, QStringLiteral("0.25"));
    Run("0");
    EXPECT_TRUE(Shared().OutputText.startsWith(DecisionTableExampleProblem() + QStringLiteral("Decision Table\n")));
}

// The sum only has to come within rounding of 1. Ten times 0.1 in floating point is not exactly 1
// but passes, while an excess of 0.000001 is refused. Text that is no number counts as 0, so 0.5,
// abc, 0.5 sums to 1.
TEST_F(DecisionTableRunTest, probabilities_summing_to_1_within_rounding_are_accepted)
{
    struct Case
    {
        QStringList probabilities;
        bool accepted;
    };
    const Case cases[] = {
        {{"0.6", "0.3", "0.1"}, true},
        {{"0.1", "0.3", "0.6"}, true},
        {QStringList(10, QStringLiteral("0.1")), true},
        {{"1"}, true},
        {{"0.5", "0.25"}, false},
        {{"0.5", "0.5", "0.000001"}, false},
        {{"0.5", "abc", "0.5"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.probabilities.join(QLatin1Char(' ')).toStdString());
        tab.messages.clear();
        // One alternative paying 10 in every state, so only the probabilities decide whether the
        // run is accepted.
        TypeTable(c.probabilities, {QStringList(c.probabilities.size(), QStringLiteral("10"))});
        Run("0");
        EXPECT_EQ(tab.messages.isEmpty(), c.accepted);
    }
}

TEST_F(DecisionTableRunTest, edge_tables_and_inputs)
{
    // No alternatives: the heading and probability rows, no rule.
    TypeTable({"0.5", "0.5"}, {});
    Run("0");
    const QString blanks16(16, QLatin1Char(' '));
    // Every column is 16 wide. The heading row has two empty state names and Expected Value
    // right-aligned after two blanks. The probability row pads each 0.5 with 13 blanks and leaves
    // the last column blank.
    EXPECT_EQ(Shared().OutputText, QStringLiteral("Decision Table\n\nStates of Nature") + blanks16 + blanks16
                                       + QStringLiteral("  Expected Value\n     Probability") + blanks16.left(13)
                                       + QStringLiteral("0.5") + blanks16.left(13) + QStringLiteral("0.5") + blanks16
                                       + QStringLiteral("\n"));

    // No states: the sum is 0 and the run is refused.
    TypeTable({}, {{}});
    Run("0");
    EXPECT_EQ(tab.messages, QStringList({ProbabilitySumMessage}));

    // An empty payoff is 0; negative payoffs keep their sign; a negative or
    // empty count of decimals writes none.
    for (const char *decimals : {"-2", ""}) {
        SCOPED_TRACE(decimals);
        // Alternative 1 is 0 × 0.5 + -1234.4 × 0.5 = -617.2, shown -617. Alternative 2 reads
        // -1,000 despite its separator: -1000 × 0.5 + 3 × 0.5 = -498.5, shown -499, so a half
        // rounds away from zero.
        TypeTable({"0.5", "0.5"}, {{"", "-1234.4"}, {"-1,000", "3"}});
        Run(decimals);
        EXPECT_EQ(tab.grid[2], QStringList({"Alternative 1", "0", "-1,234", "-617"}));
        EXPECT_EQ(tab.grid[3], QStringList({"Alternative 2", "-1,000", "3", "-499"}));
    }

    // A long state name is cut in the report, not in the grid; a payoff wider
    // than its column stays whole after a blank.
    TypeTable({"1"}, {{"123456789012345"}});
    // Row 0, column 1 is the state name, typed into the grid directly.
    tab.SetGridCell(0, 1, QStringLiteral("Recession with inflation"));
    Run("2");
    EXPECT_EQ(tab.grid[0][1], QStringLiteral("Recession with inflation"));
    // The report keeps the name's first 16 characters, 'Recession with i', which fill its column
    // with no gap before Expected Value.
    EXPECT_EQ(ReportLines()[2], QStringLiteral("States of NatureRecession with i  Expected Value"));
    // With two decimals the payoff is 22 characters against a 16-wide column, so it is printed
    // after one blank. The expected value, equal to the payoff at probability 1, follows the same
    // way.
    EXPECT_EQ(ReportLines()[5],
              QStringLiteral("   Alternative 1 123,456,789,012,345.00 123,456,789,012,345.00"));
}

TEST_F(DecisionTableRunTest, a_run_works_on_the_table_that_was_built)
{
    LoadDecisionTableExample(tab);
    // The count fields changed after the table was built: the table counts.
    // The fields are no longer the example's, so its problem text stays out.
    tab.fields[0] = QStringLiteral("7");
    tab.fields[1] = QStringLiteral("9");
    Run("0");
    EXPECT_TRUE(tab.messages.isEmpty());
    EXPECT_TRUE(Shared().OutputText.endsWith(QStringLiteral("134,953\n")));
    // Title, blank, heading, probability, rule, Bonds, Stocks and the empty item after the last
    // newline make eight. These come from the three-state, two-alternative table that was built,
    // not from 7 by 9.
    EXPECT_EQ(ReportLines().size(), 1 + 7);
}

// Calculate needs both counts typed and a grid shown. Failing either, it only shows
// DecisionToolText again and leaves the grid, the log and the pending problem as they were.
TEST_F(DecisionTableRunTest, without_a_table_or_a_count_calculate_only_shows_the_last_report)
{
    DecisionTools().DecisionToolText = QStringLiteral("last report\n");
    DecisionTools().DecisionTableProblemText = QStringLiteral("pending\n");
    struct Case
    {
        const char *states;
        const char *alternatives;
        bool tableShown;
    };
    for (const Case &c : {Case{"", "2", true}, Case{"2", "", true}, Case{"2", "2", false}}) {
        SCOPED_TRACE(::testing::Message() << c.states << " x " << c.alternatives << " shown " << c.tableShown);
        // A valid table is built each time, so only the blanked count or the hidden grid can stop
        // the run.
        TypeTable({"0.5", "0.5"}, {{"1", "2"}, {"3", "4"}});
        tab.gridShown = c.tableShown;
        tab.fields[0] = QString::fromLatin1(c.states);
        tab.fields[1] = QString::fromLatin1(c.alternatives);
        tab.display.clear();
        tab.summaryVisible.reset();
        Run("0");
        EXPECT_EQ(tab.display, QStringLiteral("last report\n"));
        EXPECT_EQ(tab.summaryVisible, false);
        EXPECT_TRUE(tab.messages.isEmpty());
        // Alternative 1's Expected Value cell stays empty, showing no calculation ran.
        EXPECT_EQ(tab.grid[2][3], QString());
        EXPECT_TRUE(log.rows.isEmpty());
        EXPECT_EQ(DecisionTools().DecisionTableProblemText, QStringLiteral("pending\n"));
    }
}

}  // namespace
