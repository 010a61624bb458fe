#pragma once

#include "data/VariableLists.h"

#include <QRect>
#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSlider;
class QTabWidget;

// The Data Manager ("Data Manager", 415 x 482): the "File Manager" page with
// the variable, analysis and independent lists and the Open, Load and Clear
// All buttons, the "Data Limit" page, and Close. One window at a time,
// reached through DataWindowInstance(). Close and Load hide it; its close box
// and Open close it, and the next use makes a fresh one.
//
// Controls keep their design places in window coordinates whatever the size
// of the window. Accessors carry descriptive names; each control's
// objectName is its design name.

namespace veltrona {

class VariableListWidget;

class DataWindow : public QWidget
{
    Q_OBJECT
public:
    // Registers itself as the open Data Manager, builds its controls, shows
    // itself and runs its open event.
    DataWindow();

    QPushButton *CloseButton() const { return closeButton_; }                 // PushButton2
    QTabWidget *PageTabs() const { return pageTabs_; }                        // TabPanel1
    QLabel *InstructionLabel() const { return instructionLabel_; }            // Label1
    QProgressBar *LoadingBar() const { return loadingBar_; }                  // ProgressBar1
    QPushButton *OpenButton() const { return openButton_; }                   // PushButton3
    QPushButton *LoadButton() const { return loadButton_; }                   // PushButton1
    QPushButton *ClearAllButton() const { return clearAllButton_; }           // PushButton4
    VariableListWidget *VariableList() const { return variableList_; }        // VarList
    QLabel *LimitExplanation() const { return limitExplanation_; }            // Label2
    QLabel *LimitCaption() const { return limitCaption_; }                    // Label3
    QSlider *LimitSlider() const { return limitSlider_; }                     // Slider1
    QPushButton *SetButton() const { return setButton_; }                     // PushButton5
    QPushButton *ResetButton() const { return resetButton_; }                 // PushButton6
    VariableListWidget *AnalysisList() const { return analysisList_; }        // DVList
    VariableListWidget *IndependentList() const { return independentList_; }  // IVList
    QLineEdit *LimitField() const { return limitField_; }                     // TextField1
    QLabel *ConfirmHint() const { return confirmHint_; }                      // Label4

    // The lists as the window shows them.
    VariableLists &Lists() { return lists_; }
    // Shows the analysis and independent lists of the model with their
    // headings, the independent list's size, and Load and Clear All.
    void ShowLists();
    // Shows the variable list of the model.
    void ShowVariables();

    // What ShowLoading() changes, for UndoLoading().
    struct BeforeLoading
    {
        bool visible = false;
        int page = 0;
        QString instruction;
    };
    // A read: the "File Manager" page in front, the window shown, the
    // progress bar running and "Loading Data . . ." painted at once.
    BeforeLoading ShowLoading();
    // A read that failed: the window as it was before ShowLoading(), its
    // pages' fields untouched.
    void UndoLoading(const BeforeLoading &before);
    // After a whole read: the progress bar hidden, the label's text (the
    // drag-and-drop instruction, or what the read found), the lists as the
    // model has them.
    void ShowLoaded(const QString &instruction);

    // Control event handlers.
    void CloseButton_Action();
    void PageTabs_Change(int page);
    void OpenButton_Action();
    void LoadButton_Action();
    void ClearAllButton_Action();
    void VariableList_CellClick(int row);
    void AnalysisList_DropObject();
    void AnalysisList_HeaderPressed();
    void AnalysisList_CellClick();
    void AnalysisList_DoubleClick();
    void AnalysisList_DragExit();
    void IndependentList_DropObject();
    void IndependentList_HeaderPressed();
    void IndependentList_CellClick();
    void IndependentList_DoubleClick();
    void IndependentList_DragExit();
    // The "Data Limit" page: Slider1, TextField1, Set (PushButton5) and
    // Reset (PushButton6).
    void LimitSlider_ValueChanged(int value);
    void LimitField_KeyUp();
    void LimitField_TextChange();
    void SetButton_Action();
    void ResetButton_Action();

    // The window's open event.
    void Event_Open();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateControls();
    void ConnectControls();
    // Puts a control on a page of the tab panel at its place in window
    // coordinates (kept when the tab panel lays its pages out).
    template <class W>
    W *OnPage(QWidget *page, W *control, const QRect &windowRect);
    void PlacePageControls();

    struct PagePlace
    {
        QWidget *control;
        QRect windowRect;
    };
    std::vector<PagePlace> pagePlaces_;
    VariableLists lists_;

    QPushButton *closeButton_ = nullptr;
    QTabWidget *pageTabs_ = nullptr;
    QWidget *fileManagerPage_ = nullptr;
    QWidget *dataLimitPage_ = nullptr;
    QLabel *instructionLabel_ = nullptr;
    QProgressBar *loadingBar_ = nullptr;
    QPushButton *openButton_ = nullptr;
    QPushButton *loadButton_ = nullptr;
    QPushButton *clearAllButton_ = nullptr;
    VariableListWidget *variableList_ = nullptr;
    QLabel *limitExplanation_ = nullptr;
    QLabel *limitCaption_ = nullptr;
    QSlider *limitSlider_ = nullptr;
    QPushButton *setButton_ = nullptr;
    QPushButton *resetButton_ = nullptr;
    VariableListWidget *analysisList_ = nullptr;
    VariableListWidget *independentList_ = nullptr;
    QLineEdit *limitField_ = nullptr;
    QLabel *confirmHint_ = nullptr;
};

// The open Data Manager, or a new one (shown, its open event run) when none
// is open.
DataWindow *DataWindowInstance();
// The open Data Manager window, or nullptr; makes none.
DataWindow *OpenDataWindow();
bool DataWindowIsOpen();

// Fits the analysis and independent lists to CurrentProcedure (making the
// window when none is open): emptied unless last loaded for this procedure,
// headings and the independent list's size by procedure, Clear All enabled
// while the store holds variables.
void ConfigureDataManagerLists();

inline const QString DataManagerInstruction = QStringLiteral(
    "Open a compatible data file, drag and drop variables into the analysis listbox, and click 'Load' to transfer "
    "the data into the selected procedure.");
inline const QString DragAndDropInstruction = QStringLiteral(
    "Drag and drop variables into the Analysis listbox and then click 'Load' to transfer the data into the selected "
    "procedure.");
inline const QString LoadingDataText = QStringLiteral("Loading Data . . .");

}  // namespace veltrona
