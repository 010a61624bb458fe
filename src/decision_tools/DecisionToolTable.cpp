/*
 * Registers the four decision tools in one table and routes the tab's events to each tool's
 * handlers. Each entry holds the tool's names and titles, two counts, a flag, its run, example,
 * button, key-up and label-click handlers (nullptr where the tool has none) and its closing order.
 * FindDecisionTool guards the index. Dispatch calls a handler only when the tool exists and has
 * that handler, so an event a tool does not handle does nothing.
 */
#include "decision_tools/DecisionToolTable.h"

#include "base/SharedState.h"
#include "decision_tools/ConstantDollars.h"
#include "decision_tools/DecisionTable.h"
#include "decision_tools/PriceElasticity.h"
#include "decision_tools/QueuingAnalysis.h"

namespace veltrona {

namespace {

// The queuing tool shows its status first and uses up its problem text
// before anything else; constant dollars adds the entry before the summary;
// price elasticity fills ToolOut1 before ToolOut2.
constexpr ClosingOrder QueuingClosingOrder{
    ClosingStep::ShowStatus,  ClosingStep::ClearProblemText, ClosingStep::SetOutputText,  ClosingStep::ShowOutput,
    ClosingStep::ShowSummary, ClosingStep::AddLogEntry,      ClosingStep::ShowDisplayText,
};
// Constant dollars adds the log entry and clears the problem text right after showing the output,
// before the summary and status.
constexpr ClosingOrder ConstantDollarsClosingOrder{
    ClosingStep::SetOutputText, ClosingStep::ShowOutput, ClosingStep::AddLogEntry,     ClosingStep::ClearProblemText,
    ClosingStep::ShowSummary,   ClosingStep::ShowStatus, ClosingStep::ShowDisplayText,
};
// Price elasticity adds the log entry and clears the problem text last of all.
constexpr ClosingOrder PriceElasticityClosingOrder{
    ClosingStep::SetOutputText, ClosingStep::ShowOutput,  ClosingStep::ShowDisplayText, ClosingStep::ShowSummary,
    ClosingStep::ShowStatus,    ClosingStep::AddLogEntry, ClosingStep::ClearProblemText,
};

// FindDecisionTool returns &Tools[tool], so each entry's position must match its tool constant.
// Only the decision table has a button action, and only constant dollars handles key-up and label
// clicks.
const DecisionToolInfo Tools[DecisionToolCount] = {
    {ToolDecisionTable, u"DecisionTable", u"Decision Table", u" Decision Table", u"Decision Table",
     u"Decision Table", 1, 2, false, &RunDecisionTable, &LoadDecisionTableExample, &CreateDecisionTable, nullptr,
     nullptr, CommonClosingOrder},
    {ToolQueuing, u"QueuingAnalysis", u"Queuing Analysis", u" Queuing Analysis", u"Queuing Analysis",
     u"Queuing", 2, 3, true, &RunQueuingAnalysis, &LoadQueuingExample, nullptr, nullptr, nullptr,
     QueuingClosingOrder},
    {ToolConstantDollars, u"ConstantDollars", u"Constant Dollars", u" Constant Dollars",
     u"Constant Dollars Using CPI", u"Constant Dollars", 3, 3, true, &RunConstantDollars,
     &LoadConstantDollarsExample, nullptr, &ConstantDollarsKeyUp, &ConstantDollarsLabelClick,
     ConstantDollarsClosingOrder},
    {ToolPriceElasticity, u"PriceElasticity", u"Price Elasticity", u" Price Elasticity of Demand",
     u"Price Elasticity of Demand", u"Price Elasticity", 4, 6, true, &RunPriceElasticity,
     &LoadPriceElasticityExample, nullptr, nullptr, nullptr, PriceElasticityClosingOrder},
};

// Takes a pointer to a handler member of DecisionToolInfo and passes on any extra argument, such
// as the field or label number.
template <typename Action, typename... Index>
void Dispatch(int tool, Action DecisionToolInfo::*action, DecisionToolWindow &window, Index... index)
{
    const DecisionToolInfo *info = FindDecisionTool(tool);
    // A null handler, such as the queuing tool's buttonAction, turns the event into a no-op.
    if (info && info->*action)
        (info->*action)(window, index...);
}

}  // namespace

const DecisionToolInfo *FindDecisionTool(int tool)
{
    // Any index outside 0 to DecisionToolCount - 1 gives nullptr, which every caller here treats
    // as no tool.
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

void DecisionToolFieldKeyUp(int tool, int field, DecisionToolWindow &window)
{
    Dispatch(tool, &DecisionToolInfo::fieldKeyUp, window, field);
}

void DecisionToolLabelClick(int tool, int label, DecisionToolWindow &window)
{
    Dispatch(tool, &DecisionToolInfo::labelClick, window, label);
}

}  // namespace veltrona
