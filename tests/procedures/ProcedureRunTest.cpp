/*
 * Tests that procedure run functions work only on the RunInput they are given. Each run reads a
 * private grid and returns a RunResult holding the entry kind, title, report text, cells to write,
 * message, and the SmallValues and LogisticMode switches. The tests check that runs leave the
 * shared state and the grid untouched, and that too little data gives an error entry without
 * cells. They also check that the switches pass from input to result, and that RunInput reads
 * columns as numbers within its row limit.
 */
#include "base/SharedState.h"
#include "procedures/ProcedureRun.h"
#include "grid/GridCells.h"
#include "procedures/descriptive/Correlation.h"
#include "procedures/descriptive/Descriptives.h"
#include "procedures/descriptive/Frequencies.h"
#include "PrintTo.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltrona {
namespace {

// A grid of its own, not the program's: a run reads only its input.
class PlainRun : public ::testing::Test
{
protected:
    // Twelve rows: row 0 takes the column names and rows 1 to 11 the cases that Column writes.
    PlainRun()
    {
        for (int row = 0; row < 12; ++row)
            grid.AddRow(QString());
    }

    void Column(int column, const QString &name, const QStringList &cases)
    {
        grid.SetText(0, column, name);
        for (int i = 0; i < cases.size(); ++i)
            grid.SetText(i + 1, column, cases[i]);
    }

    // Finds a result cell by position; the text (none) turns a missing cell into a plain mismatch
    // in the failure message.
    QString CellOf(const RunResult &result, int row, int column) const
    {
        for (const ResultCell &cell : result.cells) {
            if (cell.row == row && cell.column == column)
                return cell.text;
        }
        return QStringLiteral("(none)");
    }

    GridCells grid;
    RunInput Input() const { return RunInput(grid, DefaultRowLimit); }
};

TEST_F(PlainRun, Each_run_turns_a_grid_into_a_result_and_changes_nothing_else)
{
    // The x in Y's third case is not a number, so each procedure must cope with a gap in its
    // input.
    Column(1, QStringLiteral("Y"), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("4")});
    Column(2, QStringLiteral("X"), {QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("9")});

    const struct {
        const char *title;
        RunResult (*run)(const RunInput &);
        const char *firstLine;
        int row, column;
        const char *cell;
    } cases[] = {
        {"Descriptives", &RunDescriptives, "Descriptive Statistics", 4, 4, " 3"},
        {"Correlation", &RunCorrelation, "Scatterplot", 4, 5, "3"},
        {"Frequencies", &RunFrequencies, "Frequencies", 4, 4, "        3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        const RunResult result = c.run(Input());
        EXPECT_EQ(result.entry, RunResult::Entry::Results);
        EXPECT_EQ(result.title, QString::fromUtf8(c.title));
        EXPECT_TRUE(result.report.startsWith(QString::fromUtf8(c.firstLine))) << result.report.left(80).toStdString();
        EXPECT_EQ(CellOf(result, c.row, c.column), QString::fromUtf8(c.cell));
        EXPECT_TRUE(result.message.isEmpty());
    }
    // After all three runs nothing outside the results has changed: no report is stored, the
    // grid's cell at row 4, column 4 is still blank though results placed text there, and
    // SmallValues is still 0.
    EXPECT_TRUE(Shared().OutputText.isEmpty());
    EXPECT_EQ(grid.Text(4, 4), QString());
    EXPECT_EQ(Shared().SmallValues, 0);
}

TEST_F(PlainRun, A_run_without_enough_data_returns_an_error_entry_and_no_cells)
{
    // A single case is too little for correlation and frequencies, so both runs must end in an
    // error entry with no cells.
    Column(1, QStringLiteral("Y"), {QStringLiteral("7")});
    const struct {
        const char *title;
        RunResult (*run)(const RunInput &);
    } cases[] = {{"Correlation", &RunCorrelation}, {"Frequencies", &RunFrequencies}};
    for (const auto &c : cases) {
        const RunResult result = c.run(Input());
        EXPECT_EQ(result.entry, RunResult::Entry::Error) << c.title;
        EXPECT_EQ(result.title, QString::fromUtf8(c.title));
        EXPECT_TRUE(result.cells.empty()) << c.title;
    }
}

TEST_F(PlainRun, The_report_switches_come_in_with_the_input_and_go_out_with_the_result)
{
    Column(1, QStringLiteral("Y"), {QStringLiteral(".2"), QStringLiteral(".4")});
    RunInput input = Input();
    // The values .2 and .4 have a mean of .3, below 1, so the result must ask for small values.
    EXPECT_EQ(RunDescriptives(input).SmallValues, 1) << "a mean below 1 asks for small values";

    Column(1, QStringLiteral("Y"), {QStringLiteral("20"), QStringLiteral("40")});
    // A mean of 30 is not below 1, so a 1 in the result can only come from the input.
    input.SmallValues = 1;
    input.LogisticMode = true;
    const RunResult result = RunDescriptives(input);
    EXPECT_EQ(result.SmallValues, 1) << "kept from the runs before";
    EXPECT_TRUE(result.LogisticMode);
    EXPECT_EQ(Shared().SmallValues, 0) << "the runner alone stores them";
}

TEST_F(PlainRun, Column_numbers_mark_the_cells_that_are_not_numbers)
{
    Column(3, QStringLiteral("V"), {QStringLiteral("1.5"), QString(), QStringLiteral("abc"), QStringLiteral("-2")});
    // A row limit of 6 reads rows 1 to 4, so all four cases are read, and the empty and abc cells
    // become NaN.
    const std::vector<double> numbers = RunInput(grid, 6).ColumnNumbers(3);
    ASSERT_EQ(numbers.size(), 4u) << "rows 1 to RowLimit - 2";
    EXPECT_EQ(numbers[0], 1.5);
    EXPECT_TRUE(std::isnan(numbers[1]));
    EXPECT_TRUE(std::isnan(numbers[2]));
    EXPECT_EQ(numbers[3], -2.0);
    // A limit of 100002 is cut back to row 11, the last of the fixture's twelve rows.
    EXPECT_EQ(RunInput(grid, 100002).LastCaseRow(), 11) << "no further than the grid's last row";
}

}  // namespace
}  // namespace veltrona
