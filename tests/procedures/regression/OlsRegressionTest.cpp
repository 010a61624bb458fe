#include "PrintTo.h"
#include "RegressionReportTest.h"
#include "RunHarness.h"

#include "base/SharedState.h"
#include "grid/GridState.h"
#include "output/ReportFormat.h"
#include "procedures/regression/ModelLines.h"
#include "procedures/regression/OlsRegression.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace veltrona {
namespace {

using testing::RunHarness;

// Example data: income by years of education and years of work of 20
// people.
const QStringList Income = {"72000", "67000", "56900", "23000", "34000", "45000", "30000",
                            "29000", "49000", "53000", "62000", "77000", "66900", "33000",
                            "44000", "55000", "40000", "39000", "59000", "63000"};
const QStringList EduYrs = {"18", "18", "18", "12", "12", "16", "14", "12", "16", "16",
                            "18", "18", "18", "16", "16", "16", "14", "12", "16", "16"};
const QStringList WorkYrs = {"58", "38", "48", "32", "32", "36", "44", "42", "46", "36",
                             "28", "38", "48", "56", "56", "26", "15", "10", "36", "46"};

// Every figure agrees with an independent least-squares computation at the
// printed decimals.
const QString ExampleReport = QStringLiteral(
    "Multiple OLS Regression \n"
    "_________________________________________________________________________________\n"
    "\n"
    "\n"
    "Explanatory Model\n"
    "\n"
    "Income = Constant + EduYrs + WorkYrs + e\n"
    "\n"
    "\n"
    "Summary Statistics\n"
    "\n"
    "Variable             Min           Max        Median          Mean     Std. Dev.\n"
    "--------------------------------------------------------------------------------\n"
    "    Income     23000.000     77000.000     51000.000     49890.000     15662.523\n"
    "    EduYrs        12.000        18.000        16.000        15.600         2.210\n"
    "   WorkYrs        10.000        58.000        38.000        38.550        12.697\n"
    "\n"
    "\n"
    "Model Fit Statistics\n"
    "\n"
    "     Cases(n)          R        R Square         Adj Rsq         SE Est.\n"
    "---------------------------------------------------------------------------------\n"
    "          20       0.881           0.777           0.750        7824.965\n"
    "\n"
    "\n"
    "ANOVA Statistics\n"
    "\n"
    "                      Sum of Sqs      df             Mean Sq          F       p < \n"
    "---------------------------------------------------------------------------------\n"
    "  Regression      3620066675.170       2      1810033337.585     29.561    0.0000\n"
    "    Residual      1040911324.830      17        61230077.931\n"
    "       Total      4660978000.000      19\n"
    "\n"
    "\n"
    "Coefficients\n"
    "\n"
    "Variable             b Coeff.     std. error        BetaWgt          t        p <\n"
    "---------------------------------------------------------------------------------\n"
    "    Constant     -45348.11517    12796.63552                    -3.544     0.0025\n"
    "      EduYrs       6827.76037      911.99928        0.96342      7.487     0.0000\n"
    "     WorkYrs       -292.47592      158.74444       -0.23709     -1.842     0.0829\n"
    "\n"
    "\n"
    "Estimated Model\n"
    "\n"
    "Income = -45348.115 +   6827.760(EduYrs) +   -292.476(WorkYrs)\n"
    "\n"
    "\n"
    "Notes\n"
    "______________________________\n"
    "\n");

class OlsRegressionTest : public testing::RegressionReportTest
{
protected:
    void LoadExample()
    {
        SetNames({"Income", "EduYrs", "WorkYrs"});
        host.SetColumn(1, Income);
        host.SetColumn(2, EduYrs);
        host.SetColumn(3, WorkYrs);
    }

    RunInput Input() const { return RunInput(SumGridCells(), Shared().RowLimit); }

    // Runs OLS on the columns (Y first) under their names, with SmallValues
    // as given; whether it reported.
    bool Reported(const QStringList &names, const std::vector<QStringList> &columns, int smallValues)
    {
        RunHarness grid;
        SetNames(names);
        for (size_t j = 0; j < columns.size(); ++j)
            grid.SetColumn(int(j) + 1, columns[j]);
        Shared().SmallValues = smallValues;
        grid.Run(ProcOlsRegression);
        return grid.log.size() == 1 && grid.log[0].title == QStringLiteral("OLS");
    }

    // The line of the estimated model.
    QString EstimatedModel() const
    {
        const QStringList lines = ReportLines();
        return lines.value(lines.indexOf(QStringLiteral("Estimated Model")) + 2);
    }

    // The lines of the report from the one after `heading`, up to the next
    // empty line.
    QStringList Block(const QString &heading) const
    {
        const QStringList lines = ReportLines();
        QStringList block;
        qsizetype i = lines.indexOf(heading);
        if (i < 0)
            return block;
        for (i += 1; i < lines.size() && !lines[i].isEmpty(); ++i)
            block.append(lines[i]);
        return block;
    }

};

// ---------------------------------------------------------------------------
// The runs

TEST_F(OlsRegressionTest, The_example_gives_the_whole_report_under_OLS)
{
    LoadExample();
    Shared().LogisticMode = true;  // a logistic run before

    host.Run(ProcOlsRegression);

    EXPECT_EQ(Shared().OutputText, ExampleReport);
    EXPECT_EQ(host.output, ExampleReport);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("OLS"));
    EXPECT_EQ(host.log[0].text, ExampleReport);
    EXPECT_TRUE(host.dispatchRunWhileShowing);  // the runner sets it around the run
    EXPECT_FALSE(Shared().DispatchRun);
    EXPECT_FALSE(Shared().ProcError);
    EXPECT_FALSE(Shared().LogisticMode);
    EXPECT_EQ(host.status, QStringLiteral("Ready- Results are available in the Output Viewer."));
    EXPECT_TRUE(host.written.empty());  // nothing is posted beside the data
}

