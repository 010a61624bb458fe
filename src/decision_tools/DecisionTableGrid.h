#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The shape of the decision table's grid as data: what Create Table and the
// example build, and where the arrow keys move the cell editor. The window
// applies a plan to its grid; nothing here touches a widget.

namespace veltrona {

// Pixel widths and the largest table Create Table builds.
inline constexpr int DecisionColumnWidth = 110;
inline constexpr int MaxDecisionTableCount = 200;

// The room the grid has on the Decision Tools tab: the tab panel's size and
// the grid's top, in the window's content coordinates.
struct DecisionGridRoom
{
    int tabWidth = 0;
    int tabHeight = 0;
    int gridTop = 0;
};

// A grid to build from nothing: every row, text and border of the last one
// goes. Rows come from rowLabels (their column 0 texts), all other cells are
// empty but for cells.
struct DecisionGridPlan
{
    struct Cell
    {
        int row;
        int column;
        QString text;
    };

    int columns = 0;
    int columnWidth = DecisionColumnWidth;
    // Columns 0 to rightAlignedColumns - 1 are right-aligned, the others
    // left-aligned.
    int rightAlignedColumns = 0;
    QStringList rowLabels;
    std::vector<Cell> cells;
    // Thin dotted borders on all four sides of the cells of rows 1 and down,
    // columns 1 to columns - 2: the probabilities and the payoffs.
    bool dottedBorders = false;
    // The grid's new size; its left and top stay.
    int width = 0;
    int height = 0;
};

// The table of Create Table: states + 2 columns of 110 pixels, all
// right-aligned, alternatives + 2 rows ("States of Nature", "Probability",
// "Alternative 1" ...), "Expected Value" heading the last column, dotted
// borders round the inputs; one column wider than its columns, up to the
// tab's width less 20. Counts must lie in 0 to MaxDecisionTableCount.
DecisionGridPlan CreateTablePlan(int states, int alternatives, const DecisionGridRoom &room);

// The example's table of states x alternatives (3 x 2) with its cells: no
// borders, the expected-value column left-aligned, as wide as its columns.
DecisionGridPlan ExampleTablePlan(int states, int alternatives, const DecisionGridRoom &room);

enum class GridArrow { Left, Right, Up, Down };

struct GridCellPosition
{
    int row;
    int column;
    bool operator==(const GridCellPosition &) const = default;
};

// Where an arrow key moves the editor of cell (row, column) in a grid of rows
// x columns, or nothing when the move is refused: Left never enters the label
// column, Right stops at the last column, Down at the last row, Up at row 0.
std::optional<GridCellPosition> ArrowTarget(GridArrow arrow, GridCellPosition from, int rows, int columns);

}  // namespace veltrona
