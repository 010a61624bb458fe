#include "procedures/descriptive/Correlation.h"

#include "base/SharedState.h"
#include "base/NumberText.h"
#include "output/ReportFormat.h"
#include "procedures/descriptive/SampleScale.h"
#include "procedures/descriptive/TextScatterplot.h"
#include "stats/Distributions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace veltrona {

namespace {

bool ShowsOnlyZeros(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.contains(u'0'))
        return false;
    return std::all_of(trimmed.begin(), trimmed.end(),
                       [](QChar c) { return c == u'0' || c == u'.'; });
}

// The extremes of the pairs and the five sums of their deviations from the
// first pair, each variable multiplied by its scale first.
struct PairSums
{
    PairSums() = default;
    PairSums(double y, double x) : scaleY(y), scaleX(x) {}

    void Add(double y, double x)
    {
        if (count == 0) {
            minY = maxY = y;
            minX = maxX = x;
            originY = y * scaleY;
            originX = x * scaleX;
        }
        ++count;
        // The first smallest and the last largest, as the scatterplot takes
        // them.
        minY = y < minY ? y : minY;
        maxY = y < maxY ? maxY : y;
        minX = x < minX ? x : minX;
        maxX = x < maxX ? maxX : x;
        const double dy = y * scaleY - originY;
        const double dx = x * scaleX - originX;
        sumY += dy;
        sumX += dx;
        sumY2 += dy * dy;
        sumX2 += dx * dx;
        sumXY += dx * dy;
    }

    double scaleY = 1.0, scaleX = 1.0;
    double originY = 0.0, originX = 0.0;
    long long count = 0;
    double minY = 0.0, maxY = 0.0, minX = 0.0, maxX = 0.0;
    double sumY = 0.0, sumX = 0.0, sumY2 = 0.0, sumX2 = 0.0, sumXY = 0.0;
};

}  // namespace

QString CorrelationPText(double r, double p)
{
    if (std::fabs(r) == 1)
        return QStringLiteral(".");
    const QString text = FormatColumn(p, 8, 4);
    // However many decimals the switches add, a p that rounds to zero is
    // reported at the floor of the table.
    if (ShowsOnlyZeros(text))
        return QStringLiteral("0.0001");
    return text;
}

RunResult RunCorrelation(const RunInput &input)
{
    const QString &yName = input.Cell(0, 1);
    const QString &xName = input.Cell(0, 2);

    // The pairs are the rows where both cells are numbers, kept in place in
    // the two columns' lists. The one pass that gathers them also takes the
    // extremes and the five sums, the sums of the deviations from the first
    // pair (so that data of large magnitude and small spread keep their
    // digits in n * sum(x^2) - sum(x)^2).
    std::vector<double> ys = input.ColumnNumbers(1);
    std::vector<double> xs = input.ColumnNumbers(2);
    PairSums sums;
    size_t pairs = 0;
    for (size_t i = 0; i < ys.size(); ++i) {
        const double y = ys[i];
        const double x = xs[i];
        if (std::isnan(y) || std::isnan(x))
            continue;
        ys[pairs] = y;
        xs[pairs] = x;
        ++pairs;
        sums.Add(y, x);
    }
    ys.resize(pairs);
    xs.resize(pairs);
    const int n = int(pairs);
    if (n < 2) {
        return AbortedRun(input, QStringLiteral("Correlation"),
                          QStringLiteral("   Procedure Aborted - There must be at least\n"
                                         "   two numerical observations to run the procedure."));
    }

    // Each variable is taken times a power of two (1 for data of ordinary
    // size) so that neither the squares nor the product Sxx * Syy overflow or
    // underflow; r is the same for shifted and scaled data. Data that need a
    // factor other than 1 take their sums again with it.
    const double scaleY = SampleScale(std::max(std::fabs(sums.minY), std::fabs(sums.maxY)));
    const double scaleX = SampleScale(std::max(std::fabs(sums.minX), std::fabs(sums.maxX)));
    if (scaleY != 1.0 || scaleX != 1.0) {
        PairSums scaled(scaleY, scaleX);
        for (size_t i = 0; i < pairs; ++i)
            scaled.Add(ys[i], xs[i]);
        sums = scaled;
    }
    const double minY = sums.minY, maxY = sums.maxY, minX = sums.minX, maxX = sums.maxX;
    const double sumY = sums.sumY, sumX = sums.sumX, sumY2 = sums.sumY2, sumX2 = sums.sumX2;
    const double sumXY = sums.sumXY;

    const double sxy = n * sumXY - sumX * sumY;
    const double sxx = n * sumX2 - sumX * sumX;
    const double syy = n * sumY2 - sumY * sumY;
    const int df = n - 2;
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    double r = notANumber;
    double p = notANumber;
    // A column without spread has no correlation: r and p are reported as not
    // a number rather than as whatever the rounding of the sums leaves.
    const bool constant = minY == maxY || minX == maxX || !(sxx > 0) || !(syy > 0);
    if (!constant) {
        r = sxy / std::sqrt(sxx * syy);
        // Two points always lie on a line; rounding in the sums must not
        // turn that into an |r| a hair below 1 with a p for df 0.
        if (df == 0 && !std::isnan(r))
            r = r < 0 ? -1.0 : 1.0;
        r = std::clamp(r, -1.0, 1.0);
        const double t = std::fabs(r) == 1 ? 0.0 : r * std::sqrt(double(df) / (1 - r * r));
        p = std::isnan(t) ? notANumber : TTwoTailedP(df, t);
    }
    const double rSquared = r * r;
    const QString rText = FormatColumn(r, 7, 4);
    const QString rSquaredText = FormatColumn(rSquared, 7, 4);
    const QString pText = CorrelationPText(r, p);

    RunResult result = StartRun(input);
    result.entry = RunResult::Entry::Results;
    result.title = QStringLiteral("Correlation");
    result.report = ScatterplotText(ys, xs, n, yName, xName, r, pText, {minY, maxY, minX, maxX})
                    + QStringLiteral("\n\n\n") + NotesFooter();
    result.SetCell(4, 5, QString::number(n));
    result.SetCell(5, 5, rText);
    result.SetCell(7, 5, rSquaredText);
    result.SetCell(6, 5, pText);
    return result;
}

}  // namespace veltrona
