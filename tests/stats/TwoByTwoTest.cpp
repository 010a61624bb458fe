/*
 * Unit tests for the two-by-two table statistics, each table given as the cells a, b, c, d. They
 * cover the factorial, the probability of a single table, the Yates chi-square, the two-sided
 * Fisher exact p, and the odds-ratio and relative-risk intervals. Expected values come from tables
 * of known results, and most are compared to four decimals. Zero, empty, fractional and huge cells
 * are checked for the infinity, NaN or finite value that each function returns.
 */
#include "stats/TwoByTwo.h"


#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veltrona {
namespace {

// Overflow and division by zero in double arithmetic give this value, so the tests compare results
// to it exactly.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Table {
    double a, b, c, d;
};

// Lets a failing EXPECT print the table it was testing after the << in its message.
std::ostream &operator<<(std::ostream &out, const Table &t)
{
    return out << "(" << t.a << ", " << t.b << ", " << t.c << ", " << t.d << ")";
}

TEST(Factorial, multiplies_down_to_two)
{
    const struct { double x, expected; } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 6}, {5, 120}, {170, 7.257415615307999e306}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(Factorial(c.x), c.expected) << "x " << c.x;
    // 171! is the first factorial beyond the double range, so the result saturates to +inf.
    EXPECT_EQ(Factorial(171), kInf);
    EXPECT_EQ(Factorial(1e300), kInf);  // stops at the overflow
}

TEST(TableProbability, is_the_hypergeometric_probability)
{
    // For (0,5,5,0) every row and column sums to 5 and n is 10, so p = 5!5!5!5!/(10!0!5!5!0!) =
    // 1/C(10,5) = 1/252.
    EXPECT_NEAR(TableProbability(0, 5, 5, 0), 1.0 / 252.0, 1e-15);
    EXPECT_NEAR(TableProbability(3, 1, 1, 3), 16.0 / 70.0, 1e-15);
}

