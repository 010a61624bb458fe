/*
 * Gives a run its read-only view of the grid and builds its results. RunInput settles the last
 * case row once and reads a column's cases as numbers. StartRun and AbortedRun seed a result with
 * the input's report switches. RunFormatSwitches swaps those switches into the shared state for
 * the life of a scope.
 */
#include "procedures/ProcedureRun.h"

#include "base/SharedState.h"
#include "grid/GridCells.h"

#include <algorithm>
#include <limits>

namespace veltrona {

// Example: rowLimit 100 and a 50-row grid give min(98, 49) = 49; an empty grid gives 0, never a
// negative row.
RunInput::RunInput(const GridCells &cells, int rowLimit)
    : cells_(cells), lastCaseRow_(std::max(0, std::min(rowLimit - 2, cells.RowCount() - 1)))
{
}

QString RunInput::Cell(int row, int column) const
{
    return cells_.Text(row, column);
}

std::vector<double> RunInput::ColumnNumbers(int column) const
{
    std::vector<double> numbers(static_cast<size_t>(lastCaseRow_));
    ReadColumnNumbers(column, numbers.data());
    return numbers;
}

void RunInput::ReadColumnNumbers(int column, double *numbers) const
{
    if (lastCaseRow_ <= 0)
        return;
    if (column < 0 || column >= cells_.ColumnCount()) {
        // A column outside the grid reads as all NaN, like cells that are not numbers.
        std::fill_n(numbers, lastCaseRow_, std::numeric_limits<double>::quiet_NaN());
        return;
    }
    cells_.Column(column).ReadNumbers(1, lastCaseRow_, numbers);
}

RunResult StartRun(const RunInput &input)
{
    RunResult result;
    result.SmallValues = input.SmallValues;
    result.LogisticMode = input.LogisticMode;
    return result;
}

RunResult AbortedRun(const RunInput &input, const QString &title, const QString &message)
{
    RunResult result = StartRun(input);
    result.entry = RunResult::Entry::Error;
    result.title = title;
    result.report = message;
    return result;
}

RunFormatSwitches::RunFormatSwitches(const RunResult &result)
    : savedSmallValues_(Shared().SmallValues), savedLogisticMode_(Shared().LogisticMode)
{
    Shared().SmallValues = result.SmallValues;
    Shared().LogisticMode = result.LogisticMode;
}

RunFormatSwitches::~RunFormatSwitches()
{
    Shared().SmallValues = savedSmallValues_;
    Shared().LogisticMode = savedLogisticMode_;
}

}  // namespace veltrona
