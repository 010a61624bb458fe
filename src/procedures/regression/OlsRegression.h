#pragma once

#include "procedures/ProcedureRun.h"
#include "procedures/regression/DependentX.h"
#include "procedures/regression/RegressionArrays.h"
#include "procedures/regression/RegressionData.h"

#include <QString>
#include <QStringList>

#include <vector>

// OLS Regression (procedure 14): Y on up to ten X variables and a constant.
// The variables are centred about their means and the X variables scaled to
// unit length before any cross product is formed, so that an X of the size
// of a time stamp loses no digits; the normal equations of the scaled
// variables (their correlation matrix) are solved with conjugate gradients
// and refined iteratively on the residuals; the constant and its standard
// error are recovered from the centred fit. Standard errors come from the
// Jacobi inverse of the correlation matrix, refined on the cross products.
// Where the correlation matrix is ill-conditioned enough, or the residuals
// large enough, for double precision to miss a printed digit, the fit is
// finished in extended precision on the values as entered. An X variable
// without spread, or one that the X variables before it reproduce, is
// refused.

namespace veltrona {

// The unstandardized fit of a design.
struct OlsFit
{
    RegVector coefficients;   // 1 .. k: the constant, then one per X variable
    double sse = 0.0;         // residual sum of squares, of the last refinement pass
    double mse = 0.0;         // sse / (n - k)
    RegMatrix correlations;   // 1 .. k - 1: the correlation matrix of the X variables
    RegMatrix inverse;        // (X'X)^-1, from the centred fit; 1 / n when k = 1
    RegVector standardized;   // 1 .. k: the standardized coefficients; element 1 is 0
    OlsDependency dependency; // when found, the fit stops there and the rest stays empty
};

// The least-squares fit of Y on the X variables and a constant, for n > k
// cases of Y (n values from y) and k - 1 X variables (n values from each
// of x[1 .. k - 1]). The centred, scaled normal equations are solved, then
// the solution is refined: each pass solves for the correction from the
// cross products of the X variables with the residuals, until what a
// correction leaves is at the level of rounding, a correction no longer
// shrinks, or 100 passes have run; where double precision could miss a
// printed digit, the refinement goes on in extended precision. The values
// are left as they are. plainMeans, when given, holds the sum of each
// variable's values in case order divided by n (element 1 for Y, c for
// coefficient c), which saves the pass that would sum them again. With no
// X variable (k = 1) the model is the constant alone, the mean of Y.
OlsFit FitOlsColumns(int n, int k, const double *y, const double *const *x, const double *plainMeans);
OlsFit FitOls(const RegressionDesign &design);

// The standard error of each coefficient, sqrt(mse * inverse(j, j)); 0 where
// that diagonal element is not positive. Elements 1 .. k.
RegVector OlsStandardErrors(const OlsFit &fit, int k);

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
// collected data with more cases than coefficients. When the fit finds a
// dependency among the X variables, only n, k, names, sst and
// fit.dependency are set.
OlsModel FitOlsModel(const RegressionData &data);

// The report text, up to the line of the estimated model and its line feed;
// the run appends a line feed and the notes footer. summaryLines are the
// collection's Summary Statistics lines, yName the dependent variable's name
// as it stands in the grid.
QString OlsReportText(const QString &yName, const QStringList &summaryLines, const OlsModel &model);

// The run. Refuses fewer than two complete cases, as many cases as
// coefficients or fewer, and an X variable that is constant or a linear
// combination of the others, with an error entry titled "Regression";
// otherwise reports under "OLS". It clears LogisticMode either way.
RunResult RunOlsRegression(const RunInput &input);

}  // namespace veltrona
