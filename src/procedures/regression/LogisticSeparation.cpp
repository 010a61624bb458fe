#include "procedures/regression/LogisticSeparation.h"

#include "procedures/regression/Quadruple.h"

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
// Partial pricing prices at least this many columns a step, or this share
// of them (1 / PricingSections) when that is more.
constexpr int PricingSection = 1000;
constexpr int PricingSections = 64;

// The tolerances of the simplex method in its arithmetic: a reduced cost
// below -price prices a column in, a pivot must be above pivot, a sum of
// artificials at most feasible times the size of the right-hand side counts
// as 0 (the weights exist), and a basis whose elimination meets a pivot of
// at most singular is lost to rounding. In quadruple precision they resolve
// margins that double's hide, on the same columns.
template <typename Real>
struct SimplexTolerances;

template <>
struct SimplexTolerances<double>
{
    static constexpr double price = 1e-11;
    static constexpr double pivot = 1e-9;
    static constexpr double feasible = 1e-10;
    static constexpr double singular = 1e-13;
};

#ifdef VELTRONA_FLOAT128
template <>
struct SimplexTolerances<Quadruple>
{
    static constexpr double price = 1e-25;
    static constexpr double pivot = 1e-22;
    static constexpr double feasible = 1e-24;
    static constexpr double singular = 1e-27;
};
#endif
// A case lies clearly off the boundary of a separating direction d when
// d·a(i) is above this share of the largest |d·a(i)|: far above the
// rounding of the sum.
constexpr double BoundaryShare = 1e-9;

// Columns are priced this many at a time.
constexpr int PriceBlock = 256;

// The reduced costs of `count` columns from `first` on, one at a time from
// column(i, out): reduced(t) = 0 - the sum over the rows r of prices(r)
// (a(r) sign(r)), the terms taken in row order.
template <typename ColumnOf, typename Real = double>
struct ColumnByColumn
{
    ColumnOf column;
    int m;

    void operator()(int first, int count, const Real *prices, const Real *sign, Real *reduced) const
    {
        Real a[MaxRows];
        for (int t = 0; t < count; ++t) {
            column(first + t, a);
            Real sum = 0;
            for (int r = 0; r < m; ++r)
                sum -= prices[r] * (a[r] * sign[r]);
            reduced[t] = sum;
        }
    }
};

// The first phase of the simplex method (revised form, dense basis inverse)
// for M w = b, w >= 0, with M of m rows and `columns` columns given by
// column(i, out) and priced a block at a time by price(first, count,
// prices, sign, reduced) as ColumnByColumn prices them, in the arithmetic
// Real. It minimizes the sum of one artificial variable per row and returns
// that least sum, or -1 when the step limit is reached or the basis is lost
// to rounding.
template <typename ColumnOf, typename PriceOf, typename Real = double>
class PhaseOne
{
public:
    PhaseOne(int m, int columns, const Real *rhs, ColumnOf column, PriceOf price)
        : m_(m), columns_(columns), column_(column), price_(price), inBasis_(size_t(columns), 0)
    {
        for (int r = 0; r < m_; ++r) {
            sign_[r] = rhs[r] < 0 ? -1.0 : 1.0;
            b_[r] = Magnitude(rhs[r]);
        }
    }

    Real LeastInfeasibility()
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

            Real prices[MaxRows];
            Prices(prices);

            const int entering = Entering(prices, bland);
            if (entering < 0)
                break;

            Real a[MaxRows];
            Real u[MaxRows];
            Column(entering, a);
            for (int r = 0; r < m_; ++r) {
                Real sum = 0.0;
                for (int c = 0; c < m_; ++c)
                    sum += inverse_[r][c] * a[c];
                u[r] = sum;
            }

