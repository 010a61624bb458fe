/*
 * Checks the closing steps shared by the four decision tools and the dispatch that sends each
 * command to its tool. DecisionToolReport is driven for each tool through a RecordingSink, which
 * notes every call with a snapshot of OutputText, the log count and the tool's pending problem, so
 * the ToolCase list fixes each tool's order of steps. The same cases check that an edited example
 * runs without its problem text and that an empty required field is caught. Separate tests send
 * commands to tool numbers outside 0 to 3 and stop each calculator at an empty required field.
 */
#include "decision_tools/DecisionToolReport.h"

#include "CaseName.h"
#include "DecisionRunTest.h"
#include "FakeDecisionToolWindow.h"
#include "FakeOutputLogView.h"
#include "PrintTo.h"
#include "base/SharedState.h"
#include "decision_tools/ConstantDollars.h"
#include "decision_tools/DecisionToolState.h"
#include "decision_tools/DecisionToolTable.h"
#include "output/OutputLog.h"
#include "output/OutputState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace veltrona;
using veltrona::testing::FakeDecisionToolWindow;
using veltrona::testing::FakeOutputLogView;

namespace {

// Notes each closing step as it reaches the window, with what the program
// state held at that moment.
class RecordingSink : public DecisionToolSink
{
public:
    // The tool whose pending problem each note reports on.
    explicit RecordingSink(int t) : tool(t) {}
    int tool;
    QStringList steps;

