/*
 * Tests the Frequencies procedure end to end through a run harness. Each test fills column 1 of a
 * text grid with case texts (row 0 holds the variable name), runs the procedure, and checks the
 * report text, log and error entries, and the result cells in columns 3 and 4. FakeHost collects
 * what each run returned: the text that was shown, the titles and texts of result entries, any
 * error entries, and a running count of result cells. It fails the test on any cell outside the
 * grid. The fixture restores the row limit and seeds OutputText with a marker, so that refusal
 * tests can show a failed run leaves the previous report in place.
 */
#include "procedures/descriptive/Frequencies.h"

#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "RunHarness.h"
#include "procedures/ProcedureRunner.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <ostream>
#include <utility>
#include <vector>

namespace veltrona {
namespace {

// Width used by the bounds check in Record: a result cell at column 12 or beyond fails the test.
constexpr int GridColumns = 12;

// A grid with rows 0 .. rows - 1 and a record of what Frequencies runs
// through the runner did. A result cell outside the grid fails the test.
class FakeHost : public testing::RunHarness
{
public:
    // rows_ keeps the grid height so that Record can reject result cells at row rows or below.
    explicit FakeHost(int rows = DefaultRowLimit - 1) : RunHarness(rows), rows_(rows) {}

    // Writes only rows 0 .. cases.size(); rows below the last case keep their old text, so a test
    // that needs a shorter column must clear the extra rows itself.
    void SetColumn(const std::vector<const char *> &cases, const QString &name = QStringLiteral("Var X"))
    {
        Set(0, 1, name);
        int row = 1;
        for (const char *text : cases)
            Set(row++, 1, QString::fromUtf8(text));
    }
    void Set(int row, int column, const QString &text) { SetGridCell(row, column, text); }
    QString Cell(int row, int column) const { return GridCell(row, column); }

    // RunCurrentProcedure uses Run() with no argument; the one test that calls it sets
    // Shared().CurrentProcedure first.
    void RunFrequencies() { Record(Run(ProcFrequencies)); }
    void RunCurrentProcedure() { Record(Run()); }

    // Overwritten on every run, while logTitles, logTexts, errors and cellWrites accumulate across
    // runs on the same host.
    QString shown;
    // logTitles and logTexts are parallel, with one pair per Results entry.
    std::vector<QString> logTitles;
    std::vector<QString> logTexts;
    std::vector<std::pair<QString, QString>> errors;
    int cellWrites = 0;

private:
    void Record(const RunResult &result)
    {
        // Copied even when the run showed nothing, so on a fresh host a refused run leaves shown
        // empty.
        shown = output;
        if (result.entry == RunResult::Entry::Results) {
            logTitles.push_back(result.title);
            logTexts.push_back(result.report);
        } else if (result.entry == RunResult::Entry::Error) {
            errors.emplace_back(result.title, result.report);
        }
        // ADD_FAILURE is non-fatal, so every stray cell is reported rather than only the first.
        for (const ResultCell &cell : result.cells) {
            if (cell.row < 0 || cell.row >= rows_ || cell.column < 0 || cell.column >= GridColumns)
                ADD_FAILURE() << "write outside the grid: " << cell.row << ", " << cell.column;
        }
        // Counts out-of-grid cells too; the refusal test relies on this staying 0.
        cellWrites += int(result.cells.size());
    }

    int rows_;
};

// Each line followed by a line feed.
QString Lines(std::initializer_list<const char *> lines)
{
    // Every line gets a trailing line feed, the last one included, so each "" entry in an expected
    // list adds one more blank line at the end.
    QString text;
    for (const char *line : lines) {
        text += QString::fromUtf8(line);
        text += u'\n';
    }
    return text;
}

// Because reports end with a line feed, the last element is empty; index i is line i + 1, so
// lines[5] is the first value row.
QStringList ReportLines(const QString &report)
{
    return report.split(u'\n');
}

class FrequenciesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Restored because one test raises the limit, and Shared() state outlives a test.
        Shared().RowLimit = DefaultRowLimit;
        // A marker text that no run produces, so an unchanged OutputText proves a run did not
        // replace the report.
        Shared().OutputText = QStringLiteral("previous report");
    }
};

