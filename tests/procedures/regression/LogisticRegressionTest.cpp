#include "CaseName.h"
#include "PrintTo.h"
#include "RegressionReportTest.h"
#include "RunHarness.h"

#include "base/SharedState.h"
#include "examples/ExampleDataSets.h"
#include "grid/GridState.h"
#include "procedures/regression/LogisticRegression.h"
#include "procedures/regression/LogisticSeparation.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <QFile>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace veltrona {
namespace {

using testing::RunHarness;

// The example set: voting on income and years of education, 40 cases.
// Every figure agrees with an independent maximum-likelihood fit at the
// printed decimals; Income is rescaled by 10,000 for the fit.
const QString ExampleReport = QStringLiteral(
    "Logistic Regression \n"
    "_________________________________________________________________________________\n"
    "\n"
    "\n"
    "Dependent Y: Voted\n"
    "\n"
    "Cases with Y=0:    16     40.00%\n"
    "Cases with Y=1:    24     60.00%\n"
    "Total Cases:       40\n"
    "\n"
    "\n"
    "Explanatory Model\n"
    "\n"
    "Voted = Constant + Income + EduYrs + e\n"
    "\n"
    "\n"
    "Summary Statistics\n"
    "\n"
    "Variable             Min           Max        Median          Mean     Std. Dev.    \n"
    "--------------------------------------------------------------------------------\n"
    "Voted              0.000         1.000         1.000         0.600         0.496\n"
    "Income         23000.000     77000.000     51000.000     49890.000     15460.418\n"
    "EduYrs            12.000        18.000        16.000        15.250         2.250\n"
    "\n"
    "\n"
    "Model Fit Statistics\n"
    "\n"
    "Initial -2 Log Likelihood       53.841\n"
    "Model -2 Log Likelihood         23.009    Iteration (7)\n"
    "Cox + Snell Rsq                   .537\n"
    "McFadden Rsq                      .573\n"
    "Model Chi-Square                30.832    df 2    p< 0.0000\n"
    "\n"
    "\n"
    "Coefficients\n"
    "\n"
    "Variable            b Coeff.         SE         Wald         p <        OR        \n"
    "---------------------------------------------------------------------------\n"
    "Constant           -12.7174      4.8877       6.7699      0.0093\n"
    "Income                .0001       .0001       5.8938      0.0152     1.0001\n"
    "EduYrs                .4073       .3561       1.3082      0.2527     1.5028\n"
    "---------------------------------------------------------------------------\n"
    "\n"
    "\n"
    "Estimated Model\n"
    "\n"
    "Voted =   -12.7174 +    .0001(Income) +    .4073(EduYrs)\n"
    "\n"
    "Classification Table (.50 cutpoint)\n"
    "\n"
    "\n"
    "                    Predicted Y\n"
    "Observed Y          0          1       % Correct\n"
    "             +-----------+-----------+\n"
    "         0   |        14 |         2 |     87.50\n"
    "             +-----------+-----------+\n"
    "         1   |         1 |        23 |     95.83\n"
    "             +-----------+-----------+----------\n"
    "                                Total      92.50\n"
    "\n"
    "\n"
    "\n"
    "Notes\n"
    "______________________________\n"
    "\n");

class LogisticRegressionTest : public testing::RegressionReportTest
{
protected:
    // Y in column 1, the X variables in the columns after it.
    void SetCases(const QStringList &y, const std::vector<QStringList> &xs = {})
    {
        host.SetColumn(1, y);
        for (size_t j = 0; j < xs.size(); ++j)
            host.SetColumn(int(j) + 2, xs[j]);
    }

    // The lines of the report from the one after `heading` (after its
    // empty line when one follows), up to the next empty line.
    QStringList Block(const QString &heading) const
    {
        const QStringList lines = ReportLines();
        QStringList block;
        qsizetype i = lines.indexOf(heading);
        if (i < 0)
            return block;
        i += 1;
        if (i < lines.size() && lines[i].isEmpty())
            i += 1;
        for (; i < lines.size() && !lines[i].isEmpty(); ++i)
            block.append(lines[i]);
        return block;
    }

    // The coefficient rows, between the two rules of the table.
    QStringList CoefficientRows() const
    {
        const QString rule(75, u'-');
        QStringList rows = Block(rule);
        rows.removeAll(rule);
        return rows;
    }

    // The figure of a fit statistic line, as printed.
    QString Statistic(const QString &label) const { return ReportLine(label).mid(26, 12).trimmed(); }

    // A refused run leaves its error entry alone and keeps the last report.
    static void ExpectRefused(const RunHarness &grid, const QString &message)
    {
        ASSERT_EQ(grid.log.size(), 1u);
        EXPECT_EQ(grid.log[0].title, QStringLiteral("Logistic - Error"));
        EXPECT_EQ(grid.log[0].text, testing::ErrorEntryText(QStringLiteral("Logistic"), message));
        EXPECT_EQ(Shared().OutputText, QStringLiteral("the last report"));
        EXPECT_TRUE(Shared().LogisticMode);
        EXPECT_FALSE(Shared().ProcError);
    }
};

QStringList Texts(std::initializer_list<double> values)
{
    QStringList texts;
    for (double v : values)
        texts.append(QString::number(v));
    return texts;
}

QStringList Repeated(int count, const QString &text)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts.append(text);
    return texts;
}

// ---------------------------------------------------------------------------
// The runs

TEST_F(LogisticRegressionTest, The_example_gives_the_whole_report_under_Logistic)
{
    for (const ExampleWrite &w : ExampleDataSet(ProcLogisticRegression))
        host.SetGridCell(w.row, w.column, w.text);

    host.Run(ProcLogisticRegression);

    EXPECT_EQ(Shared().OutputText, ExampleReport);
    EXPECT_EQ(host.output, ExampleReport);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Logistic"));
    EXPECT_FALSE(host.log[0].error);
    EXPECT_TRUE(Shared().LogisticMode);
    EXPECT_FALSE(Shared().ProcError);
    EXPECT_FALSE(Shared().DispatchRun);
    EXPECT_EQ(host.GridCell(1, 4), QString());
}

TEST_F(LogisticRegressionTest, Refusals_add_an_error_entry_and_keep_the_last_report)
{
    const QString tooFew = QStringLiteral(
        "   Regression Comparison for Y = Voted\n"
        "\n"
        "   Procedure Aborted - There must be at least\n"
        "   two observations to run the procedure.");
    const QString underFive = QStringLiteral(
        "   Regression Comparison for Y = Voted\n"
        "\n"
        "   Procedure Aborted - There must be at least\n"
        "  five observations to run the procedure.");
    const QString notMoreThanK = QStringLiteral(
        "   Regression Comparison for Y = Voted\n"
        "\n"
        "   Regression requires that the number of\n"
        "   observations be greater than the number\n"
        "   of variables used in the model.");
    const QString coding = QStringLiteral(
        "   Logistic Regression Comparison for Y = Voted\n"
        "\n"
        "   Logistic regression assumes that the dependent\n"
        "   variable will be coded 1 for the response of \n"
        "   interest and the base comparison group will be\n"
        "   coded as 0.\n"
        "\n");
    const QString groups = QStringLiteral(
        "   There must also be at least k + 1 observations\n"
        "   in both the 1 and the 0 group.  See below: \n"
        "\n");
    const auto groupCounts = [](int k, int ones, int zeros) {
        return QStringLiteral("   k + 1: %1  (Minimum Obs required in each group)\n"
                              "   Y = 1: %2  Obs\n"
                              "   Y = 0: %3  Obs\n\n")
            .arg(k, 6)
            .arg(ones, 6)
            .arg(zeros, 6);
    };

    struct Case {
        const char *label;
        QStringList y;
        std::vector<QStringList> xs;
        QString message;
    };
    const QStringList ones15 = Repeated(15, "1");
    const Case cases[] = {
        {"no case", {}, {}, tooFew},
        {"one case", {"1"}, {{"2"}}, tooFew},
        {"two cases", {"1", "0"}, {}, underFive},
        {"four cases", {"1", "0", "1", "0"}, {{"1", "2", "3", "4"}}, underFive},
        {"five cases, four X",
         {"1", "0", "1", "0", "1"},
         {{"1", "2", "3", "4", "5"}, {"2", "2", "3", "1", "5"}, {"7", "2", "3", "4", "1"}, {"1", "9", "3", "4", "5"}},
         notMoreThanK},
        {"five cases, three X go on to the groups",
         {"1", "0", "1", "0", "1"},
         {{"1", "2", "3", "4", "5"}, {"2", "2", "3", "1", "5"}, {"7", "2", "3", "4", "1"}},
         coding + groups + groupCounts(4, 3, 2)},
        {"two X, a group of two",
         ones15 + QStringList{"0", "0"},
         {Texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}),
          Texts({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2})},
         coding + groups + groupCounts(3, 15, 2)},
        {"Y coded 1 and 2", Repeated(6, "1") + Repeated(6, "2"), {}, coding + groups + groupCounts(1, 6, 0)},
        {"Y 0, 1 and 2",
         Repeated(8, "0") + Repeated(8, "1") + Repeated(4, "2"),
         {},
         coding
             + QStringLiteral("   Every case must have Y = 0 or Y = 1.  See below:\n\n"
                              "   Y = 1:      8  Obs\n"
                              "   Y = 0:      8  Obs\n"
                              "   Other:      4  Obs\n\n")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness grid;
        SetNames({"Voted", "X1", "X2", "X3", "X4"});
        SetCases(c.y, c.xs);
        Shared().OutputText = QStringLiteral("the last report");
        Shared().LogisticMode = false;

        grid.Run(ProcLogisticRegression);

        ExpectRefused(grid, c.message);
        EXPECT_FALSE(Shared().DispatchRun);
    }
}

TEST_F(LogisticRegressionTest, Two_X_with_groups_of_three_are_fitted)
{
    SetNames({"Y", "A", "B"});
    SetCases({"1", "1", "1", "0", "0", "0", "1", "0"},
             {{"1", "2", "3", "4", "5", "6", "7", "8"}, {"3", "1", "4", "1", "5", "9", "2", "6"}});
    host.Run(ProcLogisticRegression);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("Logistic"));
}

