/*
 * Checks the queuing tool at two levels. First, the functions QueueMeasuresOf, IsExplosiveQueue,
 * QueueFactorial and FormatHoursMinutes are checked against hand-derived values. Second, whole
 * runs of ToolQueuing go through the DecisionRunTest fixture. The run tests fill the tab's three
 * fields (arrival rate, service rate, servers) with LoadQueuingExample or SetFields and call Run.
 * They then compare the shared output, status line and log with fixture files or literal texts.
 * LoadQueuingExample also leaves the example's problem text pending: a normal run prints it once,
 * an explosive report never shows it, and a refused run leaves it pending.
 */
#include "decision_tools/QueuingAnalysis.h"

#include "DecisionRunTest.h"
#include "PrintTo.h"
#include "decision_tools/DecisionNumbers.h"
#include "decision_tools/DecisionToolState.h"
#include "output/OutputState.h"

#include <cmath>

using namespace veltrona;
using veltrona::testing::DecisionFixture;
using veltrona::testing::DecisionRunTest;

namespace {

// Rounds to three decimals with the report's own formatter and trims its padding. The expected
// strings therefore carry thousands separators as the report does (1959.278 reads "1,959.278") but
// no column width.
QString Three(double value)
{
    return FormatFixedWidth(value, 3, 0).trimmed();
}

TEST(QueueMeasures, single_and_multi_server_queues_against_the_erlang_formulas)
{
    // Expected values from exact rational arithmetic of the M/M/k formulas,
    // and for the largest queues from the Erlang B recursion.
    struct Case
    {
        double lambda;
        double mu;
        int k;
        const char *W, *Wq, *L, *Lq, *P0, *p;
    };
    // Worked check of the first row, M/M/1 with rho = 10/12: p = 0.833, P0 = 1 - rho = 0.167, L =
    // rho/(1 - rho) = 5, Lq = rho^2/(1 - rho) = 4.167, W = L/lambda = 0.5 and Wq = Lq/lambda =
    // 0.417. In every row with servers, p is lambda/(k*mu), e.g. 10/24 = 0.417 for two servers.
    const Case cases[] = {
        {10, 12, 1, "0.500", "0.417", "5.000", "4.167", "0.167", "0.833"},
        {10, 12, 2, "0.101", "0.018", "1.008", "0.175", "0.412", "0.417"},
        {10, 12, 3, "0.086", "0.002", "0.856", "0.022", "0.432", "0.278"},
        // r^k and k! beyond the Double range: the scaled sums.
        {150, 1, 200, "1.000", "0.000", "150.000", "0.000", "0.000", "0.750"},
        {190, 1, 200, "1.037", "0.037", "196.940", "6.940", "0.000", "0.950"},
        {9990, 10, 1000, "0.196", "0.096", "1,959.278", "960.278", "0.000", "0.999"},
        {99999, 1, 100000, "1.996", "0.996", "199,602.572", "99,603.572", "0.000", "1.000"},
        // No arrivals: nobody waits, and a customer's time is the service.
        {0, 12, 1, "0.083", "0.000", "0.000", "0.000", "1.000", "0.000"},
        {0, 12, 2, "0.083", "0.000", "0.000", "0.000", "1.000", "0.000"},
        // No servers, reached with a negative arrival rate: only p.
        {-5, 10, 0, "0.000", "0.000", "0.000", "0.000", "0.000", "-0.500"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lambda << ", " << c.mu << ", " << c.k);
        // Every case is a stable queue, the zero-server row included, whose negative rate stays
        // below its zero capacity.
        ASSERT_FALSE(IsExplosiveQueue(c.lambda, c.mu, c.k));
        const QueueMeasures m = QueueMeasuresOf(c.lambda, c.mu, c.k);
        EXPECT_EQ(Three(m.W), c.W);
        EXPECT_EQ(Three(m.Wq), c.Wq);
        EXPECT_EQ(Three(m.L), c.L);
        EXPECT_EQ(Three(m.Lq), c.Lq);
        EXPECT_EQ(Three(m.P0), c.P0);
        EXPECT_EQ(Three(m.p), c.p);
    }
}

// Explosive means the arrival rate reaches k*mu. 24 equals 2*12, and with mu = 0 the capacity is
// 0, which 10 reaches. 23.9 stays below 24, and -1 stays below a zero capacity.
TEST(QueueMeasures, arrivals_reaching_the_capacity_are_explosive)
{
    EXPECT_TRUE(IsExplosiveQueue(24, 12, 2));  // exactly at capacity
    EXPECT_TRUE(IsExplosiveQueue(10, 0, 1));
    EXPECT_TRUE(IsExplosiveQueue(25, 12, 2));
    EXPECT_FALSE(IsExplosiveQueue(23.9, 12, 2));
    EXPECT_FALSE(IsExplosiveQueue(-1, 0, 1));
}

// 170! is about 7.3e306, just under the largest double, and 171! passes it. The plain product
// turns infinite there and stays infinite for every larger argument, which is why the large-k
// measures above cannot use it directly.
TEST(QueueFactorial, is_a_product_that_overflows_to_infinity_after_170)
{
    EXPECT_EQ(QueueFactorial(0), 1.0);
    EXPECT_EQ(QueueFactorial(1), 1.0);
    EXPECT_EQ(QueueFactorial(5), 120.0);
    EXPECT_TRUE(std::isfinite(QueueFactorial(170)));
    EXPECT_TRUE(std::isinf(QueueFactorial(171)));
    EXPECT_TRUE(std::isinf(QueueFactorial(100000)));
}

// Under an hour only minutes are printed; from an hour up, whole hours and the remaining minutes.
// Fractions are cut, not rounded: 0.0175 h is 1.05 minutes and shows 1. The indent is that many
// leading blanks.
TEST(FormatHoursMinutes, whole_hours_and_minutes_with_the_fractions_dropped)
{
    struct Case
    {
        double hours;
        int indent;
        const char *expected;
    };
    const Case cases[] = {
        {1.75, 3, "   1 Hrs + 45 Mins"},
        {2.0, 0, "2 Hrs + 0 Mins"},
        {0.5, 0, "30 Minutes"},
        {0.0175, 0, "1 Minutes"},
        {0.0, 3, "   0 Minutes"},
        // Beyond the 32-bit range the hours keep their digits.
        {3e9 + 0.5, 0, "3000000000 Hrs + 30 Mins"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(FormatHoursMinutes(c.hours, c.indent), QString::fromLatin1(c.expected));
    }
}

using QueuingRunTest = DecisionRunTest;

// The example's fields are 10 arrivals, 12 service rate and 1 server. The first run must match all
// three fixture texts and append exactly one log row.
TEST_F(QueuingRunTest, example_report_display_and_summary_match_the_fixture)
{
    LoadQueuingExample(tab);
    EXPECT_EQ(tab.fields[0], QStringLiteral("10"));
    EXPECT_EQ(tab.fields[1], QStringLiteral("12"));
    EXPECT_EQ(tab.fields[2], QStringLiteral("1"));
    EXPECT_EQ(*PendingProblemText(ToolQueuing), QueuingExampleProblem());

    Run(ToolQueuing);

    ExpectCompletedRun(ToolQueuing, DecisionFixture("QueuingExampleReport.txt"),
                       DecisionFixture("QueuingExampleDisplay.txt"), DecisionFixture("QueuingExampleSummary.txt"));
    EXPECT_EQ(log.rows.size(), 1);
    // Pins the W line to 77 characters, so a change in any column width of the report fails here
    // as well as in the fixture.
    EXPECT_EQ(ReportLine(QStringLiteral("Average time a customer spends in system  (W)")).size(), 54 + 10 + 13);

    // Two servers, now without the problem text.
    tab.fields[2] = QStringLiteral("2");
    Run(ToolQueuing);
    // The second run starts straight at the title, because the first run used up the pending
    // problem text.
    EXPECT_TRUE(Shared().OutputText.startsWith(QStringLiteral("Queuing Analysis\n")));
    // Wq = 0.018 hours is about 1.05 minutes, shown as 1 Minutes after the fraction is cut.
    EXPECT_EQ(ReportLine(QStringLiteral("Average waiting time")),
              QStringLiteral("Average waiting time per customer, before service (Wq)     0.018   1 Minutes"));
    EXPECT_EQ(ReportLine(QStringLiteral("Probability system is busy")),
              QStringLiteral("Probability system is busy (mean p)                        0.417"));
    EXPECT_EQ(ReportLine(QStringLiteral("Number of servers")),
              QStringLiteral("Number of servers (k)                                          2"));
    // Each completed run adds one log row.
    EXPECT_EQ(log.rows.size(), 2);
}

// Two inputs are explosive for different reasons: arrivals equal to capacity (24 = 2*12), and a
// zero service rate. The display is the report indented by three blanks. The summary puts the
// explanation on one line under 80 underscores.
TEST_F(QueuingRunTest, explosive_queue_reports_its_explanation_without_the_problem_text)
{
    const QString report = QStringLiteral(
        "Queuing Analysis\n"
        "------------------------------------------------------------------------------------\n"
        "\n"
        "This is an explosive Queue.  The average arrival rate \n"
        "must be less than the product of the number of \n"
        "servers times the average service rate.");
    const QString display = QStringLiteral(
        "   Queuing Analysis\n"
        "   ------------------------------------------------------------------------------------\n"
        "\n"
        "   This is an explosive Queue.  The average arrival rate \n"
        "   must be less than the product of the number of \n"
        "   servers times the average service rate.");
    const QString summary = QString(80, QLatin1Char('_')) + QStringLiteral(
        "\nThis is an explosive Queue.  The average arrival rate must be less than the product of the number of "
        "servers times the average service rate.");
    // LoadQueuingExample runs on each pass, so the problem text is pending again, yet the
    // explosive report must not show it.
    for (const auto &fields : {std::array<const char *, 3>{"24", "12", "2"}, {"10", "0", "1"}}) {
        SCOPED_TRACE(fields[0] + std::string(", ") + fields[1] + ", " + fields[2]);
        LoadQueuingExample(tab);
        SetFields({fields[0], fields[1], fields[2]});
        Run(ToolQueuing);
        ExpectCompletedRun(ToolQueuing, report, display, summary, ExplosiveQueueStatus);
    }
}

// 100001 servers is refused before any output: only the status line names the 100,000 limit, no
// log row is written, and the example's problem text stays pending.
TEST_F(QueuingRunTest, more_than_100000_servers_are_refused_on_the_status_line)
{
    LoadQueuingExample(tab);
    SetFields({"10", "12", "100001"});
    Run(ToolQueuing);
    EXPECT_TRUE(tab.status.contains(QStringLiteral("100,000"))) << tab.status.toStdString();
    EXPECT_TRUE(log.rows.isEmpty());
    EXPECT_TRUE(Shared().OutputText.isEmpty());
    EXPECT_EQ(*PendingProblemText(ToolQueuing), QueuingExampleProblem());

    // 100000 servers, exactly at the limit, is accepted, and the typed "99,000" is read as 99000.
    SetFields({"99,000", "1", "100000"});
    Run(ToolQueuing);
    EXPECT_EQ(tab.status, ResultsReadyText);
    EXPECT_EQ(ReportLine(QStringLiteral("Average number of customers in system")),
              QStringLiteral("Average number of customers in system (L)             99,000.081"));
}

}  // namespace