TEST_F(FrequenciesTest, Red_green_blue_report_and_cells_match_exactly)
{
    FakeHost host;
    // Counts are blue 2, green 5, red 3 (n = 10). E = 10 / 3, and chi-square = (1.778 + 2.778 +
    // 0.111) / 3.333 = 1.400 on 3 - 1 = 2 df, so p = exp(-0.7) = 0.4966. Bars are half the
    // percent: 50 gives 25 characters, 30 gives 15 and 20 gives 10.
    host.SetColumn({"red", "green", "red", "blue", "green", "green", "red", "green", "blue", "green"},
                   QStringLiteral("Colour"));
    // Set before the run; the check below expects the run to have cleared it.
    Shared().DispatchRun = true;

    host.RunFrequencies();

    const QString expected = Lines({
        "Frequencies",
        "Variable: Colour",
        "",
        "Value                       Count        Percent      Cumulative",
        "-----------------------------------------------------------------",
        "blue                            2          20.00           20.00",
        "green                           5          50.00           70.00",
        "red                             3          30.00          100.00",
        "-----------------------------------------------------------------",
        "           Total               10",
        "           Value Count          3",
        "",
        "",
        "",
        "",
        "Goodness-of-Fit               Value         DF            p < ",
        "-----------------------------------------------------------------",
        "One-Sample Chi-square         1.400          2         0.4966",
        "",
        "Note: Frequency Expected = 3.33",
        "",
        "",
        "Pareto Sort                 Count                              Cumulative",
        "--------------------------------------------------------------------------",
        "green                           5     ]]]]]]]]]]]]]]]]]]]]]]]]]     50.00",
        "red                             3     ]]]]]]]]]]]]]]]               80.00",
        "blue                            2     ]]]]]]]]]]                   100.00",
        "",
        "",
        "Notes",
        "______________________________",
        "",
        "",
    });
    EXPECT_EQ(Shared().OutputText, expected);
    EXPECT_EQ(host.shown, expected);
    ASSERT_EQ(host.logTitles, std::vector<QString>{QStringLiteral("Frequencies")});
    EXPECT_EQ(host.logTexts.front(), expected);
    EXPECT_TRUE(host.errors.empty());
    EXPECT_FALSE(Shared().ProcError);
    EXPECT_FALSE(Shared().DispatchRun);

    // Rows 4 to 7 of column 4 hold total, value count, chi-square and p; the ranking starts at row
    // 12, in count order. Row 15 stays empty because this host is fresh and there are only three
    // categories.
    const std::vector<std::pair<std::pair<int, int>, const char *>> cells = {
        {{4, 4}, "       10"},
        {{5, 4}, "        3"},
        {{6, 4}, "1.400"},
        {{7, 4}, "0.4966"},
        {{10, 3}, "Categories in Rank Order    "},
        {{10, 4}, "Count"},
        {{12, 3}, "green"},
        {{12, 4}, "5"},
        {{13, 3}, "red"},
        {{13, 4}, "3"},
        {{14, 3}, "blue"},
        {{14, 4}, "2"},
        {{15, 3}, ""},
    };
    for (const auto &[at, text] : cells)
        EXPECT_EQ(host.Cell(at.first, at.second), QString::fromUtf8(text)) << "cell " << at.first << ", " << at.second;
}