// Fits whose figures come from an independent maximum-likelihood
// computation.
TEST_F(LogisticRegressionTest, Fits_agree_with_the_maximum_likelihood_estimates)
{
    struct Case {
        const char *label;
        QStringList y;
        QStringList x;  // empty: no X
        const char *model2LL;
        QStringList coefficientRows;
        QStringList fitLines = {};  // Cox + Snell to the chi-square; empty: not checked
    };
    QStringList minusOnes = Repeated(10, "-1");
    QStringList plusOnes = Repeated(10, "1");
    const Case cases[] = {
        // Coded -1 and +1: every case counts in every pass, the -1 cases
        // whose predictor is 0 included.
        {"X coded -1 and +1",
         Repeated(3, "1") + Repeated(7, "0") + Repeated(7, "1") + Repeated(3, "0"),
         minusOnes + plusOnes,
         "24.435",
         {"Constant              .0000       .4880       0.0000      1.0000",
          "X                     .8473       .4880       3.0152      0.0825     2.3333"}},
        // Large negative values are rescaled like positive ones.
        {"X of large negative values",
         {"0", "1", "0", "0", "1", "1", "0", "1", "1", "0", "1"},
         Texts({-100000, -110000, -120000, -130000, -140000, -150000, -160000, -170000, -180000, -190000, -200000}),
         "14.217",
         {}},
        // The constant alone: ln(24 / 16).
        {"no X", Repeated(16, "0") + Repeated(24, "1"), {}, "53.841",
         {"Constant              .4055       .3227       1.5783      0.2090"}},
        // One event in each group of four: the slope is 0 and the model's
        // -2LL equals the initial one, where rounding leaves it a hair above.
        {"equal event shares", {"1", "0", "0", "0", "1", "0", "0", "0"}, {"0", "0", "0", "0", "1", "1", "1", "1"},
         "8.997",
         {"Constant            -1.0986      1.1547       0.9052      0.3414",
          "X                     .0000      1.6330       0.0000      1.0000     1.0000"},
         {"Cox + Snell Rsq                   .000", "McFadden Rsq                      .000",
          "Model Chi-Square                  .000    df 1    p< 1.0000"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness grid;
        SetNames({"Y", "X"});
        SetCases(c.y, c.x.isEmpty() ? std::vector<QStringList>{} : std::vector<QStringList>{c.x});

        grid.Run(ProcLogisticRegression);

        ASSERT_EQ(grid.log.size(), 1u);
        EXPECT_EQ(grid.log[0].title, QStringLiteral("Logistic"));
        EXPECT_EQ(Statistic("Model -2 Log Likelihood"), QString::fromLatin1(c.model2LL));
        if (!c.coefficientRows.isEmpty()) {
            EXPECT_EQ(CoefficientRows(), c.coefficientRows);
        }
        if (!c.fitLines.isEmpty()) {
            EXPECT_EQ((QStringList{ReportLine("Cox + Snell"), ReportLine("McFadden"), ReportLine("Model Chi-Square")}),
                      c.fitLines);
        }
    }
}

// The texts f(1) .. f(n).
template <typename F>
QStringList Series(int n, F f)
{
    QStringList texts;
    for (qint64 i = 1; i <= n; ++i)
        texts.append(f(i));
    return texts;
}

QString Outcome(bool one)
{
    return one ? QStringLiteral("1") : QStringLiteral("0");
}

// A data file of the fixtures: tab-separated, a line of names, then one
// case a line, Y first.
struct FixtureCases {
    QStringList y;
    std::vector<QStringList> xs;
};

FixtureCases ReadFixture(const char *name)
{
    FixtureCases cases;
    QFile file(QStringLiteral(REGRESSION_FIXTURES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << name;
        return cases;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines[i].trimmed().split(u'\t');
        cases.y.append(cells[0]);
        cases.xs.resize(size_t(cells.size() - 1));
        for (qsizetype j = 1; j < cells.size(); ++j)
            cases.xs[size_t(j - 1)].append(cells[j]);
    }
    return cases;
}

// The figures of a coefficient row: b, SE, Wald, p and, but for the
// constant, the odds ratio.
struct RowFigures {
    double b;
    double se;
    double wald;
    double p;
    double oddsRatio;
};

// Large values, values far from 0 with a small spread, mixed scales and
// rare events: every printed figure is that of the converged fit.
TEST_F(LogisticRegressionTest, Hard_data_print_the_figures_of_the_converged_fit)
{
    // The X of large values about 0, and the same in thousands.
    const QStringList yAbout0{"0", "0", "0", "1", "0", "0", "1", "0", "1", "0",
                              "1", "1", "0", "1", "0", "1", "1", "1", "0", "1"};
    const QStringList about0 = Series(20, [](qint64 i) { return QString::number(-95000 + 10000 * (i - 1)); });
    const QStringList about0InThousands = Series(20, [](qint64 i) { return QString::number(-95 + 10 * (i - 1)); });
    // 60 values spread over -120,000 .. 120,000.
    const auto thousands = [](qint64 i) { return -120 + (i * 7919) % 241; };
    const QStringList spread = Series(60, [&](qint64 i) { return QString::number(thousands(i) * 1000); });
    const QStringList ySpread =
        Series(60, [&](qint64 i) { return Outcome(thousands(i) + 3 * ((i * 104729) % 81 - 40) > 0); });
    // 300 deviations of -1.5 .. 1.5 in steps of .001 about an offset.
    const auto deviation = [](qint64 i) { return (i * 7919) % 3001 - 1500; };
    const QStringList yOffset =
        Series(300, [&](qint64 i) { return Outcome(2 * deviation(i) + 3 * ((i * 104729) % 2001 - 1000) > 0); });
    const auto offsetBy = [&](qint64 offset) {
        return Series(300, [&](qint64 i) { return QString::number((offset * 1000 + deviation(i)) / 1000.0, 'f', 3); });
    };
    // 12 events in 8,000 cases.
    const QStringList rare = Series(8000, [](qint64 i) { return QString::number((i * 6007) % 1000 / 100.0, 'f', 2); });
    const QStringList yRare = Series(8000, [](qint64 i) { return Outcome((i * 32452843) % 8000 < 12); });
    // An X in the millions beside one of tenths.
    const auto u = [](qint64 i) { return (i * 7919) % 1000; };
    const auto v = [](qint64 i) { return (i * 104729) % 1000; };
    const QStringList millions = Series(200, [&](qint64 i) { return QString::number(5000000 + 10 * u(i)); });
    const QStringList tenths = Series(200, [&](qint64 i) { return QString::number((v(i) - 500) / 1000.0, 'f', 3); });
    const QStringList yMixed =
        Series(200, [&](qint64 i) { return Outcome((u(i) - 500) + (v(i) - 500) + 3 * ((i * 31) % 401 - 200) > 0); });
    // Two events in 36 cases, most at one tied value: plain Newton steps
    // overshoot from the start and run away.
    const QStringList yTwoEvents = Repeated(29, "0") + QStringList{"1", "0", "0", "0", "0", "1", "0"};
    const QStringList tiedAtMinus8 = Texts({-8, -6.6875, -8, -7.1875, -5.3125, -8, -8, -8, -8, -8, -8, -8,
                                            -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8, -8,
                                            -8, -8, -5.5625, -5.5625, -5.0625, 6.625, -7.0625, -4.75, -2.4375, -0.125,
                                            2.1875, 4.5});
    // Three X of about 1000 +- 0.02, so nearly collinear that a search for
    // separation in double finds a direction that separates nothing; the
    // groups overlap and the maximum exists.
    const FixtureCases collinear = ReadFixture("overlap-on-collinear-x.txt");
    // Y on a year and its square, 2,001 cases: more than the default data
    // limit, with X so correlated that double does not give the figures.
    const FixtureCases yearAndSquare = ReadFixture("year-and-square-2001.txt");
    // 2,500 cases of X about 1e10 with a spread of 3: the constant needs 14
    // digits before the point.
    const FixtureCases farX = ReadFixture("far-x-2500.txt");
    constexpr double infinite = std::numeric_limits<double>::infinity();

    // From R 4.2.2 (the case of two events from a Newton fit in quadruple
    // precision, which gives glm's b -2.0992 and 0.5940, SE 1.4258 and
    // 0.3320, -2LL 5.067; the cases read from files from a Newton fit in
    // 50 digits on the values as read): glm(y ~ xc, family = binomial, control =
    // glm.control(epsilon = 1e-14, maxit = 100)) on the X centred about
    // their means (xc = x - mean(x)); the constant and its standard error
    // carried back to the X as entered through the whole covariance
    // (b0 = a - sum b mean, its variance J V J' with J the map from the
    // centred coefficients), Wald = (b / SE)^2, p = pchisq(Wald, 1, lower.tail
    // = FALSE), OR = exp(b); -2LL is the deviance. Printed to 12 significant
    // digits.
    struct Case {
        const char *label;
        QStringList y;
        std::vector<QStringList> xs;
        double model2LL;
        std::vector<RowFigures> rows;
    };
    const Case cases[] = {
        {"X of large values about 0", yAbout0, {about0}, 24.3751551562,
         {{1.09237340548e-16, 0.487780335051, 0, 1, 0},
          {1.53895767071e-05, 9.10773600021e-06, 2.85517335634, 0.0910804206163, 1.0000153897}}},
        {"the same X in thousands", yAbout0, {about0InThousands}, 24.3751551562,
         {{2.18249884981e-16, 0.487780335051, 0, 1, 0},
          {0.0153895767071, 0.00910773600021, 2.85517335634, 0.0910804206163, 1.01550860606}}},
        {"X spread over 240,000", ySpread, {spread}, 66.6231323873,
         {{-0.00565696961801, 0.299062959798, 0.000357801731749, 0.984908396634, 0},
          {1.75981704517e-05, 4.96718140241e-06, 12.5520597561, 0.000395769821513, 1.00001759833}}},
        {"X about 10,000", yOffset, {offsetBy(10000)}, 304.151207283,
         {{-17207.1186669, 1981.00223815, 75.4477643063, 3.75202835358e-18, 0},
          {1.72070326555, 0.198099576103, 75.4475034105, 3.75252415615e-18, 5.58845725206}}},
        {"X about 100,000", yOffset, {offsetBy(100000)}, 304.151207283,
         {{-172070.412566, 19809.9640828, 75.4475295348, 3.752474507e-18, 0},
          {1.72070326555, 0.198099576103, 75.4475034106, 3.75252415613e-18, 5.58845725207}}},
        {"X about 1,000,000", yOffset, {offsetBy(1000000)}, 304.151207283,
         {{-1720703.35156, 198099.582575, 75.4475060234, 3.7525191903e-18, 0},
          {1.72070326555, 0.198099576103, 75.4475034107, 3.7525241559e-18, 5.58845725209}}},
        {"X about 10,000,000", yOffset, {offsetBy(10000000)}, 304.151207284,
         {{-17207032.7436, 1980995.76776, 75.447503671, 3.75252366121e-18, 0},
          {1.72070326576, 0.198099576128, 75.4475034097, 3.75252415778e-18, 5.58845725326}}},
        {"12 events in 8,000 cases", yRare, {rare}, 177.279826952,
         {{-7.4811109968, 0.741822110214, 101.702739147, 6.45111086134e-24, 0},
          {0.172184289939, 0.107432083717, 2.56873349935, 0.108994963016, 1.18789673046}}},
        {"X in the millions beside X in tenths", yMixed, {millions, tenths}, 190.689672944,
         {{-2594.29834947, 386.86271557, 44.9703312611, 2.00042420955e-11, 0},
          {0.000518318937119, 7.7294116402e-05, 44.96776255, 2.00305002418e-11, 1.00051845329},
          {3.97088886976, 0.740706721931, 28.7397439205, 8.27871829235e-08, 53.0316481242}}},
        {"two events in 36 cases", yTwoEvents, {tiedAtMinus8}, 5.06685109742,
         {{-2.09920819930, 1.42581693952, 2.16762168900, 0.140944063469, 0},
          {0.594037947937, 0.332036460485, 3.20078738781, 0.0736028263106, 1.81128755355}}},
        {"groups that overlap on three nearly collinear X", collinear.y, collinear.xs, 15.9240597642,
         {{-106596.745226841, 193579.316784297, 0.303228476030375, 0.581865499584, 0},
          {5736.43372607370, 58800479.9570343, 9.51748539281e-9, 0.999922160297, infinite},
          {-11059.5740671404, 117600959.916314, 8.84412902168e-9, 0.999924964359, 0},
          {5429.73726908248, 58800479.9583848, 8.52699266490e-9, 0.99992632197, infinite}}},
        {"a year and its square in 2,001 cases", yearAndSquare.y, yearAndSquare.xs, 2650.03754924,
         {{8282.71663787835, 5838.45851315279, 2.01256173245658, 0.156001707122, 0},
          {-8.31112449187195, 5.80903112952504, 2.04697325181170, 0.152509122855, 0.000245767524336033},
          {0.00208466687652854, 0.00144492810656374, 2.08152127356659, 0.14909152289, 1.00208684130525}}},
        {"X about 1e10 in 2,500 cases", farX.y, farX.xs, 2485.60855607,
         {{-4095779745.21679165, 209350402.876098063, 382.759153948326, 3.12072654546e-85, 0},
          {0.409577974413083, 0.0209350402856881, 382.759153815626, 3.12072675306e-85, 1.50618200362018}}},
    };
    // A printed figure is the reference rounded to its decimals; one beyond
    // a double prints as such.
    const auto expectPrinted = [](const QString &printed, double reference, double decimals) {
        if (std::isinf(reference))
            EXPECT_EQ(printed, QStringLiteral("Inf"));
        else
            EXPECT_NEAR(printed.toDouble(), reference, 0.5 * std::pow(10.0, -decimals) + 1e-9) << printed.toStdString();
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Shared().RowLimit = int(c.y.size()) + 2;
        RunHarness grid(Shared().RowLimit);
        SetNames(QStringList{"Y", "X1", "X2", "X3"}.mid(0, qsizetype(c.xs.size()) + 1));
        SetCases(c.y, c.xs);

        grid.Run(ProcLogisticRegression);

        ASSERT_EQ(grid.log.size(), 1u);
        EXPECT_EQ(grid.log[0].title, QStringLiteral("Logistic"));
        ASSERT_FALSE(grid.log[0].error) << grid.log[0].text.toStdString();
        expectPrinted(Statistic("Model -2 Log Likelihood"), c.model2LL, 3);
        const QStringList rows = CoefficientRows();
        ASSERT_EQ(rows.size(), qsizetype(c.rows.size()));
        for (size_t j = 0; j < c.rows.size(); ++j) {
            const QStringList printed = rows[qsizetype(j)].mid(12).split(u' ', Qt::SkipEmptyParts);
            const RowFigures &r = c.rows[j];
            ASSERT_EQ(printed.size(), j == 0 ? 4 : 5);
            expectPrinted(printed[0], r.b, 4);
            expectPrinted(printed[1], r.se, 4);
            expectPrinted(printed[2], r.wald, 4);
            expectPrinted(printed[3], r.p, 4);
            if (j > 0)
                expectPrinted(printed[4], r.oddsRatio, 4);
        }
    }
}

TEST_F(LogisticRegressionTest, Without_an_X_the_model_chi_square_has_no_degrees_of_freedom)
{
    SetNames({"Y"});
    SetCases(Repeated(16, "0") + Repeated(24, "1"));
    host.Run(ProcLogisticRegression);
    // A chi-square of 0 would give p = 1; the difference of the two
    // likelihoods is a rounding error away from it.
    EXPECT_EQ(ReportLine("Model Chi-Square"), QStringLiteral("Model Chi-Square                  .000    df 0    p< NaN"));
    EXPECT_EQ(Block("Estimated Model").value(0), QStringLiteral("Y =   .4055"));
    EXPECT_TRUE(Shared().OutputText.endsWith(QStringLiteral("Notes\n______________________________\n\n")));
}

// Separated outcome groups have no maximum-likelihood estimates: the run
// refuses them and says which kind of separation it found. Groups that
// overlap so little that the standard errors are beyond the arithmetic are
// refused as nearly separated.
TEST_F(LogisticRegressionTest, Separated_groups_are_refused_with_the_kind_of_separation)
{
    const QString heading = QStringLiteral("   Logistic Regression Comparison for Y = Y\n\n");
    const QString noEstimates = QStringLiteral(
        "   The coefficients then grow without limit and\n"
        "   have no estimates.  Leave out the X that\n"
        "   separates the groups, or add cases where the\n"
        "   groups overlap.");
    const QString complete = heading + QStringLiteral(
        "   Procedure Aborted - Complete separation.\n"
        "   A combination of the X variables is higher in\n"
        "   every case with Y = 1 than in any case with\n"
        "   Y = 0, so it predicts Y without error.\n") + noEstimates;
    const QString quasi = heading + QStringLiteral(
        "   Procedure Aborted - Quasi-complete separation.\n"
        "   A combination of the X variables is at least\n"
        "   as high in every case with Y = 1 as in any\n"
        "   case with Y = 0; the two groups meet only at\n"
        "   one boundary value of it.\n") + noEstimates;

    const QString nearly = heading + QStringLiteral(
        "   Procedure Aborted - Nearly separated groups.\n"
        "   The groups overlap, so the estimates exist,\n"
        "   but so little that most cases are fitted\n"
        "   next to 0 or 1, and the standard errors\n"
        "   cannot be computed reliably.  Leave out the\n"
        "   X that nearly separates the groups, or add\n"
        "   cases where the groups overlap.");

    // Y = 1 exactly where X1 + X2 > 10.5, though neither X alone separates.
    const QStringList x1 = Texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const QStringList x2 = Texts({9, 2, 8, 1, 9, 3, 6, 2, 7, 1, 5, 3});
    const QStringList bySum{"0", "0", "1", "0", "1", "0", "1", "0", "1", "1", "1", "1"};

    struct Case {
        const char *label;
        QStringList y;
        std::vector<QStringList> xs;
        QString message;
    };
    const Case cases[] = {
        {"Y = 1 above X = 10", Repeated(10, "0") + Repeated(10, "1"),
         {Texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})}, complete},
        {"an outlying X on the side of its group", Repeated(5, "0") + Repeated(6, "1"),
         {Texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 500})}, complete},
        {"Y falls as X rises", Repeated(6, "1") + Repeated(6, "0"), {Texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
         complete},
        {"both groups at X = 10", Repeated(10, "0") + Repeated(11, "1"),
         {Texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})}, quasi},
        {"separated by the sum of two X", bySum, {x1, x2}, complete},
        {"the sum of two X, both groups at its boundary", bySum + QStringList{"0"},
         {x1 + QStringList{"6"}, x2 + QStringList{"5"}}, quasi},
        // Whatever the scale of X.
        {"both groups at one value of an X that barely varies, one case above",
         Series(13, [](qint64 i) { return Outcome(i % 2 == 0); }) + QStringList{"1"},
         {Repeated(13, "999.9944375") + QStringList{"999.994625"}}, quasi},
        {"Y = 1 above an X in the billions", Repeated(6, "0") + Repeated(6, "1"),
         {Series(12, [](qint64 i) { return QString::number(1000000000 + i); })}, complete},
        {"Y = 1 above an X in millionths", Repeated(6, "0") + Repeated(6, "1"),
         {Series(12, [](qint64 i) { return QString::number(i / 1000000.0, 'f', 6); })}, complete},
        {"both groups at one value of an X far from 0", Repeated(7, "0") + Repeated(7, "1"),
         {Series(14, [](qint64 i) { return QString::number((10000000000 + i - (i > 7 ? 1 : 0)) / 1000.0, 'f', 3); })},
         quasi},
        // The groups overlap only about X1 = 0, where X2 is 0: X2's
        // coefficient rests on cases fitted within 1e-30 of 0 or 1, and its
        // standard error is beyond the arithmetic.
        {"groups that overlap only along X1", QStringList{"0", "1", "1", "0", "0", "1"} + Repeated(5, "0") + Repeated(5, "1"),
         {Texts({-1, -0.5, 0, 0, 0.5, 1, -300, -275, -250, -225, -200, 200, 225, 250, 275, 300}),
          Texts({0, 0, 0, 0, 0, 0, 1, -1, 0.5, -0.5, 0.25, -1, 1, -0.5, 0.5, -0.25})},
         nearly},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness grid;
        SetNames({"Y", "X1", "X2"});
        SetCases(c.y, c.xs);
        Shared().OutputText = QStringLiteral("the last report");

        grid.Run(ProcLogisticRegression);

        ExpectRefused(grid, c.message);
    }
}

