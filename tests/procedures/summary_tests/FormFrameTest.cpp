/*
 * Checks the form frame that procedures run on, using a 12-row grid of its own whose every cell
 * holds its own "row,column", so each copied value shows where it came from. The tests check that
 * each catalogued copied block encloses its entry region, and that FormRun copies its block into
 * the buffer row by row, one grid row down from buffer row 0. They also cover how text becomes a
 * number, how the report and the Finish, Refuse and Warn results are assembled, and how the
 * small-values switch passes from a run to its result. The last two tests go through the run
 * harness with the mean interval to check the log and which cells are read.
 */
#include "PrintTo.h"
#include "RunHarness.h"

#include "base/SharedState.h"
#include "grid/GridCells.h"
#include "grid/GridState.h"
#include "output/ReportFormat.h"
#include "procedures/ProcedureRunner.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/summary_tests/ConfidenceIntervals.h"
#include "procedures/summary_tests/FormFrame.h"
#include "procedures/summary_tests/StandardizedScore.h"
#include "stats/CriticalValues.h"

#include <gtest/gtest.h>

namespace veltrona {
namespace {

using testing::RunHarness;

// A grid of its own, each cell holding "row,column".
class FormFrameTest : public ::testing::Test
{
protected:
    FormFrameTest()
    {
        // Every column the grid allows, so any block column can be read.
        grid.SetColumnCount(GridCells::MaxColumns);
        for (int row = 0; row < 12; ++row)
            grid.AddRow(QString());
        // Fills all 12 rows and every column, row index first, giving texts such as "2,1" for grid
        // row 2, column 1.
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < GridCells::MaxColumns; ++column)
                grid.SetText(row, column, QStringLiteral("%1,%2").arg(row).arg(column));
    }

