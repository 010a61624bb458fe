/*
 * Builds and runs the Data Manager window. The constructor registers the window, makes its
 * controls, connects them, shows the window and runs its open event. Controls on the two tab pages
 * are recorded with rectangles in window coordinates, and PlacePageControls() maps them onto their
 * pages whenever a page is laid out, the window is shown or the independent list changes height.
 * List handlers change the VariableLists model lists_ first and then redraw from it through
 * ShowLists() or ShowVariables(). Set and Reset on the "Data Limit" page run CommitGridEdit()
 * before applying a limit, and free functions reach the single window by its registered name.
 */
#include "data/DataWindow.h"

#include "base/Prompts.h"
#include "base/SharedState.h"
#include "base/WindowRegistry.h"
#include "base/NumberText.h"
#include "data/DataLimit.h"
#include "data/DataManager.h"
#include "data/DataManagerState.h"
#include "data/DataWindows.h"
#include "data/VariableListWidget.h"
#include "output/ChoiceDialog.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace veltrona {

namespace {

// The name the window is registered under and found by: RegisterOpenWindow, SingleWindowInstance
// and FindOpenWindow all use it.
const QString DataWindowFullName = QStringLiteral("DataWindow.DataWindow");

// List geometry from the design, in window pixels.
constexpr int ListRowHeight = 18;
constexpr int AnalysisListLeft = 216;
constexpr int IndependentListTop = 187;
constexpr int ListWidth = 160;

// Shown wrapped in Label2 on the "Data Limit" page.
const QString LimitExplanationText = QStringLiteral(
    "The data limit affects procedures with spreadsheet data entry.  For importing large data files, you can "
    "increase the data limit for this session up  to 100,000 observations.  Use this option only if needed.  "
    "Veltrona operations will slow as the data limit is increased.  When Veltrona is closed, it will reset to the "
    "default (2,000 observations).  ");

// Black, background-filled text that cannot be selected or clicked into.
QLabel *MakeLabel(const QString &name, const QString &text, Qt::Alignment alignment, bool wrap)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// autoDefault is off so that no button takes Return itself; keyPressEvent sends Return to Close
// instead. An empty help tag leaves the button without a tooltip.
QPushButton *MakeButton(const QString &name, const QString &caption, const QString &helpTag)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    if (!helpTag.isEmpty())
        button->setToolTip(helpTag);
    return button;
}

}  // namespace

DataWindow::DataWindow() : QWidget(nullptr, Qt::Window)
{
    // Open from here on: the open event reaches this window through
    // DataWindowInstance().
    RegisterOpenWindow(this, DataWindowFullName);
    setObjectName(QStringLiteral("DataWindow"));
    // Closing deletes the window; closeEvent unregisters it, so the next DataWindowInstance()
    // builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Data Manager"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(415, 482);
    // Controls must exist before ConnectControls() connects to them.
    CreateControls();
    ConnectControls();
    show();
    Event_Open();
}

template <class W>
W *DataWindow::OnPage(QWidget *page, W *control, const QRect &windowRect)
{
    control->setParent(page);
    pagePlaces_.push_back({control, windowRect});
    return control;
}

