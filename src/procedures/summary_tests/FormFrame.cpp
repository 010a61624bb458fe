/*
 * Runs each summary procedure through one frame. The constructor finds the procedure's frame entry
 * and copies its grid block into an 8 x 8 cell buffer, one row up. It also records every copied
 * cell in the result it holds. Readers take text and numbers from that buffer or straight from the
 * grid. Warnings, result cells and the SmallValues switch build up in the held result. Refuse,
 * Stop and Finish each return a copy of it; Finish adds the log title, report and summary.
 */
#include "procedures/summary_tests/FormFrame.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/catalogue/ProcedureCatalogue.h"

#include <array>

namespace veltrona {

namespace {

using In = FormInputs;

// The cells each member reads, in grid rows x columns, and its report title.
constexpr GridBlock NoBlock{0, -1, 0, -1};
// NoBlock's last row and column come before its first, so the copy loops in the constructor never
// run for it. FindFormMember returns the first entry whose id matches.
constexpr std::array<FormMember, 16> Members{{
    {ProcWeightedMean, In::CaseRows, NoBlock, u"Weighted Mean"},
    {ProcZScore, In::CopiedBlock, {1, 4, 0, 2}, u"Standardized Score"},
    {ProcMeanCI, In::CopiedBlock, {1, 4, 0, 2}, u"Margin of Error for Means"},
    {ProcProportionCI, In::CopiedBlock, {1, 3, 0, 2}, u"Margin of Error for Proportions"},
    {ProcDiagnosticAccuracy, In::DirectCells, NoBlock, u"Diagnostic Accuracy"},
    {ProcGoodnessOfFit, In::CaseRows, NoBlock, u"Chi-Square Goodness of Fit Test"},
    {ProcChiSquareIndependence, In::CopiedBlock, {2, 8, 1, 7}, u"Crosstabulation"},
    {ProcZTest1, In::CopiedBlock, {1, 4, 0, 2}, u"One-Sample Difference of Proportions"},
    {ProcZTest2, In::CopiedBlock, {1, 4, 0, 2}, u"Two-Sample Difference of Proportions (2-tailed)"},
    {ProcTTest1, In::CopiedBlock, {1, 5, 0, 2}, u"One-Sample Difference of Means"},
    {ProcTTest2, In::CopiedBlock, {1, 5, 0, 2}, u"Two-Sample Difference of Means"},
    {ProcAnova, In::CopiedBlock, {1, 5, 0, 7}, u"Analysis of Variance (ANOVA)"},
    {ProcZDistribution, In::DirectCells, NoBlock, u"Standard Normal (Z) Distribution"},
    {ProcTDistribution, In::DirectCells, NoBlock, u"T Distribution"},
    {ProcFDistribution, In::DirectCells, NoBlock, u"F Distribution"},
    {ProcChiSquareDistribution, In::DirectCells, NoBlock, u"Chi-Square Distribution"},
}};

// What a FormRun made for a procedure outside the frame works with: nothing
// copied and no title, so a slip shows in the report instead of crashing.
constexpr FormMember NoMember{-1, In::DirectCells, NoBlock, u""};

const QString ReportRule = QString(81, u'_');

const FormMember &MemberOrNone(int procedure)
{
    const FormMember *member = FindFormMember(procedure);
    // Members and NoMember live for the whole program, so the reference kept in member_ stays
    // valid however long the run lasts.
    return member ? *member : NoMember;
}

}  // namespace

const FormMember *FindFormMember(int procedure)
{
    for (const FormMember &member : Members) {
        if (member.procedure == procedure)
            return &member;
    }
    return nullptr;
}

FormRun::FormRun(const RunInput &input, int procedure)
    : input_(input),
      member_(MemberOrNone(procedure)),
      result_(StartRun(input)),
      switches_(result_)
{
    // With assertions off, an id outside the frame goes on with NoMember: no copy and an empty
    // report title.
    Q_ASSERT(member_.procedure == procedure);
    // For example, block {1, 4, 0, 2} copies grid rows 1 to 4 into buffer rows 0 to 3, so buffer
    // (3, 1) is grid (4, 1). The widest block, {2, 8, 1, 7}, fills buffer rows 1 to 7.
    buffer_.Redim(8, 8);
    const GridBlock &block = member_.block;
    for (int row = block.firstRow; row <= block.lastRow; ++row) {
        for (int column = block.firstColumn; column <= block.lastColumn; ++column) {
            const QString &text = input_.Cell(row, column);
            buffer_.Set(row - 1, column, text);
            // The copy is recorded before any input is read, so every Refuse and Stop carries it
            // back as well.
            result_.copiedBlock.push_back({row - 1, column, text});
        }
    }
}

QString FormRun::Text(int bufferRow, int bufferColumn) const
{
    return buffer_.At(bufferRow, bufferColumn);
}

double FormRun::Number(int bufferRow, int bufferColumn) const
{
    return TextToNumber(buffer_.At(bufferRow, bufferColumn));
}

double FormRun::CellNumber(int row, int column) const
{
    return TextToNumber(input_.Cell(row, column));
}

void FormRun::SetCell(int row, int column, QString text)
{
    result_.SetCell(row, column, std::move(text));
}

void FormRun::Warn(const QString &message)
{
    result_.messages.push_back(message);
}

void FormRun::SetSmallValues(int value)
{
    result_.SmallValues = value;
    Shared().SmallValues = value;  // switches_ puts the caller's value back
}

RunResult FormRun::Refuse(const QString &message) const
{
    // Built on Stop, so warnings, result cells and the copied block set so far still go back with
    // the message.
    RunResult result = Stop();
    result.message = message;
    return result;
}

RunResult FormRun::Stop() const
{
    return result_;
}

QString FormRun::ReportHead(int emptyLines) const
{
    // ReportHead(1), as the ANOVA report uses it, gives the title line, the rule line and one
    // empty line.
    return ReportTitle() + u'\n' + ReportRule + u'\n' + QString(emptyLines, u'\n');
}

QString FormRun::Report(const QString &body, const QString &afterFooter, int emptyLines) const
{
    return ReportHead(emptyLines) + body + NotesFooter() + afterFooter;
}

RunResult FormRun::Finish(QString report, QString summary) const
{
    // A copy, so a const run can finish. If the catalogue has no entry for the id, the title stays
    // as StartRun left it.
    RunResult result = result_;
    result.entry = RunResult::Entry::Results;
    if (const ProcedureInfo *info = FindProcedure(member_.procedure))
        result.title = info->logTitle.toString();
    result.report = std::move(report);
    result.summary = std::move(summary);
    return result;
}

}  // namespace veltrona
