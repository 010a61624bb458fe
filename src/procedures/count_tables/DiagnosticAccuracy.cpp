#include "procedures/count_tables/DiagnosticAccuracy.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/summary_tests/FormFrame.h"

namespace veltrona {

namespace {

const QString PositiveRatioMessage = QStringLiteral(
    "Sensitivity must be greater than 0 and specificity must be less than 1 to compute a positive likelihood ratio.");
const QString NegativeRatioMessage = QStringLiteral(
    "Sensitivity must be less than 1 and specificity must be greater than 0 to compute a negative likelihood ratio.");
const QString Unknown = QStringLiteral("unk");

QString Count(double value)
{
    return FormatColumn(value, 10, 0);
}

QString Measure(double value)
{
    return FormatMask(value, QStringLiteral("0.000"));
}

// One row of the table: its label right-aligned to 11 characters, then the
// three counts, each after "|" and three blanks.
QString TableRow(const QString &label, double first, double second, double total)
{
    return ColumnRight(label, 11) + QStringLiteral(" |   ") + Count(first) + QStringLiteral(" |   ") + Count(second)
           + QStringLiteral(" |   ") + Count(total) + u'\n';
}

}  // namespace

RunResult RunDiagnosticAccuracy(const RunInput &input)
{
    FormRun run(input, ProcDiagnosticAccuracy);
    const double tn = run.CellNumber(4, 1);
    const double fn = run.CellNumber(4, 2);
    const double fp = run.CellNumber(5, 1);
    const double tp = run.CellNumber(5, 2);

    const double negativeStatus = tn + fp;
    const double positiveStatus = fn + tp;
    const double negativeTest = tn + fn;
    const double positiveTest = fp + tp;
    const double total = negativeTest + positiveTest;

    // The runner writes the result cells before it shows any message box, so
    // the totals are in the grid while the user reads one.
    const QString whole = QStringLiteral("0");
    run.SetCell(6, 1, FormatMask(negativeStatus, whole));
    run.SetCell(4, 3, FormatMask(negativeTest, whole));
    run.SetCell(6, 2, FormatMask(positiveStatus, whole));
    run.SetCell(5, 3, FormatMask(positiveTest, whole));
    run.SetCell(6, 3, FormatMask(total, whole));
    run.SetCell(3, 3, QStringLiteral("Total"));
    run.SetCell(6, 0, QStringLiteral("Total"));

    const double specificity = tn / (tn + fp);
    const double sensitivity = tp / (fn + tp);
    const double npv = tn / (tn + fn);
    const double ppv = tp / (fp + tp);

    // The complements of sensitivity and specificity from the counts: 1 -
    // specificity by subtraction keeps only the digits that specificity
    // does not share with 1 (none at all for TN 1e12 and FP 1).
    const double falsePositiveRate = fp / (tn + fp);
    const double falseNegativeRate = fn / (fn + tp);

    QString positiveRatio = Unknown;
    if (falsePositiveRate == 0 || sensitivity == 0)
        run.Warn(PositiveRatioMessage);
    else
        positiveRatio = Measure(sensitivity / falsePositiveRate);
    QString negativeRatio = Unknown;
    if (falseNegativeRate == 0 || specificity == 0)
        run.Warn(NegativeRatioMessage);
    else
        negativeRatio = Measure(falseNegativeRate / specificity);

    // The label of the positive ratio is two characters shorter than the
    // others; the padding ends its usual values in the others' column.
    if (positiveRatio.size() == 5)
        positiveRatio = QStringLiteral("  ") + positiveRatio;
    else if (positiveRatio.size() == 6)
        positiveRatio = u' ' + positiveRatio;

    const QString border = QStringLiteral("            +--------------+--------------+");
    const QString table = QStringLiteral("                      Known Status\n")
                          + QStringLiteral("Test Result |       D-     |       D+     |        Total\n")
                          + border + u'\n' + TableRow(QStringLiteral("T-"), tn, fn, negativeTest) + border + u'\n'
                          + TableRow(QStringLiteral("T+"), fp, tp, positiveTest) + border + QString(14, u'-') + u'\n'
                          + TableRow(QStringLiteral("Total"), negativeStatus, positiveStatus, total)
                          + QStringLiteral("\n\n");
    const QString measures = QStringLiteral("Sensitivity                   ") + Measure(sensitivity) + u'\n'
                             + QStringLiteral("Specificity                   ") + Measure(specificity) + u'\n'
                             + QStringLiteral("Positive Predictive Value     ") + Measure(ppv) + u'\n'
                             + QStringLiteral("Negative Predictive Value     ") + Measure(npv) + u'\n'
                             + QStringLiteral("Positive Likelihood Ratio   ") + positiveRatio + u'\n'
                             + QStringLiteral("Negative Likelihood Ratio     ") + negativeRatio + u'\n';
    // Three empty lines before "Notes": two here, the third the footer's own.
    return run.Finish(run.Report(table + measures + QStringLiteral("\n\n")),
                      run.ReportTitle() + QStringLiteral("\n\n") + measures);
}

}  // namespace veltrona