            int leaving = -1;
            Real theta = Real(std::numeric_limits<double>::infinity());
            for (int r = 0; r < m_; ++r) {
                if (u[r] <= Real(SimplexTolerances<Real>::pivot))
                    continue;
                const Real ratio = x_[r] / u[r];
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
                    x_[r] = std::max(Real(0), x_[r] - theta * u[r]);
            }
            x_[leaving] = theta;
            const Real pivot = u[leaving];
            for (int c = 0; c < m_; ++c)
                inverse_[leaving][c] /= pivot;
            for (int r = 0; r < m_; ++r) {
                if (r == leaving || u[r] == 0)
                    continue;
                const Real f = u[r];
                for (int c = 0; c < m_; ++c)
                    inverse_[r][c] -= f * inverse_[leaving][c];
            }
            if (basis_[leaving] < columns_)
                inBasis_[size_t(basis_[leaving])] = 0;
            basis_[leaving] = entering;
            inBasis_[size_t(entering)] = 1;
        }

        Real sum = 0.0;
        for (int r = 0; r < m_; ++r) {
            if (basis_[r] >= columns_)
                sum += x_[r];
        }
        return sum;
    }

    // After a search with a least sum above 0: a direction d with d·M(i)
    // >= 0 for every column i of M (to the pricing tolerance) and d·b > 0,
    // from the prices of the last basis (Farkas).
    void Direction(Real *d) const
    {
        Real prices[MaxRows];
        Prices(prices);
        for (int r = 0; r < m_; ++r)
            d[r] = -prices[r] * sign_[r];
    }

    // The size of the right-hand side, the scale of the least sum.
    Real RightHandSize() const
    {
        Real size = 0.0;
        for (int r = 0; r < m_; ++r)
            size += b_[r];
        return size;
    }

private:
    // The prices of the basis: for each row, the sum of the basis inverse's
    // rows that belong to artificials.
    void Prices(Real *prices) const
    {
        for (int c = 0; c < m_; ++c) {
            Real sum = 0.0;
            for (int r = 0; r < m_; ++r) {
                if (basis_[r] >= columns_)
                    sum += inverse_[r][c];
            }
            prices[c] = sum;
        }
    }

    // Column i of the sign-adjusted system; artificials are the unit columns.
    void Column(int i, Real *out) const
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

    // The entering column: -1 when no reduced cost is negative. Under
    // Bland's rule the first negative one. Otherwise the most negative
    // (Dantzig) among a section of the columns (partial pricing): the scan
    // goes on from where the last one stopped, round the columns, and stops
    // once it has priced a section's worth and found a candidate. With many
    // cases a step then prices a small share of them; a full round without
    // a candidate is what ends the search.
    int Entering(const Real *prices, bool bland)
    {
        int entering = -1;
        Real best = -Real(SimplexTolerances<Real>::price);
        Real reduced[PriceBlock];
        const int section = bland ? columns_ : std::max(PricingSection, columns_ / PricingSections);
        int i = bland ? 0 : next_;
        int priced = 0;
        while (priced < columns_ && !(entering >= 0 && (bland || priced >= section))) {
            // The block runs to the end of the columns at most.
            const int count = std::min({PriceBlock, columns_ - i, columns_ - priced});
            price_(i, count, prices, sign_, reduced);
            for (int t = 0; t < count; ++t) {
                if (entering >= 0 && (bland || priced >= section))
                    break;
                const int column = i;
                i = i + 1 == columns_ ? 0 : i + 1;
                ++priced;
                if (inBasis_[size_t(column)])
                    continue;
                if (reduced[t] < best) {
                    entering = column;
                    best = bland ? best : reduced[t];
                }
            }
        }
        next_ = i;
        return entering;
    }

    // Inverts the basis by Gauss-Jordan elimination with partial pivoting
    // and recomputes the basic values from it.
    bool Refactor()
    {
        Real work[MaxRows][2 * MaxRows];
        Real a[MaxRows];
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
                if (Magnitude(work[r][c]) > Magnitude(work[pivotRow][c]))
                    pivotRow = r;
            }
            if (!(Magnitude(work[pivotRow][c]) > Real(SimplexTolerances<Real>::singular)))
                return false;
            if (pivotRow != c) {
                for (int j = 0; j < 2 * m_; ++j)
                    std::swap(work[c][j], work[pivotRow][j]);
            }
            const Real pivot = work[c][c];
            for (int j = 0; j < 2 * m_; ++j)
                work[c][j] /= pivot;
            for (int r = 0; r < m_; ++r) {
                if (r == c || work[r][c] == 0)
                    continue;
                const Real f = work[r][c];
                for (int j = 0; j < 2 * m_; ++j)
                    work[r][j] -= f * work[c][j];
            }
        }
        for (int r = 0; r < m_; ++r) {
            Real sum = 0.0;
            for (int c = 0; c < m_; ++c) {
                inverse_[r][c] = work[r][m_ + c];
                sum += inverse_[r][c] * b_[c];
            }
            x_[r] = std::max(Real(0), sum);
        }
        return true;
    }

    int m_;
    int columns_;
    ColumnOf column_;
    PriceOf price_;
    std::vector<char> inBasis_;
    int next_ = 0;  // where the next partial pricing starts
    Real sign_[MaxRows] = {};
    Real b_[MaxRows] = {};
    Real x_[MaxRows] = {};
    int basis_[MaxRows] = {};
    Real inverse_[MaxRows][MaxRows] = {};
};