    GridCells grid;
    // The input each FormRun is built from; the switch test changes its SmallValues field.
    RunInput input{grid, DefaultRowLimit};
};

TEST_F(FormFrameTest, The_runner_finds_the_three_runs_by_their_ids)
{
    EXPECT_EQ(RunFunctionFor(ProcZScore), &RunZScore);
    EXPECT_EQ(RunFunctionFor(ProcMeanCI), &RunMeanCI);
    EXPECT_EQ(RunFunctionFor(ProcProportionCI), &RunProportionCI);
}

TEST_F(FormFrameTest, Every_copied_block_holds_the_cells_the_user_types_into)
{
    // Walks every procedure id and checks only form members whose inputs are a copied block.
    for (int procedure = 0; procedure < ProcedureCount; ++procedure) {
        const FormMember *member = FindFormMember(procedure);
        if (!member || member->inputs != FormInputs::CopiedBlock)
            continue;
        SCOPED_TRACE(procedure);
        EXPECT_EQ(FindProcedure(procedure)->kind, LayoutKind::Form);
        const EntryRegion &entry = FindProcedure(procedure)->entry;
        const GridBlock &block = member->block;
        // The block must enclose the region the user types into, or some typed cell would never be
        // copied.
        EXPECT_LE(block.firstRow, entry.firstRow);
        EXPECT_GE(block.lastRow, entry.lastRow);
        EXPECT_LE(block.firstColumn, entry.firstColumn);
        EXPECT_GE(block.lastColumn, entry.lastColumn);
        // Row 0 of the grid is never copied, since buffer rows start one grid row down; blocks end
        // by grid row 9 and column 8.
        EXPECT_GE(block.firstRow, 1);  // buffer row = grid row - 1
        EXPECT_LE(block.lastRow, 9);
        EXPECT_LE(block.lastColumn, 8);
    }
    // Procedures that are not forms have no form member.
    EXPECT_EQ(FindFormMember(ProcDescriptives), nullptr);
    EXPECT_EQ(FindFormMember(ProcFrequencies), nullptr);
}

TEST_F(FormFrameTest, A_block_is_copied_row_by_row_and_read_back_from_the_buffer)
{
    // Chi-square independence copies grid rows 2 to 8, columns 1 to 7.
    const FormRun run(input, ProcChiSquareIndependence);
    // Text takes buffer coordinates: buffer (1, 1) is grid row 2, column 1, so it reads "2,1".
    EXPECT_EQ(run.Text(1, 1), QStringLiteral("2,1"));
    EXPECT_EQ(run.Text(7, 7), QStringLiteral("8,7"));
    EXPECT_EQ(run.Text(0, 1), QString());  // grid row 1: not copied
    EXPECT_EQ(run.Text(1, 0), QString());  // column 0: not copied
    EXPECT_EQ(run.Text(8, 1), QString());  // grid row 9: not copied

    const RunResult result = run.Stop();
    // 7 grid rows times 7 columns give 49 copied cells.
    ASSERT_EQ(result.copiedBlock.size(), 49u);
    const auto at = [&](size_t i) {
        const ResultCell &e = result.copiedBlock[i];
        return QStringLiteral("(%1,%2) %3").arg(e.row).arg(e.column).arg(e.text);
    };
    // Cells are listed row by row, so index 7 is the first cell of the second row and index 48 the
    // last cell.
    EXPECT_EQ(at(0), QStringLiteral("(1,1) 2,1"));
    EXPECT_EQ(at(1), QStringLiteral("(1,2) 2,2"));
    EXPECT_EQ(at(7), QStringLiteral("(2,1) 3,1"));
    EXPECT_EQ(at(48), QStringLiteral("(7,7) 8,7"));
    // Stop adds no log entry and carries no message.
    EXPECT_EQ(result.entry, RunResult::Entry::None);
    EXPECT_TRUE(result.message.isEmpty());
}

TEST_F(FormFrameTest, Every_text_becomes_a_number_by_the_one_conversion)
{
    const struct {
        const char *text;
        double number;
    } cases[] = {
        {"", 0}, {"2.5", 2.5}, {"-3", -3}, {" 7 ", 7}, {"12abc", 0}, {"nan", 0}, {"1e999", 0}, {"abc", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // Grid row 2, column 1 is buffer (1, 1).
        grid.SetText(2, 1, QString::fromLatin1(c.text));
        const FormRun run(input, ProcMeanCI);
        // Number takes buffer coordinates and CellNumber grid coordinates; both must give the same
        // value for the same cell.
        EXPECT_EQ(run.Number(1, 1), c.number);
        EXPECT_EQ(run.CellNumber(2, 1), c.number);
    }
}

TEST_F(FormFrameTest, The_report_has_its_title_rule_body_and_notes)
{
    const FormRun run(input, ProcZTest1);
    const QString head = QStringLiteral("One-Sample Difference of Proportions\n") + QString(81, u'_') + u'\n';
    // By default the head, which ends in the rule, is followed by two empty lines, then the body
    // and the notes footer.
    EXPECT_EQ(run.Report(QStringLiteral("body\n")), head + QStringLiteral("\n\nbody\n") + NotesFooter());
    // With 1 as the third argument only one empty line follows the head, and the help text comes
    // after the notes footer.
    EXPECT_EQ(run.Report(QStringLiteral("body\n"), QStringLiteral("help\n"), 1),
              head + QStringLiteral("\nbody\n") + NotesFooter() + QStringLiteral("help\n"));

    const RunResult result = run.Finish(QStringLiteral("report"), QStringLiteral("box"));
    EXPECT_EQ(result.entry, RunResult::Entry::Results);
    EXPECT_EQ(result.title, QStringLiteral("z-test 1-Sample"));  // the catalogue's log title
    EXPECT_EQ(result.report, QStringLiteral("report"));
    EXPECT_EQ(result.summary, QStringLiteral("box"));
    // Finish and Refuse both carry the copied block, 12 cells for this procedure.
    EXPECT_EQ(result.copiedBlock.size(), 12u);

    const RunResult refused = run.Refuse(QStringLiteral("No."));
    EXPECT_EQ(refused.entry, RunResult::Entry::None);
    EXPECT_EQ(refused.message, QStringLiteral("No."));
    EXPECT_EQ(refused.copiedBlock.size(), 12u);
}

TEST_F(FormFrameTest, Warnings_go_with_the_report_in_the_order_given)
{
    FormRun run(input, ProcDiagnosticAccuracy);
    run.Warn(QStringLiteral("first"));
    run.Warn(QStringLiteral("second"));
    const RunResult result = run.Finish(QStringLiteral("report"), QString());
    EXPECT_EQ(result.entry, RunResult::Entry::Results);
    // Warnings keep the order in which they were given.
    EXPECT_EQ(result.MessageBoxes(), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    // A refusal after a warning shows the warning first.
    EXPECT_EQ(run.Refuse(QStringLiteral("No.")).MessageBoxes(),
              (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("No.")}));
}

TEST_F(FormFrameTest, A_run_formats_with_its_own_switches_and_hands_them_on)
{
    input.SmallValues = 0;
    Shared().SmallValues = 0;
    RunResult result;
    {
        FormRun run(input, ProcAnova);
        // With the switch off, 0.5 in a width of 10 prints four decimals.
        EXPECT_EQ(FormatColumn(0.5, 10, 4), QStringLiteral("    0.5000"));
        run.SetSmallValues(1);
        // After SetSmallValues(1) the same call prints seven decimals, so formatting follows the
        // run's switch and not the shared one.
        EXPECT_EQ(FormatColumn(0.5, 10, 4), QStringLiteral(" 0.5000000"));
        run.SetCell(4, 5, QStringLiteral("x"));
        result = run.Finish(QString(), QString());
    }
    EXPECT_EQ(Shared().SmallValues, 0);  // the runner stores the result's
    // The result carries the run's switch for the runner to store.
    EXPECT_EQ(result.SmallValues, 1);
    ASSERT_EQ(result.cells.size(), 1u);
    EXPECT_EQ(result.cells[0].text, QStringLiteral("x"));
}

TEST(FormFrameRunner, Two_runs_add_two_entries_each_with_its_own_report_and_box)
{
    LoadTCritTable();
    RunHarness host;
    QStringList boxes;
    // The same host runs twice with only n changed, so each log entry must hold its own n.
    for (const char *n : {"25", "5"}) {
        host.SetGridCell(2, 1, QStringLiteral("50"));
        host.SetGridCell(3, 1, QStringLiteral("10"));
        host.SetGridCell(4, 1, QString::fromLatin1(n));
        host.Run(ProcMeanCI);
        boxes << host.resultBoxText;
        EXPECT_EQ(host.status, QStringLiteral("Ready- Results are available in the Output Viewer."));
        EXPECT_TRUE(host.resultBoxVisible);
        EXPECT_TRUE(Shared().SummaryText.isEmpty());  // the log took it
    }
    ASSERT_EQ(host.log.size(), 2u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Mean CI"));
    EXPECT_EQ(host.log[1].title, QStringLiteral("Mean CI"));
    // A two-character n is printed as "n =  25", while the one-character n follows "n =" directly.
    EXPECT_TRUE(host.log[0].text.contains(QStringLiteral("n =  25 ")));
    EXPECT_TRUE(host.log[1].text.contains(QStringLiteral("n =5 ")));
    EXPECT_EQ(host.log[1].text, Shared().OutputText);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("4.1278")));
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("12.4166")));
}

