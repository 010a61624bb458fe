#pragma once

#include "procedures/regression/RegressionArrays.h"

// Sums of products over the cases of centred columns, for the OLS fit. The
// order of the additions is free there (the columns are centred, so no sum
// is a small difference of large terms), and the work is arranged for
// speed: the cases go in blocks that stay in the first-level cache, and
// within a block each sum runs as two-lane vectors of neighbouring cases,
// its lanes added at the end of the block; the blocks' sums are then added
// in order.

namespace veltrona {

// The largest number of columns the functions take.
inline constexpr int MaxCentredColumns = 10;

// The symmetric matrix of the sums of products of columns[1 .. count]
// (count <= MaxCentredColumns), n values each: element (a, b) the sum over
// the cases of x(i, a) x(i, b).
RegMatrix CentredCrossProducts(const double *const *columns, int count, int n);

// One pass over the cases for the residuals e(i) = y(i) - sum over a of
// x(i, a) b(a) of the slopes b (1 .. count): their sum of squares, and in
// products (1 .. count) the sums over the cases of x(i, a) e(i).
double ResidualCrossProducts(const double *y, const double *const *columns, int count, int n, const RegVector &b,
                             RegVector &products);

}  // namespace veltrona
