/*
 * Computes one- and two-sample z tests of proportions from the numbers typed into the form. Each
 * test reads its cells through FormRun, derives z and its two-tailed normal p, then builds a
 * report body and a result box and hands both to run.Finish. The one-sample test uses the shared
 * FinishOneSampleTest layout; the two-sample test lays out its own columns under the two group
 * labels.
 */
#include "procedures/summary_tests/ZTests.h"

#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/summary_tests/FormFrame.h"
#include "procedures/summary_tests/TestReports.h"
#include "stats/Distributions.h"

#include <cmath>

namespace veltrona {

namespace {

// The two-tailed normal p of z, exactly 1 at z = 0.
double TwoTailedP(double z)
{
    return z == 0 ? 1.0 : NormalTwoTailedP(z);
}

}  // namespace

RunResult RunOneSampleZTest(const RunInput &input)
{
    FormRun run(input, ProcZTest1);
    const double p0 = run.Number(1, 1);
    const double p = run.Number(2, 1);
    const double n = run.Number(3, 1);

    // The standard error uses the hypothesised p0, not the sample proportion. For example, p0 =
    // 0.5 and n = 100 give se = sqrt(0.25/100) = 0.05, so p = 0.6 gives z = 2.
    const double se = std::pow(p0 * (1 - p0) / n, 0.5);
    const double z = (p - p0) / se;
    const double pValue = TwoTailedP(z);

    // 22 is the width of the input labels, so the statistic and p align with the values above
    // them.
    return FinishOneSampleTest(run,
                               {
                                   QStringLiteral("Population Proportion ") + FormatColumn(p0, 18, 4),
                                   QStringLiteral("Sample Proportion     ") + FormatColumn(p, 18, 4),
                                   QStringLiteral("Sample Size (n)       ") + FormatColumn(n, 13, 0),
                               },
                               22, z, pValue, QStringLiteral("One-Sample z-test Results"));
}

RunResult RunTwoSampleZTest(const RunInput &input)
{
    FormRun run(input, ProcZTest2);
    const double p1 = run.Number(2, 1);
    const double p2 = run.Number(2, 2);
    const double n1 = run.Number(3, 1);
    const double n2 = run.Number(3, 2);
    if (n1 == 0 || n2 == 0)
        return run.Stop();

    const double n = n1 + n2;
    // Each proportion is weighted by its sample size. For example, p1 = .4 with n1 = 50 and p2 =
    // .6 with n2 = 150 give (20 + 90) / 200 = 0.55.
    double pooled = (n1 * p1 + n2 * p2) / n;
    // Two samples without a single success still have a standard error.
    if (pooled == 0)
        pooled = 0.0001;
    const double q = 1 - pooled;
    // n / (n1 n2) equals 1/n1 + 1/n2. Continuing the example, sqrt(0.55 × 0.45) × sqrt(200/7500) ≈
    // 0.0812, so z ≈ -0.2 / 0.0812 ≈ -2.46.
    const double se = std::pow(pooled * q, 0.5) * std::pow(n / (n1 * n2), 0.5);
    const double z = (p1 - p2) / se;
    const double pValue = TwoTailedP(z);

    // Each group label is right-aligned in nine characters above its column of values.
    const QString body = QStringList{
        Spaces(20) + GroupLabel(run.Text(1, 1), 9) + Spaces(5) + GroupLabel(run.Text(1, 2), 9),
        QStringLiteral("Sample Proportion    ") + FormatColumn(p1, 8, 4) + FormatColumn(p2, 14, 4),
        QStringLiteral("Cases (n)      ") + FormatColumn(n1, 9, 0) + Spaces(5) + FormatColumn(n2, 9, 0),
        {},
        QStringLiteral("                   Z-statistic          p < "),
        QStringLiteral("Significance   ") + FormatColumn(z, 14, 4) + Spaces(2) + FormatColumn(pValue, 14, 4),
        {}, {}, {}, {}, {}, {},
    }.join(u'\n');
    // The trailing empty element ends the box with a line feed, as in the one-sample box.
    const QString summary = QStringList{
        QStringLiteral("Two-Sample Difference of Proportions"),
        {},
        QStringLiteral("Test statistic         ") + FormatColumn(z, 11, 4),
        QStringLiteral("           p <         ") + FormatColumn(pValue, 11, 4),
        {},
    }.join(u'\n');
    return run.Finish(run.Report(body), summary);
}

}  // namespace veltrona
