#pragma once

#include <vector>

// Whether a 0/1 outcome is separated by the columns of a design, the
// condition under which the logistic maximum-likelihood estimates do not
// exist (Albert and Anderson, "On the existence of maximum likelihood
// estimates in logistic regression models", Biometrika 71, 1984).
//
// With s(i) = +1 for a case with y = 1 and -1 for y = 0, and x(i) the case's
// row of the design (the constant's 1 first), the outcome is
// - completely separated when some d gives s(i) x(i)·d > 0 for every case;
// - quasi-completely separated when it is not, but some d gives
//   s(i) x(i)·d >= 0 for every case and > 0 for at least one;
// - overlapping otherwise: the estimates then exist (for a design of full
//   column rank).
//
// Both conditions are decided as linear programs (after Konis, "Linear
// programming algorithms for detecting separated data in binary logistic
// regression models", 2007), through the theorems of the alternative:
// there is no d of the quasi-complete kind exactly when some weights
// w(i) > 0 give the sum of w(i) s(i) x(i) = 0 (Stiemke), and no d of the
// complete kind exactly when some weights w(i) >= 0, not all 0, do (Gordan).
// Each search for weights is the first phase of the simplex method. When
// Stiemke's weights do not exist, the search leaves a direction d of the
// quasi-complete kind; the cases that d puts strictly on their side need no
// more thought, and Gordan's weights are sought among the others alone.

namespace veltrona {

enum class Separation {
    None,           // the outcome groups overlap
    Complete,
    QuasiComplete,
    Undetermined,   // the simplex method reached its step limit
};

// The most columns a design has: the constant and ten X variables.
inline constexpr int MostDesignColumns = 11;

// A design of n cases held column by column: column 0 is the constant's 1,
// and case i's value in column a (1 .. k - 1) is (values[a][i] - centre[a])
// - correction[a], formed where it is read.
struct CentredColumns
{
    int n = 0;
    int k = 0;
    const double *values[MostDesignColumns] = {};
    double centre[MostDesignColumns] = {};
    double correction[MostDesignColumns] = {};

    double Value(int a, int i) const { return (values[a][i] - centre[a]) - correction[a]; }
};

// y holds the n outcomes, each 0 or 1. The X columns are scaled to a largest
// magnitude of 1 first, which changes no sign of x(i)·d; centred first,
// they give the search no small differences of large values to make.
Separation FindSeparation(const CentredColumns &x, const std::vector<double> &y);

// The same for rows holding the n cases one after another, k values each
// (the constant's 1 first).
Separation FindSeparation(const std::vector<double> &rows, const std::vector<double> &y, int n, int k);

}  // namespace veltrona