// An X variable with one value, or one that the constant and the X before
// it reproduce, is refused before any fit, with the message of the
// least-squares run.
TEST_F(LogisticRegressionTest, An_X_that_cannot_be_fitted_is_refused_as_in_OLS)
{
    const QString heading = QStringLiteral("   Regression Comparison for Y = Y\n\n");
    const auto sameValue = [&](const char *name) {
        return heading + QStringLiteral("   Procedure Aborted - The X variable ") + QLatin1String(name)
               + QStringLiteral(" has\n"
                                "   the same value in every case, so its effect\n"
                                "   cannot be told apart from the constant.\n"
                                "   Remove it from the model.");
    };
    const auto combination = [&](const char *name, const char *partners) {
        return heading + QStringLiteral("   Procedure Aborted - The X variable ") + QLatin1String(name)
               + QStringLiteral(" is,\n"
                                "   exactly or nearly, a linear combination of\n"
                                "   the constant and the X variable")
               + QLatin1String(partners)
               + QStringLiteral(",\n"
                                "   so their effects cannot be told apart.\n"
                                "   Remove one of them from the model.");
    };
    const QStringList y{"0", "1", "0", "0", "1", "1", "0", "1", "1", "0", "1", "0"};
    const QStringList rising = Texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const QStringList other = Texts({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8});
    const QStringList line = Series(12, [](qint64 i) { return QString::number(2 * i + 5); });
    const QStringList sum = Series(12, [&](qint64 i) { return QString::number(i + other[i - 1].toInt()); });
    // Within 1e-5 of rising: 1 - R^2 about 1e-11.
    const QStringList nearly = Series(12, [](qint64 i) { return QString::number(i + (i % 3) / 100000.0, 'f', 5); });

    struct Case {
        const char *label;
        std::vector<QStringList> xs;
        QString message;
    };
    const Case cases[] = {
        {"an X of zeros", {rising, Repeated(12, "0")}, sameValue("X2")},
        {"a constant X in the billions", {Repeated(12, "3000000000"), rising}, sameValue("X1")},
        {"X2 = 2 X1 + 5", {rising, line}, combination("X2", "\n   X1")},
        {"a duplicated X", {rising, rising}, combination("X2", "\n   X1")},
        {"the sum of two X", {rising, other, sum}, combination("X3", "s\n   X1, X2")},
        {"an X within 1e-5 of another", {rising, nearly}, combination("X2", "\n   X1")},
        {"a line in one X, another X unrelated", {rising, other, line}, combination("X3", "\n   X1")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness grid;
        SetNames({"Y", "X1", "X2", "X3"});
        SetCases(y, c.xs);
        Shared().OutputText = QStringLiteral("the last report");

        grid.Run(ProcLogisticRegression);

        ExpectRefused(grid, c.message);
    }
}

// Fits close to separation that still converge, against R 4.2.2:
// glm(y ~ x, family = binomial) with epsilon 1e-14, and its summary (Wald
// chi-square = z value squared).
TEST_F(LogisticRegressionTest, Nearly_separated_groups_that_overlap_are_fitted)
{
    // Y = 1 above X = 10, but the cases at 10 and 11 are swapped.
    const QStringList y = Repeated(9, "0") + QStringList{"1", "0"} + Repeated(9, "1");
    const QStringList x = Texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    const QStringList coefficients{
        "Constant           -13.7561      8.7568       2.4678      0.1162",
        "X                    1.3101       .8268       2.5107      0.1131     3.7066"};
    struct Case {
        const char *label;
        QStringList y;
        QStringList x;
        const char *initial2LL;
    };
    const Case cases[] = {
        // R: deviances 27.72589 and 5.02218.
        {"one pair swapped", y, x, "27.726"},
        // The same fit with a case at X = 60, whose fitted probability is 1
        // to working precision (eta 64.85); R: deviances 29.06454, 5.02218.
        {"and an outlying case fitted at 1", y + QStringList{"1"}, x + QStringList{"60"}, "29.065"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness grid;
        SetNames({"Y", "X"});
        SetCases(c.y, {c.x});

        grid.Run(ProcLogisticRegression);

        ASSERT_EQ(grid.log.size(), 1u);
        EXPECT_EQ(grid.log[0].title, QStringLiteral("Logistic"));
        EXPECT_EQ(Statistic("Initial -2 Log Likelihood"), QString::fromLatin1(c.initial2LL));
        EXPECT_EQ(Statistic("Model -2 Log Likelihood"), QStringLiteral("5.022"));
        EXPECT_EQ(CoefficientRows(), coefficients);
    }
}

// ---------------------------------------------------------------------------
// Small sets with a rare outcome, against an independent fit

// Quadruple precision: a fit whose likelihood is nearly flat needs more
// digits than long double keeps to give its standard errors to the last
// printed decimal.
using Real = __float128;

Real Abs(Real v)
{
    return fabsq(v);
}

long double Abs(long double v)
{
    return std::fabs(v);
}

long double Exp(long double v)
{
    return std::exp(v);
}

long double Log(long double v)
{
    return std::log(v);
}

long double Log1p(long double v)
{
    return std::log1p(v);
}

long double Sqrt(long double v)
{
    return std::sqrt(v);
}

Real Exp(Real v)
{
    return expq(v);
}

Real Log(Real v)
{
    return logq(v);
}

Real Log1p(Real v)
{
    return log1pq(v);
}

Real Sqrt(Real v)
{
    return sqrtq(v);
}

// The spacing of the numbers next to 1.
long double Epsilon(long double)
{
    return std::numeric_limits<long double>::epsilon();
}

Real Epsilon(Real)
{
    return Real(std::ldexp(1.0, -112));
}

// Solves a x = rhs for the k x k matrix a (row by row) of positive
// diagonal, scaled to a unit diagonal first (the information of a fit far
// out can span many powers of ten), by elimination with partial pivoting;
// false when a pivot vanishes.
template <typename Real>
bool SolveByElimination(std::vector<Real> a, std::vector<Real> rhs, int k, std::vector<Real> &x)
{
    std::vector<Real> root(static_cast<size_t>(k));
    for (int r = 0; r < k; ++r) {
        if (!(a[size_t(r * k + r)] > 0))
            return false;
        root[size_t(r)] = Sqrt(a[size_t(r * k + r)]);
    }
    for (int r = 0; r < k; ++r) {
        rhs[size_t(r)] /= root[size_t(r)];
        for (int c = 0; c < k; ++c)
            a[size_t(r * k + c)] /= root[size_t(r)] * root[size_t(c)];
    }
    for (int c = 0; c < k; ++c) {
        int pivot = c;
        for (int r = c + 1; r < k; ++r) {
            if (Abs(a[size_t(r * k + c)]) > Abs(a[size_t(pivot * k + c)]))
                pivot = r;
        }
        if (a[size_t(pivot * k + c)] == 0)
            return false;
        for (int j = 0; j < k; ++j)
            std::swap(a[size_t(c * k + j)], a[size_t(pivot * k + j)]);
        std::swap(rhs[size_t(c)], rhs[size_t(pivot)]);
        for (int r = c + 1; r < k; ++r) {
            const Real f = a[size_t(r * k + c)] / a[size_t(c * k + c)];
            for (int j = c; j < k; ++j)
                a[size_t(r * k + j)] -= f * a[size_t(c * k + j)];
            rhs[size_t(r)] -= f * rhs[size_t(c)];
        }
    }
    x.assign(size_t(k), 0);
    for (int r = k - 1; r >= 0; --r) {
        Real sum = rhs[size_t(r)];
        for (int j = r + 1; j < k; ++j)
            sum -= a[size_t(r * k + j)] * x[size_t(j)];
        x[size_t(r)] = sum / a[size_t(r * k + r)];
    }
    for (int r = 0; r < k; ++r)
        x[size_t(r)] /= root[size_t(r)];
    return true;
}

// The maximum-likelihood fit by Newton-Raphson on the X centred about
// their means, or about the centres given, every step away from the
// maximum halved until the likelihood rises, until the Newton decrement
// g'H^-1 g falls below 1e8 roundings squared, stops falling at the level of
// rounding, or no step raises the likelihood; the coefficients and their
// covariance then carried back to the X as entered.
template <typename Real>
struct ReferenceFit
{
    std::vector<Real> centred;  // the coefficients of the centred X
    std::vector<Real> centres;  // 1 .. k - 1: the centres of the X
    // 1 .. k - 1: the means of the X weighted by p (1 - p) at the end, about
    // which the information of a fit far out keeps the most digits.
    std::vector<Real> weightedMeans;
    std::vector<Real> b;        // the constant first
    std::vector<Real> se;
    Real model2LL = 0;
    Real largestEta = 0;   // the largest |x b| over the cases at the end
    bool solved = true;
};

template <typename Real>
ReferenceFit<Real> ReferenceLogistic(const std::vector<double> &y, const std::vector<std::vector<double>> &xs,
                                     const std::vector<Real> &start = {}, const std::vector<Real> &centres = {})
{
    const size_t n = y.size();
    const int k = int(xs.size()) + 1;
    std::vector<Real> means(size_t(k), 0);
    for (int j = 1; j < k; ++j) {
        for (double v : xs[size_t(j - 1)])
            means[size_t(j)] += v;
        means[size_t(j)] /= Real(n);
    }
    if (!centres.empty())
        means = centres;
    std::vector<Real> rows(n * size_t(k), 1);
    for (size_t i = 0; i < n; ++i) {
        for (int j = 1; j < k; ++j)
            rows[i * size_t(k) + size_t(j)] = Real(xs[size_t(j - 1)][i]) - means[size_t(j)];
    }
    const auto z = [&](size_t i, int j) { return rows[i * size_t(k) + size_t(j)]; };
    Real ones = 0;
    for (double v : y)
        ones += v;
    std::vector<Real> beta(size_t(k), 0);
    beta[0] = Log(ones / (Real(n) - ones));
    if (!start.empty())
        beta = start;

    std::vector<Real> g, h;
    Real largest = 0;
    const auto evaluate = [&](const std::vector<Real> &b, bool derivatives) {
        Real ll = 0;
        largest = 0;
        g.assign(size_t(k), 0);
        h.assign(size_t(k * k), 0);
        for (size_t i = 0; i < n; ++i) {
            Real eta = 0;
            for (int j = 0; j < k; ++j)
                eta += z(i, j) * b[size_t(j)];
            largest = std::max(largest, Abs(eta));
            // p and 1 - p from e^-|eta|, each to its own last digit.
            const Real e = Exp(eta > 0 ? -eta : eta);
            ll += y[i] * eta - (eta > 0 ? eta : Real(0)) - Log1p(e);
            if (!derivatives)
                continue;
            const Real p = eta > 0 ? 1 / (1 + e) : e / (1 + e);
            const Real q = eta > 0 ? e / (1 + e) : 1 / (1 + e);
            const Real residual = y[i] == 1 ? q : -p;
            for (int j = 0; j < k; ++j) {
                g[size_t(j)] += residual * z(i, j);
                for (int l = j; l < k; ++l)
                    h[size_t(j * k + l)] += p * q * z(i, j) * z(i, l);
            }
        }
        for (int j = 0; j < k; ++j) {
            for (int l = 0; l < j; ++l)
                h[size_t(j * k + l)] = h[size_t(l * k + j)];
        }
        return ll;
    };

    ReferenceFit<Real> fit;
    Real ll = evaluate(beta, true);
    std::vector<Real> step;
    Real lastDecrement = 1;
    for (int iteration = 0; iteration < 1000; ++iteration) {
        if (!SolveByElimination(h, g, k, step)) {
            fit.solved = false;
            break;
        }
        Real decrement = 0;
        for (int j = 0; j < k; ++j)
            decrement += g[size_t(j)] * step[size_t(j)];
        // Done at the maximum, or where rounding keeps the decrement from
        // falling further.
        const Real unit = Epsilon(Real(0));
        if (decrement < Real(1e8) * unit * unit || (decrement < Real(1e-6) * unit && !(decrement < lastDecrement)))
            break;
        lastDecrement = decrement;
        std::vector<Real> trial(static_cast<size_t>(k));
        Real t = 1;
        Real trialLL = 0;
        bool raised = false;
        for (int halving = 0; halving < 60 && !raised; ++halving, t /= 2) {
            for (int j = 0; j < k; ++j)
                trial[size_t(j)] = beta[size_t(j)] + t * step[size_t(j)];
            trialLL = evaluate(trial, false);
            // Within 1e-4 standard errors of the maximum a full step goes
            // closer, though the likelihood may not show it in its digits.
            raised = trialLL > ll || decrement < Real(1e-8);
        }
        if (!raised)
            break;
        beta = trial;
        ll = evaluate(beta, true);
    }
    ll = evaluate(beta, true);
    fit.model2LL = -2 * ll;
    fit.largestEta = largest;
    fit.centres = means;
    fit.weightedMeans = means;
    for (int c = 1; c < k; ++c)
        fit.weightedMeans[size_t(c)] += h[size_t(c)] / h[0];

    // The covariance V = H^-1 of the centred coefficients; the constant for
    // the X as entered is beta(0) - sum beta(j) mean(j), its variance J V J'
    // with J = (1, -mean(1), .., -mean(m)).
    std::vector<Real> v(size_t(k * k), 0);
    for (int c = 0; c < k && fit.solved; ++c) {
        std::vector<Real> unit(size_t(k), 0), column;
        unit[size_t(c)] = 1;
        fit.solved = SolveByElimination(h, unit, k, column);
        for (int r = 0; r < k && fit.solved; ++r)
            v[size_t(r * k + c)] = column[size_t(r)];
    }
    std::vector<Real> j(size_t(k), 0);
    j[0] = 1;
    for (int c = 1; c < k; ++c)
        j[size_t(c)] = -means[size_t(c)];
    fit.centred = beta;
    fit.b = beta;
    fit.se.assign(size_t(k), 0);
    Real variance = 0;
    for (int r = 0; r < k; ++r) {
        for (int c = 0; c < k; ++c)
            variance += j[size_t(r)] * v[size_t(r * k + c)] * j[size_t(c)];
        fit.b[0] -= r > 0 ? beta[size_t(r)] * means[size_t(r)] : 0;
    }
    fit.se[0] = Sqrt(variance);
    for (int c = 1; c < k; ++c)
        fit.se[size_t(c)] = Sqrt(v[size_t(c * k + c)]);
    // A variance that the covariance leaves at 0 or below: the fit is beyond
    // the reference's arithmetic.
    for (const Real &se : fit.se)
        fit.solved = fit.solved && se > 0;
    return fit;
}

std::string ReferenceText(const ReferenceFit<Real> &fit)
{
    std::ostringstream text;
    text.precision(12);
    text << "\nreference -2LL " << double(fit.model2LL) << " largest eta " << double(fit.largestEta);
    for (size_t j = 0; j < fit.b.size(); ++j)
        text << "\n  b " << double(fit.b[j]) << " SE " << double(fit.se[j]);
    return text.str();
}

// A set of 15 to 60 cases, 1 to 3 X, with 2 to 7 cases in one outcome group
// (at least as many as the coefficients), most X values tied at one value,
// the others on a grid of sixteenths, each X on its own scale and offset.
// The rare group lies mostly where a random combination of the X is high,
// so that some sets are separated.
struct RareSet
{
    std::vector<double> y;
    std::vector<std::vector<double>> xs;
    QStringList yTexts;
    std::vector<QStringList> xTexts;
};

// Adds to the set an X of offset + g scale for each case, g drawn by draw()
// until at least three differ, written as a text of `digits` significant
// digits and read back from it; each case's score gains weight g.
template <typename Draw>
void AddGridColumn(RareSet &set, std::vector<double> &score, double scale, double offset, double weight, int digits,
                   Draw draw)
{
    const size_t n = score.size();
    std::vector<double> grid(n);
    for (;;) {
        for (double &v : grid)
            v = draw();
        std::vector<double> sorted = grid;
        std::sort(sorted.begin(), sorted.end());
        if (std::unique(sorted.begin(), sorted.end()) - sorted.begin() >= 3)
            break;
    }
    std::vector<double> x(n);
    QStringList texts;
    for (size_t i = 0; i < n; ++i) {
        texts.append(QString::number(offset + grid[i] * scale, 'g', digits));
        x[i] = texts.back().toDouble();
        score[i] += weight * grid[i];
    }
    set.xs.push_back(x);
    set.xTexts.push_back(texts);
}

// The cases in order of their scores, highest first.
std::vector<int> HighestFirst(const std::vector<double> &score)
{
    std::vector<int> order(score.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return score[size_t(a)] > score[size_t(b)]; });
    return order;
}

RareSet MakeRareSet(std::mt19937_64 &random)
{
    const auto below = [&](int limit) { return int(random() % uint64_t(limit)); };
    const auto uniform = [&] { return double(random() >> 11) * 0x1.0p-53; };
    RareSet set;
    const int n = 15 + below(46);
    const int m = 1 + below(3);
    const int fewest = std::max(2, m + 1);
    const int rare = fewest + below(8 - fewest);
    const bool rareOnes = below(4) != 0;
    std::vector<double> score(size_t(n), 0.0);
    for (int j = 0; j < m; ++j) {
        const double scale = std::pow(10.0, below(11) - 4);
        const double offset = below(3) == 0 ? scale * 1000 * (below(19) - 9) : 0.0;
        const double tied = (below(33) - 16) / 2.0;
        const double share = 0.3 + 0.5 * uniform();
        const double weight = (uniform() - 0.3) * 1.5;
        AddGridColumn(set, score, scale, offset, weight, 12,
                      [&] { return uniform() < share ? tied : (below(257) - 128) / 16.0; });
    }
    // The rare group: the highest scores after logistic noise.
    for (double &s : score) {
        const double u = std::min(std::max(uniform(), 1e-12), 1 - 1e-12);
        s += 2 * std::log(u / (1 - u));
    }
    const std::vector<int> order = HighestFirst(score);
    set.y.assign(size_t(n), rareOnes ? 0.0 : 1.0);
    for (int r = 0; r < rare; ++r)
        set.y[size_t(order[size_t(r)])] = rareOnes ? 1.0 : 0.0;
    for (double v : set.y)
        set.yTexts.append(Outcome(v == 1));
    return set;
}

// The 1 - R^2 of each X on the ones before it, smallest: near 0 when the
// run would refuse an X as a combination of the others.
long double SmallestTolerance(const std::vector<std::vector<double>> &xs)
{
    const size_t n = xs[0].size();
    const int m = int(xs.size());
    std::vector<std::vector<long double>> d(static_cast<size_t>(m), std::vector<long double>(n));
    for (int j = 0; j < m; ++j) {
        long double mean = 0;
        for (double v : xs[size_t(j)])
            mean += v;
        mean /= static_cast<long double>(n);
        long double norm = 0;
        for (size_t i = 0; i < n; ++i) {
            d[size_t(j)][i] = xs[size_t(j)][i] - mean;
            norm += d[size_t(j)][i] * d[size_t(j)][i];
        }
        for (long double &v : d[size_t(j)])
            v /= std::sqrt(norm);
    }
    // Gram-Schmidt: what is left of each X is its 1 - R^2.
    long double smallest = 1;
    for (int j = 0; j < m; ++j) {
        for (int l = 0; l < j; ++l) {
            long double dot = 0, norm = 0;
            for (size_t i = 0; i < n; ++i) {
                dot += d[size_t(j)][i] * d[size_t(l)][i];
                norm += d[size_t(l)][i] * d[size_t(l)][i];
            }
            for (size_t i = 0; i < n; ++i)
                d[size_t(j)][i] -= dot / norm * d[size_t(l)][i];
        }
        long double left = 0;
        for (size_t i = 0; i < n; ++i)
            left += d[size_t(j)][i] * d[size_t(j)][i];
        smallest = std::min(smallest, left);
    }
    return smallest;
}

// Whether the outcome groups are separated, completely or quasi-completely:
// whether some d other than 0 gives s(i) x(i) d >= 0 for every case, with
// s(i) = 1 for y = 1 and -1 for y = 0 and x(i) the case's row of the design
// (the X centred and scaled). For a design of full rank these d form a
// pointed cone, and it holds a d other than 0 exactly when it has an edge:
// a d orthogonal to k - 1 independent rows. So every set of k - 1 rows is
// tried, both signs of its d, in the arithmetic R; a product within
// tolerance of the largest counts as 0.
template <typename R = long double>
bool SeparatedByEnumeration(const std::vector<double> &y, const std::vector<std::vector<double>> &xs,
                             R tolerance = R(1e-12L))
{
    const size_t n = y.size();
    const int k = int(xs.size()) + 1;
    std::vector<std::vector<R>> rows(n, std::vector<R>(size_t(k), 1));
    for (int j = 1; j < k; ++j) {
        R mean = 0;
        for (double v : xs[size_t(j - 1)])
            mean += v;
        mean /= R(n);
        R largest = 0;
        for (size_t i = 0; i < n; ++i) {
            rows[i][size_t(j)] = xs[size_t(j - 1)][i] - mean;
            largest = std::max(largest, Abs(rows[i][size_t(j)]));
        }
        for (size_t i = 0; i < n; ++i)
            rows[i][size_t(j)] /= largest;
    }
    for (size_t i = 0; i < n; ++i) {
        if (y[i] != 1) {
            for (R &v : rows[i])
                v = -v;
        }
    }
    // The determinant of the square matrix of up to 3 rows held in a.
    using Minor = std::array<std::array<R, 3>, 3>;
    const auto determinant = [](const Minor &a, int size) -> R {
        switch (size) {
        case 1: return a[0][0];
        case 2: return a[0][0] * a[1][1] - a[0][1] * a[1][0];
        default:
            return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0])
                   + a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
        }
    };
    std::vector<size_t> chosen(size_t(k - 1));
    const std::function<bool(size_t, size_t)> tryFrom = [&](size_t depth, size_t first) -> bool {
        if (depth == chosen.size()) {
            // d(j) = (-1)^j times the minor without column j: orthogonal to
            // every chosen row.
            std::array<R, 4> d{};
            R norm = 0;
            for (int j = 0; j < k; ++j) {
                Minor minor{};
                for (size_t r = 0; r < chosen.size(); ++r) {
                    int column = 0;
                    for (int c = 0; c < k; ++c) {
                        if (c != j)
                            minor[r][size_t(column++)] = rows[chosen[r]][size_t(c)];
                    }
                }
                d[size_t(j)] = (j % 2 == 0 ? 1 : -1) * determinant(minor, k - 1);
                norm = std::max(norm, Abs(d[size_t(j)]));
            }
            if (norm < tolerance)
                return false;
            for (int sign : {1, -1}) {
                bool below = false;
                bool above = false;
                for (const std::vector<R> &row : rows) {
                    R product = 0;
                    for (int j = 0; j < k; ++j)
                        product += row[size_t(j)] * d[size_t(j)];
                    product *= sign;
                    below = below || product < -tolerance * norm;
                    above = above || product > tolerance * norm;
                }
                if (!below && above)
                    return true;
            }
            return false;
        }
        for (size_t r = first; r < n; ++r) {
            chosen[depth] = r;
            if (tryFrom(depth + 1, r + 1))
                return true;
        }
        return false;
    };
    return tryFrom(0, 0);
}