TEST_F(FrequenciesTest, Number_mode_with_small_values_worked_by_hand)
{
    // -2, .25 and 1.5 (twice); an earlier run left the extra decimals on, so
    // the percents show five decimals while the counts and the test texts do
    // not change. E = 4 / 3, chi-square = 1/12 + 1/12 + 1/3 = 0.5 on 2 df,
    // p = exp(-0.25). B = 25; the single cases get bars of 12.
    Shared().SmallValues = 1;
    FakeHost host;
    // "1.5" and "1.50" form one category labelled "1.5". ".25" keeps its text in the value table,
    // but the Pareto line and the ranking cell print it as 0.25.
    host.SetColumn({"1.5", "-2", "1.50", ".25"});

    host.RunFrequencies();

    const QString expected = Lines({
        "Frequencies",
        "Variable: Var X",
        "",
        "Value                       Count        Percent      Cumulative",
        "-----------------------------------------------------------------",
        "-2                              1       25.00000        25.00000",
        ".25                             1       25.00000        50.00000",
        "1.5                             2       50.00000       100.00000",
        "-----------------------------------------------------------------",
        "           Total                4",
        "           Value Count          3",
        "",
        "",
        "",
        "",
        "Goodness-of-Fit               Value         DF            p < ",
        "-----------------------------------------------------------------",
        "One-Sample Chi-square         0.500          2         0.7788",
        "",
        "Note: Frequency Expected = 1.33",
        "",
        "",
        "Pareto Sort                 Count                              Cumulative",
        "--------------------------------------------------------------------------",
        "1.5                             2     ]]]]]]]]]]]]]]]]]]]]]]]]]  50.00000",
        "-2                              1     ]]]]]]]]]]]]               75.00000",
        "0.25                            1     ]]]]]]]]]]]]              100.00000",
        "",
        "",
        "Notes",
        "______________________________",
        "",
        "",
    });
    EXPECT_EQ(Shared().OutputText, expected);
    const std::vector<std::pair<std::pair<int, int>, const char *>> cells = {
        {{4, 4}, "        4"}, {{5, 4}, "        3"}, {{6, 4}, "0.500"}, {{7, 4}, "0.7788"},
        {{12, 3}, "1.5"},       {{12, 4}, "2"},       {{13, 3}, "-2"},     {{13, 4}, "1"},
        {{14, 3}, "0.25"},      {{14, 4}, "1"},
    };
    for (const auto &[at, text] : cells)
        EXPECT_EQ(host.Cell(at.first, at.second), QString::fromUtf8(text)) << "cell " << at.first << ", " << at.second;
}

// The rows of the value table (lines 6 .. 5 + k) and the result cells for
// small columns, covering the mode rule, value equality and labels.
struct TableCase
{
    // Used as the generated test name.
    const char *name;
    std::vector<const char *> cases;
    // Exact value-table lines, in order; a case whose rows hold fewer counted values than the
    // column shows which texts were skipped.
    std::vector<const char *> rows;
    // chiSquare, df and p are the texts as printed, compared with both the result cells and the
    // statistics line.
    const char *chiSquare;
    const char *df;
    const char *p;
};

class FrequencyTableCases : public FrequenciesTest, public ::testing::WithParamInterface<TableCase>
{
};

TEST_P(FrequencyTableCases, Value_table_rows_and_test_results)
{
    const TableCase &c = GetParam();
    FakeHost host;
    host.SetColumn(c.cases);

    host.RunFrequencies();

    ASSERT_EQ(host.logTitles.size(), 1u);
    const QStringList lines = ReportLines(Shared().OutputText);
    // k is the number of categories, so the 65-dash rule must follow directly at lines[5 + k]; an
    // extra row would fail here.
    const int k = int(c.rows.size());
    ASSERT_GT(lines.size(), 5 + k);
    for (int i = 0; i < k; ++i)
        EXPECT_EQ(lines[5 + i], QString::fromUtf8(c.rows[i])) << "row " << i;
    EXPECT_EQ(lines[5 + k], QString(65, u'-'));
    // The value count cell is k, right-justified to width 9 with 0 decimals.
    EXPECT_EQ(host.Cell(5, 4), FormatColumn(k, 9, 0));
    EXPECT_EQ(host.Cell(6, 4), QString::fromUtf8(c.chiSquare));
    EXPECT_EQ(host.Cell(7, 4), QString::fromUtf8(c.p));
    // Rebuilds the statistics line: a 26-character label, then chi-square right-justified in 9, df
    // in 11 and p in 15, as in the exact report above.
    const QString statLine = QStringLiteral("One-Sample Chi-square     ") + QString::fromUtf8(c.chiSquare).rightJustified(9)
                             + QString::fromUtf8(c.df).rightJustified(11) + QString::fromUtf8(c.p).rightJustified(15);
    EXPECT_TRUE(lines.contains(statLine)) << qPrintable(Shared().OutputText);
}

