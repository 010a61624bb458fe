/*
 * Checks the z-score procedure from a score, mean and standard deviation typed into column 1, rows
 * 2 to 4. Each test runs it through a RunHarness and compares the shared output text, the harness
 * output, the log entry and the result box with expected text. Line reads from the shared output,
 * so it only means something after a Run. The report's fixed parts are checked whole once. The
 * loop test then checks only the lines that move with z: the z-score line, the marker line with
 * its bar, and the z text under the bar.
 */
#include "PrintTo.h"
#include "RunHarness.h"

#include "base/SharedState.h"
#include "procedures/summary_tests/StandardizedScore.h"

#include <gtest/gtest.h>

namespace veltrona {
namespace {

using testing::RunHarness;

// The nine lines of the curve, which the full-report test expects between the two empty lines
// after the z-score line and the marker line.
const QStringList BellCurve = {
    QStringLiteral("                      * *                    "),
    QStringLiteral("                    *     *                  "),
    QStringLiteral("                   *       *                 "),
    QStringLiteral("                  *         *                "),
    QStringLiteral("                *             *              "),
    QStringLiteral("              *                 *            "),
    QStringLiteral("            *                     *          "),
    QStringLiteral("        *                             *      "),
    QStringLiteral("   *                                       * "),
};

class ZScoreTest : public ::testing::Test
{
protected:
    // gtest builds a new fixture for each test, but the loop test's cases all share this one host,
    // so each call overwrites the same three cells.
    void Run(const QString &score, const QString &mean, const QString &sd)
    {
        host.SetGridCell(2, 1, score);
        host.SetGridCell(3, 1, mean);
        host.SetGridCell(4, 1, sd);
        host.Run(ProcZScore);
    }

    // Report line `number`, counted from 1.
    QString Line(int number) const { return Shared().OutputText.split(u'\n').value(number - 1); }

