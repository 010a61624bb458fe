#include "procedures/regression/LogisticRegression.h"

#include "base/NumberText.h"
#include "output/ReportFormat.h"
#include "procedures/regression/CentredProducts.h"
#include "procedures/regression/ChunkedSums.h"
#include "procedures/regression/ConjugateGradient.h"
#include "procedures/regression/JacobiInverse.h"
#include "procedures/regression/LogisticSeparation.h"
#include "procedures/regression/ModelLines.h"
#include "procedures/regression/Quadruple.h"
#include "stats/Distributions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <type_traits>
#include <utility>

namespace veltrona {

namespace {

// Newton steps at most.
constexpr int MaxSteps = 200;
// Halvings of one step at most; far fewer leave it below the rounding of
// the coefficients.
constexpr int MaxHalvings = 60;
// The Newton decrement g'H^-1 g at which the point is the maximum: no
// coefficient is then more than sqrt(1e-30) = 1e-15 of its standard error
// away from it. (A flat likelihood needs that much: its standard errors
// change with the last digits of the coefficients.)
constexpr double ConvergedDecrement = 1e-30;
// Below this decrement the rise of the likelihood that a step brings can be
// lost in its rounding, so a step that leaves the likelihood within that
// rounding is taken when it lowers the decrement. (Where the maximum lies
// far out along a direction in which cases are fitted close to 0 or 1, the
// decrement falls only by a constant factor a step; elsewhere it falls to
// about C times its square, with C the rate of the last two.) Below the
// noise level the decrement must fall to a quarter at least; less is the
// noise of rounding.
constexpr double QuadraticDecrement = 1e-6;
constexpr double NoiseDecrement = 1e-20;
constexpr double QuadraticCut = 4;
// A point of at most this decrement from which the next step would reach
// the one above, and which that step would move by less than
// NegligibleStep (its components summed, on the standardized X), is taken
// as the maximum without that step.
constexpr double NearlyConvergedDecrement = 1e-22;
constexpr double NegligibleStep = 1e-10;
// A full step from a point of at most this decrement that neither raises
// the likelihood nor brings the point closer by the score is lost in the
// rounding of the sums: the point is within 1e-6 standard errors of the
// maximum, which is as close as the sums can tell.
constexpr double FloorDecrement = 1e-12;
// The rounding of a log likelihood summed over n cases, relative to its
// size plus n.
constexpr double LikelihoodRounding = 1e-12;
// A fit of at most this many cases (the default data limit), or one whose
// scaled information has eigenvalues further apart than this ratio, is
// finished in long double; a larger one is finished so where the figures
// of its double passes are not assured.
constexpr int LongDoubleCases = 2000;
constexpr double IllConditioned = 1e-6;
// By this many steps a fit whose maximum exists has come close to it and
// its steps shrink; steps that do not call for the separation search. So
// do steps that grow after the first few, as they do when separated groups
// drive the coefficients away.
constexpr int SlowSteps = 6;
constexpr int GrowingSteps = 3;
// The largest linear predictor the exponential of the score and the
// information sees: e^200 and (1 + e^200)^2 stay finite.
constexpr double PredictorCap = 200;
constexpr int FewestCases = 5;
constexpr int MostCoefficients = MaxXColumns + 1;
// A fitted probability within about 1e-13 of 0 or 1.
constexpr double ExtremePredictor = 30;

const QString LogTitle = QStringLiteral("Logistic");

// The X variables of a fit centred and scaled, z = d / spread with the
// deviations d = (x - centre) - correction: the centre is the plain mean
// and the correction the mean of the deviations from it, so that a variable
// far from 0 loses no digits; the spread is the root mean square of d. On z
// a variable of large values, one far from 0 with a small spread and one of
// ordinary size look alike to the fit, and separated groups show as such
// to the separation search whatever the scale of X. The deviations are
// formed where they are read, pass by pass, always the same way.
struct Standardized
{
    CentredColumns x;  // the X variables as entered, and their centres
    double spread[MostCoefficients] = {};
    int constant = 0;  // the first variable with one value in every case; 0 for none

    double Deviation(int a, int i) const { return x.Value(a, i); }
};

// Standardizes x[1 .. m], n values each; plainMeans, when given, holds
// their sums in case order divided by n (element a for x[a]). Stops at a
// variable without spread.
Standardized Standardize(int n, int m, const double *const *x, const double *plainMeans)
{
    Standardized s;
    s.x.n = n;
    s.x.k = m + 1;
    for (int a = 1; a <= m; ++a) {
        const double *v = x[a];
        const CentredColumn column = CentreColumn(v, n, plainMeans != nullptr ? &plainMeans[a] : nullptr);
        s.x.values[a] = v;
        s.x.centre[a] = column.centre;
        s.x.correction[a] = column.correction;
        double squares = 0.0;
        double lowest = v[0];
        double highest = v[0];
        for (int i = 0; i < n; ++i) {
            const double d = s.Deviation(a, i);
            squares += d * d;
            lowest = std::min(lowest, v[i]);
            highest = std::max(highest, v[i]);
        }
        if (!(lowest < highest)) {
            s.constant = a;
            return s;
        }
        s.spread[a] = std::sqrt(squares / n);
    }
    return s;
}

// Case i's row of the centred design, the constant's 1 first.
inline void CaseRow(const Standardized &s, int k, int i, double *x)
{
    x[0] = 1.0;
    for (int a = 1; a < k; ++a)
        x[a] = s.Deviation(a, i);
}

// eta = x b, its terms added in column order.
inline double LinearPredictor(const double *x, const double *b, int k)
{
    double eta = 0.0;
    for (int a = 0; a < k; ++a)
        eta += x[a] * b[a];
    return eta;
}

// The sum over the cases of log(1 + e^eta) = log q + (eta - min(eta, 200)),
// with q = 1 + e and e = e^min(eta, 200): the sum of log q is taken as the
// log of the product of the q, which is kept as a mantissa in [1/2, 1) and
// a power of 2, so that one logarithm serves a whole pass. Four products
// take the cases in turn, so that their multiplications overlap. The
// rounding of a product is about n 1e-16 of its log, absolute, far below
// what the fit compares.
class LogOnePlusExpSum
{
public:
    void Add(int turn, double eta, double q)
    {
        const double product = mantissa_[turn] * q;
        const auto bits = std::bit_cast<std::uint64_t>(product);
        exponent_[turn] += std::int64_t((bits >> 52) & 0x7ff) - 1022;
        mantissa_[turn] = std::bit_cast<double>((bits & ~(std::uint64_t(0x7ff) << 52)) | (std::uint64_t(1022) << 52));
        excess_ += eta - std::min(eta, PredictorCap);
    }

    double Sum() const
    {
        double sum = excess_;
        for (int turn = 0; turn < Turns; ++turn)
            sum += std::log(mantissa_[turn]) + double(exponent_[turn]) * std::numbers::ln2;
        return sum;
    }

