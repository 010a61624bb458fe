#include "stats/CriticalValues.h"

#include "base/ResourceTexts.h"
#include "stats/Distributions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace veltrona {
namespace {

// The level's alpha as the confidence-interval procedures compute it.
double AlphaForLevel(int level)
{
    return (100 - level) / 100.0;
}

TEST(TCritical95, uses_per_df_constants_up_to_1000_and_0_off_them)
{
    const struct { double df, expected; } cases[] = {
        {0, 0},          {-1, 0},        {2.5, 0},       {1000.5, 0},
        {1, 12.706204733987},            {2, 4.30265272954454},
        {1000, 1.96233903613052},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TCritical95(c.df), c.expected) << "df " << c.df;
    EXPECT_EQ(TCritical95(std::nan("")), 0.0);
}

struct TCritical95Case {
    const char *label;
    double df;
    double exactQuantile;
};

void PrintTo(const TCritical95Case &c, std::ostream *os)
{
    *os << c.label;
}

class TCritical95AboveTable : public ::testing::TestWithParam<TCritical95Case> {};

TEST_P(TCritical95AboveTable, lies_at_or_less_than_1e_7_below_the_exact_quantile)
{
    const TCritical95Case &c = GetParam();
    const double t = TCritical95(c.df);
    EXPECT_LE(t, c.exactQuantile);
    EXPECT_GE(t, c.exactQuantile - 1e-7);
}

// The 97.5% quantile of Student's t: mpmath 1.2 (findroot at 40 digits on the
// t tail I_x(df/2, ½) evaluated in 50-digit arithmetic), agreeing with
// scipy 1.10's t.ppf to 1e-15; df = ∞ is the normal quantile √2·erfinv(0.95).
INSTANTIATE_TEST_SUITE_P(CriticalValues, TCritical95AboveTable, ::testing::Values(
    TCritical95Case{"df1001", 1001, 1.9623367052808799185},
    TCritical95Case{"df1001p5", 1001.5, 1.9623355192892204549},
    TCritical95Case{"df1100", 1100, 1.9621229293142344693},
    TCritical95Case{"df1101", 1101, 1.9621209662995773185},
    TCritical95Case{"df1500", 1500, 1.9615467538950187008},
    TCritical95Case{"df2000p25", 2000.25, 1.9611506776745242715},
    TCritical95Case{"df4427", 4427, 1.9604999928809980373},
    TCritical95Case{"df4428", 4428, 1.960499871798707017},
    TCritical95Case{"df5000", 5000, 1.9604385517065079186},
    TCritical95Case{"df9999", 9999, 1.9602012636213576804},
    TCritical95Case{"df10000", 10000, 1.9602012398906262578},
    TCritical95Case{"df10000p5", 10000.5, 1.9602012280270404742},
    TCritical95Case{"df10001", 10001, 1.9602012161646410716},
    TCritical95Case{"df12345p5", 12345.5, 1.9601561598162902544},
    TCritical95Case{"df1e5", 1e5, 1.9599877075346096386},
    TCritical95Case{"df1e6", 1e6, 1.9599663568141070353},
    TCritical95Case{"df1e7", 1e7, 1.9599642217672054904},
    TCritical95Case{"df1e8", 1e8, 1.9599640082627668208},
    TCritical95Case{"df999999999", 999999999, 1.959963986912325471},
    TCritical95Case{"df1e9", 1e9, 1.9599639869123254686},
    TCritical95Case{"df1e12", 1e12, 1.9599639845424265068},
    TCritical95Case{"dfinf", std::numeric_limits<double>::infinity(), 1.9599639845400542355}),
    [](const ::testing::TestParamInfo<TCritical95Case> &info) { return std::string(info.param.label); });

TEST(TCritical95, every_per_df_constant_lies_at_or_just_below_the_exact_quantile)
{
    for (int df = 1; df <= 1000; ++df) {
        const double p = TTwoTailedP(df, TCritical95(df));
        EXPECT_GE(p, 0.05 - 1e-12) << "df " << df;
        EXPECT_LE(p, 0.0500000107) << "df " << df;
    }
}

TEST(ZCritical, finds_the_first_grid_value_at_or_below_alpha_for_every_level)
{
    for (int level = 80; level <= 99; ++level) {
        const double alpha = AlphaForLevel(level);
        const double z = ZCritical(alpha);
        EXPECT_LE(NormalTwoTailedP(z), alpha) << "level " << level;
        EXPECT_GT(NormalTwoTailedP(z - 0.000003), alpha) << "level " << level;
    }
    EXPECT_NEAR(ZCritical(0.05), 1.959964, 0.000004);
    EXPECT_NEAR(ZCritical(0.01), 2.5758, 0.0001);
}

TEST(ZCritical, returns_its_start_or_stops_above_three_outside_the_levels)
{
    EXPECT_EQ(ZCritical(0.25), 1.28);  // p(1.28) is already below alpha
    const double z = ZCritical(0.001);
    EXPECT_GT(z, 3.0);
    EXPECT_LT(z, 3.00001);
}

// A table whose cell (k, c) holds k + c / 100, so a read shows where it came from.
QString MarkedTableText()
{
    QString text = QStringLiteral("header, not read\n");
    for (int k = 1; k <= 200; ++k) {
        text += QStringLiteral("X%1").arg(k);
        for (int c = 1; c <= 20; ++c)
            text += QStringLiteral(",%1").arg(k + c / 100.0, 0, 'f', 2);
        text += QStringLiteral(",99,\n");  // a 21st value, not read
    }
    text += QStringLiteral("X7,7,7,7");  // a 201st row, not read
    return text;
}

// Every test starts from a fresh program state, so the table is empty.
using CriticalTTable = ::testing::Test;

TEST_F(CriticalTTable, is_zero_until_loaded)
{
    EXPECT_EQ(TCritTableCell(1, 1), 0.0);
    EXPECT_EQ(TCritTableCell(200, 20), 0.0);
}

TEST_F(CriticalTTable, loads_rows_after_each_x_and_values_after_each_comma)
{
    LoadTCritTable(MarkedTableText());
    EXPECT_DOUBLE_EQ(TCritTableCell(1, 1), 1.01);
    EXPECT_DOUBLE_EQ(TCritTableCell(1, 20), 1.20);
    EXPECT_DOUBLE_EQ(TCritTableCell(137, 7), 137.07);
    EXPECT_DOUBLE_EQ(TCritTableCell(200, 20), 200.20);
    for (int i = 0; i <= 20; ++i) {
        EXPECT_EQ(TCritTableCell(0, i), 0.0);
        EXPECT_EQ(TCritTableCell(i * 10, 0), 0.0);
    }
    // Outside the table.
    EXPECT_EQ(TCritTableCell(201, 1), 0.0);
    EXPECT_EQ(TCritTableCell(-1, 1), 0.0);
    EXPECT_EQ(TCritTableCell(1, 21), 0.0);
}

TEST_F(CriticalTTable, critical_t_reads_the_column_of_each_level_and_the_row_of_the_whole_df)
{
    LoadTCritTable(MarkedTableText());
    for (int level = 80; level <= 99; ++level)
        EXPECT_DOUBLE_EQ(TCritical(AlphaForLevel(level), 5), 5 + (level - 79) / 100.0) << "level " << level;
    EXPECT_DOUBLE_EQ(TCritical(0.14, 5), 5.07);  // 100 x 0.14 is a hair above 14
    const struct { double df, expected; } cases[] = {
        {1, 1.16}, {200, 200.16}, {9.5, 9.16}, {0.5, 0}, {-1, 0}, {0, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TCritical(0.05, c.df), c.expected) << "df " << c.df;
    EXPECT_TRUE(std::isnan(TCritical(0.05, std::nan(""))));
    EXPECT_TRUE(std::isnan(TCritical(0.5, 10)));    // no such column
    EXPECT_TRUE(std::isnan(TCritical(-0.01, 10)));
}

TEST_F(CriticalTTable, cells_a_short_or_damaged_text_leaves_out_are_computed)
{
    // Row 1 stops after three values, row 2 has an empty and a non-numeric
    // value, and the text ends after row 2.
    LoadTCritTable(QStringLiteral("X1,1.5,2.5,3.5X2,,abc,4"));
    EXPECT_EQ(TCritTableCell(1, 1), 1.5);
    EXPECT_EQ(TCritTableCell(1, 3), 3.5);
    EXPECT_EQ(TCritTableCell(2, 3), 4.0);
    const struct { int df, column; double expected; } computed[] = {
        {1, 4, 3.6553843547}, {1, 20, 63.6567411629}, {2, 1, 1.8856180832},
        {2, 2, 1.9533673701}, {3, 16, 3.1824463053},  {200, 20, 2.6006344362},
    };
    for (const auto &c : computed) {
        const double t = TCritTableCell(c.df, c.column);
        const double alpha = (21 - c.column) / 100.0;
        // The grid step and the odd-df series' 2/π of eight digits.
        EXPECT_NEAR(t, c.expected, 1e-6 * c.expected + 0.00001) << c.df << ", " << c.column;
        EXPECT_LE(TTwoTailedP(c.df, t), alpha) << c.df << ", " << c.column;
        EXPECT_GT(TTwoTailedP(c.df, t - 0.00001), alpha) << c.df << ", " << c.column;
    }
}

TEST_F(CriticalTTable, an_empty_text_gives_a_full_computed_table)
{
    LoadTCritTable(QString());
    for (int k = 1; k <= 200; ++k) {
        for (int c = 1; c <= 20; ++c)
            ASSERT_GT(TCritTableCell(k, c), 1.28) << k << ", " << c;
    }
    EXPECT_NEAR(TCritical(0.05, 1), 12.7062, 0.0001);
}

TEST_F(CriticalTTable, the_shipped_resource_holds_every_critical_value)
{
    ASSERT_FALSE(TcvTableText().isEmpty()) << "TcvTable.txt not found in the Resources folder";
    LoadTCritTable();
    const struct { int df, column; double expected; } cases[] = {
        {1, 1, 3.0777},   {1, 16, 12.7062},  {1, 20, 63.6567},
        {200, 1, 1.2858}, {200, 16, 1.9719}, {200, 20, 2.6006},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(TCritTableCell(c.df, c.column), c.expected, 0.00005) << c.df << ", " << c.column;
    // Every cell is the quantile of its level: its two-tailed p is alpha.
    for (int k = 1; k <= 200; ++k) {
        for (int c = 1; c <= 20; ++c)
            ASSERT_NEAR(TTwoTailedP(k, TCritTableCell(k, c)), (21 - c) / 100.0, 1e-8) << k << ", " << c;
    }
}

TEST(TCritical, above_200_df_finds_the_first_grid_value_at_or_below_alpha)
{
    for (double df : {200.5, 201.0, 250.0, 1000.0, 12345.5, 100000.0, 5e6, 1e12}) {
        for (int level = 80; level <= 99; ++level) {
            const double alpha = AlphaForLevel(level);
            const double t = TCritical(alpha, df);
            ASSERT_LE(TTwoTailedP(df, t), alpha) << "df " << df << " level " << level;
            ASSERT_GT(TTwoTailedP(df, t - 0.00001), alpha) << "df " << df << " level " << level;
        }
    }
    EXPECT_NEAR(TCritical(0.05, 201), 1.9718, 0.0001);
    EXPECT_NEAR(TCritical(0.01, 1e12), 2.5758, 0.0001);
}

}  // namespace
}  // namespace veltrona