TEST(YatesChiSquare, corrects_for_continuity_and_never_goes_below_zero)
{
    // Worked case (20,10,10,20): n = 60 and ad - bc = 300, which the n/2 correction reduces to
    // 270, so 270² × 60 / (30⁴) = 5.4.
    const struct { Table t; double expected; } cases[] = {
        {{5, 5, 5, 5}, 0.0},  // the correction exceeds |ad - bc|: no evidence
        {{10, 2, 3, 15}, 10.4581},
        {{20, 10, 10, 20}, 5.4},
        {{1, 2, 2, 1}, 0.0},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(YatesChiSquare(c.t.a, c.t.b, c.t.c, c.t.d), c.expected, 0.00005) << c.t;
    // An empty row gives +inf, while an all-zero table gives NaN.
    EXPECT_EQ(YatesChiSquare(0, 0, 3, 4), kInf);
    EXPECT_TRUE(std::isnan(YatesChiSquare(0, 0, 0, 0)));
}

TEST(FisherExactP, gives_the_two_sided_p_of_tables_no_more_probable_than_the_observed)
{
    // Worked tie case (0,5,5,0): it and its mirror (5,0,0,5) each have probability 1/252, so both
    // tails count and p = 2/252 ≈ 0.0079.
    const struct { Table t; double expected; } cases[] = {
        {{1, 5, 3, 4}, 0.5594},  {{5, 1, 4, 3}, 0.5594},  {{2, 7, 8, 2}, 0.0230},
        {{1, 9, 11, 3}, 0.0028}, {{10, 2, 3, 15}, 0.0005}, {{4, 1, 2, 6}, 0.1026},
        {{0, 3, 4, 0}, 0.0286},  {{3, 3, 3, 3}, 1.0000},
        // Tables exactly as probable as the observed one count in both tails,
        // and the most probable tables never do.
        {{0, 5, 5, 0}, 0.0079},  {{3, 1, 1, 3}, 0.4857},  {{7, 2, 2, 7}, 0.0567},
        {{1, 2, 2, 1}, 1.0000},  {{2, 3, 3, 10}, 0.5827},
    };
    for (const auto &c : cases)
        EXPECT_NEAR(FisherExactP(c.t.a, c.t.b, c.t.c, c.t.d), c.expected, 0.00005) << c.t;
}

TEST(FisherExactP, is_one_for_an_empty_row_or_column_even_with_large_cells)
{
    // An empty margin leaves only one possible table, so the sum is that table alone.
    EXPECT_EQ(FisherExactP(0, 0, 3, 4), 1.0);
    EXPECT_EQ(FisherExactP(99, 0, 0, 0), 1.0);
    EXPECT_EQ(FisherExactP(0, 0, 0, 0), 1.0);
}

TEST(FisherExactP, does_not_overflow_with_large_cells)
{
    // 99! * 98! is beyond double range; log-factorials are not.
    const double p = FisherExactP(99, 1, 98, 2);
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_NEAR(p, 1.0, 1e-12);  // the observed table is the most probable
    EXPECT_NEAR(FisherExactP(500, 500, 500, 500), 1.0, 1e-9);
    // Strong association among 2000 counts leaves p far below the 1e-15 bound.
    EXPECT_LT(FisherExactP(600, 400, 400, 600), 1e-15);
}

TEST(FisherExactP, gives_nan_for_cells_that_are_not_counts)
{
    // Fractional, negative and infinite cells are not counts, so each of these tables must give
    // NaN.
    for (const Table &t : {Table{0, 0.5, 0.5, 0.5}, Table{-1, -1, 0, 2}, Table{kInf, 1, 1, 1}})
        EXPECT_TRUE(std::isnan(FisherExactP(t.a, t.b, t.c, t.d))) << t;
}

TEST(OddsRatioCI, gives_ratio_error_and_95_percent_limits)
{
    // Worked case (10,2,3,15): ratio 150/6 = 25, se = sqrt(1/10 + 1/2 + 1/3 + 1/15) = 1, and lower
    // limit 25·e^-1.96 ≈ 3.5215.
    const struct { Table t; double ratio, se, lower, upper; } cases[] = {
        {{10, 2, 3, 15}, 25, 1, 3.5215, 177.4832},
        {{20, 10, 10, 20}, 4, 0.5477, 1.3672, 11.7028},
    };
    for (const auto &c : cases) {
        const RatioLimits limits = OddsRatioCI(c.t.a, c.t.b, c.t.c, c.t.d);
        EXPECT_NEAR(limits[0], c.ratio, 0.00005) << c.t;
        EXPECT_NEAR(limits[1], c.se, 0.00005) << c.t;
        EXPECT_NEAR(limits[2], c.lower, 0.00005) << c.t;
        EXPECT_NEAR(limits[3], c.upper, 0.00005) << c.t;
        EXPECT_EQ(limits[4], 1.0);
    }
}

TEST(RelativeRiskCI, gives_ratio_error_and_95_percent_limits)
{
    // Worked case (20,10,10,20): risk (20/30)/(10/30) = 2, and se = sqrt(1/20 - 1/30 + 1/10 -
    // 1/30) ≈ 0.2887.
    const struct { Table t; double ratio, se, lower, upper; } cases[] = {
        {{10, 2, 3, 15}, 6.5385, 0.6814, 1.7198, 24.8578},
        {{20, 10, 10, 20}, 2, 0.2887, 1.1358, 3.5217},
    };
    for (const auto &c : cases) {
        const RatioLimits limits = RelativeRiskCI(c.t.a, c.t.b, c.t.c, c.t.d);
        EXPECT_NEAR(limits[0], c.ratio, 0.00005) << c.t;
        EXPECT_NEAR(limits[1], c.se, 0.00005) << c.t;
        EXPECT_NEAR(limits[2], c.lower, 0.00005) << c.t;
        EXPECT_NEAR(limits[3], c.upper, 0.00005) << c.t;
        EXPECT_EQ(limits[4], 1.0);
    }
}

// What a zero cell gives, as IEEE arithmetic has it: 'i' +inf, 'n' NaN,
// '0' zero, 'f' finite, '1' one.
void ExpectKinds(const std::array<double, 5> &result, const char *kinds, const Table &t)
{
    // Only the first four elements are checked, so element 4 is never tested here.
    for (int i = 0; i < 4; ++i) {
        const double v = result[i];
        switch (kinds[i]) {
        case 'i': EXPECT_EQ(v, kInf) << t << " element " << i; break;
        case 'n': EXPECT_TRUE(std::isnan(v)) << t << " element " << i; break;
        case '0': EXPECT_EQ(v, 0.0) << t << " element " << i; break;
        case '1': EXPECT_EQ(v, 1.0) << t << " element " << i; break;
        // This branch covers 'f' and any other character.
        default: EXPECT_TRUE(std::isfinite(v)) << t << " element " << i; break;
        }
    }
}

TEST(RatioCIs, zero_cells_give_the_arithmetic_infinities_and_nans)
{
    // Worked case (4,0,3,5) for the odds ratio: 20/0 = inf, se is inf, and the lower limit
    // inf·e^-inf = inf·0 = NaN, which gives "iini".
    const struct { Table t; const char *oddsRatio; const char *relativeRisk; } cases[] = {
        {{4, 0, 3, 5}, "iini", "iini"},
        {{4, 2, 0, 5}, "iini", "ffff"},
        {{0, 2, 3, 5}, "0i0n", "0i0n"},
        {{0, 2, 3, 0}, "0i0n", "0i0n"},
        {{4, 2, 3, 0}, "0i0n", "ffff"},
        {{0, 2, 0, 5}, "ninn", "nnnn"},
        {{0, 0, 3, 5}, "ninn", "ninn"},
        {{4, 2, 0, 0}, "ninn", "1011"},
    };
    for (const auto &c : cases) {
        ExpectKinds(OddsRatioCI(c.t.a, c.t.b, c.t.c, c.t.d), c.oddsRatio, c.t);
        ExpectKinds(RelativeRiskCI(c.t.a, c.t.b, c.t.c, c.t.d), c.relativeRisk, c.t);
    }
}

}  // namespace
}  // namespace veltrona