// Whether design points that span the design each hold cases of both
// outcomes: then no d other than 0 puts every case on its side, since d
// would have to be orthogonal to each of those points. A cheap proof that
// the groups overlap, for sets too large to enumerate.
bool OverlapAtSharedPoints(const std::vector<double> &y, const std::vector<std::vector<double>> &xs)
{
    std::map<std::vector<double>, int> outcomes;  // bit 1 for y = 1, bit 2 for y = 0
    for (size_t i = 0; i < y.size(); ++i) {
        std::vector<double> point{1.0};
        for (const std::vector<double> &x : xs)
            point.push_back(x[i]);
        outcomes[point] |= y[i] == 1 ? 1 : 2;
    }
    // Gram-Schmidt over the points with both outcomes, each X taken from its
    // first value and scaled, which keeps their span, until they span.
    const size_t k = xs.size() + 1;
    std::vector<std::vector<long double>> basis;
    for (const auto &[point, seen] : outcomes) {
        if (seen != 3)
            continue;
        std::vector<long double> v(point.begin(), point.end());
        for (size_t j = 1; j < k; ++j)
            v[j] = (v[j] - xs[j - 1][0]) / (std::fabs(xs[j - 1][0]) + 1);
        const long double length = std::sqrt(std::inner_product(v.begin(), v.end(), v.begin(), 0.0L));
        for (const std::vector<long double> &b : basis) {
            const long double along = std::inner_product(v.begin(), v.end(), b.begin(), 0.0L);
            for (size_t j = 0; j < k; ++j)
                v[j] -= along * b[j];
        }
        const long double rest = std::sqrt(std::inner_product(v.begin(), v.end(), v.begin(), 0.0L));
        if (rest > 1e-9L * length) {
            for (long double &e : v)
                e /= rest;
            basis.push_back(v);
            if (basis.size() == k)
                return true;
        }
    }
    return false;
}

