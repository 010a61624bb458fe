#pragma once

#include "procedures/ProcedureRun.h"
#include "procedures/regression/RegressionArrays.h"
#include "procedures/regression/RegressionData.h"

#include <QString>
#include <QStringList>

// OLS Regression (procedure 14): Y on up to ten X variables and a constant,
// by the normal equations solved with conjugate gradients and refined
// iteratively on the residuals; standard errors from the Jacobi inverse of
// X'X, standardized coefficients from the z-scores of the variables.

namespace veltrona {

// The unstandardized fit of a design.
struct OlsFit
{
    RegVector coefficients;   // 1 .. k: the constant, then one per X variable
    double sse = 0.0;         // residual sum of squares, of the last refinement pass
    double mse = 0.0;         // sse / (n - k)
    RegMatrix crossProducts;  // X'X
    RegMatrix inverse;        // (X'X)^-1 by InvertByJacobi; all 0 when k = 1
};

// Solves X'X b = X'y, then refines b on the residuals: each pass solves
// X'X d = X'e and adds d, until the corrections of a pass sum below 0.00001
// in absolute value or 100 passes have run. Needs n > k.
OlsFit FitOls(const RegressionDesign &design);

// The standard error of each coefficient, sqrt(mse * inverse(j, j)); 0 where
// that diagonal element is not positive. Elements 1 .. k.
RegVector OlsStandardErrors(const OlsFit &fit, int k);

// The standardized coefficients and the system they solve.
struct BetaWeights
{
    RegMatrix crossProducts;  // Z'Z
    RegVector rightHandSide;  // Z'z
    RegVector weights;        // 1 .. k; element 1 (the constant's) is 0 up to rounding
};

// Replaces design.y and the X variables by their z-scores (sample standard
// deviation, divisor n - 1; the constant's column stays all ones) and
// solves the normal equations of the standardized variables once. A
// variable without spread gives not-a-number weights.
BetaWeights ComputeBetaWeights(RegressionDesign &design);

// Everything the report prints of a fitted model.
struct OlsModel
{
    int n = 0;
    int k = 0;
    QStringList names;  // 1 .. k: "Constant", then the X names
    double sst = 0.0;
    OlsFit fit;
    RegVector standardErrors;
    RegVector betaWeights;
};

// The fit, the standard errors and the standardized coefficients of
// collected data with more cases than coefficients. The values are taken
// over from data (see BuildDesign).
OlsModel FitOlsModel(RegressionData &data);

// The report text, up to the line of the estimated model and its line feed;
// the run appends a line feed and the notes footer. summaryLines are the
// collection's Summary Statistics lines, yName the dependent variable's name
// as it stands in the grid.
QString OlsReportText(const QString &yName, const QStringList &summaryLines, const OlsModel &model);

// The run. Refuses fewer than two complete cases, and as many cases as
// coefficients or fewer, with an error entry titled "Regression"; otherwise
// reports under "OLS". It clears LogisticMode either way.
RunResult RunOlsRegression(const RunInput &input);

}  // namespace veltrona