// Worked example for the number mode case: 2 and 2.0 join, "x" is not counted, and n = 4 with
// counts 2, 1, 1. E = 4 / 3, chi-square = (0.444 + 0.111 + 0.111) / 1.333 = 0.500 on 2 df, p =
// 0.7788.
const TableCase TableCases[] = {
    {"two_equal_cases_are_one_category_with_df_0",
     {"5", "5"},
     {"5                               2         100.00          100.00"},
     "0.000", "0", "1.0000"},
    {"equal_counts_give_chi_square_0_and_p_1",
     {"a", "b", "a", "b"},
     {"a                               2          50.00           50.00",
      "b                               2          50.00          100.00"},
     "0.000", "1", "1.0000"},
    {"three_cases_print_thirds",
     {"1", "2", "3"},
     {"1                               1          33.33           33.33",
      "2                               1          33.33           66.67",
      "3                               1          33.33          100.00"},
     "0.000", "2", "1.0000"},
    {"number_mode_joins_2_and_2_point_0_and_sorts_10_after_9",
     {"10", "2", "9", "2.0", "x"},
     {"2                               2          50.00           50.00",
      "9                               1          25.00           75.00",
      "10                              1          25.00          100.00"},
     "0.500", "2", "0.7788"},
    {"text_mode_keeps_10_and_10_point_0_apart_and_orders_as_texts",
     {"a", "b", "c", "d", "e", "10", "10.0", "9"},
     {"10                              1          12.50           12.50",
      "10.0                            1          12.50           25.00",
      "9                               1          12.50           37.50",
      "a                               1          12.50           50.00",
      "b                               1          12.50           62.50",
      "c                               1          12.50           75.00",
      "d                               1          12.50           87.50",
      "e                               1          12.50          100.00"},
     "0.000", "7", "1.0000"},
    {"a_number_in_row_3_makes_number_mode_and_texts_are_not_counted",
     {"x", "y", "4", "z", "4", "w", "6"},
     {"4                               2          66.67           66.67",
      "6                               1          33.33          100.00"},
     "0.333", "1", "0.5637"},
    {"zero_and_negative_whole_numbers_have_labels",
     {"0", "-3", "0", "2.5", "-0.0", "-3"},
     {"-3                              2          33.33           33.33",
      "0                               3          50.00           83.33",
      "2.5                             1          16.67          100.00"},
     "1.000", "2", "0.6065"},
    {"whole_numbers_in_a_narrow_span_count_minus_0_as_0",
     {"0", "-3", "-0", "2", "-3", "-0.0"},
     {"-3                              2          33.33           33.33",
      "0                               3          50.00           83.33",
      "2                               1          16.67          100.00"},
     "1.000", "2", "0.6065"},
    {"whole_numbers_far_apart_are_counted_in_order_too",
     {"7", "-5000", "7", "2147483648", "-0"},
     {"-5000                           1          20.00           20.00",
      "0                               1          20.00           40.00",
      "7                               2          40.00           80.00",
      "2147483648                      1          20.00          100.00"},
     "0.600", "3", "0.8964"},
    {"whole_numbers_keep_every_digit_up_to_and_past_10_to_the_15",
     {"1000000000000000", "-1000000000000000", "999999999999999", "999999999999999"},
     {"-1000000000000000               1          25.00           25.00",
      "999999999999999                 2          50.00           75.00",
      "1000000000000000                1          25.00          100.00"},
     "0.500", "2", "0.7788"},
    {"text_mode_is_case_sensitive_and_keeps_blanks",
     {"b", "B", "  ", "", "b", "B "},
     {"                                1          20.00           20.00",
      "B                               1          20.00           40.00",
      "B                               1          20.00           60.00",
      "b                               2          40.00          100.00"},
     "0.600", "3", "0.8964"},
};

// gtest names each instance after TableCase::name, so names must stay unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Frequencies, FrequencyTableCases, ::testing::ValuesIn(TableCases),
                         [](const ::testing::TestParamInfo<TableCase> &info) { return std::string(info.param.name); });

