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
    SetNames({"Y"});
    host.SetColumn(1, {"2", "4", "9"});
    RegressionData data = CollectOlsData(Input());
    const OlsModel model = FitOlsModel(data);

    EXPECT_EQ(model.k, 1);
    EXPECT_NEAR(model.fit.coefficients[1], 5.0, 1e-12);
    EXPECT_EQ(model.fit.inverse, RegMatrix(1, 1));  // never inverted
    EXPECT_EQ(model.standardErrors[1], 0.0);

    host.Run(ProcOlsRegression);
    ASSERT_EQ(host.log.size(), 1u);
    EXPECT_EQ(host.log[0].title, QStringLiteral("OLS"));
    EXPECT_EQ(ReportLines().first(), QStringLiteral("Multiple OLS Regression "));
    EXPECT_EQ(ReportLine(QStringLiteral("Y = Constant")), QStringLiteral("Y = Constant + e"));
    // No standard error: the row ends after its empty BetaWgt field.
    const QString constantRow = ReportLine(QStringLiteral("    Constant"));
    EXPECT_EQ(constantRow, QStringLiteral("    Constant") + FormatColumn(5, 17, 5) + FormatColumn(0, 15, 5) + Spaces(15));
    EXPECT_EQ(constantRow.size(), 59);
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

TEST(BetaWeightsTest, Standardized_coefficients_of_small_designs)
{
    struct Case {
        const char *label;
        std::vector<double> x;
        std::vector<double> y;
        double weight;  // of the X variable
    };
    const Case cases[] = {
        {"rising line", {1, 2, 3, 4, 5}, {2, 4, 6, 8, 10}, 1.0},
        {"falling line", {1, 2, 3, 4, 5}, {10, 8, 6, 4, 2}, -1.0},
        {"fractions", {0.1, 0.2, 0.3}, {0.3, 0.1, 0.2}, -0.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const int n = int(c.x.size());
        RegressionDesign design;
        design.n = n;
        design.k = 2;
        design.y = c.y;
        design.x = {{}, {}, c.x};

        const BetaWeights beta = ComputeBetaWeights(design);

        EXPECT_NEAR(beta.weights[1], 0.0, 1e-12);
        EXPECT_NEAR(beta.weights[2], c.weight, 1e-12);
        // The standardized variables have mean 0 and deviation 1; the column
        // of ones stays.
        for (const std::vector<double> &z : {design.y, design.x[2]}) {
            double sum = 0, squares = 0;
            for (double v : z) {
                sum += v;
                squares += v * v;
            }
            EXPECT_NEAR(sum, 0.0, 1e-12);
            EXPECT_NEAR(squares / (n - 1), 1.0, 1e-12);
        }
        for (int i = 1; i <= n; ++i)
            EXPECT_EQ(design.X(i, 1), 1.0);
        if (n == 5) {
            EXPECT_NEAR(beta.crossProducts(1, 1), 5, 1e-12);
            EXPECT_NEAR(beta.crossProducts(1, 2), 0, 1e-12);
            EXPECT_NEAR(beta.crossProducts(2, 2), 4, 1e-12);
            EXPECT_NEAR(beta.rightHandSide[1], 0, 1e-12);
            EXPECT_NEAR(beta.rightHandSide[2], 4 * c.weight, 1e-12);
        }
    }
}

TEST(BetaWeightsTest, A_variable_without_spread_gives_not_a_number_weights)
{
    RegressionDesign design;
    design.n = 3;
    design.k = 2;
    design.y = {1, 2, 4};
    design.x = {{}, {}, {5, 5, 5}};
    const BetaWeights beta = ComputeBetaWeights(design);
    EXPECT_TRUE(std::isnan(beta.weights[1]));
    EXPECT_TRUE(std::isnan(beta.weights[2]));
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
