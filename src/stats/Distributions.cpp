#include "stats/Distributions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrona {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

constexpr double kPi = 3.14159265358979323846;

// The continued fractions and series below stop once a step changes the
// value by less than this, a few units in the last place of a double.
constexpr double kConvergence = 1e-15;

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

// A tail below the smallest normal double has no significant digits left:
// it is reported as 0, like one that underflows outright.
double FlushTinyTail(double p)
{
    return p < std::numeric_limits<double>::min() ? 0.0 : p;
}

// ln(1 + u) − u for u > −1. Near u = 0 the two terms cancel, so there the
// identity ln(1 + u) = 2·atanh(w), w = u / (2 + u), gives
// ln(1 + u) − u = −u² / (2 + u) + 2·(w³/3 + w⁵/5 + …), whose terms shrink
// ninefold each for |u| < 1/2.
double Log1pMinusArgument(double u)
{
    if (std::fabs(u) >= 0.5)
        return std::log1p(u) - u;
    const double w = u / (2.0 + u);
    const double w2 = w * w;
    double power = w * w2;
    double series = 0.0;
    for (int k = 3; k < 80; k += 2) {
        const double term = power / k;
        series += term;
        if (std::fabs(term) <= 1e-17 * std::fabs(series))
            break;
        power *= w2;
    }
    return -u * u / (2.0 + u) + 2.0 * series;
}

// ln(num / den) for positive num and den: one rounding of the quotient
// instead of two logarithms, unless the quotient leaves the normal range.
double LogRatio(double num, double den)
{
    const double ratio = num / den;
    if (ratio >= std::numeric_limits<double>::min() && ratio <= std::numeric_limits<double>::max())
        return std::log(ratio);
    return std::log(num) - std::log(den);
}

// Binet's function μ(z) = ln Γ(z) − [(z − ½)·ln z − z + ½·ln 2π] for z > 0,
// the remainder of Stirling's formula. From z = 10 on, Stirling's series to
// its seventh term (coefficients B₂ₖ / (2k(2k − 1))) leaves an error below
// 1e-16; a smaller z is first lifted by Γ(z) = Γ(z + n) / (z(z + 1)…(z + n − 1)).
// Unlike ln Γ itself, μ stays small for large z, so ratios of gamma functions
// of large arguments are formed without cancelling huge logarithms.
double StirlingRemainder(double z)
{
    constexpr double kSeriesFrom = 10.0;
    if (z >= kSeriesFrom) {
        static constexpr double kCoefficients[7] = {
            1.0 / 12.0, -1.0 / 360.0, 1.0 / 1260.0, -1.0 / 1680.0, 1.0 / 1188.0, -691.0 / 360360.0, 1.0 / 156.0,
        };
        const double r = 1.0 / z;
        const double r2 = r * r;
        double sum = 0.0;
        for (int k = 6; k >= 0; --k)
            sum = sum * r2 + kCoefficients[k];
        return r * sum;
    }
    if (!(z > 0.0))
        return kNaN;
    // w = z + n with n the number of factors; ln z is taken apart from the
    // other factors so that a denormal z keeps its digits.
    double w = z + 1.0;
    double n = 1.0;
    double factors = 1.0;
    while (w < kSeriesFrom) {
        factors *= w;
        w += 1.0;
        n += 1.0;
    }
    const double lnProduct = std::log(z) + std::log(factors);
    return StirlingRemainder(w) + (w - 0.5) * std::log(w) - (z - 0.5) * std::log(z) - n - lnProduct;
}

// x^a·e^(−x) / Γ(a + 1) for a > 0 and finite x > 0, the factor in front of
// both the series and the continued fraction of the incomplete gamma function.
// With Stirling's formula for Γ(a) it is
//   exp(a·[ln(x/a) − (x/a − 1)] − μ(a)) / √(2πa),
// and near x = a the bracket is ln(1 + u) − u with u = (x − a)/a.
double GammaPrefix(double a, double x)
{
    const double d = x - a;
    const double core = std::fabs(d) < 0.5 * a ? a * Log1pMinusArgument(d / a) : a * LogRatio(x, a) - d;
    return std::exp(core - StirlingRemainder(a) - 0.5 * std::log(2.0 * kPi * a));
}

// The series and the continued fraction of the incomplete gamma function
// take O(√a) steps at worst, on the side of x = a + 1 where each is used: at
// most about 8·√a, found over a wide sweep of parameters. The cap lies far above that, so reaching it means the
// arguments are out of reach (a parameter above about 1e11) and the function
// gives NaN rather than a value cut short. A NaN parameter makes the cap NaN
// and ends the loop at once.
double StepCap(double a)
{
    constexpr double kMostSteps = 1e7;
    return std::min(1000.0 + 50.0 * std::sqrt(a), kMostSteps);
}

struct GammaTails {
    double lower;  // P(a, x)
    double upper;  // Q(a, x) = 1 − P(a, x)
};

// The regularized incomplete gamma functions for a > 0 and finite x > 0.
// The smaller side is computed directly, to full relative precision, and the
// other as its complement: below x = a + 1 the power series of P (Numerical
// Recipes' gser), above it Legendre's continued fraction of Q evaluated by
// the modified Lentz method (gcf). Either takes O(√a) steps at worst, near
// x = a; the caps lie far above that and give NaN, never a wrong value.
GammaTails RegularizedGamma(double a, double x)
{
    const double prefix = GammaPrefix(a, x);
    const double cap = StepCap(a);
    if (x < a + 1.0) {
        if (prefix == 0.0)
            return {0.0, 1.0};
        double term = 1.0;
        double sum = 1.0;
        double den = a;
        for (double n = 0.0;; n += 1.0) {
            if (!(n < cap))
                return {kNaN, kNaN};
            den += 1.0;
            term *= x / den;
            sum += term;
            // The rest of the series is below term·x / (den − x).
            if (term * x < kConvergence * sum * (den - x))
                break;
        }
        const double lower = prefix * sum;
        return {lower, 1.0 - lower};
    }
    if (prefix == 0.0)
        return {1.0, 0.0};
    constexpr double kTiny = 1e-300;
    double b = x + 1.0 - a;
    double c = 1.0 / kTiny;
    double d = 1.0 / b;
    double h = d;
    for (double i = 1.0;; i += 1.0) {
        if (!(i < cap))
            return {kNaN, kNaN};
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        if (std::fabs(d) < kTiny)
            d = kTiny;
        c = b + an / c;
        if (std::fabs(c) < kTiny)
            c = kTiny;
        d = 1.0 / d;
        const double del = d * c;
        h *= del;
        if (std::fabs(del - 1.0) < kConvergence)
            break;
    }
    const double upper = a * prefix * h;
    return {1.0 - upper, upper};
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
    // Q(df/2, x/2), the regularized upper incomplete gamma function.
    return FlushTinyTail(ClampToProbability(RegularizedGamma(0.5 * static_cast<double>(df), 0.5 * x).upper));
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
