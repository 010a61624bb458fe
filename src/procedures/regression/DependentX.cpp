#include "procedures/regression/DependentX.h"

#include <algorithm>
#include <cmath>

namespace veltrona {

namespace {

// The pivot d(j) of the Cholesky factorization of the correlation matrix R
// is 1 - R^2 of X variable j on the ones before it: the share of its spread
// that they leave unexplained. The condition number of R is at least
// 1 / d(j), and the normal equations lose about that many of the 16 digits
// of a double. Below 1e-8 (half the digits gone, the variable correlating
// with a combination of the others beyond 0.999999995) the coefficients and
// their standard errors could not be trusted to the printed decimals, and
// the variable is refused.
constexpr double CollinearityTolerance = 1e-8;

// An earlier variable is named as part of a combination when its scaled
// weight in it is at least this share of the largest one; the weights of
// variables outside the combination are at the level of its inexactness.
constexpr double PartnerShare = 1e-3;

}  // namespace

OlsDependency FindDependency(const RegMatrix &r, int m)
{
    OlsDependency dependency;
    RegMatrix l(m, m);
    for (int j = 1; j <= m; ++j) {
        for (int i = 1; i < j; ++i) {
            double sum = r(j, i);
            for (int p = 1; p < i; ++p)
                sum -= l(j, p) * l(i, p);
            l(j, i) = sum / l(i, i);
        }
        double pivot = r(j, j);
        for (int p = 1; p < j; ++p)
            pivot -= l(j, p) * l(j, p);
        // Not-a-number fails the test too.
        if (!(pivot >= CollinearityTolerance)) {
            dependency.variable = j + 1;
            // The weights w of the earlier variables in the combination:
            // L' w = l(j, 1 .. j - 1), by back substitution.
            std::vector<double> w(size_t(j), 0.0);
            double largest = 0.0;
            for (int i = j - 1; i >= 1; --i) {
                double sum = l(j, i);
                for (int p = i + 1; p < j; ++p)
                    sum -= l(p, i) * w[size_t(p)];
                w[size_t(i)] = sum / l(i, i);
                largest = std::max(largest, std::fabs(w[size_t(i)]));
            }
            for (int i = 1; i < j; ++i) {
                if (std::fabs(w[size_t(i)]) >= PartnerShare * largest)
                    dependency.partners.push_back(i + 1);
            }
            return dependency;
        }
        l(j, j) = std::sqrt(pivot);
    }
    return dependency;
}

QString DependentXMessage(const QString &yName, const QStringList &names, const OlsDependency &dependency)
{
    QString message = QStringLiteral("   Regression Comparison for Y = ") + yName
                      + QStringLiteral("\n\n   Procedure Aborted - The X variable ")
                      + names.value(dependency.variable);
    if (dependency.constant) {
        return message
               + QStringLiteral(" has\n"
                                "   the same value in every case, so its effect\n"
                                "   cannot be told apart from the constant.\n"
                                "   Remove it from the model.");
    }
    QStringList partners;
    for (int c : dependency.partners)
        partners.append(names.value(c));
    return message
           + QStringLiteral(" is,\n"
                            "   exactly or nearly, a linear combination of\n"
                            "   the constant and the X variable")
           + (partners.size() == 1 ? QStringLiteral("\n   ") : QStringLiteral("s\n   "))
           + partners.join(QStringLiteral(", "))
           + QStringLiteral(",\n"
                            "   so their effects cannot be told apart.\n"
                            "   Remove one of them from the model.");
}

}  // namespace veltrona
