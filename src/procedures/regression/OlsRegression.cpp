#include "procedures/regression/OlsRegression.h"

#include "output/ReportFormat.h"
#include "procedures/regression/CentredProducts.h"
#include "procedures/regression/IterativeRefinement.h"
#include "procedures/regression/ConjugateGradient.h"
#include "procedures/regression/JacobiInverse.h"
#include "procedures/regression/ModelLines.h"
#include "stats/Distributions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veltrona {

namespace {

constexpr int MaxRefinements = 100;

const QString LogTitle = QStringLiteral("OLS");
const QString ErrorTitle = QStringLiteral("Regression");

// Solves A x = b by conjugate gradients, prepared as every caller prepares
// the solver: b as the starting residual, a zero direction.
RegVector Solve(const RegMatrix &a, const RegVector &b, int k)
{
    RegVector r = ZeroVector(k);
    RegVector p = ZeroVector(k);
    RegVector x = ZeroVector(k);
    double rr = 0.0;
    for (int i = 1; i <= k; ++i) {
        r[size_t(i)] = b[size_t(i)];
        rr += r[size_t(i)] * r[size_t(i)];
    }
    SolveConjugateGradient(a, r, p, x, rr, k);
    return x;
}

// A sum carried as two doubles, the rounded sum and the error of the
// roundings so far (Knuth's two-sum), for the constant, where the mean of Y
// and the products of the slopes with the means of the X may nearly cancel.
class CompensatedSum
{
public:
    void Add(double v)
    {
        const double s = sum_ + v;
        const double vPart = s - sum_;
        error_ += (sum_ - (s - vPart)) + (v - vPart);
        sum_ = s;
    }
    // Subtracts a * b with the rounding error of the product, which a
    // fused multiply-add gives exactly.
    void SubtractProduct(double a, double b)
    {
        const double product = a * b;
        Add(-product);
        error_ -= std::fma(a, b, -product);
    }
    double Value() const { return sum_ + error_; }

private:
    double sum_ = 0.0;
    double error_ = 0.0;
};

// The refined solution with the residual taken in extended precision. The
// quadratic form w'z that gives the constant's variance cancels heavily
// when the means lie far from 0, so z and w'z are kept in extended
// precision too.
ExtendedVector RefinedSolve(const RegMatrix &c, const RegMatrix &g, const ExtendedVector &w, int m)
{
    return RefineWithInverse(g, w, m, 3, [&](const ExtendedVector &z, int a) {
        long double sum = w[size_t(a)];
        for (int b = 1; b <= m; ++b)
            sum -= static_cast<long double>(c(a, b)) * z[size_t(b)];
        return sum;
    });
}

// Element a of w - C z for C held in two parts, summed exactly from exact
// products and rounded once.
long double ExactResidual(const SplitMatrix &c, const ExtendedVector &w, const ExtendedVector &z, int a, int m)
{
    long double sum = w[size_t(a)];
    long double error = 0.0L;
    for (int b = 1; b <= m; ++b) {
        long double product, productError, total, sumError;
        ExactProduct(c.high(a, b), z[size_t(b)], product, productError);
        ExactSum(sum, -product, total, sumError);
        sum = total;
        error += sumError - productError - c.low(a, b) * z[size_t(b)];
    }
    return sum + error;
}

// The refined solution for C held in two parts, with each residual w - C z
// taken by ExactResidual: z is then good to the digits of C however many
// the condition number of C takes, where a residual rounded term by term
// in extended precision would leave it that number times the extended
// rounding.
ExtendedVector PreciseSolve(const SplitMatrix &c, const RegMatrix &g, const ExtendedVector &w, int m)
{
    return RefineWithInverse(g, w, m, 4,
                             [&](const ExtendedVector &z, int a) { return ExactResidual(c, w, z, a, m); });
}

// (X'X)^-1 of the fit from the means x of the X variables and solve(w),
// which gives c^-1 w for their centred cross products c: the slopes' block
// is c^-1, the constant's row -c^-1 x and 1/n + x' c^-1 x in the corner.
template <typename Solver>
void FillInverse(OlsFit &fit, const Solver &solve, const ExtendedVector &means, int m, int n)
{
    ExtendedVector right(size_t(m) + 1, 0.0L);
    for (int b = 1; b <= m; ++b) {
        std::fill(right.begin(), right.end(), 0.0L);
        right[size_t(b)] = 1.0L;
        const ExtendedVector column = solve(right);
        for (int a = 1; a <= m; ++a)
            fit.inverse(a + 1, b + 1) = double(column[size_t(a)]);
    }
    const ExtendedVector weighted = solve(means);
    long double quadratic = 0.0L;
    for (int a = 1; a <= m; ++a) {
        fit.inverse(1, a + 1) = double(-weighted[size_t(a)]);
        fit.inverse(a + 1, 1) = fit.inverse(1, a + 1);
        quadratic += means[size_t(a)] * weighted[size_t(a)];
    }
    fit.inverse(1, 1) = double(1.0L / n + quadratic);
}

// Whether the double-precision fit may miss a printed digit. The cross
// products of the X variables carry the rounding of double arithmetic, and
// their inverse that error times the condition number of R (its largest
// eigenvalue over its smallest): the standard errors keep all the digits a
// report prints only while that number is small. A slope, solved from
// residual cross products rounded alike, is off by about its standard error
// times sqrt(n), the condition number and the rounding of a double; the
// constant by those errors times the means. The report prints both to
// eight decimals at most, so such an error must stay well below 5e-9.
constexpr double DoublePrecisionCondition = 100.0;
constexpr double SlopeErrorAllowed = 1e-10;

bool NeedsExtendedPrecision(const JacobiWork &work, const RegMatrix &approximate, double mse, const CentredColumn *x,
                            int m, int n)
{
    double smallest = std::numeric_limits<double>::infinity();
    double largest = 0.0;
    for (int h = 1; h <= m; ++h) {
        smallest = std::min(smallest, work.matrix(h, h));
        largest = std::max(largest, work.matrix(h, h));
    }
    const double condition = largest / smallest;
    if (!(smallest > 0) || !(condition <= DoublePrecisionCondition))
        return true;
    double constantError = 0.0;
    for (int a = 1; a <= m; ++a) {
        const double slopeError = std::numeric_limits<double>::epsilon() * condition
                                  * std::sqrt(mse * approximate(a, a) * n);
        if (!(slopeError <= SlopeErrorAllowed))
            return true;
        constantError += std::fabs(x[a].centre) * slopeError;
    }
    return !(constantError <= SlopeErrorAllowed);
}

// The fit in extended precision, on the values as entered.
struct ExtendedFit
{
    ExtendedVector slopes;    // 1 .. m
    long double constant = 0.0L;
    long double sse = 0.0L;
    SplitMatrix products;     // the centred cross products of the X variables
    ExtendedVector means;     // 1 .. m: the means of the X variables
};

constexpr int MaxExtendedPasses = 10;

// The slopes refined from the double-precision ones on residuals and cross
// products taken in extended precision, each correction solved on the
// extended cross products: the refinement stops where the normal equations
// hold to the rounding of the extended residuals, whatever digits the
// approximate inverse lacks. Then the constant from the extended means.
ExtendedFit FitExtended(int n, const CentredColumn &y, const CentredColumn *u, int m, const RegMatrix &approximate,
                        const RegVector &slopes)
{
    const ExtendedColumn yColumn{y.values, ExtendedMean(y.values, n, y.centre)};
    ExtendedColumn columns[MaxCentredColumns + 1];
    for (int a = 1; a <= m; ++a)
        columns[a] = ExtendedColumn{u[a].values, ExtendedMean(u[a].values, n, u[a].centre)};
    ExtendedVector start(size_t(m) + 1, 0.0L);
    for (int a = 1; a <= m; ++a)
        start[size_t(a)] = slopes[size_t(a)];
    // The first residuals come in the pass that takes the cross products.
    ExtendedResiduals residuals;
    ExtendedFit fit{start, 0.0L, 0.0L, ExtendedCrossProducts(columns, m, n, yColumn, start, residuals),
                    ExtendedVector(size_t(m) + 1, 0.0L)};
    for (int a = 1; a <= m; ++a)
        fit.means[size_t(a)] = columns[a].mean;

    // The residual sums of later slopes follow from these without another
    // pass over the cases: for the slopes start + d the residuals are
    // e = e0 - X d, so X'e = X'e0 - C d (taken by ExactResidual) and
    // e'e = e0'e0 - d'(X'e0 + X'e). Both are as exact as the sums of a
    // pass: d is small, C d is exact but for C's own rounding times d, and
    // X'e0 is rounded in proportion to sum |x e0|, which exceeds sum |x e|
    // only by sum |x X d|.
    const ExtendedResiduals first = residuals;
    ExtendedVector moved(size_t(m) + 1, 0.0L);
    long double lastSize = std::numeric_limits<long double>::infinity();
    for (int pass = 1; pass <= MaxExtendedPasses; ++pass) {
        if (pass > 1) {
            for (int a = 1; a <= m; ++a)
                moved[size_t(a)] = fit.slopes[size_t(a)] - start[size_t(a)];
            long double change = 0.0L;
            for (int a = 1; a <= m; ++a) {
                residuals.products[size_t(a)] = ExactResidual(fit.products, first.products, moved, a, m);
                change += moved[size_t(a)] * (first.products[size_t(a)] + residuals.products[size_t(a)]);
            }
            residuals.squares = first.squares - change;
        }
        fit.sse = residuals.squares;
        const ExtendedVector step = PreciseSolve(fit.products, approximate, residuals.products, m);
        // Sizes on the scale of the centred X, where the slopes compare.
        long double size = 0.0L;
        for (int a = 1; a <= m; ++a)
            size += std::fabs(step[size_t(a)]) * std::sqrt(fit.products.high(a, a));
        // A step that no longer shrinks by half is rounding noise
        // (not-a-number never shrinks either).
        if (!(size < lastSize / 2))
            break;
        long double scaledSlopes = 0.0L;
        for (int a = 1; a <= m; ++a) {
            fit.slopes[size_t(a)] += step[size_t(a)];
            scaledSlopes += std::fabs(fit.slopes[size_t(a)]) * std::sqrt(fit.products.high(a, a));
        }
        if (size <= std::numeric_limits<long double>::epsilon() * scaledSlopes)
            break;
        lastSize = size;
    }
    // Each residual carries the rounding of the m + 1 terms it was computed
    // from. Residuals all within that rounding are those of an exact fit:
    // whatever is left of them is not in the data.
    const long double rounding = (m + 2) * std::numeric_limits<long double>::epsilon();
    if (fit.sse <= rounding * rounding * residuals.termSquares)
        fit.sse = 0.0L;
    fit.constant = yColumn.mean;
    for (int a = 1; a <= m; ++a)
        fit.constant -= fit.slopes[size_t(a)] * columns[a].mean;
    return fit;
}

QString CoefficientRow(const OlsModel &model, int j, int residualDf)
{
    const double coefficient = model.fit.coefficients[size_t(j)];
    const double standardError = model.standardErrors[size_t(j)];
    QString row = JoinColumns({ColumnRight(model.names[j], 12), FormatColumn(coefficient, 17, 5),
                               FormatColumn(standardError, 15, 5)});
    // The constant has no standardized coefficient.
    row = JoinColumn(row, j == 1 ? Spaces(15) : FormatColumn(model.betaWeights[size_t(j)], 15, 5));
    // Without a positive standard error there is no t to show.
    if (standardError > 0) {
        const double t = coefficient / standardError;
        row = JoinColumns({row, FormatColumn(t, 11, 3), FormatColumn(TTwoTailedP(residualDf, t), 11, 4)});
    }
    return row + u'\n';
}

RunResult Refused(const RunInput &input, const QString &message)
{
    return RegressionRefusal(input, ErrorTitle, message, false);
}

QString TooFewCasesForModelMessage(const QString &yName)
{
    return QStringLiteral("   Regression Comparison for Y = ") + yName
           + QStringLiteral("\n\n"
                            "   Regression requires that the number of \n"
                            "   observations be greater than the number\n"
                            "   of variables used in the model.");
}

}  // namespace

