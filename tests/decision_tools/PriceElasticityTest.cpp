/*
 * Tests the price elasticity calculator: PriceStep's price bands, and SearchBreakeven with a zero
 * step, at its step limit and with subnormal inputs. Full runs go through DecisionRunTest and
 * check the report, the summary, the rewritten fields and the log rows. Report lines are found by
 * their leading text and split by Cells into four fixed-width cells. The last test checks that
 * examples loaded for two tools keep their pending problem texts apart, and that each run uses
 * only its own.
 */
#include "decision_tools/PriceElasticity.h"

#include "DecisionRunTest.h"
#include "PrintTo.h"
#include "decision_tools/DecisionToolState.h"
#include "decision_tools/QueuingAnalysis.h"
#include "output/OutputState.h"

#include <cmath>

using namespace veltrona;
using veltrona::testing::DecisionFixture;
using veltrona::testing::DecisionRunTest;

namespace {

// The expected report line, and the last summary line, when the search finds no price that covers
// the costs.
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
    // Each pair is a price and its expected step, with pairs such as 9.99/10 on both sides of each
    // band edge; a negative price gets 0.01, and from 1,000,000,000 up the step is 0.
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

    // Revenue of 10 x 2e9 = 2e10 never reaches 1e11, and a zero step retries the same price until
    // MaxBreakevenSteps, leaving the price unchanged.
    search = SearchBreakeven(2e9, 10, -0.5, 1e11, 0, 0);
    EXPECT_FALSE(search.found);
    EXPECT_EQ(search.steps, MaxBreakevenSteps);
    EXPECT_EQ(search.price, 2e9);
}

TEST(SearchBreakeven, starts_one_step_above_a_price_that_already_covers_the_costs)
{
    // Revenue at price 5 is 500, which already beats the fixed cost of 10 plus unit costs of 100,
    // yet the first price tried is 5.01, one 0.01 step higher.
    const BreakevenSearch search = SearchBreakeven(5, 100, -0.5, 10, 1, 0.01);
    EXPECT_TRUE(search.found);
    EXPECT_EQ(search.steps, 1);
    EXPECT_EQ(search.price, 5.01);
}

TEST(SearchBreakeven, demands_and_costs_below_the_normal_range_find_what_their_scaled_copies_find)
{
    // Demand and fixed cost scaled by a power of two down to the subnormal
    // range: net revenue scales with them, so the same prices are tried and
    // the same one is found, with its demand scaled alike.
    const struct {
        const char *label;
        double price, demand, factor, fixedCost, unitCost, step;
        int scale;
    } cases[] = {
        {"subnormal demand, breakeven at the unit cost", 1, 1, -0.5, 0, 2, 0.01, -1040},
        {"subnormal demand slope and fixed cost", 5, 1, 1e-20, 10, 1, 0.01, -1030},
        {"elastic demand", 50, 3, 1.5, 100, 10, 1, -1060},
        {"no equilibrium", 5, 1, -0.5, 1e6, 0, 0.01, -1040},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        const BreakevenSearch plain = SearchBreakeven(c.price, c.demand, c.factor, c.fixedCost, c.unitCost, c.step);
        // The tiny copy divides demand and fixed cost by 2 to the power -scale; its demand is
        // scaled back before the comparison.
        const BreakevenSearch tiny = SearchBreakeven(c.price, std::ldexp(c.demand, c.scale), c.factor,
                                                     std::ldexp(c.fixedCost, c.scale), c.unitCost, c.step);
        EXPECT_EQ(tiny.found, plain.found);
        EXPECT_EQ(tiny.steps, plain.steps);
        EXPECT_EQ(tiny.price, plain.price);
        // Subnormal values keep fewer significant bits, so demand is compared within a relative
        // tolerance of 1e-5.
        EXPECT_NEAR(std::ldexp(tiny.demand, -c.scale), plain.demand, 1e-5 * std::fabs(plain.demand));
    }
}

using PriceElasticityRunTest = DecisionRunTest;

TEST_F(PriceElasticityRunTest, example_report_summary_and_fields_match_the_fixture)
{
    LoadPriceElasticityExample(tab);
    // The example loads raw texts; after the run the counts gain thousands separators and the
    // costs two decimals.
    EXPECT_EQ(QStringList(tab.fields.begin(), tab.fields.begin() + 7),
              (QStringList{"0.35", "0.50", "0.75", "1262080", "1088000", "816000", "0"}));
    EXPECT_EQ(*PendingProblemText(ToolPriceElasticity), PriceElasticityExampleProblem());

    Run(ToolPriceElasticity);

    const QString report = DecisionFixture("PriceElasticityExampleReport.txt");
    ExpectCompletedRun(ToolPriceElasticity, report, report, DecisionFixture("PriceElasticityExampleSummary.txt"));
    EXPECT_EQ(QStringList(tab.fields.begin(), tab.fields.begin() + 7),
              (QStringList{"0.35", "0.50", "0.75", "1,262,080", "1,088,000", "816,000.00", "0.00"}));
    EXPECT_EQ(log.rows.size(), 1);
    EXPECT_EQ(Cells(ReportLine(QStringLiteral("Net Revenue"))),
              (QStringList{"-374,272.00", "-272,000.00", "-137,007.41", "488.29"}));

    // The rewritten fields read back as the same numbers.
    Run(ToolPriceElasticity);
    // The first run used up the pending problem text, so this output must equal the report without
    // that leading text.
    EXPECT_EQ(Shared().OutputText, report.mid(PriceElasticityExampleProblem().size()));
}

