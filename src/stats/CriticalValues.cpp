#include "stats/CriticalValues.h"

#include "base/ResourceTexts.h"
#include "base/NumberText.h"
#include "stats/Distributions.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrona {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The 97.5% quantile of Student's t for df 1 to 1000 (element df - 1).
constexpr double kTCritical95ByDf[1000] = {
#include "stats/TCritical95Values.inc"
};

// How far the computed tails may stray from the exact ones, relative: the
// t tail keeps 1e-12 and the normal one (erfc) a few units in the last place.
// A critical value is taken where the computed tail still exceeds alpha by
// this much, so that it never lies above the exact quantile, and lies below
// it by about 1e-11 at most.
constexpr double kTailTolerance = 1e-11;

// The two-tailed normal tail P(|Z| >= z), to a few units in the last place.
double NormalTail(double z)
{
    return std::erfc(z / std::sqrt(2.0));
}

// The largest t, to full double precision, whose tail(t) exceeds
// alpha·(1 + kTailTolerance), for a tail that falls from 1 at t = 0 to 0:
// the two-tailed critical value at or just below the exact quantile. low is
// a t known to lie below it. Bisection on the doubles between low and a high
// found by doubling ends within some 60 to 70 evaluations of the tail,
// whatever the df.
template <typename Tail>
double CriticalValue(double alpha, double low, const Tail &tail)
{
    if (std::isnan(alpha))
        return kNaN;
    if (alpha >= 1.0)
        return 0.0;
    if (alpha <= 0.0)
        return std::numeric_limits<double>::infinity();
    const double target = alpha * (1.0 + kTailTolerance);
    if (!(tail(low) > target))
        low = 0.0;
    double high = std::max(1.0, 2.0 * low);
    while (tail(high) > target && high < std::numeric_limits<double>::max() / 2)
        high *= 2.0;
    for (int i = 0; i < 2100; ++i) {
        const double mid = 0.5 * (low + high);
        if (!(mid > low && mid < high))
            break;
        if (tail(mid) > target)
            low = mid;
        else
            high = mid;
    }
    return low;
}

// The two-tailed normal critical value, a hair below the exact one and so
// below the critical t of every df: the start of the bisection for t.
double CriticalTStart(double alpha)
{
    return CriticalValue(alpha, 0.0, NormalTail);
}

// The two-tailed critical t for alpha with df degrees of freedom (df > 0), at
// or just below the exact quantile.
double CriticalT(double alpha, double df)
{
    return CriticalValue(alpha, CriticalTStart(alpha), [df](double t) { return TTwoTailedP(df, t); });
}

// The table column for alpha: the whole number nearest to 21 − 100 × alpha
// (100 × 0.14 is 14.000000000000002, so rounding, not truncation); 0 when
// that lies outside 1..20 or alpha is not a number.
int ColumnForAlpha(double alpha)
{
    const double v = 21.0 - 100.0 * alpha;
    if (!(v >= 0.5 && v < TCritTableColumns + 0.5))
        return 0;
    return static_cast<int>(std::lround(v));
}

}  // namespace

double TCritical95(double df)
{
    if (df >= 1.0 && df <= 1000.0 && df == std::floor(df))
        return kTCritical95ByDf[static_cast<int>(df) - 1];
    if (df >= 1001.0)
        return CriticalT(0.05, df);
    return 0.0;
}

double TCritical(double alpha, double df)
{
    const int column = ColumnForAlpha(alpha);
    if (column == 0 || std::isnan(df))
        return kNaN;
    if (df < 1.0)
        return 0.0;
    if (df <= TCritTableRows)
        return Stats().TCritTable[static_cast<int>(df)][column];
    return CriticalT(alpha, df);
}

double ZCritical(double alpha)
{
    return CriticalValue(alpha, 0.0, NormalTail);
}

void LoadTCritTable()
{
    LoadTCritTable(TcvTableText());
}

void LoadTCritTable(const QString &text)
{
    bool loaded[TCritTableRows + 1][TCritTableColumns + 1] = {};
    const QStringList rows = text.split(QLatin1Char('X'));
    for (int k = 1; k <= TCritTableRows && k < rows.size(); ++k) {
        const QStringList fields = rows[k].split(QLatin1Char(','));
        for (int c = 1; c <= TCritTableColumns && c < fields.size(); ++c) {
            if (IsNumericText(fields[c])) {
                Stats().TCritTable[k][c] = TextToNumber(fields[c]);
                loaded[k][c] = true;
            }
        }
    }
    // A critical value is never 0: a cell the text leaves out or leaves
    // empty would give a zero-width confidence interval, so it is computed.
    for (int k = 1; k <= TCritTableRows; ++k) {
        for (int c = 1; c <= TCritTableColumns; ++c) {
            if (!loaded[k][c])
                Stats().TCritTable[k][c] = CriticalT((21 - c) / 100.0, k);
        }
    }
}

double TCritTableCell(int df, int column)
{
    if (df < 0 || df > TCritTableRows || column < 0 || column > TCritTableColumns)
        return 0.0;
    return Stats().TCritTable[df][column];
}

}  // namespace veltrona
