/*
 * Checks MenuItemStates, which turns a MenuRuleInput describing the page, procedure, grid layout,
 * typed data, clipboard and output log into a MenuRuleResult of per-name enabled and visible
 * entries. Each table case starts from AtStart, applies one change through With, and lists only
 * the items it cares about. Those items are read through EnabledAfterRule, so a name the rule
 * leaves out counts as enabled. A value-parameterised GoogleTest suite runs the table and names
 * each case from its label. Three plain tests loop over pages 0 to 2 for rules that hold on every
 * page.
 */
#include "ui/main_window/MenuRule.h"
#include "CaseName.h"

#include "base/SharedState.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace veltrona;

namespace {

// The items whose state the rule leaves alone: they keep auto-enable on.
bool EnabledAfterRule(const MenuRuleResult &r, const char *name)
{
    // A name absent from the map reads as enabled, as for HelpUpdate, which the rule only makes
    // visible; a present name gives its stored value.
    auto it = r.enabled.constFind(QString::fromLatin1(name));
    return it == r.enabled.constEnd() ? true : *it;
}

// This is the baseline for every case: the Statistical Tools page, the Frequencies procedure and a
// raw data layout. Other fields keep MenuRuleInput's own initial values unless a case sets them.
MenuRuleInput AtStart()
{
    MenuRuleInput in;
    in.page = PageStatisticalTools;
    in.currentProcedure = ProcFrequencies;
    in.rawDataLayout = true;
    return in;
}

struct Expectation
{
    const char *name;
    bool enabled;
};

struct RuleCase
{
    const char *label;
    MenuRuleInput input;
    std::vector<Expectation> expected;
};

class MenuRuleTable : public ::testing::TestWithParam<RuleCase>
{
};

TEST_P(MenuRuleTable, items_follow_the_page_and_the_state)
{
    const RuleCase &c = GetParam();
    const MenuRuleResult result = MenuItemStates(c.input);
    // Only the listed names are checked, and the label and name go into the failure message so the
    // failing case can be found.
    for (const Expectation &e : c.expected)
        EXPECT_EQ(EnabledAfterRule(result, e.name), e.enabled) << c.label << ": " << e.name;
}

// The input is taken by value, so each case changes its own copy of AtStart's result. The
// function-pointer parameter accepts the lambdas below only because they capture nothing.
MenuRuleInput With(MenuRuleInput in, void (*change)(MenuRuleInput &))
{
    change(in);
    return in;
}

const RuleCase Cases[] = {
    {"start on Frequencies, empty clipboard", AtStart(),
     {{"FileNew", true}, {"FileOpenOut", false}, {"FileSaveOut", false}, {"FileOpenSys", true},
      {"FileImport1", true}, {"FileImport2", true}, {"FileExport", true}, {"FileExport2", true},
      {"FilePrint", false}, {"EditCut", false}, {"EditCopy", false}, {"EditPaste", false},
      {"EditClear", false}, {"EditSelectAll", false}, {"DataMgr", true}, {"HelpExample", true},
      {"RunMenuProc", false}, {"FileQuit", true}, {"ViewOutputViewer", true}, {"DataWeb", true},
      {"HelpUpdate", true}}},
    {"start on Frequencies, text on the clipboard",
     With(AtStart(), [](MenuRuleInput &in) { in.clipboardHasText = true; }),
     {{"EditPaste", true}, {"EditCopy", false}, {"RunMenuProc", false}}},
    {"Frequencies with data typed",
     With(AtStart(), [](MenuRuleInput &in) { in.dataEntered = true; }),
     {{"EditCopy", true}, {"RunMenuProc", true}}},
    {"Z-Score with data and clipboard text",
     With(AtStart(),
          [](MenuRuleInput &in) {
              // Leaving the raw data layout for Z-Score turns off the data file, import, export
              // and Data Manager items, while typed data keeps Calculate on.
              in.currentProcedure = ProcZScore;
              in.rawDataLayout = false;
              in.dataEntered = true;
              in.clipboardHasText = true;
          }),
     {{"FileOpenSys", false}, {"FileImport1", false}, {"FileImport2", false}, {"FileExport", false},
      {"FileExport2", false}, {"DataMgr", false}, {"EditCopy", false}, {"EditPaste", false},
      {"RunMenuProc", true}, {"FileNew", true}}},
    // The procedure test and the layout test are separate inputs: while the
    // grid still shows a form layout, an observation procedure offers its
    // imports but not the exports.
    {"observation procedure over a form layout",
     With(AtStart(),
          [](MenuRuleInput &in) {
              in.currentProcedure = ProcDescriptives;
              in.rawDataLayout = false;
              in.dataEntered = true;
              in.clipboardHasText = true;
          }),
     {{"FileOpenSys", true}, {"DataMgr", true}, {"FileExport", false}, {"EditCopy", false},
      {"EditPaste", false}}},
    {"Decision Tools with data and clipboard text",
     With(AtStart(),
          [](MenuRuleInput &in) {
              in.page = PageDecisionTools;
              in.dataEntered = true;
              in.clipboardHasText = true;
              in.outputLogCount = 3;
          }),
     {{"FileNew", true}, {"HelpExample", true}, {"RunMenuProc", true}, {"FileOpenOut", false},
      {"FileSaveOut", false}, {"FileOpenSys", false}, {"FileImport1", false}, {"FileExport", false},
      {"FileExport2", false}, {"FilePrint", false}, {"EditCut", false}, {"EditCopy", false},
      {"EditPaste", false}, {"EditClear", false}, {"EditSelectAll", false}, {"DataMgr", false},
      {"ViewStatisticalTools", true}, {"HelpHelp", true}}},
    {"Decision Tools without data",
     With(AtStart(), [](MenuRuleInput &in) { in.page = PageDecisionTools; }),
     {{"RunMenuProc", false}}},
    {"Output Viewer, empty log, placeholder selected, clipboard text",
     With(AtStart(),
          [](MenuRuleInput &in) {
              in.page = PageOutputViewer;
              // A selection of 19 characters in an empty log is enough to enable Cut and Copy,
              // while Save, Print, Clear and Select All stay off because the log count is 0.
              in.outputSelectionLength = 19;
              in.clipboardHasText = true;
              in.dataEntered = true;
          }),
     {{"FileOpenOut", true}, {"FileSaveOut", false}, {"FilePrint", false}, {"EditClear", false},
      {"EditSelectAll", false}, {"EditCut", true}, {"EditCopy", true}, {"EditPaste", true},
      {"RunMenuProc", false}, {"HelpExample", false}, {"FileOpenSys", false}, {"DataMgr", false},
      {"FileExport", false}}},
    {"Output Viewer, entries, no selection, empty clipboard",
     With(AtStart(),
          [](MenuRuleInput &in) {
              in.page = PageOutputViewer;
              in.outputLogCount = 2;
          }),
     {{"FileSaveOut", true}, {"FilePrint", true}, {"EditClear", true}, {"EditSelectAll", true},
      {"EditCut", false}, {"EditCopy", false}, {"EditPaste", false}}},
};

INSTANTIATE_TEST_SUITE_P(Pages, MenuRuleTable, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<RuleCase> &info) {
                             // CaseName turns each free-text label into the test name shown for
                             // that case.
                             return veltrona::testing::CaseName(info.param.label);
                         });

