/*
 * Tests the output log's free functions with gtest, drawing into a FakeOutputLogView hooked in for
 * each test. Entries are added through AddLogEntry, AddErrorLogEntry and AddProcedureLogEntry. The
 * fake's rows, selection, output text, result box and status line are then compared with
 * LogState's titles, texts, count and current index. Further tests fix how entries are deleted,
 * replaced and listed, and when text edited in the output pane is written back into LogTexts.
 */
#include "output/OutputLog.h"

#include "FakeOutputLogView.h"
#include "app/ProgramState.h"

#include <gtest/gtest.h>

using namespace veltrona;
using veltrona::testing::FakeOutputLogView;
using RowPicture = OutputLogView::RowPicture;

namespace {

// Hooks the fake view in before each test and out after it, so the log functions draw into a fresh
// fake.
class OutputLogTest : public ::testing::Test
{
protected:
    // Holds rows with a title and picture, the selected row set, the output text, the result box
    // and the status line. Its SetOutputText feeds an edit back into the current entry, as the
    // replace test shows.
    FakeOutputLogView view;

    void SetUp() override
    {
        SetOutputLogView(&view);
    }
    void TearDown() override { SetOutputLogView(nullptr); }

    // A procedure run as the runner makes it: the report goes into Output
    // while CalculationBusy is held, then the entry is added.
    void Run(const QString &title, const QString &report, const QString &summary = QString())
    {
        Shared().CalculationBusy = true;
        Shared().OutputText = report;
        Shared().SummaryText = summary;
        // The pane already shows the report when the entry is added, as after a real run.
        view.SetOutputText(report);
        AddLogEntry(title);
        Shared().CalculationBusy = false;
    }