// Whether weights exist: true, false, or -1 for a search that did not end,
// by the simplex method in the arithmetic Real. When they do not and
// direction is given, it receives the direction of PhaseOne::Direction.
template <typename Real = double, typename ColumnOf, typename PriceOf>
int WeightsExist(int m, int columns, const Real *rhs, ColumnOf column, PriceOf price, Real *direction = nullptr)
{
    PhaseOne<ColumnOf, PriceOf, Real> search(m, columns, rhs, column, price);
    const Real least = search.LeastInfeasibility();
    if (least < 0)
        return -1;
    if (least <= Real(SimplexTolerances<Real>::feasible) * std::max(Real(1), search.RightHandSize()))
        return 1;
    if (direction != nullptr)
        search.Direction(direction);
    return 0;
}

// Gordan's weights for the columns of signed rows given: w >= 0 summing to
// 1 with the sum of w(i) a(i) = 0, a(i) of k values.
template <typename RowOf>
int GordanWeightsExist(int k, int columns, RowOf signedRow)
{
    const auto withOne = [&](int i, double *out) {
        signedRow(i, out);
        out[k] = 1.0;
    };
    double unit[MaxRows] = {};
    unit[k] = 1.0;
    return WeightsExist(k + 1, columns, unit, withOne, ColumnByColumn<decltype(withOne)>{withOne, k + 1});
}

// Four doubles as one value (a GNU vector), at any address of a double;
// each operation acts on every lane alone, so a lane's result is the same
// to the bit as the scalar one.
constexpr int Lanes = 4;
typedef double Quad __attribute__((vector_size(Lanes * sizeof(double)), aligned(sizeof(double)), __may_alias__));

// s = +1 for an outcome of 1, -1 for any other, without a branch: the
// outcomes follow no pattern a branch could predict.
inline double OutcomeSign(double y)
{
    return 2.0 * double(y == 1) - 1.0;
}

// The largest magnitude of each X column of x, and the sums over the cases
// of s(i) x(i) in case order, in one pass for every four columns: a lane
// a column. A lane past the last column repeats it and is not kept.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void LargestAndSignedSums(const CentredColumns &x, const double *y, double *largestOf, double *signedSums)
{
    for (int j = 1; j < x.k; j += Lanes) {
        const double *v[Lanes];
        double centre[Lanes];
        double correction[Lanes];
        for (int c = 0; c < Lanes; ++c) {
            const int column = std::min(j + c, x.k - 1);
            v[c] = x.values[column];
            centre[c] = x.centre[column];
            correction[c] = x.correction[column];
        }
        const Quad centreQ = {centre[0], centre[1], centre[2], centre[3]};
        const Quad correctionQ = {correction[0], correction[1], correction[2], correction[3]};
        Quad largest = {0.0, 0.0, 0.0, 0.0};
        Quad sums = {0.0, 0.0, 0.0, 0.0};
        for (int i = 0; i < x.n; ++i) {
            const double s = OutcomeSign(y[i]);
            const Quad values = {v[0][i], v[1][i], v[2][i], v[3][i]};
            const Quad value = (values - centreQ) - correctionQ;
            const Quad magnitude = value < 0 ? -value : value;
            largest = largest < magnitude ? magnitude : largest;
            sums += s * value;
        }
        for (int c = 0; c < Lanes && j + c < x.k; ++c) {
            largestOf[j + c] = largest[c];
            signedSums[j + c] = sums[c];
        }
    }
}

