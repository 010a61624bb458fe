#include "decision_tools/PriceElasticity.h"

#include "base/SharedState.h"
#include "decision_tools/DecisionNumbers.h"
#include "decision_tools/DecisionToolState.h"
#include "decision_tools/DecisionToolTable.h"
#include "decision_tools/DecisionToolWindow.h"
#include "output/ReportFormat.h"

#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

namespace veltrona {

namespace {

const QString NoEquilibriumLine = QStringLiteral("Breakeven Price Given Elasticity   <No Equilibrium Price>");

// The step by the current price: the first band the price is below.
struct StepBand
{
    double below;
    double step;
};
constexpr StepBand StepBands[] = {
    {10.0, 0.01},        {100.0, 1.0},         {10000.0, 10.0},       {100000.0, 100.0},
    {1000000.0, 10000.0}, {10000000.0, 100000.0}, {100000000.0, 1000000.0}, {1000000000.0, 10000000.0},
};

// One condition of the summary table: a price and the demand at it.
struct Condition
{
    double price;
    double demand;
};

QString TableRow(const QString &label, const std::array<double, 4> &values, int decimals)
{
    QString row = ColumnLeft(label, 16);
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            row += Spaces(2);
        row += FormatFixedWidth(values[i], decimals, 15);
    }
    return row;
}

template <typename Value>
std::array<double, 4> Across(const std::array<Condition, 4> &conditions, Value value)
{
    std::array<double, 4> values{};
    for (size_t i = 0; i < conditions.size(); ++i)
        values[i] = value(conditions[i]);
    return values;
}

// The search on demands, costs and revenues held in Real; the prices and
// their ratios are Doubles, carried from step to step exactly as written.
template <typename Real>
BreakevenSearch ScanPrices(double currentPrice, double currentDemand, double demandFactor, double fixedCost,
                           double unitCost, double step)
{
    const double P1 = currentPrice;
    const Real Q1 = currentDemand;
    const Real Q1k = Q1 * Real(demandFactor);
    const Real F = fixedCost;
    const Real V = unitCost;
    double p = P1;
    Real q = Q1;
    int n = 0;
    while (n < MaxBreakevenSteps) {
        ++n;
        p = p + step;
        const double r = std::fabs((p - P1) / ((p + P1) / 2));
        q = Q1 + Q1k * Real(r);
        const Real c = F + V * q;
        const Real R = q * Real(p);
        const Real net = R - c;
        // One test in the loop: a finite net revenue below 0 goes on.
        if (!(net < Real(0) && net > -std::numeric_limits<Real>::infinity()))
            return {p, double(q), n, std::isfinite(net)};
    }
    return {p, double(q), n, false};
}

// Arithmetic on numbers below the normal range of Doubles (subnormal
// demands, costs or elasticities, and products that fall there) runs up to a
// hundred times slower on common processors, and the search takes ten million
// steps. Demands and costs whose magnitudes are 0 or at least 2^-400 keep
// every product and difference of the search in the normal range: the price
// ratio of a step is 0 or within 2^-55 to 2^55, and each price 0 or above
// 2^-66, so no term comes within 2^-1000 of the bottom.
constexpr double SmallestOrdinary = 0x1p-400;

bool Ordinary(double value)
{
    return value == 0 || !(std::fabs(value) < SmallestOrdinary);
}

bool StaysNormal(double demand, double demandSlope, double fixedCost, double unitCost)
{
    return Ordinary(demand) && Ordinary(demandSlope) && Ordinary(fixedCost) && Ordinary(unitCost);
}

// Outside that range the search holds demands, costs and revenues in the
// processor's extended format, whose wider exponent keeps products of a few
// Doubles in its normal range; where the platform has no such format in
// hardware, in Doubles as before.
constexpr bool HasExtendedFormat =
    std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::min_exponent < -16000;
using WideReal = std::conditional_t<HasExtendedFormat, long double, double>;

}  // namespace

double PriceStep(double currentPrice)
{
    for (const StepBand &band : StepBands) {
        if (currentPrice < band.below)
            return band.step;
    }
    return 0.0;
}

BreakevenSearch SearchBreakeven(double currentPrice, double currentDemand, double demandFactor, double fixedCost,
                                double unitCost, double step)
{
    if (StaysNormal(currentDemand, currentDemand * demandFactor, fixedCost, unitCost))
        return ScanPrices<double>(currentPrice, currentDemand, demandFactor, fixedCost, unitCost, step);
    return ScanPrices<WideReal>(currentPrice, currentDemand, demandFactor, fixedCost, unitCost, step);
}

