/*
 * Tests the descriptive statistics procedure. Each test puts values in grid column 1, with the
 * name in row 0, runs ProcDescriptives, and checks the report in Shared().OutputText and the
 * twelve result cells in column 4, rows 4 to 15: count, sum, mean, median, min, max, range,
 * population and sample variance, population and sample standard deviation, and standard error.
 * Shared().SmallValues switches the printed figures to seven decimals and carries over from run to
 * run and from harness to harness, so tests that expect four decimals set it back to 0 first. Some
 * expected texts are built from TCritical95, TTwoTailedP and FormatColumn instead of literals, so
 * they follow the formatting the procedure itself uses.
 */
#include "PrintTo.h"
#include "RunHarness.h"

#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/descriptive/Descriptives.h"
#include "stats/CriticalValues.h"
#include "stats/Distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veltrona {
namespace {

using testing::RunHarness;

class DescriptivesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetGridCell(0, 1, QStringLiteral("Var 1"));
        // Starts from an empty record of written cells, so the write checks see only what the run
        // writes.
        host.written.clear();
    }

    QString Cell(int row, int column) const { return host.GridCell(row, column); }

    // The number of observations, as posted in the result cell.
    int Count() const { return Cell(4, 4).trimmed().toInt(); }

    // The p of the one-sample t-test, as the report prints it.
    QString TTestPText() const { return ReportLine(QStringLiteral("Skewness")).right(19); }

    // The report line that starts with the label.
    QString ReportLine(const QString &label) const
    {
        // Returns the first report line that starts with the label, or an empty string so that a
        // missing line fails the comparison.
        for (const QString &line : Shared().OutputText.split(u'\n')) {
            if (line.startsWith(label))
                return line;
        }
        return {};
    }

    RunHarness host;
};

