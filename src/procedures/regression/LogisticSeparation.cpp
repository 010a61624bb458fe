#include "procedures/regression/LogisticSeparation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrona {

namespace {

// At most eleven coefficients, and one row more for Gordan's sum of weights.
constexpr int MaxRows = 12;
constexpr int StepLimit = 1000;
// The basis inverse is formed afresh this often, so that the rounding of
// the pivot updates cannot build up.
constexpr int RefactorEvery = 16;
// After this many pivots in a row that do not move, Bland's rule takes over
// the choice of columns, which cannot cycle.
constexpr int DegenerateStepsBeforeBland = 40;
constexpr double PriceTolerance = 1e-11;
constexpr double PivotTolerance = 1e-9;
// A sum of artificials at most this times the size of the right-hand side
// counts as 0: the weights exist.
constexpr double FeasibleTolerance = 1e-10;

// The first phase of the simplex method (revised form, dense basis inverse)
// for M w = b, w >= 0, with M of m rows and `columns` columns given by
// column(i, out). It minimizes the sum of one artificial variable per row
// and returns that least sum, or -1 when the step limit is reached or the
// basis is lost to rounding.
template <typename ColumnOf>
class PhaseOne
{
public:
    PhaseOne(int m, int columns, const double *rhs, ColumnOf column)
        : m_(m), columns_(columns), column_(column), inBasis_(size_t(columns), 0)
    {
        for (int r = 0; r < m_; ++r) {
            sign_[r] = rhs[r] < 0 ? -1.0 : 1.0;
            b_[r] = std::fabs(rhs[r]);
        }
    }

    double LeastInfeasibility()
    {
        for (int r = 0; r < m_; ++r) {
            basis_[r] = columns_ + r;
            for (int c = 0; c < m_; ++c)
                inverse_[r][c] = r == c ? 1.0 : 0.0;
            x_[r] = b_[r];
        }
        bool bland = false;
        int degenerate = 0;
        for (int step = 0;; ++step) {
            if (step == StepLimit)
                return -1;
            if (step > 0 && step % RefactorEvery == 0 && !Refactor())
                return -1;

            double prices[MaxRows];
            for (int c = 0; c < m_; ++c) {
                double sum = 0.0;
                for (int r = 0; r < m_; ++r) {
                    if (basis_[r] >= columns_)
                        sum += inverse_[r][c];
                }
                prices[c] = sum;
            }

            const int entering = Entering(prices, bland);
            if (entering < 0)
                break;

            double a[MaxRows];
            double u[MaxRows];
            Column(entering, a);
            for (int r = 0; r < m_; ++r) {
                double sum = 0.0;
                for (int c = 0; c < m_; ++c)
                    sum += inverse_[r][c] * a[c];
                u[r] = sum;
            }

            int leaving = -1;
            double theta = std::numeric_limits<double>::infinity();
            for (int r = 0; r < m_; ++r) {
                if (u[r] <= PivotTolerance)
                    continue;
                const double ratio = x_[r] / u[r];
                bool better = ratio < theta;
                if (ratio == theta && leaving >= 0) {
                    // Ties: Bland's rule takes the lowest variable; otherwise
                    // an artificial leaves first, then the larger pivot.
                    if (bland)
                        better = basis_[r] < basis_[leaving];
                    else if ((basis_[r] >= columns_) != (basis_[leaving] >= columns_))
                        better = basis_[r] >= columns_;
                    else
                        better = u[r] > u[leaving];
                }
                if (better) {
                    theta = ratio;
                    leaving = r;
                }
            }
            // A column that lowers the sum without bound cannot exist in
            // the first phase; only rounding can make one.
            if (leaving < 0)
                return -1;

            degenerate = theta > 0 ? 0 : degenerate + 1;
            if (degenerate > DegenerateStepsBeforeBland)
                bland = true;

            for (int r = 0; r < m_; ++r) {
                if (r != leaving)
                    x_[r] = std::max(0.0, x_[r] - theta * u[r]);
            }
            x_[leaving] = theta;
            const double pivot = u[leaving];
            for (int c = 0; c < m_; ++c)
                inverse_[leaving][c] /= pivot;
            for (int r = 0; r < m_; ++r) {
                if (r == leaving || u[r] == 0)
                    continue;
                const double f = u[r];
                for (int c = 0; c < m_; ++c)
                    inverse_[r][c] -= f * inverse_[leaving][c];
            }
            if (basis_[leaving] < columns_)
                inBasis_[size_t(basis_[leaving])] = 0;
            basis_[leaving] = entering;
            inBasis_[size_t(entering)] = 1;
        }

        double sum = 0.0;
        for (int r = 0; r < m_; ++r) {
            if (basis_[r] >= columns_)
                sum += x_[r];
        }
        return sum;
    }

    // The size of the right-hand side, the scale of the least sum.
    double RightHandSize() const
    {
        double size = 0.0;
        for (int r = 0; r < m_; ++r)
            size += b_[r];
        return size;
    }

private:
    // Column i of the sign-adjusted system; artificials are the unit columns.
    void Column(int i, double *out) const
    {
        if (i >= columns_) {
            for (int r = 0; r < m_; ++r)
                out[r] = r == i - columns_ ? 1.0 : 0.0;
            return;
        }
        column_(i, out);
        for (int r = 0; r < m_; ++r)
            out[r] *= sign_[r];
    }

