#include "procedures/regression/CentredProducts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// x as high + low, each with half of the 64-bit significand, so that the
// product of two halves is exact (Dekker's split).
void SplitSignificand(long double x, long double &high, long double &low)
{
    constexpr long double Splitter = 4294967297.0L;  // 2^32 + 1
    const long double t = Splitter * x;
    high = t - (t - x);
    low = x - high;
}

// The rounding error of product, the rounded (aHigh + aLow)(bHigh + bLow) of
// split values: every product of two halves is exact.
long double ProductError(long double aHigh, long double aLow, long double bHigh, long double bLow,
                         long double product)
{
    return ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
}

// The extended-precision sums are taken in double-double arithmetic: each
// centred value as the unevaluated sum of two doubles (high, low), each
// product of two such values to about 106 bits (the product of the highs
// exactly, as its rounded value and its rounding error; the cross terms
// rounded, the product of the lows left out), and the products added with
// the error of each addition carried beside the sum, four cases at a time
// in four lanes. Each block's lane sums go into running lane sums per
// element by two-sum, and the lanes are added at the end.
//
// What is rounded: the cross terms (about 2^-105 of each product), the
// sum of a block's addition errors in a lane (2^-89 of the largest product
// the block allows, see AddProducts) and the running lane errors across
// the blocks (about (n / 128)^2 2^-106 of the running sum). At 100,000
// cases that is about 1e-26 of the sum of the products' sizes for data of
// moderate spread: far below the rounding of a 64-bit significand (5e-20),
// so that the cross products leave the inverse every digit a condition
// number up to 1e10 leaves in 16, and the residual products the slopes
// more digits than extended precision would.

constexpr int Lanes = 4;
using Quad = double __attribute__((vector_size(32)));

// a + b as its rounded value and the rounding error (Knuth's two-sum), for
// doubles, long doubles or lanes of them.
template <typename T>
inline __attribute__((always_inline)) void TwoSumOf(T a, T b, T &sum, T &error)
{
    sum = a + b;
    const T bPart = sum - a;
    error = (a - (sum - bPart)) + (b - bPart);
}

// x - (meanHigh + meanLow) as a double-double pair: x - meanHigh exactly
// by two-sum, then the low part of the mean taken off the error and the
// pair renormalized. For doubles or lanes of them.
template <typename T>
inline __attribute__((always_inline)) void CentrePair(T x, double meanHigh, double meanLow, T &high, T &low)
{
    T sum, error;
    TwoSumOf(x, T{} - meanHigh, sum, error);
    error -= meanLow;
    high = sum + error;
    low = error - (high - sum);
}

// What the product (aHigh + aLow)(bHigh + bLow) adds to p, the rounded
// aHigh bHigh: the rounding error of p exactly, and the cross terms
// aHigh bLow + aLow bHigh (aLow bLow is below the rounding of the sum).
// Here the error by Dekker's split into halves of 26 bits, whose products
// are exact.
struct SplitError
{
    __attribute__((always_inline)) static Quad Halve(Quad x, Quad &low)
    {
        constexpr double Splitter = 134217729.0;  // 2^27 + 1
        const Quad t = Splitter * x;
        const Quad high = t - (t - x);
        low = x - high;
        return high;
    }
    __attribute__((always_inline))
    static void Of(const Quad &aHigh, const Quad &aLow, const Quad &bHigh,
                                                  const Quad &bLow, const Quad &p, Quad &rest)
    {
        Quad aLowHalf, bLowHalf;
        const Quad aHighHalf = Halve(aHigh, aLowHalf);
        const Quad bHighHalf = Halve(bHigh, bLowHalf);
        const Quad error
            = ((aHighHalf * bHighHalf - p) + aHighHalf * bLowHalf + aLowHalf * bHighHalf) + aLowHalf * bLowHalf;
        rest = error + (aHigh * bLow + aLow * bHigh);
    }
};

#if defined(__x86_64__)
// The same by fused multiply-adds: the error exactly, each cross term
// added with one rounding.
struct FusedError
{
    // Lanes go by reference: this is built for other instructions than
    // its callers, which pass lanes by value differently.
    __attribute__((target("avx2,fma"))) static void Of(const Quad &aHigh, const Quad &aLow, const Quad &bHigh,
                                                       const Quad &bLow, const Quad &p, Quad &rest)
    {
        const Quad error = _mm256_fmadd_pd(aHigh, bHigh, -p);
        rest = _mm256_fmadd_pd(aHigh, bLow, _mm256_fmadd_pd(aLow, bHigh, error));
    }
};
#endif