// A set of 12 to 50 cases, 1 to 3 X, whose groups a random combination of
// the X nearly separates: Y is 1 where the combination is high, but for one
// or two pairs of cases beside the boundary whose outcomes are swapped. The
// maximum then lies far out, with many cases fitted within 1e-10 of 0 or 1
// and a flat likelihood. Each X is a grid of sixteenths on its own scale,
// most far from 0 against their spread, with up to 80% of its values tied
// at one value: where the swapped cases share it, only cases fitted close
// to 0 or 1 inform that X's coefficient. Some sets stay separated along
// another combination.
RareSet MakeNearlySeparatedSet(std::mt19937_64 &random)
{
    const auto below = [&](int limit) { return int(random() % uint64_t(limit)); };
    const auto uniform = [&] { return double(random() >> 11) * 0x1.0p-53; };
    RareSet set;
    const int n = 12 + below(39);
    const int m = 1 + below(3);
    std::vector<double> score(size_t(n), 0.0);
    for (int j = 0; j < m; ++j) {
        const double scale = std::pow(10.0, below(9) - 5);
        const double offset = below(4) == 0 ? 0.0 : scale * std::pow(10.0, 2 + below(6)) * (below(2) == 0 ? 1 : -1);
        const double weight = (0.2 + uniform()) * (below(2) == 0 ? 1 : -1);
        const double tied = (below(33) - 16) / 2.0;
        const double share = 0.8 * uniform();
        AddGridColumn(set, score, scale, offset, weight, 15,
                      [&] { return uniform() < share ? tied : (below(257) - 128) / 16.0; });
    }
    const std::vector<int> order = HighestFirst(score);
    const int fewest = m + 2;
    const int ones = fewest + below(n - 2 * fewest + 1);
    set.y.assign(size_t(n), 0.0);
    for (int r = 0; r < ones; ++r)
        set.y[size_t(order[size_t(r)])] = 1.0;
    const int swaps = 1 + below(2);
    for (int t = 0; t < swaps; ++t)
        std::swap(set.y[size_t(order[size_t(ones - 1 - t)])], set.y[size_t(order[size_t(ones + t)])]);
    for (double v : set.y)
        set.yTexts.append(Outcome(v == 1));
    return set;
}