TEST_F(DescriptivesTest, Values_2_and_4_give_the_whole_report_and_the_result_cells)
{
    host.SetGridCell(0, 1, QStringLiteral("Weight"));
    host.SetColumn(1, {QStringLiteral("2"), QStringLiteral("4")});
    host.written.clear();

    host.Run(ProcDescriptives);

    // For 2 and 4: mean 3; sample variance 2 and population variance 1; sample std sqrt(2) =
    // 1.4142; standard error 1.4142 / sqrt(2) = 1. CV% is 1.4142 / 3 * 100 = 47.1405, the CI half
    // width is t(0.975, 1) * 1 = 12.7062, and t = 3 on 1 df gives p 0.2048. Root mean square is
    // sqrt(10) = 3.1623. The chart splits the range of 2 into nine bars 2 / 9 wide, and the bars
    // holding the largest count are 30 X's long.
    const QString expected = QStringLiteral(
        "Descriptive Statistics\n"
        "Variable: Weight\n"
        "_________________________________________________________________________________\n"
        "\n"
        "\n"
        "Count                          2          Pop Var                        1.0000\n"
        "Sum                            6.0000     Sam Var                        2.0000\n"
        "Mean                           3.0000     Pop Std                        1.0000\n"
        "Median                         3.0000     Sam Std                        1.4142\n"
        "Min                            2.0000     Std Error                      1.0000\n"
        "Max                            4.0000     CV%                           47.1405\n"
        "Range                          2.0000     95% CI (+/-)                  12.7062\n"
        "Skewness                        .0000     t-test(mu=0)  |p<|             0.2048\n"
        "Root Mean Sq                   3.1623\n"
        "\n"
        "\n"
        "\n"
        "                       Horizontal Bar Chart\n"
        "---------------------------------------------------------------------------\n"
        "\n"
        "                  Bar Interval    Count\n"
        "        ----------------------   ------\n"
        "                  2.00 to 2.22        1  XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n"
        "                  2.23 to 2.44        0  \n"
        "                  2.45 to 2.67        0  \n"
        "                  2.68 to 2.89        0  \n"
        "                  2.90 to 3.11        0  \n"
        "                  3.12 to 3.33        0  \n"
        "                  3.34 to 3.56        0  \n"
        "                  3.57 to 3.78        0  \n"
        "                  3.78 to 4.00        1  XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n"
        "\n"
        "---------------------------------------------------------------------------\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "Notes\n"
        "______________________________\n"
        "\n");
    EXPECT_EQ(Shared().OutputText, expected);
    EXPECT_EQ(host.output, expected);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Descriptives"));
    EXPECT_EQ(host.log[0].text, expected);
    EXPECT_FALSE(Shared().ProcError);
    EXPECT_FALSE(Shared().DispatchRun);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(ReportLine(QStringLiteral("Variable: ")), QStringLiteral("Variable: Weight"));
    EXPECT_EQ(Shared().SmallValues, 0);

    // Every figure cell is padded to 16 characters; the count cell follows its own narrower width.
    const std::vector<std::pair<int, QString>> cells = {
        {4, QStringLiteral(" 2")},
        {5, QStringLiteral("          6.0000")},
        {6, QStringLiteral("          3.0000")},
        {7, QStringLiteral("          3.0000")},
        {8, QStringLiteral("          2.0000")},
        {9, QStringLiteral("          4.0000")},
        {10, QStringLiteral("          2.0000")},
        {11, QStringLiteral("          1.0000")},
        {12, QStringLiteral("          2.0000")},
        {13, QStringLiteral("          1.0000")},
        {14, QStringLiteral("          1.4142")},
        {15, QStringLiteral("          1.0000")},
    };
    for (const auto &[row, text] : cells)
        EXPECT_EQ(Cell(row, 4), text) << "row " << row;
    // Only the twelve result cells are written, top to bottom.
    ASSERT_EQ(host.written.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(host.written[i], (std::array<int, 2>{4 + i, 4}));
}

TEST_F(DescriptivesTest, Values_1_2_and_6_give_a_skewed_report_worked_by_hand)
{
    // mean 3, deviations -2, -1, 3: SS 14, S3 18; skewness (18 / 3) / (14 / 3)^1.5;
    // t = 3 / sqrt(7 / 3) with 2 df; w = 5 / 9 for the chart.
    host.SetGridCell(0, 1, QStringLiteral("Days"));
    host.SetColumn(1, {QStringLiteral("6"), QStringLiteral("1"), QStringLiteral("2")});

    host.Run(ProcDescriptives);

    // The sorted values 1, 2, 6 give median 2. CV% is 2.6458 / 3 * 100 = 88.19, and the CI half
    // width is t(0.975, 2) * 1.5275 = 6.5724. Bars are 5 / 9 wide from 1: the value 1 falls in the
    // first, 2 in the second (1.57 to 2.11) and 6 in the last.
    const QString expected = QStringLiteral(
        "Descriptive Statistics\n"
        "Variable: Days\n"
        "_________________________________________________________________________________\n"
        "\n"
        "\n"
        "Count                          3          Pop Var                        4.6667\n"
        "Sum                            9.0000     Sam Var                        7.0000\n"
        "Mean                           3.0000     Pop Std                        2.1602\n"
        "Median                         2.0000     Sam Std                        2.6458\n"
        "Min                            1.0000     Std Error                      1.5275\n"
        "Max                            6.0000     CV%                           88.1917\n"
        "Range                          5.0000     95% CI (+/-)                   6.5724\n"
        "Skewness                        .5952     t-test(mu=0)  |p<|             0.1885\n"
        "Root Mean Sq                   3.6968\n"
        "\n"
        "\n"
        "\n"
        "                       Horizontal Bar Chart\n"
        "---------------------------------------------------------------------------\n"
        "\n"
        "                  Bar Interval    Count\n"
        "        ----------------------   ------\n"
        "                  1.00 to 1.56        1  XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n"
        "                  1.57 to 2.11        1  XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n"
        "                  2.12 to 2.67        0  \n"
        "                  2.68 to 3.22        0  \n"
        "                  3.23 to 3.78        0  \n"
        "                  3.79 to 4.33        0  \n"
        "                  4.34 to 4.89        0  \n"
        "                  4.90 to 5.44        0  \n"
        "                  5.44 to 6.00        1  XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n"
        "\n"
        "---------------------------------------------------------------------------\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "\n"
        "Notes\n"
        "______________________________\n"
        "\n");
    EXPECT_EQ(Shared().OutputText, expected);
    EXPECT_EQ(Cell(7, 4), QStringLiteral("          2.0000"));
    EXPECT_EQ(Cell(15, 4), QStringLiteral("          1.5275"));
}

TEST_F(DescriptivesTest, Values_2_and_4_give_a_half_width_of_the_critical_t_for_one_df)
{
    host.SetColumn(1, {QStringLiteral("2"), QStringLiteral("4")});
    host.Run(ProcDescriptives);
    // The right-hand label starts at column 42, and its value field starts 18 characters later and
    // is 19 wide. That is why the expected text is FormatColumn at width 19.
    EXPECT_EQ(ReportLine(QStringLiteral("Range")).mid(42 + 18),
              FormatColumn(TCritical95(1), 19, 4));
    EXPECT_EQ(TTestPText(), FormatColumn(TTwoTailedP(1, 3), 19, 4));
}

TEST_F(DescriptivesTest, Non_numeric_and_empty_cells_between_numbers_are_skipped)
{
    // Only 3 and 5 count. "x", the empty cell, "nan", "inf" and the overflowing "1e999" are all
    // skipped, giving count 2, mean 4 and median 4.
    host.SetColumn(1, {QStringLiteral("3"), QStringLiteral("x"), QString(), QStringLiteral("5"),
                       QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("1e999")});
    host.Run(ProcDescriptives);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Cell(4, 4), QStringLiteral(" 2"));
    EXPECT_EQ(Cell(6, 4).trimmed(), QStringLiteral("4.0000"));
    EXPECT_EQ(Cell(7, 4).trimmed(), QStringLiteral("4.0000"));
}