TEST_F(FrequenciesTest, A_label_longer_than_20_characters_is_cut_as_the_column_helper_cuts)
{
    FakeHost host;
    host.SetColumn({"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz", "q"});

    host.RunFrequencies();

    const QStringList lines = ReportLines(Shared().OutputText);
    // The expected label comes from the same helper the report uses, so the test follows the
    // helper's cut rather than fixing its exact length.
    const QString cut = ColumnLeft(QStringLiteral("abcdefghijklmnopqrstuvwxyz"), 20);
    EXPECT_TRUE(cut.startsWith(QStringLiteral("abcdefghijklmnopqrs")));
    EXPECT_EQ(lines[5], cut + QStringLiteral("            2          66.67           66.67"));
    // The ranking cell keeps the full text uncut.
    EXPECT_EQ(host.Cell(12, 3), QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
}

TEST_F(FrequenciesTest, Fewer_than_two_observations_add_the_error_entry_and_change_nothing)
{
    const std::vector<std::pair<const char *, std::vector<const char *>>> columns = {
        {"empty column", {}},
        {"one case", {"7"}},
        {"one text case", {"red"}},
        {"one number among texts", {"a", "3", "b", "c"}},
    };
    for (const auto &[name, cases] : columns) {
        SCOPED_TRACE(name);
        FakeHost host;
        host.SetColumn(cases);
        // A marker in the total cell: it must survive, showing that a refused run writes no result
        // cell.
        host.Set(4, 4, QStringLiteral("0"));
        // Reset on every pass because the fixture seeds it only once per test.
        Shared().OutputText = QStringLiteral("previous report");

        host.RunFrequencies();

        ASSERT_EQ(host.errors.size(), 1u);
        EXPECT_EQ(host.errors[0].first, QStringLiteral("Frequencies"));
        EXPECT_EQ(host.errors[0].second, QStringLiteral("   Procedure Help - There must be at least\n"
                                                        "   two observations to run the procedure."));
        EXPECT_TRUE(Shared().ProcError);
        EXPECT_TRUE(host.logTitles.empty());
        // A refused run leaves the previous report in OutputText.
        EXPECT_EQ(Shared().OutputText, QStringLiteral("previous report"));
        EXPECT_TRUE(host.shown.isEmpty());
        EXPECT_EQ(host.cellWrites, 0);
        EXPECT_EQ(host.Cell(4, 4), QStringLiteral("0"));
    }
}

TEST_F(FrequenciesTest, A_run_after_a_refusal_clears_the_error_flag_and_reports)
{
    FakeHost host;
    // One case is refused; the second SetColumn overwrites rows 0 to 2.
    host.SetColumn({"1"});
    host.RunFrequencies();
    ASSERT_TRUE(Shared().ProcError);

    host.SetColumn({"1", "2"});
    host.RunFrequencies();

    EXPECT_FALSE(Shared().ProcError);
    // Still 1: the second run added no error entry.
    EXPECT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.logTitles.size(), 1u);
    EXPECT_TRUE(Shared().OutputText.startsWith(QStringLiteral("Frequencies\nVariable: Var X\n")));
}

TEST_F(FrequenciesTest, More_categories_than_grid_rows_write_ranking_only_inside_the_grid)
{
    // 2,000 distinct values fill the default grid (rows 0 .. 2000); the
    // ranking from row 12 has room for 1,989 of them.
    FakeHost host;
    // All counts are 1, so the ranking follows value order; rows 12 to 2000 hold 2000 - 12 + 1 =
    // 1989 entries, ending with "1989".
    for (int row = 1; row <= 2000; ++row)
        host.Set(row, 1, QString::number(row));

    host.RunFrequencies();

    ASSERT_EQ(host.logTitles.size(), 1u);
    EXPECT_EQ(host.Cell(5, 4), QStringLiteral("     2000"));
    EXPECT_EQ(host.Cell(12, 3), QStringLiteral("1"));
    EXPECT_EQ(host.Cell(2000, 3), QStringLiteral("1989"));
    EXPECT_EQ(host.Cell(2000, 4), QStringLiteral("1"));
    // Every category still has its chart line.
    const QStringList lines = ReportLines(Shared().OutputText);
    // The shorter heading is the one without a bar column; at 1/2000 = 0.05% no category reaches
    // the 2% needed for a bar.
    const qsizetype heading = lines.indexOf(QStringLiteral("Pareto Sort                 Count     Cumulative"));
    ASSERT_GE(heading, 0);
    EXPECT_TRUE(lines[heading + 2].startsWith(QStringLiteral("1      ")));
    EXPECT_TRUE(lines[heading + 1 + 2000].startsWith(QStringLiteral("2000   ")));
    EXPECT_TRUE(lines[heading + 1 + 2000].endsWith(QStringLiteral("100.00")));
    // The line after the last category is blank, so no extra chart line follows.
    EXPECT_TRUE(lines[heading + 2 + 2000].isEmpty());
}