    // Four entries, A to D at rows 0 to 3, each with the report "text X\n", used by the delete and
    // list tests.
    void RunFour()
    {
        Run("A", "text A\n");
        Run("B", "text B\n");
        Run("C", "text C\n");
        Run("D", "text D\n");
    }
};

TEST_F(OutputLogTest, Three_runs_give_rows_0_to_2_with_the_last_alone_selected)
{
    Run("Descriptives", "report 1");
    Run("Mean CI", "report 2", "Mean CI: 4.5 to 6.1");
    Run("ANOVA", "report 3");

    ASSERT_EQ(view.rows.size(), 3);
    EXPECT_EQ(view.rows[0].title, "Descriptives");
    EXPECT_EQ(view.rows[1].title, "Mean CI");
    EXPECT_EQ(view.rows[2].title, "ANOVA");
    for (const auto &row : view.rows)
        EXPECT_EQ(row.picture, RowPicture::Report);
    EXPECT_EQ(LogState().LogTexts, (QStringList{"report 1", "report 2", "report 3", "", ""}));
    EXPECT_EQ(LogState().LogTitles, (QStringList{"Descriptives", "Mean CI", "ANOVA"}));
    EXPECT_EQ(LogState().OutputLogCount, 3);
    // Each new entry becomes current and the only selected row, so after three runs the index is
    // 2.
    EXPECT_EQ(LogState().CurrentLogIndex, 2);
    EXPECT_EQ(view.selected, QSet<int>{2});
    // The empty summary of the last run replaced the one before.
    EXPECT_EQ(view.resultBoxText, "");
    EXPECT_EQ(view.status, "");
    EXPECT_TRUE(Shared().OutputChanged);
}

TEST_F(OutputLogTest, The_summary_goes_to_the_result_box_and_status_line_and_is_emptied)
{
    // The summary is shown in the result box and on the status line, and then cleared from
    // SummaryText.
    Run("z-test 1-Sample", "report", "z = 1.96");
    EXPECT_EQ(view.resultBoxText, "z = 1.96");
    EXPECT_EQ(view.status, "z = 1.96");
    EXPECT_TRUE(Shared().SummaryText.isEmpty());
}

TEST_F(OutputLogTest, The_error_entry_has_its_exact_text_and_an_Error_title)
{
    Run("Descriptives", "first report");
    const QString message = "   Procedure Aborted - There must be at least\n  one numerical observation to run the procedure.";
    // The stored error text is the title, a blank line, then the message between two 49-dash
    // rules, with a newline after each rule.
    const QString rule(49, '-');

    Shared().CalculationBusy = true;
    Shared().ProcError = true;
    view.SetOutputText(message);
    AddErrorLogEntry("Logistic", message);
    Shared().CalculationBusy = false;

    ASSERT_EQ(view.rows.size(), 2);
    EXPECT_EQ(view.rows[1].title, "Logistic - Error");
    EXPECT_EQ(view.rows[1].picture, RowPicture::Error);
    const QString expected = "Logistic\n\n" + rule + "\n" + message + "\n" + rule + "\n";
    EXPECT_EQ(LogState().LogTexts[1], expected);
    EXPECT_EQ(view.output, expected);
    EXPECT_EQ(LogState().CurrentLogIndex, 1);
    EXPECT_EQ(LogState().OutputLogCount, 2);
    EXPECT_EQ(LogState().LogTexts[0], "first report");
    EXPECT_TRUE(Shared().ProcError);
}

// Without ProcError, AddErrorLogEntry adds no entry and leaves the pane's text as it was.
TEST_F(OutputLogTest, The_error_entry_needs_ProcError)
{
    Run("Descriptives", "first report");
    view.output = "as it was";
    AddErrorLogEntry("Logistic", "message");
    EXPECT_EQ(LogState().OutputLogCount, 1);
    EXPECT_EQ(view.rows.size(), 1);
    EXPECT_EQ(view.output, "as it was");
    EXPECT_EQ(LogState().LogTexts, (QStringList{"first report", "", ""}));
}

// With CalculationBusy clear, the error entry and the procedure entry still append at rows 1 and 2
// instead of writing over row 0.
TEST_F(OutputLogTest, An_entry_added_outside_a_calculation_never_overwrites_the_entry_before)
{
    Run("Descriptives", "first report");
    Shared().ProcError = true;
    AddErrorLogEntry("Correlation", "bad");  // CalculationBusy is clear
    Shared().OutputText = "tool report";
    LogState().LogEntryKind = 1;
    AddProcedureLogEntry("Decision Table", "NA");
    EXPECT_EQ(LogState().LogTexts[0], "first report");
    EXPECT_TRUE(LogState().LogTexts[1].startsWith("Correlation\n"));
    EXPECT_EQ(LogState().LogTexts[2], "tool report");
}

// LogEntryKind 1 to 4 picks the row title, overriding the title passed in, and is reset to 0 after
// each entry.
TEST_F(OutputLogTest, A_decision_tool_entry_is_titled_by_LogEntryKind)
{
    const struct
    {
        int kind;
        const char *title;
    } cases[] = {{1, "Decision Table"}, {2, "Queuing"}, {3, "Constant Dollars"}, {4, "Price Elasticity"}};
    for (const auto &c : cases) {
        Shared().CalculationBusy = true;
        Shared().OutputText = QString("report %1").arg(c.kind);
        LogState().LogEntryKind = c.kind;
        AddProcedureLogEntry("whatever", "NA");
        Shared().CalculationBusy = false;
        const int row = LogState().OutputLogCount - 1;
        EXPECT_EQ(view.rows[row].title, c.title);
        EXPECT_EQ(view.rows[row].picture, RowPicture::Report);
        EXPECT_EQ(LogState().LogTexts[row], Shared().OutputText);
        EXPECT_EQ(view.output, Shared().OutputText);
        EXPECT_EQ(LogState().CurrentLogIndex, row);
        EXPECT_EQ(LogState().LogEntryKind, 0);
    }
    // Four entries plus two trailing empty texts make six.
    EXPECT_EQ(LogState().LogTexts.size(), 6);
}

TEST_F(OutputLogTest, Deleting_B_and_D_leaves_A_and_C_with_A_shown)
{
    RunFour();
    // C is current before the delete. Removing B and D leaves A shown and selected, with its title
    // on the status line.
    ShowLogEntry(2);
    view.selected = {1, 3};
    Shared().OutputChanged = false;

    DeleteSelectedLogEntries();

    ASSERT_EQ(view.rows.size(), 2);
    EXPECT_EQ(view.rows[0].title, "A");
    EXPECT_EQ(view.rows[1].title, "C");
    EXPECT_EQ(LogState().LogTitles, (QStringList{"A", "C"}));
    EXPECT_EQ(LogState().LogTexts, (QStringList{"text A\n", "text C\n", "", ""}));
    EXPECT_EQ(LogState().OutputLogCount, 2);
    EXPECT_EQ(view.selected, QSet<int>{0});
    EXPECT_EQ(LogState().CurrentLogIndex, 0);
    EXPECT_EQ(view.output, "text A\n");
    EXPECT_EQ(view.status, "A");
    EXPECT_TRUE(Shared().OutputChanged);
}

TEST_F(OutputLogTest, Deleting_every_entry_empties_the_log)
{
    RunFour();
    view.selected = {0, 1, 2, 3};

    // Emptying the log clears the pane, shows "Ready", clears OutputChanged and leaves a single
    // empty text. The next run starts again at index 0.
    DeleteSelectedLogEntries();

    EXPECT_TRUE(view.rows.isEmpty());
    EXPECT_EQ(LogState().OutputLogCount, 0);
    EXPECT_EQ(view.output, "");
    EXPECT_EQ(view.status, "Ready");
    EXPECT_FALSE(Shared().OutputChanged);
    EXPECT_EQ(LogState().LogTexts.size(), 1);

    Run("ANOVA", "new report");
    EXPECT_EQ(LogState().LogTexts, (QStringList{"new report", ""}));
    EXPECT_EQ(LogState().CurrentLogIndex, 0);
}

// With no row selected nothing is deleted, and the first row is then selected and shown.
TEST_F(OutputLogTest, Deleting_with_no_row_selected_removes_nothing_and_shows_the_first)
{
    RunFour();
    view.selected.clear();
    DeleteSelectedLogEntries();
    EXPECT_EQ(LogState().OutputLogCount, 4);
    EXPECT_EQ(view.selected, QSet<int>{0});
    EXPECT_EQ(view.output, "text A\n");
}

// Text from the pane is stored into the current entry only when no calculation is running and
// dropDelay is false. OutputChanged is set in every case.
TEST_F(OutputLogTest, Output_changes_are_written_back_only_when_nothing_guards_them)
{
    const struct
    {
        bool busy;
        bool dropDelay;
        bool stored;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
    for (const auto &c : cases) {
        // Each case starts from a reset program and an empty fake, so row 0 is entry A.
        Program().Reset();
        view.RemoveAllLogRows();
        Run("A", "old");
        Shared().OutputChanged = false;
        Shared().CalculationBusy = c.busy;
        OutputTextChanged("typed", c.dropDelay);
        Shared().CalculationBusy = false;
        EXPECT_EQ(LogState().LogTexts[0], c.stored ? "typed" : "old") << c.busy << c.dropDelay;
        EXPECT_TRUE(Shared().OutputChanged);
    }
}

TEST_F(OutputLogTest, A_key_release_writes_back_except_during_a_calculation)
{
    Run("A", "old");
    OutputKeyReleased("typed");
    EXPECT_EQ(LogState().LogTexts[0], "typed");
    // While a calculation runs, a key release stores nothing.
    Shared().CalculationBusy = true;
    OutputKeyReleased("busy");
    EXPECT_EQ(LogState().LogTexts[0], "typed");
}

// The empty-log placeholder, matched regardless of case but otherwise exactly, is the only text
// that does not mark output as changed. A trailing space or any other text does mark it.
TEST_F(OutputLogTest, Only_the_empty_log_text_leaves_OutputChanged_alone)
{
    const struct
    {
        const char *text;
        bool changed;
    } cases[] = {{"Output Log Is Empty", false}, {"output log is EMPTY", false}, {"Output Log is empty", false},
                 {"", true}, {"Output Log Is Empty ", true}, {"report", true}};
    for (const auto &c : cases) {
        Shared().OutputChanged = false;
        OutputTextChanged(c.text, false);
        EXPECT_EQ(Shared().OutputChanged, c.changed) << c.text;
    }
    // With the log empty nothing is stored.
    EXPECT_EQ(LogState().LogTexts, (QStringList{"", ""}));
}

TEST_F(OutputLogTest, Replacing_the_log_shows_entry_0_and_makes_it_current)
{
    RunFour();
    ShowLogEntry(3);
    // Entry 0 becomes current although entry 3 was current before, so the next edit in the pane
    // lands in entry 0.
    ReplaceOutputLog({{"One", "1\n"}, {"Two", "2\n"}}, RowPicture::None);

    EXPECT_EQ(LogState().LogTexts, (QStringList{"1\n", "2\n", ""}));
    EXPECT_EQ(LogState().LogTitles, (QStringList{"One", "Two"}));
    EXPECT_EQ(view.rows.size(), 2);
    EXPECT_EQ(view.selected, QSet<int>{0});
    EXPECT_EQ(LogState().CurrentLogIndex, 0);
    EXPECT_EQ(view.output, "1\n");

    view.SetOutputText("edited");
    EXPECT_EQ(LogState().LogTexts, (QStringList{"edited", "2\n", ""}));
}

TEST_F(OutputLogTest, Replacing_by_no_entries_shows_the_empty_log_text)
{
    RunFour();
    // An empty replacement shows EmptyLogText in the pane and leaves one empty text.
    ReplaceOutputLog({}, RowPicture::Report);
    EXPECT_EQ(LogState().OutputLogCount, 0);
    EXPECT_TRUE(view.rows.isEmpty());
    EXPECT_EQ(LogState().LogTexts.size(), 1);
    EXPECT_EQ(view.output, EmptyLogText);
}

TEST_F(OutputLogTest, Selected_entries_are_listed_in_log_order)
{
    RunFour();
    view.selected = {3, 1};
    // The selection {3, 1} still yields B before D. With false, every entry is listed.
    EXPECT_EQ(LogEntries(true), (QList<LogEntry>{{"B", "text B\n"}, {"D", "text D\n"}}));
    EXPECT_EQ(LogEntries(false).size(), 4);
}

}  // namespace
