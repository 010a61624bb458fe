/*
 * Tests the correlation procedure from end to end. Each test puts Y values in grid column 1 and X
 * values in column 2, with names in row 0, runs ProcCorrelation through a RunHarness, and compares
 * three outputs against hand-worked values: the whole report in Shared().OutputText, the log
 * entry, and the four result cells in column 5 (rows 4 to 7: count, r, p text, r squared).
 * Shared() is read the same way whichever harness ran, so tests that need an empty grid build a
 * fresh RunHarness but still read the report from Shared(). The last tests call CorrelationPText
 * and ScatterplotText directly to fix p formatting and which tenth of the plot each value falls
 * in.
 */
#include "PrintTo.h"
#include "RunHarness.h"

#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/descriptive/Correlation.h"
#include "procedures/descriptive/TextScatterplot.h"

#include <gtest/gtest.h>

namespace veltrona {
namespace {

using testing::RunHarness;

// The report for Y 1, 2, 3 against X 1, 3, 2. Deviations from the mean of 2 are y -1, 0, 1 and x
// -1, 1, 0, so Sxy = 1 and Sxx = Syy = 2, giving r = 0.5 and rsq = 0.25. Then t = 0.5 * sqrt(1 /
// 0.75), and with 1 df the two-tailed p is 1 - (2 / pi) * atan(t) = 2/3. The plot marks (1,1)
// bottom left, (3,2) in the middle row at the right, and (2,3) top centre.
const QString ExampleReport = QStringLiteral(
    "Scatterplot\n"
    "_________________________________________________________________________________\n"
    "\n"
    "\n"
    "Var Y\n"
    "\n"
    "       3.0|                *             \n"
    "          |                              \n"
    "          |                              \n"
    "          |                              \n"
    "       2.0|                            * \n"
    "          |                              \n"
    "          |                              \n"
    "          |                              \n"
    "          |                              \n"
    "       1.0| *                            \n"
    "           ---------------|--------------| Var X\n"
    "           1.0           2.0           3.0\n"
    "\n"
    "------------------------------------------------------------\n"
    "\n"
    "Number of cases: 3\n"
    "Pearson Correlation Coefficient (r): 0.5000    p <   0.6667\n"
    "Coefficient of Determination  (rsq): 0.2500"
    "\n\n\n"
    "\nNotes\n______________________________\n\n");

// Column 1 is the dependent Y and column 2 is X; the row-0 names become the axis titles "Var Y"
// and "Var X" in the report.
class CorrelationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetGridCell(0, 1, QStringLiteral("Var Y"));
        host.SetGridCell(0, 2, QStringLiteral("Var X"));
        // Empties the record of written cells after the header setup, so the order check in the
        // first test compares only what the run itself writes.
        host.written.clear();
    }

    // Both columns start at the same grid row, so the k-th Y pairs with the k-th X; firstRow lets
    // a test put its data well below the names.
    void SetPairs(const QStringList &y, const QStringList &x, int firstRow = 1)
    {
        host.SetColumn(1, y, firstRow);
        host.SetColumn(2, x, firstRow);
    }

    QString Cell(int row, int column) const { return host.GridCell(row, column); }

    // Returns the first report line that begins with start, or an empty string when there is none,
    // so a missing line makes the comparison fail rather than the test crash.
    QString ReportLine(const QString &start) const
    {
        for (const QString &line : Shared().OutputText.split(u'\n')) {
            if (line.startsWith(start))
                return line;
        }
        return {};
    }

    RunHarness host;
};

