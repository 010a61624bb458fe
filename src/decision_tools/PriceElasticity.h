#pragma once

#include "decision_tools/DecisionToolReport.h"

#include <QString>

// Price elasticity of demand: the arc (midpoint) elasticity between a prior
// and a current price with the demand at each, the demand it projects at a
// new price, and the breakeven price, the first price above the current one,
// in fixed steps, at which the projected revenue covers the fixed cost and
// the variable cost of the projected demand.

namespace veltrona {

class DecisionToolWindow;

// The breakeven search tries at most this many prices.
inline constexpr int MaxBreakevenSteps = 10000000;

// The step of the breakeven search, by the current price: 0.01 below 10, 1
// below 100, 10 below 10,000, 100 below 100,000, then 10,000, 100,000,
// 1,000,000 and 10,000,000 per decade, and 0 from 1,000,000,000 on.
double PriceStep(double currentPrice);

struct BreakevenSearch
{
    double price = 0.0;   // the breakeven price, or the last price tried
    double demand = 0.0;  // the projected demand at it
    int steps = 0;        // prices tried
    bool found = false;
};

// From the current price upward by step, each price carried from the last
// by adding the step: the first price whose projected revenue less costs is
// 0 or more. The projected demand at price p is demand + (demand x factor)
// x |p - price| / ((p + price) / 2). The search ends without a breakeven
// after MaxBreakevenSteps prices, or at a price where revenue less costs is
// not a finite number.
BreakevenSearch SearchBreakeven(double currentPrice, double currentDemand, double demandFactor, double fixedCost,
                                double unitCost, double step);

// A run from the fields (prior, current and new price, prior and current
// demand, fixed cost and the optional unit cost): the fields rewritten with
// their decimals, the report (also the display text) and the summary; a stop
// when a required field is empty.
DecisionToolRun PriceElasticityRun(const DecisionFieldTexts &fields, const QString &problemText);

// Calculate on the price-elasticity tool, with its problem text while the
// example's inputs are unchanged (ProblemTextForRun).
void RunPriceElasticity(DecisionToolWindow &window);

// The example: the transit fares of 35, 50 and 75 cents, and its problem
// text pending for the next run.
void LoadPriceElasticityExample(DecisionToolWindow &window);
QString PriceElasticityExampleProblem();

}  // namespace veltrona
