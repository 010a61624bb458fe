#include "PrintTo.h"
#include "ReportLines.h"
#include "RunHarness.h"

#include "base/NumberText.h"
#include "base/SharedState.h"
#include "base/ToolbarPositions.h"
#include "procedures/ProcedureRunner.h"
#include "procedures/summary_tests/WeightedMean.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace veltrona {
namespace {

using testing::Lines;
using testing::RunHarness;

// The report down to the empty line under the unweighted mean: the result
// box's text.
QString Body(const QString &k, const QString &grand, const QString &count, const QString &unweighted)
{
    return Lines({QStringLiteral("Weighted Mean"), QString(81, u'_'), {}, {}, QStringLiteral("Number of Means  ") + k,
                  QStringLiteral("Grand Mean       ") + grand, QStringLiteral("Count (n)        ") + count, {},
                  QStringLiteral("Unweighted Mean  ") + unweighted, {}});
}

QString Report(const QString &body)
{
    return body + Lines({{}, {}, {}, QStringLiteral("Notes"), QString(30, u'_'), {}});
}

// (mean, count) typed into columns 1 and 2 of a row; nullptr leaves a cell
// empty.
struct Row
{
    int row;
    const char *mean;
    const char *count;
};

QString Text(const char *text)
{
    return text ? QString::fromLatin1(text) : QString();
}

TEST(WeightedMean, Groups_give_their_cells_report_and_result_box)
{
    const struct {
        const char *label;
        std::vector<Row> rows;
        const char *cells[4];  // (4, 5), (5, 5), (6, 5), (8, 5)
        const char *report[4];  // k, grand mean, count, unweighted mean
    } cases[] = {
        {"two groups", {{1, "10", "5"}, {2, "20", "15"}}, {"2", "17.5000", "20", "15.0000"},
         {"          2", "         17.5000", "         20", "         15.0000"}},
        // No digit before the point in the cells or the report.
        {"grand mean 0.25", {{1, "0.25", "4"}}, {"1", ".2500", "4", ".2500"},
         {"          1", "           .2500", "          4", "           .2500"}},
        {"grand mean -0.25", {{1, "-0.25", "2"}}, {"1", "-.2500", "2", "-.2500"},
         {"          1", "          -.2500", "          2", "          -.2500"}},
        // An empty or text mean skips its row, count and all; a mean with an
        // empty count is a group of weight 0.
        {"skipped rows",
         {{1, "abc", "10"}, {2, nullptr, "7"}, {3, "5", nullptr}, {4, "4", "2"}, {5, "12abc", "3"}},
         {"2", "4.0000", "2", "4.5000"},
         {"          2", "          4.0000", "          2", "          4.5000"}},
        // Every case row is read, gaps or not, down to RowLimit - 2; the row
        // below it is not.
        {"gaps", {{1, "10", "1"}, {700, "20", "1"}, {DefaultRowLimit - 2, "30", "1"}, {DefaultRowLimit - 1, "99", "9"}},
         {"3", "20.0000", "3", "20.0000"},
         {"          3", "         20.0000", "          3", "         20.0000"}},
        // Counts are used as typed; their sum prints whole, with its sign.
        {"fractional counts", {{1, "10", "0.4"}, {2, "20", "0.4"}}, {"2", "15.0000", "1", "15.0000"},
         {"          2", "         15.0000", "          1", "         15.0000"}},
        {"negative count", {{1, "10", "-3"}}, {"1", "10.0000", "-3", "10.0000"},
         {"          1", "         10.0000", "         -3", "         10.0000"}},
        // Nothing to divide by: the undefined means print as such.
        {"empty grid", {}, {"0", "NaN", "0", "NaN"},
         {"          0", "             NaN", "          0", "             NaN"}},
        {"no numeric mean", {{1, "x", "5"}}, {"0", "NaN", "0", "NaN"},
         {"          0", "             NaN", "          0", "             NaN"}},
        {"counts adding up to 0", {{1, "10", "5"}, {2, "20", "-5"}}, {"2", "-Inf", "0", "15.0000"},
         {"          2", "            -Inf", "          0", "         15.0000"}},
        {"all counts 0", {{1, "10", "0"}}, {"1", "NaN", "0", "10.0000"},
         {"          1", "             NaN", "          0", "         10.0000"}},
        // Counts whose sum is beyond the range still weight their means: the
        // grand mean of 1 and 2 with equal weights is 1.5; the count itself
        // is infinite.
        {"weights 1e308", {{1, "1", "1e308"}, {2, "2", "1e308"}}, {"2", "1.5000", "Inf", "1.5000"},
         {"          2", "          1.5000", "        Inf", "          1.5000"}},
        {"weights 1e308 and 3e307", {{1, "1", "1e308"}, {2, "2", "1e308"}, {3, "-4", "3e307"}},
         {"3", ".7826", "Inf", "-.3333"},
         {"          3", "           .7826", "        Inf", "          -.3333"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness host;
        for (const Row &row : c.rows) {
            host.SetGridCell(row.row, 1, Text(row.mean));
            host.SetGridCell(row.row, 2, Text(row.count));
        }
        host.Run(ProcWeightedMean);

        const std::vector<std::array<int, 2>> cellOrder = {{4, 5}, {5, 5}, {6, 5}, {8, 5}};
        EXPECT_EQ(host.written, cellOrder);
        for (size_t i = 0; i < cellOrder.size(); ++i)
            EXPECT_EQ(host.GridCell(cellOrder[i][0], cellOrder[i][1]), Text(c.cells[i])) << i;

        const QString body = Body(Text(c.report[0]), Text(c.report[1]), Text(c.report[2]), Text(c.report[3]));
        EXPECT_EQ(Shared().OutputText, Report(body));
        EXPECT_EQ(host.output, Report(body));
        EXPECT_EQ(host.resultBoxText, body);
        ASSERT_EQ(host.log.size(), 1u);
        EXPECT_EQ(host.log[0].title, QStringLiteral("Weighted Mean"));
        EXPECT_EQ(host.log[0].text, Report(body));
        EXPECT_FALSE(host.log[0].error);
        EXPECT_TRUE(host.messages.isEmpty());
    }
}

TEST(WeightedMean, Means_near_the_top_of_the_range_keep_their_grand_mean)
{
    // Products and sums beyond the range: the grand mean of 1e300 and 3e300
    // weighted 1e9 and 3e9 is 2.5e300, their plain mean 2e300.
    RunHarness host;
    host.SetGridCell(1, 1, QStringLiteral("1e300"));
    host.SetGridCell(1, 2, QStringLiteral("1e9"));
    host.SetGridCell(2, 1, QStringLiteral("3e300"));
    host.SetGridCell(2, 2, QStringLiteral("3e9"));
    host.Run(ProcWeightedMean);
    const QString body = Body(QStringLiteral("          2"), QStringLiteral("        2.5e+300"),
                              QStringLiteral(" 4000000000"), QStringLiteral("          2e+300"));
    EXPECT_EQ(Shared().OutputText, Report(body));
    EXPECT_EQ(TextToNumber(host.GridCell(5, 5)), 2.5e300);
}

TEST(WeightedMean, Finishes_as_an_observation_procedure)
{
    RunHarness host;
    host.SetGridCell(1, 1, QStringLiteral("10"));
    host.SetGridCell(1, 2, QStringLiteral("5"));
    host.Run(ProcWeightedMean);
    EXPECT_EQ(host.status, QStringLiteral("Ready- Results are available in the Output Viewer."));
    EXPECT_FALSE(host.resultBoxVisible);
    EXPECT_EQ(host.Toolbar(ToolbarPositions::Save), 1);
    EXPECT_EQ(host.Toolbar(ToolbarPositions::Copy), 1);
    EXPECT_TRUE(Shared().SummaryText.isEmpty());  // the log took it
    EXPECT_EQ(RunFunctionFor(ProcWeightedMean), &RunWeightedMean);
}

TEST(WeightedMean, Small_values_widen_the_report_but_not_the_cells)
{
    RunHarness host;
    // Descriptives on data whose mean is below 1 sets the switch.
    host.SetColumn(1, {QStringLiteral("0.2"), QStringLiteral("0.4")});
    host.Run(ProcDescriptives);
    ASSERT_EQ(Shared().SmallValues, 1);

    host.SetColumn(1, {QStringLiteral("10"), QStringLiteral("20")});
    host.SetColumn(2, {QStringLiteral("5"), QStringLiteral("15")});
    host.Run(ProcWeightedMean);
    const QString body = Body(QStringLiteral("          2"), QStringLiteral("      17.5000000"),
                              QStringLiteral("         20"), QStringLiteral("      15.0000000"));
    EXPECT_EQ(Shared().OutputText, Report(body));
    EXPECT_EQ(host.resultBoxText, body);
    EXPECT_EQ(host.GridCell(5, 5), QStringLiteral("17.5000"));
    EXPECT_EQ(host.GridCell(8, 5), QStringLiteral("15.0000"));
    EXPECT_EQ(Shared().SmallValues, 1);  // the run leaves the switch alone
}

}  // namespace
}  // namespace veltrona