    // The entering column: the most negative reduced cost (Dantzig), or
    // under Bland's rule the first negative one; -1 when none is negative.
    int Entering(const double *prices, bool bland) const
    {
        int entering = -1;
        double best = -PriceTolerance;
        double a[MaxRows];
        for (int i = 0; i < columns_; ++i) {
            if (inBasis_[size_t(i)])
                continue;
            Column(i, a);
            double reduced = 0.0;
            for (int r = 0; r < m_; ++r)
                reduced -= prices[r] * a[r];
            if (reduced < best) {
                entering = i;
                if (bland)
                    break;
                best = reduced;
            }
        }
        return entering;
    }

    // Inverts the basis by Gauss-Jordan elimination with partial pivoting
    // and recomputes the basic values from it.
    bool Refactor()
    {
        double work[MaxRows][2 * MaxRows];
        double a[MaxRows];
        for (int c = 0; c < m_; ++c) {
            Column(basis_[c], a);
            for (int r = 0; r < m_; ++r)
                work[r][c] = a[r];
        }
        for (int r = 0; r < m_; ++r) {
            for (int c = 0; c < m_; ++c)
                work[r][m_ + c] = r == c ? 1.0 : 0.0;
        }
        for (int c = 0; c < m_; ++c) {
            int pivotRow = c;
            for (int r = c + 1; r < m_; ++r) {
                if (std::fabs(work[r][c]) > std::fabs(work[pivotRow][c]))
                    pivotRow = r;
            }
            if (!(std::fabs(work[pivotRow][c]) > 1e-13))
                return false;
            if (pivotRow != c) {
                for (int j = 0; j < 2 * m_; ++j)
                    std::swap(work[c][j], work[pivotRow][j]);
            }
            const double pivot = work[c][c];
            for (int j = 0; j < 2 * m_; ++j)
                work[c][j] /= pivot;
            for (int r = 0; r < m_; ++r) {
                if (r == c || work[r][c] == 0)
                    continue;
                const double f = work[r][c];
                for (int j = 0; j < 2 * m_; ++j)
                    work[r][j] -= f * work[c][j];
            }
        }
        for (int r = 0; r < m_; ++r) {
            double sum = 0.0;
            for (int c = 0; c < m_; ++c) {
                inverse_[r][c] = work[r][m_ + c];
                sum += inverse_[r][c] * b_[c];
            }
            x_[r] = std::max(0.0, sum);
        }
        return true;
    }

    int m_;
    int columns_;
    ColumnOf column_;
    std::vector<char> inBasis_;
    double sign_[MaxRows] = {};
    double b_[MaxRows] = {};
    double x_[MaxRows] = {};
    int basis_[MaxRows] = {};
    double inverse_[MaxRows][MaxRows] = {};
};

// Whether weights exist: true, false, or -1 for a search that did not end.
template <typename ColumnOf>
int WeightsExist(int m, int columns, const double *rhs, ColumnOf column)
{
    PhaseOne<ColumnOf> search(m, columns, rhs, column);
    const double least = search.LeastInfeasibility();
    if (least < 0)
        return -1;
    return least <= FeasibleTolerance * std::max(1.0, search.RightHandSize()) ? 1 : 0;
}

}  // namespace

Separation FindSeparation(const std::vector<double> &rows, const std::vector<double> &y, int n, int k)
{
    if (n < 1 || k < 1 || k >= MaxRows)
        return Separation::Undetermined;

    double scale[MaxRows];
    for (int j = 0; j < k; ++j) {
        double largest = 0.0;
        for (int i = 0; i < n; ++i)
            largest = std::max(largest, std::fabs(rows[size_t(i) * size_t(k) + size_t(j)]));
        scale[j] = largest > 0 ? 1 / largest : 1.0;
    }
    // a(i) = s(i) x(i), column by column scaled.
    const auto signedRow = [&](int i, double *out) {
        const double s = y[size_t(i)] == 1 ? 1.0 : -1.0;
        const double *x = rows.data() + size_t(i) * size_t(k);
        for (int j = 0; j < k; ++j)
            out[j] = s * (x[j] * scale[j]);
    };

    // Stiemke: weights w(i) = 1 + v(i), v >= 0, with the sum of w(i) a(i)
    // = 0, that is M v = -(the sum of the a(i)).
    double rhs[MaxRows] = {};
    double a[MaxRows];
    for (int i = 0; i < n; ++i) {
        signedRow(i, a);
        for (int j = 0; j < k; ++j)
            rhs[j] -= a[j];
    }
    const int overlap = WeightsExist(k, n, rhs, signedRow);
    if (overlap < 0)
        return Separation::Undetermined;
    if (overlap == 1)
        return Separation::None;

    // Gordan: weights w >= 0 summing to 1 with the sum of w(i) a(i) = 0.
    const auto withOne = [&](int i, double *out) {
        signedRow(i, out);
        out[k] = 1.0;
    };
    double unit[MaxRows] = {};
    unit[k] = 1.0;
    const int notComplete = WeightsExist(k + 1, n, unit, withOne);
    if (notComplete < 0)
        return Separation::Undetermined;
    return notComplete == 1 ? Separation::QuasiComplete : Separation::Complete;
}

}  // namespace veltrona
