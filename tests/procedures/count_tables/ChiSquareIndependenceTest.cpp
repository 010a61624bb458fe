/*
 * Runs the Chi-Square Test of Independence end to end through RunHarness and compares the whole
 * report, the result box, the log entry and any message with expected text. Fill writes the form's
 * 6 by 6 block of counts and labels into the harness grid, Run fills and runs, and Report and
 * ResultBox wrap a case's lines in the fixed text that frames every report and box. The cases
 * cover square, non-square, degenerate, fractional and large tables, the extra 2 x 2 tests, labels
 * cut to width, gaps in the form, and forms refused for having no positive count.
 */
#include "PrintTo.h"
#include "RunHarness.h"

#include "base/SharedState.h"
#include "procedures/count_tables/ChiSquareIndependence.h"

#include <gtest/gtest.h>

#include <vector>

// Whole reports and result boxes of the Chi-Square Test of Independence, run
// from the form's cells through the runner. The statistics were checked
// against an independent computation of the same tables.

namespace veltrona {
namespace {

using testing::RunHarness;

// The one message for a form with no usable total; the refusal test expects it for empty, zero,
// text, negative and netted-out counts.
const QString NoCounts = QStringLiteral("Enter at least one count greater than 0 in the table.");

// Ends every line, the last included, with a newline, so {"a", "b"} gives "a\nb\n" and an empty
// line adds just the newline.
QString Lines(const std::vector<QString> &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + u'\n';
    return text;
}

// The report around the lines of a case: the title and the three lines of
// the crosstabulation's corner above them, the "Notes" block below.
QString Report(const std::vector<const char *> &lines)
{
    // Every report opens with the title, an 81-character underscore rule, two blank lines and the
    // three corner lines naming what each cell shows; the Total % corner line is the first line of
    // each case.
    std::vector<QString> all = {QStringLiteral("Crosstabulation"), QString(81, u'_'), {}, {},
                                QStringLiteral("        Count|"), QStringLiteral("       Row % |"),
                                QStringLiteral("       Col % |")};
    for (const char *line : lines)
        all.push_back(QString::fromLatin1(line));
    // Six blank lines separate the case's last line, the expected-frequency note, from the Notes
    // heading, its 30-character rule and a closing blank line.
    for (int i = 0; i < 6; ++i)
        all.push_back({});
    all.insert(all.end(), {QStringLiteral("Notes"), QString(30, u'_'), {}});
    return Lines(all);
}

QString ResultBox(const char *pearsonLine)
{
    // A heading, a 47-dash rule and the Pearson line, each ended by a newline; the box repeats
    // Pearson's value and DF but prints p to 3 decimals where the report prints 4, e.g. 0.3730 in
    // the report and 0.373 in the box.
    return Lines({QStringLiteral("Chi-square            Value      DF        p < "), QString(47, u'-'),
                  QString::fromLatin1(pearsonLine)});
}

// One table run: the form input, the expected report body and box line, and the SmallValues
// setting to run under.
struct ReportCase
{
    // Names the case in SCOPED_TRACE output.
    const char *label;
    // The counts typed from grid row 3 down and column 2 across, separated by
    // blanks; "_" leaves a cell empty.
    std::vector<const char *> rows;
    // The report from the column labels' line to the note.
    std::vector<const char *> lines;
    const char *boxLine;  // the result box's Pearson line
    // 1 adds three decimals to every percentage and statistic, as in the last case; 0 keeps the
    // usual widths.
    int smallValues = 0;
};

// Each test gets a fresh harness; within a test, Fill overwrites the whole block before each run
// so no count or label from an earlier run can leak into the next.
class ChiSquareIndependenceTest : public ::testing::Test
{
protected:
    // The whole block as the form lays it out ("Group 1" to "Group 6" across
    // and down), with the counts and labels given and every other cell empty.
    void Fill(const std::vector<const char *> &rows, const std::vector<const char *> &columnLabels = {},
              const std::vector<const char *> &rowLabels = {})
    {
        // The form's layout: the corner at row 2, column 1; column labels across row 2 from column
        // 2; row labels down column 1 from row 3; counts in rows 3 to 8, columns 2 to 7.
        host.SetGridCell(2, 1, QStringLiteral("Labels"));
        for (int i = 0; i < 6; ++i) {
            const QString group = QStringLiteral("Group %1").arg(i + 1);
            // Missing labels fall back to Group n, so a form filled without labels reads like the
            // one the procedure lays out.
            host.SetGridCell(2, i + 2, i < int(columnLabels.size()) ? QString::fromLatin1(columnLabels[i]) : group);
            host.SetGridCell(i + 3, 1, i < int(rowLabels.size()) ? QString::fromLatin1(rowLabels[i]) : group);
            // Splitting on blanks with SkipEmptyParts lets several spaces separate counts; a row
            // past the end of rows, or an empty string, gives an all-empty form row.
            const QStringList counts =
                i < int(rows.size()) ? QString::fromLatin1(rows[i]).split(u' ', Qt::SkipEmptyParts) : QStringList();
            for (int l = 0; l < 6; ++l) {
                // All six cells are written, empty where the row gives no count or gives "_", so
                // "10 _ 20" leaves grid column 3 empty and puts 20 in column 4.
                const QString text = l < counts.size() && counts[l] != QStringLiteral("_") ? counts[l] : QString();
                host.SetGridCell(i + 3, l + 2, text);
            }
        }
    }

