/*
 * Runs Diagnostic Test Accuracy through RunHarness, with TN, FN, FP and TP typed into grid rows 4
 * and 5, columns 1 and 2. Each run is checked for the grid cells it writes and their order, the
 * whole report, the result box, the single log entry and the message boxes. TypeTable, Field,
 * TableLine and MeasureLines rebuild the expected report text, so each Case gives only counts and
 * printed values. The report is read from both Shared().OutputText and the harness output, and one
 * test sets Shared().SmallValues before its run.
 */
#include "CountTestText.h"
#include "PrintTo.h"
#include "RunHarness.h"

#include "base/SharedState.h"
#include "procedures/ProcedureRunner.h"
#include "procedures/count_tables/DiagnosticAccuracy.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

// Whole reports, result boxes, grid totals and message boxes of Diagnostic
// Test Accuracy, run from the form's four cells through the runner. The
// measures were checked against an independent computation.

namespace veltrona {
namespace {

using testing::Lines;
using testing::RunHarness;
using testing::Text;

// The cases expect PositiveMessage when sensitivity is 0 or specificity is 1, and NegativeMessage
// when sensitivity is 1 or specificity is 0. In each such case the matching ratio prints as "unk".
const QString PositiveMessage = QStringLiteral(
    "Sensitivity must be greater than 0 and specificity must be less than 1 to compute a positive likelihood ratio.");
const QString NegativeMessage = QStringLiteral(
    "Sensitivity must be less than 1 and specificity must be greater than 0 to compute a negative likelihood ratio.");

// TN, FN, FP and TP typed into the form; nullptr leaves a cell empty.
void TypeTable(RunHarness &host, const char *tn, const char *fn, const char *fp, const char *tp)
{
    // Row 4 is the T− line (TN under D−, FN under D+) and row 5 is the T+ line (FP, TP).
    host.SetGridCell(4, 1, Text(tn));
    host.SetGridCell(4, 2, Text(fn));
    host.SetGridCell(5, 1, Text(fp));
    host.SetGridCell(5, 2, Text(tp));
}

// A count in its 10-character field.
QString Field(const char *count)
{
    return Text(count).rightJustified(10);
}

QString TableLine(const char *label, const char *first, const char *second, const char *total)
{
    // The 11-character label plus " |" puts the first bar in column 13. Each further 3 spaces,
    // 10-character field and " |" moves the next bar 15 columns on, to 28 and then 43.
    return Text(label).rightJustified(11) + QStringLiteral(" |   ") + Field(first) + QStringLiteral(" |   ")
           + Field(second) + QStringLiteral(" |   ") + Field(total);
}

// Report lines 15 to 20; lrPlus is the text after its 28-character label.
QStringList MeasureLines(const char *sensitivity, const char *specificity, const char *ppv, const char *npv,
                         const QString &lrPlus, const char *lrMinus)
{
    // Every label is 30 characters except LR+, whose 28 leave room for a 7-character value such as
    // "  4.500". A 5-character value like "0.900" ends each line at column 35.
    return {QStringLiteral("Sensitivity                   ") + Text(sensitivity),
            QStringLiteral("Specificity                   ") + Text(specificity),
            QStringLiteral("Positive Predictive Value     ") + Text(ppv),
            QStringLiteral("Negative Predictive Value     ") + Text(npv),
            QStringLiteral("Positive Likelihood Ratio   ") + lrPlus,
            QStringLiteral("Negative Likelihood Ratio     ") + Text(lrMinus)};
}

struct Case
{
    const char *label;
    // Typed text and printed text can differ: an empty cell prints 0, 2.25 prints 2, and 7.75
    // prints 8.
    const char *counts[4];   // TN (4,1), FN (4,2), FP (5,1), TP (5,2); nullptr: empty
    const char *printed[4];  // the same counts in the report's table
    // The totals are listed in the order the run writes them, which is the order of cellOrder in
    // the test.
    const char *totals[5];   // (6,1) D-, (4,3) T-, (6,2) D+, (5,3) T+, (6,3) N
    const char *measures[4]; // sensitivity, specificity, PPV, NPV
    const char *lrPlus;      // as printed after its label, padding included
    const char *lrMinus;
    QStringList messages;
};

TEST(DiagnosticAccuracy, Tables_give_totals_report_result_box_and_messages)
{
    // For 80, 10, 20, 90: sensitivity is 90/100 = 0.900, specificity 80/100 = 0.800, PPV 90/110 =
    // 0.818, NPV 80/90 = 0.889, LR+ 0.9/0.2 = 4.500, and LR− 0.1/0.8 = 0.125. In the fractions
    // case, specificity 2.25/10 = 0.225 gives LR+ = 1/0.775 = 1.290, while FN 0 makes sensitivity
    // 1.
    const Case cases[] = {
        {"LR+ of 5 characters", {"80", "10", "20", "90"}, {"80", "10", "20", "90"}, {"100", "90", "100", "110", "200"},
         {"0.900", "0.800", "0.818", "0.889"}, "  4.500", "0.125", {}},
        {"LR+ of 6 characters", {"95", "10", "5", "90"}, {"95", "10", "5", "90"}, {"100", "105", "100", "95", "200"},
         {"0.900", "0.950", "0.947", "0.905"}, " 18.000", "0.105", {}},
        {"specificity 1", {"80", "10", nullptr, "90"}, {"80", "10", "0", "90"}, {"80", "90", "100", "90", "180"},
         {"0.900", "1.000", "1.000", "0.889"}, "unk", "0.100", {PositiveMessage}},
        {"sensitivity 0", {"80", "10", "20", "0"}, {"80", "10", "20", "0"}, {"100", "90", "10", "20", "110"},
         {"0.000", "0.800", "0.000", "0.889"}, "unk", "1.250", {PositiveMessage}},
        {"sensitivity and specificity 1", {"80", "0", "0", "90"}, {"80", "0", "0", "90"}, {"80", "80", "90", "90", "170"},
         {"1.000", "1.000", "1.000", "1.000"}, "unk", "unk", {PositiveMessage, NegativeMessage}},
        {"sensitivity 1 alone", {"80", "0", "20", "90"}, {"80", "0", "20", "90"}, {"100", "80", "90", "110", "190"},
         {"1.000", "0.800", "0.818", "1.000"}, "  5.000", "unk", {NegativeMessage}},
        // Nothing to divide: every measure is undefined and none is refused.
        {"empty table", {nullptr, nullptr, nullptr, nullptr}, {"0", "0", "0", "0"}, {"0", "0", "0", "0", "0"},
         {"NaN", "NaN", "NaN", "NaN"}, "NaN", "NaN", {}},
        // Any number is taken as typed; text counts as 0.
        {"fractions and text", {"2.25", "abc", "7.75", "10"}, {"2", "0", "8", "10"}, {"10", "2", "10", "18", "20"},
         {"1.000", "0.225", "0.563", "1.000"}, "  1.290", "unk", {NegativeMessage}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness host;
        TypeTable(host, c.counts[0], c.counts[1], c.counts[2], c.counts[3]);
        host.Run(ProcDiagnosticAccuracy);

        // The five totals are written first, then the two "Total" labels. The whole sequence must
        // match, so the count and order of writes are both checked.
        const std::vector<std::array<int, 2>> cellOrder = {{6, 1}, {4, 3}, {6, 2}, {5, 3}, {6, 3}, {3, 3}, {6, 0}};
        EXPECT_EQ(host.written, cellOrder);
        // Only the first five cells hold numbers; the two label cells are checked separately
        // below.
        for (size_t i = 0; i < 5; ++i)
            EXPECT_EQ(host.GridCell(cellOrder[i][0], cellOrder[i][1]), Text(c.totals[i])) << i;
        EXPECT_EQ(host.GridCell(3, 3), QStringLiteral("Total"));
        EXPECT_EQ(host.GridCell(6, 0), QStringLiteral("Total"));

        const char *const *shown = c.printed;
        const QString border = QStringLiteral("            +--------------+--------------+");
        const QStringList measures = MeasureLines(c.measures[0], c.measures[1], c.measures[2], c.measures[3],
                                                  Text(c.lrPlus), c.lrMinus);
        const QString report
            = Lines(QStringList{QStringLiteral("Diagnostic Accuracy"), QString(81, u'_'), {}, {},
                                QStringLiteral("                      Known Status"),
                                QStringLiteral("Test Result |   ") + QStringLiteral("    D-    ") + QStringLiteral(" |   ")
                                    + QStringLiteral("    D+    ") + QStringLiteral(" |   ")
                                    + QStringLiteral("     Total"),
                                border, TableLine("T-", shown[0], shown[1], c.totals[1]), border,
                                TableLine("T+", shown[2], shown[3], c.totals[3]), border + QString(14, u'-'),
                                TableLine("Total", c.totals[0], c.totals[2], c.totals[4]), {}, {}}
                    + measures + QStringList{{}, {}, {}, QStringLiteral("Notes"), QString(30, u'_'), {}});
        EXPECT_EQ(Shared().OutputText, report);
        EXPECT_EQ(host.output, report);
        EXPECT_EQ(report.split(u'\n')[23], QStringLiteral("Notes"));
        // The result box repeats only the six measure lines, under the title and one blank line.
        EXPECT_EQ(host.resultBoxText, QStringLiteral("Diagnostic Accuracy\n\n") + Lines(measures));
        ASSERT_EQ(host.log.size(), 1u);
        EXPECT_EQ(host.log[0].title, QStringLiteral("Accuracy"));
        EXPECT_EQ(host.log[0].text, report);
        EXPECT_EQ(host.messages, c.messages);
        EXPECT_TRUE(host.resultBoxVisible);
        EXPECT_EQ(host.status, QStringLiteral("Ready- Results are available in the Output Viewer."));
    }
}

// Case one gives (1e12 + 1)/2, printed whole at 16 characters with no padding. Case two gives LR−
// = 1 × (1e14 + 1) / (1 × (1 + 1e14)) = 1. Both show that the ratios keep their leading digits
// when a rate sits just below 1.
TEST(DiagnosticAccuracy, Likelihood_ratios_keep_their_digits_when_a_rate_is_near_1)
{
    // Exact values by rational arithmetic: LR+ = TP (TN + FP) / (FP (FN + TP)),
    // LR- = FN (TN + FP) / (TN (FN + TP)).
    const struct {
        const char *label;
        const char *counts[4];  // TN, FN, FP, TP
        const char *lrPlus;     // as printed after its label, padding included
        const char *lrMinus;
    } cases[] = {
        // Specificity 1 - 1e-12: LR+ = 1000000000001 / 2.
        {"specificity near 1", {"1000000000000", "1", "1", "1"}, "500000000000.500", "0.500"},
        // Sensitivity 1 - 1e-14: LR- = 1.
        {"sensitivity near 1", {"1", "1", "100000000000000", "100000000000000"}, "  1.000", "1.000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness host;
        TypeTable(host, c.counts[0], c.counts[1], c.counts[2], c.counts[3]);
        host.Run(ProcDiagnosticAccuracy);
        const QStringList lines = Shared().OutputText.split(u'\n');
        // Asserting more than 20 lines makes indexes 18 and 19 safe to read.
        ASSERT_GT(lines.size(), 20);
        EXPECT_EQ(lines[18], QStringLiteral("Positive Likelihood Ratio   ") + Text(c.lrPlus));
        EXPECT_EQ(lines[19], QStringLiteral("Negative Likelihood Ratio     ") + Text(c.lrMinus));
        EXPECT_TRUE(host.messages.isEmpty());
    }
}

TEST(DiagnosticAccuracy, Table_lines_put_their_bars_in_columns_13_28_and_43)
{
    RunHarness host;
    TypeTable(host, "80", "10", "20", "90");
    host.Run(ProcDiagnosticAccuracy);
    const QStringList lines = Shared().OutputText.split(u'\n');
    for (int line : {6, 8, 10, 12}) {
        const QString &text = lines[line - 1];
        EXPECT_EQ(text.mid(12, 1), QStringLiteral("|")) << line;
        EXPECT_EQ(text.mid(27, 1), QStringLiteral("|")) << line;
        EXPECT_EQ(text.mid(42, 1), QStringLiteral("|")) << line;
    }
    // The measures end in column 35, LR+ included.
    for (int line = 15; line <= 20; ++line)
        EXPECT_EQ(lines[line - 1].size(), 35) << line;
}

TEST(DiagnosticAccuracy, Counts_keep_no_decimals_while_small_values_is_set)
{
    RunHarness host;
    // The count fields and measures below keep the same decimals as without SmallValues, and the
    // run leaves the setting at 1.
    Shared().SmallValues = 1;
    TypeTable(host, "80", "10", "20", "90");
    host.Run(ProcDiagnosticAccuracy);
    const QStringList lines = Shared().OutputText.split(u'\n');
    EXPECT_EQ(lines[7], QStringLiteral("         T- |           80 |           10 |           90"));
    EXPECT_EQ(lines[14], QStringLiteral("Sensitivity                   0.900"));
    EXPECT_EQ(Shared().SmallValues, 1);
}

}  // namespace
}  // namespace veltrona