TEST_F(DescriptivesTest, Median_and_order_statistics_come_from_the_observations_alone)
{
    struct Case {
        QStringList values;
        QString median;
        QString min;
        QString max;
    };
    // A median of 0 prints without its leading zero as ".0000". Four values give the mean of the
    // middle two, 2 and 3. A blank between numbers is skipped, so 7, 9, 8 has median 8.
    const Case cases[] = {
        {{"-1", "0", "0", "5", "6"}, ".0000", "-1.0000", "6.0000"},
        {{"4", "1", "3", "2"}, "2.5000", "1.0000", "4.0000"},
        {{"7", "", "9", "8"}, "8.0000", "7.0000", "9.0000"},
    };
    for (const Case &c : cases) {
        RunHarness fresh;
        fresh.SetColumn(1, c.values);
        fresh.Run(ProcDescriptives);
        EXPECT_EQ(fresh.GridCell(7, 4).trimmed(), c.median) << c.values.join(u',').toStdString();
        EXPECT_EQ(fresh.GridCell(8, 4).trimmed(), c.min);
        EXPECT_EQ(fresh.GridCell(9, 4).trimmed(), c.max);
    }
}

TEST_F(DescriptivesTest, Values_1_to_4_have_skewness_0)
{
    // Values symmetric about their mean give skewness 0, printed ".0000" in the field from column
    // 21.
    host.SetColumn(1, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    host.Run(ProcDescriptives);
    EXPECT_EQ(ReportLine(QStringLiteral("Skewness")).mid(21, 16).trimmed(), QStringLiteral(".0000"));
}

TEST_F(DescriptivesTest, A_number_in_the_last_grid_row_counts)
{
    // The value 10 in row RowLimit - 2 joins the 2 in row 1, so the count is 2, the max is 10 and
    // the median is (2 + 10) / 2 = 6.
    host.SetGridCell(Shared().RowLimit - 2, 1, QStringLiteral("10"));
    host.SetGridCell(1, 1, QStringLiteral("2"));
    host.Run(ProcDescriptives);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Cell(9, 4).trimmed(), QStringLiteral("10.0000"));
    EXPECT_EQ(Cell(7, 4).trimmed(), QStringLiteral("6.0000"));
}

