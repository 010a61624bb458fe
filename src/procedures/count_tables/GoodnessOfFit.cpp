#include "procedures/count_tables/GoodnessOfFit.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/summary_tests/FormFrame.h"
#include "stats/Distributions.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace veltrona {

namespace {

// The running count n: the sum of the observed values with the fraction
// dropped after each addition, held to the 64-bit range so that large counts
// neither overflow nor wrap.
std::int64_t AddWhole(std::int64_t sum, double observed)
{
    const double next = std::trunc(static_cast<double>(sum) + observed);
    constexpr double Largest = 9223372036854775807.0;  // rounds to 2^63
    if (std::isnan(next))
        return sum;
    if (next >= Largest)
        return std::numeric_limits<std::int64_t>::max();
    if (next <= -Largest)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(next);
}

}  // namespace

RunResult RunGoodnessOfFit(const RunInput &input)
{
    FormRun run(input, ProcGoodnessOfFit);
    // NaN marks a cell that is not a number: its row does not qualify.
    const std::vector<double> observed = run.Input().ColumnNumbers(1);
    const std::vector<double> expected = run.Input().ColumnNumbers(2);
    auto qualifies = [&](size_t i) { return !std::isnan(observed[i]) && !std::isnan(expected[i]); };

    int k = 0;
    std::int64_t n = 0;
    for (size_t i = 0; i < observed.size(); ++i) {
        if (qualifies(i)) {
            ++k;
            n = AddWhole(n, observed[i]);
        }
    }

    const NumberMask residualMask = NumberMask::Parse(u"-#0.00");
    QString table = QStringLiteral("Freq Observed    Freq Expected    Std. Residual\n") + QString(60, u'-') + u'\n';
    double chiSquare = 0.0;
    for (size_t i = 0; i < observed.size(); ++i) {
        if (!qualifies(i) || !(expected[i] > 0))
            continue;
        const double o = observed[i];
        const double e = expected[i];
        const double residual = (o - e) / std::pow(e, 0.5);
        table += FormatColumn(o, 13, 0) + FormatColumn(e, 17, 2) + FormatColumn(residual, 17, 2) + u'\n';
        run.SetCell(static_cast<int>(i) + 1, 3, FormatMask(residual, residualMask));
        chiSquare += std::pow(o - e, 2) / e;
    }

    const int df = k - 1;
    const double p = ChiSquareUpperTailP(df, chiSquare);
    const QString chiText = FormatColumn(chiSquare, 14, 3);
    const QString dfText = QString::number(df);
    const QString pText = FormatColumn(p, 14, 4);

    const QString body = QStringLiteral("Count (n)           ") + FormatColumn(static_cast<double>(n), 10, 0) + u'\n'
                         + QStringLiteral("Categories (k)      ") + FormatColumn(k, 10, 0) + QStringLiteral("\n\n\n")
                         + QStringLiteral("Chi-square                         Value") + Spaces(9) + QStringLiteral("DF")
                         + Spaces(10) + QStringLiteral("p < \n") + QString(65, u'-') + u'\n'
                         + QStringLiteral("Test Statistic            ") + Spaces(9 - chiText.size()) + chiText
                         + Spaces(11 - dfText.size()) + dfText + Spaces(12 - pText.size()) + pText
                         + QStringLiteral("\n\n\n") + table
                         // Two empty lines before "Notes": one here, the second the footer's own.
                         + u'\n';

    const QString fourDecimals = QStringLiteral("-#.0000");
    run.SetCell(2, 5, QStringLiteral("Goodness of Fit"));
    run.SetCell(4, 5, QStringLiteral("Count (n)"));
    run.SetCell(5, 5, QStringLiteral("Categories (k)"));
    run.SetCell(7, 5, QStringLiteral("Chi-Square"));
    run.SetCell(8, 5, QStringLiteral("P<"));
    run.SetCell(4, 6, FormatMask(static_cast<double>(n), QStringLiteral("0")));
    run.SetCell(5, 6, FormatMask(k, QStringLiteral("0")));
    run.SetCell(7, 6, FormatMask(chiSquare, fourDecimals));
    run.SetCell(8, 6, FormatMask(p, fourDecimals));
    return run.Finish(run.Report(body), QString());
}

}  // namespace veltrona