// The block pricing of ColumnByColumn for the cases of a centred design as
// their signed rows: a(0) = s, a(j) = s (x(j) scale(j)) for s = +1 where y
// is 1 and -1 elsewhere. The design is read column by column over the
// block, each reduced cost still taking its terms in row order.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
void PriceSignedCases(const CentredColumns &x, const double *scale, const double *y, int first, int count,
                      const double *prices, const double *sign, double *reduced)
{
    double s[PriceBlock];
    int t = 0;
    for (; t + Lanes <= count; t += Lanes) {
        const Quad yq = *reinterpret_cast<const Quad *>(y + first + t);
        const Quad sq = yq == 1 ? Quad{1.0, 1.0, 1.0, 1.0} : Quad{-1.0, -1.0, -1.0, -1.0};
        *reinterpret_cast<Quad *>(s + t) = sq;
        Quad sum = {0.0, 0.0, 0.0, 0.0};
        sum -= prices[0] * (sq * sign[0]);
        *reinterpret_cast<Quad *>(reduced + t) = sum;
    }
    for (; t < count; ++t) {
        s[t] = OutcomeSign(y[first + t]);
        double sum = 0.0;
        sum -= prices[0] * (s[t] * sign[0]);
        reduced[t] = sum;
    }
    for (int j = 1; j < x.k; ++j) {
        const double *v = x.values[j] + first;
        const double centre = x.centre[j];
        const double correction = x.correction[j];
        const double factor = scale[j];
        const double price = prices[j];
        const double rowSign = sign[j];
        t = 0;
        for (; t + Lanes <= count; t += Lanes) {
            const Quad vq = *reinterpret_cast<const Quad *>(v + t);
            const Quad sq = *reinterpret_cast<const Quad *>(s + t);
            Quad &rq = *reinterpret_cast<Quad *>(reduced + t);
            rq -= price * ((sq * (((vq - centre) - correction) * factor)) * rowSign);
        }
        for (; t < count; ++t)
            reduced[t] -= price * ((s[t] * (((v[t] - centre) - correction) * factor)) * rowSign);
    }
}

// The search decides in double with tolerances, and where the X are
// nearly collinear its direction need not separate anything. So a
// separation is claimed only for a direction checked to put every case on
// its side or on the boundary, and one case strictly on its side, for the
// values as read: case i's side is the sign of s(i) f(i), f(i) = w(0) +
// the sum of w(j) ((x(j) - centre(j)) - correction(j)), with the w held in
// quadruple precision. f is formed in double with a bound on its error
// first, and where that cannot tell its sign, in quadruple precision; a
// case whose f even that cannot tell from 0 touches the boundary. (The
// groups can then overlap by no more than a hair far below the rounding of
// the values themselves.)
// Case i's deviation in column j, (x(j) - centre(j)) - correction(j), in
// quadruple precision.
inline Quadruple FineDeviation(const CentredColumns &x, int j, int i)
{
    return (Quadruple(x.values[j][i]) - x.centre[j]) - x.correction[j];
}

// Case i's row on the columns scaled by scale, the constant's 1 first, in
// quadruple precision.
inline void FineRow(const CentredColumns &x, const double *scale, int i, Quadruple *row)
{
    row[0] = 1;
    for (int j = 1; j < x.k; ++j)
        row[j] = FineDeviation(x, j, i) * scale[j];
}

