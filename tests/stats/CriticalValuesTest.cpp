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

// A critical value at or just below its exact quantile: never above it, and
// close enough that a margin of error of a standard error up to 1e4 prints
// its fourth decimal right.
void ExpectAtOrJustBelow(double value, double exact)
{
    EXPECT_LE(value, exact);
    EXPECT_GE(value, exact - 1e-10);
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

TEST_P(TCritical95AboveTable, lies_at_or_just_below_the_exact_quantile)
{
    const TCritical95Case &c = GetParam();
    ExpectAtOrJustBelow(TCritical95(c.df), c.exactQuantile);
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

TEST(ZCritical, is_the_exact_normal_quantile_for_every_level)
{
    // √2·erfinv(1 − alpha), mpmath 1.3 at 40 digits, cut to 20 digits.
    const double exact[20] = {
        1.281551565544600467,  1.3105791121681287297, 1.3407550336902163796, 1.3722038089987259373,
        1.405071560309632556,  1.4395314709384559153, 1.4757910281791707352, 1.5141018876192837364,
        1.5547735945968535411, 1.5981931399228175585, 1.6448536269514727149, 1.6953977102721363147,
        1.7506860712521699794, 1.8119106729525977149, 1.8807936081512509389, 1.9599639845400542355,
        2.0537489106318230529, 2.1700903775845605297, 2.3263478740408411009, 2.575829303548900761,
    };
    for (int level = 80; level <= 99; ++level) {
        SCOPED_TRACE(level);
        ExpectAtOrJustBelow(ZCritical(AlphaForLevel(level)), exact[level - 80]);
    }
}

TEST(ZCritical, is_defined_for_every_alpha)
{
    ExpectAtOrJustBelow(ZCritical(0.25), 1.1503493803760081783);   // mpmath, as above
    ExpectAtOrJustBelow(ZCritical(0.001), 3.2905267314918947932);
    EXPECT_EQ(ZCritical(1.0), 0.0);
    EXPECT_EQ(ZCritical(0.0), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(ZCritical(std::nan(""))));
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
        // The shipped table's values, rounded to ten decimals; where the
        // density is as low as at df 1 and 99% the computed value lies up to
        // 1e-9 below the quantile.
        EXPECT_NEAR(t, c.expected, 1e-9) << c.df << ", " << c.column;
        EXPECT_GT(TTwoTailedP(c.df, t), alpha) << c.df << ", " << c.column;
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

TEST(TCritical, above_200_df_is_the_exact_quantile)
{
    // The two-tailed critical t: mpmath 1.3 findroot (secant, 40 digits) on
    // the t tail computed as in the distribution tests; the normal quantile
    // at df 1e77 and above, where the two agree to 1e-70.
    const struct { double alpha, df, exact; } cases[] = {
        {0.20, 249, 1.2849607288927121518},  {0.05, 201, 1.971836506779859241},
        {0.01, 250, 2.5956376304661805707},  {0.14, 12345.5, 1.4758860083394609979},
        {0.10, 1e6, 1.6448551507220404657},  {0.01, 2e12, 2.5758293035513590276},
        {0.05, 1e77, 1.9599639845400542355}, {0.20, 1e300, 1.281551565544600467},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.df);
        ExpectAtOrJustBelow(TCritical(c.alpha, c.df), c.exact);
    }
    // Every level at a few df: the tail there lies just above alpha.
    for (double df : {200.5, 201.0, 1000.0, 100000.0, 5e6, 1e12}) {
        for (int level = 80; level <= 99; ++level) {
            const double alpha = AlphaForLevel(level);
            const double t = TCritical(alpha, df);
            ASSERT_GE(TTwoTailedP(df, t), alpha) << "df " << df << " level " << level;
            ASSERT_LE(TTwoTailedP(df, t), alpha * (1 + 1e-9)) << "df " << df << " level " << level;
        }
    }
}

}  // namespace
}  // namespace veltrona
