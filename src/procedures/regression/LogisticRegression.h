#pragma once

#include "procedures/ProcedureRun.h"
#include "procedures/regression/RegressionArrays.h"
#include "procedures/regression/RegressionData.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// Logistic Regression (procedure 15): a 0/1 outcome Y on up to ten X
// variables and a constant, fitted by maximum likelihood with Newton-Raphson
// steps, each solved by conjugate gradients; standard errors from the Jacobi
// inverse of the last information matrix, Wald tests, odds ratios and the
// classification table at the .50 cutpoint.

namespace veltrona {

// The cases of each observed outcome: count0 with Y = 0, count1 with Y = 1.
struct OutcomeCounts
{
    double count0 = 0.0;
    double count1 = 0.0;
};

OutcomeCounts CountOutcomes(std::span<const double> y);

// How the Newton-Raphson loop ended.
enum class FitEnd {
    SmallStep,       // converged: the step's components summed below the tolerance
    IterationLimit,  // still moving after the last pass
    NotFinite,       // a coefficient overflowed or became not-a-number
};

// A finished Newton-Raphson fit, on the scale of the (rescaled) design.
struct LogisticFit
{
    FitEnd end = FitEnd::SmallStep;
    // The largest |eta| of the last pass: beyond about 30 a fitted
    // probability is 0 or 1 to working precision.
    double largestPredictor = 0.0;
    RegVector coefficients;   // 1 .. k: the constant, then one per X variable
    RegVector score;          // g of the last pass over the cases
    RegMatrix information;    // H = X'WX of the last pass
    RegMatrix inverse;        // H^-1 by InvertByJacobi
    double initial2LL = 0.0;  // -2 log likelihood of the constant alone
    double model2LL = 0.0;    // -2 log likelihood of the last pass
    int iterations = 0;       // the pass counter when the loop ended (the report prints it - 2)
};

// Fits the model from b = 0.0001 for every coefficient: each pass forms the
// score g and the information H at b and solves H d = g; the next pass adds
// d to b, and the loop ends when the components of d sum below 0.00001 in
// absolute value (g, H and the likelihood then belong to b before that last
// step) or after 200 passes, or as soon as a coefficient is not finite. The
// linear predictor is capped at 200 inside the exponential of g and H; the
// likelihood takes log(1 + e^eta) in full, as eta itself above 200. Only
// Y = 1 counts as an outcome of 1. Needs both counts above 0.
LogisticFit FitLogistic(const RegressionDesign &design, const OutcomeCounts &counts);

// Why a fit has no estimates to report, if it has none.
enum class FitFailure {
    None,
    CompleteSeparation,
    QuasiCompleteSeparation,
    IterationLimit,
    NotFinite,
};

// A fit that did not converge, or that left a fitted probability at 0 or
// 1, is examined: separated outcome groups (see FindSeparation) have no
// estimates, and neither has a loop that did not converge. A converged fit
// whose groups overlap stands, also with a case fitted at 0 or 1 (an
// outlying X value far on its group's side).
FitFailure DiagnoseFit(const RegressionDesign &design, const LogisticFit &fit);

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
// coefficients, a Y other than 0 or 1, and a fit without estimates
// (separated groups, or a loop that did not converge; see DiagnoseFit),
// with an error entry titled "Logistic"; otherwise reports under
// "Logistic". It sets LogisticMode either way.
RunResult RunLogisticRegression(const RunInput &input);

}  // namespace veltrona