    // Fills with default labels and runs; the report and box are then read back from Shared() and
    // the harness.
    RunResult Run(const std::vector<const char *> &rows)
    {
        Fill(rows);
        return host.Run(ProcChiSquareIndependence);
    }

    // Collects the output, log entries, messages and result box text of each run for the checks.
    RunHarness host;
};

// Each table's report must appear identically in the shared output text, the harness output and
// one new log entry, with a matching result box and no message.
TEST_F(ChiSquareIndependenceTest, Tables_give_their_whole_report_and_result_box)
{
    // Worked example, 2 x 2 of 100: expected counts are 30·40/100 = 12, then 18, 28 and 42, so
    // Pearson is 4/12 + 4/18 + 4/28 + 4/42 = 0.794 and Yates, each difference cut by 0.5, is 2.25
    // times the same reciprocals = 0.446. Cramer's V is √(0.794/100) = 0.089, the odds ratio
    // 10·40/(20·30) = 0.667, the relative risk (10/40)/(20/60) = 0.750, and kappa (0.50 − 0.54)/(1
    // − 0.54) = −0.087 with chance agreement (30·40 + 70·60)/100².
    const ReportCase cases[] = {
        {"3 x 3 example",
         {"20 5 5", "5 15 10", "0 10 30"},
         {
             "     Total % |Group 1  |Group 2  |Group 3  |    Total ",
             "------------------------------------------------------",
             "Group 1      |       20|        5|        5|       30",
             "             |    66.67|    16.67|    16.67|",
             "             |    80.00|    16.67|    11.11|    30.00",
             "             |    20.00|     5.00|     5.00|",
             "------------------------------------------------------",
             "Group 2      |        5|       15|       10|       30",
             "             |    16.67|    50.00|    33.33|",
             "             |    20.00|    50.00|    22.22|    30.00",
             "             |     5.00|    15.00|    10.00|",
             "------------------------------------------------------",
             "Group 3      |        0|       10|       30|       40",
             "             |     0.00|    25.00|    75.00|",
             "             |     0.00|    33.33|    66.67|    40.00",
             "             |     0.00|    10.00|    30.00|",
             "------------------------------------------------------",
             "             |       25|       30|       45|      100",
             "       Total |    25.00|    30.00|    45.00|   100.00",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                           52.037          4        0.0000",
             "Likelihood Ratio                  55.694          4        0.0000",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                       0.510",
             "Pearson C                        0.585",
             "Lambda Symmetric                 0.391",
             "Lambda Dependent=Column          0.417",
             "Lambda Dependent=Row             0.364",
             "",
             "",
             "Agreement Statistics",
             "--------------------------------------",
             "Proportion Agree                 0.650",
             "Kappa Coefficient                0.466",
             "Kappa Standard Error             0.073",
             "Kappa Significance (p<)     0.001",
             "",
             "",
             "Note:  0.00% of the cells have an expected frequency <5 ",
         },
         "Pearson              52.037       4      0.000"},
        {"2 x 2 of 100",
         {"10 20", "30 40"},
         {
             "     Total % |Group 1  |Group 2  |    Total ",
             "--------------------------------------------",
             "Group 1      |       10|       20|       30",
             "             |    33.33|    66.67|",
             "             |    25.00|    33.33|    30.00",
             "             |    10.00|    20.00|",
             "--------------------------------------------",
             "Group 2      |       30|       40|       70",
             "             |    42.86|    57.14|",
             "             |    75.00|    66.67|    70.00",
             "             |    30.00|    40.00|",
             "--------------------------------------------",
             "             |       40|       60|      100",
             "       Total |    40.00|    60.00|   100.00",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                            0.794          1        0.3730",
             "Likelihood Ratio                   0.804          1        0.3698",
             "Yate's Correction                  0.446          1        0.5040",
             "",
             "",
             "Risk Measures        Value          SE       95%LL       95%UL",
             "--------------------------------------------------------------",
             "Odds Ratio           0.667       0.456       0.273       1.631",
             "Relative Risk        0.750       0.329       0.393       1.430",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                       0.089",
             "Pearson C                        0.089",
             "Lambda Symmetric                 0.000",
             "Lambda Dependent=Column          0.000",
             "Lambda Dependent=Row             0.000",
             "",
             "",
             "Agreement Statistics",
             "--------------------------------------",
             "Proportion Agree                 0.500",
             "Kappa Coefficient               -0.087",
             "Kappa Standard Error             0.108",
             "Kappa Significance (p<)          0.422",
             "",
             "",
             "Note:  0.00% of the cells have an expected frequency <5 ",
         },
         "Pearson               0.794       1      0.373"},
        // Below 100 counts Fisher's exact test joins the 2 x 2 tests.
        {"2 x 2 of 99",
         {"10 20", "30 39"},
         {
             "     Total % |Group 1  |Group 2  |    Total ",
             "--------------------------------------------",
             "Group 1      |       10|       20|       30",
             "             |    33.33|    66.67|",
             "             |    25.00|    33.90|    30.30",
             "             |    10.10|    20.20|",
             "--------------------------------------------",
             "Group 2      |       30|       39|       69",
             "             |    43.48|    56.52|",
             "             |    75.00|    66.10|    69.70",
             "             |    30.30|    39.39|",
             "--------------------------------------------",
             "             |       40|       59|       99",
             "       Total |    40.40|    59.60|   100.00",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                            0.894          1        0.3445",
             "Likelihood Ratio                   0.906          1        0.3412",
             "Yate's Correction                  0.522          1        0.4700",
             "Fisher's Exact (2-tailed)                                  0.3807",
             "",
             "",
             "Risk Measures        Value          SE       95%LL       95%UL",
             "--------------------------------------------------------------",
             "Odds Ratio           0.650       0.457       0.265       1.592",
             "Relative Risk        0.738       0.329       0.387       1.405",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                       0.095",
             "Pearson C                        0.095",
             "Lambda Symmetric                 0.000",
             "Lambda Dependent=Column          0.000",
             "Lambda Dependent=Row             0.000",
             "",
             "",
             "Agreement Statistics",
             "--------------------------------------",
             "Proportion Agree                 0.495",
             "Kappa Coefficient               -0.093",
             "Kappa Standard Error             0.108",
             "Kappa Significance (p<)          0.392",
             "",
             "",
             "Note:  0.00% of the cells have an expected frequency <5 ",
         },
         "Pearson               0.894       1      0.344"},
        {"Yates floored",
         {"5 5", "5 5"},
         {
             "     Total % |Group 1  |Group 2  |    Total ",
             "--------------------------------------------",
             "Group 1      |        5|        5|       10",
             "             |    50.00|    50.00|",
             "             |    50.00|    50.00|    50.00",
             "             |    25.00|    25.00|",
             "--------------------------------------------",
             "Group 2      |        5|        5|       10",
             "             |    50.00|    50.00|",
             "             |    50.00|    50.00|    50.00",
             "             |    25.00|    25.00|",
             "--------------------------------------------",
             "             |       10|       10|       20",
             "       Total |    50.00|    50.00|   100.00",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                            0.000          1        1.0000",
             "Likelihood Ratio                    1",
             "Yate's Correction                  0.000          1        1.0000",
             "Fisher's Exact (2-tailed)                                  1.0000",
             "",
             "",
             "Risk Measures        Value          SE       95%LL       95%UL",
             "--------------------------------------------------------------",
             "Odds Ratio           1.000       0.894       0.173       5.772",
             "Relative Risk        1.000       0.447       0.416       2.403",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                       0.000",
             "Pearson C                        0.000",
             "Lambda Symmetric                 0.000",
             "Lambda Dependent=Column          0.000",
             "Lambda Dependent=Row             0.000",
             "",
             "",
             "Agreement Statistics",
             "--------------------------------------",
             "Proportion Agree                 0.500",
             "Kappa Coefficient                0.000",
             "Kappa Standard Error             0.224",
             "Kappa Significance (p<)          1.000",
             "",
             "",
             "Note:  0.00% of the cells have an expected frequency <5 ",
         },
         "Pearson               0.000       1      1.000"},
        {"counts as expected",
         {"10 20", "20 40"},
         {
             "     Total % |Group 1  |Group 2  |    Total ",
             "--------------------------------------------",
             "Group 1      |       10|       20|       30",
             "             |    33.33|    66.67|",
             "             |    33.33|    33.33|    33.33",
             "             |    11.11|    22.22|",
             "--------------------------------------------",
             "Group 2      |       20|       40|       60",
             "             |    33.33|    66.67|",
             "             |    66.67|    66.67|    66.67",
             "             |    22.22|    44.44|",
             "--------------------------------------------",
             "             |       30|       60|       90",
             "       Total |    33.33|    66.67|   100.00",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                            0.000          1        1.0000",
             "Likelihood Ratio                    1",
             "Yate's Correction                  0.000          1        1.0000",
             "Fisher's Exact (2-tailed)                                  1.0000",
             "",
             "",
             "Risk Measures        Value          SE       95%LL       95%UL",
             "--------------------------------------------------------------",
             "Odds Ratio           1.000       0.474       0.395       2.534",
             "Relative Risk        1.000       0.316       0.538       1.859",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                       0.000",
             "Pearson C                        0.000",
             "Lambda Symmetric                 0.000",
             "Lambda Dependent=Column          0.000",
             "Lambda Dependent=Row             0.000",
             "",
             "",
             "Agreement Statistics",
             "--------------------------------------",
             "Proportion Agree                 0.556",
             "Kappa Coefficient                0.000",
             "Kappa Standard Error             0.118",
             "Kappa Significance (p<)          1.000",
             "",
             "",
             "Note:  0.00% of the cells have an expected frequency <5 ",
         },
         "Pearson               0.000       1      1.000"},
        {"all on the diagonal",
         {"12 0 0", "0 7 0", "0 0 9"},
         {
             "     Total % |Group 1  |Group 2  |Group 3  |    Total ",
             "------------------------------------------------------",
             "Group 1      |       12|        0|        0|       12",
             "             |   100.00|     0.00|     0.00|",
             "             |   100.00|     0.00|     0.00|    42.86",
             "             |    42.86|     0.00|     0.00|",
             "------------------------------------------------------",
             "Group 2      |        0|        7|        0|        7",
             "             |     0.00|   100.00|     0.00|",
             "             |     0.00|   100.00|     0.00|    25.00",
             "             |     0.00|    25.00|     0.00|",
             "------------------------------------------------------",
             "Group 3      |        0|        0|        9|        9",
             "             |     0.00|     0.00|   100.00|",
             "             |     0.00|     0.00|   100.00|    32.14",
             "             |     0.00|     0.00|    32.14|",
             "------------------------------------------------------",
             "             |       12|        7|        9|       28",
             "       Total |    42.86|    25.00|    32.14|   100.00",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                           56.000          4        0.0000",
             "Likelihood Ratio                  60.173          4        0.0000",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                       1.000",
             "Pearson C                        0.816",
             "Lambda Symmetric                 1.000",
             "Lambda Dependent=Column          1.000",
             "Lambda Dependent=Row             1.000",
             "",
             "",
             "Agreement Statistics",
             "--------------------------------------",
             "Proportion Agree                 1.000",
             "Kappa Coefficient                1.000",
             "Kappa Standard Error          NA",
             "Kappa Significance (p<)       NA",
             "",
             "",
             "Note: 88.89% of the cells have an expected frequency <5 ",
         },
         "Pearson              56.000       4      0.000"},
        {"2 x 3",
         {"10 20 30", "15 5 20"},
         {
             "     Total % |Group 1  |Group 2  |Group 3  |    Total ",
             "------------------------------------------------------",
             "Group 1      |       10|       20|       30|       60",
             "             |    16.67|    33.33|    50.00|",
             "             |    40.00|    80.00|    60.00|    60.00",
             "             |    10.00|    20.00|    30.00|",
             "------------------------------------------------------",
             "Group 2      |       15|        5|       20|       40",
             "             |    37.50|    12.50|    50.00|",
             "             |    60.00|    20.00|    40.00|    40.00",
             "             |    15.00|     5.00|    20.00|",
             "------------------------------------------------------",
             "             |       25|       25|       50|      100",
             "       Total |    25.00|    25.00|    50.00|   100.00",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                            8.333          2        0.0155",
             "Likelihood Ratio                   8.630          2        0.0134",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                       0.289",
             "Pearson C                        0.277",
             "Lambda Symmetric                 0.056",
             "Lambda Dependent=Column          0.125",
             "Lambda Dependent=Row             0.000",
             "",
             "",
             "Note:  0.00% of the cells have an expected frequency <5 ",
         },
         "Pearson               8.333       2      0.016"},
        {"3 x 2",
         {"10 15", "20 5", "30 20"},
         {
             "     Total % |Group 1  |Group 2  |    Total ",
             "--------------------------------------------",
             "Group 1      |       10|       15|       25",
             "             |    40.00|    60.00|",
             "             |    16.67|    37.50|    25.00",
             "             |    10.00|    15.00|",
             "--------------------------------------------",
             "Group 2      |       20|        5|       25",
             "             |    80.00|    20.00|",
             "             |    33.33|    12.50|    25.00",
             "             |    20.00|     5.00|",
             "--------------------------------------------",
             "Group 3      |       30|       20|       50",
             "             |    60.00|    40.00|",
             "             |    50.00|    50.00|    50.00",
             "             |    30.00|    20.00|",
             "--------------------------------------------",
             "             |       60|       40|      100",
             "       Total |    60.00|    40.00|   100.00",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                            8.333          2        0.0155",
             "Likelihood Ratio                   8.630          2        0.0134",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                       0.289",
             "Pearson C                        0.277",
             "Lambda Symmetric                 0.056",
             "Lambda Dependent=Column          0.000",
             "Lambda Dependent=Row             0.125",
             "",
             "",
             "Note:  0.00% of the cells have an expected frequency <5 ",
         },
         "Pearson               8.333       2      0.016"},
        {"6 x 6",
         {"1 4 7 10 3 6", "8 1 4 7 10 3", "5 8 1 4 7 10", "2 5 8 1 4 7", "9 2 5 8 1 4", "6 9 2 5 8 1"},
         {
             "     Total % |Group 1  |Group 2  |Group 3  |Group 4  |Group 5  |Group 6  |    Total ",
             "------------------------------------------------------------------------------------",
             "Group 1      |        1|        4|        7|       10|        3|        6|       31",
             "             |     3.23|    12.90|    22.58|    32.26|     9.68|    19.35|",
             "             |     3.23|    13.79|    25.93|    28.57|     9.09|    19.35|    16.67",
             "             |     0.54|     2.15|     3.76|     5.38|     1.61|     3.23|",
             "------------------------------------------------------------------------------------",
             "Group 2      |        8|        1|        4|        7|       10|        3|       33",
             "             |    24.24|     3.03|    12.12|    21.21|    30.30|     9.09|",
             "             |    25.81|     3.45|    14.81|    20.00|    30.30|     9.68|    17.74",
             "             |     4.30|     0.54|     2.15|     3.76|     5.38|     1.61|",
             "------------------------------------------------------------------------------------",
             "Group 3      |        5|        8|        1|        4|        7|       10|       35",
             "             |    14.29|    22.86|     2.86|    11.43|    20.00|    28.57|",
             "             |    16.13|    27.59|     3.70|    11.43|    21.21|    32.26|    18.82",
             "             |     2.69|     4.30|     0.54|     2.15|     3.76|     5.38|",
             "------------------------------------------------------------------------------------",
             "Group 4      |        2|        5|        8|        1|        4|        7|       27",
             "             |     7.41|    18.52|    29.63|     3.70|    14.81|    25.93|",
             "             |     6.45|    17.24|    29.63|     2.86|    12.12|    22.58|    14.52",
             "             |     1.08|     2.69|     4.30|     0.54|     2.15|     3.76|",
             "------------------------------------------------------------------------------------",
             "Group 5      |        9|        2|        5|        8|        1|        4|       29",
             "             |    31.03|     6.90|    17.24|    27.59|     3.45|    13.79|",
             "             |    29.03|     6.90|    18.52|    22.86|     3.03|    12.90|    15.59",
             "             |     4.84|     1.08|     2.69|     4.30|     0.54|     2.15|",
             "------------------------------------------------------------------------------------",
             "Group 6      |        6|        9|        2|        5|        8|        1|       31",
             "             |    19.35|    29.03|     6.45|    16.13|    25.81|     3.23|",
             "             |    19.35|    31.03|     7.41|    14.29|    24.24|     3.23|    16.67",
             "             |     3.23|     4.84|     1.08|     2.69|     4.30|     0.54|",
             "------------------------------------------------------------------------------------",
             "             |       31|       29|       27|       35|       33|       31|      186",
             "       Total |    16.67|    15.59|    14.52|    18.82|    17.74|    16.67|   100.00",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                           56.720         25        0.0003",
             "Likelihood Ratio                  63.419         25        0.0000",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                       0.247",
             "Pearson C                        0.483",
             "Lambda Symmetric                 0.139",
             "Lambda Dependent=Column          0.139",
             "Lambda Dependent=Row             0.139",
             "",
             "",
             "Agreement Statistics",
             "--------------------------------------",
             "Proportion Agree                 0.032",
             "Kappa Coefficient               -0.160",
             "Kappa Standard Error             0.033",
             "Kappa Significance (p<)     0.001",
             "",
             "",
             "Note: 38.89% of the cells have an expected frequency <5 ",
         },
         "Pearson              56.720      25      0.000"},
        {"one row",
         {"7 11 13 17 19 23"},
         {
             "     Total % |Group 1  |Group 2  |Group 3  |Group 4  |Group 5  |Group 6  |    Total ",
             "------------------------------------------------------------------------------------",
             "Group 1      |        7|       11|       13|       17|       19|       23|       90",
             "             |     7.78|    12.22|    14.44|    18.89|    21.11|    25.56|",
             "             |   100.00|   100.00|   100.00|   100.00|   100.00|   100.00|   100.00",
             "             |     7.78|    12.22|    14.44|    18.89|    21.11|    25.56|",
             "------------------------------------------------------------------------------------",
             "             |        7|       11|       13|       17|       19|       23|       90",
             "       Total |     7.78|    12.22|    14.44|    18.89|    21.11|    25.56|   100.00",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                            0.000          0        1.0000",
             "Likelihood Ratio                    0",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                         NaN",
             "Pearson C                        0.000",
             "Lambda Symmetric                 0.000",
             "Lambda Dependent=Column            NaN",
             "Lambda Dependent=Row             0.000",
             "",
             "",
             "Note:  0.00% of the cells have an expected frequency <5 ",
         },
         "Pearson               0.000       0      1.000"},
        {"one column",
         {"4", "9"},
         {
             "     Total % |Group 1  |    Total ",
             "----------------------------------",
             "Group 1      |        4|        4",
             "             |   100.00|",
             "             |    30.77|    30.77",
             "             |    30.77|",
             "----------------------------------",
             "Group 2      |        9|        9",
             "             |   100.00|",
             "             |    69.23|    69.23",
             "             |    69.23|",
             "----------------------------------",
             "             |       13|       13",
             "       Total |   100.00|   100.00",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                            0.000          0        1.0000",
             "Likelihood Ratio                    0",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                         NaN",
             "Pearson C                        0.000",
             "Lambda Symmetric                 0.000",
             "Lambda Dependent=Column          0.000",
             "Lambda Dependent=Row               NaN",
             "",
             "",
             "Note: 50.00% of the cells have an expected frequency <5 ",
         },
         "Pearson               0.000       0      1.000"},
        {"former hang band",
         {"730 0", "0 730"},
         {
             "     Total % |Group 1  |Group 2  |    Total ",
             "--------------------------------------------",
             "Group 1      |      730|        0|      730",
             "             |   100.00|     0.00|",
             "             |   100.00|     0.00|    50.00",
             "             |    50.00|     0.00|",
             "--------------------------------------------",
             "Group 2      |        0|      730|      730",
             "             |     0.00|   100.00|",
             "             |     0.00|   100.00|    50.00",
             "             |     0.00|    50.00|",
             "--------------------------------------------",
             "             |      730|      730|     1460",
             "       Total |    50.00|    50.00|   100.00",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                         1460.000          1        0.0000",
             "Likelihood Ratio                2023.990          1        0.0000",
             "Yate's Correction               1456.003          1        0.0000",
             "",
             "",
             "Risk Measures        Value          SE       95%LL       95%UL",
             "--------------------------------------------------------------",
             "Odds Ratio             Inf         Inf         NaN         Inf",
             "Relative Risk          Inf         Inf         NaN         Inf",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                       1.000",
             "Pearson C                        0.707",
             "Lambda Symmetric                 1.000",
             "Lambda Dependent=Column          1.000",
             "Lambda Dependent=Row             1.000",
             "",
             "",
             "Agreement Statistics",
             "--------------------------------------",
             "Proportion Agree                 1.000",
             "Kappa Coefficient                1.000",
             "Kappa Standard Error          NA",
             "Kappa Significance (p<)       NA",
             "",
             "",
             "Note:  0.00% of the cells have an expected frequency <5 ",
         },
         "Pearson            1460.000       1      0.000"},
        // Used as typed: counts of 0.5 print rounded half away from zero, X2 is
        // 0.4375 to the last bit or two, and Fisher's test has no whole table.
        {"fractional cells",
         {"0.5 0", "1.5 1.5"},
         {
             "     Total % |Group 1  |Group 2  |    Total ",
             "--------------------------------------------",
             "Group 1      |        1|        0|        1",
             "             |   100.00|     0.00|",
             "             |    25.00|     0.00|    14.29",
             "             |    14.29|     0.00|",
             "--------------------------------------------",
             "Group 2      |        2|        2|        3",
             "             |    50.00|    50.00|",
             "             |    75.00|   100.00|    85.71",
             "             |    42.86|    42.86|",
             "--------------------------------------------",
             "             |        2|        2|        4",
             "       Total |    57.14|    42.86|   100.00",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                            0.438          1        0.5083",
             "Likelihood Ratio                   0.621          1        0.4305",
             "Yate's Correction                  0.000          1        1.0000",
             "Fisher's Exact (2-tailed)                                     NaN",
             "",
             "",
             "Risk Measures        Value          SE       95%LL       95%UL",
             "--------------------------------------------------------------",
             "Odds Ratio             Inf         Inf         NaN         Inf",
             "Relative Risk          Inf         Inf         NaN         Inf",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                       0.354",
             "Pearson C                        0.333",
             "Lambda Symmetric                 0.000",
             "Lambda Dependent=Column          0.000",
             "Lambda Dependent=Row             0.000",
             "",
             "",
             "Agreement Statistics",
             "--------------------------------------",
             "Proportion Agree                 0.571",
             "Kappa Coefficient                0.222",
             "Kappa Standard Error             0.482",
             "Kappa Significance (p<)          0.645",
             "",
             "",
             "Note:   100.00% of the cells have an expected frequency <5 ",
         },
         "Pearson               0.438       1      0.508"},
        // Three more decimals everywhere; 100.00000 fills its column.
        {"small values",
         {"10 20", "30 40"},
         {
             "     Total % |Group 1  |Group 2  |    Total ",
             "--------------------------------------------",
             "Group 1      |       10|       20|       30",
             "             | 33.33333| 66.66667|",
             "             | 25.00000| 33.33333| 30.00000",
             "             | 10.00000| 20.00000|",
             "--------------------------------------------",
             "Group 2      |       30|       40|       70",
             "             | 42.85714| 57.14286|",
             "             | 75.00000| 66.66667| 70.00000",
             "             | 30.00000| 40.00000|",
             "--------------------------------------------",
             "             |       40|       60|      100",
             "       Total | 40.00000| 60.00000|100.00000",
             "",
             "",
             "",
             "Chi-square                         Value         DF          p < ",
             "-----------------------------------------------------------------",
             "Pearson                         0.793651          1     0.3729985",
             "Likelihood Ratio                0.804349          1     0.3697964",
             "Yate's Correction               0.446429          1     0.5040359",
             "",
             "",
             "Risk Measures        Value          SE       95%LL       95%UL",
             "--------------------------------------------------------------",
             "Odds Ratio        0.666667    0.456435    0.272510    1.630927",
             "Relative Risk     0.750000    0.329140    0.393452    1.429655",
             "",
             "",
             "Measures of Association",
             "--------------------------------------",
             "Cramer's V                    0.089087",
             "Pearson C                     0.088736",
             "Lambda Symmetric              0.000000",
             "Lambda Dependent=Column       0.000000",
             "Lambda Dependent=Row          0.000000",
             "",
             "",
             "Agreement Statistics",
             "--------------------------------------",
             "Proportion Agree              0.500000",
             "Kappa Coefficient            -0.086957",
             "Kappa Standard Error          0.108347",
             "Kappa Significance (p<)       0.422222",
             "",
             "",
             "Note:   0.00000% of the cells have an expected frequency <5 ",
         },
         "Pearson            0.793651       1   0.372998", 1},
    };
    // Across the cases DF is (rows − 1)(columns − 1), e.g. 25 for 6 x 6. Yates and Risk Measures
    // appear only for 2 x 2 tables, Fisher's test only for those under 100 counts (99, 20, 90 and
    // 3.5, not 100 or 1460), and Agreement Statistics only for square tables. The 2 x 3 and 3 x 2
    // cases hold the same counts transposed: every statistic matches except the two directed
    // lambdas, which trade 0.125 and 0.000.
    for (const ReportCase &c : cases) {
        SCOPED_TRACE(c.label);
        // Fill writes the whole 6 by 6 block each time, so a 2 x 2 case run after the 3 x 3 one
        // leaves the third row and column empty and the table shrinks with them; counts are taken
        // as typed, 0.5 and 1.5 included.
        Fill(c.rows);
        // Set before the run and checked again after it, since the run must read SmallValues
        // without changing it; every case sets it, so the last case's 1 never carries into
        // another.
        Shared().SmallValues = c.smallValues;
        const size_t entries = host.log.size();
        // In the fractional case each cell lies 0.214 from its expected count (0.286, 0.214,
        // 1.714, 1.286), less than the 0.5 Yates takes off, so the corrected value prints 0.000
        // with p 1.0000, as it does where counts equal their expected ones in Yates floored and
        // counts as expected.
        const RunResult result = host.Run(ProcChiSquareIndependence);
        // In the 3 x 3 example the largest counts of the columns, and of the rows, are 20, 15 and
        // 30, 65 in all; Lambda Dependent=Column is (65 − 40)/(100 − 40) = 0.417 with 40 the
        // largest row total, Dependent=Row (65 − 45)/(100 − 45) = 0.364 with 45 the largest column
        // total, and Symmetric (65 + 65 − 40 − 45)/(200 − 40 − 45) = 0.391.
        const QString report = Report(c.lines);
        // The note counts cells whose row total times column total over N is under 5: on the
        // diagonal table 12·12/28 = 5.14 is the only one at 5 or more, so 8 of 9 cells give
        // 88.89%; the one-column table's expected 4 and 9 give 1 of 2, 50.00%.
        EXPECT_EQ(Shared().OutputText, report);
        // The harness's own copy of the output must match the shared text.
        EXPECT_EQ(host.output, report);
        // Exactly one new log entry per run, titled Chi-Square and holding the same report.
        ASSERT_EQ(host.log.size(), entries + 1);
        EXPECT_EQ(host.log.back().title, QStringLiteral("Chi-Square"));
        EXPECT_EQ(host.log.back().text, report);
        // On the diagonal table Pearson is 56 = 28·(3 − 1), the largest X2 can be there, so
        // Cramer's V is 1.000 and Pearson C √(56/84) = 0.816; the 3 x 3 example gives V
        // √(52.037/200) = 0.510.
        EXPECT_EQ(host.resultBoxText, ResultBox(c.boxLine));
        // No message even where the output holds NaN: with one row, V divides by min(1, 6) − 1 =
        // 0, and Lambda Dependent=Column is (90 − 90)/(90 − 90), while Dependent=Row is (23 −
        // 23)/(90 − 23) = 0.
        EXPECT_TRUE(result.message.isEmpty());
        EXPECT_EQ(Shared().SmallValues, c.smallValues);
    }
}

// Runs the same counts twice, first with default labels and then with given ones, and expects the
// reports to differ only in the label cells.
TEST_F(ChiSquareIndependenceTest, Labels_are_cut_to_their_columns_and_never_counted)
{
    Run({"10 20", "30 40"});
    QString report = Shared().OutputText;
    const QString box = host.resultBoxText;
    // Labels of text and of digits alike: "1" and "2" stand where counts could, yet the counts and
    // statistics stay those of the unlabelled run.
    Fill({"10 20", "30 40"}, {"Treatment A", "1"}, {"Control group 12", "2"});
    host.Run(ProcChiSquareIndependence);
    // Column labels are cut to 8 characters and padded to 9 before the bar, "Treatment A" giving
    // "Treatmen "; row labels are cut to 12 and padded to 13, "Control group 12" giving "Control
    // grou ". Each replace changes every match in the report.
    report.replace(QStringLiteral("|Group 1  |Group 2  |"), QStringLiteral("|Treatmen |1        |"))
        .replace(QStringLiteral("\nGroup 1      |"), QStringLiteral("\nControl grou |"))
        .replace(QStringLiteral("\nGroup 2      |"), QStringLiteral("\n2            |"));
    EXPECT_EQ(Shared().OutputText, report);
    // The result box holds no labels, so it must equal the unlabelled run's box.
    EXPECT_EQ(host.resultBoxText, box);
}

// Each case runs a form with an empty row or column and its closed-up version; the reports must
// match except that the moved row or column keeps the label of its place on the form.
TEST_F(ChiSquareIndependenceTest, A_gap_in_the_form_gives_the_table_filled_from_the_top_left)
{
    const struct {
        const char *label;
        std::vector<const char *> gapRows;
        std::vector<const char *> filledRows;
        const char *gapLabel;     // the label the gap's table shows
        const char *filledLabel;  // in its place in the filled form's table
    } cases[] = {
        {"rows 1 and 3", {"10 20", "", "5 15"}, {"10 20", "5 15"}, "\nGroup 3      |", "\nGroup 2      |"},
        // The 2 x 2 cells are the table's, so Yates is finite.
        {"columns 1 and 3", {"10 _ 20", "30 _ 40"}, {"10 20", "30 40"}, "|Group 3  |", "|Group 2  |"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        Run(c.filledRows);
        const QString filledReport = Shared().OutputText;
        const QString filledBox = host.resultBoxText;
        // Run refills all 36 cells, so the gap form's run sees none of the filled form's counts.
        Run(c.gapRows);
        QString gapReport = Shared().OutputText;
        // The reports must differ first, so a label replacement that matched nothing cannot pass
        // the next check.
        EXPECT_NE(gapReport, filledReport);
        // E.g. rows "10 20", "" and "5 15": the second table row shows Group 3, the label of the
        // third form row, where the filled form's table shows Group 2.
        EXPECT_EQ(gapReport.replace(QString::fromLatin1(c.gapLabel), QString::fromLatin1(c.filledLabel)), filledReport);
        // The box has no labels, so it matches exactly.
        EXPECT_EQ(host.resultBoxText, filledBox);
    }
}

TEST_F(ChiSquareIndependenceTest, A_form_without_a_positive_count_is_refused_and_changes_nothing)
{
    // One successful run first gives a report, box and log entry that each refused form must leave
    // as they were.
    Run({"10 20", "30 40"});
    const QString report = Shared().OutputText;
    const QString box = host.resultBoxText;
    const struct {
        const char *label;
        std::vector<const char *> rows;
    } cases[] = {
        {"empty form", {}},
        {"zeros", {"0 0", "0 0"}},
        {"texts", {"a b", "c d"}},
        {"negative counts", {"-5 -3", "-2 -1"}},
        // A positive row and a positive column, but N below 0.
        {"more taken than given", {"5 0", "0 -10"}},
        {"N of 0", {"5 0", "0 -5"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // Each refused form still goes through Fill, so its cells replace the successful run's; "5
        // 0", "0 -10" give N = 5 − 10 = −5 and "5 0", "0 -5" give N = 0, both refused.
        const RunResult result = Run(c.rows);
        // The refusal comes back both as the run's message and as a shown message, exactly once.
        EXPECT_EQ(result.message, NoCounts);
        EXPECT_EQ(host.messages, QStringList{NoCounts});
        // Cleared so the next case's check sees only its own message.
        host.messages.clear();
        // Still only the first run's entry: a refused run logs nothing.
        EXPECT_EQ(host.log.size(), 1u);
        EXPECT_EQ(Shared().OutputText, report);
        EXPECT_EQ(host.resultBoxText, box);
    }
}

}  // namespace
}  // namespace veltrona
