/*
 * Inverts a symmetric matrix by repeated plane rotations. work.matrix starts as a copy of A and
 * work.vectors as the identity. Each round, FindLargestOffDiagonal stores the pivot in work.p and
 * work.q, JacobiRotation reads them to set work.sin and work.cos, and Rotate applies that
 * rotation, so the three must run in that order. After the loop, the diagonal of work.matrix and
 * the columns of work.vectors give the inverse.
 */
#include "procedures/regression/JacobiInverse.h"

#include <algorithm>
#include <cmath>

namespace veltrona {

namespace {

constexpr int MaxRotations = 1000;
constexpr double AbsoluteTolerance = 0.0001;

double LargestDiagonalMagnitude(const RegMatrix &m, int n)
{
    double largest = 0.0;
    for (int i = 1; i <= n; ++i)
        largest = std::max(largest, std::fabs(m(i, i)));
    return largest;
}

// The pair (a, b) turned by the rotation with cosine c and sine s.
void Turn(double &a, double &b, double c, double s)
{
    // Both old values are kept because a is overwritten before b is computed from it.
    const double oldA = a;
    const double oldB = b;
    a = oldA * c - oldB * s;
    b = oldA * s + oldB * c;
}

// One rotation in the plane (p, q) with cosine c and sine s, applied to
// both sides of the matrix and to the right of the eigenvectors.
void Rotate(JacobiWork &work, int n, int p, int q, double c, double s)
{
    RegMatrix &m = work.matrix;
    RegMatrix &v = work.vectors;
    // Rows p and q are skipped here because the 2 x 2 block at (p, q) is set in closed form below;
    // turning it here too would rotate it twice.
    for (int k = 1; k <= n; ++k) {
        if (k != p && k != q)
            Turn(m(k, p), m(k, q), c, s);
    }
    // This is the same turn applied to rows p and q, which keeps the matrix symmetric.
    for (int k = 1; k <= n; ++k) {
        if (k != p && k != q)
            Turn(m(p, k), m(q, k), c, s);
    }
    for (int k = 1; k <= n; ++k)
        Turn(v(k, p), v(k, q), c, s);

    // The old values are read before any is overwritten. m(p, q) is computed rather than set to 0,
    // so its rounding remnant stays visible to the next pivot search.
    const double app = m(p, p);
    const double apq = m(p, q);
    const double aqq = m(q, q);
    const double cc = c * c;
    const double ss = s * s;
    m(p, p) = app * cc + aqq * ss - (2 * apq) * s * c;
    m(q, q) = app * ss + aqq * cc + (2 * apq) * s * c;
    m(p, q) = (app - aqq) * s * c + apq * (cc - ss);
    m(q, p) = m(p, q);
}

}  // namespace

int SignOf(double x)
{
    if (x < 0)
        return -1;
    if (x > 0)
        return 1;
    return 0;
}

void FindLargestOffDiagonal(JacobiWork &work, int n)
{
    const RegMatrix &m = work.matrix;
    // Comparisons are strict, so a later equal magnitude never displaces the first one found.
    int bestRow = 1;
    int bestColumn = 2;
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) {
            if (std::fabs(m(i, j)) > std::fabs(m(bestRow, bestColumn))) {
                bestRow = i;
                bestColumn = j;
            }
        }
    }
    work.p = bestRow;
    work.q = bestColumn;
}

void JacobiRotation(JacobiWork &work, int p, int q)
{
    const RegMatrix &m = work.matrix;
    const double lambda = -m(p, q);
    const double mu = (m(p, p) - m(q, q)) * 0.5;
    // omega is the signed sine of twice the angle. When mu is 0, omega is 1, so sin = 1 / sqrt(2)
    // and cos = 1 / sqrt(2), a 45-degree turn. The sine then follows from the half-angle formula.
    const double omega = mu == 0 ? 1.0 : SignOf(mu) * lambda / std::sqrt(lambda * lambda + mu * mu);
    work.sin = omega / std::sqrt((std::sqrt(1 - omega * omega) + 1) * 2);
    work.cos = std::sqrt(1 - work.sin * work.sin);
}

RegMatrix InvertByJacobi(int n, const RegMatrix &a, JacobiWork &work, double relativeTolerance)
{
    work.matrix = RegMatrix(n, n);
    work.vectors = RegMatrix(n, n);
    RegMatrix &m = work.matrix;
    RegMatrix &v = work.vectors;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            m(i, j) = a(i, j);
    }
    for (int i = 1; i <= n; ++i)
        v(i, i) = 1.0;

    // A 1 x 1 matrix has no off-diagonal element: it is diagonal already.
    for (int rotation = 1; n >= 2 && rotation <= MaxRotations; ++rotation) {
        FindLargestOffDiagonal(work, n);
        const int p = work.p;
        const int q = work.q;
        const double offDiagonal = std::fabs(m(p, q));
        // Both tests must hold, so a matrix of tiny entries is still turned until its remnants are
        // small against its diagonal.
        if (offDiagonal < AbsoluteTolerance && offDiagonal <= relativeTolerance * LargestDiagonalMagnitude(m, n))
            break;
        JacobiRotation(work, p, q);
        Rotate(work, n, p, q, work.cos, work.sin);
    }

    RegMatrix inverse(n, n);
    for (int h = 1; h <= n; ++h) {
        const double eigenvalue = m(h, h);
        // An exactly zero eigenvalue adds nothing, while a tiny nonzero one adds a huge term.
        if (eigenvalue == 0)
            continue;
        for (int g = 1; g <= n; ++g) {
            for (int f = 1; f <= n; ++f)
                inverse(g, f) = inverse(g, f) + (v(f, h) / eigenvalue) * v(g, h);
        }
    }
    return inverse;
}

RegMatrix InvertByJacobi(int n, const RegMatrix &a)
{
    JacobiWork work;
    return InvertByJacobi(n, a, work);
}

}  // namespace veltrona
