#pragma once

#include <array>

// Statistics of a two-by-two table of counts a, b (first row) and c, d
// (second row): Yates' chi-square, Fisher's exact test, and the odds ratio and
// relative risk with their 95% confidence limits. Nothing is validated or
// reported; a zero cell gives the infinities and NaNs IEEE arithmetic gives.

namespace veltrona {

// A ratio with its 95% confidence limits: 0 the ratio, 1 the standard error
// of its natural logarithm, 2 the lower and 3 the upper limit, 4 the ratio of
// no association (1).
using RatioLimits = std::array<double, 5>;

// Chi-square with Yates' continuity correction; the corrected difference
// |ad − bc| − N/2 is floored at 0, so it never exceeds the uncorrected
// statistic. An empty row or column gives +inf (NaN when every cell is 0).
double YatesChiSquare(double a, double b, double c, double d);

// x! by repeated multiplication (1 for 0 and 1); +inf above 170.
double Factorial(double x);

// Hypergeometric probability of the table given its margins.
double TableProbability(double a, double b, double c, double d);

// Two-sided p-value of Fisher's exact test: the total probability of the
// tables with the observed margins that are not more probable than the
// observed one. NaN for cells that are not whole counts.
double FisherExactP(double a, double b, double c, double d);

RatioLimits OddsRatioCI(double a, double b, double c, double d);
RatioLimits RelativeRiskCI(double a, double b, double c, double d);

}  // namespace veltrona
