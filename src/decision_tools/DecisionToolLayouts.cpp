/*
 * Holds each decision tool's part of the tab as constant tables of control settings and turns a
 * tool number into a DecisionToolLayout. DecisionToolLayoutOf copies the tool's table into the
 * layout and takes the title from the tool's registry entry. Only the decision table adds a grid
 * setting, which it computes from the tab's size. The tables rely on the common reset described
 * with the layout types, so each one lists only what differs from that reset.
 */
#include "decision_tools/DecisionToolLayouts.h"

#include "base/SharedState.h"
#include "decision_tools/DecisionToolTable.h"

#include <algorithm>

#include <iterator>

namespace veltrona {

namespace {

using C = DecisionControl;
// Short names for the alignments used in the tables; Same leaves a control's alignment as the
// reset left it.
constexpr TextAlignment Centred = TextAlignment::Centred;
constexpr TextAlignment Left = TextAlignment::Left;
constexpr TextAlignment Same = TextAlignment::Unchanged;

// Fields 0 and 1 take the counts that Create Table reads, and field 2 takes the decimals, which
// starts at "0".
const DecisionControlSetting DecisionTableLayout[] = {
    {C::Label, 1, "Number of Probabilities", {20, 100, 200, 30}, true},
    {C::Label, 2, "Number of Alternatives", {20, 140, 200, 30}, true},
    {C::Label, 3, "Decimals", {20, 180, 200, 30}, true},
    {C::Field, 0, "", {230, 100, 40, 22}, true, Centred},
    {C::Field, 1, "", {230, 140, 40, 22}, true, Centred},
    {C::Field, 2, "0", {230, 180, 40, 22}, true, Centred},
    {C::Button, 0, "Create Table", {290, 180, 113, 22}, true},
    // The grid follows, sized by the tab.
};

// The queuing tool hides the button: a null text and a null rect keep its caption and place. The
// servers field starts at "1".
const DecisionControlSetting QueuingLayout[] = {
    {C::Label, 1, "Average Arrival Rate\n(Per Hour)", {20, 100, 150, 40}, true},
    {C::Label, 2, "Average Service Rate\n(Per Hour)", {20, 140, 150, 40}, true},
    {C::Label, 3, "Number of Servers", {20, 180, 150, 30}, true},
    {C::Field, 0, "", {180, 100, 40, 22}, true, Centred},
    {C::Field, 1, "", {180, 140, 40, 22}, true, Centred},
    {C::Field, 2, "1", {180, 180, 40, 22}, true, Centred},
    {C::Button, 0, nullptr, {}, false},
};

// Label 5 is drawn as a link, and fields 3 and 4 are shown but disabled, beside the base and
// comparison years.
const DecisionControlSetting ConstantDollarsLayout[] = {
    {C::Label, 1, "Dollar Amount", {20, 100, 170, 30}, true},
    {C::Label, 2, "Base Year", {20, 140, 170, 30}, true},
    {C::Label, 3, "Comparison Year", {20, 180, 170, 30}, true},
    {C::Label, 4, "CPI-U", {250, 100, 100, 30}, true, Centred},
    {C::Label, 5, "Unlock", {250, 120, 100, 30}, true, Centred, true, true},
    {C::Field, 0, "", {160, 100, 80, 22}, true, Centred},
    {C::Field, 1, "", {160, 140, 80, 22}, true, Centred},
    {C::Field, 2, "", {160, 180, 80, 22}, true, Centred},
    {C::Field, 3, "", {260, 140, 80, 22}, true, Centred, false},
    {C::Field, 4, "", {260, 180, 80, 22}, true, Centred, false},
    {C::Button, 0, nullptr, {}, false},
};

// Seven left-aligned fields in two columns, each 100 wide instead of the reset's 40.
const DecisionControlSetting PriceElasticityLayout[] = {
    {C::Label, 1, "Prior Price", {20, 100, 120, 30}, true},
    {C::Label, 2, "Current Price", {20, 140, 120, 30}, true},
    {C::Label, 3, "New Price", {20, 180, 120, 30}, true},
    {C::Label, 4, "Prior Demand (n)", {300, 100, 150, 30}, true},
    {C::Label, 5, "Current Demand (n)", {300, 140, 150, 30}, true},
    {C::Label, 6, "Total Fixed Cost", {300, 180, 150, 30}, true},
    {C::Label, 7, "Unit Variable Cost", {300, 220, 150, 30}, true},
    {C::Field, 0, "", {130, 100, 100, 22}, true, Left},
    {C::Field, 1, "", {130, 140, 100, 22}, true, Left},
    {C::Field, 2, "", {130, 180, 100, 22}, true, Left},
    {C::Field, 3, "", {440, 100, 100, 22}, true, Left},
    {C::Field, 4, "", {440, 140, 100, 22}, true, Left},
    {C::Field, 5, "", {440, 180, 100, 22}, true, Left},
    {C::Field, 6, "", {440, 220, 100, 22}, true, Left},
    {C::Button, 0, nullptr, {}, false},
};

// Copies a whole constant table into a vector; N comes from the array's type, so no count is
// written by hand.
template <std::size_t N>
std::vector<DecisionControlSetting> Settings(const DecisionControlSetting (&rows)[N])
{
    return std::vector<DecisionControlSetting>(std::begin(rows), std::end(rows));
}

}  // namespace

// Only ToolDecisionTable uses tabWidth and tabHeight. ReadToolInputs calls this with 0 x 0 just to
// learn which fields and grid a tool shows.
DecisionToolLayout DecisionToolLayoutOf(int tool, int tabWidth, int tabHeight)
{
    DecisionToolLayout layout;
    // For a tool that is not found, title stays a null view, which keeps the title as it was.
    if (const DecisionToolInfo *info = FindDecisionTool(tool))
        layout.title = info->tabTitle;
    switch (tool) {
    case ToolDecisionTable:
        layout.settings = Settings(DecisionTableLayout);
        // Placed for the tab's size but left hidden: Create Table shows it.
        layout.settings.push_back({C::Grid, 0, nullptr,
                                   QRect(20, 220, std::max(0, tabWidth - 20), std::max(0, tabHeight - 240)),
                                   false, Same});
        break;
    case ToolQueuing:
        layout.settings = Settings(QueuingLayout);
        break;
    case ToolConstantDollars:
        layout.settings = Settings(ConstantDollarsLayout);
        break;
    case ToolPriceElasticity:
        layout.settings = Settings(PriceElasticityLayout);
        break;
    // Any other tool gets no settings, so only the reset applies to it.
    default:
        break;
    }
    return layout;
}

}  // namespace veltrona
