#pragma once

#include "grid/CellBuffer.h"
#include "procedures/ProcedureRun.h"

#include <QString>
#include <QStringView>

// The frame every summary-value procedure runs in: the form procedures (the
// z-score, the confidence intervals, the z and t tests, the analysis of
// variance, the distribution calculators, diagnostic accuracy and the
// chi-square test of independence) and the two that read case rows (Weighted
// Mean and Chi-Square Goodness of Fit).
//
// A run is written as
//
//     RunResult RunMeanCI(const RunInput &input)
//     {
//         FormRun run(input, ProcMeanCI);        // copies the form's block
//         const double n = run.Number(3, 1);     // buffer entry (3, 1)
//         if (n == 1)
//             return run.Refuse(QStringLiteral("..."));
//         ...
//         return run.Finish(run.Report(body), summary);
//     }
//
// and added with one line to the runner's RunTable.

namespace veltrona {

// How a member reaches its inputs.
enum class FormInputs {
    CopiedBlock,  // copies a block of the grid into the cell buffer, reads it there
    DirectCells,  // reads a few grid cells straight from the grid
    CaseRows,     // scans the case rows of the observations layout
};

// A rectangle of grid cells, rows and columns counted as in the grid.
struct GridBlock
{
    int firstRow;
    int lastRow;
    int firstColumn;
    int lastColumn;
};

// One member of the frame. Its log title is the catalogue's
// (FindProcedure(id)->logTitle), its run function the runner's RunTable.
struct FormMember
{
    int procedure;
    FormInputs inputs;
    GridBlock block;          // the grid cells copied (CopiedBlock only)
    QStringView reportTitle;  // the first line of the report
};

// The member of a ProcedureId; nullptr for a procedure outside the frame.
const FormMember *FindFormMember(int procedure);

// One run of a member, from the copy of its block to the result the runner
// applies. While it lives, the report formatters use the run's own report
// switches (see RunFormatSwitches).
class FormRun
{
public:
    // Copies the member's block, when it has one, row by row and within a row
    // column by column: buffer entry (i, j) := grid cell (i + 1, j). The copy
    // goes back in every result, refusals included, for the runner to keep
    // in ProcedureCellBuffer().
    FormRun(const RunInput &input, int procedure);
    FormRun(const FormRun &) = delete;
    FormRun &operator=(const FormRun &) = delete;

    const RunInput &Input() const { return input_; }
    int ConfidenceLevel() const { return input_.ConfidenceLevel; }

    // A copied entry of the cell buffer, and its number. Every numeric input
    // of the frame goes through the one conversion, TextToNumber: an empty or
    // non-numeric text gives 0.
    QString Text(int bufferRow, int bufferColumn) const;
    double Number(int bufferRow, int bufferColumn) const;
    // A grid cell's number, for the members that read cells directly.
    double CellNumber(int row, int column) const;

    // A result cell written into the grid with the report.
    void SetCell(int row, int column, QString text);
    // A message box the run shows and goes on past: shown after the report
    // is filed, in the order of the calls.
    void Warn(const QString &message);
    // Sets the run's SmallValues switch; the run's own formatting from here
    // on, and every later report, use it.
    void SetSmallValues(int value);

    // Input the procedure refuses: the message box, and no report, result box
    // text or log entry; OutputText and the Output Viewer keep the last
    // report.
    RunResult Refuse(const QString &message) const;
    // A run that ends without a message, a report or a log entry. (Result
    // cells set before either are still written.)
    RunResult Stop() const;

    // The member's report title, the first line of its report.
    QString ReportTitle() const { return member_.reportTitle.toString(); }
    // The report's opening: the report title, a rule of 81 "_" and (as a
    // rule, two) empty lines.
    QString ReportHead(int emptyLines = 2) const;
    // The whole report: ReportHead(emptyLines), the body (which ends with its
    // own empty lines), NotesFooter() and, for the calculators that add one,
    // the text after the footer.
    QString Report(const QString &body, const QString &afterFooter = QString(), int emptyLines = 2) const;

    // The completed run: the report under the member's log title, the
    // result-box text, the result cells set so far.
    RunResult Finish(QString report, QString summary) const;

private:
    const RunInput &input_;
    const FormMember &member_;
    CellBuffer buffer_;
    RunResult result_;
    RunFormatSwitches switches_;
};

}  // namespace veltrona
