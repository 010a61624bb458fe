// The main window's menu commands, toolbar dispatch, page change and
// confidence level. Work that belongs to other parts of the program goes
// through the hooks of MainWindowHooks.h.

#include "ui/main_window/MainWindow.h"

#include "app/MenuBar1.h"
#include "app/SharedState.h"
#include "app/Toolbar2.h"
#include "ui/main_window/MainWindowHooks.h"
#include "ui/main_window/ToolControls.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>

namespace veltrona {

namespace {

template <class Hook, class... Args>
void Run(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

const QString EmptyLogStatus = QStringLiteral(
    "Ready- Output Log is empty.  Note that you can also delete output by selecting an Output Log "
    "item and pressing the delete button on your keyboard.");

}  // namespace

int MainWindow::PageShown() const
{
    return tabView_->currentIndex();
}

void MainWindow::AddMenuHandlers()
{
    struct Registration
    {
        const char *itemName;
        bool (MainWindow::*handler)();
    };
    static const Registration registrations[] = {
        {"FileExport", &MainWindow::_FileExport_Action},
        {"FilePrint", &MainWindow::_FilePrint_Action},
        {"FileNew", &MainWindow::_FileNew_Action},
        {"HelpPelloraWeb", &MainWindow::_HelpPelloraWeb_Action},
        {"FileSaveOut", &MainWindow::_FileSaveOut_Action},
        {"FileOpenOut", &MainWindow::_FileOpenOut_Action},
        {"EditClear", &MainWindow::_EditClear_Action},
        {"EditCopy", &MainWindow::_EditCopy_Action},
        {"EditCut", &MainWindow::_EditCut_Action},
        {"EditPaste", &MainWindow::_EditPaste_Action},
        {"EditSelectAll", &MainWindow::_EditSelectAll_Action},
        {"HelpHelp", &MainWindow::_HelpHelp_Action},
        {"GlossaryMenuOpen", &MainWindow::_GlossaryMenuOpen_Action},
        {"HelpUpdate", &MainWindow::_HelpUpdate_Action},
        {"FileOpenSys", &MainWindow::_FileOpenSys_Action},
        {"FileImport2", &MainWindow::_FileImport2_Action},
        {"FileExport2", &MainWindow::_FileExport2_Action},
        {"FileImport1", &MainWindow::_FileImport1_Action},
        {"RunMenuProc", &MainWindow::_RunMenuProc_Action},
        {"FileQuit", &MainWindow::_FileQuit_Action},
        {"HelpExample", &MainWindow::_HelpExample_Action},
        // The menu facility matches names without regard to letter case, so
        // this reaches the item HelpStatOutputInterpretationGuide.
        {"helpStatOutputInterpretationGuide", &MainWindow::_helpStatOutputInterpretationGuide_Action},
        {"HelpSupport", &MainWindow::_HelpSupport_Action},
        {"ViewStatisticalTools", &MainWindow::_ViewStatisticalTools_Action},
        {"ViewDecisionToolsTab", &MainWindow::_ViewDecisionToolsTab_Action},
        {"ViewOutputViewer", &MainWindow::_ViewOutputViewer_Action},
        {"DocumentationUserManual", &MainWindow::_DocumentationUserManual_Action},
        {"DataWeb", &MainWindow::_DataWeb_Action},
        {"DocStatBook", &MainWindow::_DocStatBook_Action},
        {"DocumentationSt", &MainWindow::_DocumentationSt_Action},
        // The Data Manager item does what a click on the drop target does.
        {"DataMgr", &MainWindow::_DataMgr_Action},
    };
    MenuBar1 *bar = MenuBar1Instance();
    for (const Registration &r : registrations) {
        auto handler = r.handler;
        bar->AddMenuHandler(this, QString::fromLatin1(r.itemName), [this, handler] { return (this->*handler)(); });
    }
}

void MainWindow::Toolbar21_Action(QAction *item)
{
    if (!item)
        return;
    const QString name = item->objectName();
    const auto &buttons = WindowHooks().ToolbarButtons;
    for (auto it = buttons.constBegin(); it != buttons.constEnd(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
            Run(it.value());
            return;
        }
    }
}

void MainWindow::TabView_Change()
{
    const int page = PageShown();
    if (page == PageStatisticalTools) {
        canvas4_->setVisible(true);
        canvas5_->setVisible(CurrentProcedure == ProcMeanCI || CurrentProcedure == ProcProportionCI);
    } else if (page == PageDecisionTools) {
        canvas4_->setVisible(false);
        canvas5_->setVisible(false);
        // The first visit lays out the Decision Table. The tool is reset only
        // together with that layout: a later visit with an empty first field
        // keeps the tool that the chooser and the fields show.
        if (ToolTxt1(0)->text().isEmpty() && ToolLab1(1)->isHidden()) {
            CurrentDecisionTool = ToolDecisionTable;
            Run(WindowHooks().LayoutDecisionTool);
        }
    } else if (page == PageOutputViewer) {
        canvas4_->setVisible(false);
        canvas5_->setVisible(false);
    }
    status1_->setText(QStringLiteral("Ready"));
    Run(WindowHooks().UpdateToolbarState);
}

void MainWindow::Slider1_ValueChanged()
{
    sliderLabel1_->setText(QString::number(slider1_->value()) + QStringLiteral("% Confidence Level"));
}

void MainWindow::ToolTxt1_KeyUp(ToolTxt1Element *field, const QString &key)
{
    Run(WindowHooks().ToolTxt1_KeyUp, field, key);
}

void MainWindow::ToolTxt1_TextChange(ToolTxt1Element *field)
{
    Run(WindowHooks().ToolTxt1_TextChange, field);
}

bool MainWindow::ToolLab1_KeyDown(ToolLab1Element *label, const QString &key)
{
    return WindowHooks().ToolLab1_KeyDown && WindowHooks().ToolLab1_KeyDown(label, key);
}

bool MainWindow::ToolLab1_MouseDown(ToolLab1Element *label, int x, int y)
{
    return WindowHooks().ToolLab1_MouseDown && WindowHooks().ToolLab1_MouseDown(label, x, y);
}

void MainWindow::EmptyLogView(const QString &viewerText)
{
    Run(WindowHooks().EmptyOutputLog);
    logList_->setRowCount(0);
    output_->setPlainText(viewerText);
    status1_->setText(EmptyLogStatus);
    OutputChanged = false;
}

// --- File ---

bool MainWindow::_FileNew_Action()
{
    switch (PageShown()) {
    case PageOutputViewer:
        EmptyLogView(QStringLiteral("Output Log Is Empty"));
        break;
    case PageDecisionTools:
        CurrentDecisionTool = toolProc_->currentIndex();
        Run(WindowHooks().LayoutDecisionTool);
        break;
    case PageStatisticalTools:
        RestoreSavedGrid = false;
        Run(WindowHooks().ShowProcedureHint);
        Run(WindowHooks().SetupProcedure);
        break;
    }
    // Everything on the page is fresh, so there is nothing to calculate yet.
    DataEntered = false;
    Run(WindowHooks().UpdateToolbarState);
    return false;
}

bool MainWindow::_FileOpenOut_Action()
{
    const int page = PageShown();
    if (page == PageStatisticalTools || page == PageOutputViewer)
        Run(WindowHooks().OpenOutputLog);
    return false;
}

bool MainWindow::_FileSaveOut_Action()
{
    if (PageShown() == PageOutputViewer)
        Run(WindowHooks().ShowSaveOutputOptions);
    return false;
}

bool MainWindow::_FileOpenSys_Action()
{
    Run(WindowHooks().OpenSystemDataFile);
    return true;
}

bool MainWindow::_FileImport1_Action()
{
    Run(WindowHooks().ImportTextDataFile, QStringLiteral("tab"));
    return true;
}

bool MainWindow::_FileImport2_Action()
{
    Run(WindowHooks().ImportTextDataFile, QStringLiteral("csv"));
    return true;
}

bool MainWindow::_FileExport_Action()
{
    Run(WindowHooks().ExportTabDelimited);
    return true;
}

bool MainWindow::_FileExport2_Action()
{
    Run(WindowHooks().ExportCommaDelimited);
    return true;
}

bool MainWindow::_FilePrint_Action()
{
    if (PageShown() == PageOutputViewer)
        Run(WindowHooks().ShowPrintOptions);
    return false;
}

bool MainWindow::_FileQuit_Action()
{
    // Quitting closes the windows, so the close handling (the save question)
    // runs as for a click on the close box.
    if (WindowHooks().QuitApplication)
        WindowHooks().QuitApplication();
    else
        QApplication::closeAllWindows();
    return true;
}

// --- Edit ---

bool MainWindow::_EditCut_Action()
{
    if (PageShown() == PageOutputViewer)
        output_->cut();
    toolbar21_->PasteButton->setEnabled(true);
    return true;
}

bool MainWindow::_EditCopy_Action()
{
    const int page = PageShown();
    if (page == PageStatisticalTools)
        Run(WindowHooks().CopyGrid);
    else if (page == PageOutputViewer)
        output_->copy();
    toolbar21_->PasteButton->setEnabled(true);
    return true;
}

bool MainWindow::_EditPaste_Action()
{
    const int page = PageShown();
    if (page == PageStatisticalTools)
        Run(WindowHooks().PasteGridData);
    else if (page == PageOutputViewer)
        output_->paste();
    return true;
}

bool MainWindow::_EditClear_Action()
{
    if (PageShown() == PageOutputViewer)
        EmptyLogView(QStringLiteral("Output Log is empty"));
    Run(WindowHooks().UpdateToolbarState);
    return false;
}

bool MainWindow::_EditSelectAll_Action()
{
    if (PageShown() == PageOutputViewer)
        output_->selectAll();
    return true;
}

// --- View ---

bool MainWindow::_ViewStatisticalTools_Action()
{
    tabView_->setCurrentIndex(PageStatisticalTools);
    return true;
}

bool MainWindow::_ViewDecisionToolsTab_Action()
{
    tabView_->setCurrentIndex(PageDecisionTools);
    return true;
}

bool MainWindow::_ViewOutputViewer_Action()
{
    tabView_->setCurrentIndex(PageOutputViewer);
    return true;
}

// --- Data and Calculate ---

bool MainWindow::_DataMgr_Action()
{
    Run(WindowHooks().OpenDataManager);
    return true;
}

bool MainWindow::_HelpExample_Action()
{
    const int page = PageShown();
    if (page == PageStatisticalTools)
        Run(WindowHooks().LoadExample, CurrentProcedure);
    else if (page == PageDecisionTools)
        Run(WindowHooks().LoadDecisionToolExample, CurrentDecisionTool);
    status1_->setText(QStringLiteral("Click Calculate to analyze the example data."));
    return true;
}

bool MainWindow::_RunMenuProc_Action()
{
    const int page = PageShown();
    if (page == PageStatisticalTools) {
        Run(WindowHooks().RunProcedure);
    } else if (page == PageDecisionTools) {
        const int tool = CurrentDecisionTool;
        CalculationBusy = true;
        Run(WindowHooks().RunDecisionTool, tool);
        if (tool == ToolDecisionTable)
            ToolLab1(7)->setVisible(false);
        CalculationBusy = false;
        tabView_->setCurrentIndex(PageOutputViewer);
    }
    return true;
}

// --- Help and Documentation ---

bool MainWindow::_HelpHelp_Action()
{
    Run(WindowHooks().ShowHelpTopics);
    return true;
}

bool MainWindow::_GlossaryMenuOpen_Action()
{
    Run(WindowHooks().ShowGlossary);
    return true;
}

bool MainWindow::_helpStatOutputInterpretationGuide_Action()
{
    Run(WindowHooks().ShowStatGuide);
    return true;
}

bool MainWindow::_HelpUpdate_Action()
{
    Run(WindowHooks().ShowUpdateWindow);
    return true;
}

bool MainWindow::_HelpSupport_Action()
{
    Run(WindowHooks().OpenMakerPage, QStringLiteral("/support.htm"));
    return true;
}

bool MainWindow::_HelpPelloraWeb_Action()
{
    Run(WindowHooks().OpenMakerPage, QString());
    return true;
}

bool MainWindow::_DataWeb_Action()
{
    Run(WindowHooks().OpenMakerPage, QStringLiteral("/data.htm"));
    return true;
}

bool MainWindow::_DocStatBook_Action()
{
    Run(WindowHooks().OpenMakerPage, QStringLiteral("/statbook/contents.htm"));
    return true;
}

bool MainWindow::_DocumentationUserManual_Action()
{
    Run(WindowHooks().OpenMakerPage, QStringLiteral("/UserManualVeltrona.pdf"));
    return true;
}

bool MainWindow::_DocumentationSt_Action()
{
    Run(WindowHooks().OpenMakerPage, QStringLiteral("/Workbook3.pdf"));
    return true;
}

}  // namespace veltrona
