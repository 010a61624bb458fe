/*
 * Checks how MakeCountTable turns a fixed-size CountBlock of labels and counts into a table. The
 * tests cover which rows and columns the table keeps, its margins and total, the expected counts
 * built from the margins, how many of those are small, and when HasCounts reports a usable table.
 * Every test builds its input with Block, which labels the whole block and fills counts only from
 * the top left, so kept or dropped rows show up by their labels.
 */
#include "PrintTo.h"

#include "procedures/count_tables/CountTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltrona {
namespace {

using Rows = std::vector<std::vector<double>>;

// A block labelled "R1" ... down and "C1" ... across, the counts given from
// the top left and zeros elsewhere.
CountBlock Block(const Rows &rows)
{
    CountBlock block;
    // Labels cover all CountBlockSize rows and columns, so the labels the table keeps identify
    // which rows and columns survived.
    for (int i = 0; i < CountBlockSize; ++i) {
        block.rowLabels[i] = QStringLiteral("R%1").arg(i + 1);
        block.columnLabels[i] = QStringLiteral("C%1").arg(i + 1);
    }
    for (size_t k = 0; k < rows.size(); ++k) {
        for (size_t l = 0; l < rows[k].size(); ++l)
            block.counts[k][l] = rows[k][l];
    }
    return block;
}

TEST(CountTableTest, The_table_is_the_rows_and_columns_with_a_positive_total_in_block_order)
{
    // R1 and R3 are all zero, and C2, C4 and C5 are zero in every row, so all five are dropped. C6
    // is kept because R4 holds 2 there. The row totals are 4 + 6 = 10 and 1 + 9 + 2 = 12, the
    // column totals 5, 15 and 2, and N is 22.
    const CountTable table = MakeCountTable(Block({
        {0, 0, 0, 0, 0, 0},
        {4, 0, 6, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {1, 0, 9, 0, 0, 2},
    }));
    EXPECT_EQ(table.rowLabels, (QStringList{QStringLiteral("R2"), QStringLiteral("R4")}));
    EXPECT_EQ(table.columnLabels, (QStringList{QStringLiteral("C1"), QStringLiteral("C3"), QStringLiteral("C6")}));
    // A kept row keeps its zero cells, such as R2 under C6.
    EXPECT_EQ(table.counts, (Rows{{4, 6, 0}, {1, 9, 2}}));
    EXPECT_EQ(table.rowTotals, (std::vector<double>{10, 12}));
    EXPECT_EQ(table.columnTotals, (std::vector<double>{5, 15, 2}));
    EXPECT_EQ(table.total, 22);
    EXPECT_TRUE(table.HasCounts());
}

TEST(CountTableTest, Expected_counts_come_from_the_margins_and_the_small_ones_are_counted)
{
    const struct {
        const char *label;
        Rows rows;
        Rows expected;
        int small;
    } cases[] = {
        {"none small", {{10, 20}, {30, 40}}, {{12, 18}, {28, 42}}, 0},
        {"all small", {{1, 2}, {3, 4}}, {{1.2, 1.8}, {2.8, 4.2}}, 4},
        // An expected count of exactly 5 is not small.
        {"at 5", {{5, 5}, {5, 5}}, {{5, 5}, {5, 5}}, 0},
        {"one row", {{3, 7}}, {{3, 7}}, 1},
    };
    // Each expected count is row total × column total / N. For {{10, 20}, {30, 40}}, 30 × 40 / 100
    // = 12. For the single row {{3, 7}} the expected counts are 10 × 3 / 10 = 3 and 7, and only
    // the 3 falls below 5.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const CountTable table = MakeCountTable(Block(c.rows));
        // Asserting the row count first stops a case before it indexes rows that were never built.
        ASSERT_EQ(table.expected.size(), c.expected.size());
        for (size_t k = 0; k < c.expected.size(); ++k) {
            for (size_t l = 0; l < c.expected[k].size(); ++l)
                EXPECT_DOUBLE_EQ(table.expected[k][l], c.expected[k][l]);
        }
        EXPECT_EQ(table.smallExpectations, c.small);
    }
}

TEST(CountTableTest, A_block_without_a_positive_count_has_no_table)
{
    const struct {
        const char *label;
        Rows rows;
        bool hasCounts;
    } cases[] = {
        {"empty", {}, false},
        {"negative", {{-1, -2}, {-3, -4}}, false},
        // Row 1 and column 1 are positive, N is not.
        {"N below 0", {{5, 0}, {0, -10}}, false},
        {"N of 0", {{5, 0}, {0, -5}}, false},
        {"one count", {{0, 0}, {0, 0.5}}, true},
    };
    // Positive margins are not enough: with N at or below 0 there is no table, while a single 0.5
    // is enough to make one.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(MakeCountTable(Block(c.rows)).HasCounts(), c.hasCounts);
    }
}

}  // namespace
}  // namespace veltrona
