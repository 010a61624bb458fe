/*
 * Checks the mean and proportion confidence-interval procedures end to end through a run harness.
 * Each test types values into column 1 from grid row 2 and sets a confidence level on the host. It
 * then compares the whole report, the result box, the latest log entry and any message with
 * expected text built by IntervalReport and IntervalBox. A refused sample size must show its
 * message and leave the previous report, box and log as they were, while the form's block is still
 * copied into the procedure cell buffer. The fixture calls LoadTCritTable before every test.
 */
#include "FormTestText.h"
#include "PrintTo.h"
#include "RunHarness.h"

#include "base/SharedState.h"
#include "grid/GridState.h"
#include "procedures/summary_tests/ConfidenceIntervals.h"
#include "stats/CriticalValues.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltrona {
namespace {

using testing::Lines;
using testing::RunHarness;

// The message the proportion interval gives for a sample of one.
const QString TooFew = QStringLiteral("You need more than one observation.");
// The message the mean interval gives for any n under 2, including text that is not a number.
const QString TooSmall = QStringLiteral("The sample size must be at least 2.");

// The lines the two intervals share below their input line.
const QStringList TableHead = {
    QStringLiteral("                                         Margin Limits"),
    QStringLiteral("Confidence      Error +/-            Lower            Upper"),
    QString(60, u'-'),
};

// Builds the expected whole report, one string per line joined by Lines: the title, an
// 81-character underscore rule, two empty lines, the caller's input lines, the shared table head,
// the result row, five empty lines, then "Notes" over a 30-character rule and a final empty line.
QString IntervalReport(const QString &title, const QStringList &inputLines, const QString &row)
{
    // The mean passes its input line with two empty lines after it and the proportion with one, so
    // the caller supplies them in inputLines.
    return Lines(QStringList{title, QString(81, u'_'), {}, {}} + inputLines + TableHead
                 + QStringList{row, {}, {}, {}, {}, {}, QStringLiteral("Notes"), QString(30, u'_'), {}});
}

// The result box repeats the table but has no underscore rule, input line or notes: title, one
// empty line, table head, row, one empty line.
QString IntervalBox(const QString &title, const QString &row)
{
    return Lines(QStringList{title, {}} + TableHead + QStringList{row, {}});
}

class IntervalTest : public ::testing::Test
{
protected:
    // Runs before each test, so the fixture's t table is in place whichever test runs first.
    void SetUp() override { LoadTCritTable(); }

    // Types the form's values into column 1 from row 2 down; nullptr leaves
    // a cell empty.
    RunResult Run(int procedure, const std::vector<const char *> &values, int level = 95)
    {
        // The first value lands in grid row 2, so the mean form gets mean, standard deviation and
        // n in rows 2 to 4, and the proportion form gets p and n in rows 2 and 3.
        int row = 2;
        for (const char *value : values)
            host.SetGridCell(row++, 1, value ? QString::fromLatin1(value) : QString());
        // The level is set on the host before the run, because the procedure reads it while it
        // runs.
        host.confidenceLevel = level;
        return host.Run(procedure);
    }

