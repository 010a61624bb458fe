/*
 * Tests how regression input is gathered from the grid: which rows count as complete cases, how
 * the first case row fixes the number of X columns, the per-column summary statistics and their
 * table text, the logistic rescaling and the move into a design matrix. Fixture tests write the
 * names Y, A, B and C into row 0 in SetUp, fill data rows from row 1 on, and pass Input() to
 * CollectOlsData or CollectLogisticData. The resulting RegressionData is then read through its
 * 1-based columns, names, summary lines and scale vectors, or handed to BuildDesign.
 */
#include "PrintTo.h"
#include "RunHarness.h"

#include "base/SharedState.h"
#include "grid/GridState.h"
#include "procedures/regression/RegressionData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace veltrona {
namespace {

using testing::RunHarness;

// The collected values of data column j.
std::vector<double> Values(const RegressionData &data, int j)
{
    // Column(j) points at CaseCount contiguous values, so the copy covers exactly the collected
    // cases.
    return std::vector<double>(data.Column(j), data.Column(j) + data.CaseCount());
}

class RegressionDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetGridCell(0, 1, QStringLiteral("Y"));
        host.SetGridCell(0, 2, QStringLiteral("A"));
        host.SetGridCell(0, 3, QStringLiteral("B"));
        host.SetGridCell(0, 4, QStringLiteral("C"));
    }

    // Pairs SumGridCells() with the shared row limit, which is the input both collectors take.
    RunInput Input() const { return RunInput(SumGridCells(), Shared().RowLimit); }

    RunHarness host;
};

