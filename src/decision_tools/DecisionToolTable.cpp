#include "decision_tools/DecisionToolTable.h"

#include "base/SharedState.h"
#include "decision_tools/DecisionTable.h"

namespace veltrona {

namespace {

// The queuing, constant-dollars and price-elasticity calculators are not
// there yet: their rows have no run, no example and no button action.
const DecisionToolInfo Tools[DecisionToolCount] = {
    {ToolDecisionTable, u"DecisionTable", u"Decision Table", u" Decision Table", u"Decision Table",
     u"Decision Table", 1, 2, false, &RunDecisionTable, &LoadDecisionTableExample, &CreateDecisionTable,
     CommonClosingOrder},
    {ToolQueuing, u"QueuingAnalysis", u"Queuing Analysis", u" Queuing Analysis", u"Queuing Analysis",
     u"Queuing", 2, 3, true, nullptr, nullptr, nullptr, CommonClosingOrder},
    {ToolConstantDollars, u"ConstantDollars", u"Constant Dollars", u" Constant Dollars",
     u"Constant Dollars Using CPI", u"Constant Dollars", 3, 3, true, nullptr, nullptr, nullptr,
     CommonClosingOrder},
    {ToolPriceElasticity, u"PriceElasticity", u"Price Elasticity", u" Price Elasticity of Demand",
     u"Price Elasticity of Demand", u"Price Elasticity", 4, 6, true, nullptr, nullptr, nullptr,
     CommonClosingOrder},
};

void Dispatch(int tool, DecisionToolAction DecisionToolInfo::*action, DecisionToolWindow &window)
{
    const DecisionToolInfo *info = FindDecisionTool(tool);
    if (info && info->*action)
        (info->*action)(window);
}

}  // namespace

const DecisionToolInfo *FindDecisionTool(int tool)
{
    return tool >= 0 && tool < DecisionToolCount ? &Tools[tool] : nullptr;
}

void RunDecisionTool(int tool, DecisionToolWindow &window)
{
    Dispatch(tool, &DecisionToolInfo::run, window);
}

void LoadDecisionToolExample(int tool, DecisionToolWindow &window)
{
    Dispatch(tool, &DecisionToolInfo::loadExample, window);
}

void DecisionToolButtonAction(int tool, DecisionToolWindow &window)
{
    Dispatch(tool, &DecisionToolInfo::buttonAction, window);
}

}  // namespace veltrona