    // One harness per test, so the cases of a loop share its grid and log; this is why the checks
    // read log.back() rather than a fixed index.
    RunHarness host;
};

TEST_F(IntervalTest, Mean_intervals_give_their_whole_report_and_result_box)
{
    const QString title = QStringLiteral("Margin of Error for Means");
    // Worked example for "level 95": se = 10 / sqrt(25) = 2, and t at 24 df is about 2.0639, so
    // the margin is 4.1278 and the limits are 50 - 4.1278 = 45.8722 and 50 + 4.1278 = 54.1278.
    const struct {
        const char *label;
        const char *mean, *sd, *n;
        int level;
        const char *inputLine;
        const char *row;
    } cases[] = {
        // t of 24 df from the table's columns 16, 20, 1 and 7 (level 86: the
        // column nearest to 21 - 100 x .14), se 2.
        {"level 95", "50", "10", "25", 95, "n =  25     Mean =  50.0000     Standard Deviation =  10.0000",
         "    95%            4.1278          45.8722          54.1278"},
        {"level 99", "50", "10", "25", 99, "n =  25     Mean =  50.0000     Standard Deviation =  10.0000",
         "    99%            5.5939          44.4061          55.5939"},
        {"level 80", "50", "10", "25", 80, "n =  25     Mean =  50.0000     Standard Deviation =  10.0000",
         "    80%            2.6357          47.3643          52.6357"},
        {"level 86", "50", "10", "25", 86, "n =  25     Mean =  50.0000     Standard Deviation =  10.0000",
         "    86%            3.0527          46.9473          53.0527"},
        // A one-character n follows "n =" directly.
        {"n 5", "50", "10", "5", 95, "n =5     Mean =  50.0000     Standard Deviation =  10.0000",
         "    95%           12.4166          37.5834          62.4166"},
        // The smallest size taken: df 1, t 12.7062, se 7.0711.
        {"n 2", "50", "10", "2", 95, "n =2     Mean =  50.0000     Standard Deviation =  10.0000",
         "    95%           89.8464         -39.8464         139.8464"},
        // df 300: t 1.96790 computed from the t tail, not the df-200 value
        // 1.97190 (which would give 1.1366).
        {"n 301", "50", "10", "301", 95, "n =  301     Mean =  50.0000     Standard Deviation =  10.0000",
         "    95%            1.1343          48.8657          51.1343"},
        // df 249 at 80%: t 1.28496072889271 (mpmath, the quantile of the t
        // tail) and se 63245.5532; a t on a 0.00001 grid would print 81268.1051.
        {"sd 1e6, n 250", "0", "1000000", "250", 80,
         "n =  250     Mean =  0.0000     Standard Deviation =  1000000.0000",
         "    80%        81268.0521      -81268.0521       81268.0521"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // Each case runs on the same host, so cells left from an earlier case are overwritten by
        // the three values typed here.
        const RunResult result = Run(ProcMeanCI, {c.mean, c.sd, c.n}, c.level);
        const QString report =
            IntervalReport(title, {QString::fromLatin1(c.inputLine), {}, {}}, QString::fromLatin1(c.row));
        // The same report must reach the shared output text, the host's output and the log entry.
        EXPECT_EQ(Shared().OutputText, report);
        EXPECT_EQ(host.output, report);
        EXPECT_EQ(host.resultBoxText, IntervalBox(title, QString::fromLatin1(c.row)));
        EXPECT_EQ(host.log.back().title, QStringLiteral("Mean CI"));
        EXPECT_EQ(host.log.back().text, report);
        // A completed run carries no message.
        EXPECT_TRUE(result.message.isEmpty());
    }
}

TEST_F(IntervalTest, The_interval_numbers_end_under_their_headings)
{
    Run(ProcMeanCI, {"50", "10", "25"});
    const QStringList lines = Shared().OutputText.split(u'\n');
    // Index 8 is the "Confidence ... Upper" heading. Before it come the title, the rule, two empty
    // lines, the input line, two empty lines and "Margin Limits"; index 9 is the dash rule and
    // index 10 the 95% row.
    const QString heading = lines[8];
    const QString row = lines[10];
    for (const QString &word : {QStringLiteral("Error +/-"), QStringLiteral("Lower"), QStringLiteral("Upper")}) {
        SCOPED_TRACE(word.toStdString());
        // The heading's word ends at column end. The row must have a non-blank character just
        // before it and a blank or the end of the line at it, so each number is right-aligned
        // under its word.
        const int end = int(heading.indexOf(word) + word.size());
        EXPECT_NE(row.at(end - 1), u' ');
        EXPECT_TRUE(end == row.size() || row.at(end) == u' ');
    }
    // 7 characters for "    95%", 12 blanks and "4.1278" end at 25, 10 blanks and "45.8722" end at
    // 42, and 10 blanks and "54.1278" end at 59.
    EXPECT_EQ(row.size(), 59);
}

TEST_F(IntervalTest, Proportion_intervals_give_their_whole_report_and_result_box)
{
    const QString title = QStringLiteral("Margin of Error for Proportions");
    // Worked example for "level 95": se = sqrt(0.5 x 0.5 / 100) = 0.05 and 1.96 x 0.05 = 0.0980,
    // giving limits 0.4020 and 0.5980. The ".5" case shows that the input line prints the parsed
    // value, 0.5, not the typed text.
    const struct {
        const char *label;
        const char *p, *n;
        int level;
        const char *inputLine;
        const char *row;
    } cases[] = {
        {"level 95", "0.5", "100", 95, "n = 100   Proportion = 0.5",
         "    95%            0.0980           0.4020           0.5980"},
        {"level 90", "0.5", "100", 90, "n = 100   Proportion = 0.5",
         "    90%            0.0822           0.4178           0.5822"},
        {"level 99", ".5", "100", 99, "n = 100   Proportion = 0.5",
         "    99%            0.1288           0.3712           0.6288"},
        {"p 0", "0", "100", 95, "n = 100   Proportion = 0",
         "    95%            0.0000           0.0000           0.0000"},
        {"p 1", "1", "100", 95, "n = 100   Proportion = 1",
         "    95%            0.0000           1.0000           1.0000"},
        // 0 x 1 / 0: nothing is defined, and the report says so.
        {"empty form", nullptr, nullptr, 95, "n = 0   Proportion = 0",
         "    95%               NaN              NaN              NaN"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // The result is not kept here; the proportion report is checked through the shared text
        // and the log.
        Run(ProcProportionCI, {c.p, c.n}, c.level);
        // The proportion input line is followed by a single empty line.
        const QString report = IntervalReport(title, {QString::fromLatin1(c.inputLine), {}}, QString::fromLatin1(c.row));
        EXPECT_EQ(Shared().OutputText, report);
        EXPECT_EQ(host.resultBoxText, IntervalBox(title, QString::fromLatin1(c.row)));
        EXPECT_EQ(host.log.back().title, QStringLiteral("Proportion CI"));
        EXPECT_EQ(host.log.back().text, report);
    }
}

TEST_F(IntervalTest, Refused_sample_sizes_show_the_message_and_change_nothing_else)
{
    const struct {
        const char *label;
        int procedure;
        std::vector<const char *> values;
        // A reference to one of the two message constants, compared as a one-item list with what
        // the host collected.
        const QString &message;
    } cases[] = {
        {"mean, n 1", ProcMeanCI, {"50", "10", "1"}, TooSmall},
        // Under one degree of freedom, whose t of 0 would give an interval
        // of no width.
        {"mean, n 1.5", ProcMeanCI, {"50", "10", "1.5"}, TooSmall},
        {"mean, n 1.999", ProcMeanCI, {"50", "10", "1.999"}, TooSmall},
        {"mean, n 0.5", ProcMeanCI, {"50", "10", "0.5"}, TooSmall},
        {"mean, n 0", ProcMeanCI, {"50", "10", "0"}, TooSmall},
        {"mean, n -3", ProcMeanCI, {"50", "10", "-3"}, TooSmall},
        {"mean, empty form", ProcMeanCI, {nullptr, nullptr, nullptr}, TooSmall},
        {"mean, n not a number", ProcMeanCI, {"50", "10", "12abc"}, TooSmall},
        {"proportion, n 1", ProcProportionCI, {"0.5", "1"}, TooFew},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // A completed run first, so that there is something to keep.
        Run(c.procedure, c.procedure == ProcMeanCI ? std::vector<const char *>{"50", "10", "25"}
                                                   : std::vector<const char *>{"0.5", "100"});
        // What the completed run left: the refused run below must not change any of it.
        const QString report = Shared().OutputText;
        const QString box = host.resultBoxText;
        const size_t entries = host.log.size();
        // Cleared so that only the refused run's messages are compared.
        host.messages.clear();
        // Redimmed before the refused run; the last checks compare the buffer with the grid to
        // show the refused run still copied its block.
        ProcedureCellBuffer().Redim(8, 8);

        const RunResult result = Run(c.procedure, c.values);

        EXPECT_EQ(host.messages, QStringList{c.message});
        // A refusal adds no log entry, and the host keeps the earlier report and box, still
        // visible, with a plain "Ready" status and no cell written.
        EXPECT_FALSE(result.AddsLogEntry());
        EXPECT_EQ(host.log.size(), entries);
        EXPECT_EQ(Shared().OutputText, report);
        EXPECT_EQ(host.output, report);
        EXPECT_EQ(host.resultBoxText, box);
        EXPECT_TRUE(host.resultBoxVisible);
        EXPECT_EQ(host.status, QStringLiteral("Ready"));
        EXPECT_TRUE(host.written.empty());
        // The block was copied all the same.
        EXPECT_EQ(ProcedureCellBuffer().At(1, 0), host.GridCell(2, 0));
        EXPECT_EQ(ProcedureCellBuffer().At(2, 1), host.GridCell(3, 1));
        // Only the mean form types into grid row 4, where its n goes.
        if (c.procedure == ProcMeanCI) {
            EXPECT_EQ(ProcedureCellBuffer().At(3, 1), host.GridCell(4, 1));
        }
    }
}

TEST_F(IntervalTest, Small_values_give_the_margin_and_limits_seven_decimals)
{
    // Descriptives on data whose mean is below 1 sets the switch.
    host.SetGridCell(1, 1, QStringLiteral("0.2"));
    // A mean of 0.3 is below 1, so the descriptives run turns the small-values switch on; the
    // assert stops the test if it does not.
    host.SetGridCell(2, 1, QStringLiteral("0.4"));
    host.Run(ProcDescriptives);
    ASSERT_EQ(Shared().SmallValues, 1);
    // Row 1 is emptied after the descriptives run; the mean interval below types its own values
    // from row 2.
    host.SetGridCell(1, 1, QString());

    Run(ProcMeanCI, {"50", "10", "25"});
    // With the switch on, the margin and limits print seven decimals; 4.1277971 is the same margin
    // as 4.1278 in the level-95 case.
    const QString row = QStringLiteral("    95%         4.1277971       45.8722029       54.1277971");
    EXPECT_EQ(Shared().OutputText,
              IntervalReport(QStringLiteral("Margin of Error for Means"),
                             {QStringLiteral("n =  25     Mean =  50.0000000     Standard Deviation =  10.0000000"), {}, {}},
                             row));
    // The mean interval leaves the switch as it found it.
    EXPECT_EQ(Shared().SmallValues, 1);
}

}  // namespace
}  // namespace veltrona