TEST_F(RegressionDataTest, Complete_cases_are_taken_in_grid_order_past_empty_rows)
{
    host.SetColumn(1, {"1", "2", "3"});
    host.SetColumn(2, {"10", "20", "30"});
    host.SetGridCell(10, 1, QStringLiteral("4"));
    host.SetGridCell(10, 2, QStringLiteral("40"));
    // A text in an X cell drops its row although Y is numeric.
    host.SetGridCell(12, 1, QStringLiteral("5"));
    host.SetGridCell(12, 2, QStringLiteral("n/a"));

    // Rows 1 to 3 and row 10 are complete and row 12 is dropped, which gives four cases with the
    // empty rows between them skipped.
    const RegressionData data = CollectOlsData(Input());

    EXPECT_EQ(data.XCount(), 1);
    ASSERT_EQ(data.CaseCount(), 4);
    EXPECT_FALSE(data.TooFewCases());
    EXPECT_EQ(Values(data, 1), (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(Values(data, 2), (std::vector<double>{10, 20, 30, 40}));
    // Entry 0 of names is empty so that names line up with the 1-based column indexes.
    EXPECT_EQ(data.names, (QStringList{"", "Y", "A"}));
    EXPECT_DOUBLE_EQ(data.sst, 5.0);  // mean 2.5: 2.25 + 0.25 + 0.25 + 2.25
    // There is one heading entry, then one line for Y and one for the single X.
    EXPECT_EQ(data.summaryLines.size(), 3);
}

TEST_F(RegressionDataTest, The_first_case_row_counts_the_X_columns_but_does_not_place_them)
{
    struct Case {
        const char *label;
        std::vector<std::array<const char *, 4>> rows;  // columns 1 to 4 from row 1 on
        int xColumns;
        int cases;
    };
    const Case cases[] = {
        // Columns 2 and 4 filled in row 1 make columns 2 and 3 the X
        // variables; column 3 is empty, so no row is complete.
        {"gap in row 1", {{"1", "5", "", "7"}, {"2", "6", "", "8"}}, 2, 0},
        // Column 4 in row 1 makes one X column, column 2: row 1 fails there
        // and rows 2 and 3 count.
        {"X below row 1", {{"1", "", "", "7"}, {"2", "6", "", ""}, {"3", "8", "", ""}}, 1, 2},
        // Blanks are not the empty text: the column counts, and its blank
        // cell drops row 1.
        {"blank cell in row 1", {{"1", "  ", "", ""}, {"2", "6", "", ""}, {"3", "8", "", ""}}, 1, 2},
        // No X column: only Y needs to be numeric.
        {"no X", {{"1", "", "", ""}, {"2", "x", "", ""}, {"3", "", "", ""}}, 0, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness grid;
        for (size_t r = 0; r < c.rows.size(); ++r) {
            for (int column = 1; column <= 4; ++column)
                grid.SetGridCell(int(r) + 1, column, QString::fromLatin1(c.rows[r][size_t(column - 1)]));
        }
        const RegressionData data = CollectOlsData(Input());
        EXPECT_EQ(data.XCount(), c.xColumns);
        EXPECT_EQ(data.CaseCount(), c.cases);
        // Fewer than two complete cases is too few, so the "gap in row 1" case with 0 cases
        // qualifies.
        EXPECT_EQ(data.TooFewCases(), c.cases < 2);
        if (!data.TooFewCases()) {
            // The summary has the heading plus one line each for Y and every X column.
            EXPECT_EQ(data.summaryLines.size(), c.xColumns + 2);
        }
    }
}

TEST_F(RegressionDataTest, One_complete_case_is_too_few_and_fills_nothing_else)
{
    host.SetColumn(1, {"1", "2"});
    // Row 2 lacks its X value, so only row 1 is complete.
    host.SetColumn(2, {"10", ""});

    const RegressionData data = CollectOlsData(Input());

    EXPECT_TRUE(data.TooFewCases());
    EXPECT_EQ(data.CaseCount(), 1);
    EXPECT_EQ(data.XCount(), 1);
    // With too few cases the values block and the summary stay empty, although the counts are
    // still set.
    EXPECT_TRUE(data.block.empty());
    EXPECT_TRUE(data.summaryLines.isEmpty());
}

TEST(ColumnSummaryTest, Minimum_maximum_median_mean_and_sample_deviation)
{
    struct Case {
        std::vector<double> values;
        double minimum, maximum, median, mean, sd;
    };
    // Worked example for {4, 1, 3, 2}: the mean is 2.5, the squared deviations sum to 2.25 + 2.25
    // + 0.25 + 0.25 = 5, and dividing by n - 1 = 3 gives the variance 5/3.
    const Case cases[] = {
        {{5, 1, 3}, 1, 5, 3, 3, 2},
        {{4, 1, 3, 2}, 1, 4, 2.5, 2.5, std::sqrt(5.0 / 3.0)},
        {{-2, 7}, -2, 7, 2.5, 2.5, std::sqrt(40.5)},
        {{8, 2, 8, 2}, 2, 8, 5, 5, std::sqrt(12.0)},
    };
    for (const Case &c : cases) {
        const ColumnSummary s = SummarizeColumn(c.values);
        EXPECT_EQ(s.minimum, c.minimum);
        EXPECT_EQ(s.maximum, c.maximum);
        EXPECT_EQ(s.median, c.median);
        EXPECT_DOUBLE_EQ(s.mean, c.mean);
        EXPECT_NEAR(s.standardDeviation, c.sd, 1e-12);
    }
}

// The median from a full sort, as the definition reads.
double SortedMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t k = values.size() / 2;
    // For even sizes k is the upper middle index, so with n = 4 this averages values[1] and
    // values[2].
    return values.size() % 2 == 0 ? (values[k - 1] + values[k]) / 2 : values[k];
}

TEST(ColumnSummaryTest, The_median_is_that_of_the_sorted_values_however_they_spread)
{
    // The fixed seed makes every run draw the same values.
    std::mt19937 generator(20240612);
    std::uniform_real_distribution<double> uniform(-50.0, 50.0);
    std::uniform_int_distribution<int> fewValues(0, 3);
    struct Shape {
        const char *label;
        std::function<double(size_t)> value;  // of case i
    };
    const Shape shapes[] = {
        {"uniform", [&](size_t) { return uniform(generator); }},
        {"four distinct values", [&](size_t) { return double(fewValues(generator)); }},
        // All but one value crowd into the lowest bucket.
        {"one far outlier", [&](size_t i) { return i == 0 ? 1e12 : uniform(generator); }},
        {"tiny spacing", [&](size_t i) { return 1e-300 * double(i % 97); }},
        {"denormal spacing", [&](size_t i) { return 1e-320 * double(i % 5); }},
        // The range itself overflows.
        {"range beyond a double", [&](size_t i) { return i % 2 == 0 ? -1e308 : 1e308 * (1 - 1e-3 * double(i % 7)); }},
        {"sorted", [&](size_t i) { return double(i); }},
    };
    for (const Shape &shape : shapes) {
        // Odd and even sizes, from the smallest up to 40000, exercise both median branches at
        // every scale.
        for (size_t n : {2, 3, 4, 5, 16, 17, 1000, 1001, 40000}) {
            std::vector<double> values(n);
            for (size_t i = 0; i < n; ++i)
                values[i] = shape.value(i);
            // Exact equality: the median must match the sorted one bit for bit, including for
            // denormals and overflowing ranges.
            EXPECT_EQ(SummarizeColumn(values).median, SortedMedian(values)) << shape.label << ", n = " << n;
        }
    }
}

TEST_F(RegressionDataTest, The_summary_table_heading_and_lines)
{
    host.SetColumn(1, {"5", "1", "3"});
    host.SetColumn(2, {"4", "1", "3"});
    host.SetGridCell(4, 2, QStringLiteral("2"));  // no Y: not a case

    const QString rule = QString(80, u'-');
    const QString olsHeading = QStringLiteral(
        "Variable             Min           Max        Median          Mean     Std. Dev.");
    // The heading spans the same 80 columns as the rule beneath it.
    ASSERT_EQ(olsHeading.size(), 80);
    const RegressionData ols = CollectOlsData(Input());
    EXPECT_EQ(ols.summaryLines[0], QStringLiteral("Summary Statistics\n\n") + olsHeading + u'\n' + rule);
    EXPECT_EQ(ols.summaryLines[1], QStringLiteral(
        "         1.000         5.000         3.000         3.000         2.000"));
    EXPECT_EQ(ols.summaryLines[2], QStringLiteral(
        "         1.000         4.000         3.000         2.667         1.528"));

    const RegressionData logistic = CollectLogisticData(Input());
    // The logistic heading carries four extra spaces before its line break.
    EXPECT_EQ(logistic.summaryLines[0],
              QStringLiteral("Summary Statistics\n\n") + olsHeading + QStringLiteral("    \n") + rule);
}

TEST(LogisticScaleFactorTest, The_divisor_follows_the_size_of_the_mean)
{
    // The factor is a power of ten chosen by the size of |mean|: 1 below 1000, then 1000, 10000
    // and 100000, capped at 1e6 from 1e6 up. The sign is ignored, so -25000 gives 10000.
    const std::pair<double, double> cases[] = {
        {0, 1},          {999.5, 1},         {1000, 1000},     {9999.99, 1000},
        {25000, 10000},  {100000, 100000},   {999999, 100000}, {1e6, 1e6},
        {1e7, 1e6},      {-25000, 10000},    {-999, 1},        {-5e6, 1e6},
    };
    for (const auto &[mean, factor] : cases)
        EXPECT_EQ(LogisticScaleFactor(mean), factor) << "mean " << mean;
}

TEST_F(RegressionDataTest, The_logistic_collection_rescales_X_and_shows_the_table_unscaled)
{
    host.SetColumn(1, {"0", "1", "1"});
    host.SetColumn(2, {"20000", "25000", "30000"});  // mean 25,000
    host.SetColumn(3, {"1", "2", "3"});
    host.SetColumn(4, {"-20000", "-25000", "-30000"});

    const RegressionData data = CollectLogisticData(Input());

    ASSERT_EQ(data.XCount(), 3);
    // Entry 0 is unused and Y keeps 1. Columns 2 and 4 have |mean| 25000, so their factor is
    // 10000, while column 3 has mean 2 and keeps 1.
    EXPECT_EQ(data.scale, (RegVector{0, 1, 10000, 1, 10000}));
    EXPECT_EQ(Values(data, 1), (std::vector<double>{0, 1, 1}));
    EXPECT_EQ(Values(data, 2), (std::vector<double>{2, 2.5, 3}));
    EXPECT_EQ(Values(data, 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Values(data, 4), (std::vector<double>{-2, -2.5, -3}));
    // The classification reads the rescaled columns as entered.
    EXPECT_EQ(data.unscaled[2], (std::vector<double>{20000, 25000, 30000}));
    // Only rescaled columns keep a copy of their entered values; column 3, with factor 1, has
    // none.
    EXPECT_TRUE(data.unscaled[3].empty());
    EXPECT_EQ(data.summaryLines[2], QStringLiteral(
        "     20000.000     30000.000     25000.000     25000.000      5000.000"));

    // The OLS collection never rescales.
    EXPECT_EQ(Values(CollectOlsData(Input()), 2), (std::vector<double>{20000, 25000, 30000}));
}

TEST_F(RegressionDataTest, The_design_has_a_column_of_ones_and_the_constant_first)
{
    host.SetColumn(1, {"1", "2", "3"});
    host.SetColumn(2, {"4", "5", "6"});
    host.SetColumn(3, {"7", "8", "9"});

    RegressionData data = CollectOlsData(Input());
    // BuildDesign takes the data by non-const reference because it empties the values block.
    const RegressionDesign design = BuildDesign(data);

    EXPECT_EQ(design.n, 3);
    EXPECT_EQ(design.k, 3);
    // The constant takes design column 1 and the X columns shift to 2..k, which is why k is 3 for
    // two X variables.
    EXPECT_EQ(design.names, (QStringList{"", "Constant", "A", "B"}));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(design.Y(i), double(i));
        EXPECT_EQ(design.X(i, 1), 1.0);
        EXPECT_EQ(design.X(i, 2), 3.0 + i);
        EXPECT_EQ(design.X(i, 3), 6.0 + i);
    }
    // The values moved over; what the report needs stays.
    EXPECT_TRUE(data.block.empty());
    EXPECT_EQ(data.summaryLines.size(), 4);
}

}  // namespace
}  // namespace veltrona
