#include "stats/Distributions.h"

#include <cmath>
#include <limits>

namespace veltrona {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A probability computed as 1 − (something) or from a continued fraction can
// miss [0, 1] by a rounding error; NaN passes through.
double ClampToProbability(double p)
{
    if (p < 0.0)
        return 0.0;
    if (p > 1.0)
        return 1.0;
    return p;
}

// Replaces a value too close to 0 in the Lentz recurrences (either sign).
constexpr double kLentzGuard = 9.357623016247772e-14;

double Guarded(double v)
{
    return std::fabs(v) < kLentzGuard ? kLentzGuard : v;
}

// Above this many degrees of freedom the finite series of the t tail would
// cost too much; the incomplete-beta form takes over.
constexpr double kTSeriesMaxDf = 1e6;

// Above this the continued fraction loses digits (its coefficients approach
// -1 within 1/df), while Student's t differs from the normal distribution by
// less than 1e-10 in its tails: the normal tail serves.
constexpr double kTNormalFromDf = 1e9;

// ln Γ(a + ½) − ln Γ(a). For large a the difference of two huge logarithms
// cancels catastrophically, so the asymptotic series is used there.
double LogGammaHalfStep(double a)
{
    if (a >= 1e5)
        return 0.5 * std::log(a) - 1.0 / (8.0 * a) + 1.0 / (192.0 * a * a * a);
    return LogGamma(a + 0.5) - LogGamma(a);
}

// P(|T| >= |t|) = I_x(df/2, 1/2) with x = df / (df + t²), for any df > 0 and
// finite t ≠ 0. Both x and 1 − x are formed directly from t² and df, because
// at large df x lies within 1e-12 of 1 and 1 − x would lose every digit.
double TTailByIncompleteBeta(double df, double t)
{
    const double t2 = t * t;
    if (std::isinf(t2))
        return 0.0;
    const double a = 0.5 * df;
    const double b = 0.5;
    const double x = df / (df + t2);
    const double y = t2 / (df + t2);
    const double lnSqrtPi = 0.57236494292470008707;  // ln Γ(½)
    const double lnFront = LogGammaHalfStep(a) - lnSqrtPi - a * std::log1p(t2 / df) + b * std::log(y);
    const double bt = std::exp(lnFront);
    if (x < (a + 1.0) / (a + b + 2.0))
        return bt * BetaContinuedFraction(a, b, x) / a;
    return 1.0 - bt * BetaContinuedFraction(b, a, y) / b;
}

// The finite series in θ for a whole df from 1 to kTSeriesMaxDf; the odd
// series carries the factor 2/π written as 1 − 0.36338023.
double TTailBySeries(double df, double t)
{
    const double theta = std::atan(t / std::pow(df, 0.5));
    const double s = std::sin(theta);
    const double c = std::cos(theta);
    const double parity = df - 2.0 * std::trunc(df / 2.0);
    double a = 0.0;
    if (parity == 1.0) {
        a = theta;
        if (df != 1.0) {
            double term = s * c;
            a = a + term;
            if (df != 3.0) {
                double num = 0.0;
                double den = 1.0;
                for (double r = 1.0; r <= (df - 3.0) / 2.0; r += 1.0) {
                    num = num + 2.0;
                    den = den + 2.0;
                    term = term * c * c * num / den;
                    a = a + term;
                }
            }
        }
    } else {
        a = s;
        if (df != 2.0) {
            double term = s;
            double num = -1.0;
            double den = 0.0;
            for (double r = 1.0; r <= (df - 2.0) / 2.0; r += 1.0) {
                num = num + 2.0;
                den = den + 2.0;
                term = term * c * c * num / den;
                a = a + term;
            }
        }
    }
    a = a * (1.0 - 0.36338023 * parity);
    if (t < 0.0)
        return 2.0 * (0.5 * (1.0 + a));
    return 2.0 * (1.0 - 0.5 * (1.0 + a));
}

}  // namespace

double LogGamma(double x)
{
    static constexpr double kCoefficients[6] = {
        76.1800917294715,    -86.5053203294168,     24.0140982408309,
        -1.23173957245015,   0.00120865097386618,  -5.395239384953e-06,
    };
    double tmp = x + 5.5;
    tmp = (x + 0.5) * std::log(tmp) - tmp;
    double ser = 1.00000000019001;
    double y = x;
    for (double c : kCoefficients) {
        y = y + 1.0;
        ser = ser + c / y;
    }
    const double result = tmp + std::log(2.506628274631 * ser / x);
    if (std::isinf(result) && x > 0.0 && std::isfinite(x)) {
        // Below about 6e-307 the quotient ser / x overflows, and near the top
        // of the double range (x + ½)·ln(x + 5.5) does although ln Γ(x) is
        // still finite: the same formula with the logarithms taken apart.
        return (x + 0.5) * (std::log(x + 5.5) - 1.0) - 5.0 + std::log(2.506628274631 * ser) - std::log(x);
    }
    return result;
}

