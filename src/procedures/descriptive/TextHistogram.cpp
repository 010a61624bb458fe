#include "procedures/descriptive/TextHistogram.h"

#include "base/NumberText.h"
#include "output/ReportFormat.h"

#include <algorithm>
#include <array>

namespace veltrona {

namespace {

constexpr int BinCount = 9;
constexpr int LongestBar = 30;

}  // namespace

QString AlignRight30(const QString &text)
{
    if (text.size() > 30)
        return text.left(30) + u' ';
    return Spaces(30 - int(text.size())) + text + u' ';
}

QString BarChartText(const std::vector<double> &values, double min, double max, int n)
{
    const double w = (max - min) / BinCount;
    const int used = std::clamp(n, 0, int(values.size()));

    // Bin k (1..9) takes the values above min + (k - 1) * w up to and
    // including min + k * w; the minimum itself goes to bin 1.
    std::array<double, BinCount + 1> lowerEdge{};
    for (int k = 2; k <= BinCount; ++k)
        lowerEdge[k] = min + (k - 1) * w;

    // The edges never decrease with k, so the values above an edge are above
    // every edge before it: the bin is 1 plus the number of edges below the
    // value, counted without a branch.
    std::array<int, BinCount + 1> count{};
    for (int i = 0; i < used; ++i) {
        const double x = values[i];
        int bin = 1;
        for (int k = 2; k <= BinCount; ++k)
            bin += x > lowerEdge[k] ? 1 : 0;
        ++count[bin];
    }
    const int largest = std::max(1, *std::max_element(count.begin() + 1, count.end()));

    // The printed bounds: bins 2 to 8 start 0.01 above the previous bin's
    // upper bound; bin 9 runs from max - w to max.
    std::array<double, BinCount + 1> lower{};
    std::array<double, BinCount + 1> upper{};
    lower[1] = min;
    upper[1] = min + w;
    lower[2] = lower[1] + w + 0.01;
    upper[2] = upper[1] + w;
    for (int k = 3; k < BinCount; ++k) {
        lower[k] = lower[k - 1] + w;
        upper[k] = upper[k - 1] + w;
    }
    upper[BinCount] = max;
    lower[BinCount] = max - w;

    const NumberMask boundMask = NumberMask::Parse(u"-0.00");
    const QString rule = RepeatText(75, QStringLiteral("-"));

    QString text;
    text.reserve(1200);
    text += u'\n';
    text += Spaces(23) + QStringLiteral("Horizontal Bar Chart\n");
    text += rule + QStringLiteral("\n\n");
    text += AlignRight30(QStringLiteral("Bar Interval")) + QStringLiteral("   Count\n");
    text += AlignRight30(RepeatText(22, QStringLiteral("-"))) + QStringLiteral("  ------\n");
    for (int k = 1; k <= BinCount; ++k) {
        const QString interval = FormatMask(lower[k], boundMask) + QStringLiteral(" to ")
                                 + FormatMask(upper[k], boundMask);
        const int barLength = ToInteger(double(count[k]) / largest * 15 * 2);
        QString bar;
        if (barLength >= 1)
            bar = RepeatText(std::min(barLength, LongestBar), QStringLiteral("X"));
        else if (count[k] > 0)
            bar = QStringLiteral("|");
        text += AlignRight30(interval) + ColumnRight(QString::number(count[k]), 8)
                + QStringLiteral("  ") + bar + u'\n';
    }
    text += u'\n' + rule + QStringLiteral("\n\n");
    return text;
}

}  // namespace veltrona
