/*
 * Builds a decision table and computes the expected value of each alternative. Row 0 holds the
 * headings, row 1 the state probabilities, and each row from 2 on one alternative, with the last
 * column receiving that row's expected value. CreateDecisionTable or the example loader must run
 * first: they store the state and alternative counts in the shared DecisionTools state and build
 * the grid to match, and RunDecisionTable reads that many rows and columns back.
 * CalculateDecisionTable is a pure step that checks that the probabilities sum to 1, formats the
 * values and writes the report. The caller writes the results into the grid and the report into
 * shared state.
 */
#include "decision_tools/DecisionTable.h"

#include "base/SharedState.h"
#include "decision_tools/DecisionNumbers.h"
#include "decision_tools/DecisionTableGrid.h"
#include "decision_tools/DecisionToolReport.h"
#include "decision_tools/DecisionToolState.h"
#include "decision_tools/DecisionToolTable.h"
#include "decision_tools/DecisionToolWindow.h"
#include "output/ReportFormat.h"

#include <cmath>

namespace veltrona {

namespace {

// Sums of decimal fractions such as 0.6 + 0.3 + 0.1 miss 1 by a rounding
// error; a sum this close to 1 is a sum of 1.
constexpr double ProbabilitySumTolerance = 1e-9;

int WholeCount(const QString &text)
{
    return ToInteger(ReadPlainNumber(text));
}

// Row 0 and column 0 are padded and cut by PadToWidth. Every other cell, including the
// probabilities in row 1, is treated as a number and is never shortened.
QString ReportLine(const QStringList &row, int rowIndex)
{
    QString line;
    for (int k = 0; k < row.size(); ++k) {
        // Labels and state names are cut to the column; numbers never are.
        if (rowIndex >= 1 && k >= 1)
            line += PadNumberToWidth(row[k], DecisionReportColumnWidth);
        else
            line += PadToWidth(row[k], DecisionReportColumnWidth);
    }
    return line;
}

// What a run does in every case at its end: ToolOut1 shows the last report
// and the result label stays hidden, the results standing in the grid.
void ShowLastReport(DecisionToolWindow &window)
{
    window.SetDisplayText(DecisionTools().DecisionToolText);
    window.SetSummaryVisible(false);
}

}  // namespace

DecisionTableResult CalculateDecisionTable(const DecisionTableCells &cells, int decimals,
                                           const QString &problemText)
{
    DecisionTableResult result;
    const int rows = int(cells.size());
    const int columns = rows > 0 ? int(cells[0].size()) : 0;
    // The states are the columns between the label column and the result column, so 5 columns hold
    // 3 states.
    const int states = columns - 2;
    // With no states the sum below is 0, so such a table is refused with the same message.
    if (rows < 2 || states < 0) {
        result.message = ProbabilitySumMessage;
        return result;
    }

    double sum = 0.0;
    for (int k = 1; k <= states; ++k)
        sum += ReadGroupedNumber(cells[1][k]);
    // The comparison is written negated so that a NaN sum also counts as not 1.
    if (!(std::fabs(sum - 1.0) <= ProbabilitySumTolerance)) {
        result.message = ProbabilitySumMessage;
        return result;
    }

    result.accepted = true;
    result.cells = cells;
    for (int j = 2; j < rows; ++j) {
        QStringList &row = result.cells[j];
        double expected = 0.0;
        for (int k = 1; k <= states; ++k) {
            const double p = ReadGroupedNumber(cells[1][k]);
            const double v = ReadGroupedNumber(cells[j][k]);
            // With probabilities .5, .25, .25 and payoffs 100, 50, -20, the expected value is 50 +
            // 12.5 - 5 = 57.5.
            expected += p * v;
            // Each payoff is replaced by its formatted form, so "1000" becomes "1,000.00" when two
            // decimals are asked for. Rows 0 and 1 are copied unchanged.
            row[k] = FormatDecimals(v, decimals);
        }
        row[states + 1] = FormatDecimals(expected, decimals);
    }

    const DecisionToolInfo *tool = FindDecisionTool(ToolDecisionTable);
    QString report = problemText + tool->reportTitle.toString() + QLatin1Char('\n') + QLatin1Char('\n');
    for (int j = 0; j < rows; ++j) {
        // A dashed line as wide as all the columns separates the heading and probability rows from
        // the alternatives.
        if (j == 2)
            report += RepeatText(DecisionReportColumnWidth * columns, QStringLiteral("-")) + QLatin1Char('\n');
        report += ReportLine(result.cells[j], j) + QLatin1Char('\n');
    }
    result.report = report;
    return result;
}

void RunDecisionTable(DecisionToolWindow &window)
{
    // A run works on the table that was built; with none shown since the tab
    // was laid out there is nothing to calculate.
    if (HasEmptyRequiredField(ToolDecisionTable, window) || !window.GridShown()) {
        ShowLastReport(window);
        return;
    }
    const int states = DecisionTools().DecisionStateCount;
    const int alternatives = DecisionTools().DecisionAlternativeCount;
    // The decimal count is clamped later by FormatDecimals to 0 through 5.
    const int decimals = WholeCount(window.FieldText(2));

    DecisionTableCells cells;
    for (int j = 0; j < alternatives + 2; ++j) {
        QStringList row;
        for (int k = 0; k < states + 2; ++k)
            row << window.GridCell(j, k);
        cells << row;
    }

    const DecisionTableResult result =
        CalculateDecisionTable(cells, decimals, ProblemTextForRun(ToolDecisionTable, window));
    if (!result.accepted) {
        window.ShowMessage(result.message);
        ShowLastReport(window);
        return;
    }

    // Only the payoff and result columns of the alternative rows are written back. The headings
    // and probabilities keep what the user typed.
    for (int j = 2; j < alternatives + 2; ++j) {
        for (int k = 1; k <= states + 1; ++k)
            window.SetGridCell(j, k, result.cells[j][k]);
    }
    // The shared text is set first, so that ShowLastReport, reached through DecisionToolReport,
    // shows this report rather than the previous one.
    DecisionTools().DecisionToolText = result.report;
    DecisionToolTexts texts;
    texts.report = result.report;
    texts.displayText = result.report;
    // The closing steps end as a refused run does: ToolOut1 shows this
    // report, ToolOut2 stays hidden.
    DecisionToolReport(ToolDecisionTable, texts, window);
}

void CreateDecisionTable(DecisionToolWindow &window)
{
    const DecisionGridRoom room = window.GridRoom();
    const QString statesText = window.FieldText(0);
    const QString alternativesText = window.FieldText(1);
    // An empty count field does nothing and shows no message.
    if (statesText.isEmpty() || alternativesText.isEmpty())
        return;
    // A text such as "abc" reads as 0, which passes the range check.
    const int states = WholeCount(statesText);
    const int alternatives = WholeCount(alternativesText);
    if (states < 0 || states > MaxDecisionTableCount || alternatives < 0 || alternatives > MaxDecisionTableCount) {
        window.ShowMessage(QStringLiteral("The number of probabilities and the number of alternatives must be "
                                          "whole numbers from 0 to %1.")
                               .arg(MaxDecisionTableCount));
        return;
    }
    // The counts are stored before the grid is built, so a later run reads exactly the grid's
    // size.
    DecisionTools().DecisionStateCount = states;
    DecisionTools().DecisionAlternativeCount = alternatives;
    window.BuildGrid(CreateTablePlan(states, alternatives, room));
}

void LoadDecisionTableExample(DecisionToolWindow &window)
{
    window.SetFieldText(0, QStringLiteral("3"));
    window.SetFieldText(1, QStringLiteral("2"));
    // Reading the counts back from the fields takes the same path as CreateDecisionTable.
    const int states = WholeCount(window.FieldText(0));
    const int alternatives = WholeCount(window.FieldText(1));
    DecisionTools().DecisionStateCount = states;
    DecisionTools().DecisionAlternativeCount = alternatives;
    window.BuildGrid(ExampleTablePlan(states, alternatives, window.GridRoom()));
    SetPendingProblem(ToolDecisionTable, DecisionTableExampleProblem(), window);
}

QString DecisionTableExampleProblem()
{
    return QStringLiteral(
        "Problem: You are considering two investment options, bonds and stocks. You have\n"
        "collected information on the potential payoffs given future economic performance\n"
        "and entered the values into the table above.  The probability of growth is .5,\n"
        "stagnation .25, and inflation .25. What is the expected value of each investment\n"
        "option?\n"
        "\n"
        "Answer:  Stocks have the greatest expected value and are the best investment\n"
        "option.\n"
        "\n"
        "\n");
}

}  // namespace veltrona
