#pragma once

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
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
class MainWindowSetupView;
class OutputViewer;
class ProcedureListController;
class SumGridController;
class Toolbar2;
class ToolLab1Element;
class ToolTxt1Element;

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
    bool CancelYes = false;       // the close-time save question has been answered

    // The window's own events. MainWindowInstance runs Event_Open once, right
    // after building the window.
    void Event_Open();
    // Row heights and the window's height, for Event_Open.
    void ConfigWin81();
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

    // The controls, in the order they are built (which is their stacking order).
    Toolbar2 *Toolbar21() const { return toolbar21_; }
    QTabWidget *TabView() const { return tabView_; }
    ToolTxt1Element *ToolTxt1(int index) const;  // 0 to 7
    ToolLab1Element *ToolLab1(int index) const;  // 0 to 7
    QPushButton *Command1() const { return command1_; }
    QWidget *Rectangle1() const { return rectangle1_; }
    QPlainTextEdit *Output() const { return output_; }
    QTableView *SumGrid() const { return sumGrid_; }
    QLabel *SumOut2() const { return sumOut2_; }
    QPlainTextEdit *TextArea1() const { return textArea1_; }
    QTableWidget *SumStatList() const { return sumStatList_; }
    Canvas *Canvas3() const { return canvas3_; }
    QComboBox *ToolProc() const { return toolProc_; }
    QPlainTextEdit *ToolOut1() const { return toolOut1_; }
    Canvas *Canvas2() const { return canvas2_; }
    QLabel *SumTitle() const { return sumTitle_; }
    QProgressBar *ProgressWheel1() const { return progressWheel1_; }
    QLabel *ToolOut2() const { return toolOut2_; }
    QTableWidget *ToolGrid1() const { return toolGrid1_; }
    Canvas *Canvas1() const { return canvas1_; }
    QLabel *Status1() const { return status1_; }
    QFrame *Separator1() const { return separator1_; }
    QTableWidget *LogList() const { return logList_; }
    Canvas *Canvas4() const { return canvas4_; }
    Canvas *Canvas5() const { return canvas5_; }
    QSlider *Slider1() const { return slider1_; }
    QLabel *SliderLabel1() const { return sliderLabel1_; }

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

    // Registers the menu handlers by item name.
    void AddMenuHandlers();

    // Control event handlers.
    void Toolbar21_Action(QAction *item);
    void TabView_Change();
    void Slider1_ValueChanged();
    void ToolTxt1_KeyUp(ToolTxt1Element *field, const QString &key);
    void ToolTxt1_TextChange(ToolTxt1Element *field);
    bool ToolLab1_KeyDown(ToolLab1Element *label, const QString &key);
    bool ToolLab1_MouseDown(ToolLab1Element *label, int x, int y);

    // Menu handlers; each answers whether it has handled the command.
    bool _FileExport_Action();
    bool _FilePrint_Action();
    bool _FileNew_Action();
    bool _HelpPelloraWeb_Action();
    bool _FileSaveOut_Action();
    bool _FileOpenOut_Action();
    bool _EditClear_Action();
    bool _EditCopy_Action();
    bool _EditCut_Action();
    bool _EditPaste_Action();
    bool _EditSelectAll_Action();
    bool _HelpHelp_Action();
    bool _GlossaryMenuOpen_Action();
    bool _HelpUpdate_Action();
    bool _FileOpenSys_Action();
    bool _FileImport2_Action();
    bool _FileExport2_Action();
    bool _FileImport1_Action();
    bool _RunMenuProc_Action();
    bool _FileQuit_Action();
    bool _HelpExample_Action();
    bool _helpStatOutputInterpretationGuide_Action();
    bool _HelpSupport_Action();
    bool _ViewStatisticalTools_Action();
    bool _ViewDecisionToolsTab_Action();
    bool _ViewOutputViewer_Action();
    bool _DocumentationUserManual_Action();
    bool _DataWeb_Action();
    bool _DocStatBook_Action();
    bool _DocumentationSt_Action();
    bool _DataMgr_Action();

protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void ConnectHandlers();
    // The output viewer, the grid, the procedure list and the set-up view.
    void AttachPieces();
    void SetFixedPitchFont(int size);
    // Places a control built in content coordinates under its layout parent.
    void Place(QWidget *control, QWidget *layoutParent, int left, int top, int width, int height,
               int locks, bool shown);
    QWidget *Page(int index) const;
    int PageShown() const;
    void EmptyLogView(const QString &viewerText);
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

    Toolbar2 *toolbar21_ = nullptr;
    QTabWidget *tabView_ = nullptr;
    std::array<ToolTxt1Element *, 8> toolTxt1_{};
    std::array<ToolLab1Element *, 8> toolLab1_{};
    QPushButton *command1_ = nullptr;
    QWidget *rectangle1_ = nullptr;
    QPlainTextEdit *output_ = nullptr;
    QTableView *sumGrid_ = nullptr;
    QLabel *sumOut2_ = nullptr;
    QPlainTextEdit *textArea1_ = nullptr;
    QTableWidget *sumStatList_ = nullptr;
    Canvas *canvas3_ = nullptr;
    QComboBox *toolProc_ = nullptr;
    QPlainTextEdit *toolOut1_ = nullptr;
    Canvas *canvas2_ = nullptr;
    QLabel *sumTitle_ = nullptr;
    QProgressBar *progressWheel1_ = nullptr;
    QLabel *toolOut2_ = nullptr;
    QTableWidget *toolGrid1_ = nullptr;
    Canvas *canvas1_ = nullptr;
    QLabel *status1_ = nullptr;
    QFrame *separator1_ = nullptr;
    QTableWidget *logList_ = nullptr;
    Canvas *canvas4_ = nullptr;
    Canvas *canvas5_ = nullptr;
    QSlider *slider1_ = nullptr;
    QLabel *sliderLabel1_ = nullptr;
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
