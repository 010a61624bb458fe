#pragma once

#include "procedures/ProcedureRun.h"
#include "procedures/regression/DependentX.h"
#include "procedures/regression/LogisticSeparation.h"
#include "procedures/regression/RegressionArrays.h"
#include "procedures/regression/RegressionData.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// Logistic Regression (procedure 15): a 0/1 outcome Y on up to ten X
// variables and a constant, fitted by maximum likelihood with Newton-Raphson
// steps on the X variables centred and scaled, each step solved by conjugate
// gradients; standard errors from the Jacobi inverse of the information at
// the fitted coefficients, mapped back to the X variables as the report
// prints them; Wald tests, odds ratios and the classification table at the
// .50 cutpoint.

namespace veltrona {

// The cases of each observed outcome: count0 with Y = 0, count1 with Y = 1.
struct OutcomeCounts
{
    double count0 = 0.0;
    double count1 = 0.0;
};

OutcomeCounts CountOutcomes(std::span<const double> y);

// How a fit ended.
enum class FitEnd {
    Converged,       // the score puts the maximum within a rounding: the figures are those of the maximum
    IterationLimit,  // still moving after the last step
    NoMaximum,       // no step raised the likelihood, or the point reached is no maximum
    DependentX,      // an X variable is constant or reproduced by the others: not fitted
    Separated,       // the outcome groups are separated: the estimates do not exist
    Unassured,       // a maximum whose figures the arithmetic cannot give to the printed decimals
};

// A finished fit, for the columns of the design as the report prints them.
struct LogisticFit
{
    FitEnd end = FitEnd::Converged;
    OlsDependency dependency;                  // the X variable that stopped the fit, if one did
    Separation separation = Separation::None;  // the separation search's verdict, when it ran
    RegVector coefficients;   // 1 .. k: the constant, then one per X variable
    RegMatrix inverse;        // the inverse of the information at the coefficients: their covariance
    // 2 .. k: e^b for the X as entered, where a finish formed them from its
    // own digits of b; empty where e^b of the printed b serves.
    RegVector oddsRatios;
    double initial2LL = 0.0;  // -2 log likelihood of the constant alone
    double model2LL = 0.0;    // -2 log likelihood at the coefficients
    int iterations = 0;       // the Newton steps taken
};

// Fits the model by Newton-Raphson on the X variables x[2 .. k] (n values
// each), centred and scaled inside the fit, and reports the coefficients and
// their covariance for the columns x / scale (scale[2 .. k]; all 1 when
// scale is null). It refuses, before any step, an X variable with one value
// in every case and one that the constant and the X variables before it
// reproduce (the correlation test of FindDependency). From the fit of the
// constant alone, each step solves H d = g by conjugate gradients and is
// halved until the log likelihood rises, so that the iteration never runs
// away from a maximum. The fit has converged when the Newton decrement
// g'H^-1 g at the point is at the level of rounding; the score, the
// information and the likelihood reported are those of that point. Only a
// point whose likelihood is at least that of the constant alone and whose
// information is positive definite is reported. A fit with X variables of
// up to 2,000 cases, one whose information is nearly singular, or one whose
// figures from the double passes bounds on their rounding errors do not
// assure, is finished in long double: Newton steps to the rounding floor,
// then the covariance, and both carried to the design's columns in that
// arithmetic. Its figures are reported only where bounds on their rounding
// errors keep every printed decimal right; otherwise the finish is taken
// again in quadruple precision, and a fit that neither assures ends as
// Unassured. A case fitted at 0 or 1 (|eta| above 30), steps that
// grow or do not shrink, and a loop that ends without converging call for
// the separation search on the centred design; separated groups are not
// fitted, and a loop that stopped short of the maximum of groups that
// overlap is finished from where it stopped. Only Y = 1 counts as an
// outcome of 1.
// Needs both counts above 0. plainMeans, when given, holds the sum of each
// X variable's values in case order divided by n (element c for x[c]),
// which saves the pass that would sum them again.
LogisticFit FitLogisticColumns(int n, int k, const double *y, const double *const *x, const double *scale,
                               const OutcomeCounts &counts, const double *plainMeans);

// Why a fit has no estimates to report, if it has none.
enum class FitFailure {
    None,
    CompleteSeparation,
    QuasiCompleteSeparation,
    IterationLimit,
    NoMaximum,
    NearlySeparated,
};

// Separated outcome groups have no estimates, and neither has a loop that
// did not converge; a fit beyond the arithmetic has none it can print. (A dependency among the X variables is refused with its
// own message.)
FitFailure DiagnoseFit(const LogisticFit &fit);

// The refusal text of a fit without estimates, naming the dependent variable.
QString NoEstimatesMessage(const QString &yName, FitFailure failure);

// The four counts of observed by predicted outcome, counts[observed][predicted].
struct Classification
{
    double counts[2][2] = {};
};

// Classifies the n cases of y at the .50 cutpoint with the coefficients
// b(1 .. k) that apply to the values as entered: columns[c] (c = 2 .. k)
// holds the n values of X variable c - 1. p = 0.5, and a p that is not a
// number, predict 1; a Y other than 0 or 1 is counted nowhere.
Classification ClassifyCases(std::span<const double> y, const std::vector<const double *> &columns,
                             const RegVector &b, int k);

// The classification table's text, from the two empty lines before its title
// to the line feed after the total.
QString ClassificationTableText(const Classification &table);

// Everything the report prints of a fitted model.
struct LogisticModel
{
    int n = 0;
    int k = 0;
    QStringList names;  // 1 .. k: "Constant", then the X names
    OutcomeCounts counts;
    LogisticFit fit;
    RegVector scale;           // 1 .. k: the divisor of each coefficient's column (1 for the constant)
    RegVector gridCoefficients;  // 1 .. k: coefficients / scale, for the values as entered
};

// The report text up to the classification table's line feed; the run
// appends a line feed and the notes footer.
QString LogisticReportText(const QString &yName, const QStringList &summaryLines, const LogisticModel &model,
                           const QString &classificationTable);

// The run. Refuses fewer than two complete cases, fewer than five, no more
// cases than coefficients, an outcome group smaller than the number of
// coefficients, a Y other than 0 or 1, an X variable that is constant or
// a linear combination of the others (with the least-squares run's
// message), and a fit without estimates it can print (separated groups,
// groups so nearly separated that the arithmetic cannot give the figures,
// or a loop that did not converge; see DiagnoseFit), with an error entry
// titled "Logistic"; otherwise reports under
// "Logistic". It sets LogisticMode either way.
RunResult RunLogisticRegression(const RunInput &input);

}  // namespace veltrona
