/*
 * Each test here sets the shared run globals (CurrentProcedure, RowLimit, OutputText), calls
 * RunProcedure on a FakeProcedureHost and then checks both what the host recorded (log entries,
 * status text, toolbar buttons, result box, progress wheel) and the globals left behind. SetUp
 * resets the run state before every test so that flags set by one test cannot leak into the next.
 * The tests cover dispatch by procedure id, the after-run state of each kind of procedure, aborted
 * and refused runs, the progress-wheel threshold and the limit on reading grid rows.
 */
#include "FakeProcedureHost.h"

#include "app/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/ProcedureRunner.h"
#include "procedures/descriptive/Correlation.h"
#include "procedures/descriptive/Descriptives.h"
#include "procedures/descriptive/Frequencies.h"
#include "procedures/descriptive/ProcedureState.h"

#include <gtest/gtest.h>

namespace veltrona {
namespace {

using testing::FakeProcedureHost;

// The status expected after any run that adds a log entry, an error entry included.
const QString ResultsReady = QStringLiteral("Ready- Results are available in the Output Viewer.");

class ProcedureRunnerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests assign the shared globals directly, so each must start from the same cleared
        // state.
        testing::ResetRunState();
    }

    // The fake records what the runner does to it: log entries, status, toolbar state and wheel
    // visibility.
    FakeProcedureHost host;
};

TEST_F(ProcedureRunnerTest, Start_up_state_is_empty_and_clear)
{
    // Every field gets a non-default value first, so the checks below prove that the two Create
    // calls clear them.
    OutputText = QStringLiteral("x");
    ProcError = DispatchRun = FreqNumeric = true;
    ObsCount = 3;
    DescTTestP = 0.5;
    VarName = SummaryText = QStringLiteral("y");
    CreateProcedureState();
    CreateDescriptiveState();
    EXPECT_TRUE(OutputText.isEmpty());
    EXPECT_TRUE(SummaryText.isEmpty());
    EXPECT_TRUE(VarName.isEmpty());
    EXPECT_TRUE(LogEntryNote.isEmpty());
    EXPECT_FALSE(ProcError);
    EXPECT_FALSE(DispatchRun);
    EXPECT_FALSE(FreqNumeric);
    EXPECT_EQ(ObsCount, 0);
    EXPECT_EQ(TotalCases, 0);
    EXPECT_EQ(WeightCount, 0);
    EXPECT_EQ(DescTTestP, 0.0);
}

TEST_F(ProcedureRunnerTest, Descriptives_and_correlation_are_dispatched_by_their_ids)
{
    EXPECT_EQ(RunFunctionFor(ProcDescriptives), &RunDescriptives);
    EXPECT_EQ(RunFunctionFor(ProcCorrelation), &RunCorrelation);
    // -1 and ProcedureCount are the ids just outside the table; both give no run function.
    EXPECT_EQ(RunFunctionFor(-1), nullptr);
    EXPECT_EQ(RunFunctionFor(ProcedureCount), nullptr);
}

TEST_F(ProcedureRunnerTest, A_descriptives_run_ends_in_the_observation_after_run_state)
{
    CurrentProcedure = ProcDescriptives;
    host.SetColumn(1, {QStringLiteral("2"), QStringLiteral("4")});
    RunProcedure(host);

    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Descriptives"));
    // DispatchRun was set while the run was showing, and it is cleared again by the time the run
    // ends.
    EXPECT_TRUE(host.dispatchRunWhileShowing);
    EXPECT_FALSE(DispatchRun);
    EXPECT_FALSE(CalculationBusy);
    EXPECT_FALSE(host.cancelYes);
    EXPECT_EQ(host.status, ResultsReady);
    EXPECT_FALSE(host.resultBoxVisible);
    EXPECT_TRUE(host.toolbar[2]);
    EXPECT_TRUE(host.toolbar[4]);
    EXPECT_FALSE(host.wheelShown);
}

