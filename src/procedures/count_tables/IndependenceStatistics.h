#pragma once

#include "procedures/count_tables/CountTable.h"
#include "stats/TwoByTwo.h"

#include <optional>

// The tests and measures of the Chi-Square Test of Independence, computed
// from its table of counts: Pearson's chi-square and the likelihood-ratio
// statistic, for a 2 x 2 table Yates' correction, Fisher's exact test, the
// odds ratio and the relative risk, the measures of association (Cramer's V,
// the contingency coefficient, Goodman and Kruskal's lambdas) and, for a
// square table, Cohen's kappa.

namespace veltrona {

// The extras of a table with one degree of freedom, from its four cells.
struct TwoByTwoValues
{
    double yates = 0;
    double yatesP = 1;
    std::optional<double> fisherP;  // only for tables of fewer than 100 counts
    RatioLimits oddsRatio{};
    RatioLimits relativeRisk{};
};

// Agreement of a square table's rows with its columns.
struct AgreementValues
{
    double observed = 0;  // po, the share of the counts on the diagonal
    double chance = 0;    // pe, the share expected by chance
    double kappa = 0;
    double standardError = 0;
    double z = 0;
    double p = 1;
};

struct IndependenceValues
{
    int df = 0;
    double chiSquare = 0;  // X2
    double chiSquareP = 1;
    double likelihoodRatio = 0;              // G2
    std::optional<double> likelihoodRatioP;  // only for a positive G2
    double smallExpectationPercent = 0;      // of the cells, expected below 5
    double cramersV = 0;
    double contingency = 0;  // Pearson's contingency coefficient C
    double lambdaSymmetric = 0;
    double lambdaColumn = 0;  // printed as "Lambda Dependent=Column"
    double lambdaRow = 0;     // printed as "Lambda Dependent=Row"
    std::optional<TwoByTwoValues> twoByTwo;    // df 1
    std::optional<AgreementValues> agreement;  // as many rows as columns
};

// The statistics of a table with counts (CountTable::HasCounts()).
IndependenceValues ComputeIndependence(const CountTable &table);

}  // namespace veltrona