TEST_F(CorrelationTest, The_example_pairs_give_the_whole_report_and_the_result_cells)
{
    SetPairs({"1", "2", "3"}, {"1", "3", "2"});
    host.Run(ProcCorrelation);

    // The same text must reach Shared().OutputText, the harness output and the single log entry,
    // and neither ProcError nor DispatchRun may be set by a successful run.
    EXPECT_EQ(Shared().OutputText, ExampleReport);
    EXPECT_EQ(host.output, ExampleReport);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Correlation"));
    EXPECT_EQ(host.log[0].text, ExampleReport);
    EXPECT_FALSE(Shared().ProcError);
    EXPECT_FALSE(Shared().DispatchRun);

    EXPECT_EQ(Cell(4, 5), QStringLiteral("3"));
    EXPECT_EQ(Cell(5, 5), QStringLiteral(" 0.5000"));
    EXPECT_EQ(Cell(6, 5), QStringLiteral("  0.6667"));
    EXPECT_EQ(Cell(7, 5), QStringLiteral(" 0.2500"));
    // The p cell (row 6) is written last, after r squared in row 7, and this exact sequence is
    // asserted.
    const std::vector<std::array<int, 2>> order = {{4, 5}, {5, 5}, {7, 5}, {6, 5}};
    EXPECT_EQ(host.written, order);
}

TEST_F(CorrelationTest, A_negative_correlation_with_three_df_worked_by_hand)
{
    // X 1..5, Y 5, 3, 4, 1, 2: Sxy = 5 * 37 - 15 * 15 = -40, Sxx = Syy = 50,
    // r = -0.8, t = -0.8 * sqrt(3 / 0.36), p = 0.1041. Bins 10 * (v - 1) / 4
    // truncated: x 1, 2, 3, 4, 5 -> columns 0, 2, 5, 7, 9; y 5, 3, 4, 1, 2 ->
    // rows 0, 4, 2, 9, 7.
    SetPairs({"5", "3", "4", "1", "2"}, {"1", "2", "3", "4", "5"});
    host.Run(ProcCorrelation);

    // A plot row with no mark is a ten-character blank label field, the bar, and ten
    // three-character cells. Only rows 0, 4 and 9 carry Y labels: the maximum, the midpoint and
    // the minimum.
    const QString blank = QStringLiteral("          |") + QString(30, u' ') + u'\n';
    // Each mark is " * " in its three-character cell, so column c starts at 3c after the bar. The
    // X axis puts ticks under the middle and last columns, labelled with the minimum, midpoint and
    // maximum.
    const QString expected =
        QStringLiteral("Scatterplot\n")
        + QString(81, u'_') + QStringLiteral("\n\n\nVar Y\n\n")
        + QStringLiteral("       5.0| *                            \n")
        + blank
        + QStringLiteral("          |                *             \n")
        + blank
        + QStringLiteral("       3.0|       *                      \n")
        + blank + blank
        + QStringLiteral("          |                            * \n")
        + blank
        + QStringLiteral("       1.0|                      *       \n")
        + QStringLiteral("           ---------------|--------------| Var X\n")
        + QStringLiteral("           1.0           3.0           5.0\n")
        + QStringLiteral("\n") + QString(60, u'-') + QStringLiteral("\n\n")
        + QStringLiteral("Number of cases: 5\n")
        + QStringLiteral("Pearson Correlation Coefficient (r):-0.8000    p <   0.1041\n")
        + QStringLiteral("Coefficient of Determination  (rsq): 0.6400")
        + QStringLiteral("\n\n\n\nNotes\n______________________________\n\n");
    EXPECT_EQ(Shared().OutputText, expected);
    EXPECT_EQ(Cell(4, 5), QStringLiteral("5"));
    EXPECT_EQ(Cell(5, 5), QStringLiteral("-0.8000"));
    EXPECT_EQ(Cell(6, 5), QStringLiteral("  0.1041"));
    EXPECT_EQ(Cell(7, 5), QStringLiteral(" 0.6400"));
}

TEST_F(CorrelationTest, Rows_that_are_not_complete_pairs_are_skipped_anywhere_in_the_grid)
{
    // Only three rows hold two numbers: (1,1), (2,3) and (3,2). Rows with an empty cell, "x" or
    // "abc" on either side are dropped, which leaves exactly the example data, here starting at
    // row 40.
    SetPairs({"", "1", "x", "2", "7", "", "3", "8"},
             {"4", "1", "5", "3", "", "6", "2", "abc"}, 40);
    // A Y near the bottom of the grid with no X beside it is not a pair, so it changes nothing.
    host.SetGridCell(Shared().RowLimit - 2, 1, QStringLiteral("9"));
    host.Run(ProcCorrelation);
    EXPECT_EQ(Shared().OutputText, ExampleReport);
    EXPECT_EQ(Cell(4, 5), QStringLiteral("3"));
}

