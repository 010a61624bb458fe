#include "PrintTo.h"

#include "procedures/count_tables/IndependenceStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The statistics alone, against an independent computation of the same
// tables (chi-square and likelihood-ratio tests, Yates' and Fisher's tests,
// Cramer's V, the normal tail of kappa's z).

namespace veltrona {
namespace {

using Rows = std::vector<std::vector<double>>;

IndependenceValues Compute(const Rows &rows)
{
    CountBlock block;
    for (size_t k = 0; k < rows.size(); ++k) {
        for (size_t l = 0; l < rows[k].size(); ++l)
            block.counts[k][l] = rows[k][l];
    }
    return ComputeIndependence(MakeCountTable(block));
}

// Near in relative terms.
void ExpectNear(double actual, double expected, double relative, const char *what)
{
    SCOPED_TRACE(what);
    EXPECT_NEAR(actual, expected, std::fabs(expected) * relative);
}

TEST(IndependenceStatisticsTest, The_tests_and_measures_of_a_3_x_3_table)
{
    const IndependenceValues v = Compute({{20, 5, 5}, {5, 15, 10}, {0, 10, 30}});
    EXPECT_EQ(v.df, 4);
    ExpectNear(v.chiSquare, 52.03703703703704, 1e-13, "X2");
    ExpectNear(v.chiSquareP, 1.3550724389473464e-10, 1e-9, "p");
    ExpectNear(v.likelihoodRatio, 55.69391781431669, 1e-13, "G2");
    ASSERT_TRUE(v.likelihoodRatioP);
    ExpectNear(*v.likelihoodRatioP, 2.3244459107429905e-11, 1e-9, "pG");
    ExpectNear(v.cramersV, 0.5100835080505791, 1e-13, "V");
    ExpectNear(v.contingency, 0.5850346398647319, 1e-13, "C");
    // Largest counts by column 20 + 15 + 30 and by row 20 + 15 + 30, largest
    // totals 40 (row) and 45 (column).
    ExpectNear(v.lambdaSymmetric, 45.0 / 115.0, 1e-13, "symmetric");
    ExpectNear(v.lambdaColumn, 25.0 / 60.0, 1e-13, "Dependent=Column");
    ExpectNear(v.lambdaRow, 20.0 / 55.0, 1e-13, "Dependent=Row");
    EXPECT_EQ(v.smallExpectationPercent, 0);
    EXPECT_FALSE(v.twoByTwo);
    ASSERT_TRUE(v.agreement);
    EXPECT_DOUBLE_EQ(v.agreement->observed, 0.65);
    EXPECT_DOUBLE_EQ(v.agreement->chance, 0.345);
    ExpectNear(v.agreement->kappa, 0.4656488549618321, 1e-13, "kappa");
    ExpectNear(v.agreement->standardError, 0.07257530966188903, 1e-13, "kappa SE");
    ExpectNear(v.agreement->p, 1.3982973141987016e-10, 1e-6, "kappa p");
}

TEST(IndependenceStatisticsTest, A_2_x_2_table_adds_yates_fisher_and_the_risk_ratios)
{
    const struct {
        const char *label;
        Rows rows;
        double chiSquare, p, yates, yatesP;
        bool fisher;
        double fisherP;
    } cases[] = {
        {"100 counts", {{10, 20}, {30, 40}}, 0.7936507936507936, 0.37299848361348686, 0.4464285714285714,
         0.5040358664525046, false, 0},
        {"99 counts", {{10, 20}, {30, 39}}, 0.8936993367722921, 0.34447678773701884, 0.5220389646278558,
         0.4699732113691908, true, 0.3806970260287459},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const IndependenceValues v = Compute(c.rows);
        EXPECT_EQ(v.df, 1);
        ExpectNear(v.chiSquare, c.chiSquare, 1e-13, "X2");
        ExpectNear(v.chiSquareP, c.p, 1e-11, "p");
        ASSERT_TRUE(v.twoByTwo);
        ExpectNear(v.twoByTwo->yates, c.yates, 1e-13, "Yates");
        ExpectNear(v.twoByTwo->yatesP, c.yatesP, 1e-11, "Yates p");
        ASSERT_EQ(v.twoByTwo->fisherP.has_value(), c.fisher);
        if (c.fisher)
            ExpectNear(*v.twoByTwo->fisherP, c.fisherP, 1e-11, "Fisher");
        // The ratios of the four cells in the order a, b, c, d.
        const double a = c.rows[0][0], b = c.rows[0][1], cc = c.rows[1][0], d = c.rows[1][1];
        EXPECT_EQ(v.twoByTwo->oddsRatio, OddsRatioCI(a, b, cc, d));
        EXPECT_EQ(v.twoByTwo->relativeRisk, RelativeRiskCI(a, b, cc, d));
    }
}

TEST(IndependenceStatisticsTest, Edges_of_the_tests)
{
    // One row: no degree of freedom, both statistics exactly 0 and p 1.
    const IndependenceValues oneRow = Compute({{7, 11, 13, 17, 19, 23}});
    EXPECT_EQ(oneRow.df, 0);
    EXPECT_EQ(oneRow.chiSquare, 0.0);
    EXPECT_EQ(oneRow.likelihoodRatio, 0.0);
    EXPECT_EQ(oneRow.chiSquareP, 1.0);
    EXPECT_FALSE(oneRow.likelihoodRatioP);
    EXPECT_FALSE(oneRow.agreement);

    // Yates' correction larger than the difference it corrects: 0, p 1.
    const IndependenceValues even = Compute({{5, 5}, {5, 5}});
    ASSERT_TRUE(even.twoByTwo);
    EXPECT_EQ(even.twoByTwo->yates, 0.0);
    EXPECT_EQ(even.twoByTwo->yatesP, 1.0);

    // Statistics of about 1,460 end at once with tails far below print.
    const IndependenceValues large = Compute({{730, 0}, {0, 730}});
    EXPECT_EQ(large.chiSquare, 1460);
    ASSERT_TRUE(large.twoByTwo);
    // N (|ad - bc| - N / 2)^2 / (730^4): 1456.0027...
    ExpectNear(large.twoByTwo->yates, 1460.0 * 532170.0 * 532170.0 / std::pow(730.0, 4), 1e-13, "Yates");
    EXPECT_LT(large.chiSquareP, 1e-300);
    EXPECT_LT(large.twoByTwo->yatesP, 1e-300);

    // Fractional counts have no exact test.
    const IndependenceValues fractional = Compute({{0.5, 0}, {1.5, 1.5}});
    ASSERT_TRUE(fractional.twoByTwo && fractional.twoByTwo->fisherP);
    EXPECT_TRUE(std::isnan(*fractional.twoByTwo->fisherP));

    // More columns than rows: V divides by r - 1, and no agreement.
    const IndependenceValues wide = Compute({{10, 20, 30}, {15, 5, 20}});
    EXPECT_EQ(wide.df, 2);
    ExpectNear(wide.cramersV, std::sqrt(wide.chiSquare / 100), 1e-15, "V");
    EXPECT_FALSE(wide.twoByTwo);
    EXPECT_FALSE(wide.agreement);
}

}  // namespace
}  // namespace veltrona
