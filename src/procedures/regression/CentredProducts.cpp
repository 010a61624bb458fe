#include "procedures/regression/CentredProducts.h"

#include <algorithm>
#include <cstring>

namespace veltrona {

namespace {

// Cases per block: a block of every column (and the residuals) stays in a
// 32 KiB first-level cache.
constexpr int BlockCases = 256;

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

}  // namespace

RegMatrix CentredCrossProducts(const double *const *columns, int count, int n)
{
    RegMatrix product(count, count);
    for (int begin = 0; begin < n; begin += BlockCases) {
        const int length = std::min(BlockCases, n - begin);
        for (int a = 1; a <= count; ++a) {
            for (int b = a; b <= count; ++b)
                product(a, b) += Dot(columns[a] + begin, columns[b] + begin, length);
        }
    }
    for (int a = 1; a <= count; ++a) {
        for (int b = 1; b < a; ++b)
            product(a, b) = product(b, a);
    }
    return product;
}

double ResidualCrossProducts(const double *y, const double *const *columns, int count, int n, const RegVector &b,
                             RegVector &products)
{
    products = ZeroVector(count);
    double squares = 0.0;
    double residuals[BlockCases];
    for (int begin = 0; begin < n; begin += BlockCases) {
        const int length = std::min(BlockCases, n - begin);
        std::copy(y + begin, y + begin + length, residuals);
        for (int a = 1; a <= count; ++a) {
            const double *x = columns[a] + begin;
            const double slope = b[size_t(a)];
            for (int i = 0; i < length; ++i)
                residuals[i] -= x[i] * slope;
        }
        squares += Dot(residuals, residuals, length);
        for (int a = 1; a <= count; ++a)
            products[size_t(a)] += Dot(columns[a] + begin, residuals, length);
    }
    return squares;
}

}  // namespace veltrona
