#include "examples/ExampleDataSets.h"

#include "base/SharedState.h"

#include <array>
#include <initializer_list>

namespace veltrona {

namespace {

// One run of writes down a column: `texts` go into rows firstRow, firstRow + 1,
// and so on. A case set's run starts at row 0 with the variable name.
struct ColumnRun
{
    int column;
    int firstRow;
    std::initializer_list<const char *> texts;
};

using ExampleSet = std::initializer_list<ColumnRun>;

// The Income cases shared by the correlation, regression and logistic sets.
#define VELTRONA_INCOME_20                                                                          \
    "72000", "67000", "56900", "23000", "34000", "45000", "30000", "29000", "49000", "53000", "62000", \
        "77000", "66900", "33000", "44000", "55000", "40000", "39000", "59000", "63000"
#define VELTRONA_EDUYRS_20 \
    "18", "18", "18", "12", "12", "16", "14", "12", "16", "16", "18", "18", "18", "16", "16", "16", "14", "12", "16", "16"
#define VELTRONA_VOTED_20 \
    "1", "1", "1", "0", "0", "1", "0", "0", "1", "1", "1", "1", "1", "0", "1", "1", "0", "0", "0", "1"

const std::array<ExampleSet, ProcedureCount> &Sets()
{
    static const std::array<ExampleSet, ProcedureCount> sets = {{
        // 0 Descriptive Statistics: 35 incomes.
        {{1, 0, {"Income", "45000", "67000", "56900", "23000", "34000", "45000", "30000", "29000", "49000",
                 "53000", "62000", "77000", "66900", "33000", "44000", "55000", "40000", "39000", "59000",
                 "63000", "72000", "49000", "50000", "65900", "53000", "44000", "45000", "40000", "39000",
                 "59000", "49000", "52000", "59000", "61000", "63000"}}},
        // 1 Weighted Mean: eight group means and their counts.
        {{1, 1, {"49000", "67000", "56900", "23000", "34000", "45000", "30000", "29000"}},
         {2, 1, {"890", "340", "210", "3000", "4000", "34", "345", "1300"}}},
        // 2 Standardized (Z) Score: score, mean, standard deviation.
        {{1, 2, {"140", "120", "20"}}},
        // 3 Mean Confidence Interval: mean, standard deviation, n.
        {{1, 2, {"140", "20", "120"}}},
        // 4 Proportion Confidence Interval: proportion, n.
        {{1, 2, {".50", "1000"}}},
        // 5 Diagnostic Test Accuracy: the 2 x 2 counts.
        {{1, 4, {"20", "3"}}, {2, 4, {"5", "25"}}},
        // 6 Chi-Square Goodness of Fit: observed and expected counts.
        {{1, 1, {"26", "145", "310", "305", "78"}}, {2, 1, {"43.2", "172.8", "259.2", "259.2", "129.6"}}},
        // 7 Chi-Square Test of Independence: a 3 x 3 table with its labels;
        // the unused group labels are blanked.
        {{1, 2, {"Children", "1 child", "2 child", "3+", "", "", ""}},
         {2, 2, {"Canada", "6", "15", "6"}},
         {3, 2, {"USA", "20", "30", "6"}},
         {4, 2, {"France", "8", "6", "10"}},
         {5, 2, {""}},
         {6, 2, {""}},
         {7, 2, {""}}},
        // 8 One-Sample Z-Test of Proportions: population and sample
        // proportions, n.
        {{1, 2, {".10", ".15", "110"}}},
        // 9 Two-Sample Z-Test of Proportions: label, proportion, n per group.
        {{1, 2, {"School A", ".23", "80"}}, {2, 2, {"School B", ".07", "180"}}},
        // 10 One-Sample T-Test of Means: population mean, sample mean,
        // standard deviation, n.
        {{1, 2, {"38000", "35000", "6000", "30"}}},
        // 11 Two-Sample T-Test of Means: label, mean, standard deviation, n
        // per group.
        {{1, 2, {"Male", "43500", "3400", "55"}}, {2, 2, {"Female", "41230", "5200", "35"}}},
        // 12 One-Way ANOVA: three groups; the other three labels blanked.
        {{1, 2, {"12yrs", "35000", "18000", "30"}},
         {2, 2, {"College", "45000", "16000", "30"}},
         {3, 2, {"Grad Sch", "55000", "20000", "30"}},
         {4, 2, {""}},
         {5, 2, {""}},
         {6, 2, {""}}},
        // 13 Pearson Correlation: income and years of education.
        {{1, 0, {"Income", VELTRONA_INCOME_20}}, {2, 0, {"EduYrs", VELTRONA_EDUYRS_20}}},
        // 14 OLS Regression: income on education and years at work.
        {{1, 0, {"Income", VELTRONA_INCOME_20}},
         {2, 0, {"EduYrs", VELTRONA_EDUYRS_20}},
         {3, 0, {"WorkYrs", "58", "38", "48", "32", "32", "36", "44", "42", "46", "36",
                 "28", "38", "48", "56", "56", "26", "15", "10", "36", "46"}}},
        // 15 Logistic Regression: voting on income and education, 40 cases.
        {{1, 0, {"Voted", VELTRONA_VOTED_20, VELTRONA_VOTED_20}},
         {2, 0, {"Income", VELTRONA_INCOME_20, VELTRONA_INCOME_20}},
         {3, 0, {"EduYrs", "12", "18", "18", "12", "12", "16", "14", "12", "16", "16",
                 "18", "18", "18", "16", "16", "16", "14", "12", "16", "16",
                 "18", "18", "18", "12", "12", "16", "14", "12", "16", "16",
                 "18", "14", "18", "16", "12", "16", "14", "12", "16", "16"}}},
        // 16 Z Normal Distribution: the statistic.
        {{1, 2, {"1.96"}}},
        // 17 T Distribution: the statistic and its degrees of freedom.
        {{1, 2, {"2.042", "30"}}},
        // 18 F Distribution: the statistic and both degrees of freedom.
        {{1, 2, {"2.68", "3", "120"}}},
        // 19 Chi Square Distribution: the statistic and its degrees of
        // freedom.
        {{1, 2, {"3.92", "3"}}},
        // 20 Frequencies: 35 job categories.
        {{1, 0, {"JobCat", "Clerk", "Technician", "Technician", "Manager", "Clerk", "Technician", "Clerk",
                 "Technician", "Technician", "Technician", "Technician", "Technician", "Manager", "Technician",
                 "Technician", "Technician", "Technician", "Clerk", "Technician", "Manager", "Technician", "Clerk",
                 "Technician", "Mechanic", "Mechanic", "Technician", "Technician", "Technician", "Technician",
                 "Technician", "Clerk", "Manager", "Clerk", "Clerk", "Mechanic"}}},
    }};
    return sets;
}

#undef VELTRONA_INCOME_20
#undef VELTRONA_EDUYRS_20
#undef VELTRONA_VOTED_20

}  // namespace

std::vector<ExampleWrite> ExampleDataSet(int procedure)
{
    std::vector<ExampleWrite> writes;
    if (procedure < 0 || procedure >= ProcedureCount)
        return writes;
    for (const ColumnRun &run : Sets()[size_t(procedure)]) {
        int row = run.firstRow;
        for (const char *text : run.texts)
            writes.push_back({row++, run.column, QString::fromLatin1(text)});
    }
    return writes;
}

}  // namespace veltrona