TEST_F(ProcedureRunnerTest, A_correlation_run_finds_dispatch_run_set_and_leaves_it_clear)
{
    CurrentProcedure = ProcCorrelation;
    host.SetColumn(1, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    host.SetColumn(2, {QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2")});
    RunProcedure(host);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Correlation"));
    EXPECT_TRUE(host.dispatchRunWhileShowing);
    EXPECT_FALSE(DispatchRun);
    EXPECT_EQ(host.status, ResultsReady);
}

TEST_F(ProcedureRunnerTest, An_aborted_run_points_to_its_error_entry)
{
    CurrentProcedure = ProcDescriptives;
    // No column is set, so Descriptives has no data and aborts; its error entry still counts as an
    // entry, so the status still reads ResultsReady.
    RunProcedure(host);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Descriptives - Error"));
    EXPECT_EQ(host.status, ResultsReady);
    EXPECT_FALSE(host.resultBoxVisible);
    EXPECT_FALSE(DispatchRun);
}

// A single value is refused by Frequencies: ProcError is set but OutputText is left untouched, and
// the next successful run replaces it and clears ProcError.
TEST_F(ProcedureRunnerTest, A_refused_frequencies_run_keeps_the_last_report_until_the_next_run_completes)
{
    OutputText = QStringLiteral("earlier report");
    CurrentProcedure = ProcFrequencies;
    host.SetColumn(1, {QStringLiteral("7")});
    RunProcedure(host);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Frequencies - Error"));
    EXPECT_TRUE(ProcError);
    EXPECT_EQ(OutputText, QStringLiteral("earlier report"));

    CurrentProcedure = ProcDescriptives;
    host.SetColumn(1, {QStringLiteral("7"), QStringLiteral("9")});
    RunProcedure(host);
    ASSERT_EQ(host.log.size(), 2u);
    EXPECT_EQ(host.log[1].title, QStringLiteral("Descriptives"));
    EXPECT_FALSE(ProcError);
    EXPECT_TRUE(OutputText.startsWith(QStringLiteral("Descriptive Statistics\n")));
    EXPECT_FALSE(DispatchRun);
}

TEST_F(ProcedureRunnerTest, The_after_run_state_follows_the_kind_of_procedure)
{
    // Procedures whose runs add no entry here leave "Ready" on the status
    // line: nothing new stands in the Output Viewer.
    struct Case {
        int procedure;
        bool resultBox;
    };
    const Case cases[] = {
        {ProcWeightedMean, false}, {ProcGoodnessOfFit, false}, {ProcFrequencies, false},
        {ProcLogisticRegression, false}, {ProcDiagnosticAccuracy, true}, {ProcZScore, true},
        {ProcChiSquareIndependence, true}, {ProcAnova, true}, {ProcChiSquareDistribution, true},
        {ProcedureCount, false}, {-1, false},
    };
    for (const Case &c : cases) {
        // Only ids without a run function of their own are checked here.
        if (RunFunctionFor(c.procedure) != nullptr)
            continue;  // a procedure with a run of its own is tested with it
        FakeProcedureHost fresh;
        // The result box starts in the opposite state, so the check proves that RunProcedure set
        // it.
        fresh.resultBoxVisible = !c.resultBox;
        CurrentProcedure = c.procedure;
        RunProcedure(fresh);
        EXPECT_EQ(fresh.resultBoxVisible, c.resultBox) << c.procedure;
        // The map is queried with count first, so that operator[] never inserts a default entry
        // for a key the run did not set.
        EXPECT_EQ(fresh.toolbar.count(2) == 1 && fresh.toolbar[2], !c.resultBox) << c.procedure;
        EXPECT_EQ(fresh.toolbar.count(4) == 1 && fresh.toolbar[4], !c.resultBox) << c.procedure;
        EXPECT_EQ(fresh.status, QStringLiteral("Ready")) << c.procedure;
        EXPECT_FALSE(fresh.cancelYes);
        EXPECT_FALSE(CalculationBusy);
        EXPECT_FALSE(DispatchRun);
    }
}

TEST_F(ProcedureRunnerTest, The_progress_wheel_turns_only_above_2000_cases)
{
    CurrentProcedure = ProcDescriptives;
    // DefaultRowLimit itself shows no wheel, while DefaultRowLimit + 1 and 100002 do; wheelVisible
    // is false in every case because the wheel is hidden again after the run.
    for (const int limit : {DefaultRowLimit, DefaultRowLimit + 1, 100002}) {
        RowLimit = limit;
        FakeProcedureHost fresh(limit);
        fresh.SetColumn(1, {QStringLiteral("1")});
        RunProcedure(fresh);
        EXPECT_EQ(fresh.wheelShown, limit > DefaultRowLimit) << limit;
        EXPECT_FALSE(fresh.wheelVisible);
    }
}

TEST_F(ProcedureRunnerTest, Reads_stop_at_the_last_row_the_grid_has)
{
    // A grid shorter than the data limit is read to its end, not beyond.
    CurrentProcedure = ProcDescriptives;
    RowLimit = 100002;
    FakeProcedureHost small(20);
    small.SetColumn(1, {QStringLiteral("1"), QStringLiteral("2")});
    small.SetGridCell(19, 1, QStringLiteral("3"));
    // RowLimit is far beyond the 20-row grid, and the rows read are rows 1, 2 and 19, the last
    // one. ObsCount is 3 only if the read reaches row 19 and stops at the grid's end.
    RunProcedure(small);
    EXPECT_EQ(ObsCount, 3);
}

}  // namespace
}  // namespace veltrona
