/*
 * Tests the procedure runner end to end through RunHarness, which records the log, status line,
 * result box, toolbar states, progress wheel and dialog flags. A run is chosen by
 * Shared().CurrentProcedure or by the procedure given to Run. It must clear the shared
 * CalculationBusy and DispatchRun flags, add one log entry and show ResultsReady on the status
 * line. The cases cover error runs, refused runs that keep the previous report, the after-run
 * state of every procedure on its example data, the progress-wheel threshold, and reads bounded by
 * the grid's rows.
 */
#include "RunHarness.h"

#include "base/SharedState.h"
#include "examples/ExampleDataSets.h"
#include "output/ReportFormat.h"
#include "procedures/ProcedureRunner.h"
#include "procedures/descriptive/Correlation.h"
#include "procedures/descriptive/Descriptives.h"
#include "procedures/descriptive/Frequencies.h"

#include <gtest/gtest.h>

#include <set>

namespace veltrona {
namespace {

using testing::RunHarness;

// The status text expected after every run here, whether it produced results or an error entry.
const QString ResultsReady = QStringLiteral("Ready- Results are available in the Output Viewer.");

class ProcedureRunnerTest : public ::testing::Test
{
protected:
    RunHarness host;
};

TEST_F(ProcedureRunnerTest, Descriptives_and_correlation_are_dispatched_by_their_ids)
{
    EXPECT_EQ(RunFunctionFor(ProcDescriptives), &RunDescriptives);
    EXPECT_EQ(RunFunctionFor(ProcCorrelation), &RunCorrelation);
    // Ids outside 0 to ProcedureCount - 1 have no run function.
    EXPECT_EQ(RunFunctionFor(-1), nullptr);
    EXPECT_EQ(RunFunctionFor(ProcedureCount), nullptr);
}

TEST_F(ProcedureRunnerTest, A_descriptives_run_ends_in_the_observation_after_run_state)
{
    Shared().CurrentProcedure = ProcDescriptives;
    host.SetColumn(1, {QStringLiteral("2"), QStringLiteral("4")});
    host.Run();

    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Descriptives"));
    // DispatchRun is seen set while the result is shown, then cleared once the run ends.
    EXPECT_TRUE(host.dispatchRunWhileShowing);
    EXPECT_FALSE(Shared().DispatchRun);
    EXPECT_FALSE(Shared().CalculationBusy);
    EXPECT_FALSE(host.cancelYes);
    EXPECT_EQ(host.status, ResultsReady);
    EXPECT_FALSE(host.resultBoxVisible);
    // Toolbar entries 2 and 4 are enabled after a column-layout run such as Descriptives.
    EXPECT_TRUE(host.toolbar[2]);
    EXPECT_TRUE(host.toolbar[4]);
    EXPECT_FALSE(host.wheelShown);
}

TEST_F(ProcedureRunnerTest, A_correlation_run_finds_dispatch_run_set_and_leaves_it_clear)
{
    Shared().CurrentProcedure = ProcCorrelation;
    host.SetColumn(1, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    host.SetColumn(2, {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")});
    host.Run();
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Correlation"));
    EXPECT_TRUE(host.dispatchRunWhileShowing);
    EXPECT_FALSE(Shared().DispatchRun);
    EXPECT_EQ(host.status, ResultsReady);
}

TEST_F(ProcedureRunnerTest, An_aborted_run_points_to_its_error_entry)
{
    Shared().CurrentProcedure = ProcDescriptives;
    // With no data in the grid, Descriptives aborts; its entry title ends in - Error, yet the
    // status line still points to the Output Viewer.
    host.Run();
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Descriptives - Error"));
    EXPECT_EQ(host.status, ResultsReady);
    EXPECT_FALSE(host.resultBoxVisible);
    EXPECT_FALSE(Shared().DispatchRun);
}

TEST_F(ProcedureRunnerTest, A_refused_frequencies_run_keeps_the_last_report_until_the_next_run_completes)
{
    Shared().OutputText = QStringLiteral("earlier report");
    Shared().CurrentProcedure = ProcFrequencies;
    host.SetColumn(1, {QStringLiteral("7")});
    host.Run();
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Frequencies - Error"));
    EXPECT_TRUE(Shared().ProcError);
    // The refused run sets ProcError and leaves OutputText as it was.
    EXPECT_EQ(Shared().OutputText, QStringLiteral("earlier report"));

    Shared().CurrentProcedure = ProcDescriptives;
    host.SetColumn(1, {QStringLiteral("7"), QStringLiteral("9")});
    host.Run();
    ASSERT_EQ(host.log.size(), 2u);
    EXPECT_EQ(host.log[1].title, QStringLiteral("Descriptives"));
    // The next completed run clears ProcError and replaces the report.
    EXPECT_FALSE(Shared().ProcError);
    EXPECT_TRUE(Shared().OutputText.startsWith(QStringLiteral("Descriptive Statistics\n")));
    EXPECT_FALSE(Shared().DispatchRun);
}

TEST_F(ProcedureRunnerTest, The_after_run_state_follows_the_kind_of_procedure)
{
    // Every procedure on its example: the form procedures show their key
    // figures in the result box; the procedures that read a column layout
    // hide it (their figures stand in the grid, or only in the report) and
    // offer Save and Copy.
    const std::set<int> columnLayouts = {ProcDescriptives,   ProcWeightedMean,       ProcGoodnessOfFit,
                                         ProcCorrelation,    ProcOlsRegression,      ProcLogisticRegression,
                                         ProcFrequencies};
    for (int procedure = 0; procedure < ProcedureCount; ++procedure) {
        SCOPED_TRACE(procedure);
        // Procedures outside the column-layout set are form procedures, which must show the result
        // box.
        const bool resultBox = !columnLayouts.count(procedure);
        RunHarness fresh;
        // The box starts in the opposite state, so the check below fails unless the run itself
        // sets it.
        fresh.resultBoxVisible = !resultBox;
        for (const ExampleWrite &write : ExampleDataSet(procedure))
            fresh.SetGridCell(write.row, write.column, write.text);
        fresh.Run(procedure);
        ASSERT_EQ(fresh.log.size(), 1u);
        EXPECT_FALSE(fresh.log[0].error) << fresh.log[0].title.toStdString();
        EXPECT_TRUE(fresh.messages.isEmpty());
        EXPECT_EQ(fresh.resultBoxVisible, resultBox);
        // A toolbar entry the runner never set counts as disabled; the count is checked first, so
        // the entry is read only if present.
        EXPECT_EQ(fresh.toolbar.count(2) == 1 && fresh.toolbar[2], !resultBox);
        EXPECT_EQ(fresh.toolbar.count(4) == 1 && fresh.toolbar[4], !resultBox);
        EXPECT_EQ(fresh.status, ResultsReady);
        EXPECT_FALSE(fresh.cancelYes);
        EXPECT_FALSE(Shared().CalculationBusy);
        EXPECT_FALSE(Shared().DispatchRun);
    }
}

TEST_F(ProcedureRunnerTest, The_progress_wheel_turns_only_above_2000_cases)
{
    Shared().CurrentProcedure = ProcDescriptives;
    // The limit just above DefaultRowLimit is the first that should turn the wheel; each pass
    // builds a fresh harness with that limit.
    for (const int limit : {DefaultRowLimit, DefaultRowLimit + 1, 100002}) {
        Shared().RowLimit = limit;
        RunHarness fresh(limit);
        fresh.SetColumn(1, {QStringLiteral("1")});
        fresh.Run();
        EXPECT_EQ(fresh.wheelShown, limit > DefaultRowLimit) << limit;
        // The wheel may be shown during the run but must be hidden once it ends.
        EXPECT_FALSE(fresh.wheelVisible);
    }
}

TEST_F(ProcedureRunnerTest, Reads_stop_at_the_last_row_the_grid_has)
{
    // A grid shorter than the data limit is read to its end, not beyond.
    Shared().CurrentProcedure = ProcDescriptives;
    Shared().RowLimit = 100002;
    RunHarness small(20);
    small.SetColumn(1, {QStringLiteral("1"), QStringLiteral("2")});
    // Row 19 is the grid's last row; if it were skipped, the count at row 4, column 4 would be 2.
    small.SetGridCell(19, 1, QStringLiteral("3"));
    small.Run();
    EXPECT_EQ(small.GridCell(4, 4).trimmed(), QStringLiteral("3"));  // the count
}

}  // namespace
}  // namespace veltrona