TEST_F(DescriptivesTest, The_median_of_one_observation_is_that_observation)
{
    // With one number the report is still produced. Population variance and std are 0 and the
    // range prints ".0000", while the sample variance divides by n - 1 = 0 and shows NaN.
    host.SetColumn(1, {QStringLiteral("x"), QStringLiteral("5")});
    host.Run(ProcDescriptives);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_TRUE(ReportLine(QStringLiteral("Median")).startsWith(
        QStringLiteral("Median                         5.0000     Sam Std           ")));
    EXPECT_EQ(Cell(7, 4).trimmed(), QStringLiteral("5.0000"));
    EXPECT_EQ(Cell(11, 4).trimmed(), QStringLiteral("0.0000"));  // Pop Var
    EXPECT_EQ(Cell(13, 4).trimmed(), QStringLiteral("0.0000"));  // Pop Std
    EXPECT_EQ(Cell(10, 4).trimmed(), QStringLiteral(".0000"));   // Range
    EXPECT_EQ(Cell(12, 4), FormatColumn(qQNaN(), 16, 4));        // Sam Var
}

TEST_F(DescriptivesTest, A_mean_below_1_switches_on_the_extra_decimals_and_keeps_them)
{
    host.SetColumn(1, {QStringLiteral("0.2"), QStringLiteral("0.4")});
    host.Run(ProcDescriptives);
    // A mean of 0.3 is below 1, which switches SmallValues on and gives seven decimals. The count
    // cell keeps its integer form.
    EXPECT_EQ(Shared().SmallValues, 1);
    EXPECT_EQ(Cell(6, 4).trimmed(), QStringLiteral(".3000000"));
    EXPECT_EQ(Cell(12, 4).trimmed(), QStringLiteral("0.0200000"));
    EXPECT_EQ(Cell(4, 4), QStringLiteral(" 2"));
    EXPECT_TRUE(ReportLine(QStringLiteral("Mean")).contains(QStringLiteral(".3000000")));

    // A later sample with a mean of 1 or more keeps them.
    RunHarness later;
    later.SetColumn(1, {QStringLiteral("10"), QStringLiteral("20")});
    later.Run(ProcDescriptives);
    EXPECT_EQ(Shared().SmallValues, 1);
    EXPECT_EQ(later.GridCell(6, 4).trimmed(), QStringLiteral("15.0000000"));
}

TEST_F(DescriptivesTest, A_mean_of_exactly_1_keeps_four_decimals)
{
    // The mean is exactly 1, which is not below 1, so SmallValues stays 0.
    host.SetColumn(1, {QStringLiteral("0.5"), QStringLiteral("1.5")});
    host.Run(ProcDescriptives);
    EXPECT_EQ(Shared().SmallValues, 0);
    EXPECT_EQ(Cell(6, 4).trimmed(), QStringLiteral("1.0000"));
}

TEST_F(DescriptivesTest, A_column_without_numbers_gives_the_error_entry_and_changes_nothing)
{
    // Seeds an earlier report and result cell. A column with no numbers, whether empty or blank
    // and text only, must log the error, set ProcError and write nothing.
    Shared().OutputText = QStringLiteral("last report");
    host.SetGridCell(4, 4, QStringLiteral("earlier"));
    host.written.clear();
    for (const QStringList &column : {QStringList{}, QStringList{QStringLiteral(" "), QStringLiteral("abc")}}) {
        host.log.clear();
        host.SetColumn(1, column);
        host.Run(ProcDescriptives);
        ASSERT_EQ(host.log.size(), 1u);
        EXPECT_EQ(host.log[0].title, QStringLiteral("Descriptives - Error"));
        EXPECT_EQ(host.log[0].text,
                  QStringLiteral("Descriptives\n\n"
                                 "-------------------------------------------------\n"
                                 "   Procedure Aborted - There must be at least\n"
                                 "  one numerical observation to run the procedure.\n"
                                 "-------------------------------------------------\n"));
        EXPECT_TRUE(Shared().ProcError);
        EXPECT_EQ(Shared().OutputText, QStringLiteral("last report"));
        EXPECT_TRUE(host.written.empty());
        EXPECT_EQ(Cell(4, 4), QStringLiteral("earlier"));
    }
}

TEST_F(DescriptivesTest, Large_values_with_a_small_spread_keep_their_digits)
{
    // The sum 30000000.0006, mean 10000000.0002 and sample std 0.0001 need every digit after the
    // point, despite the offset of 1e7.
    host.SetColumn(1, {QStringLiteral("10000000.0001"), QStringLiteral("10000000.0002"),
                       QStringLiteral("10000000.0003")});
    host.Run(ProcDescriptives);
    EXPECT_EQ(Cell(6, 4).trimmed(), QStringLiteral("10000000.0002"));
    EXPECT_EQ(Cell(14, 4).trimmed(), QStringLiteral("0.0001"));
    EXPECT_EQ(Cell(5, 4).trimmed(), QStringLiteral("30000000.0006"));
}

