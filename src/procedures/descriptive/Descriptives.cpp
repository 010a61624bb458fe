#include "procedures/descriptive/Descriptives.h"

#include "base/SharedState.h"
#include "base/NumberText.h"
#include "output/ReportFormat.h"
#include "procedures/descriptive/SampleScale.h"
#include "procedures/descriptive/TextHistogram.h"
#include "stats/CriticalValues.h"
#include "stats/Distributions.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace veltrona {

namespace {

QString Label(const char *text, int width)
{
    return QString::fromLatin1(text).leftJustified(width, u' ');
}

}  // namespace

RunResult RunDescriptives(const RunInput &input)
{
    const QString &varName = input.Cell(0, 1);

    std::vector<double> values = input.ColumnNumbers(1);
    std::erase_if(values, [](double x) { return std::isnan(x); });
    const int n = int(values.size());
    if (n < 1) {
        return AbortedRun(input, QStringLiteral("Descriptives"),
                          QStringLiteral("   Procedure Aborted - There must be at least\n"
                                         "  one numerical observation to run the procedure."));
    }

    // The moments are taken of the values times a power of two (1 for data of
    // ordinary size) so that neither the sums nor the squares and cubes of the
    // deviations overflow or underflow; every figure is divided by the factor
    // (or its square) at the end. The sum is taken of the deviations from the
    // first observation, so that data of large magnitude and small spread
    // (values near 1e7 differing in the fourth decimal) keep their digits in
    // the mean.
    double largest = 0.0;
    for (double x : values)
        largest = std::max(largest, std::fabs(x));
    const double scale = SampleScale(largest);
    const double origin = values.front() * scale;
    double shiftedSum = 0.0;
    for (double x : values)
        shiftedSum += x * scale - origin;

    RunResult result = StartRun(input);
    const double scaledMean = origin + shiftedSum / n;
    const double sum = (origin * n + shiftedSum) / scale;
    const double mean = scaledMean / scale;
    if (mean < 1)
        result.SmallValues = 1;
    const RunFormatSwitches switches(result);

    double ss = 0.0;
    double s3 = 0.0;
    for (double x : values) {
        const double d = x * scale - scaledMean;
        ss += d * d;
        s3 += d * d * d;
    }

    const auto [minIt, maxIt] = std::minmax_element(values.begin(), values.end());
    const double min = *minIt;
    const double max = *maxIt;
    const QString histogram = BarChartText(values, min, max, n);
    const double range = max - min;

    // The median needs only the middle of the order, not the whole order:
    // the middle value (or the upper of the two) in place, and the largest of
    // the values before it for the lower.
    double median = values.front();
    if (n >= 2) {
        const auto middle = values.begin() + n / 2;
        std::nth_element(values.begin(), middle, values.end());
        if (n % 2 == 1) {
            median = *middle;
        } else {
            const double below = *std::max_element(values.begin(), middle);
            const double above = *middle;
            median = (below + above) / 2;
            // Two values beyond half the largest double overflow their sum.
            if (std::isinf(median))
                median = below / 2 + above / 2;
        }
    }

    // Scaled figures end in S; those that carry a unit are divided by the
    // factor, variances by it twice, and ratios need no unscaling.
    const double popVarS = ss / n;
    const double samVarS = ss / (n - 1);
    const double popStdS = std::sqrt(popVarS);
    const double samStdS = std::sqrt(samVarS);
    const double stdErrorS = samStdS / std::sqrt(double(n));
    const double popVar = popVarS / scale / scale;
    const double samVar = samVarS / scale / scale;
    const double popStd = popStdS / scale;
    const double samStd = samStdS / scale;
    const double stdError = stdErrorS / scale;
    const double cvPercent = (scaledMean == 0 || samStdS == 0) ? 0.0 : 100 * samStdS / scaledMean;
    const double skewness = (s3 / n) / (popStdS * popStdS * popStdS);
    const double t = scaledMean / stdErrorS;
    const double df = n - 1;
    double p = std::isnan(t) ? t : TTwoTailedP(df, t);
    if (p < 0.0001)
        p = 0.0001;
    const double halfWidth = stdErrorS * TCritical95(df) / scale;
    // The mean square is mean^2 + Pop Var: both terms come from the sums of
    // deviations, so a large common offset does not cost the digits that a
    // plain sum of squares would lose to rounding.
    const double rootMeanSquare = std::sqrt(scaledMean * scaledMean + popVarS) / scale;

    const QString sumText = FormatColumnBare(sum, 16, 4);
    const QString meanText = FormatColumnBare(mean, 16, 4);
    const QString medianText = FormatColumnBare(median, 16, 4);
    const QString minText = FormatColumnBare(min, 16, 4);
    const QString maxText = FormatColumnBare(max, 16, 4);
    const QString rangeText = FormatColumnBare(range, 16, 4);
    const QString gap = Spaces(5);

    QString report;
    report.reserve(4096);
    report += QStringLiteral("Descriptive Statistics\n");
    report += QStringLiteral("Variable: ") + varName + u'\n';
    report += RepeatText(81, QStringLiteral("_")) + QStringLiteral("\n\n\n");

    report += Label("Count", 21) + FormatColumn(n, 11, 0) + Spaces(10)
              + Label("Pop Var", 18) + FormatColumn(popVar, 19, 4) + u'\n';
    report += Label("Sum", 21) + sumText + gap
              + Label("Sam Var", 18) + FormatColumn(samVar, 19, 4) + u'\n';
    report += Label("Mean", 21) + meanText + gap
              + Label("Pop Std", 18) + FormatColumn(popStd, 19, 4) + u'\n';
    report += Label("Median", 21) + medianText + gap
              + Label("Sam Std", 18) + FormatColumn(samStd, 19, 4) + u'\n';
    report += Label("Min", 21) + minText + gap
              + Label("Std Error", 18) + FormatColumn(stdError, 19, 4) + u'\n';
    report += Label("Max", 21) + maxText + gap
              + Label("CV%", 18) + FormatColumn(cvPercent, 19, 4) + u'\n';
    report += Label("Range", 21) + rangeText + gap
              + Label("95% CI (+/-)", 18) + FormatColumn(halfWidth, 19, 4) + u'\n';
    report += Label("Skewness", 21) + FormatColumnBare(skewness, 16, 4) + gap
              + QStringLiteral("t-test(mu=0)  |p<|") + FormatColumn(p, 19, 4) + u'\n';
    report += Label("Root Mean Sq", 21) + FormatColumnBare(rootMeanSquare, 16, 4) + u'\n';

    result.SetCell(4, 4, FormatColumn(n, 2, 0));
    result.SetCell(5, 4, sumText);
    result.SetCell(6, 4, meanText);
    result.SetCell(7, 4, medianText);
    result.SetCell(8, 4, minText);
    result.SetCell(9, 4, maxText);
    result.SetCell(10, 4, rangeText);
    result.SetCell(11, 4, FormatColumn(popVar, 16, 4));
    result.SetCell(12, 4, FormatColumn(samVar, 16, 4));
    result.SetCell(13, 4, FormatColumn(popStd, 16, 4));
    result.SetCell(14, 4, FormatColumn(samStd, 16, 4));
    result.SetCell(15, 4, FormatColumn(stdError, 16, 4));

    report += QStringLiteral("\n\n") + histogram + QStringLiteral("\n\n\n") + NotesFooter();
    result.entry = RunResult::Entry::Results;
    result.title = QStringLiteral("Descriptives");
    result.report = std::move(report);
    return result;
}

}  // namespace veltrona