TEST_F(CorrelationTest, A_number_in_the_last_grid_row_counts)
{
    SetPairs({"1", "2"}, {"1", "3"});
    // The third pair (3, 2) sits at row RowLimit - 2, and the report matching the three-pair
    // example shows that row was read.
    host.SetGridCell(Shared().RowLimit - 2, 1, QStringLiteral("3"));
    host.SetGridCell(Shared().RowLimit - 2, 2, QStringLiteral("2"));
    host.Run(ProcCorrelation);
    EXPECT_EQ(Shared().OutputText, ExampleReport);
}

TEST_F(CorrelationTest, Fewer_than_two_pairs_give_the_error_entry_and_change_nothing)
{
    // Seeds an earlier report and an earlier r cell, so the test can see that a failed run leaves
    // both untouched.
    Shared().OutputText = QStringLiteral("last report");
    host.SetGridCell(5, 5, QStringLiteral("0.0000"));
    host.written.clear();
    // The three runs have zero pairs, one pair, and two rows of which only one is a complete pair.
    // Each stays below the two pairs the procedure needs.
    const QStringList ys[] = {{}, {"1"}, {"1", "2"}};
    const QStringList xs[] = {{}, {"1"}, {"1", ""}};
    for (int i = 0; i < 3; ++i) {
        host.log.clear();
        SetPairs(ys[i], xs[i]);
        host.Run(ProcCorrelation);
        ASSERT_EQ(host.log.size(), 1u);
        EXPECT_EQ(host.log[0].title, QStringLiteral("Correlation - Error"));
        EXPECT_EQ(host.log[0].text,
                  QStringLiteral("Correlation\n\n"
                                 "-------------------------------------------------\n"
                                 "   Procedure Aborted - There must be at least\n"
                                 "   two numerical observations to run the procedure.\n"
                                 "-------------------------------------------------\n"));
        EXPECT_TRUE(Shared().ProcError);
        EXPECT_EQ(Shared().OutputText, QStringLiteral("last report"));
        EXPECT_TRUE(host.written.empty());
        EXPECT_EQ(Cell(5, 5), QStringLiteral("0.0000"));
    }
}

// When every point lies on a line, r is exactly plus or minus 1, and the p cell shows a lone dot
// instead of a number. This includes the two-pair cases, which leave no degrees of freedom.
TEST_F(CorrelationTest, Pairs_on_an_exact_line_give_r_of_plus_or_minus_1_and_the_p_text_dot)
{
    struct Case {
        QStringList y;
        QStringList x;
        QString r;
    };
    const Case cases[] = {
        {{"2", "4", "6"}, {"1", "2", "3"}, " 1.0000"},
        {{"-2", "-4", "-6"}, {"1", "2", "3"}, "-1.0000"},
        {{"5", "7"}, {"1", "2"}, " 1.0000"},
        {{"0.3", "0.1"}, {"0.1", "0.7"}, "-1.0000"},
    };
    for (const Case &c : cases) {
        // A new harness for each case, so the shorter columns of one case do not leave values from
        // a longer one behind.
        RunHarness fresh;
        fresh.SetColumn(1, c.y);
        fresh.SetColumn(2, c.x);
        fresh.Run(ProcCorrelation);
        EXPECT_EQ(fresh.GridCell(5, 5), c.r) << c.y.join(u',').toStdString();
        EXPECT_EQ(fresh.GridCell(6, 5), QStringLiteral("."));
        EXPECT_EQ(fresh.GridCell(7, 5), QStringLiteral(" 1.0000"));
        // In the report, r follows "(r):" directly, with a sign or a blank in the first place,
        // then four blanks, "p < " and the p text.
        EXPECT_TRUE(Shared().OutputText.contains(QStringLiteral("(r):") + c.r + QStringLiteral("    p < .\n")));
    }
}

