#include "procedures/descriptive/TextScatterplot.h"

#include "output/ReportFormat.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace veltrona {

namespace {

constexpr int PlotSize = 10;

// The plot bin (0..9) of a value: 10 * (v - min) / range written the way that
// keeps an all-negative variable exact, the top value shown in bin 9. A
// position that is not a number (an overflowing range) goes to bin 0, so that
// no such value reaches the integer conversion.
int PlotBin(double v, double min, double max, double range)
{
    double position = 0.0;
    if (min < 0 && max < 0) {
        position = ((std::fabs(min) - std::fabs(v)) / range) * 10;
    } else {
        position = (1 - (max - v) / range) * 10;
        if (min < 0)
            position = std::fabs(position);
    }
    if (!(position >= 0))
        position = 0;
    return std::min(ToInteger(std::min(position, double(PlotSize - 1))), PlotSize - 1);
}

double MiddleValue(double min, double max, double range)
{
    return min < 0 ? max - range / 2 : min + range / 2;
}

}  // namespace

QString ScatterplotText(const std::vector<double> &y, const std::vector<double> &x, int n,
                        const QString &yName, const QString &xName, double r,
                        const QString &pText)
{
    const QString rText = FormatColumn(r, 7, 4);
    const QString rSquaredText = FormatColumn(r * r, 7, 4);

    const int used = std::clamp(n, 0, int(std::min(x.size(), y.size())));
    if (used < 1)
        return QStringLiteral("Range of data are not sufficient to produce a scatterplot.");
    const auto [minYIt, maxYIt] = std::minmax_element(y.begin(), y.begin() + used);
    const auto [minXIt, maxXIt] = std::minmax_element(x.begin(), x.begin() + used);
    const double minY = *minYIt;
    const double maxY = *maxYIt;
    const double minX = *minXIt;
    const double maxX = *maxXIt;
    if (maxY == minY || maxX == minX)
        return QStringLiteral("Range of data are not sufficient to produce a scatterplot.");

    const double rangeY = maxY - minY;
    const double rangeX = maxX - minX;
    const double midY = MiddleValue(minY, maxY, rangeY);
    const double midX = MiddleValue(minX, maxX, rangeX);

    // plot[row][column], row 0 at the top (highest y), column 0 at the left.
    std::array<std::array<bool, PlotSize>, PlotSize> plot{};
    for (int k = 0; k < used; ++k) {
        const int column = PlotBin(x[k], minX, maxX, rangeX);
        const int row = PlotBin(y[k], minY, maxY, rangeY);
        plot[PlotSize - 1 - row][column] = true;
    }
    auto plotRow = [&plot](int row) {
        QString line;
        line.reserve(3 * PlotSize);
        for (bool marked : plot[row])
            line += marked ? QStringLiteral(" * ") : QStringLiteral("   ");
        return line;
    };

    const QString axis = QStringLiteral("          |");
    QString text;
    text.reserve(2048);
    text += QStringLiteral("Scatterplot\n");
    text += RepeatText(81, QStringLiteral("_")) + u'\n';
    text += QStringLiteral("\n\n");
    text += yName + u'\n';
    text += u'\n';
    text += FormatColumn(maxY, 10, 1) + u'|' + plotRow(0) + u'\n';
    for (int row = 1; row <= 3; ++row)
        text += axis + plotRow(row) + u'\n';
    text += FormatColumn(midY, 10, 1) + u'|' + plotRow(4) + u'\n';
    for (int row = 5; row <= 8; ++row)
        text += axis + plotRow(row) + u'\n';
    text += FormatColumn(minY, 10, 1) + u'|' + plotRow(9) + u'\n';
    text += QStringLiteral("           ---------------|--------------| ") + xName + u'\n';
    text += FormatColumn(minX, 14, 1) + FormatColumn(midX, 14, 1) + FormatColumn(maxX, 14, 1)
            + u'\n';
    text += u'\n';
    text += RepeatText(60, QStringLiteral("-")) + u'\n';
    text += u'\n';
    text += QStringLiteral("Number of cases: ") + QString::number(n) + u'\n';
    text += QStringLiteral("Pearson Correlation Coefficient (r):") + rText
            + QStringLiteral("    p < ") + pText + u'\n';
    text += QStringLiteral("Coefficient of Determination  (rsq):") + rSquaredText;
    return text;
}

}  // namespace veltrona
