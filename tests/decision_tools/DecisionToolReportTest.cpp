#include "decision_tools/DecisionToolReport.h"

#include "CaseName.h"
#include "FakeDecisionToolWindow.h"
#include "FakeOutputLogView.h"
#include "PrintTo.h"
#include "base/SharedState.h"
#include "decision_tools/DecisionToolState.h"
#include "decision_tools/DecisionToolTable.h"
#include "output/OutputLog.h"
#include "output/OutputState.h"

#include <gtest/gtest.h>

using namespace veltrona;
using veltrona::testing::FakeDecisionToolWindow;
using veltrona::testing::FakeOutputLogView;

namespace {

// Notes each closing step as it reaches the window, with what the program
// state held at that moment.
class RecordingSink : public DecisionToolSink
{
public:
    QStringList steps;

    void SetOutputText(const QString &text) override { Note(QStringLiteral("output ") + text); }
    void SetDisplayText(const QString &text) override { Note(QStringLiteral("display ") + text); }
    void SetSummaryText(const QString &text) override { Note(QStringLiteral("summary ") + text); }
    void SetSummaryVisible(bool visible) override { Note(visible ? QStringLiteral("summary shown") : QStringLiteral("summary hidden")); }
    void SetStatusText(const QString &text) override { Note(QStringLiteral("status ") + text); }

private:
    void Note(const QString &step)
    {
        steps << QStringLiteral("%1 [OutputText %2, entries %3]")
                     .arg(step, Shared().OutputText)
                     .arg(LogState().OutputLogCount);
    }
};

struct ToolCase
{
    const char *label;
    int tool;
    const char *logTitle;
    bool summary;
    int requiredFields;
};

class DecisionToolReportTest : public ::testing::TestWithParam<ToolCase>
{
protected:
    FakeOutputLogView log;
    void SetUp() override { SetOutputLogView(&log); }
    void TearDown() override { SetOutputLogView(nullptr); }
};

TEST_P(DecisionToolReportTest, closing_steps_add_the_entry_titled_by_the_tool_and_use_up_its_own_problem)
{
    const ToolCase &c = GetParam();
    for (int tool = 0; tool < DecisionToolCount; ++tool)
        *PendingProblemText(tool) = QStringLiteral("problem %1\n").arg(tool);
    DecisionToolTexts texts;
    texts.report = QStringLiteral("report\n");
    texts.displayText = QStringLiteral("display\n");
    texts.summary = QStringLiteral("summary");
    RecordingSink sink;

    DecisionToolReport(c.tool, texts, sink);

    const QString before = QStringLiteral(" [OutputText report\n, entries 0]");
    const QString after = QStringLiteral(" [OutputText report\n, entries 1]");
    QStringList expected{QStringLiteral("output report\n") + before};
    if (c.summary)
        expected << QStringLiteral("summary summary") + before << QStringLiteral("summary shown") + before;
    else
        expected << QStringLiteral("summary hidden") + before;
    expected << QStringLiteral("status ") + ResultsReadyText + before << QStringLiteral("display display\n") + after;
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

INSTANTIATE_TEST_SUITE_P(
    EachTool, DecisionToolReportTest,
    ::testing::Values(ToolCase{"Decision Table", ToolDecisionTable, "Decision Table", false, 2},
                      ToolCase{"Queuing", ToolQueuing, "Queuing", true, 3},
                      ToolCase{"Constant Dollars", ToolConstantDollars, "Constant Dollars", true, 3},
                      ToolCase{"Price Elasticity", ToolPriceElasticity, "Price Elasticity", true, 6}),
    [](const ::testing::TestParamInfo<ToolCase> &info) { return veltrona::testing::CaseName(info.param.label); });

TEST(DecisionToolDispatch, only_the_decision_table_runs_until_the_other_calculators_come)
{
    FakeOutputLogView log;
    SetOutputLogView(&log);
    for (int tool : {int(ToolQueuing), int(ToolConstantDollars), int(ToolPriceElasticity), -1, 4}) {
        SCOPED_TRACE(tool);
        FakeDecisionToolWindow tab;
        tab.fields.fill(QStringLiteral("2"));
        RunDecisionTool(tool, tab);
        LoadDecisionToolExample(tool, tab);
        DecisionToolButtonAction(tool, tab);
        EXPECT_EQ(tab.fieldWrites, 0);
        EXPECT_FALSE(tab.lastPlan);
        EXPECT_FALSE(tab.summaryVisible);
        EXPECT_TRUE(tab.display.isNull());
        EXPECT_TRUE(log.rows.isEmpty());
    }
    // Tools outside 0 to 3 have no closing steps either.
    for (int tool : {-1, 4}) {
        FakeDecisionToolWindow tab;
        DecisionToolReport(tool, DecisionToolTexts{}, tab);
        EXPECT_TRUE(tab.output.isNull());
        EXPECT_TRUE(log.rows.isEmpty());
    }

    FakeDecisionToolWindow tab;
    tab.fields[0] = QStringLiteral("2");
    tab.fields[1] = QStringLiteral("3");
    DecisionToolButtonAction(ToolDecisionTable, tab);
    ASSERT_TRUE(tab.lastPlan);
    EXPECT_EQ(tab.grid.size(), 5);
    LoadDecisionToolExample(ToolDecisionTable, tab);
    EXPECT_EQ(tab.fields[0], QStringLiteral("3"));
    RunDecisionTool(ToolDecisionTable, tab);
    EXPECT_EQ(log.rows.size(), 1);
    SetOutputLogView(nullptr);
}

}  // namespace
