/*
 * Checks GridCopyText, which turns a GridCells grid into text with tabs between fields and a line
 * end between rows, choosing the columns by procedure. Grid builds a grid of rowLimit - 1 rows
 * with every column up to MaxColumns available and fills the listed cells. Copy reads that grid
 * back with the same row limit and a line feed as the line end. The cases cover one-column and
 * two-column procedures, procedures that copy nothing, regression reaching its rightmost filled
 * column, and a row limit larger than the grid.
 */
#include "grid/GridCopy.h"
#include "base/SharedState.h"
#include "grid/GridCells.h"

#include <gtest/gtest.h>

#include <memory>

using namespace veltrona;

namespace {

constexpr int SmallRowLimit = 8;  // rows 0 to 6

// An observations grid of rowLimit - 1 rows with the given cells filled.
struct Cell
{
    int row, column;
    const char *text;
};

std::unique_ptr<GridCells> Grid(std::initializer_list<Cell> cells, int rowLimit = SmallRowLimit)
{
    auto made = std::make_unique<GridCells>();
    GridCells &grid = *made;
    grid.SetColumnCount(GridCells::MaxColumns);
    for (int r = 0; r < rowLimit - 1; ++r)
        grid.AddRow(QString::number(r));
    for (const Cell &c : cells)
        grid.SetText(c.row, c.column, QString::fromLatin1(c.text));
    return made;
}

QString Copy(const std::unique_ptr<GridCells> &grid, int procedure, int rowLimit = SmallRowLimit)
{
    return GridCopyText(*grid, procedure, rowLimit, QStringLiteral("\n"));
}

// Row 0 is copied here because its column 1 holds the name; row 2 is skipped because its column 1
// is empty, and column 4 is not copied.
TEST(GridCopy, descriptives_copies_the_name_and_the_filled_rows_of_column_1)
{
    const auto grid = Grid({{0, 1, "name"}, {1, 1, "3"}, {3, 1, "5"}, {1, 4, "result"}});
    EXPECT_EQ(Copy(grid, ProcDescriptives), QStringLiteral("name\n3\n5\n"));
}

TEST(GridCopy, two_column_procedures_keep_an_empty_second_field_and_skip_rows_without_column_1)
{
    const auto grid = Grid({{1, 1, "4.5"}, {2, 2, "9"}, {3, 1, "1"}, {3, 2, "2"}, {3, 3, "residual"}});
    EXPECT_EQ(Copy(grid, ProcWeightedMean), QStringLiteral("4.5\t\n1\t2\n"));
    EXPECT_EQ(Copy(grid, ProcGoodnessOfFit), QStringLiteral("4.5\t\n1\t2\n"));
}

TEST(GridCopy, form_procedures_and_an_empty_grid_copy_the_empty_text)
{
    const auto filled = Grid({{0, 1, "a"}, {1, 1, "1"}});
    for (int procedure : {ProcZScore, ProcMeanCI, ProcAnova, ProcChiSquareDistribution})
        EXPECT_EQ(Copy(filled, procedure), QString()) << procedure;
    EXPECT_EQ(Copy(Grid({}), ProcFrequencies), QString());
}

// Row 6 is the last row below the limit of 8, so it ends without a line end while row 1 keeps one.
TEST(GridCopy, the_last_row_of_the_grid_has_no_line_end)
{
    const auto grid = Grid({{1, 1, "1"}, {6, 1, "6"}});
    EXPECT_EQ(Copy(grid, ProcFrequencies), QStringLiteral("1\n6"));
}

TEST(GridCopy, regression_reaches_the_rightmost_filled_column_past_a_gap)
{
    // Names fill row 0 whatever the data; columns 1, 2 and 4 hold data.
    const auto grid = Grid({{0, 1, "Var Y"}, {0, 2, "X1"}, {0, 3, "X2"}, {0, 4, "X3"}, {0, 5, "X4"},
                                 {1, 1, "1"}, {1, 2, "2"}, {1, 4, "4"}, {2, 1, "5"}, {2, 2, "6"}});
    // Column 5 holds only a name, so it is left out; column 3 also holds only a name but lies
    // before the filled column 4, so it is copied as empty fields.
    EXPECT_EQ(GridCopyColumnCount(*grid, ProcOlsRegression, SmallRowLimit), 4);
    EXPECT_EQ(Copy(grid, ProcOlsRegression), QStringLiteral("Var Y\tX1\tX2\tX3\n1\t2\t\t4\n5\t6\t\t\n"));
    EXPECT_EQ(Copy(grid, ProcLogisticRegression), Copy(grid, ProcOlsRegression));
}

TEST(GridCopy, regression_with_a_column_filled_only_below_row_1_still_copies_it)
{
    const auto grid = Grid({{1, 1, "1"}, {1, 2, "2"}, {3, 1, "3"}, {3, 6, "9"}});
    EXPECT_EQ(Copy(grid, ProcOlsRegression), QStringLiteral("1\t2\t\t\t\t\n3\t\t\t\t\t9\n"));
}

TEST(GridCopy, regression_without_case_data_copies_nothing)
{
    const auto grid = Grid({{0, 1, "Var Y"}, {0, 2, "X1"}});
    EXPECT_EQ(Copy(grid, ProcOlsRegression), QString());
}

// The grid has three rows, so reading stops at row 2; unlike the last row under the limit, that
// row still ends with a line end.
TEST(GridCopy, a_grid_shorter_than_the_data_limit_is_read_to_its_own_end)
{
    const auto grid = Grid({{1, 1, "1"}, {2, 1, "2"}}, 4);
    EXPECT_EQ(Copy(grid, ProcDescriptives, 2002), QStringLiteral("1\n2\n"));
}

}  // namespace
