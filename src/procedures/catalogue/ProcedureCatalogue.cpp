/*
 * Keeps one fixed row of facts per procedure, indexed by procedure id, and answers lookups on it.
 * Each lookup checks the id through IsProcedureId or FindProcedure first, so an id outside 0 to
 * ProcedureCount - 1 yields nullptr, -1, false or an empty string. The file also maps between
 * procedure-list rows and ids: Frequencies, the last id, sits in list row 0 and every other id
 * sits one row below its own number. InstructionText appends the shared drop-target hint to
 * entries flagged with cubeHint.
 */
#include "procedures/catalogue/ProcedureCatalogue.h"

#include "base/SharedState.h"

#include <array>

namespace veltrona {

namespace {

using K = LayoutKind;

// Entries must stay in ProcedureId order because every lookup indexes this array directly. The
// first field, the list row, follows the same rule as ListRowOfProcedure: id + 1, except
// Frequencies at 0. In the entry region {firstColumn, lastColumn, firstRow, lastRow}, observation
// procedures end at -1 (the grid's last row) and forms end at a fixed row; for example, Chi-Square
// independence accepts typing in columns 1 to 7, rows 2 to 8.
constexpr std::array<ProcedureInfo, ProcedureCount> Catalogue{{
    // 0 Descriptives
    {1, u"Descriptives", u"Descriptive Statistics", K::Observations, 1, u"Descriptives",
     {1, 1, 0, -1},
     u"Enter or load data to calculate descriptive statistics.  ", true},
    // 1 Weighted Mean
    {2, u"Weighted Mean", u"Weighted Mean", K::Observations, 2, u"Weighted Mean",
     {1, 2, 1, -1},
     u"Enter a series of means and sample sizes to calculate a mean for combined groups.", false},
    // 2 Z-Score
    {3, u"Z-Score", u"Standardized (Z) Score", K::Form, 0, u"Standardized Score",
     {1, 1, 2, 4},
     u"Enter one score from a distribution of scores, the mean and the standard deviation of the distribution.", false},
    // 3 Mean CI
    {4, u"CI-Means", u"Mean Confidence Interval", K::Form, 0, u"Mean CI",
     {1, 1, 2, 4},
     u"Enter the sample size (n), mean, and standard deviation (std dev) and click calculate to estimate the margin of error.", false},
    // 4 Proportion CI
    {5, u"CI-Proportions", u"Proportion Confidence Interval", K::Form, 0, u"Proportion CI",
     {1, 1, 2, 3},
     u"Enter the sample size (n) and proportion and click calculate to estimate the margin of error.", false},
    // 5 Diagnostic Accuracy
    {6, u"Diagnostic Accuracy", u"Diagnostic Test Accuracy", K::Form, 0, u"Accuracy",
     {1, 2, 4, 5},
     u"Enter counts in each cell to evaluate the accuracy of a diagnostic test in identifying disease presence or absence.", false},
    // 6 Goodness of Fit
    {7, u"Goodness of Fit", u"Chi-Square Goodness of Fit", K::Observations, 2, u"Goodness of Fit",
     {1, 2, 1, -1},
     u"Enter the observed frequency and hypothesized expected frequency for each group and click calculate to estimate variation from the hypothesized distribution.", false},
    // 7 Chi-Square Independence
    {8, u"Chi-Square", u"Chi-Square Test of Independence", K::Form, 0, u"Chi-Square",
     {1, 7, 2, 8},
     u"Enter frequencies (counts) and click calculate. The columns represent one variable with up to six subgroups. The rows represent a second variable with up to six subgroups.", false},
    // 8 one-sample Z-test
    {9, u"Z-Test (One Sample)", u"One-Sample Z-Test of Proportions", K::Form, 0, u"z-test 1-Sample",
     {1, 1, 2, 4},
     u"Enter the summary statistics as indicated and click calculate. The population proportion is the assumed proportion used to compare to the sample proportion.", false},
    // 9 two-sample Z-test
    {10, u"Z-Test (Two Sample)", u"Two-Sample Z-Test of Proportions", K::Form, 0, u"z-test 2-Sample",
     {1, 2, 2, 4},
     u"Enter the proportions and sample sizes for each sample as indicated and click calculate.", false},
    // 10 one-sample T-test
    {11, u"T-Test (One Sample)", u"One-Sample T-Test of Means", K::Form, 0, u"t-test 1-Sample",
     {1, 1, 2, 5},
     u"Enter the summary statistics as indicated and click calculate. The population mean is the assumed mean used to compare to the sample mean.", false},
    // 11 two-sample T-test
    {12, u"T-Test (Two Sample)", u"Two-Sample T-Test of Means", K::Form, 0, u"t-test 2-Sample",
     {1, 2, 2, 5},
     u"Enter the mean, standard deviation, and sample size as indicated for each sample (column) and click calculate.", false},
    // 12 One-Way ANOVA
    {13, u"One-Way ANOVA", u"One-Way Analysis of Variance", K::Form, 0, u"ANOVA",
     {1, 6, 2, 5},
     u"Enter the mean, standard deviation, and sample size as indicated for each sample (column) and click calculate.", false},
    // 13 Correlation
    {14, u"Correlation", u"Pearson Correlation", K::Observations, 2, u"Correlation",
     {1, 2, 0, -1},
     u"Enter data for two interval/ratio variables.  ", true},
    // 14 OLS Regression
    {15, u"OLS Regression", u"OLS Regression", K::Observations, 11, u"OLS",
     {1, 11, 0, -1},
     u"Enter data for an interval/ratio dependent variable and up to ten independent variables. ", true},
    // 15 Logistic Regression
    {16, u"Logistic Regression", u"Logistic Regression", K::Observations, 11, u"Logistic",
     {1, 11, 0, -1},
     u"Enter data for a dichotomous dependent variable and up to ten independent variables. ", true},
    // 16 Z distribution
    {17, u"Z Distribution", u"Z Normal Distribution", K::Form, 0, u"z-Distribution",
     {1, 1, 2, 2},
     u"Enter the information requested and click calculate to find the probability.", false},
    // 17 T distribution
    {18, u"T Distribution", u"T Distribution", K::Form, 0, u"t-Distribution",
     {1, 1, 2, 3},
     u"Enter the information requested and click calculate to find the probability.", false},
    // 18 F distribution
    {19, u"F Distribution", u"F Distribution", K::Form, 0, u"F-Distribution",
     {1, 1, 2, 4},
     u"Enter the information requested and click calculate to find the probability.", false},
    // 19 Chi Square distribution
    {20, u"Chi-Sq Distribution", u"Chi Square Distribution", K::Form, 0, u"Chi-Square Distribution",
     {1, 1, 2, 3},
     u"Enter the information requested and click calculate to find the probability.", false},
    // 20 Frequencies
    {0, u"Frequencies", u"Frequencies", K::Observations, 1, u"Frequencies",
     {1, 1, 0, -1},
     u"Enter or load data to calculate frequencies.  ", true},
}};

// Appended as is to the instructions of entries whose cubeHint is true. Those instructions end in
// spaces, so the hint reads as a separate sentence.
const QString CubeHint = QStringLiteral(
    "Drag and drop compatible data files into the 'Cube' for loading or click the Cube to manage loaded data.");

}  // namespace

// Valid ids run from 0 to ProcedureCount - 1. This rejects the -1 that ProcedureOfListRow returns
// when no row is selected.
bool IsProcedureId(int procedure)
{
    return procedure >= 0 && procedure < ProcedureCount;
}

// Points into the static constexpr table, so the pointer stays valid for the whole run.
const ProcedureInfo *FindProcedure(int procedure)
{
    return IsProcedureId(procedure) ? &Catalogue[static_cast<size_t>(procedure)] : nullptr;
}

// Row 0 maps to Frequencies and any other row r maps to r - 1; row 1 gives 0 (Descriptives) and
// row 20 gives 19. Rows outside 0 to ProcedureListRows - 1 give -1, which SumStatListChange treats
// as no selection.
int ProcedureOfListRow(int listRow)
{
    if (listRow < 0 || listRow >= ProcedureListRows)
        return -1;
    return listRow == 0 ? ProcFrequencies : listRow - 1;
}

// Inverse of ProcedureOfListRow: Frequencies maps to row 0 and any other id p maps to p + 1, so 19
// gives row 20.
int ListRowOfProcedure(int procedure)
{
    if (!IsProcedureId(procedure))
        return -1;
    return procedure == ProcFrequencies ? 0 : procedure + 1;
}

// Returns the address of the region inside the catalogue entry itself, so it lives as long as the
// table.
const EntryRegion *FindEntryRegion(int procedure)
{
    const ProcedureInfo *info = FindProcedure(procedure);
    return info ? &info->entry : nullptr;
}

// False both for forms and for invalid ids.
bool IsObservationProcedure(int procedure)
{
    const ProcedureInfo *info = FindProcedure(procedure);
    return info && info->kind == LayoutKind::Observations;
}

// Copies the stored view into a new QString. The hint is joined with no separator of its own,
// relying on the trailing spaces of the flagged instructions.
QString InstructionText(int procedure)
{
    const ProcedureInfo *info = FindProcedure(procedure);
    if (!info)
        return QString();
    QString text = info->instruction.toString();
    if (info->cubeHint)
        text += CubeHint;
    return text;
}

}  // namespace veltrona
