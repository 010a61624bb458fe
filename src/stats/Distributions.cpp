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
// and near x = a the bracket is ln(1 + u) − u with u = (x − a)/a; d is x − a.
double GammaPrefix(double a, double x, double d)
{
    const double core = std::fabs(d) < 0.5 * a ? a * Log1pMinusArgument(d / a) : a * LogRatio(x, a) - d;
    return std::exp(core - StirlingRemainder(a) - 0.5 * std::log(2.0 * kPi * a));
}

// The series and continued fractions of the incomplete gamma and beta
// functions take O(√a) steps at worst (a the larger parameter), on the side
// of the mean where each is used: at most about 8·√a, found over a wide
// sweep of parameters. The cap lies far above that, so reaching it means the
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

// From this shape on, and within half the shape of it, the incomplete gamma
// functions come from Temme's uniform expansion instead of the series or
// continued fraction, whose steps grow as √a there.
constexpr double kGammaExpansionFromA = 1e5;

// Temme's uniform asymptotic expansion of the incomplete gamma functions
// (N. M. Temme, 1979), for large a and x = a(1 + μ), |μ| <= ½:
//   Q(a, x) = ½·erfc(η·√(a/2)) + R,  P(a, x) = ½·erfc(−η·√(a/2)) − R,
//   R = e^(−aη²/2) / √(2πa) · (C₀(η) + C₁(η)/a + …),
// with η²/2 = μ − ln(1 + μ), η of the sign of μ, and
//   C₀ = 1/μ − 1/η,  C₁ = 1/η³ − 1/μ³ − 1/μ² − 1/(12μ).
// The terms left out are below 1e-15 of R from a = 1e5 on. Near η = 0, where
// the closed forms cancel, C₀ and C₁ are taken from their Taylor series
// (coefficients by Cauchy's integral on |η| = 1 in 50-digit arithmetic; the
// series converge for |η| < 2√π).
GammaTails RegularizedGammaByExpansion(double a, double d)
{
    static constexpr double kC0[15] = {
        -0.33333333333333333333,  0.083333333333333333333,  -0.014814814814814814815,
        0.0011574074074074074074, 0.00035273368606701940035, -0.0001787551440329218107,
        0.000039192631785224377817, -2.1854485106799921615e-6, -1.8540622107151599607e-6,
        8.296711340953086005e-7,  -1.7665952736826079304e-7, 6.7078535434014985804e-9,
        1.0261809784240308043e-8, -4.3820360184533531866e-9, 9.1476995822367902342e-10,
    };
    static constexpr double kC1[11] = {
        -0.0018518518518518518519, -0.0034722222222222222222, 0.0026455026455026455026,
        -0.00099022633744855967078, 0.00020576131687242798354, -4.0187757201646090535e-7,
        -0.000018098550334489977837, 7.6491609160811100846e-6, -1.6120900894563446004e-6,
        4.6471278028074343423e-9,  1.3786334469157209593e-7,
    };
    const double mu = d / a;
    const double halfEtaSquared = -Log1pMinusArgument(mu);
    const double eta = std::copysign(std::sqrt(2.0 * std::max(halfEtaSquared, 0.0)), mu);
    double c0 = 0.0;
    double c1 = 0.0;
    if (std::fabs(eta) <= 0.3) {
        for (int k = 14; k >= 0; --k)
            c0 = c0 * eta + kC0[k];
        for (int k = 10; k >= 0; --k)
            c1 = c1 * eta + kC1[k];
    } else {
        c0 = 1.0 / mu - 1.0 / eta;
        c1 = 1.0 / (eta * eta * eta) - 1.0 / (mu * mu * mu) - 1.0 / (mu * mu) - 1.0 / (12.0 * mu);
    }
    const double r = std::exp(-a * halfEtaSquared) / std::sqrt(2.0 * kPi * a) * (c0 + c1 / a);
    const double w = eta * std::sqrt(0.5 * a);
    return {0.5 * std::erfc(-w) - r, 0.5 * std::erfc(w) + r};
}