TEST_F(CorrelationTest, A_p_that_shows_only_zeros_is_reported_at_the_floor)
{
    // p = 0.00004 rounds to zero at four decimals and at seven; 0.00005
    // rounds up at four decimals.
    EXPECT_EQ(CorrelationPText(0.9, 0.00004), QStringLiteral("0.0001"));
    EXPECT_EQ(CorrelationPText(0.9, 0.00005), QStringLiteral("  0.0001"));
    EXPECT_EQ(CorrelationPText(0.9, 0.25), QStringLiteral("  0.2500"));
    // With SmallValues set, p gets seven decimals. 0.00000004 still shows only zeros at that width
    // and falls to the unpadded floor, while 0.00004 now prints in full in an eleven-character
    // field.
    Shared().SmallValues = 1;
    EXPECT_EQ(CorrelationPText(0.9, 0.00000004), QStringLiteral("0.0001"));
    EXPECT_EQ(CorrelationPText(0.9, 0.00004), QStringLiteral("  0.0000400"));
    // An r of -1 gives the dot whatever p is.
    EXPECT_EQ(CorrelationPText(-1.0, 0.5), QStringLiteral("."));

    // A run with a strong correlation shows the floor in the report and the cell.
    Shared().SmallValues = 0;
    QStringList y, x;
    for (int i = 1; i <= 40; ++i) {
        x << QString::number(i);
        // y = i + (i mod 3) * 0.5 stays within one unit of x over 40 pairs, so r is near 1 and p
        // lies far below 0.0001.
        y << QString::number(i + (i % 3) * 0.5);
    }
    SetPairs(y, x);
    host.Run(ProcCorrelation);
    // The floor appears unpadded as "0.0001" in both the cell and the report, unlike an ordinary p
    // such as "  0.2500".
    EXPECT_EQ(Cell(6, 5), QStringLiteral("0.0001"));
    EXPECT_TRUE(ReportLine(QStringLiteral("Pearson")).endsWith(QStringLiteral("    p < 0.0001")));
}

TEST_F(CorrelationTest, A_column_without_spread_reports_no_correlation)
{
    // First Y is constant, then X is. Either way, a zero spread ends the run with only the message
    // and the notes block.
    for (const bool constantY : {true, false}) {
        RunHarness fresh;
        fresh.SetColumn(1, constantY ? QStringList{"4", "4", "4"} : QStringList{"1", "2", "3"});
        fresh.SetColumn(2, constantY ? QStringList{"1", "2", "3"} : QStringList{"0.1", "0.1", "0.1"});
        fresh.Run(ProcCorrelation);
        EXPECT_EQ(Shared().OutputText, QStringLiteral("Range of data are not sufficient to produce a scatterplot."
                                             "\n\n\n\nNotes\n______________________________\n\n"));
        // The count is still posted. The three statistics cells hold NaN formatted at widths 7, 8
        // and 7 with four decimals, the widths that " 0.5000", "  0.6667" and " 0.2500" have.
        EXPECT_EQ(fresh.GridCell(4, 5), QStringLiteral("3"));
        EXPECT_EQ(fresh.GridCell(5, 5), FormatColumn(qQNaN(), 7, 4));
        EXPECT_EQ(fresh.GridCell(6, 5), FormatColumn(qQNaN(), 8, 4));
        EXPECT_EQ(fresh.GridCell(7, 5), FormatColumn(qQNaN(), 7, 4));
        EXPECT_TRUE(fresh.GridCell(5, 5).contains(QStringLiteral("NaN")));
    }
}

TEST_F(CorrelationTest, Large_values_with_a_small_spread_keep_their_digits)
{
    // The deviations are y -0.001, 0, 0.001 and x -0.001, 0.001, 0, the example's pattern in
    // thousandths. So r and p must match the example even though the shared offset of 1e7 dwarfs
    // the spread.
    SetPairs({"10000000.001", "10000000.002", "10000000.003"},
             {"20000000.001", "20000000.003", "20000000.002"});
    host.Run(ProcCorrelation);
    EXPECT_EQ(Cell(5, 5), QStringLiteral(" 0.5000"));
    EXPECT_EQ(Cell(6, 5), QStringLiteral("  0.6667"));
}