void DataWindow::CreateControls()
{
    closeButton_ = MakeButton(QStringLiteral("PushButton2"), QStringLiteral("Close"), QStringLiteral("Close data manager"));
    closeButton_->setParent(this);
    // Close is a direct child of the window, so its design place is its geometry as it stands.
    closeButton_->setGeometry(319, 453, 76, 20);

    pageTabs_ = new QTabWidget(this);
    pageTabs_->setObjectName(QStringLiteral("TabPanel1"));
    pageTabs_->setGeometry(20, 14, 375, 427);
    // Made without a parent; addTab gives each page to the tab panel.
    fileManagerPage_ = new QWidget;
    dataLimitPage_ = new QWidget;
    pageTabs_->addTab(fileManagerPage_, QStringLiteral("File Manager"));
    pageTabs_->addTab(dataLimitPage_, QStringLiteral("Data Limit"));
    // The filter re-places a page's controls whenever the tab panel moves, resizes or shows that
    // page.
    for (QWidget *page : {fileManagerPage_, dataLimitPage_})
        page->installEventFilter(this);

    instructionLabel_ = OnPage(fileManagerPage_,
                               MakeLabel(QStringLiteral("Label1"), DataManagerInstruction,
                                         Qt::AlignLeft | Qt::AlignTop, true),
                               QRect(40, 60, 346, 61));
    // Inside Label1, which does not move: at (171, 66) in the window.
    loadingBar_ = new QProgressBar(instructionLabel_);
    loadingBar_->setObjectName(QStringLiteral("ProgressBar1"));
    // The bar's place is relative to Label1's origin (40, 60), so the window point (171, 66)
    // becomes (131, 6).
    loadingBar_->setGeometry(171 - 40, 66 - 60, 202, 6);
    // A range of 0 to 0 makes Qt draw a busy indicator with no progress value.
    loadingBar_->setRange(0, 0);
    loadingBar_->setTextVisible(false);
    // Hidden and disabled until ShowLoading() starts a read.
    loadingBar_->setEnabled(false);
    loadingBar_->hide();

    openButton_ = OnPage(fileManagerPage_,
                         MakeButton(QStringLiteral("PushButton3"), QStringLiteral("Open"),
                                    QStringLiteral("Open compatible data file")),
                         QRect(82, 407, 76, 20));
    loadButton_ = OnPage(fileManagerPage_,
                         MakeButton(QStringLiteral("PushButton1"), QStringLiteral("Load"),
                                    QStringLiteral("Load data into the selected procedure")),
                         QRect(170, 407, 76, 20));
    clearAllButton_ = OnPage(fileManagerPage_,
                             MakeButton(QStringLiteral("PushButton4"), QStringLiteral("Clear All"),
                                        QStringLiteral("Clear data and variable lists")),
                             QRect(258, 407, 76, 20));
    // Accepts drops of its own rows only, which reorder it and come back as RowMoved.
    variableList_ = OnPage(fileManagerPage_,
                           new VariableListWidget(QStringLiteral("Variable List"),
                                                  VariableListWidget::Drops::OwnRowsOnly, nullptr),
                           QRect(40, 133, ListWidth, 260));
    variableList_->setObjectName(QStringLiteral("VarList"));

    limitExplanation_ = OnPage(dataLimitPage_,
                               MakeLabel(QStringLiteral("Label2"), LimitExplanationText,
                                         Qt::AlignLeft | Qt::AlignTop, true),
                               QRect(40, 60, 346, 122));
    limitCaption_ = OnPage(dataLimitPage_,
                           MakeLabel(QStringLiteral("Label3"), QStringLiteral("Maximum Observations"),
                                     Qt::AlignCenter, false),
                           QRect(127, 217, 160, 20));
    limitSlider_ = OnPage(dataLimitPage_, new QSlider(Qt::Horizontal), QRect(40, 280, 335, 58));
    limitSlider_->setObjectName(QStringLiteral("Slider1"));
    // The slider covers exactly the allowed limits; arrow keys move it by 1 and Page Up or Page
    // Down by 20.
    limitSlider_->setRange(SmallestDataLimit, LargestDataLimit);
    limitSlider_->setSingleStep(1);
    limitSlider_->setPageStep(20);
    limitSlider_->setTracking(true);
    limitSlider_->setTickPosition(QSlider::NoTicks);
    setButton_ = OnPage(dataLimitPage_, MakeButton(QStringLiteral("PushButton5"), QStringLiteral("Set"), QString()),
                        QRect(119, 407, 80, 20));
    // Disabled until the limit field's text changes.
    setButton_->setEnabled(false);
    resetButton_ = OnPage(dataLimitPage_,
                          MakeButton(QStringLiteral("PushButton6"), QStringLiteral("Reset"), QString()),
                          QRect(222, 407, 80, 20));

    // Accepts text dragged from elsewhere, such as a row of the variable list, which comes back as
    // TextDropped.
    analysisList_ = OnPage(fileManagerPage_,
                           new VariableListWidget(DesignAnalysisHeading,
                                                  VariableListWidget::Drops::TextFromElsewhere, nullptr),
                           QRect(AnalysisListLeft, 133, ListWidth, AnalysisListHeight));
    analysisList_->setObjectName(QStringLiteral("DVList"));
    analysisList_->setToolTip(QStringLiteral("Double-click to remove a variable"));
    independentList_ = OnPage(fileManagerPage_,
                              new VariableListWidget(DesignIndependentHeading,
                                                     VariableListWidget::Drops::TextFromElsewhere, nullptr),
                              QRect(AnalysisListLeft, IndependentListTop, ListWidth, DesignIndependentListHeight));
    independentList_->setObjectName(QStringLiteral("IVList"));
    independentList_->setToolTip(QStringLiteral("Double-click to remove a variable"));

    // Starts at "2000"; PageTabs_Change rewrites it from the current limit each time the "Data
    // Limit" page is shown.
    limitField_ = OnPage(dataLimitPage_, new QLineEdit(QStringLiteral("2000")), QRect(167, 245, 80, 22));
    limitField_->setObjectName(QStringLiteral("TextField1"));
    limitField_->setAlignment(Qt::AlignCenter);
    confirmHint_ = OnPage(dataLimitPage_,
                          MakeLabel(QStringLiteral("Label4"), QStringLiteral("Click Set to Confirm"), Qt::AlignCenter,
                                    false),
                          QRect(119, 357, 177, 27));
    // Shown only after the limit field has changed and before Set or a page change.
    confirmHint_->hide();

    // The design's keyboard order: Close before the tab panel, then each
    // page's controls.
    setTabOrder(closeButton_, pageTabs_);
    // The chains run within each page; the pages stay reachable from the tab panel.
    setTabOrder(openButton_, loadButton_);
    setTabOrder(loadButton_, clearAllButton_);
    setTabOrder(clearAllButton_, variableList_);
    setTabOrder(variableList_, analysisList_);
    setTabOrder(analysisList_, independentList_);
    setTabOrder(limitSlider_, setButton_);
    setTabOrder(setButton_, resetButton_);
    setTabOrder(resetButton_, limitField_);
    // A first placing; page origins are settled only once the tab panel lays its pages out, which
    // the filter and showEvent then catch.
    PlacePageControls();
}

