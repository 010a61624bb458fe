#pragma once

#include "procedures/regression/RegressionArrays.h"

// The linear solver of the regressions: the method of conjugate gradients
// (Hestenes and Stiefel, 1952) for a symmetric positive definite system
// A x = b of order n, started from x = 0, without restarts or
// preconditioning. The systems are small (n is at most 11).

namespace veltrona {

// Solves A x = b. On entry r holds b (the starting residual), p is all 0,
// rr is the sum of the squares of b, and x may hold anything; every array
// has elements 1 .. n at least. On return x holds the solution, r the last
// residual of the recurrence and p the last search direction; A is only
// read.
//
// It stops when the residual norm is below 0.0001 and also at most 1e-12
// times the norm of b, or after 100 iterations. The relative part keeps a
// system of small magnitude (b = (0.00005), say) from stopping at x = 0; a
// b of zero still returns x = 0 at once. A matrix that is not positive
// definite gives whatever the iterations give (not-a-number for A = 0),
// without a message.
void SolveConjugateGradient(const RegMatrix &a, RegVector &r, RegVector &p, RegVector &x, double rr, int n);

// w(i) := the sum over j = 1 .. inner of A(i, j) v(j), for i = 1 .. rows,
// accumulated in ascending j. The product is formed once for each of
// 1 .. columns; the column number indexes nothing, so more than one pass
// recomputes the same values.
void MatrixTimesVector(const RegMatrix &a, const RegVector &v, RegVector &w, int rows, int inner, int columns);

}  // namespace veltrona
