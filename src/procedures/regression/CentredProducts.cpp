#include "procedures/regression/CentredProducts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace veltrona {

namespace {

// Cases per block: a block of every centred column (and the residuals)
// stays in a 32 KiB first-level cache.
constexpr int BlockCases = 256;
// The same for the extended values, twice the size of a double.
constexpr int ExtendedBlockCases = BlockCases / 2;

// Two neighbouring doubles, added and multiplied lane by lane.
using Pair = double __attribute__((vector_size(16)));

Pair Load(const double *p)
{
    Pair v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The sum over i = 0 .. length - 1 of x(i) z(i): two pairs of lanes, then
// the odd case left over.
double Dot(const double *x, const double *z, int length)
{
    Pair first = {0.0, 0.0};
    Pair second = {0.0, 0.0};
    int i = 0;
    for (; i + 4 <= length; i += 4) {
        first += Load(x + i) * Load(z + i);
        second += Load(x + i + 2) * Load(z + i + 2);
    }
    for (; i + 2 <= length; i += 2)
        first += Load(x + i) * Load(z + i);
    const Pair sum = first + second;
    double total = sum[0] + sum[1];
    if (i < length)
        total += x[i] * z[i];
    return total;
}

void Store(double *p, Pair v)
{
    std::memcpy(p, &v, sizeof v);
}

// The centred values of cases begin .. begin + length - 1 of a column, two
// lanes at a time.
void CentreBlock(const CentredColumn &column, int begin, int length, double *out)
{
    const double *x = column.values + begin;
    const Pair centre = {column.centre, column.centre};
    const Pair correction = {column.correction, column.correction};
    int i = 0;
    for (; i + 2 <= length; i += 2)
        Store(out + i, (Load(x + i) - centre) - correction);
    for (; i < length; ++i)
        out[i] = (x[i] - column.centre) - column.correction;
}

// residuals(i) -= x(i) slope for i = 0 .. length - 1, two lanes at a time.
void SubtractMultiple(double *residuals, const double *x, double slope, int length)
{
    const Pair factor = {slope, slope};
    int i = 0;
    for (; i + 2 <= length; i += 2)
        Store(residuals + i, Load(residuals + i) - Load(x + i) * factor);
    for (; i < length; ++i)
        residuals[i] -= x[i] * slope;
}

void CentreBlock(const ExtendedColumn &column, int begin, int length, long double *out)
{
    const double *x = column.values + begin;
    for (int i = 0; i < length; ++i)
        out[i] = static_cast<long double>(x[i]) - column.mean;
}

// x as high + low, each with half of the 64-bit significand, so that the
// product of two halves is exact (Dekker's split).
void SplitSignificand(long double x, long double &high, long double &low)
{
    constexpr long double Splitter = 4294967297.0L;  // 2^32 + 1
    const long double t = Splitter * x;
    high = t - (t - x);
    low = x - high;
}

// a + b as its rounded value and the rounding error (Knuth's two-sum).
void TwoSum(long double a, long double b, long double &sum, long double &error)
{
    sum = a + b;
    const long double bPart = sum - a;
    error = (a - (sum - bPart)) + (b - bPart);
}

// The rounding error of product, the rounded (aHigh + aLow)(bHigh + bLow) of
// split values: every product of two halves is exact.
long double ProductError(long double aHigh, long double aLow, long double bHigh, long double bLow,
                         long double product)
{
    return ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
}

}  // namespace

RegMatrix CentredCrossProducts(const CentredColumn *columns, int count, int n)
{
    RegMatrix product(count, count);
    double centred[MaxCentredColumns + 1][BlockCases];
    for (int begin = 0; begin < n; begin += BlockCases) {
        const int length = std::min(BlockCases, n - begin);
        for (int a = 1; a <= count; ++a)
            CentreBlock(columns[a], begin, length, centred[a]);
        for (int a = 1; a <= count; ++a) {
            for (int b = a; b <= count; ++b)
                product(a, b) += Dot(centred[a], centred[b], length);
        }
    }
    for (int a = 1; a <= count; ++a) {
        for (int b = 1; b < a; ++b)
            product(a, b) = product(b, a);
    }
    return product;
}

double ResidualCrossProducts(const CentredColumn &y, const CentredColumn *columns, int count, int n,
                             const RegVector &b, RegVector &products)
{
    products = ZeroVector(count);
    double squares = 0.0;
    double residuals[BlockCases];
    double centred[MaxCentredColumns + 1][BlockCases];
    for (int begin = 0; begin < n; begin += BlockCases) {
        const int length = std::min(BlockCases, n - begin);
        CentreBlock(y, begin, length, residuals);
        for (int a = 1; a <= count; ++a) {
            CentreBlock(columns[a], begin, length, centred[a]);
            SubtractMultiple(residuals, centred[a], b[size_t(a)], length);
        }
        squares += Dot(residuals, residuals, length);
        for (int a = 1; a <= count; ++a)
            products[size_t(a)] += Dot(centred[a], residuals, length);
    }
    return squares;
}

long double ExtendedMean(const double *values, int n, double shift)
{
    long double sum = 0.0L;
    for (int i = 0; i < n; ++i)
        sum += static_cast<long double>(values[i]) - shift;
    return shift + sum / n;
}

SplitMatrix ExtendedCrossProducts(const ExtendedColumn *columns, int count, int n)
{
    // Each product is taken exactly as the sum of its rounded value and its
    // rounding error (Dekker's product, on halves of the significands), and
    // the products are added with the error of each addition carried
    // beside the sum (Knuth's two-sum): each element comes out as if summed
    // in twice the precision, then rounded once.
    ExtendedMatrix sums(count);
    ExtendedMatrix errors(count);
    // The halves hold 32 bits each, so that doubles hold them exactly.
    double high[MaxCentredColumns + 1][ExtendedBlockCases];
    double low[MaxCentredColumns + 1][ExtendedBlockCases];
    for (int begin = 0; begin < n; begin += ExtendedBlockCases) {
        const int length = std::min(ExtendedBlockCases, n - begin);
        for (int a = 1; a <= count; ++a) {
            const double *x = columns[a].values + begin;
            for (int i = 0; i < length; ++i) {
                long double h, l;
                SplitSignificand(static_cast<long double>(x[i]) - columns[a].mean, h, l);
                high[a][i] = double(h);
                low[a][i] = double(l);
            }
        }
        for (int a = 1; a <= count; ++a) {
            const double *ha = high[a];
            const double *la = low[a];
            for (int b = a; b <= count; ++b) {
                const double *hb = high[b];
                const double *lb = low[b];
                long double sum = sums(a, b);
                long double error = errors(a, b);
                for (int i = 0; i < length; ++i) {
                    const long double product
                        = (static_cast<long double>(ha[i]) + la[i]) * (static_cast<long double>(hb[i]) + lb[i]);
                    long double total, sumError;
                    TwoSum(sum, product, total, sumError);
                    error += sumError + ProductError(ha[i], la[i], hb[i], lb[i], product);
                    sum = total;
                }
                sums(a, b) = sum;
                errors(a, b) = error;
            }
        }
    }
    SplitMatrix product{ExtendedMatrix(count), ExtendedMatrix(count)};
    for (int a = 1; a <= count; ++a) {
        for (int b = a; b <= count; ++b) {
            ExactSum(sums(a, b), errors(a, b), product.high(a, b), product.low(a, b));
            product.high(b, a) = product.high(a, b);
            product.low(b, a) = product.low(a, b);
        }
    }
    return product;
}

void ExactProduct(long double a, long double b, long double &product, long double &error)
{
    long double aHigh, aLow, bHigh, bLow;
    SplitSignificand(a, aHigh, aLow);
    SplitSignificand(b, bHigh, bLow);
    product = a * b;
    error = ProductError(aHigh, aLow, bHigh, bLow, product);
}

void ExactSum(long double a, long double b, long double &sum, long double &error)
{
    TwoSum(a, b, sum, error);
}

long double ExtendedResidualProducts(const ExtendedColumn &y, const ExtendedColumn *columns, int count, int n,
                                     const ExtendedVector &b, ExtendedVector &products, long double &termSquares)
{
    products.assign(size_t(count) + 1, 0.0L);
    termSquares = 0.0L;
    long double squares = 0.0L;
    long double residuals[ExtendedBlockCases];
    long double terms[ExtendedBlockCases];
    long double centred[MaxCentredColumns + 1][ExtendedBlockCases];
    for (int begin = 0; begin < n; begin += ExtendedBlockCases) {
        const int length = std::min(ExtendedBlockCases, n - begin);
        CentreBlock(y, begin, length, residuals);
        for (int i = 0; i < length; ++i)
            terms[i] = std::fabs(residuals[i]);
        for (int a = 1; a <= count; ++a) {
            long double *x = centred[a];
            CentreBlock(columns[a], begin, length, x);
            const long double slope = b[size_t(a)];
            for (int i = 0; i < length; ++i) {
                const long double term = x[i] * slope;
                residuals[i] -= term;
                terms[i] += std::fabs(term);
            }
        }
        for (int i = 0; i < length; ++i) {
            squares += residuals[i] * residuals[i];
            termSquares += terms[i] * terms[i];
        }
        for (int a = 1; a <= count; ++a) {
            long double sum = 0.0L;
            for (int i = 0; i < length; ++i)
                sum += centred[a][i] * residuals[i];
            products[size_t(a)] += sum;
        }
    }
    return squares;
}

}  // namespace veltrona
