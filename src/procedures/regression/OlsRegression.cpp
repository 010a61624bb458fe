#include "procedures/regression/OlsRegression.h"

#include "output/ReportFormat.h"
#include "procedures/regression/ConjugateGradient.h"
#include "procedures/regression/DesignProducts.h"
#include "procedures/regression/JacobiInverse.h"
#include "procedures/regression/ModelLines.h"
#include "stats/Distributions.h"

#include <cmath>

namespace veltrona {

namespace {

constexpr int MaxRefinements = 100;
constexpr double RefinementTolerance = 0.00001;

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

// Replaces the values by their z-scores (divisor n - 1).
void Standardize(std::vector<double> &values)
{
    const double n = double(values.size());
    double sum = 0.0;
    for (double v : values)
        sum += v;
    const double mean = sum / n;
    double squares = 0.0;
    for (double v : values) {
        const double deviation = v - mean;
        squares += deviation * deviation;
    }
    const double sd = std::sqrt(squares / (n - 1));
    for (double &v : values)
        v = (v - mean) / sd;
}

QString CoefficientRow(const OlsModel &model, int j, int residualDf)
{
    const double coefficient = model.fit.coefficients[size_t(j)];
    const double standardError = model.standardErrors[size_t(j)];
    QString row = ColumnRight(model.names[j], 12) + FormatColumn(coefficient, 17, 5)
                  + FormatColumn(standardError, 15, 5);
    // The constant has no standardized coefficient.
    row += j == 1 ? Spaces(15) : FormatColumn(model.betaWeights[size_t(j)], 15, 5);
    // Without a positive standard error there is no t to show.
    if (standardError > 0) {
        const double t = coefficient / standardError;
        row += FormatColumn(t, 11, 3) + FormatColumn(TTwoTailedP(residualDf, t), 11, 4);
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

OlsFit FitOls(const RegressionDesign &design)
{
    const int n = design.n;
    const int k = design.k;
    const DesignColumns x(design);
    OlsFit fit;
    // X'X does not change between the refinement passes, so it is formed
    // once.
    fit.crossProducts = CrossProducts(x);
    fit.coefficients = Solve(fit.crossProducts, CrossProductsWith(x, design.y), k);

    std::vector<double> residuals(size_t(n), 0.0);
    RegVector correction = ZeroVector(k);
    for (int pass = 1; pass <= MaxRefinements; ++pass) {
        if (pass > 1) {
            double size = 0.0;
            for (int a = 1; a <= k; ++a) {
                fit.coefficients[size_t(a)] += correction[size_t(a)];
                size += std::fabs(correction[size_t(a)]);
            }
            if (size < RefinementTolerance)
                break;
        }
        const std::vector<double> fitted = DesignTimes(x, fit.coefficients);
        fit.sse = 0.0;
        for (int i = 0; i < n; ++i) {
            const double e = design.y[size_t(i)] - fitted[size_t(i)];
            residuals[size_t(i)] = e;
            fit.sse += e * e;
        }
        correction = Solve(fit.crossProducts, CrossProductsWith(x, residuals), k);
    }

    fit.mse = fit.sse / (n - k);
    fit.inverse = k > 1 ? InvertByJacobi(k, fit.crossProducts) : RegMatrix(k, k);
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

BetaWeights ComputeBetaWeights(RegressionDesign &design)
{
    Standardize(design.y);
    for (int c = 2; c <= design.k; ++c)
        Standardize(design.x[size_t(c)]);

    const DesignColumns z(design);
    BetaWeights beta;
    beta.crossProducts = CrossProducts(z);
    beta.rightHandSide = CrossProductsWith(z, design.y);
    beta.weights = Solve(beta.crossProducts, beta.rightHandSide, design.k);
    return beta;
}

OlsModel FitOlsModel(RegressionData &data)
{
    RegressionDesign design = BuildDesign(data);
    OlsModel model;
    model.n = design.n;
    model.k = design.k;
    model.names = design.names;
    model.sst = data.sst;
    model.fit = FitOls(design);
    model.standardErrors = OlsStandardErrors(model.fit, model.k);
    model.betaWeights = ComputeBetaWeights(design).weights;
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
    const double ssr = model.sst - sse;
    const double msr = ssr / m;
    const double f = msr / mse;
    const double rSquare = ssr / model.sst;
    const double adjustedRSquare = (rSquare - double(m) / dfT) * (double(dfT) / dfR);
    const double standardErrorOfEstimate = std::pow(mse, 0.5);
    const double r = std::pow(rSquare, 0.5);
    const double pF = FUpperTailP(m, dfR, f);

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
    text += FormatColumn(dfT + 1, 12, 0) + FormatColumn(r, 12, 3) + FormatColumn(rSquare, 16, 3)
            + FormatColumn(adjustedRSquare, 16, 3) + FormatColumn(standardErrorOfEstimate, 16, 3)
            + QStringLiteral("\n\n\n");

    text += QStringLiteral("ANOVA Statistics\n\n");
    text += ColumnRight(QStringLiteral("Sum of Sqs"), 32) + ColumnRight(QStringLiteral("df"), 8)
            + ColumnRight(QStringLiteral("Mean Sq"), 20) + ColumnRight(QStringLiteral("F"), 11)
            + ColumnRight(QStringLiteral("p < "), 11) + u'\n';
    text += rule;
    text += ColumnRight(QStringLiteral("Regression"), 12) + FormatColumnBare(ssr, 20, 3) + FormatColumn(m, 8, 0)
            + FormatColumnBare(msr, 20, 3) + FormatColumn(f, 11, 3) + FormatColumn(pF, 10, 4) + u'\n';
    text += ColumnRight(QStringLiteral("Residual"), 12) + FormatColumnBare(sse, 20, 3) + FormatColumn(dfR, 8, 0)
            + FormatColumnBare(mse, 20, 3) + u'\n';
    text += ColumnRight(QStringLiteral("Total"), 12) + FormatColumnBare(model.sst, 20, 3)
            + FormatColumn(dfT, 8, 0) + QStringLiteral("\n\n\n");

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
    result.entry = RunResult::Entry::Results;
    result.title = LogTitle;
    result.report = OlsReportText(yName, data.summaryLines, model) + u'\n' + NotesFooter();
    return result;
}

}  // namespace veltrona