OlsFit FitOlsColumns(int n, int k, const double *yValues, const double *const *x, const double *plainMeans)
{
    const int m = k - 1;  // the X variables
    OlsFit fit;
    fit.coefficients = ZeroVector(k);
    fit.standardized = ZeroVector(k);
    fit.inverse = RegMatrix(k, k);

    const CentredColumn y = CentreColumn(yValues, n, plainMeans != nullptr ? &plainMeans[1] : nullptr);
    double syy = 0.0;  // the sum of squares of the centred Y: the first pass's, with b = 0

    // Column a (1 .. m) of the centred X is X variable a, coefficient a + 1.
    CentredColumn u[MaxCentredColumns + 1];
    double length[MaxCentredColumns + 1] = {};
    for (int a = 1; a <= m; ++a)
        u[a] = CentreColumn(x[a], n, plainMeans != nullptr ? &plainMeans[a + 1] : nullptr);
    const RegMatrix products = CentredCrossProducts(u, m, n);
    for (int a = 1; a <= m; ++a) {
        length[a] = std::sqrt(products(a, a));
        if (!(length[a] > 0)) {
            fit.dependency.variable = a + 1;
            fit.dependency.constant = true;
            return fit;
        }
    }
    fit.correlations = RegMatrix(m, m);
    for (int a = 1; a <= m; ++a) {
        for (int b = 1; b <= m; ++b)
            fit.correlations(a, b) = products(a, b) / length[a] / length[b];
    }
    fit.dependency = FindDependency(fit.correlations, m);
    if (fit.dependency.Found())
        return fit;

    // The slopes b(a) in the units of the data; the scaled system solves for
    // b(a) length(a). The first pass starts from b = 0, so its residuals are
    // the centred Y and its solution the whole fit; later passes add the
    // correction their residuals call for.
    RegVector slopes = ZeroVector(m);
    RegVector rightHandSide;
    double lastSize = 0.0;
    for (int pass = 1; pass <= MaxRefinements; ++pass) {
        fit.sse = ResidualCrossProducts(y, u, m, n, slopes, rightHandSide);
        if (pass == 1)
            syy = fit.sse;
        if (m == 0)
            break;
        for (int a = 1; a <= m; ++a)
            rightHandSide[size_t(a)] /= length[a];
        const RegVector correction = Solve(fit.correlations, rightHandSide, m);

        double size = 0.0;
        for (int a = 1; a <= m; ++a)
            size += std::fabs(correction[size_t(a)]);
        // A correction that no longer shrinks is rounding noise (not-a-number
        // never shrinks either).
        if (pass > 1 && !(size < lastSize / 2))
            break;
        double scaledSlopes = 0.0;
        for (int a = 1; a <= m; ++a) {
            slopes[size_t(a)] += correction[size_t(a)] / length[a];
            scaledSlopes += std::fabs(slopes[size_t(a)] * length[a]);
        }
        // The corrections shrink by a steady factor, so what the last one
        // leaves is about its size times that factor. Once that is below
        // the rounding of the slopes the fit is final; the sum of squares
        // of the pass, taken before this last correction, moves only by
        // the square of it.
        if (pass == 1 ? size == 0 : size * (size / lastSize) <= std::numeric_limits<double>::epsilon() * scaledSlopes)
            break;
        lastSize = size;
    }

    // The constant: mean(Y) - sum of b(a) mean(X a).
    CompensatedSum constant;
    constant.Add(y.centre);
    constant.Add(y.correction);
    for (int a = 1; a <= m; ++a) {
        constant.SubtractProduct(slopes[size_t(a)], u[a].centre);
        constant.SubtractProduct(slopes[size_t(a)], u[a].correction);
    }
    fit.coefficients[1] = constant.Value();
    for (int a = 1; a <= m; ++a) {
        fit.coefficients[size_t(a + 1)] = slopes[size_t(a)];
        // b sd(X) / sd(Y); the n - 1 of the two deviations cancel.
        fit.standardized[size_t(a + 1)] = slopes[size_t(a)] * length[a] / std::sqrt(syy);
    }
    fit.mse = fit.sse / (n - k);
    if (m == 0) {
        // The constant alone is the mean of Y: its variance is s^2 / n.
        fit.inverse(1, 1) = 1.0 / n;
        return fit;
    }

    // (X'X)^-1 from the centred cross products C: the slopes' block is
    // C^-1 and the constant's row follows from the means x of the X
    // variables, -C^-1 x, and 1/n + x' C^-1 x in the corner. The Jacobi
    // inverse of R gives C^-1 (scaled back) to as many digits as R's
    // condition number leaves; each column is then refined on C itself.
    JacobiWork work;
    const RegMatrix inverseR = InvertByJacobi(m, fit.correlations, work, JacobiRoundingTolerance);
    RegMatrix approximate(m, m);
    for (int a = 1; a <= m; ++a) {
        for (int b = 1; b <= m; ++b)
            approximate(a, b) = inverseR(a, b) / (length[a] * length[b]);
    }
    if (NeedsExtendedPrecision(work, approximate, fit.mse, u, m, n)) {
        const ExtendedFit extended = FitExtended(n, y, u, m, approximate, slopes);
        fit.sse = double(extended.sse);
        fit.mse = fit.sse / (n - k);
        fit.coefficients[1] = double(extended.constant);
        for (int a = 1; a <= m; ++a) {
            fit.coefficients[size_t(a + 1)] = double(extended.slopes[size_t(a)]);
            fit.standardized[size_t(a + 1)] = fit.coefficients[size_t(a + 1)] * length[a] / std::sqrt(syy);
        }
        FillInverse(
            fit, [&](const ExtendedVector &w) { return PreciseSolve(extended.products, approximate, w, m); },
            extended.means, m, n);
        return fit;
    }
    ExtendedVector means(size_t(m) + 1, 0.0L);
    for (int a = 1; a <= m; ++a)
        means[size_t(a)] = static_cast<long double>(u[a].centre) + u[a].correction;
    FillInverse(fit, [&](const ExtendedVector &w) { return RefinedSolve(products, approximate, w, m); }, means, m, n);
    return fit;
}