void DataWindow::ConnectControls()
{
    connect(closeButton_, &QPushButton::clicked, this, &DataWindow::CloseButton_Action);
    connect(pageTabs_, &QTabWidget::currentChanged, this, &DataWindow::PageTabs_Change);
    connect(openButton_, &QPushButton::clicked, this, &DataWindow::OpenButton_Action);
    connect(loadButton_, &QPushButton::clicked, this, &DataWindow::LoadButton_Action);
    connect(clearAllButton_, &QPushButton::clicked, this, &DataWindow::ClearAllButton_Action);

    connect(variableList_, &VariableListWidget::CellClicked, this, &DataWindow::VariableList_CellClick);
    // Selection changes are only recorded in the model; no redraw is needed, as the widget already
    // shows them.
    connect(variableList_, &VariableListWidget::SelectedRowChanged, this,
            [this](int row) { lists_.selectedVariable = row; });
    // A reorder in the variable list touches only the variable list, so only it is redrawn.
    connect(variableList_, &VariableListWidget::RowMoved, this, [this](int from, int to) {
        lists_.MoveVariable(from, to);
        ShowVariables();
    });

    connect(analysisList_, &VariableListWidget::TextDropped, this, &DataWindow::AnalysisList_DropObject);
    connect(analysisList_, &VariableListWidget::HeadingPressed, this, &DataWindow::AnalysisList_HeaderPressed);
    connect(analysisList_, &VariableListWidget::CellClicked, this, &DataWindow::AnalysisList_CellClick);
    connect(analysisList_, &VariableListWidget::DoubleClicked, this, &DataWindow::AnalysisList_DoubleClick);
    connect(analysisList_, &VariableListWidget::DragLeft, this, &DataWindow::AnalysisList_DragExit);
    connect(analysisList_, &VariableListWidget::SelectedRowChanged, this,
            [this](int row) { lists_.selectedAnalysis = row; });

    connect(independentList_, &VariableListWidget::TextDropped, this, &DataWindow::IndependentList_DropObject);
    connect(independentList_, &VariableListWidget::HeadingPressed, this, &DataWindow::IndependentList_HeaderPressed);
    connect(independentList_, &VariableListWidget::CellClicked, this, &DataWindow::IndependentList_CellClick);
    connect(independentList_, &VariableListWidget::DoubleClicked, this, &DataWindow::IndependentList_DoubleClick);
    connect(independentList_, &VariableListWidget::DragLeft, this, &DataWindow::IndependentList_DragExit);
    connect(independentList_, &VariableListWidget::SelectedRowChanged, this,
            [this](int row) { lists_.selectedIndependent = row; });
    // Reordering the independent list can affect what ShowLists() shows, so the whole list side is
    // redrawn.
    connect(independentList_, &VariableListWidget::RowMoved, this, [this](int from, int to) {
        lists_.MoveIndependent(from, to);
        ShowLists();
    });

    connect(limitSlider_, &QSlider::valueChanged, this, &DataWindow::LimitSlider_ValueChanged);
    // textChanged also fires for text set in code, such as the slider writing the field, so those
    // changes enable Set as well.
    connect(limitField_, &QLineEdit::textChanged, this, &DataWindow::LimitField_TextChange);
    // The filter turns key releases in the field into LimitField_KeyUp().
    limitField_->installEventFilter(this);
    connect(setButton_, &QPushButton::clicked, this, &DataWindow::SetButton_Action);
    connect(resetButton_, &QPushButton::clicked, this, &DataWindow::ResetButton_Action);
}

