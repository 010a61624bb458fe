/*
 * Checks the one- and two-sample t-test procedures, which work from summary figures typed down
 * grid columns: a label for two samples, then mean, standard deviation and size. Each test types
 * with TypeDown, runs the procedure on a RunHarness, and compares the shared output, result box,
 * log and messages. MeanReport, TwoSampleReport and TwoSampleBox rebuild the expected text from
 * per-case printed figures. The refusal tests first finish a good run and Remember its state. They
 * then retype only the size in row 5 and check with ExpectNothingAdded that the second run added
 * nothing.
 */
#include "FormTestText.h"
#include "PrintTo.h"

#include "base/SharedState.h"
#include "grid/GridState.h"
#include "procedures/summary_tests/TTests.h"

#include <gtest/gtest.h>

namespace veltrona {
namespace {

using namespace veltrona::testing;

// The one-sample test shows this for a size below 2. The two-sample test ends on a bad size
// without any message.
const QString TooFew = QStringLiteral("You need more than one observation.");

// ---- One sample -----------------------------------------------------------

QString MeanReport(const QString &mu, const QString &mean, const QString &sd, const QString &n, const QString &t,
                   const QString &p)
{
    // Mean, SD and population mean end in column 34 with four decimals. The size is whole and ends
    // five columns further left, hence width 13 against 18.
    return OneSampleReport(L("One-Sample Difference of Means"),
                           {L("Population Mean ") + Right(mu, 18), L("Sample Mean     ") + Right(mean, 18),
                            L("Std Deviation   ") + Right(sd, 18), L("Sample Size (n) ") + Right(n, 13)},
                           16, t, p);
}

// The box ends with a line feed, unlike the two-sample box. Its p line has one space less before
// "p <" than the report's.
TEST(OneSampleTTest, Mean_105_against_100_gives_the_whole_report_and_result_box)
{
    RunHarness host;
    // Rows 1 to 4 hold population mean, sample mean, SD and size, the same order as the report's
    // rows.
    TypeDown(host, 1, {"100", "105", "10", "25"});
    host.Run(ProcTTest1);

    // SE 2, t 2.5 with 24 df.
    const QString report = L("One-Sample Difference of Means\n") + QString(81, u'_') + L("\n\n\n")
                           + L("Population Mean           100.0000\n"
                               "Sample Mean               105.0000\n"
                               "Std Deviation              10.0000\n"
                               "Sample Size (n)            25\n"
                               "Test statistic              2.5000\n"
                               "            p <             0.0197  (2-tailed)\n"
                               "\n\n\n\n\n\n"
                               "Notes\n")
                           + QString(30, u'_') + L("\n\n");
    const QString box = L("One-Sample Difference of Means\n"
                          "\n"
                          "Test statistic              2.5000\n"
                          "           p <              0.0197\n");
    ExpectOneEntry(host, L("t-test 1-Sample"), report, box);
}

TEST(OneSampleTTest, Every_sample_of_two_or_more_gives_a_report)
{
    // Worked cases: n 2 gives SE 1/√2 and t 1.4142. n 25.5 prints as 26 but SE = 10/√25.5 ≈ 1.9803
    // gives t 2.5249. t 10000 comes from SE 1/√100 = 0.1. A mean below mu flips t's sign but keeps
    // the two-tailed p.
    const struct {
        const char *label;
        const char *mu, *mean, *sd, *n;
        // The first group is what gets typed; the *Text fields, t and p are the figures the report
        // should print.
        const char *muText, *meanText, *sdText, *nText, *t, *p;
    } cases[] = {
        {"main example", "100", "105", "10", "25", "100.0000", "105.0000", "10.0000", "25", "2.5000", "0.0197"},
        {"mean below", "100", "95", "10", "25", "100.0000", "95.0000", "10.0000", "25", "-2.5000", "0.0197"},
        {"mean equal", "100", "100", "10", "25", "100.0000", "100.0000", "10.0000", "25", "0.0000", "1.0000"},
        // One degree of freedom.
        {"n 2", "0", "1", "1", "2", "0.0000", "1.0000", "1.0000", "2", "1.4142", "0.3918"},
        // 24.5 degrees of freedom: the exact tail.
        {"n 25.5", "100", "105", "10", "25.5", "100.0000", "105.0000", "10.0000", "26", "2.5249", "0.0184"},
        // No floor: a p too small to show prints as 0.
        {"t 10000", "0", "1000", "1", "100", "0.0000", "1000.0000", "1.0000", "100", "10000.0000", "0.0000"},
        {"sd 0", "100", "105", "0", "25", "100.0000", "105.0000", "0.0000", "25", "Inf", "0.0000"},
        {"sd 0, mean equal", "100", "100", nullptr, "25", "100.0000", "100.0000", "0.0000", "25", "NaN", "NaN"},
    };
    // A new harness for each case, so no earlier run's log or output can be counted.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness host;
        TypeDown(host, 1, {c.mu, c.mean, c.sd, c.n});
        host.Run(ProcTTest1);
        EXPECT_EQ(Shared().OutputText,
                  MeanReport(L(c.muText), L(c.meanText), L(c.sdText), L(c.nText), L(c.t), L(c.p)));
        EXPECT_EQ(host.resultBoxText, OneSampleBox(L("One-Sample Difference of Means"), L(c.t), L(c.p)));
        EXPECT_EQ(host.log.size(), 1u);
        EXPECT_TRUE(host.messages.isEmpty());
    }
}

TEST(OneSampleTTest, A_sample_below_2_is_refused_and_changes_nothing)
{
    // 1.5 is refused, while 25.5 in the list above is accepted. Empty, negative and non-numeric
    // sizes are refused too.
    for (const char *n : {"1", "1.5", "0", static_cast<const char *>(nullptr), "-4", "ten"}) {
        SCOPED_TRACE(n ? n : "empty");
        RunHarness host;
        ProcedureCellBuffer().Redim(8, 8);
        TypeDown(host, 1, {"100", "105", "10", "25"});
        host.Run(ProcTTest1);
        // Snapshot taken after one good run, so "nothing added" means the log and output still
        // hold just that run.
        const auto last = Remember(host);

        // Start row 5 retypes only the size; the other three cells keep their good values, so the
        // size alone decides the refusal.
        TypeDown(host, 1, {n}, 5);
        const RunResult result = host.Run(ProcTTest1);

        EXPECT_EQ(host.messages, QStringList{TooFew});
        ExpectNothingAdded(host, result, last);
        // The procedure cell buffer's cell (4, 1) has to match grid cell (5, 1), the size just
        // typed.
        EXPECT_EQ(ProcedureCellBuffer().At(4, 1), host.GridCell(5, 1));
    }
}

// ---- Two samples ----------------------------------------------------------

struct TwoSampleTexts
{
    // Kept as a whole line because label cutting and empty labels change its layout.
    QString labelLine;
    const char *m1, *m2, *s1, *s2, *n1, *n2;
    // Homogeneity test: F is the larger variance over the smaller. df1 belongs to the sample with
    // the larger variance, as the 34 and 54 of the main example show.
    const char *f, *df1, *df2, *pF;
    // t, df and p are the equal-variance row. The *Unequal fields are the unequal-variance row,
    // whose df is printed with two decimals.
    const char *t, *df, *p;
    const char *tUnequal, *dfUnequal, *pUnequal;
};

// In the Equal row, t ends in column 23, df in 32 and p in 48. The Unequal row gives its df' three
// more columns, to 35, and narrows p so it still ends in 48. Sizes end five columns left of the
// means, in 26 and 41.
QString TwoSampleReport(const TwoSampleTexts &x)
{
    return Lines(QStringList{
                     L("Two-Sample Difference of Means"),
                     QString(81, u'_'),
                     {},
                     {},
                     x.labelLine,
                     L("Sample Mean     ") + Right(L(x.m1), 15) + Right(L(x.m2), 15),
                     L("Std Deviation   ") + Right(L(x.s1), 15) + Right(L(x.s2), 15),
                     L("Sample Size (n) ") + Right(L(x.n1), 10) + L("     ") + Right(L(x.n2), 10),
                     {},
                     {},
                     L("Two-Sample Difference of Means (2-tailed)"),
                     {},
                     L("            Homogeneity of Variance"),
                     L("    F= ") + L(x.f) + L("    DF= (") + L(x.df1) + L(", ") + L(x.df2) + L(")     p < ") + L(x.pF),
                     {},
                     L("             T-statistic      DF          p < "),
                     QString(53, u'-'),
                     L("Equal   ") + Right(L(x.t), 15) + u' ' + Right(L(x.df), 8) + Right(L(x.p), 16),
                     L("Unequal ") + Right(L(x.tUnequal), 15) + u' ' + Right(L(x.dfUnequal), 11)
                         + Right(L(x.pUnequal), 13),
                 }
                 + FooterLines(3));
}

// The first five lines pass through Lines, which ends each with a line feed. The Unequal line is
// added after them, so the box ends without one. The box's F degrees of freedom have no space
// after the comma, unlike the report's.
QString TwoSampleBox(const TwoSampleTexts &x)
{
    return Lines({
               L("Two-Sample t-test Results"),
               {},
               L("       T-statistic       DF        p <"),
               QString(38, u'-') + L("  |  Equal Variance"),
               L("Equal   ") + Right(L(x.t), 10) + Right(L(x.df), 9) + Right(L(x.p), 11) + L("  |  F = ") + L(x.f)
                   + L(" (") + L(x.df1) + u',' + L(x.df2) + u')',
           })
           + L("Unequal ") + Right(L(x.tUnequal), 10) + Right(L(x.dfUnequal), 9) + Right(L(x.pUnequal), 11)
           + L("  |  p < ") + L(x.pF);
}

// Pooled df 55 + 35 - 2 = 88 and pooled variance (54·3400² + 34·5200²)/88 ≈ 17,540,909. That gives
// SE ≈ 905.6 and t = 2270/905.6 = 2.5067. Unequal: SE = √(3400²/55 + 5200²/35) ≈ 991.3, so t' =
// 2.2898.
TEST(TwoSampleTTest, Samples_of_55_and_35_give_the_whole_report_and_result_box)
{
    RunHarness host;
    // Column 2 holds the second sample in the same row order: label, mean, SD, size.
    TypeDown(host, 1, {"Group 1", "43500", "3400", "55"});
    TypeDown(host, 2, {"Group 2", "41230", "5200", "35"});
    host.Run(ProcTTest2);

    // The second sample has the larger variance: F = 5200² / 3400² with 34
    // and 54 df. Welch's df' 53.61 gives p' from 53 df.
    const QString report = L("Two-Sample Difference of Means\n") + QString(81, u'_') + L("\n\n\n")
                           + L("                        Group 1        Group 2\n"
                               "Sample Mean          43500.0000     41230.0000\n"
                               "Std Deviation         3400.0000      5200.0000\n"
                               "Sample Size (n)         55             35\n"
                               "\n"
                               "\n"
                               "Two-Sample Difference of Means (2-tailed)\n"
                               "\n"
                               "            Homogeneity of Variance\n"
                               "    F= 2.34    DF= (34, 54)     p < 0.0025\n"
                               "\n"
                               "             T-statistic      DF          p < \n")
                           + QString(53, u'-')
                           + L("\n"
                               "Equal            2.5067       88          0.0140\n"
                               "Unequal          2.2898       53.61       0.0260\n"
                               "\n\n\n"
                               "Notes\n")
                           + QString(30, u'_') + L("\n\n");
    // The box's last line has no line feed.
    const QString box = L("Two-Sample t-test Results\n"
                          "\n"
                          "       T-statistic       DF        p <\n")
                        + QString(38, u'-')
                        + L("  |  Equal Variance\n"
                            "Equal       2.5067       88     0.0140  |  F = 2.34 (34,54)\n"
                            "Unequal     2.2898    53.61     0.0260  |  p < 0.0025");
    ExpectOneEntry(host, L("t-test 2-Sample"), report, box);
}

TEST(TwoSampleTTest, Every_pair_of_samples_gives_a_report)
{
    const QString groups = QString(22, u' ') + L("  Group 1") + QString(6, u' ') + L("  Group 2");
    // The expected df' values fit (a + b)² / (a²/(n1 + 1) + b²/(n2 + 1)) - 2, with a = s1²/n1 and
    // b = s2²/n2. For n 4 and 4 with SDs 2, a = b = 1 gives 4/0.4 - 2 = 8.00. Fractional sizes
    // 10.5 and 20 give df 28.5, printed 29, and df1 9.5 because the first sample has the larger
    // variance.
    const struct {
        const char *label;
        const char *label1, *label2;
        const char *m1, *m2, *s1, *s2, *n1, *n2;
        TwoSampleTexts texts;
    } cases[] = {
        {"main example", "Group 1", "Group 2", "43500", "41230", "3400", "5200", "55", "35",
         {groups, "43500.0000", "41230.0000", "3400.0000", "5200.0000", "55", "35", "2.34", "34", "54", "0.0025",
          "2.5067", "88", "0.0140", "2.2898", "53.61", "0.0260"}},
        // Equal variances: the second sample's df come first.
        {"equal sds", "Group 1", "Group 2", "5", "4", "2", "2", "10", "12",
         {groups, "5.0000", "4.0000", "2.0000", "2.0000", "10", "12", "1.00", "11", "9", "0.5086", "1.1677", "20",
          "0.2566", "1.1677", "21.29", "0.2560"}},
        {"n 4 and 4, equal sds", "Group 1", "Group 2", "5", "4", "2", "2", "4", "4",
         {groups, "5.0000", "4.0000", "2.0000", "2.0000", "4", "4", "1.00", "3", "3", "0.5000", "0.7071", "6", "0.5060",
          "0.7071", "8.00", "0.4996"}},
        // df' below 5: no p'.
        {"n 3 and 3, sds 1 and 3", "Group 1", "Group 2", "5", "4", "1", "3", "3", "3",
         {groups, "5.0000", "4.0000", "1.0000", "3.0000", "3", "3", "9.00", "2", "2", "0.1000", "0.5477", "4", "0.6130",
          "0.5477", "2.88", "Err"}},
        // No spread at all: t infinite (its p 0 prints as 0.0001), df' and F
        // undefined.
        {"both sds 0", "Group 1", "Group 2", "5", "4", "0", nullptr, "10", "10",
         {groups, "5.0000", "4.0000", "0.0000", "0.0000", "10", "10", "NaN", "9", "9", "NaN", "Inf", "18", "0.0001",
          "Inf", "NaN", "Err"}},
        // p and p' exactly 0 print as 0.0001.
        {"p exactly 0", "Group 1", "Group 2", "1000000", "0", "1", "1", "50", "50",
         {groups, "1000000.0000", "0.0000", "1.0000", "1.0000", "50", "50", "1.00", "49", "49", "0.5000",
          "5000000.0000", "98", "0.0001", "5000000.0000", "100.00", "0.0001"}},
        // pF has no floor.
        {"pF about 0", "Group 1", "Group 2", "0", "0", "1", "1000000", "50", "50",
         {groups, "0.0000", "0.0000", "1.0000", "1000000.0000", "50", "50", "1000000000000.00", "49", "49", "0.0000",
          "0.0000", "98", "1.0000", "0.0000", "49.00", "1.0000"}},
        // Fractional sizes: df 28.5 (printed rounded) with its exact tail,
        // df1 9.5 as a plain number.
        {"fractional sizes", "Group 1", "Group 2", "20", "18", "3", "2", "10.5", "20",
         {groups, "20.0000", "18.0000", "3.0000", "2.0000", "11", "20", "2.25", "9.5", "19", "0.0634", "2.2046", "29",
          "0.0357", "1.9452", "14.99", "0.0721"}},
        // Below one degree of freedom there is no t distribution.
        {"df -1", "Group 1", "Group 2", "10", "5", "2", "1", "0.5", "0.5",
         {groups, "10.0000", "5.0000", "2.0000", "1.0000", "1", "1", "4.00", "-0.5", "-0.5", "NaN", "1.5811", "-1",
          "NaN", "1.5811", "0.21", "Err"}},
        // Values near the ends of the Double range: t, F and df' are those of
        // means 5 and 2, SDs 3 and 4 (they do not change with the scale),
        // from R 4.2.2: t 1.954560 (20 df, p 0.064759), t' 2.007449 with df'
        // 21.707464 (p' 0.057743 from 21 df), F 1.777778 (p 0.198370).
        {"sds 3e200 and 4e200", "Group 1", "Group 2", "5e200", "2e200", "3e200", "4e200", "10", "12",
         {groups, "5e+200", "2e+200", "3e+200", "4e+200", "10", "12", "1.78", "11", "9", "0.1984", "1.9546", "20",
          "0.0648", "2.0074", "21.71", "0.0577"}},
        {"sds 3e-200 and 4e-200", "Group 1", "Group 2", "5e-200", "2e-200", "3e-200", "4e-200", "10", "12",
         {groups, "0.0000", "0.0000", "0.0000", "0.0000", "10", "12", "1.78", "11", "9", "0.1984", "1.9546", "20",
          "0.0648", "2.0074", "21.71", "0.0577"}},
        // The difference of the means beyond the range as well: t = sqrt(20)
        // exactly; R 4.2.2: 2 pt(-sqrt(20), 18) = 0.000295, with 20 df
        // 0.000233.
        {"means 1e308 and -1e308", "Group 1", "Group 2", "1e308", "-1e308", "1e308", "1e308", "10", "10",
         {groups, "1e+308", "-1e+308", "1e+308", "1e+308", "10", "10", "1.00", "9", "9", "0.5000", "4.4721", "18",
          "0.0003", "4.4721", "20.00", "0.0002"}},
        // Labels: the first 9 characters, right-aligned in 9.
        {"long and empty labels", "Treatment AB", nullptr, "5", "4", "2", "2", "10", "12",
         {QString(22, u' ') + L("Treatment") + QString(6 + 9, u' '), "5.0000", "4.0000", "2.0000", "2.0000", "10",
          "12", "1.00", "11", "9", "0.5086", "1.1677", "20", "0.2566", "1.1677", "21.29", "0.2560"}},
    };
    // A new harness for each case; only the shared output and this host's box, log and messages
    // are compared.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness host;
        TypeDown(host, 1, {c.label1, c.m1, c.s1, c.n1});
        TypeDown(host, 2, {c.label2, c.m2, c.s2, c.n2});
        host.Run(ProcTTest2);
        EXPECT_EQ(Shared().OutputText, TwoSampleReport(c.texts));
        EXPECT_EQ(host.resultBoxText, TwoSampleBox(c.texts));
        EXPECT_EQ(host.log.size(), 1u);
        EXPECT_TRUE(host.messages.isEmpty());
    }
}

