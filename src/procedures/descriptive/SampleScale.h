#pragma once

#include <algorithm>
#include <cmath>

namespace veltrona {

// The power of two by which a sample's values are multiplied before its sums
// are taken, so that sums of squares, cubes and cross-products (and products
// of those sums) stay inside the range of a double for any finite data.
//
// A sample whose largest magnitude lies between 2^-100 and 2^100 keeps its
// values as they are (the factor is 1): its sums cannot overflow or fall into
// the subnormal range even for 100,000 cases. Beyond that the factor brings
// the largest magnitude into [0.5, 1). Multiplying or dividing by a power of
// two is exact away from the subnormal range, so a figure computed from the
// scaled values and divided by the factor carries the same bits as one
// computed from the plain values wherever the plain arithmetic stays in range.
inline double SampleScale(double largestMagnitude)
{
    int exponent = 0;
    std::frexp(largestMagnitude, &exponent);
    if (exponent >= -100 && exponent <= 100)
        return 1.0;
    // 2^1023 is the largest factor a double holds; it is only reached for
    // subnormal data, which it still lifts well clear of underflow.
    return std::ldexp(1.0, std::min(-exponent, 1023));
}

}  // namespace veltrona