class SeparationCheck
{
public:
    SeparationCheck(const CentredColumns &x, const double *scale, const std::vector<double> &y)
        : x_(x), scale_(scale), y_(y)
    {
    }

    // Whether d, on the scaled columns as the search holds them, puts every
    // case on its side or on the boundary, and one strictly on its side.
    bool Separates(const Quadruple *d) const
    {
        Quadruple w[MaxRows];
        double rounded[MaxRows];
        ReadDirection(d, w, rounded);
        bool strictly = false;
        for (int i = 0; i < x_.n; ++i) {
            const int side = Side(w, rounded, i);
            if (side < 0)
                return false;
            strictly = strictly || side > 0;
        }
        return strictly;
    }

    // Whether the d nearest to d that lies on the boundary of every case in
    // `boundary` separates the groups; d becomes that one.
    bool SeparatesOffBoundary(Quadruple *d, const std::vector<int> &boundary) const
    {
        return !boundary.empty() && OffBoundary(d, boundary) && Separates(d);
    }

    // The cases whose f along d is within TouchShare of 0, relative to the
    // magnitudes of its terms on the centred values the search saw.
    std::vector<int> Touching(const Quadruple *d) const
    {
        Quadruple w[MaxRows];
        double rounded[MaxRows];
        ReadDirection(d, w, rounded);
        std::vector<int> touching;
        for (int i = 0; i < x_.n; ++i) {
            Quadruple f = w[0];
            double size = std::fabs(rounded[0]);
            for (int j = 1; j < x_.k; ++j) {
                const Quadruple deviation = FineDeviation(x_, j, i);
                f += w[j] * deviation;
                size += std::fabs(rounded[j]) * (std::fabs(double(deviation)) + std::fabs(x_.correction[j]));
            }
            if (Magnitude(f) <= Quadruple(TouchShare * size))
                touching.push_back(i);
        }
        return touching;
    }

private:

    // +1 or -1 for a case on the side of its outcome or the other, 0 for a
    // case on the boundary; w(j) = d(j) scale(j).
    int Side(const Quadruple *w, const double *rounded, int i) const
    {
        constexpr double unit = std::numeric_limits<double>::epsilon() / 2;
        const int k = x_.k;
        // Each difference, product and sum rounds by at most a unit of its
        // result, and so does each w rounded to double: f in double is off
        // by at most (k + 5) units of the sum of the magnitudes of its terms.
        double f = rounded[0];
        double size = std::fabs(rounded[0]);
        for (int j = 1; j < k; ++j) {
            const double v = x_.values[j][i];
            f += rounded[j] * ((v - x_.centre[j]) - x_.correction[j]);
            size += std::fabs(rounded[j]) * (std::fabs(v) + std::fabs(x_.centre[j]) + std::fabs(x_.correction[j]));
        }
        const double s = y_[size_t(i)] == 1 ? 1.0 : -1.0;
        const double bound = 2 * (k + 5) * unit * size + std::numeric_limits<double>::min();
        if (s * f > bound)
            return 1;
        if (s * f < -bound)
            return -1;
        Quadruple exact = w[0];
        for (int j = 1; j < k; ++j)
            exact += w[j] * FineDeviation(x_, j, i);
        const Quadruple fine = Quadruple(2 * (k + 5) * QuadrupleUnit) * size + std::numeric_limits<double>::min();
        if (s * exact > fine)
            return 1;
        if (s * exact < -fine)
            return -1;
        return 0;
    }

    // w(j) = d(j) scale(j), and the same rounded to double.
    void ReadDirection(const Quadruple *d, Quadruple *w, double *rounded) const
    {
        w[0] = d[0];
        for (int j = 1; j < x_.k; ++j)
            w[j] = d[j] * scale_[j];
        for (int j = 0; j < x_.k; ++j)
            rounded[j] = double(w[j]);
    }