TEST_F(PriceElasticityRunTest, an_empty_unit_cost_counts_as_0_and_reads_back_0_00)
{
    LoadPriceElasticityExample(tab);
    tab.fields[6].clear();
    Run(ToolPriceElasticity);
    // The cleared unit cost is written back in the same two-decimal form as the other cost field.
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
    // 4.20 is the new price 3 times the projected demand of 1.4; the demand cell shows that demand
    // rounded to 1.
    EXPECT_EQ(Cells(ReportLine(QStringLiteral("Total Revenue")))[2], QStringLiteral("4.20"));

    // Just below 1 the factor is negative and the demand falls.
    SetFields({"1", "2", "3", "1.999", "1", "0", "0"});
    Run(ToolPriceElasticity);
    // 1.80 is 3 times a demand of about 0.6, the 1.4 case mirrored below the current demand of 1.
    EXPECT_EQ(Cells(ReportLine(QStringLiteral("Total Revenue")))[2], QStringLiteral("1.80"));
}

TEST_F(PriceElasticityRunTest, without_an_equilibrium_the_run_completes_with_no_breakeven_price)
{
    struct Case
    {
        const char *label;
        std::initializer_list<const char *> fields;
        const char *iterations;
        const char *breakevenPrice;
        const char *breakevenDemand;
    };
    const Case cases[] = {
        // Equal prices: no finite elasticity, no search; the breakeven
        // column keeps the current condition.
        {"equal prices", {"0.50", "0.50", "0.75", "1262080", "1088000", "816000", "0"}, "0", "0.50", "1,088,000"},
        // A fixed cost no price up to 100,005 covers: the last price tried.
        {"search limit", {"4", "5", "6", "110", "100", "1e15", "0"}, "10,000,000", "100,005.00", "14"},
        // Revenue 1e308 x 2.01 overflows at the first price tried.
        {"revenue overflows", {"1", "2", "3", "1e308", "1e308", "0", "0"}, "1", "2.01", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        // Each case must add exactly one log row, counted from the size before it runs.
        const qsizetype entries = log.rows.size();
        SetFields(c.fields);
        Run(ToolPriceElasticity);
        // The iteration count sits after column 40 of its report line.
        EXPECT_EQ(ReportLine(QStringLiteral("Iterations")).mid(40).trimmed(), QString::fromLatin1(c.iterations));
        EXPECT_EQ(ReportLine(QStringLiteral("Breakeven Price")), NoEquilibrium);
        EXPECT_TRUE(tab.summary.endsWith(QLatin1Char('\n') + NoEquilibrium));
        EXPECT_EQ(Cells(ReportLine(QStringLiteral("Price  ")))[3], QString::fromLatin1(c.breakevenPrice));
        // The overflow case has no demand to check, so its expectation is null.
        if (c.breakevenDemand) {
            EXPECT_EQ(Cells(ReportLine(QStringLiteral("Demand (n)")))[3], QString::fromLatin1(c.breakevenDemand));
        }
        EXPECT_EQ(log.rows.size(), entries + 1);
        EXPECT_EQ(tab.status, ResultsReadyText);
    }
}

TEST_F(PriceElasticityRunTest, each_calculator_uses_only_its_own_pending_problem_text)
{
    LoadDecisionToolExample(ToolQueuing, tab);
    // Loading the price example twice must leave its problem text in the output only once, while
    // the queuing text stays pending.
    LoadPriceElasticityExample(tab);
    LoadPriceElasticityExample(tab);
    Run(ToolPriceElasticity);
    EXPECT_TRUE(Shared().OutputText.startsWith(PriceElasticityExampleProblem() + QStringLiteral("Price Elasticity")));
    EXPECT_FALSE(Shared().OutputText.contains(QStringLiteral("help center")));
    EXPECT_EQ(*PendingProblemText(ToolQueuing), QueuingExampleProblem());
    SetFields({"10", "12", "1"});
    Run(ToolQueuing);
    EXPECT_TRUE(Shared().OutputText.startsWith(QueuingExampleProblem() + QStringLiteral("Queuing Analysis\n")));
    // The queuing run used up its own pending text.
    EXPECT_TRUE(PendingProblemText(ToolQueuing)->isEmpty());
}

}  // namespace
