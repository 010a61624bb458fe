/*
 * Builds the decision table's grid plans as plain data and decides where the arrow keys move the
 * cell editor. BasePlan lays down what Create Table and the example share: the columns, the row
 * labels, the "Expected Value" heading and a height taken from the tab's room. CreateTablePlan and
 * ExampleTablePlan then set borders, alignment and width, and the example also adds its fixed
 * cells. ArrowTarget stands apart from the plans and works only on counts of rows and columns.
 */
#include "decision_tools/DecisionTableGrid.h"

#include <algorithm>

namespace veltrona {

namespace {

// The grid's rows and columns for s states and m alternatives, every column
// right-aligned.
DecisionGridPlan BasePlan(int states, int alternatives, const DecisionGridRoom &room)
{
    DecisionGridPlan plan;
    // Column 0 holds the labels, columns 1 to states hold the probabilities and payoffs, and the
    // last column holds the expected values, so 3 states give 5 columns.
    plan.columns = states + 2;
    plan.rightAlignedColumns = plan.columns;
    plan.rowLabels << QStringLiteral("States of Nature") << QStringLiteral("Probability");
    for (int j = 1; j <= alternatives; ++j)
        plan.rowLabels << QStringLiteral("Alternative ") + QString::number(j);
    // The heading sits at row 0, column states + 1, which is always the last column.
    plan.cells.push_back({0, states + 1, QStringLiteral("Expected Value")});
    // The grid fills the tab below its top with 10 pixels to spare; a tab too short gives a height
    // of 0, never a negative one.
    plan.height = std::max(0, room.tabHeight - (room.gridTop + 10));
    return plan;
}

// Caps the wanted width at the tab's width less 20 and never goes below 0: a tab 500 wide and a
// wanted 660 give 480.
int WidthUpTo(int wanted, const DecisionGridRoom &room)
{
    const int widest = room.tabWidth - 20;
    return std::max(0, wanted < widest ? wanted : widest);
}

}  // namespace

DecisionGridPlan CreateTablePlan(int states, int alternatives, const DecisionGridRoom &room)
{
    DecisionGridPlan plan = BasePlan(states, alternatives, room);
    plan.dottedBorders = true;
    // One column more than the grid has: 3 states give 110 x 6 = 660 pixels before the cap.
    plan.width = WidthUpTo(DecisionColumnWidth * (states + 3), room);
    return plan;
}

DecisionGridPlan ExampleTablePlan(int states, int alternatives, const DecisionGridRoom &room)
{
    DecisionGridPlan plan = BasePlan(states, alternatives, room);
    // Right-aligns columns 0 to states and leaves the expected-value column left-aligned.
    plan.rightAlignedColumns = states + 1;
    plan.width = WidthUpTo(DecisionColumnWidth * (states + 2), room);
    // These cells assume 3 states and 2 alternatives; with 3 states, cell (0, 4) repeats
    // BasePlan's heading with the same text.
    const DecisionGridPlan::Cell example[] = {
        {1, 1, QStringLiteral("0.5")},
        {1, 2, QStringLiteral("0.25")},
        {1, 3, QStringLiteral("0.25")},
        {0, 1, QStringLiteral("Growth")},
        {0, 2, QStringLiteral("Stagnation")},
        {0, 3, QStringLiteral("Inflation")},
        {0, 4, QStringLiteral("Expected Value")},
        {2, 0, QStringLiteral("Bonds")},
        {2, 1, QStringLiteral("110340")},
        {2, 2, QStringLiteral("130530")},
        {2, 3, QStringLiteral("168609")},
        {3, 0, QStringLiteral("Stocks")},
        {3, 1, QStringLiteral("125600")},
        {3, 2, QStringLiteral("121404")},
        {3, 3, QStringLiteral("167208")},
    };
    plan.cells.insert(plan.cells.end(), std::begin(example), std::end(example));
    return plan;
}

std::optional<GridCellPosition> ArrowTarget(GridArrow arrow, GridCellPosition from, int rows, int columns)
{
    switch (arrow) {
    case GridArrow::Left:
        // Column 1 is as far left as the editor goes, because column 0 holds the row labels.
        if (from.column > 1)
            return GridCellPosition{from.row, from.column - 1};
        break;
    case GridArrow::Right:
        if (from.column < columns - 1)
            return GridCellPosition{from.row, from.column + 1};
        break;
    case GridArrow::Down:
        if (from.row < rows - 1)
            return GridCellPosition{from.row + 1, from.column};
        break;
    case GridArrow::Up:
        if (from.row > 0)
            return GridCellPosition{from.row - 1, from.column};
        break;
    }
    // Every refused move falls through to here and gives no position.
    return std::nullopt;
}

}  // namespace veltrona
