// The main window's menu commands, toolbar dispatch, page change and
// confidence level. Work that belongs to parts of the program plugged in
// from outside goes through the hooks of MainWindowHooks.h.

#include "ui/main_window/MainWindow.h"

#include "ui/main_window/MainMenuBar.h"
#include "base/SharedState.h"
#include "ui/main_window/MainToolbar.h"
#include "output/ChoiceDialog.h"
#include "output/DataExchangeActions.h"
#include "output/OutputState.h"
#include "output/OutputLog.h"
#include "output/OutputViewer.h"
#include "procedures/ProcedureRunner.h"
#include "procedures/catalogue/ProcedureSetup.h"
#include "ui/main_window/MainWindowRunWindow.h"
#include "ui/main_window/MainWindowHooks.h"
#include "base/MakerWebPages.h"
#include "ui/main_window/ToolControls.h"
#include "base/Canvas.h"
#include "grid/OpenCellEdit.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

namespace veltrona {

namespace {

// Calls the hook only when one is set and forwards the arguments to it; when no part of the
// program has registered that hook, the command does nothing.
template <class Hook, class... Args>
void Run(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

// Shown on the status line each time EmptyLogView empties the log.
const QString EmptyLogStatus = QStringLiteral(
    "Ready- Output Log is empty.  Note that you can also delete output by selecting an Output Log "
    "item and pressing the delete button on your keyboard.");

// Shown after an example loads, both from the toolbar's Example button and from the Help menu's
// example item.
const QString ExampleHint = QStringLiteral("Click Calculate to analyze the example data.");

}  // namespace

int MainWindow::PageShown() const
{
    // The tab index is compared with the PageStatisticalTools, PageDecisionTools and
    // PageOutputViewer constants, so the tab order must match those values.
    return tabView_->currentIndex();
}

// Registers three tables of menu items with the menu bar by name: window commands, data import and
// export items, and web page items. Each registered handler returns whether the menu bar should
// treat the command as handled.
void MainWindow::AddMenuHandlers()
{
    struct Registration
    {
        const char *itemName;
        // A pointer to a member, so the one static table can serve the window it is registered on.
        bool (MainWindow::*handler)();
    };
    // Static, so the table is built once even if AddMenuHandlers runs again; each call still
    // registers every item.
    static const Registration registrations[] = {
        {"FilePrint", &MainWindow::FilePrint_Action},
        {"FileNew", &MainWindow::FileNew_Action},
        {"FileSaveOut", &MainWindow::FileSaveOut_Action},
        {"FileOpenOut", &MainWindow::FileOpenOut_Action},
        {"EditClear", &MainWindow::EditClear_Action},
        {"EditCopy", &MainWindow::EditCopy_Action},
        {"EditCut", &MainWindow::EditCut_Action},
        {"EditPaste", &MainWindow::EditPaste_Action},
        {"EditSelectAll", &MainWindow::EditSelectAll_Action},
        {"HelpHelp", &MainWindow::HelpHelp_Action},
        {"GlossaryMenuOpen", &MainWindow::GlossaryMenuOpen_Action},
        {"HelpUpdate", &MainWindow::HelpUpdate_Action},
        {"RunMenuProc", &MainWindow::RunMenuProc_Action},
        {"FileQuit", &MainWindow::FileQuit_Action},
        {"HelpExample", &MainWindow::HelpExample_Action},
        // The menu facility matches names without regard to letter case, so
        // this reaches the item HelpStatOutputInterpretationGuide.
        {"helpStatOutputInterpretationGuide", &MainWindow::StatOutputInterpretationGuide_Action},
        {"ViewStatisticalTools", &MainWindow::ViewStatisticalTools_Action},
        {"ViewDecisionToolsTab", &MainWindow::ViewDecisionToolsTab_Action},
        {"ViewOutputViewer", &MainWindow::ViewOutputViewer_Action},
        // The Data Manager item does what a click on the drop target does.
        {"DataMgr", &MainWindow::DataMgr_Action},
    };
    MainMenuBar *bar = MainMenuBarInstance();
    for (const Registration &r : registrations) {
        // The member pointer is copied into the lambda because the loop variable `r` goes out of
        // scope when the loop moves on.
        auto handler = r.handler;
        bar->AddMenuHandler(this, QString::fromLatin1(r.itemName), [this, handler] { return (this->*handler)(); });
    }

    // The items that import or export data, through the data subsystem's
    // operations (nothing happens while none are registered).
    struct DataItem
    {
        const char *itemName;
        // A plain function pointer is enough because none of the lambdas in the table captures
        // anything.
        void (*start)(DataExchangeActions &);
    };
    static const DataItem dataItems[] = {
        // A file read from the menu also ends an open Load Data dialog.
        {"FileOpenSys", [](DataExchangeActions &data) { if (data.OpenSystemDataFile()) CloseChoiceDialog(); }},
        {"FileImport1",
         [](DataExchangeActions &data) { if (data.ImportTextDataFile(QStringLiteral("tab"))) CloseChoiceDialog(); }},
        {"FileImport2",
         [](DataExchangeActions &data) { if (data.ImportTextDataFile(QStringLiteral("csv"))) CloseChoiceDialog(); }},
        {"FileExport", [](DataExchangeActions &data) { data.ExportTabDelimited(); }},
        {"FileExport2", [](DataExchangeActions &data) { data.ExportCommaDelimited(); }},
    };
    for (const DataItem &item : dataItems) {
        const auto start = item.start;
        bar->AddMenuHandler(this, QString::fromLatin1(item.itemName), [start] {
            // The data operations are looked up at click time. When none are registered, the item
            // still reports itself handled but does nothing.
            if (DataExchangeActions *data = CurrentDataExchangeActions())
                start(*data);
            return true;
        });
    }

    // The items that open one of the maker's pages in the browser.
    struct WebPageItem
    {
        const char *itemName;
        // A pointer to the page path, read only when the item is clicked.
        const QString *path;
    };
    static const WebPageItem webPageItems[] = {
        {"HelpPelloraWeb", &MakerHomePage},         {"HelpSupport", &MakerSupportPage},
        {"DataWeb", &MakerDataFilesPage},           {"DocStatBook", &MakerStatBookPage},
        {"DocumentationUserManual", &MakerUserManual}, {"DocumentationSt", &MakerWorkbook},
    };
    for (const WebPageItem &item : webPageItems) {
        const QString *path = item.path;
        bar->AddMenuHandler(this, QString::fromLatin1(item.itemName), [path] {
            OpenMakerPage(*path);
            return true;
        });
    }
}

// Picks the button's action by matching its objectName, with letter case ignored. A null item, or
// a name not in the table, does nothing.
void MainWindow::Toolbar_Action(QAction *item)
{
    if (!item)
        return;
    struct Button
    {
        const char *name;
        void (MainWindow::*action)();
    };
    static const Button buttons[] = {
        {"NewButton", &MainWindow::NewButton_Action},
        {"OpenButton", &MainWindow::OpenButton_Action},
        {"SaveButton", &MainWindow::SaveButton_Action},
        {"CopyButton", &MainWindow::CopyButton_Action},
        {"PasteButton", &MainWindow::PasteButton_Action},
        {"PrintButton", &MainWindow::PrintButton_Action},
        {"GlossaryButton", &MainWindow::GlossaryButton_Action},
        {"ToolItem4", &MainWindow::StatGuideButton_Action},
        {"HelpButton", &MainWindow::HelpButton_Action},
        {"ExampleButton", &MainWindow::ExampleButton_Action},
        {"WebButton", &MainWindow::WebButton_Action},
        {"RunButton", &MainWindow::RunButton_Action},
    };
    const QString name = item->objectName();
    for (const Button &button : buttons) {
        if (name.compare(QLatin1String(button.name), Qt::CaseInsensitive) == 0) {
            (this->*button.action)();
            return;
        }
    }
}

void MainWindow::NewButton_Action()
{
    FileNew_Action();
}

void MainWindow::OpenButton_Action()
{
    // On the Decision Tools page, Open does nothing.
    switch (PageShown()) {
    case PageStatisticalTools:
        ShowChoiceDialog(OptionsSetUp::LoadData);
        break;
    case PageOutputViewer:
        // The options mode is set before the log is opened, so the dialog that follows treats the
        // file as an output log.
        LogState().OptionsMode = OptionsForOutputLog;
        viewer_->OpenOutputLog();
        break;
    }
}

void MainWindow::SaveButton_Action()
{
    // Save exports the grid data on the Statistical Tools page and saves the log on the Output
    // Viewer page. The menu's own save item uses the SaveOutputMenu variant of the dialog instead.
    switch (PageShown()) {
    case PageStatisticalTools:
        ShowChoiceDialog(OptionsSetUp::ExportData);
        break;
    case PageOutputViewer:
        ShowChoiceDialog(OptionsSetUp::SaveOutput);
        break;
    }
}

void MainWindow::CopyButton_Action()
{
    const int page = PageShown();
    if (page == PageStatisticalTools)
        CopyGrid();
    else if (page == PageOutputViewer)
        output_->copy();
    // The Paste button is enabled after any copy, on whichever page is shown.
    toolbar_->PasteButton->setEnabled(true);
}

void MainWindow::PasteButton_Action()
{
    const int page = PageShown();
    if (page == PageStatisticalTools)
        Run(WindowHooks().PasteGridData);
    else if (page == PageOutputViewer)
        output_->paste();
}

void MainWindow::PrintButton_Action()
{
    if (PageShown() == PageOutputViewer)
        ShowChoiceDialog(OptionsSetUp::PrintOutput);
}

void MainWindow::GlossaryButton_Action()
{
    Run(WindowHooks().ShowGlossary);
}

void MainWindow::StatGuideButton_Action()
{
    Run(WindowHooks().ShowStatGuide);
}

void MainWindow::HelpButton_Action()
{
    Run(WindowHooks().ShowHelpTopics, true);
}

void MainWindow::ExampleButton_Action()
{
    // No example exists for the Output Viewer, so the hint is not shown there either. The Help
    // menu item, by contrast, sets the hint on every page.
    if (PageShown() == PageOutputViewer)
        return;
    LoadExampleOfPage();
    statusLine_->setText(ExampleHint);
}

void MainWindow::WebButton_Action()
{
    OpenMakerPage(MakerHomePage);
}

void MainWindow::RunButton_Action()
{
    // On the Output Viewer page, Run does nothing.
    const int page = PageShown();
    if (page == PageStatisticalTools)
        RunStatisticalProcedure();
    else if (page == PageDecisionTools)
        RunDecisionToolFromPage();
}

void MainWindow::RunStatisticalProcedure()
{
    // Commits a cell that is still being edited, so the value being typed is in the grid before
    // the procedure reads it.
    CommitOpenCellEdit(sumGrid_);
    RunProcedure(*runWindow_);
}

void MainWindow::RunDecisionToolFromPage()
{
    CommitOpenCellEdit(decisionToolGrid_);
    // The tool is read once, before the hook runs, so the label check below uses the tool that was
    // actually run.
    const int tool = Shared().CurrentDecisionTool;
    // CalculationBusy stays true for the whole hook call and is cleared afterwards. It is shared
    // state that other code can consult while the calculation runs.
    Shared().CalculationBusy = true;
    Run(WindowHooks().RunDecisionTool, tool);
    if (tool == ToolDecisionTable)
        DecisionToolLabel(7)->setVisible(false);
    Shared().CalculationBusy = false;
}

void MainWindow::LoadExampleOfPage()
{
    // Commits any open cell edit on that page's own grid, then loads the example for the current
    // procedure or tool. The Output Viewer page gets nothing.
    const int page = PageShown();
    if (page == PageStatisticalTools) {
        CommitOpenCellEdit(sumGrid_);
        Run(WindowHooks().LoadExample, Shared().CurrentProcedure);
    } else if (page == PageDecisionTools) {
        CommitOpenCellEdit(decisionToolGrid_);
        Run(WindowHooks().LoadDecisionToolExample, Shared().CurrentDecisionTool);
    }
}

void MainWindow::TabView_Change()
{
    // The data-file drop target is shown only on the Statistical Tools page.
    const int page = PageShown();
    if (page == PageStatisticalTools) {
        dropTarget_->setVisible(true);
        // The confidence box appears only for the two confidence-interval procedures, ProcMeanCI
        // and ProcProportionCI. It is hidden on every other page.
        confidenceBox_->setVisible(Shared().CurrentProcedure == ProcMeanCI || Shared().CurrentProcedure == ProcProportionCI);
    } else if (page == PageDecisionTools) {
        dropTarget_->setVisible(false);
        confidenceBox_->setVisible(false);
        // The first visit lays out the Decision Table. The tool is reset only
        // together with that layout: a later visit with an empty first field
        // keeps the tool that the chooser and the fields show.
        if (DecisionToolText(0)->text().isEmpty() && DecisionToolLabel(1)->isHidden()) {
            Shared().CurrentDecisionTool = ToolDecisionTable;
            Run(WindowHooks().LayoutDecisionTool);
        }
    } else if (page == PageOutputViewer) {
        dropTarget_->setVisible(false);
        confidenceBox_->setVisible(false);
    }
    // Every page change resets the status line to Ready and recomputes the toolbar for the new
    // page.
    statusLine_->setText(QStringLiteral("Ready"));
    UpdateToolbarState();
}

void MainWindow::ConfidenceSlider_ValueChanged()
{
    // A slider value of 95, for example, gives the caption "95% Confidence Level".
    confidenceCaption_->setText(QString::number(confidenceSlider_->value()) + QStringLiteral("% Confidence Level"));
}

void MainWindow::DecisionToolText_KeyUp(DecisionToolTextField *field, const QString &key)
{
    Run(WindowHooks().DecisionToolText_KeyUp, field, key);
}

void MainWindow::DecisionToolText_TextChange(DecisionToolTextField *field)
{
    Run(WindowHooks().DecisionToolText_TextChange, field);
}

void MainWindow::ToolProc_Change()
{
    Shared().CurrentDecisionTool = toolProc_->currentIndex();
    Run(WindowHooks().LayoutDecisionTool);
}

void MainWindow::DecisionToolButton_Action()
{
    Run(WindowHooks().DecisionToolButton_Action);
}

void MainWindow::DecisionToolGrid_Change()
{
    Run(WindowHooks().DecisionToolGrid_Change);
}

bool MainWindow::DecisionToolLabel_KeyDown(DecisionToolCaption *label, const QString &key)
{
    // Answers false when no hook is registered; otherwise it answers whatever the hook returns.
    return WindowHooks().DecisionToolLabel_KeyDown && WindowHooks().DecisionToolLabel_KeyDown(label, key);
}

bool MainWindow::DecisionToolLabel_MouseDown(DecisionToolCaption *label, int x, int y)
{
    return WindowHooks().DecisionToolLabel_MouseDown && WindowHooks().DecisionToolLabel_MouseDown(label, x, y);
}

void MainWindow::EmptyLogView(const QString &viewerText)
{
    // Empties the stored log, its list rows and the viewer text. It then clears OutputChanged, so
    // an empty log never raises the save question.
    EmptyOutputLog();
    logList_->setRowCount(0);
    viewer_->SetOutputText(viewerText);
    statusLine_->setText(EmptyLogStatus);
    Shared().OutputChanged = false;
}

void MainWindow::ReplaceLogAfterAsking(std::function<void()> replace)
{
    // Replacing a log of unsaved reports by one command would lose them: the
    // question of the close box comes first, with the same three answers.
    if (Shared().OutputChanged && LogState().OutputLogCount > 0) {
        // The save may finish later through the dialog, so the callback holds a QPointer and skips
        // replace if the window is gone by then.
        QPointer<MainWindow> window(this);
        const auto replaceAfterSave = [window, replace] {
            if (window)
                replace();
        };
        // On Yes, replace runs only from the save's success callback. On Cancel, nothing runs.
        // Only No falls through and replaces the log at once.
        if (AskToSaveOutput(replaceAfterSave) != Prompts::No)
            return;
    }
    // This is also reached directly when nothing needs saving: OutputChanged is false or the log
    // has no items.
    replace();
}

void MainWindow::EmptyLogAfterAsking(const QString &viewerText)
{
    // The guard matters because the emptying may run later, after a save. The toolbar is
    // recomputed inside the lambda so it reflects the empty log whenever that happens.
    QPointer<MainWindow> window(this);
    ReplaceLogAfterAsking([window, viewerText] {
        if (!window)
            return;
        window->EmptyLogView(viewerText);
        UpdateToolbarState();
    });
}

// --- File ---

bool MainWindow::FileNew_Action()
{
    // On the Output Viewer page, New only empties the log. It returns before DataEntered is
    // touched, so grid data still counts as entered.
    switch (PageShown()) {
    case PageOutputViewer:
        // The grids keep their data, so DataEntered stays as it is.
        EmptyLogAfterAsking(QStringLiteral("Output Log Is Empty"));
        // This runs at once, even when the emptying waits on the save question; the lambda updates
        // the toolbar again once the log is empty.
        UpdateToolbarState();
        return false;
    case PageDecisionTools:
        CommitOpenCellEdit(decisionToolGrid_);
        // The tool is taken from the chooser, so New lays out the tool the chooser shows again
        // from blank.
        Shared().CurrentDecisionTool = toolProc_->currentIndex();
        Run(WindowHooks().LayoutDecisionTool);
        break;
    case PageStatisticalTools:
        CommitOpenCellEdit(sumGrid_);
        // New starts the procedure's grid fresh instead of restoring a saved one.
        Shared().RestoreSavedGrid = false;
        ShowProcedureHint();
        SetupProcedure();
        break;
    }
    // Everything on the page is fresh, so there is nothing to calculate yet.
    Shared().DataEntered = false;
    UpdateToolbarState();
    return false;
}

bool MainWindow::FileOpenOut_Action()
{
    const int page = PageShown();
    // Opening a log is offered from the Statistical Tools page as well as the Output Viewer; the
    // Decision Tools page ignores it.
    if (page == PageStatisticalTools || page == PageOutputViewer)
        viewer_->OpenOutputLog();
    // The File commands other than Quit answer false.
    return false;
}

bool MainWindow::FileSaveOut_Action()
{
    if (PageShown() == PageOutputViewer)
        ShowChoiceDialog(OptionsSetUp::SaveOutputMenu);
    return false;
}

bool MainWindow::FilePrint_Action()
{
    if (PageShown() == PageOutputViewer)
        ShowChoiceDialog(OptionsSetUp::PrintOutputMenu);
    return false;
}

bool MainWindow::FileQuit_Action()
{
    // Quitting closes the main window, so the save question runs as for a
    // click on the close box; its close ends the program.
    close();
    // Answers true even when the save question keeps the window open.
    return true;
}

// --- Edit ---

bool MainWindow::EditCut_Action()
{
    // Only the Output Viewer text is cut, yet Paste is enabled on every page, as Copy does.
    if (PageShown() == PageOutputViewer)
        output_->cut();
    toolbar_->PasteButton->setEnabled(true);
    return true;
}

bool MainWindow::EditCopy_Action()
{
    const int page = PageShown();
    if (page == PageStatisticalTools)
        CopyGrid();
    else if (page == PageOutputViewer)
        output_->copy();
    toolbar_->PasteButton->setEnabled(true);
    return true;
}

bool MainWindow::EditPaste_Action()
{
    const int page = PageShown();
    if (page == PageStatisticalTools)
        Run(WindowHooks().PasteGridData);
    else if (page == PageOutputViewer)
        output_->paste();
    return true;
}

bool MainWindow::EditClear_Action()
{
    // Same path as New on the Output Viewer, with the viewer text "Output Log is empty" in lower
    // case. The toolbar update runs on every page.
    if (PageShown() == PageOutputViewer)
        EmptyLogAfterAsking(QStringLiteral("Output Log is empty"));
    UpdateToolbarState();
    return false;
}

bool MainWindow::EditSelectAll_Action()
{
    if (PageShown() == PageOutputViewer)
        output_->selectAll();
    return true;
}

// --- View ---

bool MainWindow::ViewStatisticalTools_Action()
{
    // The three View items only switch the shown tab.
    tabView_->setCurrentIndex(PageStatisticalTools);
    return true;
}

bool MainWindow::ViewDecisionToolsTab_Action()
{
    tabView_->setCurrentIndex(PageDecisionTools);
    return true;
}

bool MainWindow::ViewOutputViewer_Action()
{
    tabView_->setCurrentIndex(PageOutputViewer);
    return true;
}

// --- Data and Calculate ---

bool MainWindow::DataMgr_Action()
{
    // Opens the Data Manager through its hook, as a click on the drop target does.
    Run(WindowHooks().OpenDataManager);
    return true;
}

bool MainWindow::HelpExample_Action()
{
    // Unlike the toolbar button, this sets the example hint on the Output Viewer page too, where
    // no example loads.
    LoadExampleOfPage();
    statusLine_->setText(ExampleHint);
    return true;
}

bool MainWindow::RunMenuProc_Action()
{
    // On the Output Viewer page, Calculate does nothing.
    const int page = PageShown();
    if (page == PageStatisticalTools) {
        RunStatisticalProcedure();
    } else if (page == PageDecisionTools) {
        RunDecisionToolFromPage();
        // After a decision tool runs from the menu, the Output Viewer is brought forward. Running
        // a statistical procedure from the menu keeps the page shown.
        tabView_->setCurrentIndex(PageOutputViewer);
    }
    return true;
}

// --- Help and Documentation ---

bool MainWindow::HelpHelp_Action()
{
    // Passes false where the toolbar's Help button passes true.
    Run(WindowHooks().ShowHelpTopics, false);
    return true;
}

bool MainWindow::GlossaryMenuOpen_Action()
{
    Run(WindowHooks().ShowGlossary);
    return true;
}

bool MainWindow::StatOutputInterpretationGuide_Action()
{
    Run(WindowHooks().ShowStatGuide);
    return true;
}

bool MainWindow::HelpUpdate_Action()
{
    Run(WindowHooks().ShowUpdateWindow);
    return true;
}

}  // namespace veltrona
