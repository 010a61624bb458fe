#include "decision_tools/PriceElasticity.h"

#include "DecisionRunTest.h"
#include "PrintTo.h"
#include "decision_tools/DecisionToolState.h"
#include "decision_tools/QueuingAnalysis.h"
#include "output/OutputState.h"

using namespace veltrona;
using veltrona::testing::DecisionFixture;
using veltrona::testing::DecisionRunTest;

namespace {

const QString NoEquilibrium = QStringLiteral("Breakeven Price Given Elasticity   <No Equilibrium Price>");

// The four cells of a row of the summary table.
QStringList Cells(const QString &row)
{
    QStringList cells;
    for (int i = 0; i < 4; ++i)
        cells << row.mid(16 + 17 * i, 15).trimmed();
    return cells;
}

TEST(PriceStep, bands_by_the_current_price_with_strict_bounds)
{
    const std::pair<double, double> cases[] = {
        {-5, 0.01},        {9.99, 0.01},       {10, 1},           {99.99, 1},
        {100, 10},         {9999, 10},         {10000, 100},      {99999, 100},
        {100000, 10000},   {999999, 10000},    {1000000, 100000}, {10000000, 1000000},
        {100000000, 10000000}, {999999999, 10000000}, {1000000000, 0}, {1e15, 0},
    };
    for (const auto &[price, step] : cases) {
        SCOPED_TRACE(price);
        EXPECT_EQ(PriceStep(price), step);
    }
}

TEST(SearchBreakeven, a_step_of_0_tries_the_current_price_again_and_again)
{
    // Revenue 10 x 2,000,000,000 covers a fixed cost of 1,000,000,000.
    BreakevenSearch search = SearchBreakeven(2e9, 10, -0.5, 1e9, 0, 0);
    EXPECT_TRUE(search.found);
    EXPECT_EQ(search.steps, 1);
    EXPECT_EQ(search.price, 2e9);
    EXPECT_EQ(search.demand, 10);

    search = SearchBreakeven(2e9, 10, -0.5, 1e11, 0, 0);
    EXPECT_FALSE(search.found);
    EXPECT_EQ(search.steps, MaxBreakevenSteps);
    EXPECT_EQ(search.price, 2e9);
}

TEST(SearchBreakeven, starts_one_step_above_a_price_that_already_covers_the_costs)
{
    const BreakevenSearch search = SearchBreakeven(5, 100, -0.5, 10, 1, 0.01);
    EXPECT_TRUE(search.found);
    EXPECT_EQ(search.steps, 1);
    EXPECT_EQ(search.price, 5.01);
}

using PriceElasticityRunTest = DecisionRunTest;

TEST_F(PriceElasticityRunTest, example_report_summary_and_fields_match_the_fixture)
{
    LoadPriceElasticityExample(tab);
    EXPECT_EQ(QStringList(tab.fields.begin(), tab.fields.begin() + 7),
              (QStringList{"0.35", "0.50", "0.75", "1262080", "1088000", "816000", "0"}));
    EXPECT_EQ(*PendingProblemText(ToolPriceElasticity), PriceElasticityExampleProblem());

    Run(ToolPriceElasticity);

    const QString report = DecisionFixture("PriceElasticityExampleReport.txt");
    ASSERT_FALSE(report.isEmpty());
    EXPECT_EQ(Shared().OutputText, report);
    EXPECT_EQ(log.output, report);
    EXPECT_EQ(tab.display, report);
    EXPECT_EQ(tab.summary, DecisionFixture("PriceElasticityExampleSummary.txt"));
    EXPECT_EQ(tab.summaryVisible, true);
    EXPECT_EQ(tab.status, ResultsReadyText);
    EXPECT_EQ(QStringList(tab.fields.begin(), tab.fields.begin() + 7),
              (QStringList{"0.35", "0.50", "0.75", "1,262,080", "1,088,000", "816,000.00", "0.00"}));
    ASSERT_EQ(log.rows.size(), 1);
    EXPECT_EQ(log.rows[0].title, QStringLiteral("Price Elasticity"));
    EXPECT_TRUE(PendingProblemText(ToolPriceElasticity)->isEmpty());
    EXPECT_EQ(Cells(ReportLine(QStringLiteral("Net Revenue"))),
              (QStringList{"-374,272.00", "-272,000.00", "-137,007.41", "488.29"}));

    // The rewritten fields read back as the same numbers.
    Run(ToolPriceElasticity);
    EXPECT_EQ(Shared().OutputText, report.mid(PriceElasticityExampleProblem().size()));
}

TEST_F(PriceElasticityRunTest, an_empty_required_field_changes_nothing_at_all)
{
    for (int empty = 0; empty < 6; ++empty) {
        SCOPED_TRACE(empty);
        LoadPriceElasticityExample(tab);
        tab.fields[size_t(empty)].clear();
        const int writes = tab.fieldWrites;
        Run(ToolPriceElasticity);
        EXPECT_EQ(tab.fieldWrites, writes);
        EXPECT_TRUE(tab.display.isNull());
        EXPECT_TRUE(tab.status.isNull());
        EXPECT_FALSE(tab.summaryVisible);
        EXPECT_TRUE(log.rows.isEmpty());
        EXPECT_EQ(*PendingProblemText(ToolPriceElasticity), PriceElasticityExampleProblem());
    }
}

TEST_F(PriceElasticityRunTest, an_empty_unit_cost_counts_as_0_and_reads_back_0_00)
{
    LoadPriceElasticityExample(tab);
    tab.fields[6].clear();
    Run(ToolPriceElasticity);
    EXPECT_EQ(tab.fields[6], QStringLiteral("0.00"));
    EXPECT_EQ(log.rows.size(), 1);
    EXPECT_EQ(ReportLine(QStringLiteral("Breakeven Price")),
              QStringLiteral("Breakeven Price Given Elasticity              1.09"));
}

TEST_F(PriceElasticityRunTest, elasticity_of_exactly_1_projects_demand_rising_with_the_price)
{
    // dQ and dP are the same ratio: E is exactly 1 and the factor +1.
    SetFields({"1", "2", "3", "2", "1", "0", "0"});
    Run(ToolPriceElasticity);
    EXPECT_EQ(ReportLine(QStringLiteral("Price Elasticity  ")),
              QStringLiteral("Price Elasticity                             1.000"));
    // Qn = 1 + 1 x |3 - 2| / 2.5.
    EXPECT_EQ(Cells(ReportLine(QStringLiteral("Demand (n)")))[2], QStringLiteral("1"));
    EXPECT_EQ(Cells(ReportLine(QStringLiteral("Total Revenue")))[2], QStringLiteral("4.20"));

    // Just below 1 the factor is negative and the demand falls.
    SetFields({"1", "2", "3", "1.999", "1", "0", "0"});
    Run(ToolPriceElasticity);
    EXPECT_EQ(Cells(ReportLine(QStringLiteral("Total Revenue")))[2], QStringLiteral("1.80"));
}

TEST_F(PriceElasticityRunTest, equal_prices_give_no_equilibrium_without_a_search)
{
    SetFields({"0.50", "0.50", "0.75", "1262080", "1088000", "816000", "0"});
    Run(ToolPriceElasticity);
    EXPECT_EQ(ReportLine(QStringLiteral("Breakeven Price")), NoEquilibrium);
    EXPECT_EQ(ReportLine(QStringLiteral("Iterations")),
              QStringLiteral("Iterations                                       0"));
    EXPECT_TRUE(tab.summary.endsWith(QLatin1Char('\n') + NoEquilibrium));
    // The breakeven column keeps the current condition.
    EXPECT_EQ(Cells(ReportLine(QStringLiteral("Price  ")))[3], QStringLiteral("0.50"));
    EXPECT_EQ(Cells(ReportLine(QStringLiteral("Demand (n)")))[3], QStringLiteral("1,088,000"));
    EXPECT_EQ(log.rows.size(), 1);
    EXPECT_EQ(tab.status, ResultsReadyText);
}

TEST_F(PriceElasticityRunTest, no_equilibrium_within_the_limit_shows_the_last_price_tried)
{
    // A fixed cost no price up to 100,005 covers.
    SetFields({"4", "5", "6", "110", "100", "1e15", "0"});
    Run(ToolPriceElasticity);
    EXPECT_EQ(ReportLine(QStringLiteral("Iterations")),
              QStringLiteral("Iterations                              10,000,000"));
    EXPECT_EQ(ReportLine(QStringLiteral("Breakeven Price")), NoEquilibrium);
    EXPECT_TRUE(tab.summary.endsWith(QLatin1Char('\n') + NoEquilibrium));
    EXPECT_EQ(Cells(ReportLine(QStringLiteral("Price  ")))[3], QStringLiteral("100,005.00"));
    EXPECT_EQ(log.rows.size(), 1);
}

TEST_F(PriceElasticityRunTest, a_revenue_that_is_no_finite_number_ends_the_search_without_equilibrium)
{
    // Revenue 1e308 x 2.01 overflows at the first price tried.
    SetFields({"1", "2", "3", "1e308", "1e308", "0", "0"});
    Run(ToolPriceElasticity);
    EXPECT_EQ(ReportLine(QStringLiteral("Iterations")),
              QStringLiteral("Iterations                                       1"));
    EXPECT_EQ(ReportLine(QStringLiteral("Breakeven Price")), NoEquilibrium);
    EXPECT_EQ(log.rows.size(), 1);
}

TEST_F(PriceElasticityRunTest, each_calculator_uses_only_its_own_pending_problem_text)
{
    LoadDecisionToolExample(ToolQueuing, tab);
    LoadPriceElasticityExample(tab);
    LoadPriceElasticityExample(tab);
    Run(ToolPriceElasticity);
    EXPECT_TRUE(Shared().OutputText.startsWith(PriceElasticityExampleProblem() + QStringLiteral("Price Elasticity")));
    EXPECT_FALSE(Shared().OutputText.contains(QStringLiteral("help center")));
    EXPECT_EQ(*PendingProblemText(ToolQueuing), QueuingExampleProblem());
    SetFields({"10", "12", "1"});
    Run(ToolQueuing);
    EXPECT_TRUE(Shared().OutputText.startsWith(QueuingExampleProblem() + QStringLiteral("Queuing Analysis\n")));
    EXPECT_TRUE(PendingProblemText(ToolQueuing)->isEmpty());
}

}  // namespace
