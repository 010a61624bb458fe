#include "procedures/count_tables/IndependenceStatistics.h"

#include "stats/Distributions.h"

#include <algorithm>
#include <cmath>

namespace veltrona {

namespace {

// The largest of values, or 0 when all are below it.
double Largest(const std::vector<double> &values)
{
    double largest = 0;
    for (double value : values)
        largest = std::max(largest, value);
    return largest;
}

// The sum of each table column's largest count (withinColumns) or each
// row's, none counted below 0.
double SumOfLargestCounts(const CountTable &table, bool withinColumns)
{
    const int outer = withinColumns ? table.Columns() : table.Rows();
    const int inner = withinColumns ? table.Rows() : table.Columns();
    double sum = 0;
    for (int i = 0; i < outer; ++i) {
        double largest = 0;
        for (int j = 0; j < inner; ++j)
            largest = std::max(largest, withinColumns ? table.counts[j][i] : table.counts[i][j]);
        sum += largest;
    }
    return sum;
}

TwoByTwoValues TwoByTwo(const CountTable &table)
{
    const double a = table.counts[0][0];
    const double b = table.counts[0][1];
    const double c = table.counts[1][0];
    const double d = table.counts[1][1];
    TwoByTwoValues values;
    values.yates = YatesChiSquare(a, b, c, d);
    values.yatesP = ChiSquareUpperTailP(1, values.yates);
    // The exact test is for small tables; from 100 counts on the chi-square
    // tests serve.
    if (table.total < 100)
        values.fisherP = FisherExactP(a, b, c, d);
    values.oddsRatio = OddsRatioCI(a, b, c, d);
    values.relativeRisk = RelativeRiskCI(a, b, c, d);
    return values;
}

// Cohen's kappa with its standard error under the hypothesis of no agreement
// beyond chance, sqrt(pe / ((1 - pe) N)).
AgreementValues Agreement(const CountTable &table)
{
    const double n = table.total;
    double diagonal = 0;
    double chance = 0;
    for (int k = 0; k < table.Rows(); ++k) {
        diagonal += table.counts[k][k];
        chance += (table.rowTotals[k] / n) * (table.columnTotals[k] / n);
    }
    AgreementValues values;
    values.observed = diagonal / n;
    values.chance = chance;
    values.kappa = (values.observed - chance) / (1 - chance);
    values.standardError = std::pow(chance / ((1 - chance) * n), 0.5);
    values.z = values.kappa / values.standardError;
    values.p = NormalTwoTailedP(values.z);
    return values;
}

}  // namespace

IndependenceValues ComputeIndependence(const CountTable &table)
{
    const int rows = table.Rows();
    const int columns = table.Columns();
    const double n = table.total;
    IndependenceValues values;
    values.df = (rows - 1) * (columns - 1);

    // Summed column by column, as the crosstabulation's cells are visited.
    double chiSquare = 0;
    double logLikelihood = 0;
    for (int l = 0; l < columns; ++l) {
        for (int k = 0; k < rows; ++k) {
            const double count = table.counts[k][l];
            const double expected = table.expected[k][l];
            if (expected == 0)
                continue;
            const double difference = count - expected;
            chiSquare += difference * difference / expected;
            if (count != 0)
                logLikelihood += count * std::log(count / expected);
        }
    }
    // A table of one row or one column has its expected counts equal to its
    // counts: both statistics are exactly 0, whatever rounding leaves over.
    if (values.df == 0) {
        chiSquare = 0;
        logLikelihood = 0;
    }
    values.chiSquare = chiSquare;
    values.likelihoodRatio = 2 * logLikelihood;
    values.chiSquareP = ChiSquareUpperTailP(values.df, values.chiSquare);
    if (values.likelihoodRatio > 0)
        values.likelihoodRatioP = ChiSquareUpperTailP(values.df, values.likelihoodRatio);
    values.smallExpectationPercent = double(table.smallExpectations) / (rows * columns) * 100;

    if (values.df == 1)
        values.twoByTwo = TwoByTwo(table);

    values.cramersV = rows < columns ? std::pow(values.chiSquare / (n * (rows - 1)), 0.5)
                                     : std::pow(values.chiSquare / (n * (columns - 1)), 0.5);
    values.contingency = std::pow(values.chiSquare / (values.chiSquare + n), 0.5);

    // Goodman and Kruskal's lambdas: the errors of guessing the modal
    // category saved by knowing the other variable.
    const double columnModes = SumOfLargestCounts(table, true);
    const double rowModes = SumOfLargestCounts(table, false);
    const double largestRow = Largest(table.rowTotals);
    const double largestColumn = Largest(table.columnTotals);
    values.lambdaSymmetric =
        (columnModes + rowModes - (largestRow + largestColumn)) / (2 * n - (largestRow + largestColumn));
    values.lambdaColumn = (columnModes - largestRow) / (n - largestRow);
    values.lambdaRow = (rowModes - largestColumn) / (n - largestColumn);

    if (rows == columns)
        values.agreement = Agreement(table);
    return values;
}

}  // namespace veltrona