// The regularized incomplete gamma functions for a > 0 and finite x > 0.
// The smaller side is computed directly, to full relative precision, and the
// other as its complement: below x = a + 1 the power series of P (Numerical
// Recipes' gser), above it Legendre's continued fraction of Q evaluated by
// the modified Lentz method (gcf). Either takes O(√a) steps at worst, near
// x = a; the caps lie far above that and give NaN, never a wrong value.
// offset is x − a, which a caller may know better than the difference of
// the two rounded numbers: near x = a, where the tails are most sensitive
// to it, only the offset is used.
GammaTails RegularizedGamma(double a, double x, double offset)
{
    if (a >= kGammaExpansionFromA && std::fabs(offset) <= 0.5 * a)
        return RegularizedGammaByExpansion(a, offset);
    const double prefix = GammaPrefix(a, x, offset);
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

// x − a is exact for x within a factor 2 of a.
GammaTails RegularizedGamma(double a, double x)
{
    return RegularizedGamma(a, x, x - a);
}

// x^a·y^b / B(a, b) for a, b > 0, x in (0, 1), y = 1 − x and
// delta = x − a/(a + b), each passed in as the caller can best form it.
// Stirling's formula for the three gamma functions of B(a, b) gives, with
// c = a + b, p = a/c and q = b/c,
//   ln[x^a·y^b / B(a, b)] = a·[ln(x/p) − δ/p] + b·[ln(y/q) + δ/q]
//                           + ½·ln(ab / (2πc)) + μ(c) − μ(a) − μ(b),
// where the added terms a·δ/p and b·δ/q are both c·δ and cancel. Each
// bracket is ln(1 + u) − u with u = δ/p or −δ/q, so at large a and b no
// logarithm of size a·ln a is ever formed (the cause of lost digits in
// exp(ln Γ(a + b) − ln Γ(a) − ln Γ(b) + …)).
double BetaPrefix(double a, double b, double x, double y, double delta)
{
    const double c = a + b;
    const double p = a / c;
    const double q = b / c;
    const double cDelta = c * delta;
    // ln(v / share) for the share weight / c of a or b, also where the share
    // is denormal.
    const auto logOverShare = [c](double v, double share, double weight) {
        return share >= std::numeric_limits<double>::min() ? LogRatio(v, share)
                                                           : std::log(v) + std::log(c) - std::log(weight);
    };
    const double uA = delta / p;
    const double termA = std::fabs(uA) < 0.5 ? a * Log1pMinusArgument(uA) : a * logOverShare(x, p, a) - cDelta;
    const double uB = -delta / q;
    const double termB = std::fabs(uB) < 0.5 ? b * Log1pMinusArgument(uB) : b * logOverShare(y, q, b) + cDelta;
    const double scale = 0.5 * (std::log(a) + std::log(b) - std::log(c) - std::log(2.0 * kPi));
    return std::exp(termA + termB + scale + StirlingRemainder(c) - StirlingRemainder(a) - StirlingRemainder(b));
}

// The partial denominators of the continued fraction below cancel when the
// parameter they hinge on (a below x = ½, b above) is large: from here on
// they are formed from x − a/(a + b) instead, as are the terms of a product
// a·(a + b) beyond this range.
constexpr double kBetaWideFrom = 1e7;
constexpr double kBetaProductRange = 1e300;

// From this sum of the parameters on, x and a/(a + b) can lie within a
// rounding of each other where the tail is far out.
constexpr double kBetaSideByOffsetFrom = 1e12;

// The continued fraction of the incomplete beta function at x, with
// y = 1 − x and delta = x − a/(a + b):
// I_x(a, b) = x^a·y^b / (a·B(a, b)) · 1/(1 + d₁/(1 + d₂/(1 + …))),
//   d₂ₘ₊₁ = −(a + m)(a + b + m)·x / ((a + 2m)(a + 2m + 1)),
//   d₂ₘ   = m(b − m)·x / ((a + 2m − 1)(a + 2m)).
// Where a is large and x close to 1, every 1 + d₂ₘ₊₁ lies near 0 and the
// usual one-term-at-a-time evaluation loses a digit for each decade of
// a·(1 − x). So the fraction is evaluated by its even part (the classical
// contraction that takes two terms per step), whose partial denominators
// (1 + d₂ₘ₊₁) + d₂ₘ₊₂ are formed directly from y without cancelling:
//   1 + d₂ₘ₊₁ = [a(2m + 1 − b) + m(3m + 2 − b) + (a + m)(a + b + m)·y]
//               / ((a + 2m)(a + 2m + 1)).
// With b large as well the first and the last product there both come
// near a·b and cancel (as 1 + d₂ₘ₊₁ itself does below x = ½ with a large);
// from kBetaWideFrom on the numerator is instead, with y = b/(a + b) − delta,
//   a(2m + 1) + m(3m + 2) + (a + m)·m·b/(a + b) − (a + m)(a + b + m)·delta,
// whose terms share one sign on the side of the mean where the fraction is
// used, and every term is taken as a product of quotients, which stays in
// range for parameters up to the top of the double range.
// With R = α₁/(β₁ + α₂/(β₂ + …)), αₘ = −d₂ₘ·d₂ₘ₊₁, βₘ = 1 + d₂ₘ₊₁ + d₂ₘ₊₂,
// the fraction is (1 + d₂ + R) / ((1 + d₁) + d₂ + R). R is evaluated by the
// modified Lentz method. Returns NaN if the cap is reached.
double BetaFraction(double a, double b, double x, double y, double delta)
{
    const double qab = a + b;
    const bool wide = (x <= 0.5 ? a : b) >= kBetaWideFrom || a * qab > kBetaProductRange;
    const auto odd = [&](double m) {
        if (wide)
            return -((a + m) / (a + 2.0 * m)) * ((qab + m) / (a + 2.0 * m + 1.0)) * x;
        return -(a + m) * (qab + m) * x / ((a + 2.0 * m) * (a + 2.0 * m + 1.0));
    };
    const auto even = [&](double m) {
        if (wide)
            return (m / (a + 2.0 * m - 1.0)) * ((b - m) / (a + 2.0 * m)) * x;
        return m * (b - m) * x / ((a + 2.0 * m - 1.0) * (a + 2.0 * m));
    };
    const auto onePlusOdd = [&](double m) {
        if (wide) {
            const double first = a + 2.0 * m;
            const double second = a + 2.0 * m + 1.0;
            const double share = (a + m) / first;
            return (2.0 * m + 1.0) * (a / first) / second + m * (3.0 * m + 2.0) / first / second
                   + share * (m * (b / qab) / second) - share * ((qab + m) / second) * delta;
        }
        // Below x = ½ the direct sum loses nothing.
        if (x <= 0.5)
            return 1.0 + odd(m);
        return (a * (2.0 * m + 1.0 - b) + m * (3.0 * m + 2.0 - b) + (a + m) * (qab + m) * y)
               / ((a + 2.0 * m) * (a + 2.0 * m + 1.0));
    };
    const double cap = StepCap(std::max(a, b));
    constexpr double kTiny = 1e-300;
    double r = kTiny;
    double c = kTiny;
    double d = 0.0;
    for (double m = 1.0;; m += 1.0) {
        if (!(m <= cap))
            return kNaN;
        const double alpha = -even(m) * odd(m);
        const double beta = onePlusOdd(m) + even(m + 1.0);
        d = beta + alpha * d;
        if (std::fabs(d) < kTiny)
            d = kTiny;
        c = beta + alpha / c;
        if (std::fabs(c) < kTiny)
            c = kTiny;
        d = 1.0 / d;
        const double del = c * d;
        r *= del;
        if (std::fabs(del - 1.0) < kConvergence)
            break;
    }
    const double d2 = even(1.0);
    return (1.0 + d2 + r) / (onePlusOdd(0.0) + d2 + r);
}

// Whether the continued fraction converges on the lower side, x below
// (a + 1)/(a + b + 2), made on delta = x − a/(a + b) from
// kBetaSideByOffsetFrom on.
bool BetaLowerSide(double a, double b, double x, double delta)
{
    if (a + b >= kBetaSideByOffsetFrom)
        return delta < (b - a) / (a + b) / (a + b + 2.0);
    return x < (a + 1.0) / (a + b + 2.0);
}

// I_x(a, b) for a, b > 0 and 0 < x < 1, from BetaPrefix's arguments: the
// continued fraction on the side where it converges, as in IncompleteBeta.
double RegularizedBeta(double a, double b, double x, double y, double delta)
{
    const double front = BetaPrefix(a, b, x, y, delta);
    if (BetaLowerSide(a, b, x, delta)) {
        if (front == 0.0)
            return 0.0;
        return front * BetaFraction(a, b, x, y, delta) / a;
    }
    if (front == 0.0)
        return 1.0;
    return 1.0 - front * BetaFraction(b, a, y, x, -delta) / b;
}

// x − a/(a + b) to nearly full precision even where x lies close to the
// mean: c + cRest is a + b exactly (Knuth's two-sum), and pRest is what the
// division a / c and the rounding of c left out of p.
double OffsetFromMean(double a, double b, double x)
{
    const double c = a + b;
    const double bPart = c - a;
    const double cRest = (a - (c - bPart)) + (b - bPart);
    const double p = a / c;
    const double pRest = (std::fma(-p, c, a) - p * cRest) / c;
    return (x - p) - pRest;
}

// Whole df up to this take the finite series in θ, whose cost grows with df
// (one step per two degrees of freedom); larger and fractional df take the
// incomplete-beta form, whose cost does not.
constexpr double kTSeriesMaxDf = 200.0;

// The series forms the tail as 1 − A with A near 1, so a tail below this
// keeps only a few digits; the incomplete-beta form takes over there.
constexpr double kTSeriesSmallestTail = 1e-3;

// From here on the tail is the normal one with the first two terms of its
// expansion in 1/df (below); the terms left out change it by less than 1e-12
// relative.
constexpr double kTExpansionFromDf = 1e12;

// ln u for u = |t|/√df beyond which x = 1/(1 + u²) lies below 1e-300.
constexpr double kTLnUFar = 345.0;

constexpr double kTwoOverPi = 0.63661977236758134308;
constexpr double kLnSqrtPi = 0.57236494292470008707;  // ln Γ(½)

// P(|T| >= |t|) = I_x(df/2, ½) with x = df / (df + t²), for any df > 0 and
// finite t ≠ 0. x, y = 1 − x and x − df/(df + 1) are formed from
// u = |t|/√df without subtraction: at large df x lies within t²/df of 1, and
// 1 − x taken from x would lose every digit.
double TTailByIncompleteBeta(double df, double t)
{
    const double a = 0.5 * df;
    const double absT = std::fabs(t);
    const double lnU = std::log(absT) - 0.5 * std::log(df);
    if (a < 1.0 || lnU > kTLnUFar) {
        // The prefix x^a·y^½ / (a·B(a, ½)) in logarithms, with a·B(a, ½) as
        // Γ(a + 1)·Γ(½) / Γ(a + ½): for a small df its Stirling form would
        // cancel terms of size ln(1/df). Where u is beyond e^kTLnUFar, x is
        // below 1e-300 and the continued fraction is 1 to double precision.
        const double lnS = 2.0 * lnU;
        const double lnOnePlusS = lnS > 40.0 ? lnS + std::log1p(std::exp(-lnS)) : std::log1p(std::exp(lnS));
        const double lnABeta = std::lgamma(a + 1.0) + kLnSqrtPi - std::lgamma(a + 0.5);
        const double front = std::exp(-a * lnOnePlusS + 0.5 * (lnS - lnOnePlusS) - lnABeta);
        if (lnU > kTLnUFar)
            return front;
        const double s = std::exp(lnS);
        const double x = 1.0 / (1.0 + s);
        const double y = s / (1.0 + s);
        if (x < (a + 1.0) / (a + 2.5))
            return front * BetaFraction(a, 0.5, x, y, OffsetFromMean(a, 0.5, x));
        return 1.0 - 2.0 * a * front * BetaFraction(0.5, a, y, x, OffsetFromMean(0.5, a, y));
    }
    const double u = std::exp(lnU);
    const double s = u * u;
    const double x = 1.0 / (1.0 + s);
    const double y = s / (1.0 + s);
    // x − df/(df + 1) = x·(1 − t²)/(df + 1), with 1 − t² as (1 − |t|)(1 + |t|).
    const double delta = x * (1.0 - absT) * ((1.0 + absT) / (df + 1.0));
    return RegularizedBeta(a, 0.5, x, y, delta);
}

// The t tail at df of kTExpansionFromDf and more, +inf included: the
// expansion of Student's t distribution about the normal one (Fisher, 1925;
// Abramowitz and Stegun 26.7.5),
//   P(|T| >= z) = erfc(z/√2) + 2φ(z)·[g₁(z)/df + g₂(z)/df²],
//   g₁ = (z³ + z)/4,  g₂ = (5z⁷ + 16z⁵ + 3z³ − 3z)/96.
// Beyond z = 40 the tail lies below 1e-340 at every such df.
double TTailByNormalExpansion(double df, double t)
{
    const double z = std::fabs(t);
    if (z > 40.0)
        return 0.0;
    const double z2 = z * z;
    const double density = std::exp(-0.5 * z2) / std::sqrt(2.0 * kPi);
    const double g1 = (z2 + 1.0) * z / 4.0;
    const double g2 = (((5.0 * z2 + 16.0) * z2 + 3.0) * z2 - 3.0) * z / 96.0;
    return std::erfc(z / std::sqrt(2.0)) + 2.0 * density * (g1 / df + g2 / df / df);
}

// The finite series in θ for a whole df from 1 to kTSeriesMaxDf; the odd
// series carries the factor 2/π.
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
        a = a * kTwoOverPi;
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
    if (t < 0.0)
        return 2.0 * (0.5 * (1.0 + a));
    return 2.0 * (1.0 - 0.5 * (1.0 + a));
}

