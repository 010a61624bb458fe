#include "procedures/regression/DesignProducts.h"

#include <algorithm>

namespace veltrona {

namespace {

// How many sums run together: few enough that they stay in registers, each
// an independent chain of additions.
constexpr int SumsPerPass = 8;

// out[m] := the sum over the cases of left(i) right[m](i), m = 0 .. W - 1;
// with a weight, of (left(i) right[m](i)) weight(i).
template <int W, bool Weighted>
void SumProducts(const double *left, const double *const *right, const double *weight, int n, double *out)
{
    double sums[W] = {};
    for (int i = 0; i < n; ++i) {
        const double l = left[i];
        for (int m = 0; m < W; ++m) {
            if constexpr (Weighted)
                sums[m] += (l * right[m][i]) * weight[i];
            else
                sums[m] += l * right[m][i];
        }
    }
    for (int m = 0; m < W; ++m)
        out[m] = sums[m];
}

template <bool Weighted>
void SumProductsOf(const double *left, const double *const *right, const double *weight, int count, int n,
                   double *out)
{
    for (int first = 0; first < count; first += SumsPerPass) {
        const double *const *r = right + first;
        double *o = out + first;
        switch (std::min(SumsPerPass, count - first)) {
        case 8: SumProducts<8, Weighted>(left, r, weight, n, o); break;
        case 7: SumProducts<7, Weighted>(left, r, weight, n, o); break;
        case 6: SumProducts<6, Weighted>(left, r, weight, n, o); break;
        case 5: SumProducts<5, Weighted>(left, r, weight, n, o); break;
        case 4: SumProducts<4, Weighted>(left, r, weight, n, o); break;
        case 3: SumProducts<3, Weighted>(left, r, weight, n, o); break;
        case 2: SumProducts<2, Weighted>(left, r, weight, n, o); break;
        default: SumProducts<1, Weighted>(left, r, weight, n, o); break;
        }
    }
}

// out[m] := the sum over the cases of left(i) right[m](i) (times weight(i)
// when there is one) for the `count` columns right[0 ..].
void SumProducts(const double *left, const double *const *right, const double *weight, int count, int n,
                 double *out)
{
    if (weight != nullptr)
        SumProductsOf<true>(left, right, weight, count, n, out);
    else
        SumProductsOf<false>(left, right, nullptr, count, n, out);
}

// The symmetric X'X or X'WX.
RegMatrix SymmetricProducts(const DesignColumns &x, const double *weight)
{
    const int k = x.Count();
    RegMatrix product(k, k);
    double sums[MaxCoefficients + 1] = {};
    // Row a from the diagonal on; x(i, a) x(i, b) is the same product as
    // x(i, b) x(i, a), so the lower triangle is a copy.
    for (int a = 1; a <= k; ++a) {
        const double *right[MaxCoefficients + 1];
        for (int b = a; b <= k; ++b)
            right[b - a] = x[b];
        SumProducts(x[a], right, weight, k - a + 1, x.Cases(), sums);
        for (int b = a; b <= k; ++b) {
            product(a, b) = sums[b - a];
            product(b, a) = sums[b - a];
        }
    }
    return product;
}

}  // namespace

DesignColumns::DesignColumns(const RegressionDesign &design)
    : n_(design.n), k_(design.k), ones_(size_t(design.n), 1.0)
{
    columns_[1] = ones_.data();
    for (int c = 2; c <= k_; ++c)
        columns_[c] = design.XValues(c);
}

RegMatrix CrossProducts(const DesignColumns &x)
{
    return SymmetricProducts(x, nullptr);
}

RegMatrix WeightedCrossProducts(const DesignColumns &x, const std::vector<double> &w)
{
    return SymmetricProducts(x, w.data());
}

RegVector CrossProductsWith(const DesignColumns &x, const std::vector<double> &v)
{
    const int k = x.Count();
    const double *right[MaxCoefficients + 1];
    for (int a = 1; a <= k; ++a)
        right[a - 1] = x[a];
    double sums[MaxCoefficients + 1] = {};
    // v(i) x(i, a) is the same product as x(i, a) v(i).
    SumProducts(v.data(), right, nullptr, k, x.Cases(), sums);
    RegVector product = ZeroVector(k);
    for (int a = 1; a <= k; ++a)
        product[size_t(a)] = sums[a - 1];
    return product;
}

std::vector<double> DesignTimes(const DesignColumns &x, const RegVector &b)
{
    const int n = x.Cases();
    std::vector<double> product(size_t(n), 0.0);
    // Column by column: each case still adds its terms in the order 1 .. k.
    for (int a = 1; a <= x.Count(); ++a) {
        const double *column = x[a];
        const double ba = b[size_t(a)];
        for (int i = 0; i < n; ++i)
            product[size_t(i)] += column[i] * ba;
    }
    return product;
}

}  // namespace veltrona
