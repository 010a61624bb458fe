#pragma once

#include <QHash>
#include <QString>

#include <functional>

// The work the main window's commands hand to other parts of the program:
// the output log, the procedure catalogue, data exchange, examples, decision
// tools and the help windows. Each part installs its functions here at
// start-up; tests install fakes. A hook left empty does nothing (a count
// reads 0, a handler's answer reads false).

namespace veltrona {

class ToolTxt1Element;
class ToolLab1Element;

struct MainWindowHooks
{
    // Output log.
    std::function<int()> OutputLogCount;
    std::function<void()> OpenOutputLog;
    // Empties the log's texts (one spare element, count 0); the window
    // removes the list rows and resets the viewer text itself.
    std::function<void()> EmptyOutputLog;
    // Options1 for File > Save Output as (title "Save Output", OptionsPrint
    // off) and for File > Print Output (title "Print Options", OptionsPrint
    // and OptionsAllOutput on, third choice hidden, height 70).
    std::function<void()> ShowSaveOutputOptions;
    std::function<void()> ShowPrintOptions;

    // Main window commands.
    std::function<void()> UpdateToolbarState;
    std::function<void()> CopyGrid;
    // Toolbar buttons by item name (compared without regard to letter case).
    QHash<QString, std::function<void()>> ToolbarButtons;
    // Closing: CancelClose answers true to keep the window open; Closed runs
    // once the window has closed.
    std::function<bool()> CancelClose;
    std::function<void()> Closed;
    // File > Quit. Empty: closes every window (the close handling runs).
    std::function<void()> QuitApplication;

    // Procedure catalogue and runner.
    std::function<void()> SetupProcedure;
    std::function<void()> ShowProcedureHint;
    std::function<void()> RunProcedure;

    // Example data sets: the example of a procedure.
    std::function<void(int procedure)> LoadExample;

    // Decision tools.
    std::function<void()> LayoutDecisionTool;
    // Runs RunDecisionTable, RunQueuingAnalysis, RunConstantDollars or
    // RunPriceElasticity by tool.
    std::function<void(int tool)> RunDecisionTool;
    // LoadDecisionTableExample ... LoadPriceElasticityExample by tool.
    std::function<void(int tool)> LoadDecisionToolExample;
    std::function<void(ToolTxt1Element *field, const QString &key)> ToolTxt1_KeyUp;
    std::function<void(ToolTxt1Element *field)> ToolTxt1_TextChange;
    std::function<bool(ToolLab1Element *label, const QString &key)> ToolLab1_KeyDown;
    std::function<bool(ToolLab1Element *label, int x, int y)> ToolLab1_MouseDown;

    // Data exchange and Data Manager.
    std::function<void()> OpenSystemDataFile;
    std::function<void(const QString &kind)> ImportTextDataFile;  // "tab" or "csv"
    std::function<void()> ExportTabDelimited;
    std::function<void()> ExportCommaDelimited;
    std::function<void()> PasteGridData;
    // What a click on the data-file drop target does: the Data Manager.
    std::function<void()> OpenDataManager;

    // Help, guide and update windows.
    std::function<void()> ShowHelpTopics;  // Help1 with the help topics
    std::function<void()> ShowGlossary;    // Help1 with the glossary
    std::function<void()> ShowStatGuide;   // Window1
    std::function<void()> ShowUpdateWindow;
    // Opens a page of the maker's web site in the browser, by path ("" is
    // the home page).
    std::function<void(const QString &path)> OpenMakerPage;
};

// The hooks in use (module state of the main window's command routing).
MainWindowHooks &WindowHooks();
// Start-up state: every hook empty.
void ResetWindowHooks();

}  // namespace veltrona
