/*
 * Checks the z, t, F and chi-square calculators end to end through a fresh run harness per case.
 * Each case types up to three cells into column 1 from grid row 2 and sets the small-values switch
 * directly. It then compares the whole report and its newline count, the result box, the single
 * log entry, the status and the switch with expected text. CalculatorTexts holds what differs
 * between calculators around the result block, and Report and Block turn it into expected strings.
 * Further tests check which cells each calculator reads, that two runs log two separate reports,
 * and that the runner maps each procedure id to its run function.
 */
#include "PrintTo.h"
#include "ReportLines.h"
#include "RunHarness.h"

#include "base/SharedState.h"
#include "procedures/ProcedureRunner.h"
#include "procedures/summary_tests/DistributionCalculators.h"

#include <gtest/gtest.h>

namespace veltrona {
namespace {

using testing::Lines;
using testing::RunHarness;

// The dash rule under each help heading, 66 characters long.
const QString HelpRule(66, u'-');

// What each calculator prints around its result block.
struct CalculatorTexts
{
    // The procedure id passed to the harness's Run.
    int procedure;
    // The first line of the report.
    const char *reportTitle;
    // The title the run's log entry must carry.
    const char *logTitle;
    QStringList help;  // after the notes and an empty line; none for z
    // Only F adds one more empty line after its help.
    bool endsWithEmptyLine;
    // The expected count of newlines in the report. For z: 4 lines of title, rule and empty lines,
    // 5 block lines and 7 tail lines make 16, since Lines ends every line with a newline.
    int reportLines;
};

// z has no help text, so its report ends at the empty line after the notes rule.
const CalculatorTexts Z{ProcZDistribution, "Standard Normal (Z) Distribution", "z-Distribution", {}, false, 16};

// 25 newlines: 4 head lines, 6 block lines, 7 tail lines, then one empty line and 7 help lines.
const CalculatorTexts T{ProcTDistribution, "T Distribution", "t-Distribution",
                        {QStringLiteral("Calculating degrees of freedom for the t Distribution"), HelpRule, {},
                         QStringLiteral("Degrees of freedom (df) = n1-1 or (n1+n2)-2 for two sample tests"), {},
                         QStringLiteral("Note:  Degrees of freedom calculations vary depending the type of equation used."),
                         QStringLiteral("Consult a statistics source for unequal variance t-tests.")},
                        false, 25};

// 27 newlines: 4 + 7 block lines + 7 tail lines + 1 empty + 8 help lines, plus the closing empty
// line.
const CalculatorTexts F{ProcFDistribution, "F Distribution", "F-Distribution",
                        {QStringLiteral("Calculating degrees of freedom for the F Distribution"), HelpRule, {},
                         QStringLiteral("Numerator Degrees of Freedom (Between Groups for ANOVA calculations)"),
                         QStringLiteral("     df=k-1 where k equals the number of independent samples (groups)"), {},
                         QStringLiteral("Denominator Degrees of Freedom (Within Groups for ANOVA calculations)"),
                         QStringLiteral("     df=n-k where n equals the sum of all observations across all groups")},
                        true, 27};

// The report title and log title are the same text here; 25 newlines, from 5 block lines and 9
// lines of help with its leading empty line.
const CalculatorTexts ChiSquare{
    ProcChiSquareDistribution, "Chi-Square Distribution", "Chi-Square Distribution",
    {QStringLiteral("Calculating degrees of freedom for the chi square Distribution"), HelpRule, {},
     QStringLiteral("Degrees of freedom (df) for a contingency table equals"),
     QStringLiteral("(number of rows - 1)(number of columns - 1)"), {},
     QStringLiteral("Note:  Degrees of freedom calculations vary depending on the type of "),
     QStringLiteral("equation used. Consult a statistics reference for more information.")},
    false, 25};

// Assembles the expected report: title, 81-character underscore rule and two empty lines, then the
// block, then four empty lines, "Notes" with its 30-character rule and an empty line, then an
// empty line and the help if there is any, and the closing empty line for F.
QString Report(const CalculatorTexts &calculator, const QString &block)
{
    QStringList tail = {{}, {}, {}, {}, QStringLiteral("Notes"), QString(30, u'_'), {}};
    if (!calculator.help.isEmpty())
        tail += QStringList{{}} + calculator.help;
    if (calculator.endsWithEmptyLine)
        tail += QString();
    return Lines({QString::fromLatin1(calculator.reportTitle), QString(81, u'_'), {}, {}}) + block + Lines(tail);
}

// The result block, which the box shows on its own and the report places below its head: "Level of
// Significance", an empty line, then the calculator's result lines.
QString Block(const QStringList &resultLines)
{
    return Lines(QStringList{QStringLiteral("Level of Significance"), {}} + resultLines);
}

// The probabilities below were checked against an independent implementation
// of the four distributions.
TEST(DistributionCalculators, Give_their_whole_reports_and_result_boxes)
{
    // Statistics of zero give a probability of 1 even with a df of 0, while a nonzero statistic
    // with a df of 0 or below gives NaN. The "z empty" line shows 0 with p 1 and area 0.5, and "t
    // 2, df 0" shows NaN.
    const struct {
        const char *label;
        const CalculatorTexts &calculator;
        const char *cells[3];  // (2, 1), (3, 1), (4, 1); nullptr: empty
        // Copied into the shared switch before the run; 1 turns on the wider format seen in the
        // "small values" cases.
        int smallValues;
        // The lines under the block's empty line, in report order.
        QStringList resultLines;
    } cases[] = {
        {"z 1.96", Z, {"1.96"}, 0,
         {"Z Test Statistic         1.9600", "P (2-tailed)             0.0499958", "Area Beyond (1-tail)     0.0249979"}},
        {"z -1.645", Z, {"-1.645"}, 0,
         {"Z Test Statistic        -1.6450", "P (2-tailed)             0.0999698", "Area Beyond (1-tail)     0.0499849"}},
        {"z 1.645", Z, {"1.645"}, 0,
         {"Z Test Statistic         1.6450", "P (2-tailed)             0.0999698", "Area Beyond (1-tail)     0.0499849"}},
        {"z 13", Z, {"13"}, 0,
         {"Z Test Statistic        13.0000", "P (2-tailed)             0.0000000", "Area Beyond (1-tail)     0.0000000"}},
        {"z empty", Z, {}, 0,
         {"Z Test Statistic         0.0000", "P (2-tailed)             1.0000000", "Area Beyond (1-tail)     0.5000000"}},
        // Small values: seven decimals for the statistic; p and the area ask
        // for ten and get the general number format, set off by two blanks.
        // (The reference agrees to 1e-11; the last digits are the library's.)
        {"z small values", Z, {"1.96"}, 1,
         {"Z Test Statistic      1.9600000", "P (2-tailed)           0.0499957902983506", "Area Beyond (1-tail)   0.0249978951491753"}},

        {"t 2.228, df 10", T, {"2.228", "10"}, 0,
         {"t Test Statistic            2.2280", "Degrees of Freedom         10", "P (2-tailed)                0.0500118",
          "Area Beyond (1-tail)        0.0250059"}},
        {"t 1, df 1", T, {"1", "1"}, 0,
         {"t Test Statistic            1.0000", "Degrees of Freedom          1", "P (2-tailed)                0.5000000",
          "Area Beyond (1-tail)        0.2500000"}},
        {"t -2.228, df 10", T, {"-2.228", "10"}, 0,
         {"t Test Statistic           -2.2280", "Degrees of Freedom         10", "P (2-tailed)                0.0500118",
          "Area Beyond (1-tail)        0.0250059"}},
        // A fractional df takes the exact tail.
        {"t 2.5, df 2.5", T, {"2.5", "2.5"}, 0,
         {"t Test Statistic            2.5000", "Degrees of Freedom          3", "P (2-tailed)                0.1045700",
          "Area Beyond (1-tail)        0.0522850"}},
        // A df in the billions ends at once, with the normal tail's value.
        {"t 2, df 1e12", T, {"2", "1000000000000"}, 0,
         {"t Test Statistic            2.0000", "Degrees of Freedom       1000000000000", "P (2-tailed)                0.0455003",
          "Area Beyond (1-tail)        0.0227501"}},
        // The odd-df series carries 2/π to full precision (R 4.2.2,
        // 2 * pt(-10, 5) = 0.000170947575742964 and 2 * pt(-1.96, 101) =
        // 0.0527512495087824).
        {"t 10, df 5", T, {"10", "5"}, 0,
         {"t Test Statistic           10.0000", "Degrees of Freedom          5", "P (2-tailed)                0.0001709",
          "Area Beyond (1-tail)        0.0000855"}},
        {"t 1.96, df 101", T, {"1.96", "101"}, 0,
         {"t Test Statistic            1.9600", "Degrees of Freedom        101", "P (2-tailed)                0.0527512",
          "Area Beyond (1-tail)        0.0263756"}},
        // No degree of freedom: no t distribution, and no p that could read
        // as strong evidence.
        {"t 2, df 0", T, {"2", "0"}, 0,
         {"t Test Statistic            2.0000", "Degrees of Freedom          0", "P (2-tailed)                      NaN",
          "Area Beyond (1-tail)              NaN"}},
        {"t 2, df empty", T, {"2"}, 0,
         {"t Test Statistic            2.0000", "Degrees of Freedom          0", "P (2-tailed)                      NaN",
          "Area Beyond (1-tail)              NaN"}},
        {"t 2, df -4", T, {"2", "-4"}, 0,
         {"t Test Statistic            2.0000", "Degrees of Freedom         -4", "P (2-tailed)                      NaN",
          "Area Beyond (1-tail)              NaN"}},
        {"t empty", T, {}, 0,
         {"t Test Statistic            0.0000", "Degrees of Freedom          0", "P (2-tailed)                1.0000000",
          "Area Beyond (1-tail)        0.5000000"}},
        {"t small values", T, {"2.228", "10"}, 1,
         {"t Test Statistic         2.2280000", "Degrees of Freedom         10", "P (2-tailed)             0.0500117718171114",
          "Area Beyond (1-tail)     0.0250058859085557"}},

        {"F 3.5, 2 and 20", F, {"3.5", "2", "20"}, 0,
         {"F Test Statistic       3.5000", "Numerator DF           2", "Denominator DF        20",
          "Probablity (P)         0.0497350"}},
        {"F 0.5, 3 and 7", F, {"0.5", "3", "7"}, 0,
         {"F Test Statistic       0.5000", "Numerator DF           3", "Denominator DF         7",
          "Probablity (P)         0.6940364"}},
        {"F 3.5, df1 0", F, {"3.5", "0", "20"}, 0,
         {"F Test Statistic       3.5000", "Numerator DF           0", "Denominator DF        20",
          "Probablity (P)               NaN"}},
        {"F -1", F, {"-1", "2", "20"}, 0,
         {"F Test Statistic      -1.0000", "Numerator DF           2", "Denominator DF        20",
          "Probablity (P)               NaN"}},
        // Both df huge: F is all but 1, and the tail at 1 is its limit ½.
        {"F 1, both df 1e20", F, {"1", "100000000000000000000", "100000000000000000000"}, 0,
         {"F Test Statistic       1.0000", "Numerator DF       1e+20", "Denominator DF     1e+20",
          "Probablity (P)         0.5000000"}},
        // Extreme statistics and df give a probability, never NaN: one df
        // far beyond the other, F at either end of the double range.
        {"F 1e-300, df 1e20 and 1e11", F, {"1e-300", "1e20", "1e11"}, 0,
         {"F Test Statistic       0.0000", "Numerator DF       1e+20", "Denominator DF      100000000000",
          "Probablity (P)         1.0000000"}},
        {"F 1e300, df 1e11 and 1e20", F, {"1e300", "1e11", "1e20"}, 0,
         {"F Test Statistic       1e+300", "Numerator DF        100000000000", "Denominator DF     1e+20",
          "Probablity (P)         0.0000000"}},
        // Near 1 with both df huge, where the share of the larger df in the
        // spread of F still counts: 1.7541752185911451e-18 (the integral of
        // the density of ln F in 80-digit arithmetic, mpmath 1.2 quad; the
        // last printed digit is the library's).
        {"F near 1, df 8.116e19 and 5.939e20", F, {"1.000000001455", "8.116e19", "5.939e20"}, 1,
         {"F Test Statistic    1.0000000", "Numerator DF        8.116e+19", "Denominator DF      5.939e+20",
          "Probablity (P)      1.75417521859116e-18"}},
        // F 0 gives 1 before the degrees of freedom are looked at.
        {"F empty", F, {}, 0,
         {"F Test Statistic       0.0000", "Numerator DF           0", "Denominator DF         0",
          "Probablity (P)         1.0000000"}},

        {"chi-square 3.84, df 1", ChiSquare, {"3.84", "1"}, 0,
         {"Test Statistic            3.8400", "Degrees of Freedom        1", "Probability (P)           0.0500435"}},
        {"chi-square 5.99, df 2", ChiSquare, {"5.99", "2"}, 0,
         {"Test Statistic            5.9900", "Degrees of Freedom        2", "Probability (P)           0.0500366"}},
        // The df loses its fraction for the tail, and the report shows the
        // whole df the tail is computed with.
        {"chi-square 3.84, df 1.9", ChiSquare, {"3.84", "1.9"}, 0,
         {"Test Statistic            3.8400", "Degrees of Freedom        1", "Probability (P)           0.0500435"}},
        {"chi-square 5.99, df 2.6", ChiSquare, {"5.99", "2.6"}, 0,
         {"Test Statistic            5.9900", "Degrees of Freedom        2", "Probability (P)           0.0500366"}},
        {"chi-square 3.84, df 0", ChiSquare, {"3.84", "0"}, 0,
         {"Test Statistic            3.8400", "Degrees of Freedom        0", "Probability (P)                 NaN"}},
        {"chi-square -1, df 1", ChiSquare, {"-1", "1"}, 0,
         {"Test Statistic           -1.0000", "Degrees of Freedom        1", "Probability (P)                 NaN"}},
        // Far out in the tail, where the series once ran without end.
        {"chi-square 1450, df 1", ChiSquare, {"1450", "1"}, 0,
         {"Test Statistic         1450.0000", "Degrees of Freedom        1", "Probability (P)           0.0000000"}},
        // A df beyond the integer range is held to its largest value.
        {"chi-square 3.84, df 1e10", ChiSquare, {"3.84", "10000000000"}, 0,
         {"Test Statistic            3.8400", "Degrees of Freedom     2147483647", "Probability (P)           1.0000000"}},
        {"chi-square empty", ChiSquare, {}, 0,
         {"Test Statistic            0.0000", "Degrees of Freedom        0", "Probability (P)           1.0000000"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // A new harness per case, so its log starts empty and the run adds the one entry checked
        // below.
        RunHarness host;
        // Cases that list fewer than three cells leave the rest null, and a null entry becomes an
        // empty cell.
        for (int i = 0; i < 3; ++i)
            host.SetGridCell(2 + i, 1, c.cells[i] ? QString::fromLatin1(c.cells[i]) : QString());
        // Set through the shared state, which the calculators read and must leave unchanged.
        Shared().SmallValues = c.smallValues;
        const RunResult result = host.Run(c.calculator.procedure);

        const QString block = Block(c.resultLines);
        const QString report = Report(c.calculator, block);
        EXPECT_EQ(Shared().OutputText, report);
        // Counts newlines to catch an extra or missing empty line that a text compare would report
        // less clearly.
        EXPECT_EQ(int(report.count(u'\n')), c.calculator.reportLines);
        EXPECT_EQ(host.output, report);
        // The box holds the block alone, without the title, notes or help.
        EXPECT_EQ(host.resultBoxText, block);
        ASSERT_EQ(host.log.size(), 1u);
        EXPECT_EQ(host.log[0].title, QString::fromLatin1(c.calculator.logTitle));
        EXPECT_EQ(host.log[0].text, report);
        EXPECT_TRUE(host.messages.isEmpty());
        // The calculators write no cells back to the grid.
        EXPECT_TRUE(result.cells.empty());
        EXPECT_TRUE(host.resultBoxVisible);
        EXPECT_EQ(host.status, QStringLiteral("Ready- Results are available in the Output Viewer."));
        EXPECT_EQ(Shared().SmallValues, c.smallValues);
    }
}

TEST(DistributionCalculators, Read_only_their_own_cells)
{
    // A value in the next row down, or in another column, changes nothing.
    const struct {
        const CalculatorTexts &calculator;
        // The first row the calculator does not read: z reads row 2, t and chi-square rows 2 and
        // 3, and F rows 2 to 4.
        int unreadRow;
    } cases[] = {{Z, 3}, {T, 4}, {F, 5}, {ChiSquare, 4}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.calculator.logTitle);
        RunHarness host;
        // Fills the read rows with 3 so the first run has non-empty input.
        for (int row = 2; row < c.unreadRow; ++row)
            host.SetGridCell(row, 1, QStringLiteral("3"));
        host.Run(c.calculator.procedure);
        const QString plain = Shared().OutputText;
        // Puts 7 just below the read rows, in column 2 and in row 1; none of these may change the
        // output.
        host.SetGridCell(c.unreadRow, 1, QStringLiteral("7"));
        host.SetGridCell(2, 2, QStringLiteral("7"));
        host.SetGridCell(1, 1, QStringLiteral("7"));
        host.Run(c.calculator.procedure);
        EXPECT_EQ(Shared().OutputText, plain);
        // The run leaves the unread cell in place.
        EXPECT_EQ(host.GridCell(c.unreadRow, 1), QStringLiteral("7"));
    }
}

TEST(DistributionCalculators, Two_runs_add_two_entries_each_with_its_own_report)
{
    RunHarness host;
    // df 1 stays in row 3 for both runs; only the statistic in row 2 changes.
    host.SetGridCell(3, 1, QStringLiteral("1"));
    QStringList boxes;
    for (const char *x : {"3.84", "5.99"}) {
        host.SetGridCell(2, 1, QString::fromLatin1(x));
        host.Run(ProcChiSquareDistribution);
        boxes << host.resultBoxText;
    }
    ASSERT_EQ(host.log.size(), 2u);
    EXPECT_EQ(host.log[0].title, host.log[1].title);
    // 3.84 with df 1 gives 0.0500435 and 5.99 with df 1 gives 0.0143872, each in its own log
    // entry.
    EXPECT_TRUE(host.log[0].text.contains(QStringLiteral("0.0500435\n")));
    EXPECT_TRUE(host.log[1].text.contains(QStringLiteral("0.0143872\n")));
    EXPECT_FALSE(host.log[1].text.contains(QStringLiteral("0.0500435")));
    // The later entry matches the current output text, so the second run replaced the first report
    // there.
    EXPECT_EQ(host.log[1].text, Shared().OutputText);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("3.8400")));
    EXPECT_TRUE(boxes[1].contains(QStringLiteral("5.9900")));
    EXPECT_TRUE(Shared().SummaryText.isEmpty());  // the log took it
}

TEST(DistributionCalculators, The_runner_finds_the_four_runs_by_their_ids)
{
    // RunFunctionFor must return these exact run functions, compared by address.
    EXPECT_EQ(RunFunctionFor(ProcZDistribution), &RunZDistribution);
    EXPECT_EQ(RunFunctionFor(ProcTDistribution), &RunTDistribution);
    EXPECT_EQ(RunFunctionFor(ProcFDistribution), &RunFDistribution);
    EXPECT_EQ(RunFunctionFor(ProcChiSquareDistribution), &RunChiSquareDistribution);
}

}  // namespace
}  // namespace veltrona