DecisionToolRun PriceElasticityRun(const DecisionFieldTexts &fields, const QString &problemText)
{
    DecisionToolRun run;
    if (HasEmptyRequiredField(ToolPriceElasticity, fields))
        return run;
    const double P0 = ReadGroupedNumber(fields[0]);
    const double P1 = ReadGroupedNumber(fields[1]);
    const double P2 = ReadGroupedNumber(fields[2]);
    const double Q0 = ReadGroupedNumber(fields[3]);
    const double Q1 = ReadGroupedNumber(fields[4]);
    const double F = ReadGroupedNumber(fields[5]);
    const double V = ReadGroupedNumber(fields[6]);
    run.rewrites = {{0, FormatDecimals(P0, 2)}, {1, FormatDecimals(P1, 2)}, {2, FormatDecimals(P2, 2)},
                    {3, FormatDecimals(Q0, 0)}, {4, FormatDecimals(Q1, 0)}, {5, FormatDecimals(F, 2)},
                    {6, FormatDecimals(V, 2)}};

    const double dP = std::fabs((P1 - P0) / ((P1 + P0) / 2));
    const double dQ = (Q1 - Q0) / ((Q1 + Q0) / 2);
    const double dN = std::fabs((P2 - P1) / ((P2 + P1) / 2));
    const double E = std::fabs(dQ / dP);
    // The demand factor: -E below an elasticity of 1, +E from 1 on.
    const double k = E < 1 ? -E : E;
    const double Qn = Q1 + (Q1 * k) * dN;
    const double S = PriceStep(P1);
    // Without a finite elasticity there is no demand to project: no price is
    // tried, and the breakeven column keeps the current condition.
    const BreakevenSearch search =
        std::isfinite(E) ? SearchBreakeven(P1, Q1, k, F, V, S) : BreakevenSearch{P1, Q1, 0, false};

    const QString breakeven = search.found ? ColumnLeft(QStringLiteral("Breakeven Price Given Elasticity"), 40)
                                                 + FormatFixedWidth(search.price, 2, 10)
                                           : NoEquilibriumLine;
    const std::array<Condition, 4> conditions{{{P0, Q0}, {P1, Q1}, {P2, Qn}, {search.price, search.demand}}};
    const QString wideRule = RepeatText(82, QStringLiteral("-"));
    const QString halfRule = RepeatText(31, QStringLiteral("-"));
    const QStringList lines{
        FindDecisionTool(ToolPriceElasticity)->reportTitle.toString(),
        wideRule,
        QString(),
        ColumnLeft(QStringLiteral("Price Elasticity"), 40) + FormatFixedWidth(E, 3, 10),
        ColumnLeft(QStringLiteral("Price Interval"), 40) + FormatFixedWidth(S, 2, 10),
        ColumnLeft(QStringLiteral("Iterations"), 40) + FormatFixedWidth(search.steps, 0, 10),
        breakeven,
        QString(),
        QString(),
        ColumnLeft(QStringLiteral("Summary of Calculations"), 40),
        wideRule,
        Spaces(21) + QStringLiteral("Actual Price and Demand") + Spaces(12) + QStringLiteral("Using Price Elasticity")
            + Spaces(2),
        Spaces(17) + halfRule + Spaces(3) + halfRule,
        QStringLiteral("Conditions") + Spaces(16) + QStringLiteral("Prior") + Spaces(10) + QStringLiteral("Current")
            + Spaces(8) + QStringLiteral("New Price") + Spaces(8) + QStringLiteral("Breakeven"),
        QString(),
        TableRow(QStringLiteral("Price"), Across(conditions, [](const Condition &c) { return c.price; }), 2),
        TableRow(QStringLiteral("Demand (n)"), Across(conditions, [](const Condition &c) { return c.demand; }), 0),
        TableRow(QStringLiteral("Fixed Cost"), Across(conditions, [F](const Condition &) { return F; }), 2),
        TableRow(QStringLiteral("Variable Cost"), Across(conditions, [V](const Condition &c) { return V * c.demand; }),
                 2),
        TableRow(QStringLiteral("Total Costs"),
                 Across(conditions, [F, V](const Condition &c) { return F + V * c.demand; }), 2),
        TableRow(QStringLiteral("Total Revenue"),
                 Across(conditions, [](const Condition &c) { return c.price * c.demand; }), 2),
        Spaces(17) + RepeatText(65, QStringLiteral("-")),
        TableRow(QStringLiteral("Net Revenue"),
                 Across(conditions, [F, V](const Condition &c) { return c.price * c.demand - (F + V * c.demand); }),
                 2),
        QString(),
    };

    run.completed = true;
    run.texts.report = problemText + JoinReportLines(lines, QString(), true);
    run.texts.displayText = run.texts.report;
    run.texts.summary = RepeatText(77, QStringLiteral("_")) + QLatin1Char('\n')
                        + QStringLiteral("Price Elasticity of Demand ") + FormatFixedWidth(E, 3, 7) + QLatin1Char('\n')
                        + (search.found ? QStringLiteral("Breakeven Price Given Elasticity ")
                                              + FormatFixedWidth(search.price, 2, 7)
                                        : NoEquilibriumLine);
    return run;
}

void RunPriceElasticity(DecisionToolWindow &window)
{
    ApplyDecisionToolRun(ToolPriceElasticity,
                         PriceElasticityRun(ReadFieldTexts(window), ProblemTextForRun(ToolPriceElasticity, window)),
                         window);
}

void LoadPriceElasticityExample(DecisionToolWindow &window)
{
    const char *const example[] = {"0.35", "0.50", "0.75", "1262080", "1088000", "816000", "0"};
    for (int i = 0; i < int(std::size(example)); ++i)
        window.SetFieldText(i, QString::fromLatin1(example[i]));
    SetPendingProblem(ToolPriceElasticity, PriceElasticityExampleProblem(), window);
}

QString PriceElasticityExampleProblem()
{
    return QStringLiteral(
        "Problem:  The transit system has been losing money for 10 years. The last time\n"
        "fares were increased was during the oil crisis of 1973 when fares went from 35\n"
        "cents to 50 cents. When the fares went into effect, ridership dropped by 15%.\n"
        "Your examination of the bus system's records indicates that fixed costs are\n"
        "$816,000 and 1,088,000 tickets are currently sold.  Will a fare increase to 75\n"
        "cents cover the costs?  What is the break-even price?\n"
        "\n"
        "Answer: 75 cents will not cover the costs. The break-even price is $1.09.\n"
        "\n"
        "\n");
}

}  // namespace veltrona
