/*
 * Connects the main window's decision-tool events to the decision-tool actions.
 * InstallDecisionToolHooks stores one lambda per event in WindowHooks(). Each lambda builds a
 * DecisionToolsPage over the window's current controls through PageOfWindow and hands it to the
 * matching action. No page is kept between calls, so each event works on the window as it then
 * stands.
 */
#include "app/DecisionToolsHook.h"

#include "base/SharedState.h"
#include "decision_tools/DecisionToolTable.h"
#include "decision_tools/DecisionToolsPage.h"
#include "base/AnchorLayout.h"
#include "ui/main_window/MainToolbar.h"
#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowHooks.h"
#include "ui/main_window/ToolControls.h"

namespace veltrona {

namespace {

// Asks MainWindowInstance() anew at every call and copies a pointer to each field and label, from
// index 0 to DecisionToolFieldCount - 1, plus the button, grid, report, summary, status line and
// Run button.
DecisionToolsPage PageOfWindow()
{
    MainWindow *window = MainWindowInstance();
    DecisionToolControls controls;
    controls.tabView = window->TabView();
    for (int i = 0; i < DecisionToolFieldCount; ++i) {
        controls.fields[i] = window->DecisionToolText(i);
        controls.labels[i] = window->DecisionToolLabel(i);
    }
    controls.button = window->DecisionToolButton();
    controls.grid = window->DecisionToolGrid();
    controls.display = window->DecisionToolReport();
    controls.summary = window->DecisionToolSummary();
    controls.status = window->StatusLine();
    controls.calculate = window->Toolbar()->RunButton;
    AnchorLayout *anchors = window->Anchors();
    // Both rectangle functions capture the anchor layout by pointer, so a page places controls
    // through the window's own layout and must not outlive the window.
    controls.contentRect = [anchors](const QWidget *control) { return anchors->ContentRect(control); };
    controls.setContentRect = [anchors](QWidget *control, const QRect &place) {
        anchors->SetContentRect(control, place);
    };
    return DecisionToolsPage(std::move(controls));
}

}  // namespace

void InstallDecisionToolHooks()
{
    MainWindowHooks &hooks = WindowHooks();
    // LayoutDecisionTool, the button action, key-up and label click read the tool from
    // Shared().CurrentDecisionTool when they fire, while RunDecisionTool and
    // LoadDecisionToolExample are handed it.
    hooks.LayoutDecisionTool = [] { PageOfWindow().Layout(Shared().CurrentDecisionTool); };
    hooks.RunDecisionTool = [](int tool) {
        DecisionToolsPage page = PageOfWindow();
        RunDecisionTool(tool, page);
    };
    hooks.LoadDecisionToolExample = [](int tool) {
        DecisionToolsPage page = PageOfWindow();
        LoadDecisionToolExample(tool, page);
    };
    hooks.DecisionToolButton_Action = [] {
        DecisionToolsPage page = PageOfWindow();
        DecisionToolButtonAction(Shared().CurrentDecisionTool, page);
    };
    hooks.DecisionToolText_TextChange = [](DecisionToolTextField *) { PageOfWindow().NoteInput(); };
    hooks.DecisionToolGrid_Change = [] { PageOfWindow().NoteInput(); };
    hooks.DecisionToolText_KeyUp = [](DecisionToolTextField *field, const QString &) {
        DecisionToolsPage page = PageOfWindow();
        DecisionToolFieldKeyUp(Shared().CurrentDecisionTool, field->Index(), page);
    };
    // Neither press on a label is consumed.
    hooks.DecisionToolLabel_MouseDown = [](DecisionToolCaption *label, int, int) {
        DecisionToolsPage page = PageOfWindow();
        DecisionToolLabelClick(Shared().CurrentDecisionTool, label->Index(), page);
        return false;
    };
    // A key press on a label runs nothing and is passed on.
    hooks.DecisionToolLabel_KeyDown = [](DecisionToolCaption *, const QString &) { return false; };
}

}  // namespace veltrona
