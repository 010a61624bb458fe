#pragma once

#include "procedures/regression/RegressionArrays.h"

#include <vector>

// Sums of products over the cases of centred columns, for the OLS fit. A
// column is centred as it is read, (x - centre) - correction for its two-part
// mean (see CentredColumn); the values themselves stay as entered.
//
// In double precision the order of the additions is free (the columns are
// centred, so no sum is a small difference of large terms), and the work is
// arranged for speed: the cases go in blocks that stay in the first-level
// cache, and within a block each sum runs as two-lane vectors of
// neighbouring cases, its lanes added at the end of the block; the blocks'
// sums are then added in order.
//
// The extended-precision sums serve designs whose normal equations lose
// more digits than the report shows: the deviations from an extended mean
// and every product and sum are kept to at least the 19 digits of a long
// double (a 64-bit significand), the sums of products to about 30.

namespace veltrona {

// The largest number of columns the functions take.
inline constexpr int MaxCentredColumns = 10;

// A column of n values and its mean in two parts: the value of case i
// centred is (values[i] - centre) - correction, each step rounded to a
// double.
struct CentredColumn
{
    const double *values = nullptr;
    double centre = 0.0;
    double correction = 0.0;
};

// Values [0, n) as a centred column: the centre is their plain mean (given
// in plainMean when the caller has it, their sum in case order divided by
// n), the correction the mean of their deviations from it. A column of
// large offset (time stamps, say) keeps its digits: the deviations from a
// nearby centre are exact, and the correction mends the rounding of the
// centre.
CentredColumn CentreColumn(const double *values, int n, const double *plainMean);

// The symmetric matrix of the sums of products of the centred
// columns[1 .. count] (count <= MaxCentredColumns), n values each: element
// (a, b) the sum over the cases of x(i, a) x(i, b).
RegMatrix CentredCrossProducts(const CentredColumn *columns, int count, int n);

// One pass over the cases for the residuals e(i) = y(i) - sum over a of
// x(i, a) b(a) of the centred y and the slopes b (1 .. count): their sum of
// squares, and in products (1 .. count) the sums over the cases of
// x(i, a) e(i).
double ResidualCrossProducts(const CentredColumn &y, const CentredColumn *columns, int count, int n,
                             const RegVector &b, RegVector &products);

// A symmetric matrix of extended-precision elements, rows and columns
// 1 .. Size() (row and column 0 are there and stay 0).
class ExtendedMatrix
{
public:
    explicit ExtendedMatrix(int size) : size_(size), values_(size_t(size + 1) * size_t(size + 1), 0.0L) {}

    int Size() const { return size_; }
    long double &operator()(int row, int column) { return values_[size_t(row) * size_t(size_ + 1) + size_t(column)]; }
    long double operator()(int row, int column) const
    {
        return values_[size_t(row) * size_t(size_ + 1) + size_t(column)];
    }

private:
    int size_;
    std::vector<long double> values_;
};

// A column of n values and its mean in extended precision.
struct ExtendedColumn
{
    const double *values = nullptr;
    long double mean = 0.0L;
};

// The mean of n values in extended precision, summed as deviations from
// shift (a value near the mean), which a 64-bit significand holds exactly
// for values of any one size.
long double ExtendedMean(const double *values, int n, double shift);

// A matrix held as the unevaluated sum of two: the elements of high are
// the rounded ones, those of low what the rounding left.
struct SplitMatrix
{
    ExtendedMatrix high;
    ExtendedMatrix low;
};

// The sums over the cases of the residuals e(i) = y(i) - mean(y) - sum
// over a of (x(i, a) - mean(x a)) b(a) for slopes b (1 .. count), in
// extended precision.
struct ExtendedResiduals
{
    ExtendedVector products;        // 1 .. count: the sums of (x(i, a) - mean(x a)) e(i)
    long double squares = 0.0L;     // the sum of e(i)^2
    // The sum of the squares of |y(i) - mean(y)| + sum over a of
    // |(x(i, a) - mean(x a)) b(a)|, the size of what each residual was
    // computed from.
    long double termSquares = 0.0L;
};

// As CentredCrossProducts, each value centred about its column's extended
// mean, and the sums taken to about twice the extended precision; in the
// same pass over the cases, residuals the sums of the residuals of y for
// the slopes b.
SplitMatrix ExtendedCrossProducts(const ExtendedColumn *columns, int count, int n, const ExtendedColumn &y,
                                  const ExtendedVector &b, ExtendedResiduals &residuals);

// The product a b exactly, as its rounded value and the rounding error.
void ExactProduct(long double a, long double b, long double &product, long double &error);
// The sum a + b exactly, as its rounded value and the rounding error.
void ExactSum(long double a, long double b, long double &sum, long double &error);

}  // namespace veltrona
