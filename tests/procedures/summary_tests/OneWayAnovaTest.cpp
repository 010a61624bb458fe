/*
 * Checks the one-way ANOVA form procedure through RunHarness. Each test types a label column and
 * one column per group (label, mean, standard deviation, count) into rows 2 to 5, runs ProcAnova,
 * and compares the shared output text and the harness's result box with texts rebuilt from
 * per-figure strings. GroupTable rebuilds the echoed input table, and AnovaReport and AnovaBox lay
 * out the figures, using Right and After for column spacing. Other tests cover which groups enter
 * the analysis, refused runs that must leave the last report, log and SmallValues switch as they
 * were, and the SmallValues switch that adds decimals to this report and to the next one-sample t
 * report.
 */
#include "FormTestText.h"
#include "PrintTo.h"

#include "base/SharedState.h"
#include "grid/GridState.h"
#include "procedures/summary_tests/OneWayAnova.h"
#include "procedures/summary_tests/TTests.h"

#include <gtest/gtest.h>

#include <vector>

namespace veltrona {
namespace {

using namespace veltrona::testing;

const QString NoSecondGroup = L("You must have 10 more observations for at least two groups.");
const QString TooFewCases = L("A minimum of 10 cases is required for each group.");

// A group as typed: label, mean, standard deviation, count (nullptr: empty).
struct GroupCells
{
    // Each pointer is the cell text; TypeDown leaves the cell empty for nullptr.
    const char *label, *mean, *sd, *n;
};

// Lays the form out as the program does and types the groups from column 1
// on.
void TypeForm(RunHarness &host, const std::vector<GroupCells> &groups)
{
    // Column 0 gets the row labels in rows 2 to 5, so row 2 holds labels, row 3 means, row 4
    // standard deviations and row 5 counts; group g goes to column g.
    TypeDown(host, 0, {"Label", "Sample Mean", "Std. Dev.", "Cases (n)"});
    int column = 1;
    for (const GroupCells &group : groups)
        TypeDown(host, column++, {group.label, group.mean, group.sd, group.n});
}

// The group table of the report for k groups of short texts.
QStringList GroupTable(const std::vector<GroupCells> &groups, int k)
{
    // The pointer to member picks which field of each group fills the line. Each cell is
    // right-aligned in 11 and followed by a blank, so every column is 12 wide.
    auto row = [&](const char *first, const char *GroupCells::*cell) {
        QString line = Right(L(first), 11) + u' ';
        for (int g = 0; g < k; ++g) {
            const char *text = groups[size_t(g)].*cell;
            line += Right(text ? L(text) : QString(), 11) + u' ';
        }
        return line;
    };
    // The first line is the empty row 1: 12 × (k + 1) blanks, which is 36 for two groups, as in
    // the full report below.
    return {QString(12 * (k + 1), u' '), row("Label", &GroupCells::label), row("Sample Mean", &GroupCells::mean),
            row("Std. Dev.", &GroupCells::sd), row("Cases (n)", &GroupCells::n)};
}

// The box figures as printed, in order: between-groups sum of squares, df, mean square, F and p,
// then within-groups, then total.
struct BoxTexts
{
    const char *ssb, *dfb, *msb, *f, *p;
    const char *ssw, *dfw, *msw;
    const char *sst, *dft;
};

// Eta and eta squared appear only in the report, not in the box.
struct AnovaTexts : BoxTexts
{
    const char *eta, *eta2;
};

// A field after the figure before it: one blank between them when the field
// fills its width.
QString After(const QString &line, const QString &field)
{
    // Right gives at least two blanks to a text longer than its width, but none to one that fills
    // it exactly. In that case a blank is added, so "5.000000" in an 8-wide field still sits one
    // blank after the figure before it.
    return field.startsWith(u' ') ? line + field : line + u' ' + field;
}

QString AnovaReport(const QStringList &table, const AnovaTexts &r)
{
    // Title, an 81-character rule, one empty line, the group table, an empty line, then the column
    // head and the three figure rows. Three empty lines lead to the measures of association, and
    // the footer adds four more empty lines.
    return Lines(QStringList{L("Analysis of Variance (ANOVA)"), QString(81, u'_'), {}} + table
                 + QStringList{
                     {},
                     L("                     Sum of Squares      df       Mean Squares         F       p<"),
                     QString(81, u'-'),
                     After(After(L("Between Groups ") + Right(L(r.ssb), 20) + L("  ") + Right(L(r.dfb), 6) + u' '
                                     + Right(L(r.msb), 18),
                                 Right(L(r.f), 10)),
                           Right(L(r.p), 9)),
                     L(" Within Groups ") + Right(L(r.ssw), 20) + L("  ") + Right(L(r.dfw), 6) + u' '
                         + Right(L(r.msw), 18),
                     L("         Total ") + Right(L(r.sst), 20) + L("  ") + Right(L(r.dft), 6),
                     {},
                     {},
                     {},
                     L("Measures of Association "),
                     QString(28, u'-'),
                     L("Eta              ") + Right(L(r.eta), 11),
                     L("Eta Squared      ") + Right(L(r.eta2), 11),
                 }
                 + FooterLines(4));
}

QString AnovaBox(const BoxTexts &b)
{
    // The total line ends with a blank after its df, and the box closes with an empty line.
    return Lines({
        L("ANOVA Results"),
        {},
        L("             Sum Of Sqrs   df        Mean Sqr       F       p<"),
        QString(62, u'-'),
        After(After(L("Between ") + Right(L(b.ssb), 16) + u' ' + Right(L(b.dfb), 4) + u' ' + Right(L(b.msb), 16),
                    Right(L(b.f), 8)),
              Right(L(b.p), 8)),
        L(" Within ") + Right(L(b.ssw), 16) + u' ' + Right(L(b.dfw), 4) + u' ' + Right(L(b.msw), 16),
        L("  Total ") + Right(L(b.sst), 16) + u' ' + Right(L(b.dft), 4) + u' ',
        {},
    });
}

// The grand mean is 11, so SSB = 10 × 1 + 10 × 1 = 20 and SSW = 9 × 4 + 9 × 4 = 72 with 18 df.
// That gives F = 20 / 4 = 5 and eta² = 20 / 92 ≈ 0.217.
const std::vector<GroupCells> TwoGroups = {{"Group 1", "10", "2", "10"}, {"Group 2", "12", "2", "10"}};

TEST(OneWayAnova, Two_groups_of_10_give_the_whole_report_and_result_box)
{
    RunHarness host;
    TypeForm(host, TwoGroups);
    host.Run(ProcAnova);

    // SSB = 10 (10 - 11)² + 10 (12 - 11)², SSW = 9 x 4 + 9 x 4.
    const QString report = L("Analysis of Variance (ANOVA)\n") + QString(81, u'_')
                           + L("\n"
                               "\n"
                               "                                    \n"
                               "      Label     Group 1     Group 2 \n"
                               "Sample Mean          10          12 \n"
                               "  Std. Dev.           2           2 \n"
                               "  Cases (n)          10          10 \n"
                               "\n"
                               "                     Sum of Squares      df       Mean Squares         F       p<\n")
                           + QString(81, u'-')
                           + L("\n"
                               "Between Groups               20.000       1             20.000     5.000   0.0382\n"
                               " Within Groups               72.000      18              4.000\n"
                               "         Total               92.000      19\n"
                               "\n\n\n"
                               "Measures of Association \n")
                           + QString(28, u'-')
                           + L("\n"
                               "Eta                    0.466\n"
                               "Eta Squared            0.217\n"
                               "\n\n\n\n"
                               "Notes\n")
                           + QString(30, u'_') + L("\n\n");
    const QString box = L("ANOVA Results\n"
                          "\n"
                          "             Sum Of Sqrs   df        Mean Sqr       F       p<\n")
                        + QString(62, u'-')
                        + L("\n"
                            "Between               20    1            20.00   5.000  0.0382\n"
                            " Within               72   18             4.00\n"
                            "  Total               92   19 \n"
                            "\n");
    ExpectOneEntry(host, L("ANOVA"), report, box);
    // The within mean square of 4 is at least 1, so the small-values switch stays off.
    EXPECT_EQ(Shared().SmallValues, 0);
}

TEST(OneWayAnova, Every_accepted_form_gives_its_table_and_result_box)
{
    const struct {
        const char *label;
        std::vector<GroupCells> groups;
        // The number of groups that GroupTable prints, which also sets the width of its first,
        // blank line.
        int k;
        AnovaTexts report;
        BoxTexts box;
    } cases[] = {
        {"two groups of 10", TwoGroups, 2,
         {"20.000", "1", "20.000", "5.000", "0.0382", "72.000", "18", "4.000", "92.000", "19", "0.466", "0.217"},
         {"20", "1", "20.00", "5.000", "0.0382", "72", "18", "4.00", "92", "19"}},
        // 18 within-groups degrees of freedom are enough, however few cases
        // each group has.
        {"six groups of 4",
         {{"A", "10", "2", "4"}, {"B", "11", "2", "4"}, {"C", "12", "2", "4"}, {"D", "13", "2", "4"},
          {"E", "14", "2", "4"}, {"F", "15", "2", "4"}},
         6,
         {"70.000", "5", "14.000", "3.500", "0.0220", "72.000", "18", "4.000", "142.000", "23", "0.702", "0.493"},
         {"70", "5", "14.00", "3.500", "0.0220", "72", "18", "4.00", "142", "23"}},
        // Each group's own standard deviation: the sixth (sd 2, 10 cases)
        // adds 36 to the 45 of the first five.
        {"five groups",
         {{"A", "10", "1", "10"}, {"B", "11", "1", "10"}, {"C", "12", "1", "10"}, {"D", "13", "1", "10"},
          {"E", "14", "1", "10"}},
         5,
         {"100.000", "4", "25.000", "25.000", "0.0001", "45.000", "45", "1.000", "145.000", "49", "0.830", "0.690"},
         {"100", "4", "25.00", "25.000", "0.0001", "45", "45", "1.00", "145", "49"}},
        {"six groups",
         {{"A", "10", "1", "10"}, {"B", "11", "1", "10"}, {"C", "12", "1", "10"}, {"D", "13", "1", "10"},
          {"E", "14", "1", "10"}, {"F", "15", "2", "10"}},
         6,
         {"175.000", "5", "35.000", "23.333", "0.0001", "81.000", "54", "1.500", "256.000", "59", "0.827", "0.684"},
         {"175", "5", "35.00", "23.333", "0.0001", "81", "54", "1.50", "256", "59"}},
        // Fractional counts are used as typed: dfW 18.5 passes and prints
        // rounded.
        {"count 10.5", {{"Group 1", "10", "2", "10.5"}, {"Group 2", "12", "2", "10"}}, 2,
         {"20.488", "1", "20.488", "5.122", "0.0359", "74.000", "19", "4.000", "94.488", "20", "0.466", "0.217"},
         {"20", "1", "20.49", "5.122", "0.0359", "74", "19", "4.00", "94", "20"}},
        // A p that prints as zero shows the floor.
        {"means 10 and 20", {{"Group 1", "10", "2", "10"}, {"Group 2", "20", "2", "10"}}, 2,
         {"500.000", "1", "500.000", "125.000", "0.0001", "72.000", "18", "4.000", "572.000", "19", "0.935", "0.874"},
         {"500", "1", "500.00", "125.000", "0.0001", "72", "18", "4.00", "572", "19"}},
        // Equal means: no spread between the groups at all.
        {"equal means",
         {{"A", "80.7", "1", "21"}, {"B", "80.7", "1", "23"}, {"C", "80.7", "1", "20"}, {"D", "80.7", "1", "9"},
          {"E", "80.7", "1", "19"}},
         5,
         {".000", "4", ".000", "0.000", "1.0000", "87.000", "87", "1.000", "87.000", "91", "0.000", "0.000"},
         {"0", "4", ".00", "0.000", "1.0000", "87", "87", "1.00", "87", "91"}},
        // Means that share a large offset keep the digits of their spread.
        // Sums of squares exact (rational arithmetic on the typed values), p
        // from R 4.2.2: pf(0.1, 2, 27, lower.tail = FALSE) = 0.90517 and
        // pf(70 / 12, 2, 27, lower.tail = FALSE) = 0.0078409.
        {"means 100000000.1, .2 and .3",
         {{"A", "100000000.1", "1", "10"}, {"B", "100000000.2", "1", "10"}, {"C", "100000000.3", "1", "10"}},
         3,
         {".200", "2", ".100", "0.100", "0.9052", "27.000", "27", "1.000", "27.200", "29", "0.086", "0.007"},
         {"0", "2", ".10", "0.100", "0.9052", "27", "27", "1.00", "27", "29"}},
        {"time stamps 1700000000, 1 and 3",
         {{"A", "1700000000", "2", "10"}, {"B", "1700000001", "2", "10"}, {"C", "1700000003", "2", "10"}},
         3,
         {"46.667", "2", "23.333", "5.833", "0.0078", "108.000", "27", "4.000", "154.667", "29", "0.549", "0.302"},
         {"47", "2", "23.33", "5.833", "0.0078", "108", "27", "4.00", "155", "29"}},
    };
    // For example, six groups of 4 with means 10 to 15 around 12.5 give SSB = 4 × 17.5 = 70 and
    // dfW = 24 − 6 = 18. That yields MSB 14, MSW 4 and F = 3.5.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        // A new harness per case, so no case sees cells or log entries from the one before.
        RunHarness host;
        TypeForm(host, c.groups);
        host.Run(ProcAnova);
        EXPECT_EQ(Shared().OutputText, AnovaReport(GroupTable(c.groups, c.k), c.report));
        EXPECT_EQ(host.resultBoxText, AnovaBox(c.box));
        EXPECT_EQ(host.log.size(), 1u);
        EXPECT_TRUE(host.messages.isEmpty());
    }
}

TEST(OneWayAnova, The_group_table_shows_the_typed_texts_of_the_analysed_groups)
{
    RunHarness host;
    TypeForm(host, {{"Experimental A", "10.00000000000", "2", "10"}, {"Control", "12", "2.0", "10"}});
    // Row 1 lies above the label row. Its texts are printed as the table's first line, which
    // GroupTable leaves blank.
    host.SetGridCell(1, 0, L("row 1"));
    host.SetGridCell(1, 2, L("typed in row 1"));
    host.Run(ProcAnova);
    // Labels keep their first 11 characters; other long texts are cut to 10
    // and a blank. Row 1 is printed as typed.
    EXPECT_EQ(Shared().OutputText, AnovaReport({L("      row 1             typed in r  "),
                                                L("      Label Experimenta     Control "),
                                                L("Sample Mean 10.0000000           12 "),
                                                L("  Std. Dev.           2         2.0 "),
                                                L("  Cases (n)          10          10 ")},
                                               {"20.000", "1", "20.000", "5.000", "0.0382", "72.000", "18", "4.000",
                                                "92.000", "19", "0.466", "0.217"}));
}

TEST(OneWayAnova, Only_the_leading_groups_with_cases_enter_the_analysis)
{
    RunHarness host;
    TypeForm(host, TwoGroups);
    host.Run(ProcAnova);
    // The two-group run is the reference that every case below must reproduce exactly.
    const QString report = Shared().OutputText;
    const QString box = host.resultBoxText;

    const struct {
        const char *label;
        std::vector<GroupCells> groups;
    } cases[] = {
        {"group 4 filled after an empty group 3",
         {TwoGroups[0], TwoGroups[1], {"Group 3", nullptr, nullptr, nullptr}, {"Group 4", "30", "5", "10"}}},
        {"group 3 with count 0 and sd 5", {TwoGroups[0], TwoGroups[1], {"Group 3", "30", "5", "0"}}},
        {"group 3 with a negative count", {TwoGroups[0], TwoGroups[1], {"Group 3", "30", "5", "-10"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        TypeForm(host, c.groups);
        host.Run(ProcAnova);
        // An empty group 3 stops the groups there, so group 4 is ignored even when filled. A count
        // of 0 or below also keeps group 3 out.
        EXPECT_EQ(Shared().OutputText, report);
        EXPECT_EQ(host.resultBoxText, box);
        // Empties columns 1 to 6 of rows 2 to 5, so that group 4 from the first case does not
        // linger into later ones, then retypes the two groups.
        TypeForm(host, {{}, {}, {}, {}, {}, {}});
        TypeForm(host, TwoGroups);
    }
}

TEST(OneWayAnova, Too_few_cases_are_refused_or_end_the_run_silently)
{
    const struct {
        const char *label;
        const char *n1, *n2, *n3;
        const char *message;  // nullptr: none
    } cases[] = {
        {"group 1 count 0", "0", "10", nullptr, "You must have 10 more observations for at least two groups."},
        {"group 2 count 0", "10", "0", nullptr, "You must have 10 more observations for at least two groups."},
        {"group 2 empty", "10", nullptr, nullptr, "You must have 10 more observations for at least two groups."},
        {"both empty", nullptr, nullptr, "10", "You must have 10 more observations for at least two groups."},
        // The 0 is tested before the sign.
        {"group 1 count 0, group 2 negative", "0", "-3", nullptr,
         "You must have 10 more observations for at least two groups."},
        {"group 2 count -3", "10", "-3", nullptr, nullptr},
        {"group 1 count -3", "-3", "30", nullptr, nullptr},
        // Only the within-groups degrees of freedom are tested.
        {"19 cases", "10", "9", nullptr, "A minimum of 10 cases is required for each group."},
        {"three groups of 6", "6", "6", "6", "A minimum of 10 cases is required for each group."},
        {"20 - 2.5 cases", "10", "9.5", nullptr, "A minimum of 10 cases is required for each group."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness host;
        ProcedureCellBuffer().Redim(8, 8);
        TypeForm(host, TwoGroups);
        host.Run(ProcAnova);
        const auto last = Remember(host);
        // A switch that a refused run must leave as it was.
        Shared().SmallValues = 1;

        // The counts go into row 5 of columns 1 and 2. Column 3 holds a third group whose count is
        // n3, left empty when n3 is nullptr.
        TypeDown(host, 1, {c.n1}, 5);
        TypeDown(host, 2, {c.n2}, 5);
        TypeDown(host, 3, {"Group 3", "11", "2", c.n3});
        // The check is on within-groups df, N − k, below 18. For example, 10 + 9 − 2 = 17 and 3 ×
        // 6 − 3 = 15 are refused, while six groups of 4 passed above with 24 − 6 = 18. A negative
        // count ends the run without any message.
        const RunResult result = host.Run(ProcAnova);

        EXPECT_EQ(host.messages, c.message ? QStringList{L(c.message)} : QStringList{});
        // The refused run must keep the log size, output and visible result box from the
        // remembered run, and the status line must read "Ready".
        ExpectNothingAdded(host, result, last);
        EXPECT_EQ(Shared().SmallValues, 1);
        // The procedure buffer must agree with the grid one row up: grid row 5 is buffer row 4 and
        // grid row 2 is buffer row 1.
        EXPECT_EQ(ProcedureCellBuffer().At(4, 2), host.GridCell(5, 2));
        EXPECT_EQ(ProcedureCellBuffer().At(1, 7), host.GridCell(2, 7));
    }
}

TEST(OneWayAnova, A_within_mean_square_below_1_gives_this_and_later_reports_more_decimals)
{
    const struct {
        const char *label;
        bool logisticMode;
        const char *mean2;
        AnovaTexts report;
        BoxTexts box;
    } cases[] = {
        // Three more decimals; the box keeps its sums of squares and df
        // whole, and p takes two blanks when it outgrows its field. A figure
        // that fills its field exactly is set off by one blank from the one
        // before it.
        {"small values", false, "1.5",
         {"1.250000", "1", "1.250000", "5.000000", "0.0382496", "4.500000", "18", ".250000", "5.750000", "19",
          "0.466252", "0.217391"},
         {"1", "1", "1.25000", "5.000000", "0.0382496", "5", "18", ".25000", "6", "19"}},
        // A p of zero in seven decimals shows the floor too.
        {"small values, p about 0", false, "5",
         {"80.000000", "1", "80.000000", "320.000000", "0.0001", "4.500000", "18", ".250000", "84.500000", "19",
          "0.973009", "0.946746"},
         {"80", "1", "80.00000", "320.000000", "0.0001", "5", "18", ".25000", "85", "19"}},
        // Two more decimals after a logistic regression; the six-decimal
        // zero shows the floor as well.
        {"small values in logistic mode, p about 0", true, "5",
         {"80.00000", "1", "80.00000", "320.00000", "0.0001", "4.50000", "18", ".25000", "84.50000", "19", "0.97301",
          "0.94675"},
         {"80", "1", "80.0000", "320.00000", "0.0001", "5", "18", ".2500", "85", "19"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness host;
        // LogisticMode is shared state, so every case sets it rather than inheriting it from the
        // case before.
        Shared().LogisticMode = c.logisticMode;
        // With means 1 and 1.5, sd 0.5 and 10 cases each, SSB = 2 × 10 × 0.25² = 1.25 and SSW = 18
        // × 0.25 = 4.5. The resulting within mean square of 0.25, below 1, turns the switch on.
        const std::vector<GroupCells> groups = {{"Group 1", "1", "0.5", "10"}, {"Group 2", c.mean2, "0.5", "10"}};
        TypeForm(host, groups);
        host.Run(ProcAnova);
        EXPECT_EQ(Shared().SmallValues, 1);
        EXPECT_EQ(Shared().OutputText, AnovaReport(GroupTable(groups, 2), c.report));
        EXPECT_EQ(host.resultBoxText, AnovaBox(c.box));
    }
}

TEST(OneWayAnova, The_switch_it_sets_lasts_until_an_analysis_with_larger_spread)
{
    RunHarness host;
    TypeForm(host, {{"Group 1", "1", "0.5", "10"}, {"Group 2", "1.5", "0.5", "10"}});
    host.Run(ProcAnova);
    ASSERT_EQ(Shared().SmallValues, 1);

    // The next procedure's report keeps the extra decimals.
    TypeDown(host, 1, {"100", "105", "10", "25"});
    host.Run(ProcTTest1);
    EXPECT_TRUE(Shared().OutputText.contains(L("\nTest statistic           2.5000000\n")));
    EXPECT_TRUE(Shared().OutputText.contains(L("\n            p <          0.0196542  (2-tailed)\n")));

    // An analysis with a within mean square of 1 or more clears it, before
    // its own report.
    TypeForm(host, TwoGroups);
    host.Run(ProcAnova);
    // Within mean square 4 clears the switch, and the ANOVA's own eta already prints with three
    // decimals.
    EXPECT_EQ(Shared().SmallValues, 0);
    EXPECT_TRUE(Shared().OutputText.contains(L("\nEta                    0.466\n")));
    TypeDown(host, 1, {"100", "105", "10", "25"});
    host.Run(ProcTTest1);
    EXPECT_TRUE(Shared().OutputText.contains(L("\nTest statistic              2.5000\n")));
}

}  // namespace
}  // namespace veltrona
