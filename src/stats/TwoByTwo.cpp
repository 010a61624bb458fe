#include "stats/TwoByTwo.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrona {

double YatesChiSquare(double a, double b, double c, double d)
{
    const double r1 = a + b;
    const double r2 = c + d;
    const double c1 = a + c;
    const double c2 = b + d;
    const double n = a + b + c + d;
    const double denominator = r1 * c1 * c2 * r2;
    // An empty row or column leaves no test: the statistic is infinite
    // (0/0 when the whole table is empty), as the callers expect.
    if (denominator == 0.0)
        return n / denominator;
    // A difference smaller than the correction itself means no evidence at
    // all; squaring the negative difference would report some.
    const double corrected = std::max(0.0, std::fabs(a * d - b * c) - n / 2.0);
    return n * (corrected * corrected) / denominator;
}

double Factorial(double x)
{
    if (x == 0.0 || x == 1.0)
        return 1.0;
    double result = x;
    for (double i = 1.0; i <= x - 2.0; i += 1.0) {
        result = result * (x - i);
        if (std::isinf(result))
            break;  // 171! and beyond: no point multiplying on
    }
    return result;
}

double TableProbability(double a, double b, double c, double d)
{
    const double r1 = a + b;
    const double r2 = c + d;
    const double c1 = a + c;
    const double c2 = b + d;
    const double n = a + b + c + d;
    const double numerator = Factorial(r1) * Factorial(r2) * Factorial(c1) * Factorial(c2);
    const double denominator = Factorial(n) * Factorial(a) * Factorial(b) * Factorial(c) * Factorial(d);
    return numerator / denominator;
}

namespace {

double LogFactorial(double x)
{
    return std::lgamma(x + 1.0);
}

bool IsCount(double v)
{
    return std::isfinite(v) && v >= 0.0 && v == std::floor(v);
}

}  // namespace

double FisherExactP(double a, double b, double c, double d)
{
    // Only whole, non-negative counts make a table whose margins define the
    // test; fractional, negative or infinite cells give NaN. Totals above a
    // billion, far beyond where the chi-square test serves, give NaN too, so
    // the walk over tables stays short.
    if (!IsCount(a) || !IsCount(b) || !IsCount(c) || !IsCount(d))
        return std::numeric_limits<double>::quiet_NaN();
    const double r1 = a + b;
    const double r2 = c + d;
    const double c1 = a + c;
    const double c2 = b + d;
    const double n = r1 + r2;
    if (n > 1e9)
        return std::numeric_limits<double>::quiet_NaN();

    // Every table with these margins is fixed by its first cell k.
    const double low = std::max(0.0, c1 - r2);
    const double high = std::min(r1, c1);
    if (low == high)
        return 1.0;  // only one table: an empty row or column

    // Log-factorials keep large cells from overflowing.
    const double logMargins = LogFactorial(r1) + LogFactorial(r2) + LogFactorial(c1) + LogFactorial(c2) - LogFactorial(n);
    auto logP = [&](double k) {
        return logMargins - LogFactorial(k) - LogFactorial(r1 - k) - LogFactorial(c1 - k) - LogFactorial(r2 - c1 + k);
    };

    // Ties within a relative 1e-7 count as equally probable tables.
    const double logObserved = logP(a);
    const double logLimit = logObserved + std::log1p(1e-7);

    // The hypergeometric distribution is unimodal: walk outward from its mode
    // and stop where tables become negligible (below e^-800 of the mode, which
    // is 0 in double precision); every table further out is smaller still.
    const double mode = std::clamp(std::floor((r1 + 1.0) * (c1 + 1.0) / (n + 2.0)), low, high);
    const double logMode = logP(mode);
    const double logNegligible = logMode - 800.0;
    double sum = 0.0;
    for (double k = mode; k >= low; k -= 1.0) {
        const double lp = logP(k);
        if (lp < logNegligible)
            break;
        if (lp <= logLimit)
            sum += std::exp(lp);
    }
    for (double k = mode + 1.0; k <= high; k += 1.0) {
        const double lp = logP(k);
        if (lp < logNegligible)
            break;
        if (lp <= logLimit)
            sum += std::exp(lp);
    }
    return std::min(sum, 1.0);
}

RatioLimits OddsRatioCI(double a, double b, double c, double d)
{
    const double oddsRatio = (a * d) / (b * c);
    const double logRatio = std::log(oddsRatio);
    const double se = std::pow(1.0 / a + 1.0 / d + 1.0 / b + 1.0 / c, 0.5);
    return {oddsRatio, se, std::exp(logRatio - 1.96 * se), std::exp(logRatio + 1.96 * se), 1.0};
}

RatioLimits RelativeRiskCI(double a, double b, double c, double d)
{
    const double relativeRisk = (a / (a + c)) / (b / (b + d));
    const double logRatio = std::log(relativeRisk);
    const double se = std::pow(1.0 / a - 1.0 / (a + c) + 1.0 / b - 1.0 / (b + d), 0.5);
    return {relativeRisk, se, std::exp(logRatio - 1.96 * se), std::exp(logRatio + 1.96 * se), 1.0};
}

}  // namespace veltrona