TEST_F(FrequenciesTest, A_grid_taller_than_the_data_limit_is_read_and_ranked_only_to_the_last_case_row)
{
    // The limit went back to 2,000 cases while the grid still has the rows
    // of a larger limit: cases below row 2000 are not data, and the ranking
    // of 2,100 categories stops at row 2000 too.
    FakeHost host(3001);
    // Rows 2001 to 3000 repeat "1". If they were read, "1" would count 1001 and the totals would
    // exceed 2000.
    for (int row = 1; row <= 3000; ++row)
        host.Set(row, 1, QString::number(row <= 2000 ? row : 1));

    host.RunFrequencies();

    ASSERT_EQ(host.logTitles.size(), 1u);
    EXPECT_EQ(host.Cell(4, 4), QStringLiteral("     2000"));
    EXPECT_EQ(host.Cell(5, 4), QStringLiteral("     2000"));
    // Row 12 holding count 1 shows that the repeated "1" rows below the limit were not counted.
    EXPECT_EQ(host.Cell(12, 4), QStringLiteral("1"));
    EXPECT_EQ(host.Cell(2000, 3), QStringLiteral("1989"));
    for (int row = 2001; row <= 3000; ++row) {
        EXPECT_EQ(host.Cell(row, 3), QString()) << row;
        EXPECT_EQ(host.Cell(row, 4), QString()) << row;
    }
}

TEST_F(FrequenciesTest, A_chi_square_near_1450_with_one_degree_of_freedom_prints_the_floored_p)
{
    // Counts 1852 and 148 give chi-square 1451.808, deep in the upper tail.
    FakeHost host;
    for (int row = 1; row <= 2000; ++row)
        host.Set(row, 1, row <= 1852 ? QStringLiteral("a") : QStringLiteral("b"));

    host.RunFrequencies();

    // E = 1000, so chi-square = 2 * 852^2 / 1000 = 1451.808.
    EXPECT_EQ(host.Cell(6, 4), QStringLiteral("1451.808"));
    EXPECT_EQ(host.Cell(7, 4), QStringLiteral("0.0001"));
}

TEST_F(FrequenciesTest, A_chi_square_that_prints_as_zero_gives_p_1)
{
    // Counts 1000 and 1001: chi-square 0.0004998 prints 0.000.
    Shared().RowLimit = 2003;
    FakeHost host(2002);
    for (int row = 1; row <= 2001; ++row)
        host.Set(row, 1, row <= 1000 ? QStringLiteral("1") : QStringLiteral("2"));

    host.RunFrequencies();

    // E = 1000.5, so chi-square = 2 * 0.25 / 1000.5 = 0.0004998, which rounds to 0.000 at three
    // decimals.
    EXPECT_EQ(host.Cell(6, 4), QStringLiteral("0.000"));
    EXPECT_EQ(host.Cell(7, 4), QStringLiteral("1.0000"));
}

TEST_F(FrequenciesTest, Categories_below_two_percent_get_a_dash_and_keep_the_column)
{
    // 60 categories of one case: no bar reaches one character.
    FakeHost host;
    // Each category is 1/60 = 1.67%, below 2%, so the short heading and 49-dash rule are used.
    for (int row = 1; row <= 60; ++row)
        host.Set(row, 1, QStringLiteral("v%1").arg(row, 2, 10, QChar(u'0')));

    host.RunFrequencies();

    const QStringList lines = ReportLines(Shared().OutputText);
    const qsizetype heading = lines.indexOf(QStringLiteral("Pareto Sort                 Count     Cumulative"));
    ASSERT_GE(heading, 0) << qPrintable(Shared().OutputText);
    EXPECT_EQ(lines[heading + 1], QString(49, u'-'));
    // The first and later lines are compared exactly, including the column left for the missing
    // bar.
    EXPECT_EQ(lines[heading + 2], QStringLiteral("v01                             1           1.67"));
    EXPECT_EQ(lines[heading + 3], QStringLiteral("v02                             1     -     3.33"));
    EXPECT_EQ(lines[heading + 61], QStringLiteral("v60                             1     -   100.00"));
}