    // Takes from d its part in the span of the boundary cases' rows, found
    // by Gram-Schmidt in quadruple precision: a row that the rows before it
    // reproduce to the rounding of the arithmetic adds nothing. False when
    // the rows span every direction, or nothing of d is left.
    bool OffBoundary(Quadruple *d, const std::vector<int> &boundary) const
    {
        const int k = x_.k;
        Quadruple basis[MaxRows][MaxRows];
        int rank = 0;
        for (int i : boundary) {
            Quadruple row[MaxRows];
            FineRow(x_, scale_, i, row);
            const Quadruple length = Norm(row);
            // Twice, so that the rounding of the first leaves no part of
            // the basis behind.
            for (int pass = 0; pass < 2; ++pass) {
                for (int b = 0; b < rank; ++b)
                    Subtract(row, basis[b]);
            }
            const Quadruple rest = Norm(row);
            if (!(rest > Quadruple(DependentRow) * length))
                continue;
            if (rank + 1 == k)
                return false;
            for (int j = 0; j < k; ++j)
                basis[rank][j] = row[j] / rest;
            ++rank;
        }
        const Quadruple length = Norm(d);
        for (int pass = 0; pass < 2; ++pass) {
            for (int b = 0; b < rank; ++b)
                Subtract(d, basis[b]);
        }
        return Norm(d) > Quadruple(DependentRow) * length;
    }

    // v less its part along the unit vector u.
    void Subtract(Quadruple *v, const Quadruple *u) const
    {
        Quadruple along = 0;
        for (int j = 0; j < x_.k; ++j)
            along += v[j] * u[j];
        for (int j = 0; j < x_.k; ++j)
            v[j] -= along * u[j];
    }

    Quadruple Norm(const Quadruple *v) const
    {
        Quadruple sum = 0;
        for (int j = 0; j < x_.k; ++j)
            sum += v[j] * v[j];
        return SquareRoot(sum);
    }

    // A row whose part outside the span of the rows before it is below this
    // share of its length lies in that span: far above the rounding of
    // quadruple precision, far below any difference of values in double.
    static constexpr double DependentRow = 1e-24;
    // A case this close to the boundary of a direction of the search in
    // quadruple precision, relative to the magnitudes of its terms, lies on
    // it but for that search's rounding, even through a basis far from
    // orthogonal; yet far closer than values read as doubles can differ.
    static constexpr double TouchShare = 1e-20;

    const CentredColumns &x_;
    const double *scale_;
    const std::vector<double> &y_;
};

}  // namespace

