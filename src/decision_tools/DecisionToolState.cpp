#include "decision_tools/DecisionToolState.h"

#include "base/SharedState.h"

namespace veltrona {

QString *PendingProblemText(int tool)
{
    DecisionToolState &state = DecisionTools();
    switch (tool) {
    case ToolDecisionTable: return &state.DecisionTableProblemText;
    case ToolQueuing: return &state.QueuingProblemText;
    case ToolConstantDollars: return &state.ConstantDollarsProblemText;
    case ToolPriceElasticity: return &state.PriceElasticityProblemText;
    default: return nullptr;
    }
}

}  // namespace veltrona