TEST_F(OlsRegressionTest, Refusals_add_an_error_entry_and_keep_the_last_report)
{
    struct Case {
        const char *label;
        QStringList y;
        QStringList x1;
        QStringList x2;
        QString message;
    };
    const QString tooFew = QStringLiteral(
        "   Regression Comparison for Y = Sales\n"
        "\n"
        "   Procedure Aborted - There must be at least\n"
        "   two observations to run the procedure.");
    const QString notMoreThanK = QStringLiteral(
        "   Regression Comparison for Y = Sales\n"
        "\n"
        "   Regression requires that the number of \n"
        "   observations be greater than the number\n"
        "   of variables used in the model.");
    const Case cases[] = {
        {"no case", {}, {}, {}, tooFew},
        {"one case", {"4"}, {"2"}, {}, tooFew},
        {"one case and a row without Y", {"4", ""}, {"2", "3"}, {}, tooFew},
        {"two cases, one X", {"4", "5"}, {"2", "3"}, {}, notMoreThanK},
        {"three cases, two X", {"4", "5", "7"}, {"2", "3", "1"}, {"1", "1", "2"}, notMoreThanK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness grid;
        SetNames({"Sales", "Price", "Ads"});
        grid.SetColumn(1, c.y);
        grid.SetColumn(2, c.x1);
        grid.SetColumn(3, c.x2);
        Shared().OutputText = QStringLiteral("the last report");
        Shared().LogisticMode = true;

        grid.Run(ProcOlsRegression);

        ASSERT_EQ(grid.log.size(), 1u);
        EXPECT_EQ(grid.log[0].title, QStringLiteral("Regression - Error"));
        EXPECT_EQ(grid.log[0].text, testing::ErrorEntryText(QStringLiteral("Regression"), c.message));
        EXPECT_EQ(Shared().OutputText, QStringLiteral("the last report"));
        EXPECT_FALSE(Shared().LogisticMode);
        EXPECT_FALSE(Shared().DispatchRun);
    }
}

TEST_F(OlsRegressionTest, Three_cases_and_one_X_leave_one_residual_degree_of_freedom)
{
    // Y = 1 + 0.5 X with residuals -0.5, 1, -0.5.
    SetNames({"Y", "X"});
    host.SetColumn(1, {"1", "3", "2"});
    host.SetColumn(2, {"1", "2", "3"});
    RegressionData data = CollectOlsData(Input());
    const OlsModel model = FitOlsModel(data);

    EXPECT_NEAR(model.fit.coefficients[1], 1.0, 1e-12);
    EXPECT_NEAR(model.fit.coefficients[2], 0.5, 1e-12);
    EXPECT_NEAR(model.fit.sse, 1.5, 1e-12);
    EXPECT_EQ(model.fit.mse, model.fit.sse);

    host.Run(ProcOlsRegression);
    EXPECT_EQ(ReportLine(QStringLiteral("    Residual")),
              QStringLiteral("    Residual               1.500       1               1.500"));
    EXPECT_EQ(EstimatedModel(), QStringLiteral("Y =      1.000 +      0.500(X)"));
}

TEST_F(OlsRegressionTest, Without_an_X_the_model_is_the_constant_alone)
{
    // The constant is the mean, its standard error s / sqrt(n) with s^2 the
    // sum of squares about the mean over n - 1; R and R Square are 0 and the
    // standard error of estimate is s. Reference figures: exact rational
    // arithmetic (Python's fractions), square roots and the t tail by mpmath
    // at 40 digits.
    struct Case {
        const char *label;
        QStringList y;
        double b, se, t, p, sst, s;
    };
    const Case cases[] = {
        {"six cases", {"3", "5", "4", "8", "10", "2"}, 5.3333333333333333, 1.2560962454277848, 4.2459591394742021,
         0.0081231401325666014, 47.333333333333333, 3.0767948691238203},
        {"three cases", {"2", "4", "9"}, 5.0, 2.0816659994661327, 2.4019223070763070, 0.13827251556786088, 26.0,
         3.6055512754639893},
        {"two cases", {"1", "3"}, 2.0, 1.0, 2.0, 0.29516723530086655, 2.0, 1.4142135623730950},
        {"negative fractions", {"-7.5", "-2.25", "-4"}, -4.5833333333333333, 1.5433549314543445,
         -2.9697208593582139, 0.097146653108604907, 14.291666666666667, 2.6731691553909067},
        // No spread: no standard error, so the row ends after its empty
        // BetaWgt field.
        {"constant Y", {"4", "4", "4"}, 4.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness grid;
        SetNames({"Y"});
        grid.SetColumn(1, c.y);
        grid.Run(ProcOlsRegression);
        ASSERT_EQ(grid.log.size(), 1u);
        EXPECT_EQ(grid.log[0].title, QStringLiteral("OLS"));

        const int n = int(c.y.size());
        EXPECT_EQ(ReportLines().first(), QStringLiteral("Multiple OLS Regression "));
        EXPECT_EQ(ReportLine(QStringLiteral("Y = Constant")), QStringLiteral("Y = Constant + e"));
        EXPECT_EQ(ReportLine(FormatColumn(n, 12, 0)), FormatColumn(n, 12, 0) + FormatColumn(0, 12, 3)
                                                          + FormatColumn(0, 16, 3) + FormatColumn(0, 16, 3)
                                                          + FormatColumn(c.s, 16, 3));
        EXPECT_EQ(Block(QStringLiteral("                      Sum of Sqs      df             Mean Sq          F       p < ")),
                  (QStringList{
                      QString(81, u'-'),
                      "  Regression" + FormatColumnBare(0, 20, 3) + FormatColumn(0, 8, 0),
                      "    Residual" + FormatColumnBare(c.sst, 20, 3) + FormatColumn(n - 1, 8, 0)
                          + FormatColumnBare(c.sst / (n - 1), 20, 3),
                      "       Total" + FormatColumnBare(c.sst, 20, 3) + FormatColumn(n - 1, 8, 0),
                  }));
        QString constantRow = "    Constant" + FormatColumn(c.b, 17, 5) + FormatColumn(c.se, 15, 5) + Spaces(15);
        if (c.se > 0)
            constantRow += FormatColumn(c.t, 11, 3) + FormatColumn(c.p, 11, 4);
        EXPECT_EQ(ReportLine(QStringLiteral("    Constant")), constantRow);
        EXPECT_EQ(EstimatedModel(), "Y = " + FormatColumn(c.b, 10, 3));
    }

    // The figures of the first case as they print.
    RunHarness grid;
    SetNames({"Y"});
    grid.SetColumn(1, {"3", "5", "4", "8", "10", "2"});
    grid.Run(ProcOlsRegression);
    EXPECT_EQ(ReportLine(QStringLiteral("           6")),
              QStringLiteral("           6       0.000           0.000           0.000           3.077"));
    EXPECT_EQ(ReportLine(QStringLiteral("  Regression")), QStringLiteral("  Regression                .000       0"));
    EXPECT_EQ(ReportLine(QStringLiteral("    Constant")),
              QStringLiteral("    Constant          5.33333        1.25610                     4.246     0.0081"));
}

TEST_F(OlsRegressionTest, Data_of_small_magnitude_are_fitted_in_full)
{
    // Least squares gives 0.00005 + 1.99 X; a solver that stopped at an
    // absolute residual of 0.0001 would report 0.00602 and 0.00002.
    SetNames({"Y", "X"});
    host.SetColumn(1, {".0021", ".0039", ".0062", ".0078", ".0101"});
    host.SetColumn(2, {".001", ".002", ".003", ".004", ".005"});
    host.Run(ProcOlsRegression);

    EXPECT_EQ(Block(QStringLiteral("Variable             b Coeff.     std. error        BetaWgt          t        p <")),
              (QStringList{
                  QString(81, u'-'),
                  "    Constant          0.00005        0.00020                     0.252     0.8170",
                  "           X          1.99000        0.05972        0.99865     33.321     0.0001",
              }));
}

// ---------------------------------------------------------------------------
// The fit and the standardized coefficients

TEST(OlsFitTest, Standardized_coefficients_of_small_designs)
{
    struct Case {
        const char *label;
        std::vector<double> x;
        std::vector<double> y;
        double weight;  // of the X variable: its correlation with Y
    };
    const Case cases[] = {
        {"rising line", {1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, 1.0},
        {"falling line", {1, 2, 3, 4, 5}, {10, 8, 6, 4, 2}, -1.0},
        {"fractions", {0.1, 0.2, 0.3}, {0.3, 0.1, 0.2}, -0.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RegressionDesign design;
        design.n = int(c.x.size());
        design.k = 2;
        design.y = c.y;
        design.x = {{}, {}, c.x};

        const OlsFit fit = FitOls(design);

        EXPECT_EQ(fit.standardized[1], 0.0);
        EXPECT_NEAR(fit.standardized[2], c.weight, 1e-12);
        EXPECT_FALSE(fit.dependency.Found());
    }
}

TEST(OlsFitTest, A_constant_Y_gives_zero_slopes_and_not_a_number_weights)
{
    RegressionDesign design;
    design.n = 3;
    design.k = 2;
    design.y = {4, 4, 4};
    design.x = {{}, {}, {1, 2, 4}};
    const OlsFit fit = FitOls(design);
    EXPECT_EQ(fit.coefficients[1], 4.0);
    EXPECT_EQ(fit.coefficients[2], 0.0);
    EXPECT_EQ(fit.sse, 0.0);
    EXPECT_TRUE(std::isnan(fit.standardized[2]));
}

// ---------------------------------------------------------------------------
// Hard data

// A text of whole hundredths, as a user would type it: 12345 gives "123.45".
QString Hundredths(long long v)
{
    return QString::asprintf("%lld.%02lld", v / 100, v % 100);
}

// One fitted model and what exact least squares gives for it.
struct HardCase {
    const char *label;
    QStringList names;  // Y, then the X variables
    std::vector<QStringList> columns;
    // Coefficient by coefficient, the constant first (no weight for it).
    std::vector<double> b, se, beta, t, p;
    double ssr, sse, sst, f, pF, r, r2, adjusted, see;
    // The constant's fixed 8-decimal form is too wide for its field: the
    // report then shows the double's own digits, beyond what the data
    // determine, so that row is compared only at 5 decimals.
    bool wideConstant;
};

// The reference figures are exact rational least squares (Python's
// fractions, square roots and the t and F tails by mpmath at 50 digits) on
// the values as the program reads them: the nearest doubles to the texts.
// Where the texts are not exact in binary (the time stamps), the constant
// of the decimal texts themselves differs from it at its first decimal;
// every other figure agrees at the printed decimals either way.
std::vector<HardCase> HardCases()
{
    std::vector<HardCase> cases;
    {
        // X the size of a time stamp: 1.7e9 + i + noise, in hundredths.
        QStringList y, x;
        for (long long i = 1; i <= 100; ++i) {
            x.append(Hundredths(170000000000LL + 100 * i + ((37 * i) % 101 - 50)));
            y.append(Hundredths(300 + 50 * i + ((53 * i) % 97 - 48) * 5));
        }
        cases.push_back({"time stamp", {"Y", "Stamp"}, {y, x},
                         {-853445656.95953004, 0.50202685873215502},
                         {8276274.0512965973, 0.0048683963561283754},
                         {0, 0.99542359149946403},
                         {-103.11955013449869, 103.11955354666218},
                         {9.4320700765430407e-102, 9.4320397671607684e-102},
                         21007.16229620705, 193.60270379295005, 21200.765, 10633.642323662928,
                         9.4320397671607684e-102, 0.99542359149946403, 0.99086812651369184,
                         0.99077494413117849, 1.4055382576812389, true});
    }
    {
        // X around a billion with a small slope: the constant is a
        // difference of two numbers near 2000.
        QStringList y, x;
        for (long long i = 1; i <= 30; ++i) {
            x.append(QString::number(1000000000LL + 5000 * i));
            y.append(Hundredths(202500 + i + ((29 * i) % 31 - 15)));
        }
        cases.push_back({"billion", {"Y", "Big"}, {y, x},
                         {921.62620689609845, 0.0000011034482758625222},
                         {337.88683869406715, 0.00000033786065417700053},
                         {0, 0.52522573143903469},
                         {2.7276179517917429, 3.2659863237121446},
                         {0.010889206253853428, 0.0028798545605462023},
                         0.068413793103504476, 0.17958620689656283, 0.2480000000000673, 10.66666666667477,
                         0.0028798545605462023, 0.52522573143903469, 0.27586206896566899,
                         0.25000000000015717, 0.080086160498856932, false});
    }
    {
        // X and its square, X far from 0: the two correlate at 0.999996.
        QStringList y, x1, x2;
        for (long long i = 1; i <= 20; ++i) {
            x1.append(QString::number(1000 + i));
            x2.append(QString::number((1000 + i) * (1000 + i)));
            y.append(Hundredths(50000 + 37 * i * i + ((17 * i) % 23 - 11) * 10));
        }
        cases.push_back({"quadratic", {"Y", "X", "XSquared"}, {y, x1, x2},
                         {371189.82192412906, -741.34452608794824, 0.37065504670767883},
                         {5367.0993895705646, 10.622903748190323, 0.0052562441452286959},
                         {0, -92.892308816197171, 93.863621601967598},
                         {69.160228827778221, -69.787371105027741, 70.517091000070329},
                         {2.8130765222996684e-22, 2.4141045270358914e-22, 2.0239892602432272e-22},
                         42346.521737548437, 8.2456624515832227, 42354.76740000002, 43652.700663249897,
                         2.8790395826319421e-32, 0.99990265483303289, 0.99980531914214731,
                         0.9997824155118117, 0.69644739050425738, false});
    }
    // X orthogonal to Y, a balanced design without an effect: the slope is
    // 0 and the residual sum of squares equals the total one, where the
    // fit's rounding leaves it a hair above.
    cases.push_back({"X orthogonal to Y", {"Y", "Group"},
                     {{"88", "34", "33", "88", "34", "33"}, {"0", "0", "0", "1", "1", "1"}},
                     {51.666666666666667, 0},
                     {18.168960099882192, 25.69478978746902},
                     {0, 0},
                     {2.8436776999142441, 0},
                     {0.046693462491726909, 1},
                     0, 3961.3333333333333, 3961.3333333333333, 0, 1, 0, 0, -0.25, 31.46956201368766, false});
    return cases;
}

TEST_F(OlsRegressionTest, Hard_data_print_the_figures_of_exact_least_squares)
{
    for (const HardCase &c : HardCases()) {
        for (int smallValues : {0, 1}) {
            SCOPED_TRACE(std::string(c.label) + (smallValues == 1 ? ", 8 decimals" : ", 5 decimals"));
            ASSERT_TRUE(Reported(c.names, c.columns, smallValues));

            const int k = int(c.b.size());
            const int n = int(c.columns[0].size());
            for (int j = 0; j < k; ++j) {
                if (j == 0 && c.wideConstant && smallValues == 1)
                    continue;
                const QString name = j == 0 ? QStringLiteral("Constant") : c.names[j];
                const QString row = ColumnRight(name, 12) + FormatColumn(c.b[j], 17, 5)
                                    + FormatColumn(c.se[j], 15, 5)
                                    + (j == 0 ? Spaces(15) : FormatColumn(c.beta[j], 15, 5))
                                    + FormatColumn(c.t[j], 11, 3) + FormatColumn(c.p[j], 11, 4);
                EXPECT_EQ(ReportLine(ColumnRight(name, 12)), row);
            }
            EXPECT_EQ(ReportLine(QStringLiteral("  Regression")),
                      ColumnRight(QStringLiteral("Regression"), 12) + FormatColumnBare(c.ssr, 20, 3)
                          + FormatColumn(k - 1, 8, 0) + FormatColumnBare(c.ssr / (k - 1), 20, 3)
                          + FormatColumn(c.f, 11, 3) + FormatColumn(c.pF, 10, 4));
            EXPECT_EQ(ReportLine(QStringLiteral("    Residual")),
                      ColumnRight(QStringLiteral("Residual"), 12) + FormatColumnBare(c.sse, 20, 3)
                          + FormatColumn(n - k, 8, 0) + FormatColumnBare(c.sse / (n - k), 20, 3));
            EXPECT_EQ(ReportLine(QStringLiteral("       Total")),
                      ColumnRight(QStringLiteral("Total"), 12) + FormatColumnBare(c.sst, 20, 3)
                          + FormatColumn(n - 1, 8, 0));
            EXPECT_EQ(ReportLine(FormatColumn(n, 12, 0)),
                      FormatColumn(n, 12, 0) + FormatColumn(c.r, 12, 3) + FormatColumn(c.r2, 16, 3)
                          + FormatColumn(c.adjusted, 16, 3) + FormatColumn(c.see, 16, 3));
            Shared().SmallValues = 0;
        }
    }
}

// Designs whose normal equations lose most of a double's digits: degree-5
// polynomials (Wampler's test sets of 1980 in x = 0 .. 20 among them, two
// with exact fits, three with errors up to 1e3, 1e5 and 1e7 times the
// polynomial's own spread) and Longley's employment series of 1967, six
// correlated X variables.
struct PolynomialCase {
    const char *label;
    QStringList names;                 // Y, then the X variables
    std::vector<QStringList> columns;  // the same order
    // Coefficient by coefficient, the constant first.
    std::vector<double> b, se;
};

// The texts of x, x^2 .. x^5 for x = first, first + 1, .. (21 values).
std::vector<QStringList> PowerColumns(double first)
{
    std::vector<QStringList> columns(5);
    for (int i = 0; i < 21; ++i) {
        double power = 1;
        for (int p = 0; p < 5; ++p) {
            power *= first + i;
            columns[size_t(p)].append(QString::number(power, 'f', 5));
        }
    }
    return columns;
}

QStringList Texts(std::initializer_list<const char *> values)
{
    QStringList texts;
    for (const char *v : values)
        texts.append(QString::fromLatin1(v));
    return texts;
}

// The reference figures are exact rational least squares (Python's
// fractions on the doubles the texts convert to; square roots by its
// decimal module at 50 digits). Where a text is not exact in binary (the
// decimals of Wampler 2 and Longley), the doubles' fit differs from the
// texts' only beyond the printed decimals, except that Wampler 2's texts
// fit exactly while their doubles leave standard errors near 1e-16.
std::vector<PolynomialCase> PolynomialCases()
{
    const QStringList powers = {"Y", "X1", "X2", "X3", "X4", "X5"};
    auto withY = [](const QStringList &y, std::vector<QStringList> x) {
        x.insert(x.begin(), y);
        return x;
    };
    QStringList wampler1;
    for (int x = 0; x <= 20; ++x)
        wampler1.append(QString::number(1 + x + x * x + x * x * x + x * x * x * x + x * x * x * x * x));
    const QStringList wampler2 = Texts({"1", "1.11111", "1.24992", "1.42753", "1.65984", "1.96875", "2.38336",
                                        "2.94117", "3.68928", "4.68559", "6", "7.71561", "9.92992", "12.75603",
                                        "16.32384", "20.78125", "26.29536", "33.05367", "41.26528", "51.16209", "63"});
    const QStringList wampler3 = Texts({"760", "-2042", "2111", "-1684", "3888", "1858", "11379", "17560", "39287",
                                        "64382", "113159", "175108", "273291", "400186", "581243", "811568",
                                        "1121004", "1506550", "2002767", "2611612", "3369180"});
    const QStringList wampler4 = Texts({"75901", "-204794", "204863", "-204436", "253665", "-200894", "214131",
                                        "-185192", "221249", "-138370", "315911", "-27644", "455253", "197434",
                                        "783995", "608816", "1370781", "1303798", "2205519", "2408860", "3444321"});
    const QStringList wampler5 = Texts({"7590001", "-20479994", "20480063", "-20479636", "25231365", "-20476094",
                                        "20489331", "-20460392", "18417449", "-20413570", "20591111", "-20302844",
                                        "18651453", "-20077766", "21059195", "-19666384", "26348481", "-18971402",
                                        "22480719", "-17866340", "10958421"});
    // A polynomial with coefficients of both signs and errors of about
    // +-1e7, and one in x = 1.5 .. 21.5 with errors of about +-2e4 typed
    // to two decimals.
    const QStringList errors7 = Texts({"-11000028", "3000015", "-6000011", "8000032", "-999990", "-10000007",
                                       "4000053", "-4999947", "9000135", "162", "-8999792", "5000345", "-3999561",
                                       "10000635", "1000800", "-7998990", "6001345", "-2998325", "11002150",
                                       "2002645", "-6996756"});
    const QStringList halves = Texts({"-17193.76", "12430.42", "6253.26", "77.75", "-6095.64", "-12266.48",
                                      "17368.13", "11203.32", "5041.62", "-1117.26", "-7273.91", "-13429.34",
                                      "16217.53", "10059.70", "3897.16", "-2273.25", "-8455.38", "-14653.81",
                                      "14928.56", "8680.41", "2397.06"});
    const char *longley[16][7] = {
        {"60323", "83.0", "234289", "2356", "1590", "107608", "1947"},
        {"61122", "88.5", "259426", "2325", "1456", "108632", "1948"},
        {"60171", "88.2", "258054", "3682", "1616", "109773", "1949"},
        {"61187", "89.5", "284599", "3351", "1650", "110929", "1950"},
        {"63221", "96.2", "328975", "2099", "3099", "112075", "1951"},
        {"63639", "98.1", "346999", "1932", "3594", "113270", "1952"},
        {"64989", "99.0", "365385", "1870", "3547", "115094", "1953"},
        {"63761", "100.0", "363112", "3578", "3350", "116219", "1954"},
        {"66019", "101.2", "397469", "2904", "3048", "117388", "1955"},
        {"67857", "104.6", "419180", "2822", "2857", "118734", "1956"},
        {"68169", "108.4", "442769", "2936", "2798", "120445", "1957"},
        {"66513", "110.8", "444546", "4681", "2637", "121950", "1958"},
        {"68655", "112.6", "482704", "3813", "2552", "123366", "1959"},
        {"69564", "114.2", "502601", "3931", "2514", "125368", "1960"},
        {"69331", "115.7", "518173", "4806", "2572", "127852", "1961"},
        {"70551", "116.9", "554894", "4007", "2827", "130081", "1962"},
    };
    std::vector<QStringList> longleyColumns(7);
    for (const auto &row : longley) {
        for (size_t j = 0; j < 7; ++j)
            longleyColumns[j].append(QString::fromLatin1(row[j]));
    }

    const std::vector<double> ones(6, 1.0);
    return {
        {"Wampler 1", powers, withY(wampler1, PowerColumns(0)), ones, std::vector<double>(6, 0.0)},
        {"Wampler 2", powers, withY(wampler2, PowerColumns(0)),
         {0.99999999999999974, 0.10000000000000081, 0.0099999999999996162, 0.0010000000000000630,
          0.000099999999999995883, 0.000010000000000000091},
         {6.3850932321450389e-16, 7.0117149793638684e-16, 2.3120012917030468e-16, 3.0103734387714213e-17,
          1.6748435890457360e-18, 3.3322302810132172e-20}},
        {"Wampler 3", powers, withY(wampler3, PowerColumns(0)), ones,
         {2152.3262467816968, 2363.5517346968052, 779.34352433158309, 101.47550755034965, 5.6456651217075157,
          0.11232485467931194}},
        {"Wampler 4", powers, withY(wampler4, PowerColumns(0)), ones,
         {215232.62467816968, 236355.17346968052, 77934.352433158309, 10147.550755034965, 564.56651217075157,
          11.232485467931194}},
        {"Wampler 5", powers, withY(wampler5, PowerColumns(0)), ones,
         {21523262.467816968, 23635517.346968052, 7793435.2433158309, 1014755.0755034965, 56456.651217075157,
          1123.2485467931194}},
        {"errors of 1e7", powers, withY(errors7, PowerColumns(0)),
         {-7543474.3565912349, 4752051.8627613827, -897839.84451715949, 59214.597736358349, -801.53059866895343,
          -24.310404715926152},
         {6792423.8076605655, 7459020.2565235624, 2459493.0796069279, 320241.71726292395, 17816.885446667369,
          354.48065471328889}},
        {"halves", powers, withY(halves, PowerColumns(1.5)),
         {-31977.256639815898, 21105.394742659536, -4545.0459633295672, 443.09917029619909, -20.064109297611404,
          0.34194794287632319},
         {36484.196744566496, 27056.987051451673, 6584.4925552732827, 692.18093397286916, 32.615369302914892,
          0.56498432467894919}},
        {"Longley", {"Employed", "Deflator", "GNP", "Unemployed", "Armed", "Population", "Year"}, longleyColumns,
         {-3482258.6345958184, 15.061872271373324, -0.035819179292591022, -2.0202298038168251,
          -1.0332268671735920, -0.051104105653580710, 1829.1514646135519},
         {890420.38360737259, 84.914925774766962, 0.033491007772243184, 0.48839968165169939, 0.21427416316167526,
          0.22607320006937021, 455.47849914221201}},
    };
}

// A b Coeff. or std. error field as printed, against its exact value: the
// same text where the figure prints in fixed form, with all its decimals
// (5, or 8 for small values); a figure too wide for that prints 15
// significant digits, of which the first 14 must hold.
void ExpectFigure(const QString &printed, double exact)
{
    const QString expected = FormatColumn(exact, 17, 5).trimmed();
    const int decimals = Shared().SmallValues == 1 ? 8 : 5;
    if (expected.size() - expected.indexOf(u'.') - 1 == decimals)
        EXPECT_EQ(printed, expected);
    else
        EXPECT_NEAR(printed.toDouble(), exact, 1e-14 * std::fabs(exact)) << printed.toStdString();
}

TEST_F(OlsRegressionTest, Polynomial_and_collinear_designs_print_exact_least_squares_figures)
{
    for (const PolynomialCase &c : PolynomialCases()) {
        for (int smallValues : {0, 1}) {
            SCOPED_TRACE(std::string(c.label) + (smallValues == 1 ? ", 8 decimals" : ", 5 decimals"));
            ASSERT_TRUE(Reported(c.names, c.columns, smallValues));

            for (size_t j = 0; j < c.b.size(); ++j) {
                const QString name = j == 0 ? QStringLiteral("Constant") : c.names[qsizetype(j)];
                const QStringList fields = ReportLine(ColumnRight(name, 12)).split(u' ', Qt::SkipEmptyParts);
                // The name, b and its standard error; the standardized
                // coefficient (not for the constant); t and p where the
                // standard error is positive.
                const qsizetype expectedFields = (j == 0 ? 3 : 4) + (c.se[j] > 0 ? 2 : 0);
                ASSERT_EQ(fields.size(), expectedFields) << name.toStdString();
                ExpectFigure(fields[1], c.b[j]);
                ExpectFigure(fields[2], c.se[j]);
            }
            Shared().SmallValues = 0;
        }
    }
}

TEST_F(OlsRegressionTest, Dependent_X_variables_are_refused_naming_them)
{
    struct Case {
        const char *label;
        std::vector<QStringList> x;
        QString message;  // after the heading line and an empty line
    };
    QStringList rising, unrelated, offsetByTiny, sum, twiceLessOne, five, billion;
    for (int i = 1; i <= 8; ++i) {
        rising.append(QString::number(i));
        unrelated.append(QString::number((i * 5) % 7));
        // i + 1e-8 times a small noise
        offsetByTiny.append(QStringLiteral("%1.0000000%2").arg(i).arg((7 * i) % 5));
        sum.append(QString::number(i + (i * 5) % 7));
        twiceLessOne.append(QString::number(2 * i - 1));
        five.append(QStringLiteral("5"));
        billion.append(QStringLiteral("1000000000.5"));
    }
    const QString constantPrice = QStringLiteral(
        "   Procedure Aborted - The X variable Price has\n"
        "   the same value in every case, so its effect\n"
        "   cannot be told apart from the constant.\n"
        "   Remove it from the model.");
    const Case cases[] = {
        {"a constant X", {rising, five}, QStringLiteral(
             "   Procedure Aborted - The X variable Ads has\n"
             "   the same value in every case, so its effect\n"
             "   cannot be told apart from the constant.\n"
             "   Remove it from the model.")},
        {"a constant X of large size", {billion, rising}, constantPrice},
        {"the sum of two X", {rising, unrelated, sum}, QStringLiteral(
             "   Procedure Aborted - The X variable Promo is,\n"
             "   exactly or nearly, a linear combination of\n"
             "   the constant and the X variables\n"
             "   Price, Ads,\n"
             "   so their effects cannot be told apart.\n"
             "   Remove one of them from the model.")},
        {"an X within 1e-8 of another", {rising, offsetByTiny}, QStringLiteral(
             "   Procedure Aborted - The X variable Ads is,\n"
             "   exactly or nearly, a linear combination of\n"
             "   the constant and the X variable\n"
             "   Price,\n"
             "   so their effects cannot be told apart.\n"
             "   Remove one of them from the model.")},
        {"a line in one X, another X unrelated", {rising, unrelated, twiceLessOne}, QStringLiteral(
             "   Procedure Aborted - The X variable Promo is,\n"
             "   exactly or nearly, a linear combination of\n"
             "   the constant and the X variable\n"
             "   Price,\n"
             "   so their effects cannot be told apart.\n"
             "   Remove one of them from the model.")},
        {"more coefficients than cases", {rising.mid(0, 3), unrelated.mid(0, 3)}, QStringLiteral(
             "   Regression requires that the number of \n"
             "   observations be greater than the number\n"
             "   of variables used in the model.")},
    };
    const QStringList sales = {"3", "5", "4", "8", "7", "9", "12", "10"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        RunHarness grid;
        SetNames({"Sales", "Price", "Ads", "Promo"});
        grid.SetColumn(1, sales.mid(0, c.x[0].size()));
        for (size_t j = 0; j < c.x.size(); ++j)
            grid.SetColumn(int(j) + 2, c.x[j]);
        Shared().OutputText = QStringLiteral("the last report");

        grid.Run(ProcOlsRegression);

        ASSERT_EQ(grid.log.size(), 1u);
        EXPECT_EQ(grid.log[0].title, QStringLiteral("Regression - Error"));
        EXPECT_EQ(grid.log[0].text,
                  testing::ErrorEntryText(QStringLiteral("Regression"),
                                          QStringLiteral("   Regression Comparison for Y = Sales\n\n") + c.message));
        EXPECT_EQ(Shared().OutputText, QStringLiteral("the last report"));
        EXPECT_TRUE(grid.written.empty());
        EXPECT_FALSE(Shared().DispatchRun);
    }
}

// ---------------------------------------------------------------------------
// The layout

TEST_F(OlsRegressionTest, One_X_gives_the_simple_heading_and_rows_of_their_widths)
{
    SetNames({"Y", "X"});
    host.SetColumn(1, {"3", "1", "2", "5"});
    host.SetColumn(2, {"1", "2", "3", "4"});
    host.Run(ProcOlsRegression);

    const QStringList lines = ReportLines();
    EXPECT_EQ(lines[0], QStringLiteral("Simple OLS Regression "));
    EXPECT_EQ(lines[1], QString(81, u'_'));
    const qsizetype fitHeading = lines.indexOf(QStringLiteral("Model Fit Statistics")) + 2;
    EXPECT_EQ(lines[fitHeading].size(), 72);
    EXPECT_EQ(lines[fitHeading + 2].size(), 72);
    EXPECT_EQ(ReportLine(QStringLiteral("    Constant")).size(), 81);
    EXPECT_EQ(ReportLine(QStringLiteral("           X")).size(), 81);
    EXPECT_EQ(EstimatedModel(), QStringLiteral("Y =      1.000 +      0.700(X)"));
}

TEST_F(OlsRegressionTest, Figures_wider_than_their_columns_keep_a_blank_between_them)
{
    // Y in the trillions: the slope, its error, the sums of squares and the
    // mean squares are wider than their columns.
    SetNames({"Y", "X"});
    host.SetColumn(1, {"1000000000000", "2100000000000", "2900000000000", "4000000000000", "5100000000000"});
    host.SetColumn(2, {"1", "2", "3", "4", "5"});
    host.Run(ProcOlsRegression);

    struct Row {
        const char *start;
        qsizetype fields;
    };
    for (const Row &row : {Row{"    Constant", 5}, Row{"           X", 6}, Row{"  Regression", 6},
                           Row{"    Residual", 4}, Row{"       Total", 3}}) {
        const QString line = ReportLine(QString::fromLatin1(row.start));
        EXPECT_EQ(line.split(u' ', Qt::SkipEmptyParts).size(), row.fields) << qPrintable(line);
    }
}

TEST_F(OlsRegressionTest, An_empty_name_leaves_the_lines_without_it)
{
    SetNames({"", QString(60, u'x')});
    host.SetColumn(1, {"3", "1", "2"});
    host.SetColumn(2, {"1", "2", "3"});
    host.Run(ProcOlsRegression);

    const QString longName(60, u'x');
    // The explanatory line breaks after the long name: " + e" then stands
    // on its own line after an indent of " = Constant".
    EXPECT_TRUE(Shared().OutputText.contains(
        QStringLiteral("\n = Constant + ") + longName + u'\n' + Spaces(11) + QStringLiteral(" + e\n")));
    EXPECT_TRUE(Shared().OutputText.contains(u'\n' + Spaces(10) + FormatColumn(1, 14, 3)));
    // The estimated model breaks after its last term too, and its line feed
    // follows the indent of " = " and the constant's field.
    EXPECT_TRUE(Shared().OutputText.contains(
        QStringLiteral("\n =      3.000 +     -0.500(") + longName + QStringLiteral(")\n") + Spaces(13)
        + QStringLiteral("\n\n\nNotes")));
}

TEST(ModelLinesTest, Lines_break_after_the_term_that_passes_each_multiple_of_65)
{
    QStringList names{QString(), QStringLiteral("Constant")};
    for (int i = 1; i <= 10; ++i)
        names.append(QStringLiteral("LongName_%1").arg(i, 2, 10, QLatin1Char('0')));
    // "Y = Constant" is 12 characters and each term 14 more: the fourth X
    // reaches 68, the eighth 68 + 13 + 56 = 137.
    const QString indent = Spaces(12);
    EXPECT_EQ(ExplanatoryModelLine(QStringLiteral("Y"), names),
              QStringLiteral("Y = Constant + LongName_01 + LongName_02 + LongName_03 + LongName_04\n") + indent
                  + QStringLiteral(" + LongName_05 + LongName_06 + LongName_07 + LongName_08\n") + indent
                  + QStringLiteral(" + LongName_09 + LongName_10"));

    // A term that passes two thresholds breaks after itself and again after
    // the next term.
    const QString huge(150, u'h');
    EXPECT_EQ(WrapModelTerms(QStringLiteral("Y = "), {QStringLiteral("Constant"), " + " + huge, QStringLiteral(" + B")}, 12),
              QStringLiteral("Y = Constant + ") + huge + u'\n' + indent + QStringLiteral(" + B\n") + indent);

    // Exactly 65 characters do not break.
    const QString fits = QStringLiteral("Y = Constant + ") + QString(50, u'f');
    ASSERT_EQ(fits.size(), 65);
    EXPECT_EQ(WrapModelTerms(QStringLiteral("Y = "), {QStringLiteral("Constant"), " + " + QString(50, u'f')}, 12), fits);
}

TEST_F(OlsRegressionTest, Small_values_get_three_more_decimals)
{
    LoadExample();
    Shared().SmallValues = 1;
    host.Run(ProcOlsRegression);

    // The decimals of each field: b, SE and BetaWgt 8, t 6, p 7.
    const QRegularExpression row(QStringLiteral(
        "^      EduYrs +-?\\d+\\.\\d{8} +\\d+\\.\\d{8} +-?\\d+\\.\\d{8} +-?\\d+\\.\\d{6} +\\d\\.\\d{7}$"));
    EXPECT_TRUE(row.match(ReportLine(QStringLiteral("      EduYrs "))).hasMatch())
        << ReportLine(QStringLiteral("      EduYrs ")).toStdString();
    const QRegularExpression fit(QStringLiteral("^ +20 +0\\.\\d{6} +0\\.\\d{6} +0\\.\\d{6} +\\d+\\.\\d{6}$"));
    EXPECT_TRUE(fit.match(ReportLine(QStringLiteral("          20"))).hasMatch());
    const QRegularExpression anova(QStringLiteral("^  Regression +\\d+\\.\\d{6} +2 +\\d+\\.\\d{6} +\\d+\\.\\d{6} +0\\.\\d{7}$"));
    EXPECT_TRUE(anova.match(ReportLine(QStringLiteral("  Regression"))).hasMatch());
    EXPECT_TRUE(EstimatedModel().startsWith(QStringLiteral("Income =   -45348.115166 +   6827.760373(EduYrs)")));
    EXPECT_EQ(Shared().SmallValues, 1);  // the run leaves the switch as it found it
}

}  // namespace
}  // namespace veltrona