double BetaContinuedFraction(double a, double b, double x)
{
    const double qab = a + b;
    const double qap = a + 1.0;
    const double qam = a - 1.0;
    double c = 1.0;
    double d = 1.0 - qab * x / qap;
    d = Guarded(d);
    d = 1.0 / d;
    double h = d;
    for (int m = 1; m <= 100; ++m) {
        const int m2 = 2 * m;
        double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
        d = 1.0 + aa * d;
        d = Guarded(d);
        c = 1.0 + aa / c;
        c = Guarded(c);
        d = 1.0 / d;
        h = h * d * c;
        aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
        d = 1.0 + aa * d;
        d = Guarded(d);
        c = 1.0 + aa / c;
        c = Guarded(c);
        d = 1.0 / d;
        const double del = d * c;
        h = h * del;
        if (std::fabs(del - 1.0) < 3e-08)
            break;
    }
    return h;
}

double IncompleteBeta(double a, double b, double x)
{
    double bt = 0.0;
    if (x != 0.0 && x != 1.0)
        bt = std::exp(LogGamma(a + b) - LogGamma(a) - LogGamma(b) + a * std::log(x) + b * std::log(1.0 - x));
    if (x < (a + 1.0) / (a + b + 2.0))
        return bt * BetaContinuedFraction(a, b, x) / a;
    return 1.0 - bt * BetaContinuedFraction(b, a, 1.0 - x) / b;
}

double FUpperTailP(double df1, double df2, double f)
{
    return IncompleteBeta(df2 / 2.0, df1 / 2.0, df2 / (df2 + df1 * f));
}

double ChiSquareUpperTailP(int df, double x)
{
    if (std::isnan(x))
        return kNaN;
    if (x == 0.0)
        return 1.0;  // also for df 0: a one-row table has chi-square 0 and p 1
    if (x < 0.0 || df < 1)
        return kNaN;
    if (std::isinf(x))
        return 0.0;

    // Series for the regularized lower incomplete gamma P(df/2, x/2).
    const double a = 0.5 * static_cast<double>(df);
    const double xh = 0.5 * x;
    const double lead = std::exp(a * std::log(xh) - LogGamma(a + 1.0) - xh);
    if (lead == 0.0) {
        // The leading factor underflows only far from the centre: far above
        // df the tail is 0 to double precision, far below it is 1.
        return x < static_cast<double>(df) ? 1.0 : 0.0;
    }

    // The series needs more than x/2 terms; the cap only guards against a
    // runaway, it lies far beyond what any 32-bit df needs.
    constexpr long kMaxTerms = 50'000'000;
    double term = 1.0;
    double sum = 1.0;
    double den = a;
    for (long n = 0; n < kMaxTerms; ++n) {
        den = den + 1.0;
        term = term * xh / den;
        sum = sum + term;
        // An overflowing sum means the leading factor is below 1e-300 with x
        // above df: the upper tail is 0 to double precision.
        if (!std::isfinite(sum))
            return 0.0;
        if (term / sum < 1e-07)
            break;
    }
    return 1.0 - sum * lead;
}

double NormalTwoTailedP(double z)
{
    const double x = std::fabs(z);
    if (x == 0.0)
        return 1.0;
    if (x > 12.7)
        return 0.0;
    const double y = (0.5 * x) * x;
    if (x > 1.28) {
        return 2.0 * (0.398942280385 * std::exp(-y))
               / (x - 3.8052e-08
                  + 1.00000615302
                        / (x + 0.000398064794
                           + 1.98615381364
                                 / (x - 0.151679116635
                                    + 5.29330324926
                                          / (x + 4.8385912808
                                             - 15.1508972451
                                                   / (x + 0.742380924027 + 30.789933034 / (x + 3.99019417011))))));
    }
    return 2.0
           * (0.5
              - x
                    * (0.398942280444
                       - 0.399903438504 * y
                             / (y + 5.75885480458 - 29.8213557808 / (y + 2.62433121679 + 48.6959930692 / (y + 5.92885724438)))));
}

double TTwoTailedP(double df, double t)
{
    if (std::isnan(df) || std::isnan(t) || df <= 0.0)
        return kNaN;
    if (t == 0.0)
        return 1.0;
    if (std::isinf(t))
        return 0.0;
    if (df > kTNormalFromDf)
        return NormalTwoTailedP(t);
    // Both forms end in 1 − (something), which rounding can carry past 1 or
    // below 0 (by up to about 2e-13 at a df near 0).
    if (df > kTSeriesMaxDf || df != std::floor(df))
        return ClampToProbability(TTailByIncompleteBeta(df, t));
    return ClampToProbability(TTailBySeries(df, t));
}

}  // namespace veltrona