// Below this a df leaves the F tail only its limit as the df goes to 0:
// its half would be denormal or 0.
constexpr double kFTinyDf = 1e-300;

// With both df from here on, the F tail near its centre (where the
// continued fraction would take O(√df) steps) comes from the Edgeworth
// expansion of ln F below, whose terms left out are of order 1/df².
constexpr double kFExpansionFromDf = 1e8;

// ... out to this many standard deviations of ln F; farther out the
// continued fraction takes a few hundred steps at most, whatever the df.
constexpr double kFExpansionWidth = 1.0;

// A df counts as infinite where the tail of the limit distribution differs
// from the F tail by less than this, relative (estimated below).
constexpr double kFLimitError = 1e-17;

// ψ(a) − ln a, ψ′(a), ψ″(a), ψ‴(a) and ψ⁗(a) for a >= 5e7 from their
// asymptotic series; the terms left out are below 1e-15 of each.
struct LogGammaCumulants {
    double k1, k2, k3, k4, k5;
};

LogGammaCumulants CumulantsOfLogGamma(double a)
{
    const double r = 1.0 / a;
    const double r2 = r * r;
    return {
        -r * (0.5 + r / 12.0),
        r * (1.0 + r * (0.5 + r / 6.0)),
        -r2 * (1.0 + r * (1.0 + 0.5 * r)),
        r2 * r * (2.0 + r * (3.0 + 2.0 * r)),
        -r2 * r2 * (6.0 + r * (12.0 + 10.0 * r)),
    };
}

