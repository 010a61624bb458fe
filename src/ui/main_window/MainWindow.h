#pragma once

#include "base/Prompts.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QMimeData;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace veltrona {

class AnchorLayout;
class Canvas;
class MainWindowRunWindow;
class MainWindowStatus;
class WindowStatus;
class MainWindowSetupView;
class OutputViewer;
class ProcedureListController;
class SumGridController;
class MainToolbar;
class DecisionToolCaption;
class DecisionToolTextField;

// The program's main window: three tab pages (Statistical Tools, Decision
// Tools, Output Viewer) under the toolbar, and a status strip. Every control
// is reached through the accessor of its name. Positions are in the content
// area below the toolbar (the central widget); the window is built at the
// design size 700 x 442 and every control follows its edge locks from there.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Window properties.
    int StartX2 = 0;              // x of the last press or release on the background
    bool StatBoxVisible = false;  // set when the window opens
    bool DropDelay = false;       // a saved log dropped on Output is being read
    bool SaveQuestionAnswered = false;  // CancelYes: the close-time save question has been answered

    // The window's own events. MainWindowInstance runs Event_Open once, right
    // after building the window.
    void Event_Open();
    // Row heights and the window's height, for Event_Open (ConfigWin81).
    void ConfigureRowHeights();
    // Before the window closes: true keeps it open. Asks whether to save the
    // output while there is unsaved output.
    bool Event_CancelClose(bool appQuitting);
    // The window has closed: the program ends.
    void Event_Close();
    bool Event_MouseDown(int x, int y);
    void Event_MouseUp(int x, int y);

    // The data columns of the grid to the clipboard as tab-separated lines.
    void CopyGrid();

    // The pieces attached to the controls.
    OutputViewer *Viewer() const { return viewer_; }
    SumGridController *GridController() const { return gridController_; }
    MainWindowRunWindow &RunWindowOfWindow() const { return *runWindow_; }
    // The status line, progress wheel, result box and toolbar as one.
    WindowStatus &Status() const;

    // The controls, in the order they are built (which is their stacking order).
    // Each control's objectName is its name in the design (Toolbar21, SumOut2,
    // Canvas1 ...), given after the accessor where it differs.
    MainToolbar *Toolbar() const { return toolbar_; }  // Toolbar21
    QTabWidget *TabView() const { return tabView_; }
    DecisionToolTextField *DecisionToolText(int index) const;  // ToolTxt1, 0 to 7
    DecisionToolCaption *DecisionToolLabel(int index) const;   // ToolLab1, 0 to 7
    QPushButton *DecisionToolButton() const { return decisionToolButton_; }  // Command1
    QWidget *OutputSheet() const { return outputSheet_; }  // Rectangle1
    QPlainTextEdit *Output() const { return output_; }
    QTableView *SumGrid() const { return sumGrid_; }
    QLabel *ResultBox() const { return resultBox_; }  // SumOut2
    QPlainTextEdit *GridTextArea() const { return gridTextArea_; }  // TextArea1
    QTableWidget *SumStatList() const { return sumStatList_; }
    Canvas *DecisionToolsBanner() const { return decisionToolsBanner_; }  // Canvas3
    QComboBox *ToolProc() const { return toolProc_; }
    QPlainTextEdit *DecisionToolReport() const { return decisionToolReport_; }  // ToolOut1
    Canvas *StatisticalToolsBanner() const { return statisticalToolsBanner_; }  // Canvas2
    QLabel *SumTitle() const { return sumTitle_; }
    QProgressBar *ProgressWheel() const { return progressWheel_; }  // ProgressWheel1
    QLabel *DecisionToolSummary() const { return decisionToolSummary_; }  // ToolOut2
    QTableWidget *DecisionToolGrid() const { return decisionToolGrid_; }  // ToolGrid1
    Canvas *StatusStrip() const { return statusStrip_; }  // Canvas1
    QLabel *StatusLine() const { return statusLine_; }  // Status1
    QFrame *StatusSeparator() const { return statusSeparator_; }  // Separator1
    QTableWidget *LogList() const { return logList_; }
    Canvas *DropTarget() const { return dropTarget_; }  // Canvas4
    Canvas *ConfidenceBox() const { return confidenceBox_; }  // Canvas5
    QSlider *ConfidenceSlider() const { return confidenceSlider_; }  // Slider1
    QLabel *ConfidenceCaption() const { return confidenceCaption_; }

    // The item of the window's menu bar with this name (menus included), or
    // nullptr.
    QAction *MenuItem(const QString &itemName) const;

    // The size of the content area below the toolbar, which is what the
    // window's width and height mean to the rest of the program.
    QSize ContentSize() const;
    void SetContentSize(int width, int height);
    void SetContentMinimumSize(int width, int height);
    // Placing controls in content coordinates; the edge locks act from there.
    AnchorLayout *Anchors() const { return anchors_; }
    // The result box lies over the grid, which cuts it at its edges: a line
    // wider than the box widens it within the grid, at every window size.
    // Runs whenever the box's text or font changes.
    void FitResultBox();

    // Registers the menu handlers by item name.
    void AddMenuHandlers();

    // Control event handlers.
    void Toolbar_Action(QAction *item);
    void TabView_Change();
    void ConfidenceSlider_ValueChanged();
    void DecisionToolText_KeyUp(DecisionToolTextField *field, const QString &key);
    void DecisionToolText_TextChange(DecisionToolTextField *field);
    void ToolProc_Change();
    void DecisionToolButton_Action();  // Command1_Action
    void DecisionToolGrid_Change();    // ToolGrid1_Change
    bool DecisionToolLabel_KeyDown(DecisionToolCaption *label, const QString &key);
    bool DecisionToolLabel_MouseDown(DecisionToolCaption *label, int x, int y);
    // Drops on the grid and the data-file drop target (MainWindowDrops.cpp).
    // `data` is the dropped item; the press answers whether it is claimed
    // (never), the drag entering whether it is refused (never).
    void SumGrid_DropObject(const QMimeData *data);
    void Canvas4_Open();
    void Canvas4_MouseEnter();
    void Canvas4_MouseExit();
    bool Canvas4_MouseDown();
    bool Canvas4_DragEnter();
    void Canvas4_DropObject(const QMimeData *data);

    // Menu handlers; each answers whether it has handled the command.
    bool FilePrint_Action();
    bool FileNew_Action();
    bool FileSaveOut_Action();
    bool FileOpenOut_Action();
    bool EditClear_Action();
    bool EditCopy_Action();
    bool EditCut_Action();
    bool EditPaste_Action();
    bool EditSelectAll_Action();
    bool HelpHelp_Action();
    bool GlossaryMenuOpen_Action();
    bool HelpUpdate_Action();
    bool RunMenuProc_Action();
    bool FileQuit_Action();
    bool HelpExample_Action();
    bool StatOutputInterpretationGuide_Action();
    bool ViewStatisticalTools_Action();
    bool ViewDecisionToolsTab_Action();
    bool ViewOutputViewer_Action();
    bool DataMgr_Action();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void CreateToolbarPagesAndViewer();
    void CreateToolsAndDataEntry();
    // The grid and the drop target take data drops (MainWindowDrops.cpp).
    void AcceptDataDrops();
    bool FilterDropEvent(QObject *watched, QEvent *event);
    void ConnectHandlers();
    // The output viewer, the grid, the procedure list and the set-up view.
    void AttachPieces();
    void SetFixedPitchFont(int size);
    // Places a control built in content coordinates under its layout parent.
    void Place(QWidget *control, QWidget *layoutParent, int left, int top, int width, int height,
               int locks, bool shown);
    QWidget *Page(int index) const;
    int PageShown() const;
    // Shows the Output Viewer and asks "Do you want to save the output?". Yes
    // opens the save choice dialog, whose successful save then runs
    // afterSave; the caller acts on the other answers.
    Prompts::Answer AskToSaveOutput(std::function<void()> afterSave);
    // Empties the output log and shows viewerText in its place.
    void EmptyLogView(const QString &viewerText);
    // The grid's last column with a designed width, widened by what the
    // window has grown beyond its opening width.
    void StretchLastGridColumn();
    // A command that replaces the whole output log: while it holds unsaved
    // output, replace runs only on No to the save question or after the save
    // it leads to; otherwise at once.
    void ReplaceLogAfterAsking(std::function<void()> replace);
    // New and Clear on the Output Viewer, through ReplaceLogAfterAsking.
    void EmptyLogAfterAsking(const QString &viewerText);
    void RunStatisticalProcedure();
    void RunDecisionToolFromPage();
    void LoadExampleOfPage();

    // The toolbar's buttons, each acting by the page shown.
    void NewButton_Action();
    void OpenButton_Action();
    void SaveButton_Action();
    void CopyButton_Action();
    void PasteButton_Action();
    void PrintButton_Action();
    void GlossaryButton_Action();
    void StatGuideButton_Action();
    void HelpButton_Action();
    void ExampleButton_Action();
    void WebButton_Action();
    void RunButton_Action();

    AnchorLayout *anchors_ = nullptr;
    bool centred_ = false;
    bool closing_ = false;

    OutputViewer *viewer_ = nullptr;
    SumGridController *gridController_ = nullptr;
    ProcedureListController *listController_ = nullptr;
    std::unique_ptr<MainWindowSetupView> setupView_;
    std::unique_ptr<MainWindowRunWindow> runWindow_;
    std::unique_ptr<MainWindowStatus> status_;

    MainToolbar *toolbar_ = nullptr;
    QTabWidget *tabView_ = nullptr;
    std::array<DecisionToolTextField *, 8> decisionToolTexts_{};
    std::array<DecisionToolCaption *, 8> decisionToolLabels_{};
    QPushButton *decisionToolButton_ = nullptr;
    QWidget *outputSheet_ = nullptr;
    QPlainTextEdit *output_ = nullptr;
    QTableView *sumGrid_ = nullptr;
    QLabel *resultBox_ = nullptr;
    QPlainTextEdit *gridTextArea_ = nullptr;
    QTableWidget *sumStatList_ = nullptr;
    Canvas *decisionToolsBanner_ = nullptr;
    QComboBox *toolProc_ = nullptr;
    QPlainTextEdit *decisionToolReport_ = nullptr;
    Canvas *statisticalToolsBanner_ = nullptr;
    QLabel *sumTitle_ = nullptr;
    QProgressBar *progressWheel_ = nullptr;
    QLabel *decisionToolSummary_ = nullptr;
    QTableWidget *decisionToolGrid_ = nullptr;
    Canvas *statusStrip_ = nullptr;
    QLabel *statusLine_ = nullptr;
    QFrame *statusSeparator_ = nullptr;
    QTableWidget *logList_ = nullptr;
    Canvas *dropTarget_ = nullptr;
    Canvas *confidenceBox_ = nullptr;
    QSlider *confidenceSlider_ = nullptr;
    QLabel *confidenceCaption_ = nullptr;
};

// The one main window: the open one, or a new one when none is open, whose
// open handling (Event_Open) has run before it is returned. A window counts as
// open from the start of its construction until it closes, so calls made
// while it is built or opened find that same window.
MainWindow *MainWindowInstance();
// Whether a main window is open, without making one.
bool MainWindowIsOpen();

// The toolbar rule applied to the main window's toolbar by position, from the
// page shown, the data and output state and the clipboard.
void UpdateToolbarState();

// The available height of the main screen, as the open event reads it.
int AvailableScreenHeight();
// Test seam: a reader of the available height in place of the screen's; an
// empty function restores the screen.
void SetAvailableScreenHeightReader(std::function<int()> reader);

}  // namespace veltrona