    void SetOutputText(const QString &text) override { Note(QStringLiteral("output ") + text); }
    void SetDisplayText(const QString &text) override { Note(QStringLiteral("display ") + text); }
    void SetSummaryText(const QString &text) override { Note(QStringLiteral("summary ") + text); }
    void SetSummaryVisible(bool visible) override { Note(visible ? QStringLiteral("summary shown") : QStringLiteral("summary hidden")); }
    void SetStatusText(const QString &text) override { Note(QStringLiteral("status ") + text); }

private:
    void Note(const QString &step)
    {
        // Records the step, then whether OutputText is set, how many log entries exist and whether
        // this tool's problem is still pending at that moment.
        steps << QStringLiteral("%1 [OutputText %2, entries %3, problem %4]")
                     .arg(step, Shared().OutputText.isEmpty() ? QStringLiteral("empty") : QStringLiteral("set"))
                     .arg(LogState().OutputLogCount)
                     .arg(PendingProblemText(tool)->isEmpty() ? QStringLiteral("used") : QStringLiteral("pending"));
    }
};

// One tool's expectations; requiredFields counts the leading fields a run needs filled.
struct ToolCase
{
    const char *label;
    int tool;
    const char *logTitle;
    int requiredFields;
    // What reaches the window, in order, with the program state then.
    std::vector<const char *> steps;
    // The user's change to one input the example loaded, and a figure the
    // report of the changed data holds.
    void (*change)(FakeDecisionToolWindow &tab);
    const char *changedFigure;
};

// Lets gtest name a failing case by its label instead of printing its raw bytes.
void PrintTo(const ToolCase &c, std::ostream *os)
{
    *os << c.label;
}

class DecisionToolReportTest : public ::testing::TestWithParam<ToolCase>
{
protected:
    FakeOutputLogView log;
    void SetUp() override { SetOutputLogView(&log); }
    void TearDown() override { SetOutputLogView(nullptr); }
};

// Every tool gets a distinct pending problem first, so the final loop can show that only the
// reporting tool's problem is used up.
TEST_P(DecisionToolReportTest, closing_steps_add_the_entry_titled_by_the_tool_and_use_up_its_own_problem)
{
    const ToolCase &c = GetParam();
    for (int tool = 0; tool < DecisionToolCount; ++tool)
        *PendingProblemText(tool) = QStringLiteral("problem %1\n").arg(tool);
    DecisionToolTexts texts;
    texts.report = QStringLiteral("report\n");
    texts.displayText = QStringLiteral("display\n");
    texts.summary = QStringLiteral("summary");
    texts.statusText = QStringLiteral("ready");
    RecordingSink sink(c.tool);

    // The sink takes the tab's place; the log entry goes to the fake log view set in SetUp.
    DecisionToolReport(c.tool, texts, sink);

    QStringList expected;
    for (const char *step : c.steps)
        expected << QString::fromLatin1(step);
    EXPECT_EQ(sink.steps, expected);

    ASSERT_EQ(log.rows.size(), 1);
    EXPECT_EQ(log.rows[0].title, QString::fromLatin1(c.logTitle));
    EXPECT_EQ(LogState().LogTexts[0], texts.report);
    EXPECT_EQ(log.output, texts.report);
    EXPECT_EQ(LogState().LogEntryKind, 0);
    for (int tool = 0; tool < DecisionToolCount; ++tool) {
        SCOPED_TRACE(tool);
        EXPECT_EQ(PendingProblemText(tool)->isEmpty(), tool == c.tool);
    }
}

TEST_P(DecisionToolReportTest, an_example_changed_before_calculate_reports_without_its_problem_text)
{
    const ToolCase &c = GetParam();
    FakeDecisionToolWindow tab;
    LoadDecisionToolExample(c.tool, tab);
    // Changing any loaded input means the data is no longer the example's, so the run leaves the
    // problem out while still clearing it.
    c.change(tab);
    RunDecisionTool(c.tool, tab);
    const QString changed = Shared().OutputText;
    EXPECT_TRUE(changed.contains(QString::fromLatin1(c.changedFigure))) << changed.toStdString();
    EXPECT_TRUE(PendingProblemText(c.tool)->isEmpty());

    // The same data again, with nothing pending: the report is the one any
    // run of that data gives.
    RunDecisionTool(c.tool, tab);
    EXPECT_EQ(changed, Shared().OutputText);
}

// Fills exactly the required fields with 1, then clears the last of them: HasEmptyRequiredField
// must pass the first state and catch the second.
TEST_P(DecisionToolReportTest, a_run_stops_at_its_first_empty_required_field)
{
    const ToolCase &c = GetParam();
    FakeDecisionToolWindow tab;
    for (int i = 0; i < c.requiredFields; ++i)
        tab.fields[i] = QStringLiteral("1");
    EXPECT_FALSE(HasEmptyRequiredField(c.tool, tab));
    tab.fields[c.requiredFields - 1].clear();
    EXPECT_TRUE(HasEmptyRequiredField(c.tool, tab));
}

// Each tool orders its closing steps its own way, and price elasticity makes all five calls before
// its entry is added and its problem used. For the decision table's change, 0.5 × 200000 + 0.25 ×
// 130530 + 0.25 × 168609 = 174784.75. For constant dollars, 80,000 × 200 / 163 = 98,159.51, using
// the example's amount and base index.
INSTANTIATE_TEST_SUITE_P(
    EachTool, DecisionToolReportTest,
    ::testing::Values(
        ToolCase{"Decision Table", ToolDecisionTable, "Decision Table", 2,
                 {"output report\n [OutputText set, entries 0, problem pending]",
                  "summary hidden [OutputText set, entries 0, problem pending]",
                  "status ready [OutputText set, entries 0, problem pending]",
                  "display display\n [OutputText set, entries 1, problem used]"},
                 // Bonds under growth, 110340 in the example: Bonds' expected
                 // value passes Stocks' 134,953.
                 [](FakeDecisionToolWindow &tab) { tab.SetGridCell(2, 1, QStringLiteral("200000")); }, "174,785"},
        // The status first, and the problem text used up before the report.
        ToolCase{"Queuing", ToolQueuing, "Queuing", 3,
                 {"status ready [OutputText empty, entries 0, problem pending]",
                  "output report\n [OutputText set, entries 0, problem used]",
                  "summary summary [OutputText set, entries 0, problem used]",
                  "summary shown [OutputText set, entries 0, problem used]",
                  "display display\n [OutputText set, entries 1, problem used]"},
                 // Half the example's arrivals: a wait of 3 minutes, not 25.
                 [](FakeDecisionToolWindow &tab) { tab.fields[0] = QStringLiteral("5"); },
                 "before service (Wq)     0.060   3 Minutes"},
        // The entry before the summary.
        ToolCase{"Constant Dollars", ToolConstantDollars, "Constant Dollars", 3,
                 {"output report\n [OutputText set, entries 0, problem pending]",
                  "summary summary [OutputText set, entries 1, problem used]",
                  "summary shown [OutputText set, entries 1, problem used]",
                  "status ready [OutputText set, entries 1, problem used]",
                  "display display\n [OutputText set, entries 1, problem used]"},
                 // The comparison year's index, unlocked and typed over: the
                 // last input, past the required fields.
                 [](FakeDecisionToolWindow &tab) { tab.fields[ComparisonCpiField] = QStringLiteral("200"); },
                 "from 1998 dollars to 2008 dollars = $98,159.51"},
        // ToolOut1 before ToolOut2, the entry last.
        ToolCase{"Price Elasticity", ToolPriceElasticity, "Price Elasticity", 6,
                 {"output report\n [OutputText set, entries 0, problem pending]",
                  "display display\n [OutputText set, entries 0, problem pending]",
                  "summary summary [OutputText set, entries 0, problem pending]",
                  "summary shown [OutputText set, entries 0, problem pending]",
                  "status ready [OutputText set, entries 0, problem pending]"},
                 // A unit cost instead of the example's 0: the last input,
                 // past the required fields.
                 [](FakeDecisionToolWindow &tab) { tab.fields[6] = QStringLiteral("0.10"); }, "126,208.00"}),
    [](const ::testing::TestParamInfo<ToolCase> &info) { return veltrona::testing::CaseName(info.param.label); });

// Tools -1 and 4 lie outside the range, and every command sent to them must leave the fake tab and
// the log untouched. The fake's null texts show that nothing was written at all, not even an empty
// string.
TEST(DecisionToolDispatch, commands_reach_the_tool_named_and_nothing_outside_0_to_3)
{
    FakeOutputLogView log;
    SetOutputLogView(&log);
    for (int tool : {-1, 4}) {
        SCOPED_TRACE(tool);
        FakeDecisionToolWindow tab;
        // Every field is filled so that a missing input cannot be what stops the commands.
        tab.fields.fill(QStringLiteral("2"));
        RunDecisionTool(tool, tab);
        LoadDecisionToolExample(tool, tab);
        DecisionToolButtonAction(tool, tab);
        DecisionToolFieldKeyUp(tool, 1, tab);
        DecisionToolLabelClick(tool, 5, tab);
        // Closing steps for an out-of-range tool add no log entry either.
        DecisionToolReport(tool, DecisionToolTexts{}, tab);
        EXPECT_EQ(tab.fieldWrites, 0);
        EXPECT_FALSE(tab.lastPlan);
        EXPECT_FALSE(tab.summaryVisible);
        EXPECT_TRUE(tab.display.isNull());
        EXPECT_TRUE(tab.output.isNull());
        EXPECT_TRUE(tab.status.isNull());
        EXPECT_TRUE(tab.labels[5].isNull());
        EXPECT_TRUE(log.rows.isEmpty());
    }

    // Only the decision table has a push button; only constant dollars
    // looks up years and locks its index fields.
    for (int tool = 0; tool < DecisionToolCount; ++tool) {
        SCOPED_TRACE(tool);
        FakeDecisionToolWindow tab;
        tab.fields[0] = QStringLiteral("2");
        tab.fields[1] = QStringLiteral("2");
        // 1998 goes in the comparison-year field; only constant dollars looks it up, putting its
        // index 163.0 in field 4.
        tab.fields[2] = QStringLiteral("1998");
        DecisionToolButtonAction(tool, tab);
        // Create Table's plan appears only for the decision table, built from its counts of 2 and
        // 2.
        EXPECT_EQ(bool(tab.lastPlan), tool == ToolDecisionTable);
        DecisionToolFieldKeyUp(tool, 2, tab);
        EXPECT_EQ(tab.fields[4], tool == ToolConstantDollars ? QStringLiteral("163.0") : QString());
        DecisionToolLabelClick(tool, 5, tab);
        EXPECT_EQ(tab.labels[5], tool == ToolConstantDollars ? QStringLiteral("Unlock") : QString());
    }

    // Each tool's example and run.
    const char *const titles[] = {"Decision Table", "Queuing", "Constant Dollars", "Price Elasticity"};
    // Each tool's example leaves a problem pending, and each run adds one entry to the shared log
    // view, so after tool n there are n + 1 rows.
    for (int tool = 0; tool < DecisionToolCount; ++tool) {
        SCOPED_TRACE(tool);
        FakeDecisionToolWindow tab;
        LoadDecisionToolExample(tool, tab);
        EXPECT_FALSE(PendingProblemText(tool)->isEmpty());
        RunDecisionTool(tool, tab);
        ASSERT_EQ(log.rows.size(), tool + 1);
        EXPECT_EQ(log.rows.last().title, QString::fromLatin1(titles[tool]));
    }
    // Cleared by hand because a plain TEST has no TearDown.
    SetOutputLogView(nullptr);
}

using CalculatorStopTest = veltrona::testing::DecisionRunTest;

TEST_F(CalculatorStopTest, an_empty_required_field_stops_a_calculator_before_its_report)
{
    // Queuing and constant dollars empty ToolOut1; price elasticity touches
    // nothing at all.
    const std::pair<int, bool> tools[] = {
        {ToolQueuing, true}, {ToolConstantDollars, true}, {ToolPriceElasticity, false}};
    // Each required field is emptied in turn on a freshly loaded example, so exactly one field is
    // missing per run.
    for (const auto &[tool, emptiesDisplay] : tools) {
        for (int empty = 0; empty < FindDecisionTool(tool)->requiredFields; ++empty) {
            SCOPED_TRACE(::testing::Message() << "tool " << tool << ", field " << empty);
            LoadDecisionToolExample(tool, tab);
            // The problem the example left, which a stopped run must keep.
            const QString problem = *PendingProblemText(tool);
            tab.fields[size_t(empty)].clear();
            tab.display = QStringLiteral("earlier");
            tab.status = QStringLiteral("before");
            tab.summaryVisible.reset();
            // Field writes are counted first, so any value the run formatted back into a field
            // would show.
            const int writes = tab.fieldWrites;
            Run(tool);
            EXPECT_EQ(tab.display, emptiesDisplay ? QString() : QStringLiteral("earlier"));
            EXPECT_EQ(tab.status, QStringLiteral("before"));
            EXPECT_EQ(tab.fieldWrites, writes);
            EXPECT_FALSE(tab.summaryVisible);
            EXPECT_TRUE(log.rows.isEmpty());
            // A stopped calculator sets no report.
            EXPECT_TRUE(Shared().OutputText.isEmpty());
            EXPECT_EQ(*PendingProblemText(tool), problem);
        }
    }
}

}  // namespace