// The F tail for df1, df2 >= kFExpansionFromDf, by the Edgeworth expansion of
// W = ln F = ln(G₁/b) − ln(G₂/a), Gᵢ gamma-distributed with shapes b = df1/2
// and a = df2/2. The cumulants of ln(G/a) are ψ(a) − ln a and then ψ⁽ʳ⁻¹⁾(a),
// so W has κ₁ = [ψ(b) − ln b] − [ψ(a) − ln a] and κᵣ = ψ⁽ʳ⁻¹⁾(b) + (−1)ʳψ⁽ʳ⁻¹⁾(a).
// With z = (w − κ₁)/√κ₂ and λᵣ = κᵣ/κ₂^(r/2), to the terms of order 1/df^(3/2):
//   P(W >= w) = Q(z) + φ(z)·[λ₃/6·He₂ + λ₄/24·He₃ + λ₃²/72·He₅
//                           + λ₅/120·He₄ + λ₃λ₄/144·He₆ + λ₃³/1296·He₈](z),
// Heₙ the Hermite polynomials. Sets *z and returns the tail.
double FTailByExpansion(double df1, double df2, double f, double *z)
{
    const LogGammaCumulants num = CumulantsOfLogGamma(0.5 * df1);
    const LogGammaCumulants den = CumulantsOfLogGamma(0.5 * df2);
    const double k1 = num.k1 - den.k1;
    const double k2 = num.k2 + den.k2;
    const double sd = std::sqrt(k2);
    // Divided one factor at a time: at the largest df the powers of k2 would
    // underflow.
    const double l3 = (num.k3 - den.k3) / k2 / sd;
    const double l4 = (num.k4 + den.k4) / k2 / k2;
    const double l5 = (num.k5 - den.k5) / k2 / k2 / sd;
    // ln f, without the rounding of f − 1 near f = 1.
    const double w = std::fabs(f - 1.0) < 0.5 ? std::log1p(f - 1.0) : std::log(f);
    const double t = (w - k1) / sd;
    *z = t;
    const double t2 = t * t;
    const double he2 = t2 - 1.0;
    const double he3 = t * (t2 - 3.0);
    const double he4 = (t2 - 6.0) * t2 + 3.0;
    const double he5 = t * ((t2 - 10.0) * t2 + 15.0);
    const double he6 = ((t2 - 15.0) * t2 + 45.0) * t2 - 15.0;
    const double he8 = (((t2 - 28.0) * t2 + 210.0) * t2 - 420.0) * t2 + 105.0;
    const double correction = l3 / 6.0 * he2 + (l4 / 24.0 * he3 + l3 * l3 / 72.0 * he5)
                              + (l5 / 120.0 * he4 + l3 * l4 / 144.0 * he6 + l3 * l3 * l3 / 1296.0 * he8);
    const double density = std::exp(-0.5 * t2) / std::sqrt(2.0 * kPi);
    return 0.5 * std::erfc(t / std::sqrt(2.0)) + density * correction;
}

