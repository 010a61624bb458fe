/*
 * Checks the toolbar rule ToolbarItemStates with GoogleTest. Each case builds a ToolbarStateInput,
 * collects the settings the rule returns into a map from position to state, and compares only the
 * positions the case names. A table of page, data and clipboard cases runs as one parameterized
 * suite. Separate tests check that some positions are never set, that Copy on the output viewer is
 * left unset, and that Paste is off on every page without clipboard text.
 */
#include "base/SharedState.h"
#include "ui/main_window/ToolbarState.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

using namespace veltrona;

namespace {

using P = ToolbarPositions;

// The final state the rule leaves for each item it sets; absent items are
// left alone.
std::map<int, bool> Applied(const ToolbarStateInput &in)
{
    std::map<int, bool> states;
    // Assigning by position means a position returned twice keeps its last setting, and a position
    // never returned stays out of the map.
    for (const ToolbarItemSetting &s : ToolbarItemStates(in))
        states[s.position] = s.enabled;
    return states;
}

// An empty optional tells "left alone" apart from "set to disabled", which a plain map lookup with
// a default of false could not.
std::optional<bool> StateOf(const std::map<int, bool> &states, int position)
{
    const auto it = states.find(position);
    return it == states.end() ? std::nullopt : std::optional<bool>(it->second);
}

// The arguments go in field order: page, dataEntered, rawDataLayout, currentProcedure,
// outputLogCount, clipboardHasText. For example, Input(PageOutputViewer, true, true, 0, 0, true)
// is the viewer with an empty log and text on the clipboard.
ToolbarStateInput Input(int page, bool data, bool raw, int procedure, int logCount, bool clipboard)
{
    ToolbarStateInput in;
    in.page = page;
    in.dataEntered = data;
    in.rawDataLayout = raw;
    in.currentProcedure = procedure;
    in.outputLogCount = logCount;
    in.clipboardHasText = clipboard;
    return in;
}

// The name becomes the suffix of the generated test name through the lambda passed to
// INSTANTIATE_TEST_SUITE_P.
struct RuleCase
{
    const char *name;
    ToolbarStateInput in;
    std::map<int, bool> expected;  // only the items checked
};

class ToolbarRule : public ::testing::TestWithParam<RuleCase>
{};

TEST_P(ToolbarRule, sets_the_items_of_its_table)
{
    const RuleCase &c = GetParam();
    const auto states = Applied(c.in);
    for (const auto &[position, enabled] : c.expected) {
        // ASSERT stops the case at the first absent position, so the dereference on the next line
        // never reads an empty optional.
        ASSERT_TRUE(StateOf(states, position).has_value()) << "position " << position;
        EXPECT_EQ(*StateOf(states, position), enabled) << "position " << position;
    }
}

// The two viewer cases differ in their log count: with 0 entries Save and StatGuide must be off,
// with 3 entries they must be on.
INSTANTIATE_TEST_SUITE_P(
    Pages, ToolbarRule,
    ::testing::Values(
        RuleCase{"viewer_empty_log", Input(PageOutputViewer, true, true, 0, 0, true),
                 {{P::Save, false}, {P::StatGuide, false}, {P::Open, true}, {P::Print, true},
                  {P::Example, false}, {P::Run, false}, {P::Paste, true}}},
        RuleCase{"viewer_with_entries", Input(PageOutputViewer, false, false, 2, 3, false),
                 {{P::Save, true}, {P::StatGuide, true}, {P::Paste, false}}},
        RuleCase{"tools_form_procedure_with_data", Input(PageStatisticalTools, true, false, ProcZScore, 0, true),
                 {{P::Run, true}, {P::Save, false}, {P::Copy, false}, {P::Open, false}, {P::Paste, false},
                  {P::Print, false}, {P::Example, true}, {P::StatGuide, true}}},
        RuleCase{"tools_goodness_of_fit_with_data",
                 Input(PageStatisticalTools, true, true, ProcGoodnessOfFit, 0, true),
                 {{P::Save, true}, {P::Copy, true}, {P::Open, true}, {P::Paste, true}, {P::Run, true}}},
        RuleCase{"tools_without_data", Input(PageStatisticalTools, false, true, ProcDescriptives, 5, false),
                 {{P::Save, false}, {P::Copy, false}, {P::Run, false}, {P::Paste, false}, {P::Open, true}}},
        RuleCase{"decision_tools_with_clipboard", Input(PageDecisionTools, true, true, 0, 2, true),
                 {{P::Open, false}, {P::Save, false}, {P::Copy, false}, {P::Paste, false}, {P::Print, false},
                  {P::Example, true}, {P::StatGuide, true}, {P::Run, true}}},
        RuleCase{"decision_tools_without_data", Input(PageDecisionTools, false, false, 0, 0, false),
                 {{P::Run, false}}}),
    [](const ::testing::TestParamInfo<RuleCase> &info) { return std::string(info.param.name); });

// The plain numbers in the position list are the separators named in the test; every page is tried
// with and without clipboard text.
TEST(ToolbarRule, never_touches_new_glossary_help_web_or_the_separators)
{
    for (int page : {0, 1, 2}) {
        for (bool clipboard : {false, true}) {
            const auto states = Applied(Input(page, true, true, 0, 1, clipboard));
            for (int position : {P::New, P::Glossary, P::Help, P::Web, 3, 6, 8, 12, 14, 16})
                EXPECT_FALSE(StateOf(states, position).has_value()) << page << " " << position;
        }
    }
}

// Even with 4 log entries and clipboard text, the rule must return no setting at all for Copy on
// this page.
TEST(ToolbarRule, leaves_copy_on_the_output_viewer_to_the_viewer_selection)
{
    EXPECT_FALSE(StateOf(Applied(Input(PageOutputViewer, true, true, 0, 4, true)), P::Copy).has_value());
}

TEST(ToolbarRule, without_clipboard_text_paste_is_disabled_on_every_page)
{
    // Data is entered and a procedure is chosen, so the missing clipboard text is the only reason
    // left for Paste to be off.
    for (int page : {0, 1, 2})
        EXPECT_EQ(StateOf(Applied(Input(page, true, true, ProcFrequencies, 1, false)), P::Paste), false) << page;
}

}  // namespace
