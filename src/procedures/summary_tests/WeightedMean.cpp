#include "procedures/summary_tests/WeightedMean.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/summary_tests/FormFrame.h"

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
    for (size_t i = 0; i < means.size(); ++i) {
        const double x = means[i];
        if (std::isnan(x))
            continue;
        const double w = std::isnan(counts[i]) ? 0.0 : counts[i];
        ++k;
        sumXW += x * w;
        sumW += w;
        sumX += x;
    }
    // Neither division is guarded: no group, or counts adding up to 0, show
    // as "NaN" or "Inf" in the cells and the report.
    const double grandMean = sumXW / sumW;
    const double unweightedMean = sumX / k;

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