inline __attribute__((always_inline)) Quad LoadQuad(const double *p)
{
    Quad v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline __attribute__((always_inline)) void StoreQuad(double *p, Quad v)
{
    std::memcpy(p, &v, sizeof v);
}

// |v| lane by lane: the sign bits cleared.
inline __attribute__((always_inline)) Quad Magnitude(Quad v)
{
    using Bits = long long __attribute__((vector_size(32)));
    constexpr long long AllButSign = 0x7fffffffffffffffLL;
    Bits bits;
    std::memcpy(&bits, &v, sizeof bits);
    bits &= AllButSign;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

// A double-double pair split from an extended value, exactly: the 64-bit
// significand fits in two doubles.
void SplitExtended(long double value, double &high, double &low)
{
    high = double(value);
    low = double(value - high);
}

// The sums of products over the cases being built, element (a, b) held in
// four lanes, each as a sum and its error, and the sum of the squared
// sizes of the residuals' terms.
class DoubleDoubleSums
{
public:
    explicit DoubleDoubleSums(int size)
        : size_(size), sums_(size_t(Lanes) * size_t(size + 1) * size_t(size + 1), 0.0), errors_(sums_.size(), 0.0)
    {
    }

    // Adds a block's lanes of the sum of element (a, b) and their errors.
    __attribute__((always_inline)) void Add(int a, int b, Quad sum, Quad error)
    {
        double *sums = &sums_[Index(a, b)];
        double *errors = &errors_[Index(a, b)];
        Quad total, sumError;
        TwoSumOf(LoadQuad(sums), sum, total, sumError);
        StoreQuad(errors, LoadQuad(errors) + (sumError + error));
        StoreQuad(sums, total);
    }

    // Element (a, b) rounded to extended precision, and what that left:
    // the lanes added with the error of each addition carried.
    void Split(int a, int b, long double &high, long double &low) const
    {
        const double *sums = &sums_[Index(a, b)];
        const double *errors = &errors_[Index(a, b)];
        double sum = 0.0;
        double error = 0.0;
        for (int lane = 0; lane < Lanes; ++lane) {
            double total, sumError;
            TwoSumOf(sum, sums[lane], total, sumError);
            error += sumError + errors[lane];
            sum = total;
        }
        ExactSum(sum, error, high, low);
    }

    double sizes = 0.0;

private:
    size_t Index(int a, int b) const { return size_t(Lanes) * (size_t(a) * size_t(size_ + 1) + size_t(b)); }

    int size_;
    std::vector<double> sums_;
    std::vector<double> errors_;
};

using BlockRows = double[ExtendedBlockCases];

// The passes over the cases, for one way of taking the products' rounding
// errors (both take them exactly; the sums agree to their rounding).
template <typename Error>
struct ExtendedKernels
{
    // The sum of values(i) - shift, i = 0 .. n - 1, as sum + error: each
    // deviation exactly as a two-sum pair, the pairs summed in four lanes.
    __attribute__((always_inline))
    static void DeviationSum(const double *values, int n, double shift, double &sum, double &error)
    {
        Quad laneSums = {};
        Quad laneErrors = {};
        int i = 0;
        for (; i + Lanes <= n; i += Lanes) {
            Quad deviation, deviationError, total, sumError;
            TwoSumOf(LoadQuad(values + i), Quad{} - shift, deviation, deviationError);
            TwoSumOf(laneSums, deviation, total, sumError);
            laneErrors += sumError + deviationError;
            laneSums = total;
        }
        sum = 0.0;
        error = 0.0;
        const auto add = [&](double v, double vError) {
            double total, sumError;
            TwoSumOf(sum, v, total, sumError);
            error += sumError + vError;
            sum = total;
        };
        for (int lane = 0; lane < Lanes; ++lane)
            add(laneSums[lane], laneErrors[lane]);
        for (; i < n; ++i) {
            double deviation, deviationError;
            TwoSumOf(values[i], -shift, deviation, deviationError);
            add(deviation, deviationError);
        }
    }

    // The centred values of one block as double-double pairs, the lanes
    // past length (up to padded) zero, which add nothing.
    __attribute__((always_inline))
    static void Centre(const ExtendedColumn &column, int begin, int length, int padded, double *high, double *low)
    {
        double meanHigh, meanLow;
        SplitExtended(column.mean, meanHigh, meanLow);
        const double *x = column.values + begin;
        int i = 0;
        for (; i + Lanes <= length; i += Lanes) {
            Quad h, l;
            CentrePair(LoadQuad(x + i), meanHigh, meanLow, h, l);
            StoreQuad(high + i, h);
            StoreQuad(low + i, l);
        }
        for (; i < length; ++i)
            CentrePair(x[i], meanHigh, meanLow, high[i], low[i]);
        for (; i < padded; ++i) {
            high[i] = 0.0;
            low[i] = 0.0;
        }
    }

    // A power of two at least the size of every value of a block's column
    // (length a multiple of the lanes).
    __attribute__((always_inline))
    static double PowerOfTwoAbove(const double *values, int length)
    {
        Quad largest = {};
        for (int i = 0; i < length; i += Lanes) {
            const Quad size = Magnitude(LoadQuad(values + i));
            largest = largest < size ? size : largest;
        }
        const double most = std::max(std::max(largest[0], largest[1]), std::max(largest[2], largest[3]));
        int exponent = 0;
        std::frexp(most, &exponent);
        return std::ldexp(1.0, exponent);
    }

    // Adds the products over a block (length a multiple of the lanes) of
    // columns a and b, for 1 <= a <= b <= count;
    // scale(a) is a power of two at least every |high(a)|.
    //
    // Each lane's sum starts from a bias, a power of two 128 times the
    // largest product the scales allow: with at most a block's 32 products
    // a lane, the running sum stays within a quarter of the bias of it, so
    // that it is never smaller than a product, and each addition's
    // rounding error is exactly product - (total - sum) (Dekker's fast
    // two-sum, three operations where two-sum takes six). Taking off the
    // bias at the end is exact (the sum is within a factor 2 of it). The
    // errors so taken are at most 2^-53 of the bias each, and the sum of
    // a block's 32 of them in a lane is rounded to 2^-53 of itself: at most
    // 2^-89 of the largest product the scales allow for each lane of a
    // block, n 2^-94 of it in all.
    __attribute__((always_inline))
    static void AddProducts(const BlockRows *high, const BlockRows *low, const double *scale, int count,
                            int length, DoubleDoubleSums &sums)
    {
        static_assert(ExtendedBlockCases / Lanes <= 32, "the bias allows 32 products a lane");
        for (int a = 1; a <= count; ++a) {
            for (int b = a; b <= count; ++b) {
                const Quad bias = Quad{} + 128.0 * scale[a] * scale[b];
                Quad sum = bias;
                Quad error = {};
                for (int i = 0; i < length; i += Lanes) {
                    const Quad aHigh = LoadQuad(high[a] + i);
                    const Quad aLow = LoadQuad(low[a] + i);
                    const Quad bHigh = LoadQuad(high[b] + i);
                    const Quad bLow = LoadQuad(low[b] + i);
                    const Quad product = aHigh * bHigh;
                    Quad productRest;
                    Error::Of(aHigh, aLow, bHigh, bLow, product, productRest);
                    const Quad total = sum + product;
                    error += (product - (total - sum)) + productRest;
                    sum = total;
                }
                sums.Add(a, b, sum - bias, error);
            }
        }
    }

    // Column residual = column residual - sum over a = 1 .. residual - 1 of
    // column a times (slopeHigh + slopeLow)(a), each term to about 106
    // bits, and in terms the sum of the sizes of the terms (|column
    // residual| on entry).
    __attribute__((always_inline))
    static void SubtractTerms(BlockRows *high, BlockRows *low, int residual, int length, const double *slopeHigh,
                              const double *slopeLow, double *terms)
    {
        for (int i = 0; i < length; i += Lanes) {
            Quad rHigh = LoadQuad(high[residual] + i);
            Quad rLow = LoadQuad(low[residual] + i);
            Quad size = Magnitude(rHigh);
            for (int a = 1; a < residual; ++a) {
                const Quad xHigh = LoadQuad(high[a] + i);
                const Quad xLow = LoadQuad(low[a] + i);
                const Quad bHigh = Quad{} + slopeHigh[a];
                const Quad bLow = Quad{} + slopeLow[a];
                const Quad product = xHigh * bHigh;
                Quad productRest;
                Error::Of(xHigh, xLow, bHigh, bLow, product, productRest);
                Quad total, sumError;
                TwoSumOf(rHigh, -product, total, sumError);
                rLow += sumError - productRest;
                rHigh = total;
                size += Magnitude(product);
            }
            Quad h, l;
            TwoSumOf(rHigh, rLow, h, l);
            StoreQuad(high[residual] + i, h);
            StoreQuad(low[residual] + i, l);
            StoreQuad(terms + i, size);
        }
    }

    // One pass over the cases of columns 1 .. count and y, column count + 1,
    // which becomes the residuals of the slopes: adds the products of the
    // columns and the residuals with each other.
    __attribute__((always_inline))
    static void Sweep(const ExtendedColumn *columns, int count, int n, const double *slopeHigh,
                      const double *slopeLow, DoubleDoubleSums &sums)
    {
        const int residual = count + 1;
        alignas(32) BlockRows high[MaxCentredColumns + 2];
        alignas(32) BlockRows low[MaxCentredColumns + 2];
        alignas(32) double terms[ExtendedBlockCases];
        double scale[MaxCentredColumns + 2] = {};
        for (int begin = 0; begin < n; begin += ExtendedBlockCases) {
            const int length = std::min(ExtendedBlockCases, n - begin);
            const int padded = (length + Lanes - 1) / Lanes * Lanes;
            for (int a = 1; a <= residual; ++a)
                Centre(columns[a], begin, length, padded, high[a], low[a]);
            SubtractTerms(high, low, residual, padded, slopeHigh, slopeLow, terms);
            for (int i = 0; i < padded; ++i)
                sums.sizes += terms[i] * terms[i];
            for (int a = 1; a <= residual; ++a)
                scale[a] = PowerOfTwoAbove(high[a], padded);
            AddProducts(high, low, scale, residual, padded, sums);
        }
    }
};

struct ExtendedPasses
{
    void (*deviationSum)(const double *, int, double, double &, double &);
    void (*sweep)(const ExtendedColumn *, int, int, const double *, const double *, DoubleDoubleSums &);
};

#if defined(__x86_64__)
__attribute__((target("avx2,fma"), flatten)) void FusedDeviationSum(const double *values, int n, double shift,
                                                                     double &sum, double &error)
{
    ExtendedKernels<FusedError>::DeviationSum(values, n, shift, sum, error);
}

__attribute__((target("avx2,fma"), flatten)) void FusedSweep(const ExtendedColumn *columns, int count, int n,
                                                              const double *slopeHigh, const double *slopeLow,
                                                              DoubleDoubleSums &sums)
{
    ExtendedKernels<FusedError>::Sweep(columns, count, n, slopeHigh, slopeLow, sums);
}
#endif

// Fused multiply-adds where the processor has them (and the wide lanes
// with them), Dekker's split elsewhere.
const ExtendedPasses &Passes()
{
    static const ExtendedPasses passes = [] {
#if defined(__x86_64__)
        if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"))
            return ExtendedPasses{FusedDeviationSum, FusedSweep};
#endif
        return ExtendedPasses{ExtendedKernels<SplitError>::DeviationSum, ExtendedKernels<SplitError>::Sweep};
    }();
    return passes;
}

// The cross products of the columns and the residual sums for the slopes
// b, in one pass over the cases.
ExtendedResiduals SweepExtended(const ExtendedColumn &y, const ExtendedColumn *columns, int count, int n,
                                const ExtendedVector &b, SplitMatrix &products)
{
    const int residual = count + 1;
    ExtendedColumn all[MaxCentredColumns + 2];
    std::copy(columns + 1, columns + count + 1, all + 1);
    all[residual] = y;
    double slopeHigh[MaxCentredColumns + 1];
    double slopeLow[MaxCentredColumns + 1];
    for (int a = 1; a <= count; ++a)
        SplitExtended(b[size_t(a)], slopeHigh[a], slopeLow[a]);
    DoubleDoubleSums sums(residual);
    Passes().sweep(all, count, n, slopeHigh, slopeLow, sums);

    ExtendedResiduals result;
    result.products.assign(size_t(count) + 1, 0.0L);
    long double unused;
    for (int a = 1; a <= count; ++a)
        sums.Split(a, residual, result.products[size_t(a)], unused);
    sums.Split(residual, residual, result.squares, unused);
    result.termSquares = sums.sizes;
    for (int a = 1; a <= count; ++a) {
        for (int c = a; c <= count; ++c) {
            sums.Split(a, c, products.high(a, c), products.low(a, c));
            products.high(c, a) = products.high(a, c);
            products.low(c, a) = products.low(a, c);
        }
    }
    return result;
}

}  // namespace

CentredColumn CentreColumn(const double *values, int n, const double *plainMean)
{
    CentredColumn column{values, 0.0, 0.0};
    if (plainMean != nullptr) {
        column.centre = *plainMean;
    } else {
        double sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += values[i];
        column.centre = sum / n;
    }
    // The deviations are summed in four interleaved parts: their sum is
    // small, and its order is free.
    double parts[4] = {};
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        for (int p = 0; p < 4; ++p)
            parts[p] += values[i + p] - column.centre;
    }
    for (; i < n; ++i)
        parts[0] += values[i] - column.centre;
    column.correction = ((parts[0] + parts[1]) + (parts[2] + parts[3])) / n;
    return column;
}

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
    double sum, error;
    Passes().deviationSum(values, n, shift, sum, error);
    return shift + (static_cast<long double>(sum) + error) / n;
}

SplitMatrix ExtendedCrossProducts(const ExtendedColumn *columns, int count, int n, const ExtendedColumn &y,
                                  const ExtendedVector &b, ExtendedResiduals &residuals)
{
    SplitMatrix products{ExtendedMatrix(count), ExtendedMatrix(count)};
    residuals = SweepExtended(y, columns, count, n, b, products);
    return products;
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
    TwoSumOf(a, b, sum, error);
}

}  // namespace veltrona
