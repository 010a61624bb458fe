#pragma once

#include "procedures/ProcedureRun.h"
#include "procedures/regression/RegressionArrays.h"

#include <QString>
#include <QStringList>

#include <span>
#include <vector>

// The first step of both regressions: the dependent variable Y from grid
// column 1 and the independent variables X from the columns after it, the
// complete cases only (listwise deletion), the total sum of squares of Y and
// the Summary Statistics table that both reports print; for logistic
// regression also the power-of-ten rescaling of the X variables.

namespace veltrona {

inline constexpr int MaxXColumns = 10;

// What a collection found. The data columns are numbered as in the grid:
// column 1 is Y, columns 2 .. XCount() + 1 the X variables.
struct RegressionData
{
    // Both are set by every collection, also one that fails.
    int xColumns = 0;  // grid columns 2 .. 11 whose row-1 cell is not empty
    int rowsUsed = 0;  // the complete cases found (n)

    // The rest is filled only when at least two complete cases were found.
    QStringList names;                         // element j: the name of data column j (element 0 empty)
    // The values in grid order, in one block: data column j from (j - 1) n
    // on (one allocation, which the allocator hands back to the next run in
    // one piece; filling large new arrays page by page would cost more than
    // reading the cells).
    std::vector<double> block;
    double sst = 0.0;                          // sum of (y - mean y)^2
    RegVector means;                           // element j: the mean of data column j (as in its summary line)
    QStringList summaryLines;                  // 0: the table's heading block; j: the line of data column j
    RegVector scale;                           // logistic only: element j the divisor of column j (1 for j = 1)
    // Logistic only: element j the values of column j as entered, for the
    // columns that were rescaled (empty for the others, whose values are
    // unchanged by a divisor of 1).
    std::vector<std::vector<double>> unscaled;

    // Fewer than two complete cases: the caller refuses the data.
    bool TooFewCases() const { return rowsUsed < 2; }
    // The n values of data column j (1 .. XCount() + 1).
    const double *Column(int j) const { return block.data() + size_t(j - 1) * size_t(rowsUsed); }
    double *Column(int j) { return block.data() + size_t(j - 1) * size_t(rowsUsed); }
    int XCount() const { return xColumns; }
    int CaseCount() const { return rowsUsed; }
};

// The summary values of one column of the Summary Statistics table.
struct ColumnSummary
{
    double minimum = 0.0;
    double maximum = 0.0;
    double median = 0.0;
    double mean = 0.0;
    double standardDeviation = 0.0;  // divisor n - 1
    double squares = 0.0;            // the sum of the squared deviations from the mean, in order
};

// The summary of n >= 1 values (the mean summed in the given order).
ColumnSummary SummarizeColumn(std::span<const double> values);
// The summaries of `count` columns of the same n values each, element c of
// summaries for columns[c]; each the same as SummarizeColumn gives.
void SummarizeColumns(const double *const *columns, int count, size_t n, ColumnSummary *summaries);

// Collects the data of an OLS run. The report switches in force (the run's
// RunFormatSwitches) set the decimals of the Summary Statistics lines.
RegressionData CollectOlsData(const RunInput &input);

// As CollectOlsData with the logistic table heading; after the table is
// built, every X column whose mean is 1,000 or more in magnitude is divided
// by 1,000, 10,000, 100,000 or 1,000,000 (see LogisticScaleFactor), the
// divisors kept in `scale`. The table shows the values as entered.
RegressionData CollectLogisticData(const RunInput &input);

// The divisor of an X column by its mean m: 1 for |m| < 1,000, then 1,000,
// 10,000, 100,000 below 1,000,000, and 1,000,000 from there up. A large
// negative mean is scaled like a positive one (left as it is, it would
// drive the logistic fit to not-a-number).
double LogisticScaleFactor(double mean);

// The model of a run: Y, the X variables and the coefficient names, for k =
// XCount() + 1 coefficients (the constant first) and n cases. Each variable
// is one block of n values in case order, held either in `y` and `x` or, for
// a design built from collected data, all in `block` (Y first, then the X
// variables in order); the design matrix's column of ones is implied.
struct RegressionDesign
{
    int n = 0;
    int k = 0;
    QStringList names;                   // elements 1 .. k: "Constant", then the X names (element 0 empty)
    std::vector<double> y;               // the n values of Y
    std::vector<std::vector<double>> x;  // element c = 2 .. k: the n values of X variable c - 1
    std::vector<double> block;           // or Y and the X variables one after the other

    // The n values of Y, and of X variable c - 1 for column c = 2 .. k.
    const double *YValues() const { return block.empty() ? y.data() : block.data(); }
    double *YValues() { return block.empty() ? y.data() : block.data(); }
    const double *XValues(int c) const
    {
        return block.empty() ? x[size_t(c)].data() : block.data() + size_t(c - 1) * size_t(n);
    }
    double *XValues(int c)
    {
        return block.empty() ? x[size_t(c)].data() : block.data() + size_t(c - 1) * size_t(n);
    }

    // Element (i, c) of the design matrix, case i = 1 .. n, column
    // c = 1 .. k: 1 in column 1, else the value of X variable c - 1.
    double X(int i, int c) const { return c == 1 ? 1.0 : XValues(c)[i - 1]; }
    double Y(int i) const { return YValues()[i - 1]; }
};

// The design of collected data (at least two cases). It takes the values
// over from data, whose block is left empty; the names and the Summary
// Statistics lines stay.
RegressionDesign BuildDesign(RegressionData &data);

// The refusal of both regressions when fewer than two complete cases were
// found, naming the dependent variable.
QString TooFewCasesMessage(const QString &yName);

// A regression run that refused its data: the error entry under title, with
// LogisticMode as the run leaves it (set by a logistic run, cleared by OLS).
RunResult RegressionRefusal(const RunInput &input, const QString &title, const QString &message, bool logisticMode);

}  // namespace veltrona