    RunHarness host;
};

// z = (70 - 50) / 10 = 2. Report lines are title, 81-wide rule, two empty lines, the four values
// ending in column 39, two empty lines, the curve, marker and z lines, six empty lines, then Notes
// with its rule.
TEST_F(ZScoreTest, Score_70_mean_50_sd_10_gives_the_whole_report_and_result_box)
{
    Run(QStringLiteral("70"), QStringLiteral("50"), QStringLiteral("10"));

    QStringList lines = {
        QStringLiteral("Standardized Score"),
        QString(81, u'_'),
        {},
        {},
        QStringLiteral("Individual Score                 70.000"),
        QStringLiteral("Mean                             50.000"),
        QStringLiteral("Standard Deviation               10.000"),
        QStringLiteral("Standardized Z-Score              2.000"),
        {},
        {},
    };
    lines += BellCurve;
    // 3 spaces and 30 dashes put the bar in column 34 for z 2, and 10 more dashes end the line at
    // column 44. The z text starts in column 33, one left of the bar.
    lines << QStringLiteral("   ------------------------------|----------")
          << QString(32, u' ') + QStringLiteral("2.000") + QString(12, u' ');
    lines << QString() << QString() << QString() << QString() << QString() << QString();
    lines << QStringLiteral("Notes") << QString(30, u'_') << QString() << QString();
    const QString report = lines.join(u'\n');
    // One report, four places: the shared text, the harness output, and the text of the single log
    // entry.
    EXPECT_EQ(Shared().OutputText, report);
    EXPECT_EQ(host.output, report);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Standardized Score"));
    EXPECT_EQ(host.log[0].text, report);
    // The box's numbers end in column 35, under the template's zeros, and
    // its last line has no line feed.
    EXPECT_EQ(host.resultBoxText, QStringLiteral("Z Score Results\n"
                                                 "\n"
                                                 "Individual Score             70.000\n"
                                                 "Mean                         50.000\n"
                                                 "Standard Deviation           10.000\n"
                                                 "Standardized Z-Score          2.000"));
}

// The bar stays between columns 4 and 44: z 8 and z 12 both land on 44 and z -8 on 4. The NaN
// cases fall back to the centre column 24.
TEST_F(ZScoreTest, The_bar_stands_where_z_falls)
{
    // The bar's column on the marker line, and the z text, which starts one
    // column left of the bar.
    const struct {
        const char *label;
        const char *score, *mean, *sd;
        int bar;
        const char *zText;
    } cases[] = {
        {"z 2", "70", "50", "10", 34, "2.000"},
        {"z 1", "60", "50", "10", 31, "1.000"},
        {"z -1", "40", "50", "10", 17, "-1.000"},
        {"z 3 (offset 12.76 truncated)", "80", "50", "10", 36, "3.000"},
        {"z 0", "50", "50", "10", 24, ".000"},
        {"z 0.5", "55", "50", "10", 29, ".500"},
        {"z 8", "130", "50", "10", 44, "8.000"},
        {"z -8", "-30", "50", "10", 4, "-8.000"},
        {"z 12", "170", "50", "10", 44, "12.000"},
        {"z -7.3", "-23", "50", "10", 5, "-7.300"},
        // sd 0: 0 / 0 leaves the bar at the centre; x / 0 sends it to the end.
        {"undefined z", "50", "50", "0", 24, "NaN"},
        {"empty form", "", "", "", 24, "NaN"},
        {"infinite z", "70", "50", "0", 44, "Inf"},
        {"negative infinite z", "30", "50", "0", 4, "-Inf"},
    };
    // The cases are not independent. Each Run replaces the three input cells the previous case
    // left.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        Run(QString::fromLatin1(c.score), QString::fromLatin1(c.mean), QString::fromLatin1(c.sd));
        const QString zText = QString::fromLatin1(c.zText);
        // 21 characters of label plus 18 - length spaces make every z text end in column 39,
        // whatever its width.
        EXPECT_EQ(Line(8), QStringLiteral("Standardized Z-Score ") + QString(18 - zText.size(), u' ') + zText);
        // bar - 1 characters come before the bar and 44 - bar dashes after it, so the marker line
        // is always 44 wide.
        EXPECT_EQ(Line(20), QStringLiteral("   ") + QString(c.bar - 4, u'-') + u'|' + QString(44 - c.bar, u'-'));
        // bar - 2 spaces put the z text's first character one column left of the bar.
        EXPECT_EQ(Line(21), QString(c.bar - 2, u' ') + zText + QString(46 - c.bar, u' '));
        // In the box the z text ends 14 columns after the label's 21 characters, so it ends in
        // column 35.
        EXPECT_TRUE(host.resultBoxText.endsWith(QString(14 - zText.size(), u' ') + zText));
    }
}

TEST_F(ZScoreTest, Small_values_widen_the_inputs_but_not_the_z_text)
{
    // Descriptives on a column whose values are below 1 turns SmallValues on. The following Run
    // then overwrites row 2 with the score.
    host.SetGridCell(1, 1, QStringLiteral("0.2"));
    host.SetGridCell(2, 1, QStringLiteral("0.4"));
    host.Run(ProcDescriptives);
    ASSERT_EQ(Shared().SmallValues, 1);

    Run(QStringLiteral("70"), QStringLiteral("50"), QStringLiteral("10"));
    // With the switch on the inputs get six decimals and still end in column 39. The z line keeps
    // three decimals.
    EXPECT_EQ(Line(5), QStringLiteral("Individual Score              70.000000"));
    EXPECT_EQ(Line(6), QStringLiteral("Mean                          50.000000"));
    EXPECT_EQ(Line(7), QStringLiteral("Standard Deviation            10.000000"));
    EXPECT_EQ(Line(8), QStringLiteral("Standardized Z-Score              2.000"));
    EXPECT_TRUE(host.resultBoxText.contains(QStringLiteral("Individual Score          70.000000\n")));
}

}  // namespace
}  // namespace veltrona
