#include "procedures/summary_tests/WeightedMean.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/summary_tests/FormFrame.h"
#include "procedures/summary_tests/ScaledArithmetic.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace veltrona {

RunResult RunWeightedMean(const RunInput &input)
{
    FormRun run(input, ProcWeightedMean);
    // A cell that is not a number reads as NaN here: such a mean skips its
    // row, such a count is a weight of 0.
    const std::vector<double> means = run.Input().ColumnNumbers(1);
    const std::vector<double> counts = run.Input().ColumnNumbers(2);

    int k = 0;
    double sumX = 0.0;
    double sumW = 0.0;
    double sumXW = 0.0;
    double largestX = 0.0;
    double largestW = 0.0;
    for (size_t i = 0; i < means.size(); ++i) {
        const double x = means[i];
        if (std::isnan(x))
            continue;
        const double w = std::isnan(counts[i]) ? 0.0 : counts[i];
        ++k;
        sumXW += x * w;
        sumW += w;
        sumX += x;
        largestX = std::max(largestX, std::fabs(x));
        largestW = std::max(largestW, std::fabs(w));
    }
    // Neither division is guarded: no group, or counts adding up to 0, show
    // as "NaN" or "Inf" in the cells and the report.
    double grandMean = sumXW / sumW;
    double unweightedMean = sumX / k;
    // Means and counts near the top of the Double range overflow the sums
    // (two counts of 1e308) although the means are ordinary numbers: the
    // sums are then taken again with every mean and every count divided by
    // a power of two that brings the largest near 1. The quotients need no
    // scale for the counts, and the scale of the means is put back at the
    // end, both exactly.
    if (!std::isfinite(grandMean) || !std::isfinite(unweightedMean)) {
        const int xScale = BinaryExponent(largestX);
        const int wScale = BinaryExponent(largestW);
        double scaledX = 0.0;
        double scaledW = 0.0;
        double scaledXW = 0.0;
        for (size_t i = 0; i < means.size(); ++i) {
            if (std::isnan(means[i]))
                continue;
            const double x = std::ldexp(means[i], -xScale);
            const double w = std::isnan(counts[i]) ? 0.0 : std::ldexp(counts[i], -wScale);
            scaledXW += x * w;
            scaledW += w;
            scaledX += x;
        }
        if (!std::isfinite(grandMean))
            grandMean = std::ldexp(scaledXW / scaledW, xScale);
        if (!std::isfinite(unweightedMean))
            unweightedMean = std::ldexp(scaledX / k, xScale);
    }

    // The cells keep four decimals whatever the report switches say. The
    // count shows its sign: counts are used as typed, negative ones included.
    const QString meanMask = QStringLiteral("-#.0000");
    run.SetCell(4, 5, FormatMask(k, QStringLiteral("0")));
    run.SetCell(5, 5, FormatMask(grandMean, meanMask));
    run.SetCell(6, 5, FormatMask(sumW, QStringLiteral("-0")));
    run.SetCell(8, 5, FormatMask(unweightedMean, meanMask));

    const QString lines = QStringLiteral("Number of Means  ") + FormatColumnBare(k, 11, 0) + u'\n'
                          + QStringLiteral("Grand Mean       ") + FormatColumnBare(grandMean, 16, 4) + u'\n'
                          + QStringLiteral("Count (n)        ") + FormatColumnBare(sumW, 11, 0) + QStringLiteral("\n\n")
                          + QStringLiteral("Unweighted Mean  ") + FormatColumnBare(unweightedMean, 16, 4)
                          + QStringLiteral("\n\n");
    // The result-box text is the report down to the empty line under the
    // unweighted mean; the report adds two more before the notes.
    return run.Finish(run.Report(lines + QStringLiteral("\n\n")), run.ReportHead() + lines);
}

}  // namespace veltrona