// Writes each value of xs with 17 significant digits and reads it back,
// and the outcomes as texts.
void SetTexts(RareSet &set)
{
    set.xTexts.assign(set.xs.size(), QStringList());
    for (size_t j = 0; j < set.xs.size(); ++j) {
        for (double &v : set.xs[j]) {
            set.xTexts[j].append(QString::number(v, 'g', 17));
            v = set.xTexts[j].back().toDouble();
        }
    }
    for (double v : set.y)
        set.yTexts.append(Outcome(v == 1));
}

// A set of 12 to 30 cases on three X of about 1000 +- 0.06 that lie, but
// for one case, on the plane X1 - 2 X2 + X3 = 0 to within a few e (1e-10 ..
// 1e-6) of the spread: a case's X are a - d, a, a + d + 0.02 t(i), with
// t(i) = e for Y = 1 and -e for Y = 0. The case off the plane, by 1e-2 of
// the spread, has Y = 1; Y elsewhere is mixed. The plane's normal then
// separates the groups completely; but most sets have one or two cases
// with t(i) = -2e for Y = 1 or 2e for Y = 0, and their groups overlap
// along it by e and no more. The search in double sees the cases on the
// plane as on a boundary.
RareSet MakeCollinearBoundarySet(std::mt19937_64 &random)
{
    const auto below = [&](int limit) { return int(random() % uint64_t(limit)); };
    const int n = 12 + below(19);
    const double e = std::pow(10.0, -6 - below(5));
    const int flipped = below(4) == 0 ? 0 : 1 + below(2);
    RareSet set;
    set.xs.assign(3, std::vector<double>());
    for (int i = 0; i < n; ++i) {
        // Five cases of each outcome at least.
        const bool one = i < 10 ? i % 2 == 0 : below(2) == 0;
        const double a = 1000 + 0.02 * (below(769) - 384) / 128.0;
        const double d = 0.02 * (below(257) - 128) / 1024.0;
        const double off = i == 0 ? 1e-2 : e * (one ? 1.0 : -1.0) * (i <= flipped ? -2.0 : 1.0);
        set.y.push_back(one ? 1.0 : 0.0);
        set.xs[0].push_back(a - d);
        set.xs[1].push_back(a);
        set.xs[2].push_back(a + d + 0.02 * off);
    }
    SetTexts(set);
    return set;
}

// A set of 2,001 to 3,000 cases, more than the default data limit, whose
// fit is ordinary but needs more digits than double keeps: an X about 1e9 or
// 1e10 with a spread of 1 .. 10; a year and its square; or an X of values
// about 1e-24, whose coefficient and standard error print with 15
// significant digits. Y is drawn from a logistic model of a moderate slope.
RareSet MakeLargeSet(std::mt19937_64 &random, int kind)
{
    const auto below = [&](int limit) { return int(random() % uint64_t(limit)); };
    const auto uniform = [&] { return double(random() >> 11) * 0x1.0p-53; };
    const int n = 2001 + below(1000);
    const double slope = (0.5 + uniform()) * (below(2) == 0 ? 1 : -1);
    const double offset = std::pow(10.0, 9 + below(2)) * (below(2) == 0 ? 1 : -1);
    const double spread = 1 + below(10);
    RareSet set;
    set.xs.assign(kind == 1 ? 2 : 1, std::vector<double>());
    for (int i = 0; i < n; ++i) {
        double g = 0.0;  // about -1.7 .. 1.7
        switch (kind) {
        case 0: {
            const double v = (below(601) - 300) / 100.0;
            set.xs[0].push_back(offset + spread * v);
            g = v / 1.73;
            break;
        }
        case 1: {
            const double year = 2000 + below(21);
            set.xs[0].push_back(year);
            set.xs[1].push_back(year * year);
            g = (year - 2010) / 6.0;
            break;
        }
        default:
            g = (below(601) - 300) / 173.0;
            set.xs[0].push_back(g * 1e-24);
            break;
        }
        set.y.push_back(uniform() < 1 / (1 + std::exp(-slope * g)) ? 1.0 : 0.0);
    }
    SetTexts(set);
    return set;
}

// Runs of random sets checked against the independent fit.
class LogisticReferenceTest : public LogisticRegressionTest
{
protected:
    enum class Verdict { Printed, RefusedAsNearlySeparated, RefusedAsSeparated, Other, Skipped };

