/*
 * Formats group labels and writes the closing report shared by the one-sample tests.
 * FinishOneSampleTest joins the caller's input lines with the statistic and its p, builds the
 * result box from the same two values and passes both texts to run.Finish.
 */
#include "procedures/summary_tests/TestReports.h"

#include "output/ReportFormat.h"
#include "procedures/summary_tests/FormFrame.h"

#include <algorithm>

namespace veltrona {

QString GroupLabel(const QString &label, int width)
{
    // A negative width keeps nothing. For example, "Men" at width 9 becomes six blanks and "Men",
    // while "Control group" at width 9 is cut to "Control g".
    qsizetype keep = std::min<qsizetype>(label.size(), std::max(width, 0));
    // A character outside the basic plane is kept whole or left out whole.
    if (keep > 0 && keep < label.size() && label.at(keep - 1).isHighSurrogate())
        --keep;
    return Spaces(width - int(keep)) + label.left(keep);
}

RunResult FinishOneSampleTest(const FormRun &run, const QStringList &inputLines, int labelWidth, double statistic,
                              double p, const QString &boxTitle)
{
    const QString statisticText = FormatColumn(statistic, 18, 4);
    const QString pText = FormatColumn(p, 18, 4);
    // The "p < " on the second line ends at labelWidth, so both values start in the same column as
    // the input values above them. The six empty strings add the report's trailing blank lines.
    const QString body = (inputLines
                          + QStringList{
                              QStringLiteral("Test statistic").leftJustified(labelWidth) + statisticText,
                              Spaces(labelWidth - 4) + QStringLiteral("p < ") + pText + QStringLiteral("  (2-tailed)"),
                              {}, {}, {}, {}, {}, {},
                          })
                             .join(u'\n');
    // The closing empty element makes the box end with a line feed.
    const QString summary = QStringList{
        boxTitle,
        {},
        QStringLiteral("Test statistic  ") + statisticText,
        QStringLiteral("           p <  ") + pText,
        {},
    }.join(u'\n');
    return run.Finish(run.Report(body), summary);
}

}  // namespace veltrona
