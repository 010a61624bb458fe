#pragma once

// Quadruple precision, done in software, with its functions from the
// compiler's libquadmath, where GCC has it on x86-64; long double elsewhere.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__SIZEOF_FLOAT128__)
#define VELTRONA_FLOAT128 1
#include <quadmath.h>
#endif

#include <cmath>

namespace veltrona {

#ifdef VELTRONA_FLOAT128
using Quadruple = __float128;
// The unit roundoff of Quadruple: 2^-113.
inline constexpr double QuadrupleUnit = 0x1p-113;
#else
using Quadruple = long double;
inline constexpr double QuadrupleUnit = sizeof(long double) > sizeof(double) ? 0x1p-64 : 0x1p-53;
#endif

// The square root in Quadruple.
inline Quadruple SquareRoot(Quadruple v)
{
#ifdef VELTRONA_FLOAT128
    return sqrtq(v);
#else
    return std::sqrt(v);
#endif
}

// |v| in any of the arithmetics.
template <typename Real>
Real Magnitude(Real v)
{
    return v < 0 ? -v : v;
}

}  // namespace veltrona