    // Runs the set. A separated set must be refused as separated. Any other
    // must print the reference's figures, each at its printed decimals, or
    // be refused as nearly separated.
    Verdict RunAgainst(const RareSet &set, bool separated, const ReferenceFit<Real> &reference)
    {
        Shared().RowLimit = std::max(Shared().RowLimit, int(set.y.size()) + 2);
        RunHarness grid(Shared().RowLimit);
        SetNames({"Y", "X1", "X2", "X3"});
        SetCases(set.yTexts, set.xTexts);
        Shared().OutputText = QString();

        grid.Run(ProcLogisticRegression);

        if (grid.log.size() != 1u) {
            ADD_FAILURE() << "no log entry";
            return Verdict::Other;
        }
        const QString text = grid.log[0].text;
        if (separated) {
            EXPECT_TRUE(grid.log[0].error && text.contains(QStringLiteral("separation.")))
                << text.toStdString();
            return Verdict::RefusedAsSeparated;
        }
        if (grid.log[0].error) {
            if (text.contains(QStringLiteral("Procedure Aborted - Nearly separated groups.")))
                return Verdict::RefusedAsNearlySeparated;
            ADD_FAILURE() << text.toStdString() << ReferenceText(reference);
            return Verdict::Other;
        }
        Real ones = 0;
        for (double v : set.y)
            ones += v;
        const Real cases = Real(set.y.size());
        const Real initial2LL = -2 * (ones * Log(ones / cases) + (cases - ones) * Log((cases - ones) / cases));
        EXPECT_TRUE(Near(Statistic("Model -2 Log Likelihood"), reference.model2LL, 3))
            << Statistic("Model -2 Log Likelihood").toStdString() << ReferenceText(reference);
        EXPECT_TRUE(Near(Statistic("Model Chi-Square"), initial2LL - reference.model2LL, 3))
            << Statistic("Model Chi-Square").toStdString() << ReferenceText(reference);
        const QStringList rows = CoefficientRows();
        if (rows.size() != qsizetype(set.xs.size() + 1)) {
            ADD_FAILURE() << text.toStdString();
            return Verdict::Other;
        }
        for (size_t j = 0; j < size_t(rows.size()); ++j) {
            const QStringList printed = rows[qsizetype(j)].mid(12).split(u' ', Qt::SkipEmptyParts);
            if (printed.size() != (j == 0 ? 4 : 5)) {
                ADD_FAILURE() << rows[qsizetype(j)].toStdString();
                continue;
            }
            const Real b = reference.b[j];
            const Real se = reference.se[j];
            const Real wald = (b / se) * (b / se);
            const bool agree = Near(printed[0], b, 4) && Near(printed[1], se, 4) && Near(printed[2], wald, 4)
                               && Near(printed[3], erfcq(Sqrt(wald / 2)), 4)
                               && (j == 0 || Exp(b) > Real(1e12)
                                   || Abs(printed[4].toDouble() - Exp(b)) <= Real(0.5e-4) + Real(1e-7) * Exp(b));
            EXPECT_TRUE(agree) << rows[qsizetype(j)].toStdString() << "\nreference b " << double(b) << " SE "
                               << double(se) << " Wald " << double(wald) << ReferenceText(reference);
        }
        return Verdict::Printed;
    }

    // A printed figure is the reference rounded to its decimals, or to 15
    // significant digits where it has more than that, give or take the
    // rounding of a double.
    static bool Near(const QString &printed, Real reference, int decimals)
    {
        const double magnitude = std::fabs(double(reference));
        const double place = std::max(std::pow(10.0, -decimals),
                                      magnitude > 0 ? std::pow(10.0, std::floor(std::log10(magnitude)) - 14) : 0.0);
        const Real allowed = Real(0.5 * place) * (1 + Real(1e-6)) + Real(1e-16) * Abs(reference);
        return Abs(printed.toDouble() - reference) <= allowed;
    }

    // The reference fit: in long double from the constant alone, finished
    // in quadruple precision, and again about the weighted means there.
    // Unsolved when the information is singular to working precision.
    static ReferenceFit<Real> Reference(const RareSet &set)
    {
        const ReferenceFit<long double> first = ReferenceLogistic<long double>(set.y, set.xs);
        const ReferenceFit<Real> second =
            ReferenceLogistic<Real>(set.y, set.xs, std::vector<Real>(first.centred.begin(), first.centred.end()));
        if (!second.solved)
            return second;
        // The same point about the new centres: the constant takes up the move.
        std::vector<Real> start = second.centred;
        for (size_t c = 1; c < start.size(); ++c)
            start[0] += start[c] * (second.weightedMeans[c] - second.centres[c]);
        return ReferenceLogistic<Real>(set.y, set.xs, start, second.weightedMeans);
    }

    // Decides the set's separation by enumeration, fits the reference where
    // it is not separated, and runs the set against it. A set with an X
    // nearly a combination of the others, or whose information is singular
    // to the reference, is skipped. Groups that overlap by less than 1e-12
    // of the largest product count as separated, unless `fine` asks for the
    // enumeration in quadruple precision, where they do so by less than
    // 1e-26.
    Verdict Judge(const RareSet &set, ReferenceFit<Real> &reference, bool fine = false)
    {
        if (set.xs.size() > 1 && SmallestTolerance(set.xs) < 1e-6L)
            return Verdict::Skipped;
        const bool separated = !OverlapAtSharedPoints(set.y, set.xs)
                               && (fine ? SeparatedByEnumeration<Real>(set.y, set.xs, Real(1e-26))
                                        : SeparatedByEnumeration(set.y, set.xs));
        if (!separated) {
            reference = Reference(set);
            if (!reference.solved)
                return Verdict::Skipped;
        }
        return RunAgainst(set, separated, reference);
    }
};

// Many small sets with a rare outcome and tied X: wherever the estimates
// exist the report prints those of the independent fit, and where the
// fitted probabilities run to 0 or 1 (the groups are separated) the run
// refuses the set as separated. Only a set so flat that a slope's standard
// error is over 1e7 times the spread of its X may be refused as nearly
// separated.
TEST_F(LogisticReferenceTest, Small_sets_with_a_rare_outcome_print_the_maximum_or_are_refused_as_separated)
{
    std::mt19937_64 random(20261213);
    int fitted = 0;
    int refused = 0;
    for (int trial = 0; trial < 600; ++trial) {
        const RareSet set = MakeRareSet(random);
        SCOPED_TRACE(::testing::Message() << "set " << trial);
        ReferenceFit<Real> reference;
        const Verdict outcome = Judge(set, reference);
        fitted += outcome == Verdict::Printed;
        refused += outcome == Verdict::RefusedAsSeparated;
        if (outcome == Verdict::RefusedAsNearlySeparated) {
            bool flat = false;
            for (size_t j = 1; j < reference.se.size(); ++j) {
                const auto [low, high] = std::minmax_element(set.xs[j - 1].begin(), set.xs[j - 1].end());
                flat = flat || reference.se[j] * Real(*high - *low) > Real(1e7);
            }
            EXPECT_TRUE(flat) << ReferenceText(reference);
        }
    }
    // The generator yields sets of both kinds.
    EXPECT_GT(fitted, 0);
    EXPECT_GT(refused, 0);
}

// Sets that a combination of the X nearly separates, on X far from 0 with
// small spreads: each prints the independent fit's figures or is refused as
// nearly separated, never as separated or as a fit without a maximum; the
// separated ones are refused as such.
TEST_F(LogisticReferenceTest, Nearly_separated_sets_print_the_maximum_or_are_refused_as_nearly_separated)
{
    std::mt19937_64 random(52);
    int printedFarOut = 0;
    int printed = 0;
    int refusedNearly = 0;
    int separatedSets = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const RareSet set = MakeNearlySeparatedSet(random);
        SCOPED_TRACE(::testing::Message() << "set " << trial);
        ReferenceFit<Real> reference;
        const Verdict outcome = Judge(set, reference);
        separatedSets += outcome == Verdict::RefusedAsSeparated;
        refusedNearly += outcome == Verdict::RefusedAsNearlySeparated;
        printed += outcome == Verdict::Printed;
        // Some case fitted within 1e-10 of 0 or 1.
        printedFarOut += outcome == Verdict::Printed && reference.largestEta > Real(23);
    }
    // The generator yields separated sets and sets fitted far out; the
    // double passes and the finish reach the maximum of nearly every one
    // whose maximum exists.
    EXPECT_GT(printedFarOut, 0);
    EXPECT_GT(separatedSets, 0);
    EXPECT_GT(printed, 10 * refusedNearly);
}

// Sets on nearly collinear X whose groups a direction that the collinearity
// hides separates, or overlap along it by as little as 1e-10 of the spread:
// the separated ones are refused as such, and no set whose groups overlap
// is: it prints the independent fit's figures or is refused as nearly
// separated.
TEST_F(LogisticReferenceTest, Groups_that_overlap_on_nearly_collinear_X_are_never_refused_as_separated)
{
    std::mt19937_64 random(20261214);
    int separatedSets = 0;
    int overlapping = 0;
    for (int trial = 0; trial < 150; ++trial) {
        const RareSet set = MakeCollinearBoundarySet(random);
        SCOPED_TRACE(::testing::Message() << "set " << trial);
        ReferenceFit<Real> reference;
        const Verdict outcome = Judge(set, reference, true);
        separatedSets += outcome == Verdict::RefusedAsSeparated;
        overlapping += outcome == Verdict::Printed || outcome == Verdict::RefusedAsNearlySeparated;
    }
    EXPECT_GT(separatedSets, 0);
    EXPECT_GT(overlapping, 0);
}

// Past the default data limit of 2,000 cases a fit is fitted as below it,
// and every figure it prints is right at its printed decimals: X far from
// 0, a year beside its square, and X so small that their coefficients
// print with 15 significant digits.
TEST_F(LogisticReferenceTest, Sets_past_2000_cases_print_the_maximum)
{
    std::mt19937_64 random(2001);
    // Most far from 0, where about one set in twelve is at the edge of what
    // double gives.
    const int kinds[] = {0, 0, 0, 0, 1, 2};
    for (int trial = 0; trial < 18; ++trial) {
        const RareSet set = MakeLargeSet(random, kinds[trial % 6]);
        SCOPED_TRACE(::testing::Message() << "set " << trial);
        ReferenceFit<Real> reference;
        EXPECT_EQ(Judge(set, reference), Verdict::Printed);
    }
}

TEST(NoEstimatesMessageTest, A_fit_that_did_not_converge_says_how)
{
    const QString heading = QStringLiteral("   Logistic Regression Comparison for Y = Voted\n\n"
                                           "   Procedure Aborted - The fit did not converge.\n");
    EXPECT_EQ(NoEstimatesMessage(QStringLiteral("Voted"), FitFailure::IterationLimit),
              heading + QStringLiteral("   The coefficients were still changing after\n"
                                       "   200 iterations, so they have no estimates."));
    EXPECT_EQ(NoEstimatesMessage(QStringLiteral("Voted"), FitFailure::NoMaximum),
              heading + QStringLiteral("   No maximum of the likelihood was found, so\n"
                                       "   the coefficients have no estimates."));
}