TEST(FormFrameRunner, Text_outside_a_block_is_neither_copied_nor_read)
{
    LoadTCritTable();
    RunHarness host;
    // Types the three inputs and redims the buffer each time, then returns the report followed by
    // the box.
    const auto run = [&] {
        host.SetGridCell(2, 1, QStringLiteral("50"));
        host.SetGridCell(3, 1, QStringLiteral("10"));
        host.SetGridCell(4, 1, QStringLiteral("25"));
        ProcedureCellBuffer().Redim(8, 8);
        host.Run(ProcMeanCI);
        return Shared().OutputText + host.resultBoxText;
    };
    const QString plain = run();
    // Puts 9 in row 0, in row 5 just below n, and in column 3; none of them may change the report
    // or box.
    host.SetGridCell(0, 1, QStringLiteral("9"));
    host.SetGridCell(5, 1, QStringLiteral("9"));
    host.SetGridCell(2, 3, QStringLiteral("9"));
    EXPECT_EQ(run(), plain);
    // Buffer (3, 1) holds grid row 4's n, while buffer (4, 1) and (1, 3), which match grid row 5
    // and column 3, stay empty.
    EXPECT_EQ(ProcedureCellBuffer().At(3, 1), QStringLiteral("25"));
    EXPECT_EQ(ProcedureCellBuffer().At(4, 1), QString());
    EXPECT_EQ(ProcedureCellBuffer().At(1, 3), QString());
    EXPECT_EQ(host.GridCell(5, 1), QStringLiteral("9"));
}

}  // namespace
}  // namespace veltrona
