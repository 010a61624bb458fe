#include "procedures/summary_tests/TTests.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/summary_tests/FormFrame.h"
#include "procedures/summary_tests/ScaledArithmetic.h"
#include "procedures/summary_tests/TestReports.h"
#include "stats/Distributions.h"

#include <algorithm>
#include <cmath>

namespace veltrona {

namespace {

const QString TooFewObservations = QStringLiteral("You need more than one observation.");

// Welch's approximate degrees of freedom are too rough below this to give a
// probability.
constexpr double FewestUnequalDf = 5;

// Standard deviations from 2^-120 to 2^120, and Welch's variance terms from
// 2^-240 to 2^240, square and divide within the Double range whatever the
// counts: they are used as they are.
constexpr int SdScaleBand = 120;
constexpr int TermScaleBand = 240;

// The variance-ratio test: the larger variance over the smaller one (the
// second sample's over the first's when they are equal), with the degrees of
// freedom of the samples they come from.
struct VarianceRatio
{
    double f;
    double df1;
    double df2;
    double p;
};

VarianceRatio TestVariances(double var1, double n1, double var2, double n2)
{
    VarianceRatio ratio = var1 > var2 ? VarianceRatio{var1 / var2, n1 - 1, n2 - 1, 0}
                                      : VarianceRatio{var2 / var1, n2 - 1, n1 - 1, 0};
    ratio.p = FUpperTailP(ratio.df1, ratio.df2, ratio.f);
    return ratio;
}

// A t test's p in a column of width: one that is exactly 0 prints as 0.0001,
// the smallest p the report claims.
QString PColumn(double p, int width)
{
    return FormatColumn(p == 0 ? 0.0001 : p, width, 4);
}

}  // namespace

RunResult RunOneSampleTTest(const RunInput &input)
{
    FormRun run(input, ProcTTest1);
    const double mu = run.Number(1, 1);
    const double mean = run.Number(2, 1);
    const double sd = run.Number(3, 1);
    const double n = run.Number(4, 1);
    if (n < 2)
        return run.Refuse(TooFewObservations);

    const double df = n - 1;
    const double se = sd / std::sqrt(n);
    const double t = (mean - mu) / se;
    const double p = TTwoTailedP(df, t);

    return FinishOneSampleTest(run,
                               {
                                   QStringLiteral("Population Mean ") + FormatColumn(mu, 18, 4),
                                   QStringLiteral("Sample Mean     ") + FormatColumn(mean, 18, 4),
                                   QStringLiteral("Std Deviation   ") + FormatColumn(sd, 18, 4),
                                   QStringLiteral("Sample Size (n) ") + FormatColumn(n, 13, 0),
                               },
                               16, t, p, QStringLiteral("One-Sample Difference of Means"));
}

RunResult RunTwoSampleTTest(const RunInput &input)
{
    FormRun run(input, ProcTTest2);
    const double m1 = run.Number(2, 1);
    const double m2 = run.Number(2, 2);
    const double s1 = run.Number(3, 1);
    const double s2 = run.Number(3, 2);
    const double n1 = run.Number(4, 1);
    const double n2 = run.Number(4, 2);
    if (n1 == 0 || n2 == 0)
        return run.Stop();

    // Standard deviations beyond about 1e154 have squares beyond the Double
    // range, and tiny ones squares below it: both are divided by a power of
    // two first (exactly), so that the variances, and every ratio of them,
    // keep their digits. Within the band the plain road is taken.
    const int sdScale = ScaleExponent(std::max(std::fabs(s1), std::fabs(s2)), SdScaleBand);
    const double var1 = std::pow(std::ldexp(s1, -sdScale), 2);
    const double var2 = std::pow(std::ldexp(s2, -sdScale), 2);
    // The difference of the means, halved when it overflows.
    double difference = m1 - m2;
    int differenceScale = 0;
    if (std::isinf(difference) && std::isfinite(m1) && std::isfinite(m2)) {
        difference = m1 / 2 - m2 / 2;
        differenceScale = 1;
    }

    // Equal variances: the pooled standard error (divided by 2^sdScale).
    const double countProduct = n1 * n2;
    const double countFactor = std::isnormal(countProduct) ? std::sqrt((n1 + n2) / countProduct)
                                                           : std::sqrt(1 / n1 + 1 / n2);
    const double se = std::sqrt(((n1 - 1) * var1 + (n2 - 1) * var2) / (n1 + n2 - 2)) * countFactor;
    const double t = ScaledQuotient(difference, se, sdScale - differenceScale);
    const double df = n1 + n2 - 2;
    const double p = TTwoTailedP(df, t);

    // Unequal variances: Welch's test, with his approximate degrees of
    // freedom in the form with n + 1 in the denominators, less 2. The
    // squared variance terms of extreme counts are scaled once more, by an
    // even power of two so that the square root of the scale is whole.
    double q1 = var1 / n1;
    double q2 = var2 / n2;
    const int termScale = 2 * (ScaleExponent(std::max(std::fabs(q1), std::fabs(q2)), TermScaleBand) / 2);
    q1 = std::ldexp(q1, -termScale);
    q2 = std::ldexp(q2, -termScale);
    const double tUnequal =
        ScaledQuotient(difference, std::sqrt(q1 + q2), sdScale + termScale / 2 - differenceScale);
    const double dfUnequal =
        std::pow(q1 + q2, 2) / (std::pow(q1, 2) * (1 / (n1 + 1)) + std::pow(q2, 2) * (1 / (n2 + 1))) - 2;
    // Two standard deviations of 0 leave the degrees of freedom undefined:
    // no probability either.
    const bool unequalP = std::isfinite(dfUnequal) && dfUnequal >= FewestUnequalDf;
    const double pUnequal = unequalP ? TTwoTailedP(ToInteger(dfUnequal), tUnequal) : 0;
    auto pUnequalColumn = [&](int width) {
        return unequalP ? PColumn(pUnequal, width) : ColumnRight(QStringLiteral("Err"), width);
    };

    const VarianceRatio ratio = TestVariances(var1, n1, var2, n2);
    const QString fText = FormatMask(ratio.f, QStringLiteral("0.00"));
    const QString pFText = FormatMask(ratio.p, QStringLiteral("0.0000"));
    const QString df1 = FormatGeneral(ratio.df1);
    const QString df2 = FormatGeneral(ratio.df2);

    const QString body = QStringList{
        Spaces(22) + GroupLabel(run.Text(1, 1), 9) + Spaces(6) + GroupLabel(run.Text(1, 2), 9),
        JoinColumn(QStringLiteral("Sample Mean     ") + FormatColumn(m1, 15, 4), FormatColumn(m2, 15, 4)),
        JoinColumn(QStringLiteral("Std Deviation   ") + FormatColumn(s1, 15, 4), FormatColumn(s2, 15, 4)),
        QStringLiteral("Sample Size (n) ") + FormatColumn(n1, 10, 0) + Spaces(5) + FormatColumn(n2, 10, 0),
        {},
        {},
        QStringLiteral("Two-Sample Difference of Means (2-tailed)"),
        {},
        QStringLiteral("            Homogeneity of Variance"),
        QStringLiteral("    F= ") + fText + QStringLiteral("    DF= (") + df1 + QStringLiteral(", ") + df2 + u')' + Spaces(5)
            + QStringLiteral("p < ") + pFText,
        {},
        QStringLiteral("             T-statistic      DF          p < "),
        RepeatText(53, QStringLiteral("-")),
        JoinColumn(QStringLiteral("Equal   ") + FormatColumn(t, 15, 4) + u' ' + FormatColumn(df, 8, 0), PColumn(p, 16)),
        JoinColumn(QStringLiteral("Unequal ") + FormatColumn(tUnequal, 15, 4) + u' ' + FormatColumn(dfUnequal, 11, 2),
                   pUnequalColumn(13)),
        {},
        {},
        {},
    }.join(u'\n');
    // The box's last line ends without a line feed.
    const QString summary = QStringList{
        QStringLiteral("Two-Sample t-test Results"),
        {},
        QStringLiteral("       T-statistic       DF        p <"),
        RepeatText(38, QStringLiteral("-")) + QStringLiteral("  |  Equal Variance"),
        JoinColumn(JoinColumn(QStringLiteral("Equal   ") + FormatColumn(t, 10, 4), FormatColumn(df, 9, 0)),
                   PColumn(p, 11))
            + QStringLiteral("  |  F = ") + fText + QStringLiteral(" (") + df1 + u',' + df2 + u')',
        JoinColumn(JoinColumn(QStringLiteral("Unequal ") + FormatColumn(tUnequal, 10, 4), FormatColumn(dfUnequal, 9, 2)),
                   pUnequalColumn(11))
            + QStringLiteral("  |  p < ") + pFText,
    }.join(u'\n');
    return run.Finish(run.Report(body), summary);
}

}  // namespace veltrona