void DataWindow::PlacePageControls()
{
    // Each control's page origin is mapped into the window and taken off its design rectangle:
    // with a page at (22, 38), the design point (40, 60) becomes (18, 22) on the page.
    for (const PagePlace &place : pagePlaces_) {
        QWidget *page = place.control->parentWidget();
        const QPoint pageOrigin = page->mapTo(this, QPoint(0, 0));
        place.control->setGeometry(place.windowRect.translated(-pageOrigin));
    }
}

bool DataWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Catches key releases, which come after the field's text has already changed.
    if (watched == limitField_ && event->type() == QEvent::KeyRelease)
        LimitField_KeyUp();
    // The tab panel lays its pages out when it is first shown or resized.
    if ((watched == fileManagerPage_ || watched == dataLimitPage_)
        && (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show))
        PlacePageControls();
    // The base handler still runs, so nothing is swallowed here.
    return QWidget::eventFilter(watched, event);
}

void DataWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    PlacePageControls();
}

void DataWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Only a close that goes ahead unregisters the window; a refused close leaves it registered.
    if (event->isAccepted())
        MarkWindowClosed(this);
}

// Close is the default and the cancel button: Return and Escape press it
// on either page.
void DataWindow::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        // click() emits clicked, so this runs CloseButton_Action() just as a mouse click would.
        closeButton_->click();
        event->accept();
        return;
    default:
        // Any other key goes to the base handler.
        QWidget::keyPressEvent(event);
    }
}

void DataWindow::ShowLists()
{
    // Rows come first, then the headings the model chose for the current procedure.
    analysisList_->ShowRows(lists_.analysis, lists_.selectedAnalysis);
    independentList_->ShowRows(lists_.independent, lists_.selectedIndependent);
    analysisList_->SetHeading(lists_.analysisHeadingShown);
    independentList_->SetHeading(lists_.independentHeadingShown);
    // The model's height goes into the design rectangle before placing, so the list keeps its
    // top-left place and only changes height.
    for (PagePlace &place : pagePlaces_) {
        if (place.control == independentList_)
            place.windowRect.setHeight(lists_.independentHeight);
    }
    PlacePageControls();
    // Visibility and the two buttons come last, straight from the model's flags.
    independentList_->setVisible(lists_.independentVisible);
    loadButton_->setEnabled(lists_.loadEnabled);
    clearAllButton_->setEnabled(lists_.clearAllEnabled);
}

void DataWindow::ShowVariables()
{
    variableList_->ShowRows(lists_.variables, lists_.selectedVariable);
}

