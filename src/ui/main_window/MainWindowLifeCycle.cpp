// The main window's open, close and background-mouse events, the pieces it
// attaches to its controls, the toolbar rule applied to its toolbar, and the
// grid copy.

#include "ui/main_window/MainWindow.h"
#include "ui/main_window/MainWindowState.h"
#include "ui/main_window/MainWindowStatus.h"

#include "grid/GridCopy.h"
#include "grid/OpenCellEdit.h"
#include "base/Prompts.h"
#include "base/SharedState.h"
#include "ui/main_window/MainToolbar.h"
#include "ui/main_window/ToolbarState.h"
#include "output/ChoiceDialog.h"
#include "output/OutputLog.h"
#include "output/OutputViewer.h"
#include "output/ReportFormat.h"
#include "output/SavedOutputLog.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureSetup.h"
#include "stats/CriticalValues.h"
#include "ui/main_window/MainWindowRunWindow.h"
#include "ui/main_window/MainWindowSetupView.h"
#include "ui/main_window/grid/ProcedureList.h"
#include "ui/main_window/grid/SumGrid.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include <algorithm>

namespace veltrona {

namespace {

// Below this available screen height the toolbar does not fit.
constexpr int SmallScreenHeight = 530;
constexpr int StartRowLimit = 2002;
constexpr int StartGridRowHeight = 20;
constexpr int ProcedureListRowHeight = 26;
constexpr int LogListRowHeight = 24;
constexpr int OpenedWindowHeight = 440;
constexpr int FixedPitchSize = 14;


}  // namespace

int AvailableScreenHeight()
{
    if (const auto &reader = MainWindowParts().screenHeightReader)
        return reader();
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.isEmpty() ? 0 : screens.first()->availableGeometry().height();
}

void SetAvailableScreenHeightReader(std::function<int()> reader)
{
    MainWindowParts().screenHeightReader = std::move(reader);
}

void MainWindow::AttachPieces()
{
    status_ = std::make_unique<MainWindowStatus>(*this);
    OutputViewerHooks hooks;
    hooks.status = status_.get();
    hooks.showPage = [this](int page) { tabView_->setCurrentIndex(page); };
    hooks.currentPage = [this] { return tabView_->currentIndex(); };
    hooks.updateToolbarState = [] { UpdateToolbarState(); };
    hooks.dropDelay = &DropDelay;
    hooks.beforeReplacingLog = [this](std::function<void()> replace) { ReplaceLogAfterAsking(std::move(replace)); };
    viewer_ = new OutputViewer(output_, logList_, std::move(hooks), this);

    gridController_ = AttachSumGrid(sumGrid_, SumGridCells());
    // After the grid's own handling, which sets the designed widths.
    connect(sumGrid_->model(), &QAbstractItemModel::modelReset, this, &MainWindow::StretchLastGridColumn);
    listController_ = AttachProcedureList(sumStatList_);
    setupView_ = std::make_unique<MainWindowSetupView>(*this);
    SetProcedureSetupView(setupView_.get());
    runWindow_ = std::make_unique<MainWindowRunWindow>(*this);
}

void MainWindow::SetFixedPitchFont(int size)
{
    // "Courier" is often missing; "Courier New" is then asked for, and the
    // style hint keeps whatever the font matcher finds monospaced.
    const QString face = FontAvailable(QStringLiteral("Courier")) ? QStringLiteral("Courier")
                                                                   : QStringLiteral("Courier New");
    QFont font(face);
    // The window's layout is in pixels at 72 per inch, where a point is a
    // pixel: a size in pixels keeps an 81-column report inside the viewer
    // and a 14-point line inside a 20-pixel grid row at any screen density.
    font.setPixelSize(size);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    for (QWidget *control : {static_cast<QWidget *>(output_), static_cast<QWidget *>(resultBox_),
                             static_cast<QWidget *>(sumGrid_)})
        control->setFont(font);
    FitResultBox();
}

void MainWindow::Event_Open()
{
    UpdateToolbarState();
    Shared().DataEntered = false;
    Shared().OutputChanged = false;
    StatBoxVisible = true;
    logList_->setSortingEnabled(false);
    sumStatList_->setSortingEnabled(false);
    viewer_->SetOutputText(EmptyLogText);

    const int available = AvailableScreenHeight();
    if (available < SmallScreenHeight) {
        toolbar_->hide();
        SetContentSize(ContentSize().width(), available);
    }

    resultBox_->setText(QString());
    Shared().RowLimit = StartRowLimit;
    Shared().GridRowHeight = StartGridRowHeight;
    ConfigureRowHeights();
    SetFixedPitchFont(FixedPitchSize);

    // Emptied at the data limit just set, before the list's selection saves
    // the (still empty) grid of the procedure that was current.
    SavedGridStore().Clear();
    ForgetSetupRowLimit();

    // Selecting the row runs the list's selection handling, which makes
    // Frequencies current and lays it out.
    sumStatList_->selectRow(0);
    Shared().ListsProcedure = 0;
    LoadTCritTable();
    SetupProcedure();
    ShowProcedureHint();
    Shared().RestoreSavedGrid = true;
    Shared().RawDataLayout = true;
    sumStatList_->setFocus();
}

void MainWindow::ConfigureRowHeights()
{
    // A header never makes a row lower than its own minimum, which follows
    // the header's font: the minimum goes down to the height asked for.
    auto rowHeight = [](QTableView *view, int height) {
        view->verticalHeader()->setMinimumSectionSize(std::min(height, view->verticalHeader()->minimumSectionSize()));
        view->verticalHeader()->setDefaultSectionSize(height);
    };
    rowHeight(sumStatList_, ProcedureListRowHeight);
    rowHeight(sumGrid_, Shared().GridRowHeight);
    rowHeight(logList_, LogListRowHeight);
    rowHeight(decisionToolGrid_, Shared().GridRowHeight);
    SetContentSize(ContentSize().width(), OpenedWindowHeight);
}

Prompts::Answer MainWindow::AskToSaveOutput(std::function<void()> afterSave)
{
    tabView_->setCurrentIndex(PageOutputViewer);
    const Prompts::Answer answer = UserPrompts().AskYesNoCancel(QStringLiteral("Do you want to save the output?"), this);
    if (answer == Prompts::Yes)
        ShowChoiceDialog(OptionsSetUp::SaveOutputOnClose)->SetAfterSave(std::move(afterSave));
    return answer;
}

bool MainWindow::Event_CancelClose(bool /*appQuitting*/)
{
    if (!Shared().OutputChanged || SaveQuestionAnswered)
        return false;
    // Yes: the window stays while the user saves, and the close the user
    // asked for goes on once the save has succeeded (it cleared
    // OutputChanged, so it asks nothing more). A cancelled or failed save
    // keeps the window, and the next close asks again: the output is never
    // lost.
    QPointer<MainWindow> window(this);
    const auto closeAfterSave = [window] {
        if (window)
            window->close();
    };
    switch (AskToSaveOutput(closeAfterSave)) {
    case Prompts::Cancel:
    case Prompts::Yes:
        return true;
    case Prompts::No:
        break;
    }
    SaveQuestionAnswered = true;
    return false;
}

void MainWindow::Event_Close()
{
    // The program ends with its main window: other open windows (the choice
    // dialog, help windows) close with it.
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (other != this && other->isWindow() && other->isVisible())
            other->close();
    }
    QCoreApplication::quit();
}

bool MainWindow::Event_MouseDown(int x, int /*y*/)
{
    StartX2 = x;
    return true;
}

void MainWindow::Event_MouseUp(int x, int /*y*/)
{
    StartX2 = x;
    setCursor(Qt::ArrowCursor);
}

void MainWindow::CopyGrid()
{
    CommitOpenCellEdit(sumGrid_);
    QGuiApplication::clipboard()->setText(
        GridCopyText(SumGridCells(), Shared().CurrentProcedure, Shared().RowLimit, PlatformLineEnd()));
}

void UpdateToolbarState()
{
    MainWindow *window = MainWindowInstance();
    ToolbarStateInput in;
    in.page = window->TabView()->currentIndex();
    in.dataEntered = Shared().DataEntered;
    in.rawDataLayout = Shared().RawDataLayout;
    in.currentProcedure = Shared().CurrentProcedure;
    in.outputLogCount = LogState().OutputLogCount;
    in.clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
    for (const ToolbarItemSetting &setting : ToolbarItemStates(in)) {
        if (QAction *item = window->Toolbar()->Item(setting.position))
            item->setEnabled(setting.enabled);
    }
}

}  // namespace veltrona
