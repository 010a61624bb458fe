#include "stats/CriticalValues.h"

#include "app/ResourceTexts.h"
#include "output/NumberText.h"
#include "stats/Distributions.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace veltrona {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The 97.5% quantile of Student's t for df 1 to 1000 (element df - 1).
constexpr double kTCritical95ByDf[1000] = {
#include "stats/TCritical95Values.inc"
};

// Above df 1000 one value serves a band of df: the quantile at the band's
// lower end, so the value never exceeds the exact quantile of any df in it.
struct TCritical95Band {
    double from;   // included
    double upTo;   // excluded
    double value;
};
constexpr TCritical95Band kTCritical95Bands[] = {
    {1001, 1101, 1.96233666057422}, {1101, 1201, 1.96212092064272}, {1201, 1301, 1.96194114300963},
    {1301, 1401, 1.96178902748251}, {1401, 1501, 1.96165864567043}, {1501, 1601, 1.96154565028456},
    {1601, 1701, 1.96144678098679}, {1701, 1801, 1.96135954466134}, {1801, 1901, 1.96128200227658},
    {1901, 2001, 1.96121262305933}, {2001, 2201, 1.96115018241694}, {2201, 2401, 1.96104233185989},
    {2401, 2601, 1.9609524578096},  {2601, 2801, 1.96087641153982}, {2801, 3001, 1.96081122975627},
    {3001, 3301, 1.96075473942231}, {3301, 3601, 1.96068284336967}, {3601, 3901, 1.9606229306229},
    {3901, 4201, 1.96057223566449}, {4201, 4428, 1.96052878317105}, {4428, 10001, 1.96049981828079},
};
constexpr double kTCritical95From10001 = 1.96020118477496;  // the quantile at df 10000

// The critical t search's upper bound above df 200, where every critical
// value of the table's levels lies below 2.7.
constexpr double kSearchCapAbove200 = 13.0;
// The table's own cells reach 63.66 (df 1, alpha .01).
constexpr double kSearchCapForTable = 100.0;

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

// A z whose two-tailed normal p exceeds alpha and which lies within 0.001 of
// the normal critical value, by bisection. The critical t lies above the
// normal one for every df, so this is a start not above the value sought.
double NormalCriticalLessMargin(double alpha)
{
    double low = 0.0;
    double high = 12.7;
    for (int i = 0; i < 60; ++i) {
        const double mid = 0.5 * (low + high);
        if (NormalTwoTailedP(mid) > alpha)
            low = mid;
        else
            high = mid;
    }
    return std::max(0.0, low - 0.001);
}

// The first t on a 0.00001 grid, searched upward from a start whose
// two-tailed p exceeds alpha, with TTwoTailedP(df, t) <= alpha, or the first
// t above cap. Coarser steps first bring t within 0.0001 below the value, so
// the final 0.00001 walk is short whatever the df.
double SearchCriticalT(double alpha, double df, double cap)
{
    double t = NormalCriticalLessMargin(alpha);
    if (!(TTwoTailedP(df, t) > alpha))
        t = 0.0;
    for (double step : {1.0, 0.1, 0.01, 0.001, 0.0001}) {
        while (t + step <= cap && TTwoTailedP(df, t + step) > alpha)
            t += step;
    }
    double p = TTwoTailedP(df, t);
    while (p > alpha && t <= cap) {
        t += 0.00001;
        p = TTwoTailedP(df, t);
    }
    return t;
}

}  // namespace

double TCritical95(double df)
{
    if (df >= 1.0 && df <= 1000.0 && df == std::floor(df))
        return kTCritical95ByDf[static_cast<int>(df) - 1];
    if (df >= 1001.0 && df < 10001.0) {
        for (const TCritical95Band &band : kTCritical95Bands) {
            if (df >= band.from && df < band.upTo)
                return band.value;
        }
    }
    if (df >= 10001.0)
        return kTCritical95From10001;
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
    return SearchCriticalT(alpha, df, kSearchCapAbove200);
}

double ZCritical(double alpha)
{
    if (std::isnan(alpha))
        return kNaN;
    double z = 1.955;
    if (alpha >= .15)
        z = 1.28;
    else if (alpha >= .10)
        z = 1.43;
    else if (alpha > .05)
        z = 1.63;
    double p = NormalTwoTailedP(z);
    while (p > alpha) {
        if (z > 3.0)
            break;
        z = z + 0.000003;
        p = NormalTwoTailedP(z);
    }
    return z;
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
                Stats().TCritTable[k][c] = SearchCriticalT((21 - c) / 100.0, k, kSearchCapForTable);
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