RegVector OlsStandardErrors(const OlsFit &fit, int k)
{
    RegVector errors = ZeroVector(k);
    for (int j = 1; j <= k; ++j) {
        if (fit.inverse(j, j) > 0)
            errors[size_t(j)] = std::sqrt(fit.mse * fit.inverse(j, j));
    }
    return errors;
}

OlsFit FitOls(const RegressionDesign &design)
{
    const double *x[MaxCentredColumns + 1] = {};
    for (int c = 2; c <= design.k; ++c)
        x[c - 1] = design.XValues(c);
    return FitOlsColumns(design.n, design.k, design.YValues(), x, nullptr);
}

OlsModel FitOlsModel(const RegressionData &data)
{
    OlsModel model;
    model.n = data.CaseCount();
    model.k = data.XCount() + 1;
    model.names = QStringList{QString(), QStringLiteral("Constant")};
    for (int c = 2; c <= model.k; ++c)
        model.names.append(data.names.value(c));
    model.sst = data.sst;
    const double *x[MaxCentredColumns + 1] = {};
    for (int c = 2; c <= model.k; ++c)
        x[c - 1] = data.Column(c);
    model.fit = FitOlsColumns(model.n, model.k, data.Column(1), x, data.means.data());
    if (model.fit.dependency.Found())
        return model;
    if (model.k == 1) {
        // The residuals of the constant alone are the deviations from the
        // mean: their sum of squares is the total one, as the Total row and
        // the standard deviation of the Summary Statistics take it.
        model.fit.sse = model.sst;
        model.fit.mse = model.sst / (model.n - 1);
    }
    model.standardErrors = OlsStandardErrors(model.fit, model.k);
    model.betaWeights = model.fit.standardized;
    return model;
}