TEST(MenuRule, sets_every_item_that_has_auto_enable_off_on_every_page)
{
    for (int page : {0, 1, 2}) {
        MenuRuleInput in = AtStart();
        in.page = page;
        const MenuRuleResult result = MenuItemStates(in);
        // These eight names are the items with auto-enable off in the bar's item table. The bar
        // would otherwise leave them disabled, so the rule must give each of them an entry on
        // every page.
        for (const char *name : {"FileNew", "FileOpenOut", "FileSaveOut", "FileExport", "FilePrint",
                                 "EditCut", "EditCopy", "EditSelectAll"})
            EXPECT_TRUE(result.enabled.contains(QString::fromLatin1(name))) << "page " << page << ": " << name;
    }
}

TEST(MenuRule, a_clipboard_without_text_disables_paste_on_every_page)
{
    for (int page : {0, 1, 2}) {
        MenuRuleInput in = AtStart();
        in.page = page;
        in.clipboardHasText = false;
        EXPECT_FALSE(EnabledAfterRule(MenuItemStates(in), "EditPaste")) << "page " << page;
    }
}

TEST(MenuRule, makes_check_for_updates_visible_and_leaves_its_enabled_state)
{
    for (int page : {0, 1, 2}) {
        MenuRuleInput in = AtStart();
        in.page = page;
        const MenuRuleResult result = MenuItemStates(in);
        // value defaults to false, so a missing visible entry fails this check. The enabled map
        // must have no entry, which leaves the item on its auto-enable flag.
        EXPECT_TRUE(result.visible.value(QStringLiteral("HelpUpdate"), false));
        EXPECT_FALSE(result.enabled.contains(QStringLiteral("HelpUpdate")));
    }
}

}  // namespace