    static constexpr int Turns = 4;

private:
    double mantissa_[Turns] = {1.0, 1.0, 1.0, 1.0};
    std::int64_t exponent_[Turns] = {};
    double excess_ = 0.0;
};

// The sums of one pass over the cases: the score g(a) and the information
// h(a, c) for c >= a. Rows are padded to whole groups of four lanes, so
// that a row's sums from column a (rounded down to a group) on advance
// together; the sums left of the diagonal and in the padding are formed
// too and never read.
constexpr int Lanes = 4;
constexpr int PaddedColumns = (MostCoefficients + Lanes - 1) / Lanes * Lanes;

#if defined(__GNUC__)
// Four doubles as one value; each operation acts on every lane alone, so a
// lane's sum is the same to the bit as a scalar sum of the same terms. It
// is read and written over the arrays of doubles below.
typedef double Quad __attribute__((vector_size(Lanes * sizeof(double)), __may_alias__));
// The same at any address of a double.
typedef double LooseQuad __attribute__((vector_size(Lanes * sizeof(double)), aligned(sizeof(double)), __may_alias__));
#endif

struct PassSums
{
    alignas(32) double g[PaddedColumns];
    alignas(32) double h[MostCoefficients][PaddedColumns];
};

// A case's probabilities at eta, capped at 200: q = 1 + e with e = e^eta,
// y - p formed as 1 / q for y = 1 and -e / q for y = 0 (y - e / q would
// lose every digit of a case fitted close to 1), and the weight p (1 - p).
// Only y = 1 counts as an outcome of 1, without a branch to mispredict.
struct CaseProbabilities
{
    double outcome;  // 1 for y = 1, else 0
    double q;
    double residual;
    double weight;
};

inline CaseProbabilities ProbabilitiesAt(double eta, double y)
{
    const double e = std::exp(std::min(eta, PredictorCap));
    const double q = 1 + e;
    const double outcome = double(y == 1);
    return {outcome, q, (outcome - (1 - outcome) * e) / q, e / (q * q)};
}

#if defined(__GNUC__)
// Cases per block: their rows and weights stay in the first-level cache.
constexpr int BlockCases = 64;

struct CaseBlock
{
    alignas(32) double rows[BlockCases][PaddedColumns];
    double weights[BlockCases];
};

// Adds the block's terms of the information in lane group `group`, h(a,
// 4 group ..) for the Rows rows a = 0 .. Rows - 1 that reach the group
// (4 group + 4 of them, or all k). The block is read once for each group
// with the group's sums held in registers, each sum still taking the terms
// (x(a) x(c)) p (1 - p) case by case in case order.
template <int Rows>
__attribute__((always_inline)) inline void AddInformationGroup(const CaseBlock &block, int cases, int group, PassSums &sums)
{
    Quad acc[Rows];
#pragma GCC unroll 12
    for (int a = 0; a < Rows; ++a)
        acc[a] = reinterpret_cast<const Quad *>(sums.h[a])[group];
    for (int i = 0; i < cases; ++i) {
        const double *x = block.rows[i];
        const Quad xq = reinterpret_cast<const Quad *>(x)[group];
        const double weight = block.weights[i];
#pragma GCC unroll 12
        for (int a = 0; a < Rows; ++a)
            acc[a] += (x[a] * xq) * weight;
    }
#pragma GCC unroll 12
    for (int a = 0; a < Rows; ++a)
        reinterpret_cast<Quad *>(sums.h[a])[group] = acc[a];
}
#endif

// One pass over the cases of the centred design x (the constant's 1, then
// the deviations d of the X variables) at the coefficients b(0 .. k - 1):
// the sums over the cases, in case order, of the score g(a) = (y - p) x(a)
// and of the information h(a, c) = (x(a) x(c)) p (1 - p), with p = e / (1 +
// e) and e = exp(eta) for eta capped at 200; only y = 1 counts as an
// outcome of 1. Each column is read once, front to back. Returns the
// largest |eta|; when logLikelihood is given, it receives the sum over the
// cases of y eta - log(1 + e^eta), eta in full.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
__attribute__((target_clones("avx2", "default")))
#endif
double ScoreAndInformation(const Standardized &columns, const double *y, int n, int k, const double *b,
                           PassSums &sums, double *logLikelihood)
{
    double largest = 0.0;
    double sumOutcomeEta = 0.0;
    LogOnePlusExpSum sumLog;
    const int groups = (k + Lanes - 1) / Lanes;
    for (int c = 0; c < PaddedColumns; ++c)
        sums.g[c] = 0.0;
    for (int a = 0; a < k; ++a) {
        for (int c = 0; c < PaddedColumns; ++c)
            sums.h[a][c] = 0.0;
    }
#if defined(__GNUC__)
    // Case by case, the predictor, the score's terms and the weight; then
    // the information's terms of the block, group by group.
    CaseBlock block;
    for (auto &row : block.rows) {
        for (double &v : row)
            v = 0.0;
    }
    Quad *gq = reinterpret_cast<Quad *>(sums.g);
    alignas(32) double etas[BlockCases];
    for (int begin = 0; begin < n; begin += BlockCases) {
        const int cases = std::min(BlockCases, n - begin);
        // The block's rows and predictors four cases at a time, a lane a
        // case, each predictor's terms still added in column order.
        int j = 0;
        for (; j + Lanes <= cases; j += Lanes) {
            Quad eta = {0.0, 0.0, 0.0, 0.0};
            const Quad one = {1.0, 1.0, 1.0, 1.0};
            eta += one * b[0];
            for (int lane = 0; lane < Lanes; ++lane)
                block.rows[j + lane][0] = 1.0;
            for (int a = 1; a < k; ++a) {
                const Quad values = *reinterpret_cast<const LooseQuad *>(columns.x.values[a] + begin + j);
                const Quad d = (values - columns.x.centre[a]) - columns.x.correction[a];
                for (int lane = 0; lane < Lanes; ++lane)
                    block.rows[j + lane][a] = d[lane];
                eta += d * b[a];
            }
            *reinterpret_cast<Quad *>(etas + j) = eta;
        }
        for (; j < cases; ++j) {
            CaseRow(columns, k, begin + j, block.rows[j]);
            etas[j] = LinearPredictor(block.rows[j], b, k);
        }
        for (j = 0; j < cases; ++j) {
            const int i = begin + j;
            const double *x = block.rows[j];
            const double eta = etas[j];
            const CaseProbabilities p = ProbabilitiesAt(eta, y[i]);
            const double q = p.q;
            const double residual = p.residual;
            block.weights[j] = p.weight;
            largest = std::max(largest, std::fabs(eta));
            if (logLikelihood != nullptr) {
                sumOutcomeEta += p.outcome * eta;
                sumLog.Add(j % LogOnePlusExpSum::Turns, eta, q);
            }
            const Quad *xq = reinterpret_cast<const Quad *>(x);
            for (int c = 0; c < groups; ++c)
                gq[c] += residual * xq[c];
        }
        for (int group = 0; group < groups; ++group) {
            switch (std::min(k, Lanes * group + Lanes)) {
            case 1: AddInformationGroup<1>(block, cases, group, sums); break;
            case 2: AddInformationGroup<2>(block, cases, group, sums); break;
            case 3: AddInformationGroup<3>(block, cases, group, sums); break;
            case 4: AddInformationGroup<4>(block, cases, group, sums); break;
            case 5: AddInformationGroup<5>(block, cases, group, sums); break;
            case 6: AddInformationGroup<6>(block, cases, group, sums); break;
            case 7: AddInformationGroup<7>(block, cases, group, sums); break;
            case 8: AddInformationGroup<8>(block, cases, group, sums); break;
            case 9: AddInformationGroup<9>(block, cases, group, sums); break;
            case 10: AddInformationGroup<10>(block, cases, group, sums); break;
            default: AddInformationGroup<11>(block, cases, group, sums); break;
            }
        }
    }
#else
    alignas(32) double x[PaddedColumns] = {};
    for (int i = 0; i < n; ++i) {
        CaseRow(columns, k, i, x);
        const double eta = LinearPredictor(x, b, k);
        const CaseProbabilities p = ProbabilitiesAt(eta, y[i]);
        const double q = p.q;
        const double residual = p.residual;
        const double weight = p.weight;
        largest = std::max(largest, std::fabs(eta));
        if (logLikelihood != nullptr) {
            sumOutcomeEta += p.outcome * eta;
            sumLog.Add(i % LogOnePlusExpSum::Turns, eta, q);
        }
        for (int c = 0; c < k; ++c)
            sums.g[c] += residual * x[c];
        for (int a = 0; a < k; ++a) {
            const double xa = x[a];
            for (int c = a; c < k; ++c)
                sums.h[a][c] += (xa * x[c]) * weight;
        }
    }
#endif
    if (logLikelihood != nullptr)
        *logLikelihood = sumOutcomeEta - sumLog.Sum();
    return largest;
}

RunResult Refused(const RunInput &input, const QString &message)
{
    return RegressionRefusal(input, LogTitle, message, true);
}

QString RegressionHeading(const QString &yName)
{
    return QStringLiteral("   Regression Comparison for Y = ") + yName + QStringLiteral("\n\n");
}

QString TooFewForLogisticMessage(const QString &yName)
{
    return RegressionHeading(yName)
           + QStringLiteral("   Procedure Aborted - There must be at least\n"
                            "  five observations to run the procedure.");
}

QString NoMoreCasesThanCoefficientsMessage(const QString &yName)
{
    return RegressionHeading(yName)
           + QStringLiteral("   Regression requires that the number of\n"
                            "   observations be greater than the number\n"
                            "   of variables used in the model.");
}

// The opening of the two refusals on the outcome groups.
QString OutcomeCodingHeading(const QString &yName)
{
    return QStringLiteral("   Logistic Regression Comparison for Y = ") + yName
           + QStringLiteral("\n\n"
                            "   Logistic regression assumes that the dependent\n"
                            "   variable will be coded 1 for the response of \n"
                            "   interest and the base comparison group will be\n"
                            "   coded as 0.\n\n");
}

QString CountLine(const QString &label, double count, const QString &tail)
{
    return label + FormatColumn(count, 6, 0) + tail + u'\n';
}

QString GroupTooSmallMessage(const QString &yName, int k, const OutcomeCounts &counts)
{
    return OutcomeCodingHeading(yName)
           + QStringLiteral("   There must also be at least k + 1 observations\n"
                            "   in both the 1 and the 0 group.  See below: \n\n")
           + CountLine(QStringLiteral("   k + 1: "), k, QStringLiteral("  (Minimum Obs required in each group)"))
           + CountLine(QStringLiteral("   Y = 1: "), counts.count1, QStringLiteral("  Obs"))
           + CountLine(QStringLiteral("   Y = 0: "), counts.count0, QStringLiteral("  Obs")) + u'\n';
}

// A Y other than 0 or 1 has no place in the model; fitted as a 0, it would
// change the coefficients while the counts leave it out.
QString OtherOutcomeMessage(const QString &yName, int n, const OutcomeCounts &counts)
{
    const QString obs = QStringLiteral("  Obs");
    return OutcomeCodingHeading(yName) + QStringLiteral("   Every case must have Y = 0 or Y = 1.  See below:\n\n")
           + CountLine(QStringLiteral("   Y = 1: "), counts.count1, obs)
           + CountLine(QStringLiteral("   Y = 0: "), counts.count0, obs)
           + CountLine(QStringLiteral("   Other: "), n - counts.count1 - counts.count0, obs) + u'\n';
}

// The counts and percentages of the table: a count as plain digits, a
// percentage with two decimals, each right-aligned in 10 characters.
QString CountCell(double count)
{
    return ColumnRight(FormatGeneral(count), 10);
}

QString PercentCell(double part, double whole)
{
    return ColumnRight(FormatMask(part / whole * 100, QStringLiteral("0.00")), 10);
}

QString CoefficientRow(const LogisticModel &model, const RegVector &standardErrors, int j)
{
    const double scaled = model.fit.coefficients[size_t(j)];
    const double standardError = standardErrors[size_t(j)];
    const double scale = model.scale[size_t(j)];
    const double b = model.gridCoefficients[size_t(j)];
    QString row = JoinColumns({ColumnLeft(model.names[j], 12), FormatColumnBare(b, 15, 4),
                               FormatColumnBare(standardError / scale, 12, 4)});
    if (standardError > 0) {
        // The ratio is the same on both scales.
        const double wald = std::pow(scaled / standardError, 2);
        row = JoinColumns({row, FormatColumn(wald, 13, 4), FormatColumn(ChiSquareUpperTailP(1, wald), 12, 4)});
    } else {
        row = JoinColumns({row, FormatColumn(0, 13, 4), FormatColumn(1, 11, 4)});
    }
    // The constant has no odds ratio.
    if (j >= 2) {
        const RegVector &oddsRatios = model.fit.oddsRatios;
        const double oddsRatio = size_t(j) < oddsRatios.size() ? oddsRatios[size_t(j)] : std::exp(b);
        row = JoinColumn(row, FormatColumnBare(oddsRatio, 11, 4));
    }
    return row + u'\n';
}

}  // namespace

QString NoEstimatesMessage(const QString &yName, FitFailure failure)
{
    QString text = QStringLiteral("   Logistic Regression Comparison for Y = ") + yName + QStringLiteral("\n\n");
    const QString noEstimates = QStringLiteral("   The coefficients then grow without limit and\n"
                                               "   have no estimates.  Leave out the X that\n"
                                               "   separates the groups, or add cases where the\n"
                                               "   groups overlap.");
    switch (failure) {
    case FitFailure::CompleteSeparation:
        return text
               + QStringLiteral("   Procedure Aborted - Complete separation.\n"
                                "   A combination of the X variables is higher in\n"
                                "   every case with Y = 1 than in any case with\n"
                                "   Y = 0, so it predicts Y without error.\n")
               + noEstimates;
    case FitFailure::QuasiCompleteSeparation:
        return text
               + QStringLiteral("   Procedure Aborted - Quasi-complete separation.\n"
                                "   A combination of the X variables is at least\n"
                                "   as high in every case with Y = 1 as in any\n"
                                "   case with Y = 0; the two groups meet only at\n"
                                "   one boundary value of it.\n")
               + noEstimates;
    case FitFailure::IterationLimit:
        return text
               + QStringLiteral("   Procedure Aborted - The fit did not converge.\n"
                                "   The coefficients were still changing after\n"
                                "   200 iterations, so they have no estimates.");
    case FitFailure::NearlySeparated:
        return text
               + QStringLiteral("   Procedure Aborted - Nearly separated groups.\n"
                                "   The groups overlap, so the estimates exist,\n"
                                "   but so little that most cases are fitted\n"
                                "   next to 0 or 1, and the standard errors\n"
                                "   cannot be computed reliably.  Leave out the\n"
                                "   X that nearly separates the groups, or add\n"
                                "   cases where the groups overlap.");
    case FitFailure::NoMaximum:
    case FitFailure::None:
        break;
    }
    return text
           + QStringLiteral("   Procedure Aborted - The fit did not converge.\n"
                            "   No maximum of the likelihood was found, so\n"
                            "   the coefficients have no estimates.");
}

OutcomeCounts CountOutcomes(std::span<const double> y)
{
    OutcomeCounts counts;
    // Without a branch: the outcomes follow no pattern to predict.
    for (double v : y) {
        counts.count1 += double(v == 1);
        counts.count0 += double(v == 0);
    }
    return counts;
}

namespace {

// The search for separated groups on the centred design.
Separation SearchSeparation(const Standardized &s, const double *y)
{
    std::vector<double> outcome(size_t(s.x.n), 0.0);
    for (int i = 0; i < s.x.n; ++i)
        outcome[size_t(i)] = double(y[i] == 1);
    return FindSeparation(s.x, outcome);
}

bool Separated(Separation separation)
{
    return separation == Separation::Complete || separation == Separation::QuasiComplete;
}

// The coefficients and their covariance for the X as the design holds them,
// x / scale, from those g of the standardized design: b(c) = g(c) scale(c)
// / spread(c), and b(1) = g(1) - the sum of g(c) centre(c) / spread(c) with
// the centre in its two parts; that is b = J g, and the covariance J V J'
// from the whole of V, the constant's variance included. The sums are
// formed in extended precision: the terms of the constant are large when
// the centres lie far from 0 against the spreads.
void MapToDesign(const Standardized &s, const double *scale, const RegVector &gamma, const RegMatrix &v,
                 LogisticFit &fit)
{
    const int k = s.x.k;
    long double constantRow[MostCoefficients + 1] = {};  // J(1, c)
    long double diagonal[MostCoefficients + 1] = {};     // J(c, c)
    constantRow[1] = 1.0L;
    diagonal[1] = 1.0L;
    fit.coefficients = ZeroVector(k);
    long double shift = 0.0L;
    for (int c = 2; c <= k; ++c) {
        const int a = c - 1;
        const double factor = scale != nullptr ? scale[c] : 1.0;
        const double slope = gamma[size_t(c)] / s.spread[a];  // for the X as entered
        fit.coefficients[size_t(c)] = slope * factor;
        const long double centre = static_cast<long double>(s.x.centre[a]) + s.x.correction[a];
        shift += slope * centre;
        constantRow[c] = -centre / s.spread[a];
        diagonal[c] = static_cast<long double>(factor) / s.spread[a];
    }
    fit.coefficients[1] = double(gamma[1] - shift);

    fit.inverse = RegMatrix(k, k);
    long double variance = 0.0L;
    for (int a = 1; a <= k; ++a) {
        long double row = 0.0L;
        for (int b = 1; b <= k; ++b)
            row += v(a, b) * constantRow[b];
        variance += constantRow[a] * row;
    }
    fit.inverse(1, 1) = double(variance);
    for (int c = 2; c <= k; ++c) {
        long double sum = 0.0L;
        for (int a = 1; a <= k; ++a)
            sum += constantRow[a] * v(a, c);
        fit.inverse(1, c) = double(sum * diagonal[c]);
        fit.inverse(c, 1) = fit.inverse(1, c);
        for (int d = 2; d <= k; ++d)
            fit.inverse(c, d) = double(diagonal[c] * v(c, d) * diagonal[d]);
    }
}

// One point of the fit, on the standardized X: the coefficients, the
// score and the information there, the log likelihood, the largest |eta|
// of the cases, and the Newton step H^-1 g with the decrement g'H^-1 g.
// Each point has a frame of its own: the deviations d of the X are taken
// from shift[a] (0 at the start), the weighted mean of the deviations at
// the point before it. With few cases of one outcome most of the weight can
// sit on a few cases far from the plain mean; from the weighted mean the
// information's X block does not hold the small difference of large sums
// that it would hold about the plain mean, and its inverse keeps its digits.
struct FitPoint
{
    explicit FitPoint(int k)
        : gamma(ZeroVector(k)), score(ZeroVector(k)), information(k, k), root(ZeroVector(k)), step(ZeroVector(k))
    {
    }

