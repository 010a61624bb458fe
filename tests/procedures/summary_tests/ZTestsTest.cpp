/*
 * Checks the one- and two-sample proportion z-test procedures end to end. Each test types values
 * into grid columns through a RunHarness and runs ProcZTest1 or ProcZTest2. It then compares the
 * shared output text, the result box and the log with expected text, built literally or by the
 * local report helpers. Case tables cover ordinary inputs, fractional and empty sizes, proportions
 * at 0 or 1 and values typed as percentages. For these the procedures print Inf or NaN rather than
 * stopping. A zero, empty or non-numeric two-sample size is the only input shown to end a run with
 * nothing added.
 */
#include "PrintTo.h"
#include "FormTestText.h"

#include "base/SharedState.h"
#include "grid/GridState.h"
#include "procedures/summary_tests/ZTests.h"

#include <gtest/gtest.h>

namespace veltrona {
namespace {

using namespace veltrona::testing;

// ---- One sample -----------------------------------------------------------

QString ProportionReport(const QString &p0, const QString &p, const QString &n, const QString &z, const QString &pValue)
{
    // Expected one-sample report: proportions are right-aligned in 18 columns and the size in 13
    // after fixed-width labels, so any change of field width in the procedure makes these
    // comparisons fail.
    return OneSampleReport(L("One-Sample Difference of Proportions"),
                           {L("Population Proportion ") + Right(p0, 18), L("Sample Proportion     ") + Right(p, 18),
                            L("Sample Size (n)       ") + Right(n, 13)},
                           22, z, pValue);
}

TEST(OneSampleZTest, P0_half_p_six_tenths_n_100_gives_the_whole_report_and_result_box)
{
    RunHarness host;
    // Column 1 takes P0, p and n in that order. z = (0.6 − 0.5) / √(0.5·0.5/100) = 0.1 / 0.05 = 2,
    // whose two-tailed normal p is 0.0455.
    TypeDown(host, 1, {"0.5", "0.6", "100"});
    const RunResult result = host.Run(ProcZTest1);

    // Spelled out literally rather than through ProportionReport, so a mistake shared by the
    // helpers cannot hide: a rule of 81 underscores, the rows, six blank lines, then Notes over a
    // 30-underscore rule.
    const QString report = L("One-Sample Difference of Proportions\n") + QString(81, u'_') + L("\n\n\n")
                           + L("Population Proportion             0.5000\n"
                               "Sample Proportion                 0.6000\n"
                               "Sample Size (n)                 100\n"
                               "Test statistic                    2.0000\n"
                               "                  p <             0.0455  (2-tailed)\n"
                               "\n\n\n\n\n\n"
                               "Notes\n")
                           + QString(30, u'_') + L("\n\n");
    const QString box = L("One-Sample z-test Results\n"
                          "\n"
                          "Test statistic              2.0000\n"
                          "           p <              0.0455\n");
    ExpectOneEntry(host, L("z-test 1-Sample"), report, box);
    // A normal run leaves no message for the user.
    EXPECT_TRUE(result.message.isEmpty());
}

TEST(OneSampleZTest, Every_form_gives_a_report_with_its_z_and_p)
{
    // With the standard error taken from P0: n 100.6 gives √(0.25/100.6) ≈ 0.04985 and z ≈ 2.0060.
    // A P0 of 50 makes P0·(1 − P0) negative, hence NaN.
    const struct {
        const char *label;
        // The *Text fields, z and pValue below are the strings the report must show for the typed
        // values.
        const char *p0, *p, *n;      // typed; nullptr: left empty
        const char *p0Text, *pText, *nText, *z, *pValue;
    } cases[] = {
        {"main example", "0.5", "0.6", "100", "0.5000", "0.6000", "100", "2.0000", "0.0455"},
        {"p below P0", "0.5", "0.4", "100", "0.5000", "0.4000", "100", "-2.0000", "0.0455"},
        {"p equal to P0", "0.3", "0.3", "50", "0.3000", "0.3000", "50", "0.0000", "1.0000"},
        // A fractional size is used as typed and printed without decimals.
        {"n 100.6", "0.5", "0.6", "100.6", "0.5000", "0.6000", "101", "2.0060", "0.0449"},
        // An infinite standard error: z 0, p 1.
        {"n empty", "0.5", "0.6", nullptr, "0.5000", "0.6000", "0", "0.0000", "1.0000"},
        // A standard error of 0: z infinite, p 0.
        {"P0 empty", nullptr, "0.6", "100", "0.0000", "0.6000", "100", "Inf", "0.0000"},
        {"P0 1, p 0.6", "1", "0.6", "100", "1.0000", "0.6000", "100", "-Inf", "0.0000"},
        {"P0 and p 0", "0", "0", "100", "0.0000", "0.0000", "100", "NaN", "NaN"},
        // A percentage: the root of a negative number.
        {"P0 typed as 50", "50", "0.6", "100", "50.0000", "0.6000", "100", "NaN", "NaN"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // Each case gets its own harness, so exactly one log entry and no messages are expected.
        RunHarness host;
        TypeDown(host, 1, {c.p0, c.p, c.n});
        host.Run(ProcZTest1);
        EXPECT_EQ(Shared().OutputText,
                  ProportionReport(L(c.p0Text), L(c.pText), L(c.nText), L(c.z), L(c.pValue)));
        EXPECT_EQ(host.resultBoxText, OneSampleBox(L("One-Sample z-test Results"), L(c.z), L(c.pValue)));
        EXPECT_EQ(host.log.size(), 1u);
        EXPECT_TRUE(host.messages.isEmpty());
    }
}

// A second run appends a second entry under the same title rather than replacing the first; the
// sample proportion in each text tells them apart.
TEST(OneSampleZTest, Each_calculation_adds_its_own_entry)
{
    RunHarness host;
    TypeDown(host, 1, {"0.5", "0.6", "100"});
    host.Run(ProcZTest1);
    TypeDown(host, 1, {"0.5", "0.4", "100"});
    host.Run(ProcZTest1);
    ASSERT_EQ(host.log.size(), 2u);
    EXPECT_EQ(host.log[0].title, host.log[1].title);
    EXPECT_TRUE(host.log[0].text.contains(L("Sample Proportion                 0.6000\n")));
    EXPECT_TRUE(host.log[1].text.contains(L("Sample Proportion                 0.4000\n")));
}

// ---- Two samples ----------------------------------------------------------

QString TwoSampleReport(const QString &labels, const QString &p1, const QString &p2, const QString &n1,
                        const QString &n2, const QString &z, const QString &pValue)
{
    // The label line is passed in whole because its layout depends on the label lengths;
    // proportions sit in 8 and 14 columns, sizes in 9 with 5 spaces between.
    return Lines(QStringList{
                     L("Two-Sample Difference of Proportions (2-tailed)"),
                     QString(81, u'_'),
                     {},
                     {},
                     labels,
                     L("Sample Proportion    ") + Right(p1, 8) + Right(p2, 14),
                     L("Cases (n)      ") + Right(n1, 9) + QString(5, u' ') + Right(n2, 9),
                     {},
                     L("                   Z-statistic          p < "),
                     L("Significance   ") + Right(z, 14) + L("  ") + Right(pValue, 14),
                 }
                 + FooterLines(6));
}

// Result-box text: title, a blank line, then z and p right-aligned in 11 columns.
QString TwoSampleBox(const QString &z, const QString &pValue)
{
    return Lines({L("Two-Sample Difference of Proportions"), {}, L("Test statistic         ") + Right(z, 11),
                  L("           p <         ") + Right(pValue, 11)});
}

TEST(TwoSampleZTest, Six_and_four_tenths_of_100_each_give_the_whole_report_and_result_box)
{
    RunHarness host;
    // Labels go in row 2; the values are typed from row 3 down in each column.
    host.SetGridCell(2, 1, L("Group 1"));
    host.SetGridCell(2, 2, L("Group 2"));
    TypeDown(host, 1, {"0.6", "100"}, 3);
    TypeDown(host, 2, {"0.4", "100"}, 3);
    // Pooled proportion (60 + 40) / 200 = 0.5, standard error √(0.5·0.5·(1/100 + 1/100)) ≈
    // 0.07071, z = 0.2 / 0.07071 ≈ 2.8284, two-tailed p 0.0047.
    host.Run(ProcZTest2);

    const QString report = L("Two-Sample Difference of Proportions (2-tailed)\n") + QString(81, u'_') + L("\n\n\n")
                           + L("                      Group 1       Group 2\n"
                               "Sample Proportion      0.6000        0.4000\n"
                               "Cases (n)            100           100\n"
                               "\n"
                               "                   Z-statistic          p < \n"
                               "Significance           2.8284          0.0047\n"
                               "\n\n\n\n\n\n"
                               "Notes\n")
                           + QString(30, u'_') + L("\n\n");
    const QString box = L("Two-Sample Difference of Proportions\n"
                          "\n"
                          "Test statistic              2.8284\n"
                          "           p <              0.0047\n");
    ExpectOneEntry(host, L("z-test 2-Sample"), report, box);
}

TEST(TwoSampleZTest, Every_form_with_two_sizes_gives_a_report)
{
    // Each 7-character label right-aligned in 9 columns, hence the two spaces before it.
    const QString groups = QString(20, u' ') + L("  Group 1") + QString(5, u' ') + L("  Group 2");
    const struct {
        const char *label;
        const char *label1, *label2;
        const char *p1, *p2, *n1, *n2;
        // A QString because the expected line is assembled from pieces for the long and short
        // labels.
        QString labelLine;
        const char *p1Text, *p2Text, *n1Text, *n2Text, *z, *pValue;
    } cases[] = {
        {"main example", "Group 1", "Group 2", "0.6", "0.4", "100", "100", groups, "0.6000", "0.4000", "100", "100",
         "2.8284", "0.0047"},
        {"first below second", "Group 1", "Group 2", "0.4", "0.6", "100", "100", groups, "0.4000", "0.6000", "100",
         "100", "-2.8284", "0.0047"},
        {"unequal sizes", "Group 1", "Group 2", "0.3", "0.2", "50", "80", groups, "0.3000", "0.2000", "50", "80",
         "1.3017", "0.1930"},
        // Labels: the first 9 characters, right-aligned in 9.
        {"long and empty labels", "Treatment AB", nullptr, "0.6", "0.4", "100", "100",
         QString(20, u' ') + L("Treatment") + QString(5 + 9, u' '), "0.6000", "0.4000", "100", "100", "2.8284",
         "0.0047"},
        {"labels of 9 and 1", "Untreated", "B", "0.6", "0.4", "100", "100",
         QString(20, u' ') + L("Untreated") + QString(5 + 8, u' ') + L("B"), "0.6000", "0.4000", "100", "100",
         "2.8284", "0.0047"},
        {"equal proportions", "Group 1", "Group 2", "0.3", "0.3", "40", "60", groups, "0.3000", "0.3000", "40", "60",
         "0.0000", "1.0000"},
        // A pooled proportion of 0 is taken as 0.0001.
        {"both proportions 0", "Group 1", "Group 2", "0", "0", "100", "100", groups, "0.0000", "0.0000", "100", "100",
         "0.0000", "1.0000"},
        {"both proportions 1", "Group 1", "Group 2", "1", "1", "100", "100", groups, "1.0000", "1.0000", "100", "100",
         "NaN", "NaN"},
        {"percentages", "Group 1", "Group 2", "60", "40", "100", "100", groups, "60.0000", "40.0000", "100", "100",
         "NaN", "NaN"},
    };
    // Unequal sizes: pooled (15 + 16) / 130 ≈ 0.2385, SE √(0.2385·0.7615·(1/50 + 1/80)) ≈ 0.0768,
    // z = 0.1 / 0.0768 ≈ 1.3017. Both proportions 1 give a pooled 1 and so 0/0, NaN; percentages
    // make 1 − pooled negative.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness host;
        // Without a start row the label, proportion and size fill the column in order.
        TypeDown(host, 1, {c.label1, c.p1, c.n1});
        TypeDown(host, 2, {c.label2, c.p2, c.n2});
        host.Run(ProcZTest2);
        EXPECT_EQ(Shared().OutputText,
                  TwoSampleReport(c.labelLine, L(c.p1Text), L(c.p2Text), L(c.n1Text), L(c.n2Text), L(c.z), L(c.pValue)));
        EXPECT_EQ(host.resultBoxText, TwoSampleBox(L(c.z), L(c.pValue)));
        EXPECT_EQ(host.log.size(), 1u);
    }
}

// A zero, empty or non-numeric size in either column must leave everything as the preceding valid
// run left it and show no message.
TEST(TwoSampleZTest, A_size_of_0_ends_the_run_with_nothing_added)
{
    const struct {
        const char *label;
        const char *n1, *n2;
    } cases[] = {
        {"N1 0", "0", "100"},
        {"N2 0", "100", "0"},
        {"N1 empty", nullptr, "100"},
        {"N2 empty", "100", nullptr},
        {"both empty", nullptr, nullptr},
        {"N2 not a number", "100", "many"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness host;
        // Gives the procedure cell buffer a known 8 by 8 size before the runs.
        ProcedureCellBuffer().Redim(8, 8);
        TypeDown(host, 1, {"Group 1", "0.6", "100"});
        TypeDown(host, 2, {"Group 2", "0.4", "100"});
        host.Run(ProcZTest2);
        // Snapshot after a valid run, so the check below can tell that the rejected run changed
        // nothing.
        const auto last = Remember(host);

        // Overwrites only the proportion and size from row 3, keeping the labels typed in row 2.
        TypeDown(host, 1, {"0.5", c.n1}, 3);
        TypeDown(host, 2, {"0.5", c.n2}, 3);
        const RunResult result = host.Run(ProcZTest2);

        ExpectNothingAdded(host, result, last);
        EXPECT_TRUE(host.messages.isEmpty());
        // The block was copied all the same.
        EXPECT_EQ(ProcedureCellBuffer().At(2, 1), L("0.5"));
        EXPECT_EQ(ProcedureCellBuffer().At(3, 2), host.GridCell(4, 2));
    }
}

}  // namespace
}  // namespace veltrona