TEST_F(DescriptivesTest, A_tiny_p_is_reported_as_0_0001)
{
    // Deviations of ±0.1 and ±0.2 around 100 give a sample variance of 0.025 and t near 1414 on 4
    // df. The tiny p prints as 0.0001 in the ordinary 19-wide field.
    host.SetColumn(1, {QStringLiteral("100"), QStringLiteral("100.1"), QStringLiteral("99.9"),
                       QStringLiteral("100.2"), QStringLiteral("99.8")});
    host.Run(ProcDescriptives);
    EXPECT_EQ(TTestPText(), FormatColumn(0.0001, 19, 4));
    EXPECT_TRUE(ReportLine(QStringLiteral("Skewness")).endsWith(QStringLiteral("|p<|             0.0001")));
}

TEST_F(DescriptivesTest, A_negative_mean_gives_a_negative_cv_and_the_mirrored_p)
{
    host.SetColumn(1, {QStringLiteral("-2"), QStringLiteral("-4")});
    // The mean is -3, so CV% is 1.4142 / -3 * 100 = -47.1404521. The p is the one for t = 3,
    // because the two-tailed p depends only on the size of t.
    host.Run(ProcDescriptives);
    // The negative mean also switches on the extra decimals.
    EXPECT_TRUE(ReportLine(QStringLiteral("Max")).endsWith(QStringLiteral("-47.1404521")));
    EXPECT_EQ(TTestPText(), FormatColumn(TTwoTailedP(1, 3), 19, 4));
    EXPECT_EQ(Shared().SmallValues, 1);
}

TEST_F(DescriptivesTest, The_count_cell_is_two_wide_and_set_off_by_two_blanks_from_three_digits)
{
    QStringList values;
    for (int i = 0; i < 100; ++i)
        values << QString::number(i + 1);
    host.SetColumn(1, values);
    // With three digits, the count cell shows two blanks before 100.
    host.Run(ProcDescriptives);
    EXPECT_EQ(Cell(4, 4), QStringLiteral("  100"));
}

TEST_F(DescriptivesTest, Samples_near_the_top_of_the_double_range_give_every_figure_a_double_holds)
{
    // Exact figures from mpmath at 40 digits. Values of this size print in the
    // general format, as any value of their size does, so the printed texts
    // are read back and compared to 15 digits (half a unit in the 15th); a
    // sum beyond the largest double is the one figure that stays infinite.
    constexpr double Inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *label;
        QStringList values;
        double sum;
        double mean;
        double median;
        double popStd;
        double rootMeanSquare;
        QString skewness;
    };
    // In the second case, 1.5e308 + 1e308 would overflow, so the sum stays in range only if the
    // opposite values cancel first. Opposite values have mean 0, which switches on seven decimals.
    // Equal values have zero spread, so the skewness is 0 / 0 and shows NaN.
    const Case cases[] = {
        {"a huge and a small value", {"1e308", "10"},
         1e308, 5e307, 5e307, 5e307, 7.071067811865475244e307, ".0000"},
        {"a sum in range from partial sums out of range", {"1.5e308", "-1.5e308", "1e308"},
         1e308, 3.3333333333333333333e307, 1e308, 1.3123346456686351699e308,
         1.3540064007726600601e308, "-.6309"},
        {"opposite values", {"-1.7e308", "1.7e308"}, 0, 0, 0, 1.7e308, 1.7e308, ".0000000"},
        {"equal values", {"1.7e308", "1.7e308"},
         Inf, 1.7e308, 1.7e308, 0, 1.7e308, FormatColumnBare(qQNaN(), 16, 4).trimmed()},
        {"two values whose sum overflows", {"1.75e308", "1.65e308"},
         Inf, 1.7e308, 1.7e308, 5e306, 1.700735135169494874e308, ".0000"},
    };
    const auto expectPrinted = [](const QString &text, double expected, const char *figure) {
        if (std::isinf(expected))
            EXPECT_EQ(text.trimmed(), FormatColumnBare(expected, 16, 4).trimmed()) << figure;
        else
            EXPECT_NEAR(text.trimmed().toDouble(), expected, 5e-15 * std::fabs(expected))
                << figure << ": " << text.toStdString();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Set back to 0 for each case, because the "opposite values" case turns on seven decimals
        // and the setting carries over.
        Shared().SmallValues = 0;
        RunHarness fresh;
        fresh.SetColumn(1, c.values);
        fresh.Run(ProcDescriptives);
        expectPrinted(fresh.GridCell(5, 4), c.sum, "Sum");
        expectPrinted(fresh.GridCell(6, 4), c.mean, "Mean");
        expectPrinted(fresh.GridCell(7, 4), c.median, "Median");
        expectPrinted(fresh.GridCell(13, 4), c.popStd, "Pop Std");
        expectPrinted(ReportLine(QStringLiteral("Root Mean Sq")).mid(21), c.rootMeanSquare, "Root Mean Sq");
        EXPECT_EQ(ReportLine(QStringLiteral("Skewness")).mid(21, 16).trimmed(), c.skewness);
    }
}

