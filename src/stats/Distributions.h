#pragma once

// Probability functions of the normal, t, F and chi-square distributions and
// the two special functions behind the F tail. Pure functions of doubles:
// they show no message and keep no state. An argument outside a function's
// domain gives the infinity or not-a-number noted below, never a hang.

namespace veltrona {

// ln Γ(x) for x > 0 (six-term Lanczos series); finite for every positive
// finite x whose ln Γ fits in a double, the smallest denormal included.
double LogGamma(double x);

// The continued fraction of the incomplete beta function at x, evaluated by
// its even part with the modified Lentz method until a step changes it by
// less than 1e-15. The number of steps is capped by a bound that grows with
// √max(a, b); reaching it gives NaN, never a value cut short.
double BetaContinuedFraction(double a, double b, double x);

// The regularized incomplete beta function I_x(a, b); a, b > 0, x in [0, 1].
// x = 0 gives exactly 0 and x = 1 exactly 1; x outside [0, 1] gives NaN.
// Accurate to 1e-10 relative (where the value is at least 1e-300) for a and
// b up to 5e6 and beyond.
double IncompleteBeta(double a, double b, double x);

// P(F(df1, df2) >= f), accurate to 1e-10 relative where it is at least
// 1e-300 for every df from 1e-3 to 1e300 and every f, in a time that does not
// grow with the df (microseconds); a tail below the smallest normal double
// gives 0. Every result for positive df and f lies in [0, 1]. f = 0 gives
// exactly 1, +inf gives 0; a negative f, a df <= 0 or a NaN argument gives
// NaN. An infinite df gives the tail of the limit: df2 = inf that of
// chi-square(df1) / df1, df1 = inf that of df2 / chi-square(df2), both inf 0
// above f = 1, 1 below it and ½ at it. A finite df takes the limit's tail
// only where the two differ by far less than a double's precision. A df
// below 1e-300 gives the tail's limit as that df goes to 0, df1/(df1 + df2).
double FUpperTailP(double df1, double df2, double f);

// P(chi-square(df) >= x). x = 0 gives exactly 1 for every df, +inf gives 0,
// NaN gives NaN; a negative x, or df below 1 with a positive x, gives NaN.
// Accurate to 1e-12 relative or 1e-15 absolute for every df >= 1 and x >= 0,
// in a time that stays below a few microseconds whatever the df; a tail below
// the smallest normal double gives 0.
double ChiSquareUpperTailP(int df, double x);

// P(|Z| >= |z|) for a standard normal Z. Exactly 1 at 0, exactly 0 beyond
// |z| = 12.7.
double NormalTwoTailedP(double z);

// P(|T| >= |t|) for Student's T with df degrees of freedom (df first),
// accurate to 1e-12 relative where it is at least 1e-300, in a time that does
// not grow with df. Whole df up to 200 use the finite series in θ where the
// tail is at least 1e-3, other df below 1e12 the incomplete beta function,
// larger df (and +inf) the normal tail with its first two corrections in
// 1/df. t = 0 gives exactly 1, an infinite t gives 0; df <= 0 or a NaN
// argument gives NaN. Every other result lies in [0, 1].
double TTwoTailedP(double df, double t);

}  // namespace veltrona
