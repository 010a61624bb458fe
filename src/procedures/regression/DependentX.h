#pragma once

#include "procedures/regression/RegressionArrays.h"

#include <QString>
#include <QStringList>

#include <vector>

// The X variables that a regression cannot fit: one with the same value in
// every case, or one that the constant and the X variables before it
// reproduce, exactly or nearly. Both regressions refuse such a model with
// the same message.

namespace veltrona {

// An X variable that cannot be fitted, by its coefficient number c (2 .. k);
// variable 0 when there is none.
struct OlsDependency
{
    int variable = 0;
    bool constant = false;  // it has the same value in every case
    // Otherwise it is a linear combination, exact or nearly so, of the
    // constant and these earlier X variables (coefficient numbers, rising).
    std::vector<int> partners;

    bool Found() const { return variable != 0; }
};

// The first X variable that the X variables before it reproduce, from the
// correlation matrix r (1 .. m) of the m X variables: the pivots of its
// Cholesky factorization, taken in column order, are 1 - R^2 of each
// variable on the ones before it, and the first below the tolerance (or not
// a number) names the variable, with the earlier variables that carry a
// real share of the combination as its partners.
OlsDependency FindDependency(const RegMatrix &r, int m);

// The message that refuses a dependency among the X variables; names are
// the coefficient names (element c for coefficient c).
QString DependentXMessage(const QString &yName, const QStringList &names, const OlsDependency &dependency);

}  // namespace veltrona