TEST_F(DescriptivesTest, Skewness_cv_and_p_of_a_sample_are_the_same_at_every_scale)
{
    // 1, 2 and 10 times a power of ten: skewness 0.6745554845, CV%
    // 113.8357583611 and t 1.5215349135 on 2 df, p 0.2675329792 (mpmath;
    // scipy's t distribution). A mean below 1 shows seven decimals.
    struct Case {
        const char *power;
        QString skewness;
        QString cvPercent;
        QString p;
    };
    const Case cases[] = {
        {"", ".6746", "113.8358", "0.2675"},
        {"e103", ".6746", "113.8358", "0.2675"},
        {"e200", ".6746", "113.8358", "0.2675"},
        {"e300", ".6746", "113.8358", "0.2675"},
        {"e-100", ".6745555", "113.8357584", "0.2675330"},
        {"e-200", ".6745555", "113.8357584", "0.2675330"},
        {"e-300", ".6745555", "113.8357584", "0.2675330"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.power);
        // Reset for each case, because the cases below 1 switch on seven decimals. The same three
        // rows of the fixture's grid are overwritten on each pass.
        Shared().SmallValues = 0;
        const QString power = QString::fromLatin1(c.power);
        host.SetColumn(1, {"1" + power, "2" + power, "10" + power});
        host.Run(ProcDescriptives);
        EXPECT_EQ(ReportLine(QStringLiteral("Skewness")).mid(21, 16).trimmed(), c.skewness);
        EXPECT_EQ(ReportLine(QStringLiteral("Max")).mid(42 + 18).trimmed(), c.cvPercent);
        EXPECT_EQ(TTestPText().trimmed(), c.p);
    }
}

TEST_F(DescriptivesTest, Root_mean_square_of_100000_values_near_1e9_keeps_its_last_digits)
{
    // 50,000 values 1e9 - 1000 and 50,000 values 1e9 + 1000: the root mean
    // square is sqrt(1e18 + 1e6) = 1000000000.000499999999999875 (mpmath).
    constexpr int Cases = 100000;
    // The row limit and the harness size are both Cases + 2, so the values fill rows 1 to Cases
    // and the last of them sits in row RowLimit - 2.
    Shared().RowLimit = Cases + 2;
    RunHarness large(Cases + 2);
    QStringList values;
    for (int i = 0; i < Cases; ++i)
        values << (i % 2 == 0 ? QStringLiteral("999999000") : QStringLiteral("1000001000"));
    large.SetColumn(1, values);
    large.Run(ProcDescriptives);
    EXPECT_EQ(large.GridCell(6, 4).trimmed(), QStringLiteral("1000000000.0000"));
    // The mean is exactly 1e9. Each square exceeds 1e18 by 1e6, about one part in 1e12, and that
    // excess appears only as the .0005 in the fourth decimal of the root mean square.
    EXPECT_EQ(ReportLine(QStringLiteral("Root Mean Sq")),
              QStringLiteral("Root Mean Sq          1000000000.0005"));
}

}  // namespace
}  // namespace veltrona