Separation FindSeparation(const CentredColumns &x, const std::vector<double> &y)
{
    const int n = x.n;
    const int k = x.k;
    if (n < 1 || k < 1 || k >= MaxRows)
        return Separation::Undetermined;

    // The largest magnitude of each column, and the sums of s(i) x(i),
    // four columns a pass.
    double largestOf[MaxRows] = {};
    double signedSums[MaxRows] = {};
    for (int i = 0; i < n; ++i)
        signedSums[0] += OutcomeSign(y[size_t(i)]);
    LargestAndSignedSums(x, y.data(), largestOf, signedSums);
    double scale[MaxRows];
    scale[0] = 1.0;
    for (int j = 1; j < k; ++j)
        scale[j] = largestOf[j] > 0 ? 1 / largestOf[j] : 1.0;
    // a(i) = s(i) x(i), column by column scaled.
    const auto signedRow = [&](int i, double *out) {
        const double s = OutcomeSign(y[size_t(i)]);
        out[0] = s;
        for (int j = 1; j < k; ++j)
            out[j] = s * (x.Value(j, i) * scale[j]);
    };

    // Stiemke: weights w(i) = 1 + v(i), v >= 0, with the sum of w(i) a(i)
    // = 0, that is M v = -(the sum of the a(i)).
    double rhs[MaxRows] = {};
    for (int j = 0; j < k; ++j)
        rhs[j] = -(signedSums[j] * scale[j]);
    double d[MaxRows];
    const auto priceCases = [&](int first, int count, const double *prices, const double *sign, double *reduced) {
        PriceSignedCases(x, scale, y.data(), first, count, prices, sign, reduced);
    };
    const int overlap = WeightsExist(k, n, rhs, signedRow, priceCases, d);
    if (overlap < 0)
        return Separation::Undetermined;
    if (overlap == 1)
        return Separation::None;

    // The groups are separated, along d at least quasi-completely. The
    // cases on its boundary, those with d·a(i) not clearly above 0, decide
    // the kind: the others lie strictly on their side of d, so all cases
    // are completely separated exactly when the boundary's are (d plus a
    // small multiple of a direction that separates those does it), and
    // Gordan's weights on the boundary's cases serve for all.
    std::vector<int> boundary;
    std::vector<double> along(size_t(n), 0.0);
    double largest = 0.0;
    // d·a(i) as the pricing forms 0 - the sum of (-d(j)) (a(j) 1), which
    // is the same to the bit.
    double minusD[MaxRows];
    double ones[MaxRows];
    for (int j = 0; j < k; ++j) {
        minusD[j] = -d[j];
        ones[j] = 1.0;
    }
    for (int first = 0; first < n; first += PriceBlock)
        priceCases(first, std::min(PriceBlock, n - first), minusD, ones, along.data() + first);
    for (int i = 0; i < n; ++i)
        largest = std::max(largest, std::fabs(along[size_t(i)]));
    for (int i = 0; i < n; ++i) {
        if (!(along[size_t(i)] > BoundaryShare * largest))
            boundary.push_back(i);
    }
    // Where the direction does not stand the check, the search is taken
    // again in quadruple precision, whose tolerances see margins far below
    // double's; its direction is checked in turn.
    const SeparationCheck check(x, scale, y);
    Quadruple direction[MaxRows];
    for (int j = 0; j < k; ++j)
        direction[j] = d[j];
    if (!check.Separates(direction) && !check.SeparatesOffBoundary(direction, boundary)) {
#ifdef VELTRONA_FLOAT128
        // The rows formed in quadruple precision too, so that cases that
        // tie as read still tie.
        const auto fineRow = [&](int i, Quadruple *out) {
            FineRow(x, scale, i, out);
            const Quadruple s = OutcomeSign(y[size_t(i)]);
            for (int j = 0; j < k; ++j)
                out[j] = s * out[j];
        };
        Quadruple fineRhs[MaxRows] = {};
        for (int i = 0; i < n; ++i) {
            Quadruple a[MaxRows];
            fineRow(i, a);
            for (int j = 0; j < k; ++j)
                fineRhs[j] -= a[j];
        }
        Quadruple fine[MaxRows];
        const int fineOverlap = WeightsExist<Quadruple>(k, n, fineRhs, fineRow,
                                                        ColumnByColumn<decltype(fineRow), Quadruple>{fineRow, k}, fine);
        // Its direction is taken off the boundary of the cases it leaves
        // within that search's rounding.
        if (fineOverlap != 0 || !(check.Separates(fine) || check.SeparatesOffBoundary(fine, check.Touching(fine))))
            return Separation::None;
#else
        return Separation::None;
#endif
    }
    const auto boundaryRow = [&](int i, double *out) { signedRow(boundary[size_t(i)], out); };
    const int notComplete = GordanWeightsExist(k, int(boundary.size()), boundaryRow);
    if (notComplete < 0)
        return Separation::Undetermined;
    return notComplete == 1 ? Separation::QuasiComplete : Separation::Complete;
}

Separation FindSeparation(const std::vector<double> &rows, const std::vector<double> &y, int n, int k)
{
    if (n < 1 || k < 1 || k >= MaxRows)
        return Separation::Undetermined;
    // Column by column, the constant's 1 left out.
    std::vector<std::vector<double>> columns(static_cast<size_t>(k));
    CentredColumns x;
    x.n = n;
    x.k = k;
    for (int j = 1; j < k; ++j) {
        columns[size_t(j)].resize(size_t(n));
        for (int i = 0; i < n; ++i)
            columns[size_t(j)][size_t(i)] = rows[size_t(i) * size_t(k) + size_t(j)];
        x.values[j] = columns[size_t(j)].data();
    }
    return FindSeparation(x, y);
}

}  // namespace veltrona
