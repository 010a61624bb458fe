#pragma once

#include "procedures/regression/RegressionArrays.h"

namespace veltrona {

// The solution z of C z = w for the symmetric positive definite C, from
// its approximate inverse G, refined on the residual w - C z (iterative
// refinement, Wilkinson 1963): the inverse alone is good to as many digits
// as the condition number of C leaves, the refined z to the digits of C
// itself, as far as the residual is computed to them. residualOf(z, a)
// gives element a of the residual.
template <typename Residual>
ExtendedVector RefineWithInverse(const RegMatrix &g, const ExtendedVector &w, int m, int passes,
                                 const Residual &residualOf)
{
    ExtendedVector z(size_t(m) + 1, 0.0L);
    ExtendedVector residual = w;
    for (int pass = 0; pass < passes; ++pass) {
        for (int a = 1; a <= m; ++a) {
            long double correction = 0.0L;
            for (int b = 1; b <= m; ++b)
                correction += static_cast<long double>(g(a, b)) * residual[size_t(b)];
            z[size_t(a)] += correction;
        }
        for (int a = 1; a <= m; ++a)
            residual[size_t(a)] = residualOf(z, a);
    }
    return z;
}

}  // namespace veltrona