// ln[p·B(p, q)] = ln Γ(p + 1) + ln Γ(q) − ln Γ(p + q) for p, q > 0, with the
// difference of the last two from Stirling's formula, so that a large q does
// not cancel two logarithms of size q·ln q:
//   ln Γ(q) − ln Γ(p + q) = −(q − ½)·ln(1 + p/q) − p·ln(p + q) + p + μ(q) − μ(p + q).
double LogPTimesBeta(double p, double q)
{
    return std::lgamma(p + 1.0) - (q - 0.5) * std::log1p(p / q) - p * std::log(p + q) + p + StirlingRemainder(q)
           - StirlingRemainder(p + q);
}

// I_t(p, q) for a t below the smallest normal double, given ln t: the prefix
// in logarithms (t itself has lost digits), the continued fraction with t,
// whose terms carry it only as (p + q + m)·t, negligible or exact enough.
double BetaAtTinyArgument(double p, double q, double t, double lnT)
{
    const double front = std::exp(p * lnT + q * std::log1p(-t) - LogPTimesBeta(p, q));
    if (front == 0.0)
        return 0.0;
    if (std::isnan(front)) {
        // A p near the top of the double range overflows ln Γ(p + 1); the
        // distribution then lies within a rounding of its mean.
        return t < p / (p + q) ? 0.0 : 1.0;
    }
    return front * BetaFraction(p, q, t, 1.0 - t, OffsetFromMean(p, q, t));
}