// The fit's endings: only a converged fit stands, and separated groups are
// named as such however the loop ended.
TEST(DiagnoseFitTest, A_fit_that_did_not_converge_has_no_estimates)
{
    struct Case {
        const char *label;
        FitEnd end;
        Separation separation;
        FitFailure failure;
    };
    const Case cases[] = {
        {"converged", FitEnd::Converged, Separation::None, FitFailure::None},
        {"out of iterations", FitEnd::IterationLimit, Separation::None, FitFailure::IterationLimit},
        {"out of iterations, the search undecided", FitEnd::IterationLimit, Separation::Undetermined,
         FitFailure::IterationLimit},
        {"no maximum found", FitEnd::NoMaximum, Separation::None, FitFailure::NoMaximum},
        {"separated", FitEnd::Separated, Separation::Complete, FitFailure::CompleteSeparation},
        {"separated at a boundary", FitEnd::Separated, Separation::QuasiComplete,
         FitFailure::QuasiCompleteSeparation},
        {"a maximum whose figures are beyond the arithmetic", FitEnd::Unassured, Separation::None,
         FitFailure::NearlySeparated},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        LogisticFit fit;
        fit.end = c.end;
        fit.separation = c.separation;
        EXPECT_EQ(DiagnoseFit(fit), c.failure);
    }
}

// ---------------------------------------------------------------------------
// Separation

TEST(FindSeparationTest, Tells_overlap_from_complete_and_quasi_complete_separation)
{
    struct Case {
        const char *label;
        std::vector<double> y;
        std::vector<std::vector<double>> xs;  // one list per X
        Separation expected;
    };
    const std::vector<double> x12{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const Case cases[] = {
        {"overlap", {0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1, 1}, {x12}, Separation::None},
        {"complete", {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}, {x12}, Separation::Complete},
        {"complete, falling", {1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {x12}, Separation::Complete},
        {"quasi-complete: both groups at one value", {0, 0, 0, 0, 1, 1, 1, 1}, {{1, 2, 3, 4, 4, 5, 6, 7}},
         Separation::QuasiComplete},
        // Y = 1 where x1 + x2 > 10.5; x1 and x2 each overlap.
        {"complete by a combination", {0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1},
         {x12, {9, 2, 8, 1, 9, 3, 6, 2, 7, 1, 5, 3}}, Separation::Complete},
        {"the same groups beside an X of zeros", {0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1},
         {std::vector<double>(12, 0.0), x12, {9, 2, 8, 1, 9, 3, 6, 2, 7, 1, 5, 3}}, Separation::Complete},
        // A case with Y = 0 added on the boundary x1 + x2 = 11.
        {"quasi-complete by a combination", {0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0},
         {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 6}, {9, 2, 8, 1, 9, 3, 6, 2, 7, 1, 5, 3, 5}},
         Separation::QuasiComplete},
        {"overlap with a duplicated X", {0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1, 1}, {x12, x12}, Separation::None},
        {"overlap on values in the millions", {0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 1, 1},
         {{1e6, 2e6, 3e6, 4e6, 5e6, 6e6, 7e6, 8e6, 9e6, 10e6, 11e6, 12e6}}, Separation::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const int n = int(c.y.size());
        const int k = int(c.xs.size()) + 1;
        std::vector<double> rows;
        for (int i = 0; i < n; ++i) {
            rows.push_back(1.0);
            for (const std::vector<double> &x : c.xs)
                rows.push_back(x[size_t(i)]);
        }
        EXPECT_EQ(FindSeparation(rows, c.y, n, k), c.expected);
    }
}

// ---------------------------------------------------------------------------
// The report

TEST(LogisticReportTextTest, A_coefficient_without_variance_prints_fixed_Wald_and_p_and_its_odds_ratio)
{
    // A variance of 0 on the diagonal: no standard error, so the fixed
    // Wald 0 and p 1, and still the odds ratio.
    LogisticModel model;
    model.n = 10;
    model.k = 3;
    model.names = QStringList{QString(), QStringLiteral("Constant"), QStringLiteral("A"), QStringLiteral("Zero")};
    model.counts = {5, 5};
    model.fit.coefficients = {0, -0.5, 0.1, 0.0001};
    model.fit.inverse = RegMatrix(3, 3);
    model.fit.inverse(1, 1) = 1;
    model.fit.inverse(2, 2) = 0.04;
    model.fit.initial2LL = 13.863;
    model.fit.model2LL = 12.5;
    model.scale = {0, 1, 1, 1};
    model.gridCoefficients = model.fit.coefficients;
    const QStringList lines =
        LogisticReportText(QStringLiteral("Y"), QStringList(4, QString()), model, QString()).split(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("Zero                  .0001       .0000") + QStringLiteral("       0.0000")
                               + QStringLiteral("     1.0000") + QStringLiteral("     1.0001")));
}

TEST_F(LogisticRegressionTest, Small_values_widen_the_decimals_by_two_except_the_model_p)
{
    for (const ExampleWrite &w : ExampleDataSet(ProcLogisticRegression))
        host.SetGridCell(w.row, w.column, w.text);
    Shared().SmallValues = 1;

    host.Run(ProcLogisticRegression);

    EXPECT_EQ(ReportLine("Cases with Y=0"), QStringLiteral("Cases with Y=0:    16   40.0000%"));
    EXPECT_EQ(ReportLine("Total Cases"), QStringLiteral("Total Cases:       40"));
    EXPECT_EQ(Block("Model Fit Statistics"),
              (QStringList{"Initial -2 Log Likelihood     53.84093",
                           "Model -2 Log Likelihood       23.00877    Iteration (7)",
                           "Cox + Snell Rsq                 .53736",
                           "McFadden Rsq                    .57265",
                           "Model Chi-Square              30.83216    df 2    p< 0.0000"}));
    EXPECT_EQ(CoefficientRows(), (QStringList{"Constant         -12.717419    4.887745     6.769878    0.009271",
                                              "Income              .000148     .000061     5.893829    0.015194   1.000149",
                                              "EduYrs              .407306     .356108     1.308213    0.252718   1.502764"}));
    // The classification table's percentages have a fixed mask.
    EXPECT_EQ(ReportLine("         0   |"), QStringLiteral("         0   |        14 |         2 |     87.50"));
}

TEST_F(LogisticRegressionTest, Names_shape_the_model_lines)
{
    // A one-character dependent name and long X names: the explanatory line
    // breaks after the term that passes 65 characters, the next line
    // indented by 12 blanks.
    SetNames({"V", "FirstLongVariableName", "SecondLongVariableName", "ThirdLongVariableName"});
    SetCases({"0", "1", "1", "0", "1", "0", "1", "0", "1", "0", "0", "1"},
             {Texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), Texts({3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8}),
              Texts({2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5})});
    host.Run(ProcLogisticRegression);
    EXPECT_EQ(Block("Explanatory Model"),
              (QStringList{"V = Constant + FirstLongVariableName + SecondLongVariableName + ThirdLongVariableName",
                           QStringLiteral("            ") + " + e"}));

    host.SetGridCell(0, 1, QString());
    host.Run(ProcLogisticRegression);
    EXPECT_EQ(ReportLine("Dependent Y:"), QStringLiteral("Dependent Y: "));
    EXPECT_TRUE(Block("Estimated Model").value(0).startsWith(QStringLiteral(" = ")));
}

// ---------------------------------------------------------------------------
// The classification table

TEST(ClassificationTableTest, The_counts_and_percentages_in_their_columns)
{
    struct Case {
        const char *label;
        double counts[2][2];
        QStringList rows;  // lines 5, 7 and 9
    };
    const Case cases[] = {
        {"mixed",
         {{40, 8}, {6, 46}},
         {"         0   |        40 |         8 |     83.33", "         1   |         6 |        46 |     88.46",
          "                                Total      86.00"}},
        {"all or none correct",
         {{5, 0}, {7, 0}},
         {"         0   |         5 |         0 |    100.00", "         1   |         7 |         0 |      0.00",
          "                                Total      41.67"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Classification table;
        for (int o = 0; o < 2; ++o)
            for (int p = 0; p < 2; ++p)
                table.counts[o][p] = c.counts[o][p];
        const QString rule = QStringLiteral("             +-----------+-----------+");
        const QString expected = QStringLiteral("\n\nClassification Table (.50 cutpoint)\n\n\n"
                                                "                    Predicted Y\n"
                                                "Observed Y          0          1       % Correct\n")
                                 + rule + u'\n' + c.rows[0] + u'\n' + rule + u'\n' + c.rows[1] + u'\n' + rule
                                 + QStringLiteral("----------\n") + c.rows[2] + u'\n';
        EXPECT_EQ(ClassificationTableText(table), expected);
    }
}

TEST(ClassificationTableTest, Cases_are_predicted_at_the_cutpoint_and_counted_by_their_number)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // b = (0, 1): the predictor is x itself, so p = 0.5 at x = 0; an x of
    // not-a-number gives a p of not-a-number.
    const RegVector b{0, 0, 1};
    const std::vector<double> x{-1, 0, 2, nan, -3, 5, 1, -1};
    const std::vector<double> y{0, 0, 1, 0, 1, 2, 0.5, 1};
    const Classification table = ClassifyCases(y, {nullptr, nullptr, x.data()}, b, 2);
    EXPECT_EQ(table.counts[0][0], 1);  // x = -1
    EXPECT_EQ(table.counts[0][1], 2);  // x = 0 (p = 0.5) and x not a number
    EXPECT_EQ(table.counts[1][0], 2);  // x = -3 and x = -1
    EXPECT_EQ(table.counts[1][1], 1);  // x = 2; Y of 2 and 0.5 counted nowhere
}

TEST_F(LogisticRegressionTest, A_Y_typed_as_1_0_counts_as_1)
{
    SetNames({"Y", "X"});
    SetCases({"1.0", "0", "1.0", "0.00", "1", "0", "1", "0"}, {Texts({5, 1, 2, 3, 7, 2, 8, 6})});
    host.Run(ProcLogisticRegression);
    EXPECT_EQ(ReportLine("Total Cases"), QStringLiteral("Total Cases:        8"));
    const QStringList rows{ReportLine("         0   |"), ReportLine("         1   |")};
    double sum = 0;
    for (const QString &row : rows)
        for (const QString &cell : row.split(u'|').mid(1, 2))
            sum += cell.trimmed().toDouble();
    EXPECT_EQ(sum, 8);
}

}  // namespace
}  // namespace veltrona