// For n 1e12, t = √(1e12/2) = 707106.7812 and df = 2e12 - 2 still prints whole.
TEST(TwoSampleTTest, Huge_sizes_keep_t_and_the_degrees_of_freedom)
{
    // Means 1 and 0, equal sizes n (exact arithmetic): with SDs 1 and 1, t =
    // t' = sqrt(n / 2) and df' = 2 (n + 1) - 2; with SDs 1 and 2, t = t' =
    // sqrt(n / 5) and df' = 25 / 17 (n + 1) - 2. df = 2n - 2. A figure that
    // outgrows its column prints in at most 15 significant digits.
    const struct {
        const char *label;
        const char *s2, *n;
        const char *t, *df, *dfUnequal;
    } cases[] = {
        {"n 1e12, sds 1 and 1", "1", "1e12", "707106.7812", "1999999999998", "2000000000000"},
        {"n 1e200, sds 1 and 2", "2", "1e200", "4.47213595499958e+99", "2e+200", "1.47058823529412e+200"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness host;
        TypeDown(host, 1, {"Group 1", "1", "1", c.n});
        TypeDown(host, 2, {"Group 2", "0", c.s2, c.n});
        host.Run(ProcTTest2);
        QStringList equal;
        QStringList unequal;
        // Splitting on spaces with empty parts dropped leaves the row name at index 0, so mid(1,
        // 2) is the t and df figures.
        for (const QString &line : Shared().OutputText.split(u'\n')) {
            if (line.startsWith(L("Equal   ")))
                equal = line.split(u' ', Qt::SkipEmptyParts);
            if (line.startsWith(L("Unequal ")))
                unequal = line.split(u' ', Qt::SkipEmptyParts);
        }
        EXPECT_EQ(equal.mid(1, 2), (QStringList{L(c.t), L(c.df)}));
        EXPECT_EQ(unequal.mid(1, 2), (QStringList{L(c.t), L(c.dfUnequal)}));
    }
}

// Unlike the one-sample refusal, these runs end with no message at all.
TEST(TwoSampleTTest, A_size_of_0_ends_the_run_with_nothing_added)
{
    const struct {
        const char *label;
        const char *n1, *n2;
    } cases[] = {
        {"n1 0", "0", "35"},
        {"n2 0", "55", "0"},
        {"n1 empty", nullptr, "35"},
        {"n2 empty", "55", nullptr},
        {"n2 not a number", "55", "n/a"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness host;
        ProcedureCellBuffer().Redim(8, 8);
        TypeDown(host, 1, {"Group 1", "43500", "3400", "55"});
        TypeDown(host, 2, {"Group 2", "41230", "5200", "35"});
        host.Run(ProcTTest2);
        const auto last = Remember(host);

        // Both sizes are retyped from row 5; only the case's bad one differs from the good run.
        TypeDown(host, 1, {c.n1}, 5);
        TypeDown(host, 2, {c.n2}, 5);
        const RunResult result = host.Run(ProcTTest2);

        ExpectNothingAdded(host, result, last);
        EXPECT_TRUE(host.messages.isEmpty());
        // The buffer's cell (4, 2) has to match grid cell (5, 2), the second size just typed.
        EXPECT_EQ(ProcedureCellBuffer().At(4, 2), host.GridCell(5, 2));
    }
}

}  // namespace
}  // namespace veltrona
