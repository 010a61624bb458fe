#pragma once

#include "procedures/regression/RegressionArrays.h"
#include "procedures/regression/RegressionData.h"

#include <vector>

// Sums of products over the cases of a design: X'X, X'v and X b. Each sum
// runs over the cases in order, as the case-by-case accumulation of the
// normal equations adds them, so the results are the same to the bit; the
// work is arranged column by column so that many sums advance together.

namespace veltrona {

inline constexpr int MaxCoefficients = MaxXColumns + 1;

// The columns 1 .. k of a design's matrix, column 1 the constant's ones.
class DesignColumns
{
public:
    explicit DesignColumns(const RegressionDesign &design);

    int Cases() const { return n_; }
    int Count() const { return k_; }
    // Column c (1 .. k): the n values of the cases in order.
    const double *operator[](int c) const { return columns_[c]; }

private:
    int n_ = 0;
    int k_ = 0;
    std::vector<double> ones_;
    const double *columns_[MaxCoefficients + 1] = {};
};

// X'X: element (a, b) the sum over the cases of x(i, a) x(i, b).
RegMatrix CrossProducts(const DesignColumns &x);

// X'WX for the diagonal weights w: element (a, b) the sum over the cases of
// (x(i, a) x(i, b)) w(i), the product of the two values formed first.
RegMatrix WeightedCrossProducts(const DesignColumns &x, const std::vector<double> &w);

// X'v: element a the sum over the cases of x(i, a) v(i), for the n values v.
RegVector CrossProductsWith(const DesignColumns &x, const std::vector<double> &v);

// X b: element i - 1 the sum over a = 1 .. k of x(i, a) b(a), for case
// i = 1 .. n.
std::vector<double> DesignTimes(const DesignColumns &x, const RegVector &b);

}  // namespace veltrona
