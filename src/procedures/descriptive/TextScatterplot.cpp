#include "procedures/descriptive/TextScatterplot.h"

#include "output/ReportFormat.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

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

// Doubles as unsigned integers in the order of their values (-0 just below
// 0), and back.
std::uint64_t OrderKey(double v)
{
    const auto bits = std::bit_cast<std::uint64_t>(v);
    constexpr std::uint64_t SignBit = std::uint64_t(1) << 63;
    return (bits & SignBit) ? ~bits : bits | SignBit;
}

double FromOrderKey(std::uint64_t key)
{
    constexpr std::uint64_t SignBit = std::uint64_t(1) << 63;
    return std::bit_cast<double>((key & SignBit) ? key & ~SignBit : ~key);
}

// The bins of one variable's values. PlotBin rises with the value (each step
// of its arithmetic keeps the order, rounding included), so the values of
// bin b and above are those from the smallest value of [min, max] whose bin
// is b: those nine bounds are found once by bisection over the doubles
// between min and max. A value's bin is then a guess from its place in the
// range, moved to the bounds it lies between -- the same bin PlotBin gives
// it, without a division per value.
class PlotBins
{
public:
    PlotBins(double min, double max, double range)
        : min_(min), max_(max), range_(range), perUnit_(PlotSize / range)
    {
        const std::uint64_t lowest = OrderKey(min);
        const std::uint64_t highest = OrderKey(max);
        for (int b = 1; b < PlotSize; ++b) {
            bounds_[size_t(b - 1)] = std::numeric_limits<double>::infinity();
            if (Bin(max) < b)
                continue;
            std::uint64_t low = lowest;  // the first key whose bin may reach b
            std::uint64_t high = highest;  // a key whose bin reaches b
            while (low < high) {
                const std::uint64_t middle = low + (high - low) / 2;
                if (Bin(FromOrderKey(middle)) >= b)
                    high = middle;
                else
                    low = middle + 1;
            }
            bounds_[size_t(b - 1)] = FromOrderKey(high);
        }
    }

    int operator()(double v) const
    {
        const double guess = (v - min_) * perUnit_;
        int bin = guess >= 0 ? (guess < PlotSize - 1 ? int(guess) : PlotSize - 1) : 0;
        while (bin < PlotSize - 1 && v >= bounds_[size_t(bin)])
            ++bin;
        while (bin > 0 && v < bounds_[size_t(bin - 1)])
            --bin;
        return bin;
    }

    int Bin(double v) const { return PlotBin(v, min_, max_, range_); }

private:
    double min_, max_, range_;
    double perUnit_;
    std::array<double, PlotSize - 1> bounds_{};
};

double MiddleValue(double min, double max, double range)
{
    return min < 0 ? max - range / 2 : min + range / 2;
}

}  // namespace

PlotExtremes FindPlotExtremes(const std::vector<double> &y, const std::vector<double> &x, int n)
{
    const int used = std::clamp(n, 0, int(std::min(x.size(), y.size())));
    if (used < 1)
        return {};
    // One pass over both, in registers.
    PlotExtremes e{y[0], y[0], x[0], x[0]};
    for (int k = 1; k < used; ++k) {
        const double yk = y[size_t(k)];
        const double xk = x[size_t(k)];
        e.minY = yk < e.minY ? yk : e.minY;
        e.maxY = yk < e.maxY ? e.maxY : yk;
        e.minX = xk < e.minX ? xk : e.minX;
        e.maxX = xk < e.maxX ? e.maxX : xk;
    }
    return e;
}

QString ScatterplotText(const std::vector<double> &y, const std::vector<double> &x, int n,
                        const QString &yName, const QString &xName, double r,
                        const QString &pText)
{
    return ScatterplotText(y, x, n, yName, xName, r, pText, FindPlotExtremes(y, x, n));
}

QString ScatterplotText(const std::vector<double> &y, const std::vector<double> &x, int n,
                        const QString &yName, const QString &xName, double r,
                        const QString &pText, const PlotExtremes &extremes)
{
    const QString rText = FormatColumn(r, 7, 4);
    const QString rSquaredText = FormatColumn(r * r, 7, 4);

    const int used = std::clamp(n, 0, int(std::min(x.size(), y.size())));
    if (used < 1)
        return QStringLiteral("Range of data are not sufficient to produce a scatterplot.");
    const double minY = extremes.minY, maxY = extremes.maxY, minX = extremes.minX, maxX = extremes.maxX;
    if (maxY == minY || maxX == minX)
        return QStringLiteral("Range of data are not sufficient to produce a scatterplot.");

    const double rangeY = maxY - minY;
    const double rangeX = maxX - minX;
    const double midY = MiddleValue(minY, maxY, rangeY);
    const double midX = MiddleValue(minX, maxX, rangeX);

    // plot[row][column], row 0 at the top (highest y), column 0 at the left.
    std::array<std::array<bool, PlotSize>, PlotSize> plot{};
    if (std::isfinite(rangeX) && std::isfinite(rangeY)) {
        const PlotBins columnOf(minX, maxX, rangeX);
        const PlotBins rowOf(minY, maxY, rangeY);
        for (int k = 0; k < used; ++k)
            plot[size_t(PlotSize - 1 - rowOf(y[k]))][size_t(columnOf(x[k]))] = true;
    } else {
        // A range past the largest double: the arithmetic of PlotBin for
        // every value.
        for (int k = 0; k < used; ++k) {
            const int column = PlotBin(x[k], minX, maxX, rangeX);
            const int row = PlotBin(y[k], minY, maxY, rangeY);
            plot[PlotSize - 1 - row][column] = true;
        }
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
