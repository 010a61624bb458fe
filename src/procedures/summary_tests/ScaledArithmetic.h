#pragma once

#include <cmath>

// Scaling by powers of two for summary statistics whose inputs may lie near
// the ends of the Double range (standard deviations of 1e200, counts of
// 1e308) while the answer is an ordinary number. Multiplying by a power of
// two is exact as long as the result stays in the normal range, so a
// computation on scaled values gives the very same bits as the plain one on
// ordinary inputs; the scale is taken only when a value lies outside a band
// where the plain computation is known to stay in range, so that ordinary
// inputs follow the plain road unchanged.

namespace veltrona {

// The binary exponent of magnitude (magnitude = f 2^e with 1 <= f < 2), or 0
// when magnitude is 0 or not finite.
inline int BinaryExponent(double magnitude)
{
    return magnitude != 0 && std::isfinite(magnitude) ? std::ilogb(magnitude) : 0;
}

// The power of two to divide by so that magnitude comes near 1, or 0 when
// magnitude already lies within 2^-band to 2^band (or is 0 or not finite).
inline int ScaleExponent(double magnitude, int band)
{
    const int e = BinaryExponent(magnitude);
    return e < -band || e > band ? e : 0;
}

// a / (b 2^e) without an overflow or underflow on the way: the quotient of
// the two significands, scaled once at the end. Gives the bits of the plain
// division whenever that stays in the normal range.
inline double ScaledQuotient(double a, double b, int e)
{
    if (!std::isfinite(a) || !std::isfinite(b) || a == 0 || b == 0)
        return std::ldexp(a / b, -e);
    int ea = 0;
    int eb = 0;
    const double fa = std::frexp(a, &ea);
    const double fb = std::frexp(b, &eb);
    return std::ldexp(fa / fb, ea - eb - e);
}

}  // namespace veltrona