DataWindow::BeforeLoading DataWindow::ShowLoading()
{
    // Captured before anything changes, so UndoLoading() can put it all back.
    const BeforeLoading before{isVisible(), pageTabs_->currentIndex(), instructionLabel_->text()};
    pageTabs_->setCurrentIndex(0);
    show();
    raise();
    activateWindow();
    loadingBar_->show();
    loadingBar_->setEnabled(true);
    instructionLabel_->setText(LoadingDataText);
    // repaint() paints at once, while setText() alone only schedules a paint.
    instructionLabel_->repaint();
    return before;
}

void DataWindow::UndoLoading(const BeforeLoading &before)
{
    loadingBar_->setEnabled(false);
    loadingBar_->hide();
    instructionLabel_->setText(before.instruction);
    {
        // Blocking the panel's signals keeps PageTabs_Change from running, so returning to the
        // "Data Limit" page leaves its field and slider as they were.
        const QSignalBlocker quiet(pageTabs_);
        pageTabs_->setCurrentIndex(before.page);
    }
    // A window that was hidden before the read is hidden again.
    setVisible(before.visible);
}

void DataWindow::ShowLoaded(const QString &instruction)
{
    loadingBar_->setEnabled(false);
    loadingBar_->hide();
    instructionLabel_->setText(instruction);
    // The variable list is redrawn before the analysis and independent lists.
    ShowVariables();
    ShowLists();
}

void DataWindow::Event_Open()
{
    for (VariableListWidget *list : {variableList_, analysisList_, independentList_})
        list->SetRowHeight(ListRowHeight);
    // -1 matches no procedure, so ConfigureDataManagerLists() below treats the lists as loaded for
    // none and empties them.
    Shared().ListsProcedure = -1;
    // A new window lists what the store holds, so that its variables can be
    // picked again after the window was closed.
    lists_.ListStoreVariables(DataManager().store);
    ShowVariables();
    // Runs during construction; as the window is already registered, DataWindowInstance() inside
    // returns this window and does not build a second one.
    ConfigureDataManagerLists();
}

void DataWindow::CloseButton_Action()
{
    // Only hidden, so the window and its lists live on; the drop target's picture then shows
    // whether the store holds variables.
    hide();
    ShowDropTargetPicture(StoreColumns() > 0 ? DropTargetPicture::StoreHasData : DropTargetPicture::StoreEmpty);
}

void DataWindow::PageTabs_Change(int page)
{
    // Only the "Data Limit" page (index 1) needs refreshing.
    if (page != 1)
        return;
    // The shown limit is RowLimit less 2: with RowLimit 2002 the field and slider show 2000.
    const int limit = Shared().RowLimit - 2;
    limitField_->setText(QString::number(limit));
    limitSlider_->setValue(limit);
    // Last: the field's and the slider's own change handling may enable Set
    // and show the hint.
    setButton_->setEnabled(false);
    confirmHint_->hide();
}

void DataWindow::LimitSlider_ValueChanged(int value)
{
    // Writing the field fires textChanged, which enables Set and shows the hint.
    limitField_->setText(QString::number(value));
}

void DataWindow::LimitField_KeyUp()
{
    // The slider follows the typed value, but its own change must not write
    // back into the field while the user types: "5" stays "5" until Set,
    // which then clamps it.
    const double typed = TextToNumber(limitField_->text().trimmed());
    // Unreadable text gives 0, which the slider then pulls up to its own minimum. A reading in
    // range is cut to a whole number: 2500.7 moves the slider to 2500.
    const double value = std::isnan(typed) ? 0.0 : std::clamp(typed, double(SmallestDataLimit), double(LargestDataLimit));
    const QSignalBlocker blocker(limitSlider_);
    limitSlider_->setValue(static_cast<int>(std::trunc(value)));
}

void DataWindow::LimitField_TextChange()
{
    // Any change, typed or set by code, means an unconfirmed limit.
    setButton_->setEnabled(true);
    confirmHint_->show();
}

