#pragma once

#include <QString>

#include <functional>

// The work the main window's commands hand to parts of the program that
// plug in from outside: examples, decision tools, data exchange, the Data
// Manager and the help windows. Each part installs its functions here at
// start-up; tests install fakes. A hook left empty does nothing (a handler's
// answer reads false).

namespace veltrona {

class DecisionToolTextField;
class DecisionToolCaption;

struct MainWindowHooks
{
    // Example data sets: the example of a procedure.
    std::function<void(int procedure)> LoadExample;

    // Decision tools.
    std::function<void()> LayoutDecisionTool;
    // Runs RunDecisionTable, RunQueuingAnalysis, RunConstantDollars or
    // RunPriceElasticity by tool.
    std::function<void(int tool)> RunDecisionTool;
    // LoadDecisionTableExample ... LoadPriceElasticityExample by tool.
    std::function<void(int tool)> LoadDecisionToolExample;
    std::function<void(DecisionToolTextField *field, const QString &key)> DecisionToolText_KeyUp;
    std::function<void(DecisionToolTextField *field)> DecisionToolText_TextChange;
    // Command1 pressed (Create Table), and a cell of ToolGrid1 edited.
    std::function<void()> DecisionToolButton_Action;
    std::function<void()> DecisionToolGrid_Change;
    std::function<bool(DecisionToolCaption *label, const QString &key)> DecisionToolLabel_KeyDown;
    std::function<bool(DecisionToolCaption *label, int x, int y)> DecisionToolLabel_MouseDown;

    // Data exchange and Data Manager. The imports and exports themselves are
    // the DataExchangeActions (output/DataExchangeActions.h), which the File
    // menu and the choice dialog both start.
    std::function<void()> PasteGridData;
    // What a click on the data-file drop target does: the Data Manager.
    std::function<void()> OpenDataManager;
    // Files dropped on the grid (kind "tab" or "csv") go straight into it;
    // files dropped on the drop target into the Data Manager's store.
    std::function<void(const QString &path, const QString &kind)> LoadDelimitedFileToGrid;
    std::function<void(const QString &path)> LoadSystemDataFileToGrid;
    std::function<void(const QString &path, const QString &kind)> LoadDroppedTextFile;
    std::function<void(const QString &path)> LoadDroppedSystemFile;

    // Help, guide and update windows. The help window with the help topics
    // or the glossary shows the body and subject of the list's first row (an
    // empty text when the list has no rows); the toolbar's Help also selects
    // that row, the menu's Help and both Glossary commands select nothing.
    std::function<void(bool selectFirstRow)> ShowHelpTopics;
    std::function<void()> ShowGlossary;
    std::function<void()> ShowStatGuide;  // Window1, "Stat Guide"
    std::function<void()> ShowUpdateWindow;
};

// The hooks in use (the main window's part of the program state).
MainWindowHooks &WindowHooks();
// Start-up state: every hook empty.
void ResetWindowHooks();

}  // namespace veltrona
