/*
 * Runs Chi-Square Goodness of Fit through RunHarness, with observed counts in column 1 and
 * expected counts in column 2 of the case rows. Each run is checked for the standardized residuals
 * written to column 3, the summary block in columns 5 and 6, the order of all writes, and the
 * report in shared output, harness output and the log. Report rebuilds the whole expected report
 * from the summary values and the table lines, so each Case lists only printed strings. Further
 * tests cover 1500 rows, an infinite statistic, the window state after the run, the row limit and
 * SmallValues.
 */
#include "CountTestText.h"
#include "PrintTo.h"
#include "RunHarness.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "base/ToolbarPositions.h"
#include "output/ReportFormat.h"
#include "procedures/ProcedureRunner.h"
#include "procedures/count_tables/GoodnessOfFit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

// Whole reports and written cells of Chi-Square Goodness of Fit, run from the
// case rows through the runner. The probabilities were checked against an
// independent chi-square distribution.

namespace veltrona {
namespace {

using testing::Lines;
using testing::RunHarness;
using testing::Text;

// Observed and expected typed into columns 1 and 2 of a row, and what its
// column 3 held before the run; nullptr leaves a cell empty.
struct Row
{
    int row;
    const char *observed;
    const char *expected;
    // Typing an old residual shows whether a run overwrites or leaves that row's column 3.
    const char *oldResidual = nullptr;
};

// A residual-table line: observed, expected and residual as printed.
struct TableLine
{
    const char *observed;
    const char *expected;
    const char *residual;
};

// n and k sit in 10-character fields after 20-character labels. The statistic line uses fields of
// 14, 11 and 14, and each table line uses 13, 17 and 17.
QString Report(const char *n, const char *k, const char *chiSquare, const char *df, const char *p,
               const std::vector<TableLine> &table)
{
    QStringList lines{QStringLiteral("Chi-Square Goodness of Fit Test"), QString(81, u'_'), {}, {},
                      QStringLiteral("Count (n)           ") + Text(n).rightJustified(10),
                      QStringLiteral("Categories (k)      ") + Text(k).rightJustified(10), {}, {},
                      QStringLiteral("Chi-square                         Value") + QString(9, u' ') + QStringLiteral("DF")
                          + QString(10, u' ') + QStringLiteral("p < "),
                      QString(65, u'-'),
                      QStringLiteral("Test Statistic            ") + Text(chiSquare).rightJustified(14)
                          + Text(df).rightJustified(11) + Text(p).rightJustified(14),
                      {}, {}, QStringLiteral("Freq Observed    Freq Expected    Std. Residual"), QString(60, u'-')};
    for (const TableLine &line : table) {
        lines << Text(line.observed).rightJustified(13) + Text(line.expected).rightJustified(17)
                     + Text(line.residual).rightJustified(17);
    }
    // Two blank lines, "Notes", a 30-character rule and a final blank close the report, as in
    // Diagnostic Accuracy.
    lines << QString() << QString() << QStringLiteral("Notes") << QString(30, u'_') << QString();
    return Lines(lines);
}

struct Case
{
    const char *label;
    std::vector<Row> rows;
    // Entries run from grid row 1 in order, so a gap such as row 4 in "rows that do not qualify"
    // gets nullptr.
    std::vector<std::array<const char *, 2>> residualCells;  // rows 1.. of column 3 after the run, by Row
    const char *n;
    const char *k;
    const char *chiSquare;  // report
    const char *df;
    const char *p;          // report
    std::vector<TableLine> table;
    // The grid cells print 4 decimals and drop the leading zero below 1 (".3679"), while the
    // report prints 3 decimals for the statistic.
    const char *chiCell;
    const char *pCell;
};

TEST(GoodnessOfFit, Rows_give_residuals_summary_block_and_report)
{
    // Three categories: the residual is (20 − 25)/√25 = −1.00, and the chi-square is 25/25 + 25/25
    // + 0 = 2. DF is k − 1 = 2, so p = e^(−2/2) ≈ 0.3679. With no rows, k is 0 and DF is −1. For
    // fractional counts, (1.5 − 2)/√2 ≈ −0.35 and (2.7 − 2)/√2 ≈ 0.49.
    const Case cases[] = {
        {"three categories", {{1, "20", "25"}, {2, "30", "25"}, {3, "50", "50"}}, {{"-1.00"}, {"1.00"}, {"0.00"}},
         "100", "3", "2.000", "2", "0.3679",
         {{"20", "25.00", "-1.00"}, {"30", "25.00", "1.00"}, {"50", "50.00", "0.00"}}, "2.0000", ".3679"},
        // E 0 counts in k, n and df but not in the statistic or the table;
        // its old residual stays.
        {"expected 0", {{1, "20", "25"}, {2, "10", "0", "old"}, {3, "30", "25"}}, {{"-1.00"}, {"old"}, {"1.00"}},
         "60", "3", "2.000", "2", "0.3679", {{"20", "25.00", "-1.00"}, {"30", "25.00", "1.00"}}, "2.0000", ".3679"},
        // A number beside an empty or text cell is ignored entirely, gaps are
        // skipped.
        {"rows that do not qualify",
         {{1, "20", "25"}, {2, "99", nullptr, "keep"}, {3, "x", "7"}, {5, "30", "25"}},
         {{"-1.00"}, {"keep"}, {nullptr}, {nullptr}, {"1.00"}},
         "50", "2", "2.000", "1", "0.1573", {{"20", "25.00", "-1.00"}, {"30", "25.00", "1.00"}}, "2.0000", ".1573"},
        {"a perfect fit", {{1, "10", "10"}, {2, "40", "40"}}, {{"0.00"}, {"0.00"}}, "50", "2", "0.000", "1",
         "1.0000", {{"10", "10.00", "0.00"}, {"40", "40.00", "0.00"}}, ".0000", "1.0000"},
        // One category: no degrees of freedom, an undefined p.
        {"one category", {{1, "10", "5"}}, {{"2.24"}}, "10", "1", "5.000", "0", "NaN", {{"10", "5.00", "2.24"}},
         "5.0000", "NaN"},
        {"empty grid", {}, {}, "0", "0", "0.000", "-1", "1.0000", {}, ".0000", "1.0000"},
        // n drops each fraction as it adds: 1.5 -> 1, 1 + 2.7 -> 3.
        {"fractional counts", {{1, "1.5", "2"}, {2, "2.7", "2"}}, {{"-0.35"}, {"0.49"}}, "3", "2", "0.370", "1",
         "0.5430", {{"2", "2.00", "-0.35"}, {"3", "2.00", "0.49"}}, ".3700", ".5430"},
        // n beyond the 32-bit range.
        {"large counts", {{1, "1e9", "1e9"}, {2, "1e9", "1e9"}, {3, "1e9", "1e9"}}, {{"0.00"}, {"0.00"}, {"0.00"}},
         "3000000000", "3", "0.000", "2", "1.0000",
         {{"1000000000", "1000000000.00", "0.00"}, {"1000000000", "1000000000.00", "0.00"},
          {"1000000000", "1000000000.00", "0.00"}},
         ".0000", "1.0000"},
        // A chi-square far out in the tail ends at once with p 0.
        {"far tail", {{1, "39", "1"}, {2, "1", "1"}}, {{"38.00"}, {"0.00"}}, "40", "2", "1444.000", "1", "0.0000",
         {{"39", "1.00", "38.00"}, {"1", "1.00", "0.00"}}, "1444.0000", ".0000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness host;
        // Every listed row writes all three cells, so a nullptr old residual clears column 3
        // before the run.
        for (const Row &row : c.rows) {
            host.SetGridCell(row.row, 1, Text(row.observed));
            host.SetGridCell(row.row, 2, Text(row.expected));
            host.SetGridCell(row.row, 3, Text(row.oldResidual));
        }
        host.Run(ProcGoodnessOfFit);

        for (size_t i = 0; i < c.residualCells.size(); ++i)
            EXPECT_EQ(host.GridCell(int(i) + 1, 3), Text(c.residualCells[i][0])) << "row " << i + 1;
        std::vector<std::array<int, 2>> order;
        // Labels go to column 5 and values to column 6, on rows 2, 4, 5, 7 and 8. Row 2 has only
        // the title.
        for (const auto &[cell, expected] : std::vector<std::pair<std::array<int, 2>, QString>>{
                 {{2, 5}, QStringLiteral("Goodness of Fit")},
                 {{4, 5}, QStringLiteral("Count (n)")},
                 {{5, 5}, QStringLiteral("Categories (k)")},
                 {{7, 5}, QStringLiteral("Chi-Square")},
                 {{8, 5}, QStringLiteral("P<")},
                 {{4, 6}, Text(c.n)},
                 {{5, 6}, Text(c.k)},
                 {{7, 6}, Text(c.chiCell)},
                 {{8, 6}, Text(c.pCell)}}) {
            EXPECT_EQ(host.GridCell(cell[0], cell[1]), expected) << cell[0] << "," << cell[1];
            order.push_back(cell);
        }
        // The residuals come first, then the block in its order.
        ASSERT_EQ(host.written.size(), c.table.size() + order.size());
        EXPECT_TRUE(std::equal(order.begin(), order.end(), host.written.begin() + std::ptrdiff_t(c.table.size())));

        const QString report = Report(c.n, c.k, c.chiSquare, c.df, c.p, c.table);
        EXPECT_EQ(Shared().OutputText, report);
        EXPECT_EQ(host.output, report);
        ASSERT_EQ(host.log.size(), 1u);
        EXPECT_EQ(host.log[0].title, QStringLiteral("Goodness of Fit"));
        EXPECT_EQ(host.log[0].text, report);
        EXPECT_TRUE(host.messages.isEmpty());
        EXPECT_TRUE(host.resultBoxText.isEmpty());
    }
}

// Many categories whose observed and expected values repeat, with far more
// distinct values than a run keeps at hand: every table line and residual
// cell is that of its own row's values.
TEST(GoodnessOfFit, Repeated_and_distinct_values_each_print_their_own_row)
{
    RunHarness host;
    // Observed values cycle through 500 values. Expected values run from 50 to 224.75, for example
    // 50 + 22/4 = 55.5 at i = 2. Since no expected value is 0, every row gives one table line.
    constexpr int Rows = 1500;
    QStringList observedTexts;
    QStringList expectedTexts;
    for (int i = 0; i < Rows; ++i) {
        observedTexts << QString::number((i * 37) % 500);
        expectedTexts << QString::number(50 + (i * 11 % 700) / 4.0);
    }
    host.SetColumn(1, observedTexts);
    host.SetColumn(2, expectedTexts);
    host.Run(ProcGoodnessOfFit);

    const QStringList lines = Shared().OutputText.split(u'\n');
    // If the rule were missing, indexOf would return −1 and firstLine would be 0, which the next
    // assertion catches.
    const int firstLine = int(lines.indexOf(QString(60, u'-'))) + 1;
    ASSERT_GT(firstLine, 0);
    ASSERT_GE(lines.size(), firstLine + Rows);
    for (int i = 0; i < Rows; ++i) {
        const double o = observedTexts[i].toDouble();
        const double e = expectedTexts[i].toDouble();
        const double residual = (o - e) / std::pow(e, 0.5);
        // The expected line uses FormatColumn with widths 13, 17 and 17 and with 0, 2 and 2
        // decimals, matching Report's table lines.
        ASSERT_EQ(lines[firstLine + i], FormatColumn(o, 13, 0) + FormatColumn(e, 17, 2) + FormatColumn(residual, 17, 2))
            << "row " << i + 1;
        ASSERT_EQ(host.GridCell(i + 1, 3), FormatMask(residual, QStringLiteral("-#0.00"))) << "row " << i + 1;
    }
}

TEST(GoodnessOfFit, An_infinite_chi_square_ends_with_p_0)
{
    RunHarness host;
    host.SetColumn(1, {QStringLiteral("1e308"), QStringLiteral("1")});
    host.SetColumn(2, {QStringLiteral("1e-300"), QStringLiteral("1")});
    host.Run(ProcGoodnessOfFit);
    EXPECT_EQ(host.GridCell(8, 6), QStringLiteral(".0000"));
    const QStringList lines = Shared().OutputText.split(u'\n');
    ASSERT_GT(lines.size(), 10);
    EXPECT_TRUE(lines[10].endsWith(QStringLiteral("         1        0.0000"))) << lines[10].toStdString();
    ASSERT_EQ(host.log.size(), 1u);
}

TEST(GoodnessOfFit, Finishes_as_an_observation_procedure)
{
    RunHarness host;
    host.SetColumn(1, {QStringLiteral("20"), QStringLiteral("30")});
    host.SetColumn(2, {QStringLiteral("25"), QStringLiteral("25")});
    host.Run(ProcGoodnessOfFit);
    EXPECT_EQ(host.status, QStringLiteral("Ready- Results are available in the Output Viewer."));
    EXPECT_FALSE(host.resultBoxVisible);
    // A value of 1 for Save and Copy, together with the hidden result box, is the finish checked
    // here for this procedure.
    EXPECT_EQ(host.Toolbar(ToolbarPositions::Save), 1);
    EXPECT_EQ(host.Toolbar(ToolbarPositions::Copy), 1);
    EXPECT_EQ(RunFunctionFor(ProcGoodnessOfFit), &RunGoodnessOfFit);
}

TEST(GoodnessOfFit, Reads_case_rows_down_to_the_data_limit)
{
    RunHarness host;
    // Only rows up to DefaultRowLimit − 2 are read. The row after it gets no residual, and k
    // counts a single category.
    host.SetGridCell(DefaultRowLimit - 2, 1, QStringLiteral("20"));
    host.SetGridCell(DefaultRowLimit - 2, 2, QStringLiteral("25"));
    host.SetGridCell(DefaultRowLimit - 1, 1, QStringLiteral("30"));
    host.SetGridCell(DefaultRowLimit - 1, 2, QStringLiteral("25"));
    host.Run(ProcGoodnessOfFit);
    EXPECT_EQ(host.GridCell(DefaultRowLimit - 2, 3), QStringLiteral("-1.00"));
    EXPECT_EQ(host.GridCell(DefaultRowLimit - 1, 3), QString());
    EXPECT_EQ(host.GridCell(5, 6), QStringLiteral("1"));
}

TEST(GoodnessOfFit, Small_values_widen_the_expected_values_and_statistics_only)
{
    RunHarness host;
    // SmallValues widens the report's statistic, p, expected values and residuals to 6, 7, 5 and 5
    // decimals, while observed counts stay whole and the grid cells keep their usual format.
    Shared().SmallValues = 1;
    host.SetColumn(1, {QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("50")});
    host.SetColumn(2, {QStringLiteral("25"), QStringLiteral("25"), QStringLiteral("50")});
    host.Run(ProcGoodnessOfFit);
    const QString report
        = Report("100", "3", "2.000000", "2", "0.3678794",
                 {{"20", "25.00000", "-1.00000"}, {"30", "25.00000", "1.00000"}, {"50", "50.00000", "0.00000"}});
    EXPECT_EQ(Shared().OutputText, report);
    EXPECT_EQ(host.GridCell(1, 3), QStringLiteral("-1.00"));
    EXPECT_EQ(host.GridCell(4, 6), QStringLiteral("100"));
    EXPECT_EQ(host.GridCell(7, 6), QStringLiteral("2.0000"));
    EXPECT_EQ(host.GridCell(8, 6), QStringLiteral(".3679"));
}

}  // namespace
}  // namespace veltrona
