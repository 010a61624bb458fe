/*
 * Solves small symmetric positive definite systems by conjugate gradients, with a matrix-vector
 * product that each iteration uses to form A p. The caller's r, p and x are updated in place, and
 * rho carries r·r from one iteration to the next to form beta.
 */
#include "procedures/regression/ConjugateGradient.h"

#include <cmath>

namespace veltrona {

namespace {

constexpr int MaxIterations = 100;
constexpr double AbsoluteTolerance = 0.0001;
constexpr double RelativeTolerance = 1e-12;

}  // namespace

void MatrixTimesVector(const RegMatrix &a, const RegVector &v, RegVector &w, int rows, int inner, int columns)
{
    for (int pass = 1; pass <= columns; ++pass) {
        for (int i = 1; i <= rows; ++i) {
            double sum = 0.0;
            for (int j = 1; j <= inner; ++j)
                sum += a(i, j) * v[j];
            w[i] = sum;
        }
    }
}

void SolveConjugateGradient(const RegMatrix &a, RegVector &r, RegVector &p, RegVector &x, double rr, int n)
{
    RegVector q = ZeroVector(n);
    for (int i = 1; i <= n; ++i)
        x[i] = 0.0;
    double beta = 0.0;
    double rho = rr;
    // For rr = 4 (norm of b is 2) the bound is 2e-12.
    const double relativeBound = RelativeTolerance * std::sqrt(rr);

    for (int t = 1; t <= MaxIterations; ++t) {
        double s = 0.0;
        for (int i = 1; i <= n; ++i)
            s += r[i] * r[i];
        const double norm = std::sqrt(s);
        if (norm < AbsoluteTolerance && norm <= relativeBound)
            return;
        // On the first iteration beta stays 0, so p = r; rho already holds rr, which equals s
        // because r holds b.
        if (t >= 2) {
            beta = s / rho;
            rho = s;
        }
        for (int i = 1; i <= n; ++i)
            p[i] = r[i] + beta * p[i];
        MatrixTimesVector(a, p, q, n, n, 1);
        double pi = 0.0;
        for (int i = 1; i <= n; ++i)
            pi += p[i] * q[i];
        // The step along p that minimizes the error in the A-norm: r·r over p·A p.
        const double alpha = rho / pi;
        for (int i = 1; i <= n; ++i)
            x[i] = x[i] + alpha * p[i];
        // The residual follows the recurrence and is not recomputed as b - A x.
        for (int i = 1; i <= n; ++i)
            r[i] = r[i] - alpha * q[i];
    }
}

}  // namespace veltrona