void DataWindow::SetButton_Action()
{
    // A pending grid edit is committed before the limit is read and applied.
    CommitGridEdit();
    const DataLimitEntry entry = ReadDataLimit(limitField_->text());
    // The field is rewritten only when the entry was clamped, so a valid entry keeps its text as
    // typed.
    if (entry.clamped)
        limitField_->setText(QString::number(entry.limit));
    ApplyDataLimit(entry.limit);
    // Last: the field's own change above enabled Set and showed the hint.
    setButton_->setEnabled(false);
    confirmHint_->hide();
}

void DataWindow::ResetButton_Action()
{
    CommitGridEdit();
    // The field, the slider and the applied limit are all set to StartDataLimit.
    limitField_->setText(QString::number(StartDataLimit));
    limitSlider_->setValue(StartDataLimit);
    ApplyDataLimit(StartDataLimit);
}

void DataWindow::OpenButton_Action()
{
    // The window is closed, and so deleted, before the choice dialog opens.
    close();
    ShowChoiceDialog(OptionsSetUp::LoadDataFromManager);
}

void DataWindow::LoadButton_Action()
{
    CommitGridEdit();
    // An incomplete list keeps the window open with a message; an empty store or a finished load
    // hides it.
    switch (LoadVariablesIntoGrid(lists_)) {
    case LoadOutcome::ListsIncomplete:
        UserPrompts().Message(ListsIncompleteMessage, this);
        break;
    case LoadOutcome::StoreEmpty:
    case LoadOutcome::Loaded:
        hide();
        break;
    }
}

void DataWindow::ClearAllButton_Action()
{
    // The model is cleared first, then the instruction and both list sides are redrawn from it.
    ClearDataManager(lists_);
    instructionLabel_->setText(DataManagerInstruction);
    ShowVariables();
    ShowLists();
}

void DataWindow::VariableList_CellClick(int row)
{
    // Picking a variable can change what the list side offers, so ShowLists() follows.
    lists_.PickVariable(row);
    ShowLists();
}

void DataWindow::AnalysisList_DropObject()
{
    // A drop adds the variable picked in the variable list, not the dropped text itself.
    lists_.AddToAnalysis();
    ShowLists();
}

void DataWindow::AnalysisList_HeaderPressed()
{
    // Pressing the heading adds the picked variable, just as a drop does.
    lists_.AddToAnalysis();
    ShowLists();
}

void DataWindow::AnalysisList_CellClick()
{
    lists_.AnalysisClicked();
    ShowLists();
}

void DataWindow::AnalysisList_DoubleClick()
{
    lists_.RemoveSelectedAnalysis();
    ShowLists();
}

void DataWindow::AnalysisList_DragExit()
{
    // Dragging a row out of the list removes it, just as a double click does.
    lists_.RemoveSelectedAnalysis();
    ShowLists();
}

void DataWindow::IndependentList_DropObject()
{
    // What the independent list accepts depends on the current procedure.
    lists_.DropOnIndependent(Shared().CurrentProcedure);
    ShowLists();
}

void DataWindow::IndependentList_HeaderPressed()
{
    // The heading press is also handled by the current procedure's rules.
    lists_.IndependentHeadingPressed(Shared().CurrentProcedure);
    ShowLists();
}

void DataWindow::IndependentList_CellClick()
{
    lists_.IndependentClicked();
    ShowLists();
}

void DataWindow::IndependentList_DoubleClick()
{
    lists_.RemoveSelectedIndependent();
    ShowLists();
}

void DataWindow::IndependentList_DragExit()
{
    // Dragging out of the independent list removes its selected row.
    lists_.RemoveSelectedIndependent();
    ShowLists();
}

DataWindow *DataWindowInstance()
{
    // Builds, shows and opens a new window when none is registered.
    return SingleWindowInstance<DataWindow>(DataWindowFullName);
}

DataWindow *OpenDataWindow()
{
    // nullptr when nothing is registered under the name or the window found is not a DataWindow.
    return qobject_cast<DataWindow *>(FindOpenWindow(DataWindowFullName));
}

bool DataWindowIsOpen()
{
    return OpenDataWindow() != nullptr;
}

void ConfigureDataManagerLists()
{
    // Builds the window when none is open, so the lists exist before they are fitted.
    DataWindow *window = DataWindowInstance();
    window->Lists().Configure(Shared().CurrentProcedure);
    window->ShowLists();
}

}  // namespace veltrona