TEST_F(FrequenciesTest, Equal_counts_rank_in_value_order_and_a_shorter_list_leaves_older_cells)
{
    FakeHost host;
    host.SetColumn({"c", "a", "b", "a", "b", "c", "d"});
    // a, b and c tie at 2 and rank in value order, ahead of d with 1.
    host.RunFrequencies();
    EXPECT_EQ(host.Cell(12, 3), QStringLiteral("a"));
    EXPECT_EQ(host.Cell(13, 3), QStringLiteral("b"));
    EXPECT_EQ(host.Cell(14, 3), QStringLiteral("c"));
    EXPECT_EQ(host.Cell(15, 3), QStringLiteral("d"));

    // Clears the old cases, since SetColumn writes only as many rows as it is given.
    for (int row = 1; row <= 7; ++row)
        host.Set(row, 1, QString());
    host.SetColumn({"z", "z"});
    host.RunFrequencies();
    EXPECT_EQ(host.Cell(12, 3), QStringLiteral("z"));
    EXPECT_EQ(host.Cell(12, 4), QStringLiteral("2"));
    // The second ranking has one entry, so rows 13 to 15 keep b, c and d (count 1) from the first
    // run.
    EXPECT_EQ(host.Cell(13, 3), QStringLiteral("b"));
    EXPECT_EQ(host.Cell(15, 4), QStringLiteral("1"));
}

// Numbers are ordered by value whatever their sign and size; -0 and 0 are
// one category. With equal counts the ranking lists them in that order.
TEST_F(FrequenciesTest, Numbers_of_every_sign_and_size_rank_in_numeric_order)
{
    FakeHost host;
    // -0 and 0 join into the only count of 2, which ranks first; the other eight tie at 1 and
    // follow in numeric order, which is not text order.
    host.SetColumn({"1e300", "-2", "0.5", "-1e-300", "3", "-0", "0", "1e-300", "-1e300", "2.5"});
    host.RunFrequencies();
    // Ranking cells print exponents in the "1e+300" form, not as the input texts.
    const char *ranking[][2] = {
        {"0", "2"},        {"-1e+300", "1"}, {"-2", "1"},  {"-1e-300", "1"}, {"1e-300", "1"},
        {"0.5", "1"},      {"2.5", "1"},     {"3", "1"},   {"1e+300", "1"},
    };
    for (int i = 0; i < int(std::size(ranking)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(host.Cell(12 + i, 3), QString::fromLatin1(ranking[i][0]));
        EXPECT_EQ(host.Cell(12 + i, 4), QString::fromLatin1(ranking[i][1]));
    }
    // Nothing is written past the nine categories.
    EXPECT_TRUE(host.Cell(12 + int(std::size(ranking)), 3).isEmpty());
    EXPECT_EQ(host.Cell(5, 4).trimmed(), QStringLiteral("9"));
}

TEST_F(FrequenciesTest, Calculate_on_procedure_20_runs_frequencies)
{
    // The runner's table must map ProcFrequencies to this file's RunFrequencies function.
    EXPECT_EQ(RunFunctionFor(ProcFrequencies), &RunFrequencies);

    FakeHost host;
    host.SetColumn({"a", "b", "a"});
    Shared().CurrentProcedure = ProcFrequencies;
    host.RunCurrentProcedure();

    EXPECT_EQ(host.logTitles, std::vector<QString>{QStringLiteral("Frequencies")});
    // The run through the current procedure also clears DispatchRun.
    EXPECT_FALSE(Shared().DispatchRun);
}

}  // namespace
}  // namespace veltrona
