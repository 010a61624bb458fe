#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The decision table: each alternative's expected value over the states of
// nature, from the probabilities and payoffs in the tab's grid; Create Table,
// which builds an empty grid; and the example of two investments under three
// economic outlooks.

namespace veltrona {

class DecisionToolWindow;

// Each report cell is right-aligned in a column this wide.
inline constexpr int DecisionReportColumnWidth = 16;

inline const QString ProbabilitySumMessage = QStringLiteral("The probabilities must sum to 1.");

// The grid's texts by row: row 0 the state names, row 1 the probabilities,
// rows 2 on the alternatives; column 0 the labels, the last column the
// expected values. Every row has the same number of columns, at least 2.
using DecisionTableCells = QList<QStringList>;

struct DecisionTableResult
{
    bool accepted = false;
    QString message;           // why the table was refused
    DecisionTableCells cells;  // the grid after the run: payoffs and expected values rewritten
    QString report;            // problem text, title, table
};

// The calculation on the grid's texts with decimals decimals (below 0 counts
// as 0). The probabilities, added in column order, must sum to 1 within
// 1e-9; each expected value is the sum of probability x payoff across the
// row. Cells are read as ReadGroupedNumber reads them, so what a run writes
// reads back as the same number.
DecisionTableResult CalculateDecisionTable(const DecisionTableCells &cells, int decimals,
                                           const QString &problemText);

// Calculate on the decision table: the table last built, the decimals field,
// the problem text while the example's inputs are unchanged
// (ProblemTextForRun); a report and a log entry, or the refusal's message.
// Either way ToolOut1 shows the last report and ToolOut2 is hidden.
void RunDecisionTable(DecisionToolWindow &window);

// Create Table: the counts from the first two fields (whole numbers, 0 to
// 200) and a new empty grid. An empty count field does nothing; a count out
// of range is refused with a message and nothing changes.
void CreateDecisionTable(DecisionToolWindow &window);

// The example: 3 states and 2 alternatives in the fields, its grid, and its
// problem text pending for the next report. Nothing is calculated.
void LoadDecisionTableExample(DecisionToolWindow &window);

// The example's problem text, ending in the empty lines before the title.
QString DecisionTableExampleProblem();

}  // namespace veltrona