    bool Finite() const { return std::isfinite(logLikelihood) && std::isfinite(decrement); }

    RegVector gamma;
    double shift[MostCoefficients] = {};
    RegVector score;
    // The information scaled to a unit diagonal, D^-1 H D^-1, and D, the
    // square roots of H's diagonal: the scaled matrix is what the solver and
    // the inverse see.
    RegMatrix information;
    RegVector root;
    RegVector step;
    double weightedMean[MostCoefficients] = {};  // of the deviations d, by the weights at the point
    double logLikelihood = 0.0;
    double largest = 0.0;
    double decrement = 0.0;
};

// The conjugate-gradient solver's work vectors.
struct NewtonWork
{
    explicit NewtonWork(int k) : residual(ZeroVector(k)), direction(ZeroVector(k)), scaledStep(ZeroVector(k)) {}

    RegVector residual;
    RegVector direction;
    RegVector scaledStep;
};

// The Newton step at the point, from the scaled system (D^-1 H D^-1) (D d)
// = D^-1 g, and its decrement, which is not a number when anything at the
// point is not finite.
void SolveNewtonStep(FitPoint &point, int k, NewtonWork &work)
{
    double rr = 0.0;
    bool finite = std::isfinite(point.logLikelihood);
    for (int j = 1; j <= k; ++j) {
        work.residual[size_t(j)] = point.score[size_t(j)] / point.root[size_t(j)];
        rr += work.residual[size_t(j)] * work.residual[size_t(j)];
        work.direction[size_t(j)] = 0;
        for (int c = j; c <= k; ++c)
            finite = finite && std::isfinite(point.information(j, c));
    }
    if (!finite || !std::isfinite(rr)) {
        point.decrement = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    SolveConjugateGradient(point.information, work.residual, work.direction, work.scaledStep, rr, k);
    double decrement = 0.0;
    for (int j = 1; j <= k; ++j) {
        point.step[size_t(j)] = work.scaledStep[size_t(j)] / point.root[size_t(j)];
        decrement += point.score[size_t(j)] * point.step[size_t(j)];
    }
    point.decrement = decrement;
}

// The arithmetic in which a fit is finished: long double, and where that
// is not enough, Quadruple.
template <typename Real>
struct Arithmetic;

template <>
struct Arithmetic<double>
{
    static double Exp(double v) { return std::exp(v); }
    static double Unit() { return std::numeric_limits<double>::epsilon() / 2; }
};

template <>
struct Arithmetic<long double>
{
    static long double Exp(long double v) { return std::exp(v); }
    static long double Log1p(long double v) { return std::log1p(v); }
    static long double Sqrt(long double v) { return std::sqrt(v); }
    // The unit roundoff.
    static long double Unit() { return std::numeric_limits<long double>::epsilon() / 2; }
};

#ifdef VELTRONA_FLOAT128
template <>
struct Arithmetic<__float128>
{
    static __float128 Exp(__float128 v) { return expq(v); }
    static __float128 Log1p(__float128 v) { return log1pq(v); }
    static __float128 Sqrt(__float128 v) { return SquareRoot(v); }
    static __float128 Unit() { return std::ldexp(1.0, -113); }
};
#endif

// The sums of one pass over the cases in the finishing arithmetic: the
// score, the information (on the standardized X, z = d / spread, 0-based
// with the constant first), the log likelihood, and the sums of the score's
// terms' magnitudes, which bound its rounding.
template <typename Real>
struct FinishSums
{
    Real g[MostCoefficients] = {};
    Real h[MostCoefficients][MostCoefficients] = {};
    Real gMagnitude[MostCoefficients] = {};
    Real largestZ[MostCoefficients] = {};  // the largest |z(a)| of the cases
    Real logLikelihood = 0;
};

// The frame of the finish: case i's deviation of X variable a is x - centre
// (a), the centre the sum of the double frame's centre and correction, and
// z = d / spread(a).
template <typename Real>
struct FinishFrame
{
    const double *values[MostCoefficients] = {};
    Real centre[MostCoefficients] = {};
    Real spread[MostCoefficients] = {};
};

// A case of the finish in its arithmetic at the coefficients gamma of z
// (0-based): z, eta, and the case's probabilities formed from e =
// e^-|eta|, which cannot overflow, with y - p from the smaller of p and 1 -
// p where that is the one, so that no digit is lost to a case fitted close
// to 0 or 1.
template <typename Real>
struct FinishCase
{
    Real z[MostCoefficients] = {1};
    Real eta = 0;
    Real e = 0;  // e^-|eta|
    Real residual = 0;
    Real weight = 0;

    // Case i at the coefficients gamma.
    void Set(const FinishFrame<Real> &frame, const double *y, int k, const Real *gamma, int i)
    {
        eta = gamma[0];
        for (int a = 1; a < k; ++a) {
            z[a] = Real(frame.values[a][i]) - frame.centre[a];
            // A spread of 1 divides nothing, and in software a division is
            // dear.
            if (frame.spread[a] != 1)
                z[a] /= frame.spread[a];
            eta += z[a] * gamma[a];
        }
        const bool positive = eta > 0;
        e = Arithmetic<Real>::Exp(positive ? -eta : eta);
        const Real q = 1 + e;
        const Real less = e / q;  // the probability of the outcome fitted as the less likely
        const Real more = 1 / q;
        residual = y[i] == 1 ? (positive ? less : more) : -(positive ? more : less);
        weight = less * more;
    }
};

// The sums of FinishPass over cases begin .. end - 1, into zeroed sums,
// the information's upper triangle alone.
template <typename Real>
void FinishChunk(const FinishFrame<Real> &frame, const double *y, int begin, int end, int k, const Real *gamma,
                 FinishSums<Real> &sums)
{
    using A = Arithmetic<Real>;
    FinishCase<Real> fitted;
    const Real *z = fitted.z;
    for (int i = begin; i < end; ++i) {
        fitted.Set(frame, y, k, gamma, i);
        for (int a = 1; a < k; ++a)
            sums.largestZ[a] = std::max(sums.largestZ[a], Magnitude(z[a]));
        const Real eta = fitted.eta;
        const Real residual = fitted.residual;
        const Real weight = fitted.weight;
        const bool one = y[i] == 1;
        sums.logLikelihood += (one ? eta : Real(0)) - ((eta > 0 ? eta : Real(0)) + A::Log1p(fitted.e));
        for (int a = 0; a < k; ++a) {
            const Real term = residual * z[a];
            sums.g[a] += term;
            sums.gMagnitude[a] += Magnitude(term);
            const Real weighted = weight * z[a];
            for (int c = a; c < k; ++c)
                sums.h[a][c] += weighted * z[c];
        }
    }
}

// The pass of ScoreAndInformation in the finishing arithmetic at the
// coefficients gamma of z (0-based).
template <typename Real>
void FinishPass(const FinishFrame<Real> &frame, const double *y, int n, int k, const Real *gamma,
                FinishSums<Real> &total)
{
    SumByChunks(
        n, total,
        [&](int begin, int end, FinishSums<Real> &sums) { FinishChunk(frame, y, begin, end, k, gamma, sums); },
        [k](FinishSums<Real> &sums, const FinishSums<Real> &part) {
            for (int a = 0; a < k; ++a) {
                sums.g[a] += part.g[a];
                sums.gMagnitude[a] += part.gMagnitude[a];
                sums.largestZ[a] = std::max(sums.largestZ[a], part.largestZ[a]);
                for (int c = a; c < k; ++c)
                    sums.h[a][c] += part.h[a][c];
            }
            sums.logLikelihood += part.logLikelihood;
        });
    for (int a = 0; a < k; ++a) {
        for (int c = 0; c < a; ++c)
            total.h[a][c] = total.h[c][a];
    }
}

// The information of a pass scaled to a unit diagonal, D^-1 H D^-1 with D
// the square roots of H's diagonal, and its Cholesky factor L (lower, in
// place): what the finish solves with. False when the information is not
// positive definite in the finishing arithmetic.
template <typename Real>
struct ScaledInformation
{
    Real root[MostCoefficients] = {};
    Real factor[MostCoefficients][MostCoefficients] = {};
    int k = 0;

    bool Set(const FinishSums<Real> &sums, int size)
    {
        using A = Arithmetic<Real>;
        k = size;
        for (int a = 0; a < k; ++a) {
            if (!(sums.h[a][a] > 0))
                return false;
            root[a] = A::Sqrt(sums.h[a][a]);
        }
        for (int a = 0; a < k; ++a) {
            for (int c = 0; c <= a; ++c)
                factor[a][c] = sums.h[a][c] / root[a] / root[c];
        }
        for (int c = 0; c < k; ++c) {
            Real diagonal = factor[c][c];
            for (int j = 0; j < c; ++j)
                diagonal -= factor[c][j] * factor[c][j];
            if (!(diagonal > 0))
                return false;
            factor[c][c] = A::Sqrt(diagonal);
            for (int a = c + 1; a < k; ++a) {
                Real sum = factor[a][c];
                for (int j = 0; j < c; ++j)
                    sum -= factor[a][j] * factor[c][j];
                factor[a][c] = sum / factor[c][c];
            }
        }
        return true;
    }

    // The solution u of (D^-1 H D^-1) u = w.
    void SolveScaled(const Real *w, Real *u) const
    {
        for (int a = 0; a < k; ++a) {
            Real sum = w[a];
            for (int j = 0; j < a; ++j)
                sum -= factor[a][j] * u[j];
            u[a] = sum / factor[a][a];
        }
        for (int a = k - 1; a >= 0; --a) {
            Real sum = u[a];
            for (int j = a + 1; j < k; ++j)
                sum -= factor[j][a] * u[j];
            u[a] = sum / factor[a][a];
        }
    }

    // The inverse of the scaled information, column by column, and its
    // Frobenius norm, which is at least 1 / its smallest eigenvalue.
    Real Invert(Real (&inverse)[MostCoefficients][MostCoefficients]) const
    {
        Real sum = 0;
        for (int c = 0; c < k; ++c) {
            Real unitColumn[MostCoefficients] = {};
            Real column[MostCoefficients] = {};
            unitColumn[c] = 1;
            SolveScaled(unitColumn, column);
            for (int a = 0; a < k; ++a) {
                inverse[a][c] = column[a];
                sum += column[a] * column[a];
            }
        }
        return Arithmetic<Real>::Sqrt(sum);
    }

    // The Newton step H^-1 g and the decrement g'H^-1 g.
    Real Step(const Real *g, Real *step) const
    {
        Real w[MostCoefficients] = {};
        for (int a = 0; a < k; ++a)
            w[a] = g[a] / root[a];
        SolveScaled(w, step);
        Real decrement = 0;
        for (int a = 0; a < k; ++a) {
            step[a] /= root[a];
            decrement += g[a] * step[a];
        }
        return decrement;
    }
};

// Steps of the finish at most: from a point the double passes left, a few
// reach the maximum; where it lies far out they can take more.
constexpr int MostFinishSteps = 100;
// The decrement at which the finish stops, or a rise of a step's
// likelihood within this many roundings of its size, past which the sums
// can tell nothing more.
constexpr double FinishRoundings = 16;
// A fit's printed figures are assured when every bound on a figure's error
// is at most this share of a unit in its last printed decimal.
constexpr double AssuredShare = 0.01;

// A fit finished in the finishing arithmetic, for the design's columns.
template <typename Real>
struct FinishedFit
{
    Real gamma[MostCoefficients] = {};
    Real logLikelihood = 0;
    Real coefficients[MostCoefficients] = {};              // 0-based: the constant first
    Real covariance[MostCoefficients][MostCoefficients] = {};
    Real oddsRatios[MostCoefficients] = {};  // 1 .. k - 1: e^b for the X as entered, b / scale
    // Bounds on each coefficient's rounding beside its distance from the
    // maximum: that of carrying it to the design's columns, where it is not
    // done in Real.
    double coefficientRounding[MostCoefficients] = {};
    // Bounds, relative to the standard errors, on how far the coefficients
    // are from the maximum on the values as read (the remaining Newton step
    // and the rounding of the score), and on the relative error of any
    // variance (the rounding of the information, magnified by the inverse).
    double coefficientError = 0.0;
    double varianceError = 0.0;
    // What a refinement of the coefficients takes from the finish: the
    // covariance of gamma, the Frobenius norm of the scaled inverse, the
    // bound on how far a step of the coefficients moves the information
    // (per standard error of the step), and that of the information's own
    // rounding.
    Real gammaCovariance[MostCoefficients][MostCoefficients] = {};
    double inverseSize = 0.0;
    double etaSpread = 0.0;
    double informationError = 0.0;
};

// The frame of a finish in Real.
template <typename Real>
FinishFrame<Real> MakeFinishFrame(const Standardized &frame, const double *spread, int k)
{
    FinishFrame<Real> where;
    where.spread[0] = 1;
    for (int a = 1; a < k; ++a) {
        where.values[a] = frame.x.values[a];
        where.centre[a] = Real(frame.x.centre[a]) + Real(frame.x.correction[a]);
        where.spread[a] = spread[a];
    }
    return where;
}

// J, the map from the standardized coefficients to the design's: b(c) =
// gamma(c) scale(c) / spread(c), and the constant gamma(0) - the sum of
// gamma(c) centre(c) / spread(c).
template <typename Real>
void DesignMap(const FinishFrame<Real> &where, const double *scale, int k,
               Real (&j)[MostCoefficients][MostCoefficients])
{
    j[0][0] = 1;
    for (int a = 1; a < k; ++a) {
        const Real factor = scale != nullptr ? Real(scale[a + 1]) : Real(1);
        j[0][a] = -where.centre[a] / where.spread[a];
        j[a][a] = factor / where.spread[a];
    }
}

// b = J gamma, and the odds ratios e^(b / scale).
template <typename Real>
void MapCoefficients(const Real (&j)[MostCoefficients][MostCoefficients], const double *scale, int k,
                     FinishedFit<Real> &fit)
{
    for (int r = 0; r < k; ++r) {
        Real sum = 0;
        for (int a = 0; a < k; ++a)
            sum += j[r][a] * fit.gamma[a];
        fit.coefficients[r] = sum;
    }
    for (int r = 1; r < k; ++r)
        fit.oddsRatios[r] =
            Arithmetic<Real>::Exp(fit.coefficients[r] / (scale != nullptr ? Real(scale[r + 1]) : Real(1)));
}

// Finishes a fit in the arithmetic Real: Newton steps from the point gamma
// `start` (0-based) of the double passes or of an earlier finish, each
// halved while it lowers the likelihood beyond its rounding, until the
// decrement falls below the rounding of the sums or stops falling; then
// the covariance of the standardized
// coefficients, inverted from the information there, and both carried to
// the design's columns x / scale (scale[2 .. k]; 1 when null) with every
// sum in the same arithmetic: a constant far from the cases is a small
// difference of large terms. False when the information is not positive
// definite or a figure is not finite.
template <typename Real>
bool FinishFit(const Standardized &frame, const double *spread, const double *scale, const double *y, int n, int k,
               const long double *start, FinishedFit<Real> &fit)
{
    using A = Arithmetic<Real>;
    const Real unit = A::Unit();
    const FinishFrame<Real> where = MakeFinishFrame<Real>(frame, spread, k);
    for (int a = 0; a < k; ++a)
        fit.gamma[a] = start[a];

    FinishSums<Real> sums;
    FinishSums<Real> trialSums;
    ScaledInformation<Real> information;
    Real step[MostCoefficients] = {};
    Real trial[MostCoefficients] = {};
    Real decrement = 0;
    Real lastDecrement = -1;
    FinishPass(where, y, n, k, fit.gamma, sums);
    const Real floor = FinishRoundings * unit;
    // The rounding of the score's sums, scaled as the information is: each
    // a sum over the cases of terms whose magnitudes add up to gMagnitude,
    // rounded about sqrt(n) units apart; and of the information's scaled
    // entries, whose terms' magnitudes add up to at most 1.
    const Real roundings = floor * A::Sqrt(Real(n + k));
    Real scoreError = 0;
    Real inverseSize = 0;
    Real scaledInverse[MostCoefficients][MostCoefficients] = {};
    for (int steps = 0;; ++steps) {
        if (!information.Set(sums, k))
            return false;
        decrement = information.Step(sums.g, step);
        if (!(decrement >= 0))
            return false;
        inverseSize = information.Invert(scaledInverse);
        scoreError = 0;
        for (int a = 0; a < k; ++a) {
            const Real e = roundings * sums.gMagnitude[a] / information.root[a];
            scoreError += e * e;
        }
        scoreError = A::Sqrt(scoreError);
        // Done once the decrement is down to what the rounding of the score
        // leaves of it, or no step lowers it any more.
        if (decrement <= floor * floor || decrement <= 4 * scoreError * scoreError * inverseSize
            || steps == MostFinishSteps || (lastDecrement >= 0 && !(decrement < lastDecrement)))
            break;
        const Real slack = floor * (Magnitude(sums.logLikelihood) + n);
        Real share = 1;
        bool taken = false;
        for (int halving = 0; halving <= MaxHalvings && !taken; ++halving, share /= 2) {
            for (int a = 0; a < k; ++a)
                trial[a] = fit.gamma[a] + share * step[a];
            FinishPass(where, y, n, k, trial, trialSums);
            taken = trialSums.logLikelihood >= sums.logLikelihood - slack;
        }
        if (!taken)
            break;
        for (int a = 0; a < k; ++a)
            fit.gamma[a] = trial[a];
        std::swap(sums, trialSums);
        lastDecrement = decrement;
    }
    fit.logLikelihood = sums.logLikelihood;

    // The covariance of the standardized coefficients, D^-1 (scaled
    // inverse) D^-1, from the inverse at the last point.
    Real standardized[MostCoefficients][MostCoefficients] = {};
    for (int c = 0; c < k; ++c) {
        for (int a = 0; a < k; ++a)
            standardized[a][c] = scaledInverse[a][c] / information.root[a] / information.root[c];
    }
    const Real distance = A::Sqrt(decrement) + A::Sqrt(inverseSize) * scoreError;
    fit.coefficientError = double(distance);
    // Coefficients off by `distance` standard errors move each case's eta
    // by at most `distance` times its standard error, which z'Vz bounds
    // through the largest |z| of each column; the weights, and with them
    // the information and its inverse, move by that share at most. Far out
    // the standard error of a case's eta can be huge.
    Real etaSpread = 0;
    sums.largestZ[0] = 1;
    for (int a = 0; a < k; ++a) {
        const Real e = sums.largestZ[a] / information.root[a];
        etaSpread += e * e;
    }
    etaSpread = A::Sqrt(etaSpread * inverseSize);
    fit.informationError = double(roundings * Real(k) * inverseSize);
    fit.varianceError = fit.informationError + double(distance * (1 + 2 * etaSpread));
    fit.inverseSize = double(inverseSize);
    fit.etaSpread = double(etaSpread);
    for (int a = 0; a < k; ++a) {
        for (int c = 0; c < k; ++c)
            fit.gammaCovariance[a][c] = standardized[a][c];
    }

    // b = J gamma and its covariance J V J'.
    Real j[MostCoefficients][MostCoefficients] = {};
    DesignMap(where, scale, k, j);
    MapCoefficients(j, scale, k, fit);
    for (int r = 0; r < k; ++r) {
        Real row[MostCoefficients] = {};
        for (int b = 0; b < k; ++b) {
            for (int a = 0; a < k; ++a)
                row[b] += j[r][a] * standardized[a][b];
        }
        for (int c = 0; c < k; ++c) {
            Real sum = 0;
            for (int b = 0; b < k; ++b)
                sum += row[b] * j[c][b];
            fit.covariance[r][c] = sum;
        }
    }
    for (int r = 0; r < k; ++r) {
        if (!std::isfinite(double(fit.coefficients[r])) || !(fit.covariance[r][r] > 0)
            || !std::isfinite(double(fit.covariance[r][r])))
            return false;
    }
    return std::isfinite(double(fit.logLikelihood));
}

// Refines the coefficients of a finished fit whose figures the rounding of
// its score leaves unsure, in the arithmetic Real: the score at its point
// summed in Real, and one Newton step with the fit's own covariance. That
// covariance is the inverse of an information good to informationError,
// so the step leaves the point within informationError times the distance
// d it moved, plus what the information's change over the step (etaSpread
// d per standard error) leaves, plus the rounding of the score in Real;
// the covariance and its bound stay the fit's. One pass over the cases,
// without the information or the likelihood: what a fit far out, or on
// many cases, needs where only its coefficients want more digits.
template <typename Real, typename From>
void RefineFit(const Standardized &frame, const double *spread, const double *scale, const double *y, int n, int k,
               const FinishedFit<From> &from, FinishedFit<Real> &fit)
{
    using A = Arithmetic<Real>;
    const FinishFrame<Real> where = MakeFinishFrame<Real>(frame, spread, k);
    for (int a = 0; a < k; ++a)
        fit.gamma[a] = from.gamma[a];
    // The pass sums over the deviations at the coefficients gamma / spread,
    // which saves a division a value; the score of z follows on division by
    // the spreads.
    FinishFrame<Real> deviations = where;
    Real slopes[MostCoefficients] = {};
    for (int a = 0; a < k; ++a) {
        deviations.spread[a] = 1;
        slopes[a] = fit.gamma[a] / where.spread[a];
    }
    struct ScoreSums
    {
        Real g[MostCoefficients] = {};
        Real magnitude[MostCoefficients] = {};
    };
    ScoreSums sums;
    SumByChunks(
        n, sums,
        [&](int begin, int end, ScoreSums &part) {
            FinishCase<Real> fitted;
            for (int i = begin; i < end; ++i) {
                fitted.Set(deviations, y, k, slopes, i);
                for (int a = 0; a < k; ++a) {
                    const Real term = fitted.residual * fitted.z[a];
                    part.g[a] += term;
                    part.magnitude[a] += Magnitude(term);
                }
            }
        },
        [k](ScoreSums &total, const ScoreSums &part) {
            for (int a = 0; a < k; ++a) {
                total.g[a] += part.g[a];
                total.magnitude[a] += part.magnitude[a];
            }
        });
    Real g[MostCoefficients] = {};
    Real magnitude[MostCoefficients] = {};
    for (int a = 0; a < k; ++a) {
        g[a] = sums.g[a] / where.spread[a];
        magnitude[a] = sums.magnitude[a] / where.spread[a];
    }
    Real step[MostCoefficients] = {};
    Real decrement = 0;
    // The score's rounding e moves the step by sqrt(e'Ve) standard errors,
    // at most the sum of e(a) sqrt(V(a, a)).
    double scoreDistance = 0.0;
    const Real roundings = FinishRoundings * A::Unit() * A::Sqrt(Real(n + k));
    for (int a = 0; a < k; ++a) {
        for (int c = 0; c < k; ++c)
            step[a] += Real(from.gammaCovariance[a][c]) * g[c];
        decrement += g[a] * step[a];
        scoreDistance += double(roundings * magnitude[a] * A::Sqrt(Real(from.gammaCovariance[a][a])));
    }
    const double moved = std::sqrt(std::max(double(decrement), 0.0));
    for (int a = 0; a < k; ++a)
        fit.gamma[a] += step[a];
    fit.coefficientError = (from.informationError + 2 * from.etaSpread * moved) * moved + scoreDistance;
    fit.varianceError = from.varianceError;
    fit.informationError = from.informationError;
    fit.inverseSize = from.inverseSize;
    fit.etaSpread = from.etaSpread;
    for (int a = 0; a < k; ++a) {
        for (int c = 0; c < k; ++c) {
            fit.covariance[a][c] = from.covariance[a][c];
            fit.gammaCovariance[a][c] = from.gammaCovariance[a][c];
        }
    }
    fit.logLikelihood = from.logLikelihood;
    Real j[MostCoefficients][MostCoefficients] = {};
    DesignMap(where, scale, k, j);
    MapCoefficients(j, scale, k, fit);
}

// The chi-square density of one degree of freedom bounds how far p moves
// with Wald: |dp / dW| = e^(-W / 2) / sqrt(2 pi W).
double PErrorBound(double wald, double waldError)
{
    const double w = std::max(wald, waldError);
    if (!(w > 0))
        return 0.0;
    return waldError * std::exp(-std::max(0.0, wald - waldError) / 2) / std::sqrt(2 * std::numbers::pi * w);
}

// Whether every figure the report prints of a finished fit is right at its
// printed decimals: b, SE, Wald, p and the odds ratio of each coefficient,
// within their error bounds. Each bound must be at most AssuredShare of the
// place of the last digit the report prints of its figure, in the form it
// prints it: a fixed number of decimals, or 15 significant digits for a
// value too large for them. (The rounding of a figure to a double for
// printing is that form's own.)
template <typename Real>
bool FiguresAssured(const FinishedFit<Real> &fit, const double *scale, int k)
{
    const auto allowed = [](double value, bool bare) { return AssuredShare * PrintedDigitPlace(value, 4, bare); };
    const double unit = double(Arithmetic<Real>::Unit());
    for (int r = 0; r < k; ++r) {
        const double divisor = r > 0 && scale != nullptr ? scale[r + 1] : 1.0;
        const double variance = double(fit.covariance[r][r]);
        const double se = std::sqrt(variance);
        const double b = double(fit.coefficients[r]);
        const double bError = (fit.coefficientError * se + fit.coefficientRounding[r]) / divisor;
        const double seError = se * fit.varianceError / 2 / divisor;
        const double ratio = std::fabs(b) / se;
        const double wald = ratio * ratio;
        const double waldError = 2 * ratio * fit.coefficientError + wald * fit.varianceError;
        if (!(bError <= allowed(b / divisor, true)) || !(seError <= allowed(se / divisor, true))
            || !(waldError <= allowed(wald, false))
            || !(PErrorBound(wald, waldError) <= allowed(ChiSquareUpperTailP(1, wald), false)))
            return false;
        // An odds ratio moves with its coefficient, however many digits it
        // has; one beyond a double prints no digits.
        if (r > 0) {
            const double oddsRatio = double(fit.oddsRatios[r]);
            const double error = oddsRatio * (std::expm1(bError) + 4 * unit * (std::fabs(b / divisor) + 1));
            if (std::isfinite(oddsRatio) && !(error <= allowed(oddsRatio, true)))
                return false;
        }
    }
    return true;
}

// Whether the figures of a fit of the double passes are assured, by the
// rule of FiguresAssured: `fit` holds its coefficients and covariance for
// the design's columns, `point` the point reached on the frame's
// deviations and scaledInverse the inverse of its scaled information. The
// score at the point is summed once more, in long double, with a bound on
// the rounding of each term: a case's deviations and y - p round by a few
// units of a double, and its eta by k + 3 units of the sum of its terms'
// magnitudes, which moves y - p by up to the weight times that. Through
// the inverse, that score puts the maximum within a distance of the point;
// the information's rounding is taken as the finish takes it.
bool DoubleFitAssured(const Standardized &frame, const double *spread, const double *scale, const double *y, int n,
                      int k, const FitPoint &point, const RegMatrix &scaledInverse, const LogisticFit &fit)
{
    constexpr double unit = std::numeric_limits<double>::epsilon() / 2;
    constexpr double wideUnit = double(std::numeric_limits<long double>::epsilon() / 2);
    double b[MostCoefficients] = {};  // the coefficients of the deviations, as the passes take them
    double held[MostCoefficients] = {};  // what each deviation's rounding reaches beside the deviation
    for (int a = 0; a < k; ++a)
        b[a] = point.gamma[size_t(a) + 1] / spread[a];
    for (int a = 1; a < k; ++a)
        held[a] = std::fabs(frame.x.correction[a]);
    struct CheckSums
    {
        long double g[MostCoefficients] = {};
        double error[MostCoefficients] = {};
        double magnitude[MostCoefficients] = {};
        double largest[MostCoefficients] = {1.0};
    };
    CheckSums sums;
    SumByChunks(
        n, sums,
        [&](int begin, int end, CheckSums &part) {
            double x[MostCoefficients] = {1.0};
            for (int i = begin; i < end; ++i) {
                double eta = 0.0;
                double size = 0.0;
                for (int a = 0; a < k; ++a) {
                    if (a > 0)
                        x[a] = frame.Deviation(a, i);
                    eta += x[a] * b[a];
                    size += std::fabs(b[a]) * (std::fabs(x[a]) + held[a]);
                }
                const CaseProbabilities p = ProbabilitiesAt(eta, y[i]);
                const double residual = p.residual;
                const double termError = 8 * unit * std::fabs(residual) + (k + 3) * unit * size * p.weight;
                for (int a = 0; a < k; ++a) {
                    const double term = residual * x[a];
                    part.g[a] += term;
                    part.magnitude[a] += std::fabs(term);
                    part.error[a] += termError * (std::fabs(x[a]) + held[a]);
                    part.largest[a] = std::max(part.largest[a], std::fabs(x[a]));
                }
            }
        },
        [k](CheckSums &total, const CheckSums &part) {
            for (int a = 0; a < k; ++a) {
                total.g[a] += part.g[a];
                total.error[a] += part.error[a];
                total.magnitude[a] += part.magnitude[a];
                total.largest[a] = std::max(total.largest[a], part.largest[a]);
            }
        });
    const long double *g = sums.g;
    const double *error = sums.error;
    const double *magnitude = sums.magnitude;
    const double *largest = sums.largest;
    // On the information's unit diagonal.
    double score[MostCoefficients] = {};
    double scoreErrorSquared = 0.0;
    double etaSpread = 0.0;
    for (int a = 0; a < k; ++a) {
        const double root = point.root[size_t(a) + 1] * spread[a];
        score[a] = double(g[a]) / root;
        const double e = (error[a] + n * wideUnit * magnitude[a]) / root;
        scoreErrorSquared += e * e;
        etaSpread += (largest[a] / root) * (largest[a] / root);
    }
    double decrement = 0.0;
    double inverseSize = 0.0;
    for (int a = 0; a < k; ++a) {
        for (int c = 0; c < k; ++c) {
            const double v = scaledInverse(a + 1, c + 1);
            decrement += score[a] * v * score[c];
            inverseSize += v * v;
        }
    }
    inverseSize = std::sqrt(inverseSize);
    const double distance = std::sqrt(std::max(decrement, 0.0)) + std::sqrt(inverseSize * scoreErrorSquared);
    etaSpread = std::sqrt(etaSpread * inverseSize);

    FinishedFit<double> checked;
    checked.coefficientError = distance;
    checked.varianceError =
        FinishRoundings * unit * std::sqrt(double(n + k)) * k * inverseSize + distance * (1 + 2 * etaSpread);
    // The map to the design's columns rounds each slope in double, and the
    // constant by those slopes times the centres.
    double shifted = 0.0;
    for (int r = 0; r < k; ++r) {
        checked.coefficients[r] = fit.coefficients[size_t(r) + 1];
        for (int c = 0; c < k; ++c)
            checked.covariance[r][c] = fit.inverse(r + 1, c + 1);
        if (r > 0) {
            const double factor = scale != nullptr ? scale[r + 1] : 1.0;
            checked.oddsRatios[r] = std::exp(checked.coefficients[r] / factor);
            checked.coefficientRounding[r] = 3 * unit * std::fabs(checked.coefficients[r]);
            shifted += std::fabs(checked.coefficients[r] / factor)
                       * std::fabs(static_cast<long double>(frame.x.centre[r]) + frame.x.correction[r]);
        }
    }
    checked.coefficientRounding[0] = (3 * unit + (k + 1) * wideUnit) * (std::fabs(checked.coefficients[0]) + shifted);
    return FiguresAssured(checked, scale, k);
}

}  // namespace

LogisticFit FitLogisticColumns(int n, int k, const double *y, const double *const *x, const double *scale,
                               const OutcomeCounts &counts, const double *plainMeans)
{
    const int m = k - 1;
    LogisticFit fit;
    fit.initial2LL = -2 * (counts.count0 * std::log(counts.count0 / n) + counts.count1 * std::log(counts.count1 / n));

    const Standardized s = Standardize(n, m, x + 1, plainMeans != nullptr ? plainMeans + 1 : nullptr);
    if (s.constant != 0) {
        fit.end = FitEnd::DependentX;
        fit.dependency.variable = s.constant + 1;
        fit.dependency.constant = true;
        return fit;
    }
    // The passes sum over the deviations d = z spread, at the coefficients
    // g / spread of d; the score and the information of z follow from
    // theirs on division by the spreads.
    double spread[MostCoefficients] = {1.0};
    for (int a = 1; a <= m; ++a)
        spread[a] = s.spread[a];
    PassSums sums;
    NewtonWork work(k);
    Standardized frame = s;
    const auto evaluate = [&](FitPoint &point) {
        for (int a = 1; a <= m; ++a)
            frame.x.correction[a] = s.x.correction[a] + point.shift[a];
        double centred[MostCoefficients] = {};
        for (int a = 0; a < k; ++a)
            centred[a] = point.gamma[size_t(a) + 1] / spread[a];
        point.largest = ScoreAndInformation(frame, y, n, k, centred, sums, &point.logLikelihood);
        for (int a = 1; a <= k; ++a) {
            point.score[size_t(a)] = sums.g[a - 1] / spread[a - 1];
            point.root[size_t(a)] = std::sqrt(sums.h[a - 1][a - 1]) / spread[a - 1];
        }
        for (int a = 1; a <= k; ++a) {
            for (int c = a; c <= k; ++c) {
                point.information(a, c) =
                    sums.h[a - 1][c - 1] / spread[a - 1] / spread[c - 1] / point.root[size_t(a)] / point.root[size_t(c)];
                point.information(c, a) = point.information(a, c);
            }
        }
        for (int a = 1; a <= m; ++a)
            point.weightedMean[a] = point.shift[a] + sums.h[0][a] / sums.h[0][0];
        SolveNewtonStep(point, k, work);
    };

    // From the fit of the constant alone: every case then has the same
    // weight, and the information's block of the X variables is the matrix
    // of their centred cross products times that weight.
    FitPoint current(k);
    FitPoint trial(k);
    current.gamma[1] = std::log(counts.count1 / counts.count0);
    evaluate(current);
    if (m > 0) {
        // The correlations of the X variables, refused before any step as
        // the least-squares fit refuses them.
        RegMatrix correlations(m, m);
        for (int a = 1; a <= m; ++a) {
            for (int b = 1; b <= m; ++b)
                correlations(a, b) = current.information(a + 1, b + 1) / std::sqrt(current.information(a + 1, a + 1))
                                     / std::sqrt(current.information(b + 1, b + 1));
        }
        fit.dependency = FindDependency(correlations, m);
        if (fit.dependency.Found()) {
            fit.end = FitEnd::DependentX;
            return fit;
        }
    }

    int steps = 0;
    double lastSize = 0.0;
    double lastDecrement = std::numeric_limits<double>::infinity();
    bool slow = false;      // steps that grow, or no longer shrink
    bool searched = false;  // the separation search has run
    for (;;) {
        // A case fitted at 0 or 1, or steps that do not shrink, may mean
        // groups that some combination of the X separates: then the
        // estimates do not exist, and the search decides it once.
        if (!searched && (current.largest > ExtremePredictor || slow)) {
            searched = true;
            fit.separation = SearchSeparation(s, y);
            if (Separated(fit.separation)) {
                fit.end = FitEnd::Separated;
                return fit;
            }
        }
        // Converged when the maximum is within a rounding of the point,
        // judged by the score there. So is a point from which the next
        // step, by the rate of the last two, would leave a decrement below
        // that, and which that step would not move: where the likelihood is
        // nearly flat, the standard errors change with the coefficients'
        // last digits.
        const double nextDecrement = current.decrement * (current.decrement / lastDecrement);
        double stepSize = 0.0;
        for (int j = 1; j <= k; ++j)
            stepSize += std::fabs(current.step[size_t(j)]);
        if (std::fabs(current.decrement) <= ConvergedDecrement
            || (current.decrement <= NearlyConvergedDecrement && nextDecrement <= ConvergedDecrement
                && stepSize <= NegligibleStep))
            break;
        if (!(current.decrement > 0) && std::fabs(current.decrement) <= FloorDecrement)
            break;
        if (!(current.decrement > 0)) {
            // The step leads nowhere uphill: the information is not
            // positive definite at the point.
            fit.end = FitEnd::NoMaximum;
            break;
        }
        if (steps == MaxSteps) {
            fit.end = FitEnd::IterationLimit;
            break;
        }
        // The Newton step, halved until the likelihood rises, so that the
        // iteration never moves away from a maximum. Close to the maximum
        // the rise of a full step can be below the rounding of the
        // likelihood; there a step is taken when it leaves the likelihood
        // within that rounding and brings the point closer to the maximum
        // by the score, and a rise of the likelihood within its rounding
        // does not count.
        const double slack = LikelihoodRounding * (std::fabs(current.logLikelihood) + n);
        double share = 1.0;
        bool taken = false;
        for (int halving = 0; halving <= MaxHalvings; ++halving, share /= 2) {
            bool moved = false;
            for (int j = 1; j <= k; ++j) {
                trial.gamma[size_t(j)] = current.gamma[size_t(j)] + share * current.step[size_t(j)];
                moved = moved || trial.gamma[size_t(j)] != current.gamma[size_t(j)];
            }
            if (!moved)
                break;
            // The trial's frame starts from the weighted mean at the point;
            // the constant takes up the move, so that eta stays the same.
            for (int a = 1; a <= m; ++a) {
                const double mean = current.weightedMean[a];
                trial.shift[a] = std::isfinite(mean) ? mean : current.shift[a];
                trial.gamma[1] += trial.gamma[size_t(a) + 1] / spread[a] * (trial.shift[a] - current.shift[a]);
            }
            evaluate(trial);
            if (!trial.Finite())
                continue;
            const bool closer = current.decrement <= QuadraticDecrement;
            const bool withinRounding = trial.logLikelihood >= current.logLikelihood - slack;
            const double cut = current.decrement > NoiseDecrement ? 1 : QuadraticCut;
            if (trial.logLikelihood > current.logLikelihood + slack
                || (!closer && trial.logLikelihood > current.logLikelihood)
                || (closer && withinRounding && trial.decrement < current.decrement / cut)) {
                taken = true;
                break;
            }
            // At the rounding floor a full step neither raises the
            // likelihood nor lowers the score: the point is the maximum.
            if (halving == 0 && current.decrement <= FloorDecrement)
                break;
        }
        if (!taken) {
            if (current.decrement > FloorDecrement)
                fit.end = FitEnd::NoMaximum;
            break;
        }
        double size = 0.0;
        for (int j = 1; j <= k; ++j)
            size += std::fabs(trial.gamma[size_t(j)] - current.gamma[size_t(j)]);
        lastDecrement = current.decrement;
        std::swap(current, trial);
        steps += 1;
        const bool shrinking = size < lastSize / 2;
        slow = (steps >= GrowingSteps && size > lastSize) || (steps >= SlowSteps && !shrinking);
        lastSize = size;
    }
    fit.iterations = steps;

    // What is reported is a maximum: a likelihood at least that of the
    // constant alone (the two agree to a rounding when the X add nothing),
    // an information that is positive definite (every eigenvalue of its
    // Jacobi decomposition above 0), and finite figures.
    fit.model2LL = -2 * current.logLikelihood;
    for (int a = 1; a <= m; ++a)
        frame.x.correction[a] = s.x.correction[a] + current.shift[a];
    // A fit finished in long double from the point reached, and where that
    // leaves a figure unsure, in quadruple precision: reported only where
    // its figures are assured at the printed decimals; otherwise the
    // information is too nearly singular for the arithmetic.
    const auto finish = [&]() {
        // Reports a finished fit if its figures are assured.
        const auto reported = [&](auto &finished) {
            if (!FiguresAssured(finished, scale, k))
                return false;
            fit.coefficients = ZeroVector(k);
            fit.inverse = RegMatrix(k, k);
            fit.oddsRatios = ZeroVector(k);
            for (int r = 1; r <= k; ++r) {
                fit.coefficients[size_t(r)] = double(finished.coefficients[r - 1]);
                fit.oddsRatios[size_t(r)] = double(finished.oddsRatios[r - 1]);
                for (int c = 1; c <= k; ++c)
                    fit.inverse(r, c) = double(finished.covariance[r - 1][c - 1]);
            }
            fit.model2LL = double(-2 * finished.logLikelihood);
            fit.end = FitEnd::Converged;
            return true;
        };
        // Where long double leaves only the coefficients unsure, one pass in
        // quadruple precision refines them; otherwise the finish is taken
        // again in quadruple precision from the nearest point at hand.
        long double start[MostCoefficients] = {};
        for (int a = 0; a < k; ++a)
            start[a] = current.gamma[size_t(a) + 1];
        FinishedFit<long double> extended;
        const bool finished = FinishFit(frame, spread, scale, y, n, k, start, extended);
        if (finished && reported(extended))
            return;
        if (std::is_same_v<Quadruple, long double>) {
            fit.end = FitEnd::Unassured;
            return;
        }
        if (finished) {
            FinishedFit<Quadruple> refined;
            RefineFit(frame, spread, scale, y, n, k, extended, refined);
            if (reported(refined))
                return;
            for (int a = 0; a < k; ++a)
                start[a] = extended.gamma[a];
        }
        FinishedFit<Quadruple> quadruple;
        if (FinishFit(frame, spread, scale, y, n, k, start, quadruple) && reported(quadruple))
            return;
        fit.end = FitEnd::Unassured;
    };
    if (fit.end == FitEnd::Converged) {
        JacobiWork jacobi;
        RegMatrix inverse = InvertByJacobi(k, current.information, jacobi, JacobiRoundingTolerance);
        double lowest = jacobi.matrix(1, 1);
        double highest = lowest;
        for (int a = 2; a <= k; ++a) {
            lowest = std::min(lowest, jacobi.matrix(a, a));
            highest = std::max(highest, jacobi.matrix(a, a));
        }
        if (fit.model2LL > fit.initial2LL + LikelihoodRounding * 2 * (fit.initial2LL + n) || !(lowest > 0)) {
            fit.end = FitEnd::NoMaximum;
        } else if (m > 0 && (n <= LongDoubleCases || !(lowest > IllConditioned * highest))) {
            // A model with X variables on a data set of the default size, or
            // with an information not far from singular, is finished. (The
            // constant alone needs no more digits.)
            finish();
        } else {
            const RegMatrix scaledInverse = inverse;
            for (int a = 1; a <= k; ++a) {
                for (int c = 1; c <= k; ++c)
                    inverse(a, c) = inverse(a, c) / current.root[size_t(a)] / current.root[size_t(c)];
            }
            MapToDesign(frame, scale, current.gamma, inverse, fit);
            // A variance that the sums in double leave at 0 or below, or
            // figures that they do not assure, are taken again in the
            // finishing arithmetic.
            bool finite = true;
            bool positive = true;
            for (int j = 1; j <= k; ++j) {
                finite = finite && std::isfinite(fit.coefficients[size_t(j)]) && std::isfinite(fit.inverse(j, j));
                positive = positive && fit.inverse(j, j) > 0;
            }
            if (!finite)
                fit.end = FitEnd::NoMaximum;
            else if (!positive
                     || (m > 0 && !DoubleFitAssured(frame, spread, scale, y, n, k, current, scaledInverse, fit)))
                finish();
        }
    }
    if (fit.end != FitEnd::Converged && fit.end != FitEnd::Unassured && !searched) {
        fit.separation = SearchSeparation(s, y);
        if (Separated(fit.separation))
            fit.end = FitEnd::Separated;
    }
    // Where no separation was found the groups overlap and the maximum
    // exists: a loop that stopped short of it is finished from where it
    // stopped.
    if ((fit.end == FitEnd::NoMaximum || fit.end == FitEnd::IterationLimit) && !Separated(fit.separation) && m > 0)
        finish();
    return fit;
}

FitFailure DiagnoseFit(const LogisticFit &fit)
{
    switch (fit.separation) {
    case Separation::Complete: return FitFailure::CompleteSeparation;
    case Separation::QuasiComplete: return FitFailure::QuasiCompleteSeparation;
    case Separation::None:
    case Separation::Undetermined: break;
    }
    switch (fit.end) {
    case FitEnd::IterationLimit: return FitFailure::IterationLimit;
    case FitEnd::NoMaximum: return FitFailure::NoMaximum;
    case FitEnd::Unassured: return FitFailure::NearlySeparated;
    case FitEnd::Converged:
    case FitEnd::DependentX:
    case FitEnd::Separated: break;
    }
    return FitFailure::None;
}

Classification ClassifyCases(std::span<const double> y, const std::vector<const double *> &columns,
                             const RegVector &b, int k)
{
    Classification table;
    for (size_t i = 0; i < y.size(); ++i) {
        const double observed = y[i];
        if (observed != 0 && observed != 1)
            continue;
        double predictor = 0.0;
        for (int j = 2; j <= k; ++j)
            predictor += columns[size_t(j)][i] * b[size_t(j)];
        predictor += b[1];
        const double e = std::exp(predictor);
        const double p = e / (e + 1);
        const int predicted = p < 0.5 ? 0 : 1;
        table.counts[observed == 1 ? 1 : 0][predicted] += 1;
    }
    return table;
}

QString ClassificationTableText(const Classification &table)
{
    const auto &c = table.counts;
    const QString rule = QStringLiteral("             +") + RepeatText(11, QStringLiteral("-")) + u'+'
                         + RepeatText(11, QStringLiteral("-")) + u'+';
    const double total = c[0][0] + c[1][0] + c[0][1] + c[1][1];
    QString text = QStringLiteral("\n\nClassification Table (.50 cutpoint)\n\n\n");
    text += ColumnRight(QStringLiteral("Predicted Y"), 31) + u'\n';
    text += QStringLiteral("Observed Y          0") + ColumnRight(QStringLiteral("1"), 11)
            + QStringLiteral("       % Correct\n");
    text += rule + u'\n';
    text += QStringLiteral("         0   |") + CountCell(c[0][0]) + QStringLiteral(" |") + CountCell(c[0][1])
            + QStringLiteral(" |") + PercentCell(c[0][0], c[0][0] + c[0][1]) + u'\n';
    text += rule + u'\n';
    text += QStringLiteral("         1   |") + CountCell(c[1][0]) + QStringLiteral(" |") + CountCell(c[1][1])
            + QStringLiteral(" |") + PercentCell(c[1][1], c[1][0] + c[1][1]) + u'\n';
    text += rule + RepeatText(10, QStringLiteral("-")) + u'\n';
    text += QStringLiteral("                                Total ") + PercentCell(c[0][0] + c[1][1], total) + u'\n';
    return text;
}

QString LogisticReportText(const QString &yName, const QStringList &summaryLines, const LogisticModel &model,
                           const QString &classificationTable)
{
    const int k = model.k;
    const double c0 = model.counts.count0;
    const double c1 = model.counts.count1;
    const double d0 = model.fit.initial2LL;
    const double dm = model.fit.model2LL;
    // The constant alone is one of the models the fit searched, so a model
    // -2LL above the initial one is rounding (the fit refuses more than
    // that): where the two are equal, as for a slope of 0, the model
    // explains nothing, and the tail of a negative chi-square has no value.
    const bool nullFit = d0 - dm < 0;
    const double coxSnell = nullFit ? 0.0 : 1 - std::exp(2 * (dm / 2 - d0 / 2) / model.n);
    const double mcFadden = nullFit ? 0.0 : 1 - dm / d0;
    const double chiSquare = nullFit ? 0.0 : d0 - dm;
    const double modelP = ChiSquareUpperTailP(k - 1, chiSquare);

    RegVector standardErrors = ZeroVector(k);
    for (int j = 1; j <= k; ++j) {
        if (model.fit.inverse(j, j) > 0)
            standardErrors[size_t(j)] = std::sqrt(1 * model.fit.inverse(j, j));
    }

    const QString rule = RepeatText(75, QStringLiteral("-")) + u'\n';
    QString text = QStringLiteral("Logistic Regression \n");
    text += RepeatText(81, QStringLiteral("_")) + QStringLiteral("\n\n\n");
    text += QStringLiteral("Dependent Y: ") + yName + QStringLiteral("\n\n");
    text += JoinColumns({QStringLiteral("Cases with Y=0: "), FormatColumn(c0, 5, 0),
                         FormatColumn(100 * (c0 / (c0 + c1)), 10, 2)})
            + QStringLiteral("%\n");
    text += JoinColumns({QStringLiteral("Cases with Y=1: "), FormatColumn(c1, 5, 0),
                         FormatColumn(100 * (c1 / (c0 + c1)), 10, 2)})
            + QStringLiteral("%\n");
    text += QStringLiteral("Total Cases:    ") + FormatColumn(c0 + c1, 5, 0) + u'\n';
    text += QStringLiteral("\n\nExplanatory Model\n\n");
    text += ExplanatoryModelLine(yName, model.names) + QStringLiteral(" + e\n");

    text += QStringLiteral("\n\n") + summaryLines.value(0) + u'\n';
    for (int j = 1; j <= k; ++j)
        text += ColumnLeft(j == 1 ? yName : model.names[j], 10) + summaryLines.value(j) + u'\n';

    text += QStringLiteral("\n\nModel Fit Statistics\n\n");
    text += QStringLiteral("Initial -2 Log Likelihood ") + FormatColumnBare(d0, 12, 3) + u'\n';
    text += QStringLiteral("Model -2 Log Likelihood   ") + FormatColumnBare(dm, 12, 3)
            + QStringLiteral("    Iteration (") + QString::number(model.fit.iterations) + QStringLiteral(")\n");
    text += QStringLiteral("Cox + Snell Rsq           ") + FormatColumnBare(coxSnell, 12, 3) + u'\n';
    text += QStringLiteral("McFadden Rsq              ") + FormatColumnBare(mcFadden, 12, 3) + u'\n';
    text += QStringLiteral("Model Chi-Square          ") + FormatColumnBare(chiSquare, 12, 3)
            + QStringLiteral("    df ") + FormatGeneral(double(k - 1)) + QStringLiteral("    p< ")
            + FormatMask(modelP, QStringLiteral("0.0000")) + QStringLiteral("\n\n\n");

    text += QStringLiteral("Coefficients\n\n");
    text += ColumnLeft(QStringLiteral("Variable"), 20) + ColumnLeft(QStringLiteral("b Coeff."), 17)
            + ColumnLeft(QStringLiteral("SE"), 11) + ColumnLeft(QStringLiteral("Wald"), 13)
            + ColumnLeft(QStringLiteral("p <"), 11) + ColumnLeft(QStringLiteral("OR"), 10) + u'\n';
    text += rule;
    for (int j = 1; j <= k; ++j)
        text += CoefficientRow(model, standardErrors, j);
    text += rule;

    text += QStringLiteral("\n\nEstimated Model\n\n");
    QStringList coefficients{QString()};
    for (int j = 1; j <= k; ++j)
        coefficients.append(FormatColumnBare(model.gridCoefficients[size_t(j)], j == 1 ? 7 : 8, 4));
    text += EstimatedModelLine(yName, coefficients, model.names);
    text += classificationTable + u'\n';
    return text;
}

RunResult RunLogisticRegression(const RunInput &input)
{
    RunResult result = StartRun(input);
    result.LogisticMode = true;
    const RunFormatSwitches switches(result);
    const QString &yName = input.Cell(0, 1);

    RegressionData data = CollectLogisticData(input);
    if (data.TooFewCases())
        return Refused(input, TooFewCasesMessage(yName));
    const int n = data.CaseCount();
    const int k = data.XCount() + 1;
    if (n < FewestCases)
        return Refused(input, TooFewForLogisticMessage(yName));
    if (!(k < n))
        return Refused(input, NoMoreCasesThanCoefficientsMessage(yName));

    LogisticModel model;
    model.scale = std::move(data.scale);
    RegressionDesign design = BuildDesign(data);
    const std::span<const double> y(design.YValues(), size_t(n));
    model.counts = CountOutcomes(y);
    if (model.counts.count0 < k || model.counts.count1 < k)
        return Refused(input, GroupTooSmallMessage(yName, k, model.counts));
    if (model.counts.count0 + model.counts.count1 != n)
        return Refused(input, OtherOutcomeMessage(yName, n, model.counts));

    model.n = n;
    model.k = k;
    model.names = design.names;
    // The values as entered: a rescaled column's own values, the others as
    // the design holds them (a divisor of 1 left them unchanged). The fit
    // reads them and reports for the design's columns; the table classifies
    // them.
    std::vector<const double *> columns(size_t(k) + 1, nullptr);
    for (int c = 2; c <= k; ++c) {
        const std::vector<double> &entered = data.unscaled[size_t(c)];
        columns[size_t(c)] = entered.empty() ? design.XValues(c) : entered.data();
    }
    model.fit = FitLogisticColumns(n, k, y.data(), columns.data(), model.scale.data(), model.counts,
                                   data.means.data());
    if (model.fit.dependency.Found())
        return Refused(input, DependentXMessage(yName, model.names, model.fit.dependency));
    const FitFailure failure = DiagnoseFit(model.fit);
    if (failure != FitFailure::None)
        return Refused(input, NoEstimatesMessage(yName, failure));
    model.gridCoefficients = ZeroVector(k);
    for (int j = 1; j <= k; ++j)
        model.gridCoefficients[size_t(j)] = model.fit.coefficients[size_t(j)] / model.scale[size_t(j)];

    const Classification table = ClassifyCases(y, columns, model.gridCoefficients, k);

    result.entry = RunResult::Entry::Results;
    result.title = LogTitle;
    result.report = LogisticReportText(yName, data.summaryLines, model, ClassificationTableText(table)) + u'\n'
                    + NotesFooter();
    return result;
}

}  // namespace veltrona
