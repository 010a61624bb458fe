#pragma once

#include "procedures/regression/RegressionArrays.h"

// The inverse of a symmetric matrix through its eigen-decomposition by the
// classical Jacobi method (Jacobi, 1846; as in Rutishauser's "The Jacobi
// method for real symmetric matrices", 1966): each plane rotation annihilates
// the off-diagonal element of largest magnitude, and the inverse is then
// assembled as the sum of v vᵀ / λ over the eigenvalues λ that are not 0.

namespace veltrona {

// The working state of one decomposition, left for inspection.
struct JacobiWork
{
    RegMatrix matrix;   // the matrix being diagonalized; its eigenvalues on the diagonal at the end
    RegMatrix vectors;  // the product of the rotations; column h the eigenvector of matrix(h, h)
    int p = 0;          // the last pivot examined: row and column in the upper triangle
    int q = 0;
    double cos = 0.0;   // the last rotation performed
    double sin = 0.0;
};

// The relative part of the stopping rule below: the default, and the one
// for a matrix scaled to a unit diagonal whose smallest eigenvalue may lie
// far below its largest. Remnants left off the diagonal of size e move the
// inverse by about e / (smallest eigenvalue) relative to its size, so such
// a matrix is turned until its remnants are at the level of rounding.
inline constexpr double JacobiRelativeTolerance = 1e-12;
inline constexpr double JacobiRoundingTolerance = 1e-15;

// The inverse of the symmetric matrix A (rows and columns 1 .. n), upper
// bounds (n, n). Rotations stop when the largest off-diagonal magnitude is
// below 0.0001 and also at most relativeTolerance times the largest
// diagonal magnitude (so that a matrix of small entries is still
// diagonalized), or after 1000 rotations. An eigenvalue of exactly 0 adds nothing, so a zero row and
// column of A gives a zero row and column of the inverse; a tiny one adds
// its very large term. A 1 x 1 matrix is already diagonal: its inverse is
// 1 / A(1, 1), or 0 when A(1, 1) is 0.
RegMatrix InvertByJacobi(int n, const RegMatrix &a, JacobiWork &work,
                         double relativeTolerance = JacobiRelativeTolerance);
RegMatrix InvertByJacobi(int n, const RegMatrix &a);

// The pivot: the position (p, q), p < q, of the largest magnitude in the
// strict upper triangle of work.matrix, read row by row from (1, 2); on a
// tie the first in that order wins. Needs n >= 2.
void FindLargestOffDiagonal(JacobiWork &work, int n);

// The sine and cosine of the rotation that annihilates matrix(p, q); the
// cosine is never negative.
void JacobiRotation(JacobiWork &work, int p, int q);

// -1, 0 or +1 by the sign of x (0 for not-a-number).
int SignOf(double x);

}  // namespace veltrona
