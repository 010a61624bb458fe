#include "procedures/summary_tests/ConfidenceIntervals.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/summary_tests/FormFrame.h"
#include "stats/CriticalValues.h"

#include <cmath>

namespace veltrona {

namespace {

const QString TooFewObservations = QStringLiteral("You need more than one observation.");
const QString SampleTooSmall = QStringLiteral("The sample size must be at least 2.");

// The lines from the end of the interval row to the footer's own line feed.
const QString LinesBeforeFooter = QStringLiteral("\n\n\n\n");

struct Interval
{
    int level;
    double margin;
    double lower;
    double upper;
};

// The two-tailed significance of a confidence level in percent.
double Alpha(int level)
{
    return (100 - level) / 100.0;
}

// The interval table of the report and the result box: its two heading lines,
// the rule and the interval row, whose margin and limits end under "Error
// +/-", "Lower" and "Upper". Every line ends with a line feed.
QString IntervalTable(const Interval &ci)
{
    return QStringLiteral("                                         Margin Limits\n"
                          "Confidence      Error +/-            Lower            Upper\n")
           + RepeatText(60, QStringLiteral("-")) + u'\n' + FormatColumn(ci.level, 6, 0) + QStringLiteral("%    ")
           + FormatColumn(ci.margin, 14, 4) + Spaces(3) + FormatColumn(ci.lower, 14, 4) + Spaces(3)
           + FormatColumn(ci.upper, 14, 4) + u'\n';
}

RunResult FinishInterval(const FormRun &run, const QString &inputLines, const Interval &ci)
{
    const QString table = IntervalTable(ci);
    const QString title = run.ReportTitle();
    return run.Finish(run.Report(inputLines + table + LinesBeforeFooter), title + QStringLiteral("\n\n") + table + u'\n');
}

}  // namespace

RunResult RunMeanCI(const RunInput &input)
{
    FormRun run(input, ProcMeanCI);
    const double mean = run.Number(1, 1);
    const double sd = run.Number(2, 1);
    const double n = run.Number(3, 1);
    // Below one degree of freedom the critical t is 0 and the interval would
    // print with no width at all; at n of 0 or below the standard error is
    // infinite or undefined too, and the margin would print as "NaN". A
    // fractional size between 1 and 2 is as unusable as a single observation.
    if (n < 2)
        return run.Refuse(SampleTooSmall);

    const int level = run.ConfidenceLevel();
    const double t = TCritical(Alpha(level), n - 1);
    const double se = sd / std::pow(n, 0.5);
    const QString inputLine = QStringLiteral("n =") + FormatColumn(n, 1, 0) + QStringLiteral("     Mean =")
                              + FormatColumn(mean, 1, 4) + QStringLiteral("     Standard Deviation =")
                              + FormatColumn(sd, 1, 4) + u'\n';
    return FinishInterval(run, inputLine + QStringLiteral("\n\n"), {level, t * se, mean - t * se, mean + t * se});
}

RunResult RunProportionCI(const RunInput &input)
{
    FormRun run(input, ProcProportionCI);
    const double p = run.Number(1, 1);
    const double n = run.Number(2, 1);
    if (n == 1)
        return run.Refuse(TooFewObservations);

    const int level = run.ConfidenceLevel();
    const double z = ZCritical(Alpha(level));
    const double se = std::pow(p * (1 - p) / n, 0.5);
    const QString inputLine =
        QStringLiteral("n = ") + FormatGeneral(n) + QStringLiteral("   Proportion = ") + FormatGeneral(p) + u'\n';
    return FinishInterval(run, inputLine + u'\n', {level, z * se, p - z * se, p + z * se});
}

}  // namespace veltrona