QString OlsReportText(const QString &yName, const QStringList &summaryLines, const OlsModel &model)
{
    const int k = model.k;
    const int m = k - 1;
    const int dfR = (model.n - 1) - m;
    const int dfT = model.n - 1;
    const double sse = model.fit.sse;
    const double mse = model.fit.mse;
    // The constant alone explains nothing: its residuals are the deviations
    // from the mean, and there is no regression mean square, F or p.
    const bool constantAlone = m == 0;
    // The slopes 0 leave the total sum of squares, so the fit's residual one
    // exceeds it only by rounding: where the X explain nothing (X orthogonal
    // to Y) the regression sum of squares is 0, not a negative number
    // without a square root or an F tail.
    const double explained = model.sst - sse;
    const double ssr = constantAlone || explained < 0 ? 0.0 : explained;
    const double msr = ssr / m;
    const double f = msr / mse;
    const double rSquare = constantAlone ? 0.0 : ssr / model.sst;
    const double adjustedRSquare = (rSquare - double(m) / dfT) * (double(dfT) / dfR);
    const double standardErrorOfEstimate = std::pow(mse, 0.5);
    const double r = std::pow(rSquare, 0.5);

    const QString rule = RepeatText(81, QStringLiteral("-")) + u'\n';
    QString text;
    text += m == 1 ? QStringLiteral("Simple OLS Regression \n") : QStringLiteral("Multiple OLS Regression \n");
    text += RepeatText(81, QStringLiteral("_")) + QStringLiteral("\n\n");
    text += QStringLiteral("\nExplanatory Model\n\n");
    text += ExplanatoryModelLine(yName, model.names) + QStringLiteral(" + e\n");

    text += QStringLiteral("\n\n") + summaryLines.value(0) + u'\n';
    for (int j = 1; j <= k; ++j)
        text += ColumnRight(j == 1 ? yName : model.names[j], 10) + summaryLines.value(j) + u'\n';

    text += QStringLiteral("\n\nModel Fit Statistics\n\n");
    text += ColumnRight(QStringLiteral("Cases(n)"), 13) + ColumnRight(QStringLiteral("R"), 11)
            + ColumnRight(QStringLiteral("R Square"), 16) + ColumnRight(QStringLiteral("Adj Rsq"), 16)
            + ColumnRight(QStringLiteral("SE Est."), 16) + u'\n';
    text += rule;
    text += JoinColumns({FormatColumn(dfT + 1, 12, 0), FormatColumn(r, 12, 3), FormatColumn(rSquare, 16, 3),
                         FormatColumn(adjustedRSquare, 16, 3), FormatColumn(standardErrorOfEstimate, 16, 3)})
            + QStringLiteral("\n\n\n");

    text += QStringLiteral("ANOVA Statistics\n\n");
    text += ColumnRight(QStringLiteral("Sum of Sqs"), 32) + ColumnRight(QStringLiteral("df"), 8)
            + ColumnRight(QStringLiteral("Mean Sq"), 20) + ColumnRight(QStringLiteral("F"), 11)
            + ColumnRight(QStringLiteral("p < "), 11) + u'\n';
    text += rule;
    QString regressionRow = JoinColumns({ColumnRight(QStringLiteral("Regression"), 12), FormatColumnBare(ssr, 20, 3),
                                         FormatColumn(m, 8, 0)});
    if (!constantAlone) {
        regressionRow = JoinColumns({regressionRow, FormatColumnBare(msr, 20, 3), FormatColumn(f, 11, 3),
                                     FormatColumn(FUpperTailP(m, dfR, f), 10, 4)});
    }
    text += regressionRow + u'\n';
    text += JoinColumns({ColumnRight(QStringLiteral("Residual"), 12), FormatColumnBare(sse, 20, 3),
                         FormatColumn(dfR, 8, 0), FormatColumnBare(mse, 20, 3)})
            + u'\n';
    text += JoinColumns({ColumnRight(QStringLiteral("Total"), 12), FormatColumnBare(model.sst, 20, 3),
                         FormatColumn(dfT, 8, 0)})
            + QStringLiteral("\n\n\n");

    text += QStringLiteral("Coefficients\n\n");
    text += ColumnLeft(QStringLiteral("Variable"), 12) + ColumnRight(QStringLiteral("b Coeff."), 17)
            + ColumnRight(QStringLiteral("std. error"), 15) + ColumnRight(QStringLiteral("BetaWgt"), 15)
            + ColumnRight(QStringLiteral("t"), 11) + ColumnRight(QStringLiteral("p <"), 11) + u'\n';
    text += rule;
    for (int j = 1; j <= k; ++j)
        text += CoefficientRow(model, j, dfR);

    text += QStringLiteral("\n\nEstimated Model\n\n");
    QStringList coefficients{QString()};
    for (int j = 1; j <= k; ++j)
        coefficients.append(FormatColumn(model.fit.coefficients[size_t(j)], 10, 3));
    text += EstimatedModelLine(yName, coefficients, model.names) + u'\n';
    return text;
}

RunResult RunOlsRegression(const RunInput &input)
{
    RunResult result = StartRun(input);
    result.LogisticMode = false;
    const RunFormatSwitches switches(result);
    const QString &yName = input.Cell(0, 1);

    RegressionData data = CollectOlsData(input);
    if (data.TooFewCases())
        return Refused(input, TooFewCasesMessage(yName));
    // More cases than coefficients, or the residual mean square has no
    // degrees of freedom.
    if (!(data.XCount() + 1 < data.CaseCount()))
        return Refused(input, TooFewCasesForModelMessage(yName));

    const OlsModel model = FitOlsModel(data);
    if (model.fit.dependency.Found())
        return Refused(input, DependentXMessage(yName, model.names, model.fit.dependency));
    result.entry = RunResult::Entry::Results;
    result.title = LogTitle;
    result.report = OlsReportText(yName, data.summaryLines, model) + u'\n' + NotesFooter();
    return result;
}

}  // namespace veltrona