// The relative error of the limit of the F tail as the df of shape `large`
// grows without bound, the other shape and the argument of the limiting
// gamma tail being `small` and `argument`: of order (1 + small + argument)²
// / large (the variance 1/large of the scaled chi-square that is dropped,
// times the curvature of the log tail, which is at most of that order).
bool LimitHolds(double large, double small, double argument)
{
    const double spread = 1.0 + small + argument;
    return std::isinf(large) || spread * spread < kFLimitError * large;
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
    return BetaFraction(a, b, x, 1.0 - x, OffsetFromMean(a, b, x));
}

double IncompleteBeta(double a, double b, double x)
{
    if (std::isnan(x) || x < 0.0 || x > 1.0)
        return kNaN;
    if (x == 0.0)
        return 0.0;
    if (x == 1.0)
        return 1.0;
    const double delta = OffsetFromMean(a, b, x);
    return ClampToProbability(RegularizedBeta(a, b, x, 1.0 - x, delta));
}

double FUpperTailP(double df1, double df2, double f)
{
    if (std::isnan(df1) || std::isnan(df2) || std::isnan(f) || f < 0.0 || df1 <= 0.0 || df2 <= 0.0)
        return kNaN;
    if (f == 0.0)
        return 1.0;
    if (std::isinf(f))
        return 0.0;
    if (std::min(df1, df2) < kFTinyDf) {
        // As the shapes a and b go to 0, I_x(a, b) tends to b/(a + b) for
        // every x in (0, 1), with terms of order a·ln x and b·ln(1 − x) left
        // out: below 1e-297 for any x a double can hold.
        return FlushTinyTail(1.0 / (1.0 + df2 / df1));
    }
    if (std::isinf(df1) && std::isinf(df2)) {
        // F is 1 in the limit. At f = 1 the tail tends to ½ along every way
        // both df grow, since F − 1 becomes symmetric about 0.
        if (f == 1.0)
            return 0.5;
        return f > 1.0 ? 0.0 : 1.0;
    }
    const double a = 0.5 * df2;
    const double b = 0.5 * df1;
    // F = χ²(df1) / df1 as df2 grows: P(χ²(df1) >= df1·f).
    const double overShape = b * f;
    if (LimitHolds(a, b, overShape)) {
        if (std::isinf(overShape))
            return 0.0;
        return FlushTinyTail(ClampToProbability(RegularizedGamma(b, overShape, b * (f - 1.0)).upper));
    }
    // F = df2 / χ²(df2) as df1 grows: P(χ²(df2) <= df2 / f).
    const double underShape = a / f;
    if (LimitHolds(b, a, underShape)) {
        if (std::isinf(underShape))
            return 1.0;
        return FlushTinyTail(ClampToProbability(RegularizedGamma(a, underShape, a * ((1.0 - f) / f)).lower));
    }
    if (df1 >= kFExpansionFromDf && df2 >= kFExpansionFromDf) {
        double z = 0.0;
        const double p = FTailByExpansion(df1, df2, f, &z);
        if (std::fabs(z) <= kFExpansionWidth)
            return ClampToProbability(p);
    }
    if (std::isinf(a + b)) {
        // Both df near the top of the double range: ln F has a standard
        // deviation near 1e-154, and every f other than 1 lies beyond it.
        return f > 1.0 ? 0.0 : 1.0;
    }
    // I_x(df2/2, df1/2) at x = df2 / (df2 + df1·f). 1 − x and x − df2/(df1 + df2)
    // are formed from f, not by subtraction from x, which would cost digits
    // where the tail is far out. The quotient s is taken the way that cannot
    // overflow, so that an f near the top of the double range still counts.
    double x = 0.0;
    double y = 0.0;
    if (df1 * f <= df2) {
        const double s = df1 * f / df2;
        x = 1.0 / (1.0 + s);
        y = s / (1.0 + s);
        if (y < std::numeric_limits<double>::min()) {
            // 1 − I_y(df1/2, df2/2) with y = s/(1 + s) in logarithms.
            const double lnY = std::log(df1) + std::log(f) - std::log(df2) - std::log1p(s);
            return FlushTinyTail(ClampToProbability(1.0 - BetaAtTinyArgument(b, a, y, lnY)));
        }
    } else {
        const double s = df2 / df1 / f;
        x = s / (1.0 + s);
        y = 1.0 / (1.0 + s);
        if (x < std::numeric_limits<double>::min()) {
            const double lnX = std::log(df2) - std::log(df1) - std::log(f) - std::log1p(s);
            return FlushTinyTail(ClampToProbability(BetaAtTinyArgument(a, b, x, lnX)));
        }
    }
    // The share of df1, as b / (a + b): df1 + df2 itself may overflow.
    const double share = b / (a + b);
    double delta = x * share * (1.0 - f);
    if (share < std::numeric_limits<double>::min()) {
        // df1 is lost beside df2: the product would underflow.
        delta = std::fabs(1.0 - f) <= 0.5 ? x * (1.0 - f) * b / (a + b) : share - y;
    }
    return FlushTinyTail(ClampToProbability(RegularizedBeta(a, b, x, y, delta)));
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
    if (df >= kTExpansionFromDf)
        return ClampToProbability(TTailByNormalExpansion(df, t));
    // Every form ends in 1 − (something) or a continued fraction, which
    // rounding can carry a hair past 1 or below 0.
    if (df <= kTSeriesMaxDf && df == std::floor(df)) {
        const double p = ClampToProbability(TTailBySeries(df, t));
        if (p >= kTSeriesSmallestTail)
            return p;
    }
    return ClampToProbability(TTailByIncompleteBeta(df, t));
}

}  // namespace veltrona
