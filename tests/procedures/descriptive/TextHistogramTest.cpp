/*
 * Checks BarChartText, which spreads sorted values over nine intervals from min to max and draws
 * each count as a bar of X scaled so the largest count gets 30. It also checks AlignRight30, which
 * pads or cuts the interval text. Chart supplies min, max and count from a sorted copy; BinLines
 * picks out the nine interval lines.
 */
#include "output/ReportFormat.h"
#include "procedures/descriptive/TextHistogram.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace veltrona {
namespace {

QString Chart(std::vector<double> values)
{
    // BarChartText takes min and max as the first and last values, so the input must be sorted and
    // hold at least one value.
    std::sort(values.begin(), values.end());
    return BarChartText(values, values.front(), values.back(), int(values.size()));
}

// The nine bin lines of a chart.
QStringList BinLines(const QString &chart)
{
    // Six lines come before the bins: a blank, the title, a rule, a blank, the header and its
    // underline.
    return chart.split(u'\n').mid(6, 9);
}

using TextHistogramTest = ::testing::Test;

TEST_F(TextHistogramTest, The_values_1_to_10_give_the_whole_chart)
{
    // The width is (10 - 1) / 9 = 1. Each lower bound after the first is the previous upper plus
    // .01, and the last bin ends at the max. A count of 2 gets 30 X, a count of 1 gets 15.
    EXPECT_EQ(Chart({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
              QStringLiteral("\n"
                             "                       Horizontal Bar Chart\n"
                             "---------------------------------------------------------------------------\n"
                             "\n"
                             "                  Bar Interval    Count\n"
                             "        ----------------------   ------\n"
                             "                  1.00 to 2.00        2  XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n"
                             "                  2.01 to 3.00        1  XXXXXXXXXXXXXXX\n"
                             "                  3.01 to 4.00        1  XXXXXXXXXXXXXXX\n"
                             "                  4.01 to 5.00        1  XXXXXXXXXXXXXXX\n"
                             "                  5.01 to 6.00        1  XXXXXXXXXXXXXXX\n"
                             "                  6.01 to 7.00        1  XXXXXXXXXXXXXXX\n"
                             "                  7.01 to 8.00        1  XXXXXXXXXXXXXXX\n"
                             "                  8.01 to 9.00        1  XXXXXXXXXXXXXXX\n"
                             "                 9.00 to 10.00        1  XXXXXXXXXXXXXXX\n"
                             "\n"
                             "---------------------------------------------------------------------------\n"
                             "\n"));
}

TEST_F(TextHistogramTest, Equal_values_all_fall_in_the_first_bin)
{
    // With width 0, the middle bins print lower .01 above upper, and every value falls in the
    // first bin.
    const QStringList lines = BinLines(Chart({5}));
    EXPECT_EQ(lines[0], QStringLiteral("                  5.00 to 5.00        1  ") + QString(30, u'X'));
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(lines[k], QStringLiteral("                  5.01 to 5.00        0  ")) << k;
    EXPECT_EQ(lines[8], QStringLiteral("                  5.00 to 5.00        0  "));
}

TEST_F(TextHistogramTest, A_value_on_an_upper_bound_belongs_to_the_lower_bin)
{
    // w = 1: the value 1 is min + w and stays in bin 1, 2 stays in bin 2.
    const QStringList lines = BinLines(Chart({0, 1, 2, 9}));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("                  0.00 to 1.00        2")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("                  1.01 to 2.00        1")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("                  2.01 to 3.00        0")));
}

// 100 zeros and one 9: a count of 1 scales to 0.3 X, so a bin with cases but no whole X shows "|"
// instead.
TEST_F(TextHistogramTest, A_bin_too_small_for_one_x_shows_a_bar_sign)
{
    std::vector<double> values(100, 0.0);
    values.push_back(9);
    const QStringList lines = BinLines(Chart(values));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("100  ") + QString(30, u'X')));
    EXPECT_TRUE(lines[8].endsWith(QStringLiteral("       1  |")));
}

TEST_F(TextHistogramTest, Negative_bounds_carry_their_sign)
{
    // The width is (8.75 + 2.5) / 9 = 1.25, so the first bin runs from -2.50 to -1.25.
    const QStringList lines = BinLines(Chart({-2.5, 8.75}));
    EXPECT_EQ(lines[0].left(31), QStringLiteral("                -2.50 to -1.25 "));
}

TEST_F(TextHistogramTest, A_too_long_interval_is_cut_and_the_count_column_stays)
{
    // Intervals of 1e30 print wider than the column, so the text is cut to 30 characters. Column
    // 30 stays blank and the count keeps positions 31 to 38.
    const QStringList lines = BinLines(Chart({1e30, 2e30}));
    for (const QString &line : lines) {
        EXPECT_EQ(line.at(30), u' ');
        EXPECT_NE(line.at(0), u' ');
        EXPECT_TRUE(line.mid(31, 8) == QStringLiteral("       0") || line.mid(31, 8) == QStringLiteral("       1"))
            << line.toStdString();
    }
}

TEST_F(TextHistogramTest, AlignRight30_is_always_31_characters)
{
    EXPECT_EQ(AlignRight30(QStringLiteral("abc")), QString(27, u' ') + QStringLiteral("abc "));
    EXPECT_EQ(AlignRight30(QString(30, u'a')), QString(30, u'a') + u' ');
    // A text longer than 30 keeps its first 30 characters: 35 b become 30 b and a blank.
    EXPECT_EQ(AlignRight30(QString(35, u'b')), QString(30, u'b') + u' ');
}

}  // namespace
}  // namespace veltrona
