#include "procedures/summary_tests/DistributionCalculators.h"

#include "base/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/summary_tests/FormFrame.h"
#include "stats/Distributions.h"

#include <QStringView>

#include <array>

namespace veltrona {

namespace {

// The degrees of freedom typed below the statistic, cells (3, 1) and (4, 1);
// 0 where a calculator reads none.
using DegreesOfFreedom = std::array<double, 2>;

// What sets one calculator apart from the others. Every label is padded to
// labelWidth; the statistic has four decimals, each df none, p and the area
// seven.
struct Calculator
{
    int procedure;
    double (*probability)(double statistic, const DegreesOfFreedom &df);
    int labelWidth;
    QStringView statisticLabel;
    int statisticWidth;
    std::array<QStringView, 2> dfLabels;  // empty: the cell is not read
    QStringView pLabel;
    QStringView areaLabel;                // empty: no area line
    int pWidth;                           // p and the area alike
    QStringView helpTitle;                // empty: no help block
    QStringView helpBody;                 // the help lines below its rule
    bool emptyLineAfterHelp;
    bool wholeDf;                         // the df lose their fraction before use
};

// The probability of each calculator. Each distribution function answers
// every argument: outside its range with NaN, never with a hang.
double ZProbability(double z, const DegreesOfFreedom &)
{
    return NormalTwoTailedP(z);
}

double TProbability(double t, const DegreesOfFreedom &df)
{
    return TTwoTailedP(df[0], t);
}

double FProbability(double f, const DegreesOfFreedom &df)
{
    return FUpperTailP(df[0], df[1], f);
}

// The chi-square tail takes whole degrees of freedom: the run has already
// cut the typed value to the whole number it prints (held to the 32-bit
// range).
double ChiSquareProbability(double x, const DegreesOfFreedom &df)
{
    return ChiSquareUpperTailP(ToInteger(df[0]), x);
}

// The help blocks: a title, a rule of 66 "-" and these lines.
constexpr QStringView TDegreesHelp =
    u"\n"
    u"Degrees of freedom (df) = n1-1 or (n1+n2)-2 for two sample tests\n"
    u"\n"
    u"Note:  Degrees of freedom calculations vary depending the type of equation used.\n"
    u"Consult a statistics source for unequal variance t-tests.\n";

constexpr QStringView FDegreesHelp =
    u"\n"
    u"Numerator Degrees of Freedom (Between Groups for ANOVA calculations)\n"
    u"     df=k-1 where k equals the number of independent samples (groups)\n"
    u"\n"
    u"Denominator Degrees of Freedom (Within Groups for ANOVA calculations)\n"
    u"     df=n-k where n equals the sum of all observations across all groups\n";

constexpr QStringView ChiSquareDegreesHelp =
    u"\n"
    u"Degrees of freedom (df) for a contingency table equals\n"
    u"(number of rows - 1)(number of columns - 1)\n"
    u"\n"
    u"Note:  Degrees of freedom calculations vary depending on the type of \n"
    u"equation used. Consult a statistics reference for more information.\n";

const Calculator ZCalculator{
    ProcZDistribution,
    &ZProbability,
    21, u"Z Test Statistic", 10, {}, u"P (2-tailed)", u"Area Beyond (1-tail)", 13,
    {}, {}, false, false,
};

const Calculator TCalculator{
    ProcTDistribution,
    &TProbability,
    23, u"t Test Statistic", 11, {u"Degrees of Freedom"}, u"P (2-tailed)", u"Area Beyond (1-tail)", 14,
    u"Calculating degrees of freedom for the t Distribution", TDegreesHelp, false, false,
};

const Calculator FCalculator{
    ProcFDistribution,
    &FProbability,
    18, u"F Test Statistic", 11, {u"Numerator DF", u"Denominator DF"}, u"Probablity (P)", {}, 14,
    u"Calculating degrees of freedom for the F Distribution", FDegreesHelp, true, false,
};

const Calculator ChiSquareCalculator{
    ProcChiSquareDistribution,
    &ChiSquareProbability,
    21, u"Test Statistic", 11, {u"Degrees of Freedom"}, u"Probability (P)", {}, 14,
    u"Calculating degrees of freedom for the chi square Distribution", ChiSquareDegreesHelp, false, true,
};

QString ResultLine(const Calculator &calculator, QStringView label, const QString &number)
{
    return label.toString().leftJustified(calculator.labelWidth, u' ') + number + u'\n';
}

RunResult RunCalculator(const RunInput &input, const Calculator &calculator)
{
    FormRun run(input, calculator.procedure);
    const double statistic = run.CellNumber(2, 1);
    DegreesOfFreedom df{};
    for (size_t i = 0; i < df.size(); ++i) {
        if (!calculator.dfLabels[i].isEmpty())
            df[i] = run.CellNumber(3 + int(i), 1);
        // The report shows the df the probability is computed with.
        if (calculator.wholeDf)
            df[i] = ToInteger(df[i]);
    }
    // A statistic of 0 lies at the top of every tail, whatever the degrees of
    // freedom; the distribution functions are not asked.
    const double p = statistic == 0 ? 1.0 : calculator.probability(statistic, df);

    QString block = QStringLiteral("Level of Significance\n\n")
                    + ResultLine(calculator, calculator.statisticLabel, FormatColumn(statistic, calculator.statisticWidth, 4));
    for (size_t i = 0; i < df.size(); ++i) {
        if (!calculator.dfLabels[i].isEmpty())
            block += ResultLine(calculator, calculator.dfLabels[i], FormatColumn(df[i], 6, 0));
    }
    block += ResultLine(calculator, calculator.pLabel, FormatColumn(p, calculator.pWidth, 7));
    if (!calculator.areaLabel.isEmpty())
        block += ResultLine(calculator, calculator.areaLabel, FormatColumn(p / 2, calculator.pWidth, 7));

    QString afterFooter;
    if (!calculator.helpTitle.isEmpty()) {
        afterFooter = u'\n' + calculator.helpTitle.toString() + u'\n' + RepeatText(66, QStringLiteral("-")) + u'\n'
                      + calculator.helpBody.toString();
        if (calculator.emptyLineAfterHelp)
            afterFooter += u'\n';
    }
    return run.Finish(run.Report(block + QStringLiteral("\n\n\n"), afterFooter), block);
}

}  // namespace

RunResult RunZDistribution(const RunInput &input)
{
    return RunCalculator(input, ZCalculator);
}

RunResult RunTDistribution(const RunInput &input)
{
    return RunCalculator(input, TCalculator);
}

RunResult RunFDistribution(const RunInput &input)
{
    return RunCalculator(input, FCalculator);
}

RunResult RunChiSquareDistribution(const RunInput &input)
{
    return RunCalculator(input, ChiSquareCalculator);
}

}  // namespace veltrona