TEST_F(CorrelationTest, Pairs_of_any_magnitude_give_the_correlation_of_their_pattern)
{
    // Y 1, 3, 2, 4 against X 1, 2, 3, 4: Sxy 16, Sxx = Syy = 20, r = 0.8 and
    // p = 0.2000 on 2 df. Y 1..5 against X 2, 1, 4, 3, 5: r = 0.8, p = 0.1041
    // on 3 df. Y -1.5e308, 1.5e308, 0, 1e308 against X 1..4: r = 0.5855400438,
    // p = 0.4144599562 on 2 df. (mpmath; p from scipy's t distribution.)
    struct Case {
        const char *label;
        QStringList y;
        QStringList x;
        QString r;
        QString p;
        QString rSquared;
    };
    // Scaling one variable leaves r unchanged. At 1e200 or 1e300 the raw squares of the data
    // overflow a double, and at 1e-170 they underflow to 0, so these cases need the sums formed
    // without squaring the raw values.
    const Case cases[] = {
        {"Y near 1e200", {"1e200", "3e200", "2e200", "4e200"}, {"1", "2", "3", "4"},
         " 0.8000", "  0.2000", " 0.6400"},
        {"Y near 1e300", {"1e300", "3e300", "2e300", "4e300"}, {"1", "2", "3", "4"},
         " 0.8000", "  0.2000", " 0.6400"},
        {"Y near 1e-170", {"1e-170", "3e-170", "2e-170", "4e-170"}, {"1", "2", "3", "4"},
         " 0.8000", "  0.2000", " 0.6400"},
        {"Y near 1e300, X near 1e-300", {"1e300", "3e300", "2e300", "4e300"},
         {"1e-300", "2e-300", "3e-300", "4e-300"}, " 0.8000", "  0.2000", " 0.6400"},
        {"X = Y near 1e80", {"1e80", "2e80", "3e80"}, {"1e80", "2e80", "3e80"},
         " 1.0000", ".", " 1.0000"},
        {"both near 1e-90", {"1e-90", "2e-90", "3e-90", "4e-90", "5e-90"},
         {"2e-90", "1e-90", "4e-90", "3e-90", "5e-90"}, " 0.8000", "  0.1041", " 0.6400"},
        {"Y spread over the whole range", {"-1.5e308", "1.5e308", "0", "1e308"}, {"1", "2", "3", "4"},
         " 0.5855", "  0.4145", " 0.3429"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness fresh;
        fresh.SetColumn(1, c.y);
        fresh.SetColumn(2, c.x);
        fresh.Run(ProcCorrelation);
        EXPECT_EQ(fresh.GridCell(5, 5), c.r);
        EXPECT_EQ(fresh.GridCell(6, 5), c.p);
        EXPECT_EQ(fresh.GridCell(7, 5), c.rSquared);
        EXPECT_EQ(ReportLine(QStringLiteral("Pearson")),
                  QStringLiteral("Pearson Correlation Coefficient (r):") + c.r + QStringLiteral("    p < ") + c.p);
    }
}

// The scatterplot's plot rows (lines 7 to 16), without the Y axis labels.
QStringList PlotRows(const QString &text)
{
    QStringList rows;
    // Skips the title, the rule, two blanks, the Y name and a blank (six lines) and takes the ten
    // plot rows. mid(11) then drops the ten-character label field and the bar.
    for (const QString &line : text.split(u'\n').mid(6, 10))
        rows << line.mid(11);
    return rows;
}

TEST_F(CorrelationTest, All_negative_values_are_plotted_from_the_top)
{
    // The Y values run from -3 to -1, so the top label is the largest, -1.0, the middle is -2.0
    // and the bottom is -3.0.
    const QString text = ScatterplotText({-3, -2, -1}, {1, 2, 3}, 3, QStringLiteral("Y"),
                                         QStringLiteral("X"), 1.0, QStringLiteral("."));
    const QStringList lines = text.split(u'\n');
    EXPECT_EQ(lines[6].left(11), QStringLiteral("      -1.0|"));
    EXPECT_EQ(lines[10].left(11), QStringLiteral("      -2.0|"));
    EXPECT_EQ(lines[15].left(11), QStringLiteral("      -3.0|"));
    const QStringList rows = PlotRows(text);
    // (-1, 3) is at the top right, (-2, 2) is in row 4 at cell 5 (15 blanks), and (-3, 1) is at
    // the bottom left.
    EXPECT_EQ(rows[0], QString(27, u' ') + QStringLiteral(" * "));
    EXPECT_EQ(rows[4], QString(15, u' ') + QStringLiteral(" * ") + QString(12, u' '));
    EXPECT_EQ(rows[9], QStringLiteral(" * ") + QString(27, u' '));
}

TEST_F(CorrelationTest, A_variable_from_minus_5_to_5_has_the_middle_label_0)
{
    const QString text = ScatterplotText({-5, 0, 5}, {-5, 1, 5}, 3, QStringLiteral("Y"),
                                         QStringLiteral("X"), 0.99, QStringLiteral("  0.0500"));
    const QStringList lines = text.split(u'\n');
    EXPECT_EQ(lines[10].left(11), QStringLiteral("       0.0|"));
    EXPECT_EQ(lines[17], QStringLiteral("          -5.0           0.0           5.0"));
    const QStringList rows = PlotRows(text);
    EXPECT_EQ(rows[0].mid(27), QStringLiteral(" * "));
    // (1 - (-5)) / 10 = 0.6, so x = 1 falls in cell 6, which starts at 18. y = 0 is halfway and
    // lands in row 4.
    EXPECT_EQ(rows[4].mid(18, 3), QStringLiteral(" * "));  // x = 1 is 6 tenths across
    EXPECT_EQ(rows[9].left(3), QStringLiteral(" * "));
}

// A value lands in the bin that the plot's own arithmetic gives it, not the
// one exact tenths would: on [0, 1], 0.1 and 0.2 work out just below 1 and 2
// tenths, so 0.1 shares the first cell with 0 and 0.2 takes the second.
TEST_F(CorrelationTest, Values_on_the_edge_of_a_tenth_go_where_the_arithmetic_puts_them)
{
    const QString text = ScatterplotText({0, 0.1, 0.2, 1}, {0, 0.1, 0.2, 1}, 4, QStringLiteral("Y"),
                                         QStringLiteral("X"), 1.0, QStringLiteral("."));
    const QStringList rows = PlotRows(text);
    auto markedAt = [](int column) {
        return QString(3 * column, u' ') + QStringLiteral(" * ") + QString(27 - 3 * column, u' ');
    };
    EXPECT_EQ(rows[9], markedAt(0));
    EXPECT_EQ(rows[8], markedAt(1));
    EXPECT_EQ(rows[0], markedAt(9));
    // 0 and 0.1 share the bottom-left cell, 0.2 takes cell (1, 1) and 1 takes the top right, so
    // four pairs leave three marks.
    EXPECT_EQ(text.count(u'*'), 3);
}

TEST_F(CorrelationTest, Pairs_in_one_cell_leave_one_mark)
{
    // On the range from 1 to 10 a tenth is 0.9 wide, so 1, 1.01 and 1.02 all fall in the
    // bottom-left cell and 10 falls in the top right.
    const QString text = ScatterplotText({1, 1.01, 1.02, 10}, {1, 1.01, 1.02, 10}, 4,
                                         QStringLiteral("Y"), QStringLiteral("X"), 1.0,
                                         QStringLiteral("."));
    const QStringList rows = PlotRows(text);
    EXPECT_EQ(rows[9], QStringLiteral(" * ") + QString(27, u' '));
    EXPECT_EQ(rows[0], QString(27, u' ') + QStringLiteral(" * "));
    EXPECT_EQ(text.count(u'*'), 2);
}

}  // namespace
}  // namespace veltrona
