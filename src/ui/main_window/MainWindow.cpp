#include "ui/main_window/MainWindow.h"

#include "ui/main_window/MenuBar1.h"
#include "base/ResourcePictures.h"
#include "ui/main_window/Toolbar2.h"
#include "ui/main_window/AnchorLayout.h"
#include "output/OutputViewer.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "ui/main_window/MainWindowRunWindow.h"
#include "ui/main_window/MainWindowSetupView.h"
#include "ui/main_window/ToolControls.h"
#include "ui/main_window/WindowRegistry.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

namespace veltrona {

namespace {

const QString MainWindowFullName = QStringLiteral("MainWindow.MainWindow");

constexpr int L = AnchorLayout::LockLeft;
constexpr int T = AnchorLayout::LockTop;
constexpr int R = AnchorLayout::LockRight;
constexpr int B = AnchorLayout::LockBottom;

constexpr int DesignWidth = 700;
constexpr int DesignHeight = 442;

const char *const DecisionTools[] = {"Decision Table", "Queuing Analysis", "Constant Dollars",
                                     "Price Elasticity"};

// Positions of the text fields and labels of the Decision Tools page as
// built; the tool layout places them per tool.
struct ElementPlace
{
    int left, top, width, height;
};
const ElementPlace ToolTxt1Places[8] = {
    {76, 174, 98, 26}, {76, 217, 98, 26}, {76, 260, 98, 26}, {76, 303, 98, 26},
    {186, 176, 98, 26}, {186, 217, 98, 26}, {186, 260, 98, 26}, {187, 303, 98, 26},
};
const ElementPlace ToolLab1Places[8] = {
    {170, 34, 512, 24}, {296, 199, 93, 30}, {296, 229, 93, 30}, {297, 259, 93, 30},
    {385, 170, 93, 30}, {385, 199, 93, 30}, {385, 229, 93, 30}, {385, 259, 93, 30},
};

QFont PixelFont(const QWidget *control, int pixelSize)
{
    QFont font = control->font();
    font.setPixelSize(pixelSize);
    return font;
}

// The window's layout is drawn in 72-per-inch units, where a point of text is
// one pixel; sizing text in pixels keeps it inside the controls it was laid
// out for on any screen. A size of 0 keeps the control's default.
QFont SystemFont(const QWidget *control, int size)
{
    return size > 0 ? PixelFont(control, size) : control->font();
}

// A fixed-pitch face; where "Courier" itself is missing the font matcher
// falls back to a monospaced family.
QFont CourierFont(const QWidget *control)
{
    QFont font(QStringLiteral("Courier"));
    font.setPointSize(control->font().pointSize());
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

void MultiLineLabel(QLabel *label)
{
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ListHeading(QTableWidget *list, const QString &heading)
{
    list->setColumnCount(1);
    list->setHorizontalHeaderLabels({heading});
    list->horizontalHeader()->setStretchLastSection(true);
    list->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list->verticalHeader()->hide();
    list->setShowGrid(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
}

}  // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    // Open from here on: accessor calls made while the window is built find it.
    RegisterOpenWindow(this, MainWindowFullName);
    Layout();
    CreateControls();
    ConnectHandlers();
    AddMenuHandlers();
    AttachPieces();
}

MainWindow::~MainWindow()
{
    MarkWindowClosed(this);
    if (CurrentSetupView() == setupView_.get())
        SetProcedureSetupView(nullptr);
    // The menu bar outlives any one window: hand it back before the window's
    // children go.
    if (auto *bar = qobject_cast<MenuBar1 *>(menuWidget()))
        bar->setParent(nullptr);
}

void MainWindow::Layout()
{
    setWindowTitle(QStringLiteral("Veltrona"));
    setMenuBar(MenuBar1Instance());
    menuWidget()->show();

    auto *content = new QWidget(this);
    content->setObjectName(QStringLiteral("Content"));
    setCentralWidget(content);
    content->setMinimumSize(64, 64);
    content->setMaximumSize(32000, 32000);
    anchors_ = new AnchorLayout(content, QSize(DesignWidth, DesignHeight));
}

void MainWindow::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    SetContentSize(DesignWidth, DesignHeight);
}

void MainWindow::Place(QWidget *control, QWidget *layoutParent, int left, int top, int width,
                       int height, int locks, bool shown)
{
    anchors_->Add(control, layoutParent, QRect(left, top, width, height), locks);
    control->setVisible(shown);
}

QWidget *MainWindow::Page(int index) const
{
    return tabView_->widget(index);
}

void MainWindow::_CreateControls0()
{
    QWidget *content = centralWidget();

    // 1: the toolbar.
    toolbar21_ = new Toolbar2(this);
    // Small captions keep all eighteen items, Calculate at the right end,
    // within the window's 745-pixel width.
    toolbar21_->setFont(PixelFont(toolbar21_, 11));
    addToolBar(Qt::TopToolBarArea, toolbar21_);

    // 2: the tab panel.
    tabView_ = new QTabWidget(content);
    tabView_->setObjectName(QStringLiteral("TabView"));
    tabView_->setFont(SystemFont(tabView_, 12));
    for (const char *caption : {"Statistical Tools", "Decision Tools", "Output Viewer"}) {
        auto *page = new QWidget;
        page->setObjectName(QString::fromLatin1(caption));
        tabView_->addTab(page, QString::fromLatin1(caption));
    }
    tabView_->setCurrentIndex(0);
    Place(tabView_, nullptr, 0, 0, 700, 352, L | T | R | B, true);

    auto makeField = [this](int index) {
        auto *field = new ToolTxt1Element(index, Page(1));
        field->setFont(SystemFont(field, 13));
        QPalette colours = field->palette();
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, Qt::black);
        field->setPalette(colours);
        field->setFrame(true);
        field->setFocusPolicy(Qt::StrongFocus);
        const ElementPlace &at = ToolTxt1Places[index];
        Place(field, tabView_, at.left, at.top, at.width, at.height, L | T, false);
        toolTxt1_[index] = field;
    };
    auto makeLabel = [this](int index, QWidget *qtParent, QWidget *layoutParent, int locks) {
        auto *label = new ToolLab1Element(index, qtParent);
        label->setText(QStringLiteral("Untitled"));
        MultiLineLabel(label);
        const ElementPlace &at = ToolLab1Places[index];
        Place(label, layoutParent, at.left, at.top, at.width, at.height, locks, false);
        toolLab1_[index] = label;
    };

    // 3-9: the first seven text fields of the Decision Tools page.
    for (int i = 0; i <= 6; ++i)
        makeField(i);
    // 10-16: labels 1 to 7.
    for (int i = 1; i <= 7; ++i)
        makeLabel(i, Page(1), tabView_, L | T);
    QPalette link = toolLab1_[5]->palette();
    link.setColor(QPalette::WindowText, QColor(0, 0, 255));
    toolLab1_[5]->setPalette(link);
    QFont underlined = toolLab1_[5]->font();
    underlined.setUnderline(true);
    toolLab1_[5]->setFont(underlined);
    toolLab1_[7]->setText(QStringLiteral("Decision Table"));

    // 17: the Decision Tools push button; the Tab key passes over it.
    command1_ = new QPushButton(QStringLiteral("Untitled"), Page(1));
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setAutoDefault(false);
    command1_->setDefault(false);
    command1_->setFocusPolicy(Qt::ClickFocus);
    Place(command1_, tabView_, 468, 165, 113, 22, L | T, false);

    // 18: the last text field.
    makeField(7);
    for (int i = 0; i < 7; ++i)
        QWidget::setTabOrder(toolTxt1_[i], toolTxt1_[i + 1]);

    // 19-20: the Output Viewer page: a white sheet holding the viewer.
    auto *sheet = new QFrame(Page(2));
    sheet->setObjectName(QStringLiteral("Rectangle1"));
    sheet->setFrameShape(QFrame::NoFrame);
    sheet->setAutoFillBackground(true);
    QPalette white = sheet->palette();
    white.setColor(QPalette::Window, Qt::white);
    sheet->setPalette(white);
    rectangle1_ = sheet;
    Place(rectangle1_, tabView_, 0, 31, 700, 318, L | T | R | B, true);

    output_ = new QPlainTextEdit(rectangle1_);
    output_->setObjectName(QStringLiteral("Output"));
    output_->setFont(CourierFont(output_));
    output_->setFrameShape(QFrame::NoFrame);
    output_->setTabChangesFocus(false);
    output_->setLineWrapMode(QPlainTextEdit::NoWrap);
    output_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    output_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    output_->setAttribute(Qt::WA_MacShowFocusRect, false);
    {
        // The selection is not shown while the viewer does not have the focus.
        QPalette colours = output_->palette();
        colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Inactive, QPalette::Base));
        colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Inactive, QPalette::Text));
        output_->setPalette(colours);
    }
    output_->setPlainText(QStringLiteral("Test"));
    Place(output_, rectangle1_, 14, 47, 680, 301, L | T | R | B, true);

    // 21-24: the Statistical Tools page.
    sumGrid_ = new QTableView(Page(0));
    sumGrid_->setObjectName(QStringLiteral("SumGrid"));
    sumGrid_->setFont(CourierFont(sumGrid_));
    sumGrid_->horizontalHeader()->hide();
    sumGrid_->verticalHeader()->hide();
    sumGrid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sumGrid_->setShowGrid(true);
    sumGrid_->setGridStyle(Qt::DotLine);
    sumGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    sumGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sumGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sumGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sumGrid_->setAttribute(Qt::WA_MacShowFocusRect, false);
    Place(sumGrid_, tabView_, 187, 66, 513, 286, L | T | R | B, true);

    sumOut2_ = new QLabel(QStringLiteral("Untitled"), sumGrid_);
    sumOut2_->setObjectName(QStringLiteral("SumOut2"));
    sumOut2_->setFont(CourierFont(sumOut2_));
    MultiLineLabel(sumOut2_);
    // The result box holds fixed-pitch tables: a line wider than the box is
    // cut at its edge rather than broken into the next row of the table.
    sumOut2_->setWordWrap(false);
    Place(sumOut2_, sumGrid_, 207, 154, 471, 186, L | T | R | B, true);

    textArea1_ = new QPlainTextEdit(sumGrid_);
    textArea1_->setObjectName(QStringLiteral("TextArea1"));
    textArea1_->setFont(CourierFont(textArea1_));
    Place(textArea1_, sumGrid_, 553, 86, 81, 100, L | T, false);

    sumStatList_ = new QTableWidget(Page(0));
    sumStatList_->setObjectName(QStringLiteral("SumStatList"));
    ListHeading(sumStatList_, QStringLiteral("Procedures"));
    // The longest procedure names fit the list's width whole.
    sumStatList_->setFont(PixelFont(sumStatList_, 12));
    sumStatList_->setSelectionMode(QAbstractItemView::SingleSelection);
    sumStatList_->setFrameShape(QFrame::NoFrame);
    sumStatList_->verticalHeader()->setDefaultSectionSize(24);
    sumStatList_->setRowCount(ProcedureListRows);
    for (int row = 0; row < ProcedureListRows; ++row) {
        const ProcedureInfo *info = FindProcedure(ProcedureOfListRow(row));
        sumStatList_->setItem(row, 0, new QTableWidgetItem(info ? info->listText.toString() : QString()));
    }
    Place(sumStatList_, tabView_, 0, 66, 188, 286, L | T | B, true);

    // 25-27: the Decision Tools banner with the tool chooser and title.
    canvas3_ = new Canvas(Page(1));
    canvas3_->setObjectName(QStringLiteral("Canvas3"));
    canvas3_->SetBackdrop(BinaryTutor22Picture());
    canvas3_->setFocusPolicy(Qt::NoFocus);
    Place(canvas3_, tabView_, 0, 30, 700, 42, L | T | R, true);

    toolProc_ = new QComboBox(canvas3_);
    toolProc_->setObjectName(QStringLiteral("ToolProc"));
    toolProc_->setEditable(false);
    toolProc_->setFocusPolicy(Qt::ClickFocus);
    for (const char *tool : DecisionTools)
        toolProc_->addItem(QString::fromLatin1(tool));
    toolProc_->setCurrentIndex(0);
    Place(toolProc_, canvas3_, 19, 37, 143, 18, L | T, true);

    // The tool's title, the one member of the arrays shown from the start.
    makeLabel(0, canvas3_, canvas3_, L | T | R);
    toolLab1_[0]->setWordWrap(false);
    toolLab1_[0]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    toolLab1_[0]->setText(QStringLiteral("Decision Tools"));
    toolLab1_[0]->setFont(SystemFont(toolLab1_[0], 17));
    toolLab1_[0]->setVisible(true);
}

void MainWindow::_CreateControls1()
{
    QWidget *content = centralWidget();

    // 28: receives each decision-tool report; never shown.
    toolOut1_ = new QPlainTextEdit(Page(1));
    toolOut1_->setObjectName(QStringLiteral("ToolOut1"));
    toolOut1_->setFont(CourierFont(toolOut1_));
    Place(toolOut1_, tabView_, 168, 174, 242, 100, L | T | R | B, false);

    // 29-31: the Statistical Tools banner.
    canvas2_ = new Canvas(Page(0));
    canvas2_->setObjectName(QStringLiteral("Canvas2"));
    canvas2_->SetBackdrop(BinaryTutor22Picture());
    canvas2_->setFocusPolicy(Qt::NoFocus);
    Place(canvas2_, tabView_, 0, 30, 700, 34, L | T | R, true);

    sumTitle_ = new QLabel(QStringLiteral("Untitled"), canvas2_);
    sumTitle_->setObjectName(QStringLiteral("SumTitle"));
    sumTitle_->setFont(SystemFont(sumTitle_, 17));
    sumTitle_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Place(sumTitle_, canvas2_, 11, 37, 671, 22, L | T | R, true);

    progressWheel1_ = new QProgressBar(canvas2_);
    progressWheel1_->setObjectName(QStringLiteral("ProgressWheel1"));
    progressWheel1_->setRange(0, 0);  // busy, no amount
    progressWheel1_->setTextVisible(false);
    Place(progressWheel1_, canvas2_, 81, 38, 16, 16, L | T, false);

    // 32-33: the decision tool's summary and grid.
    toolOut2_ = new QLabel(QStringLiteral("Untitled"), Page(1));
    toolOut2_->setObjectName(QStringLiteral("ToolOut2"));
    toolOut2_->setFont(SystemFont(toolOut2_, 14));
    MultiLineLabel(toolOut2_);
    Place(toolOut2_, tabView_, 10, 259, 579, 73, L | T, true);

    toolGrid1_ = new QTableWidget(Page(1));
    toolGrid1_->setObjectName(QStringLiteral("ToolGrid1"));
    toolGrid1_->setColumnCount(4);
    toolGrid1_->horizontalHeader()->hide();
    toolGrid1_->verticalHeader()->hide();
    toolGrid1_->setShowGrid(false);
    toolGrid1_->setSelectionMode(QAbstractItemView::SingleSelection);
    toolGrid1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    toolGrid1_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    toolGrid1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Place(toolGrid1_, tabView_, 281, 84, 165, 78, L | T, false);

    // 34-37: the status strip below the tab panel, on every page.
    canvas1_ = new Canvas(content);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->setFocusPolicy(Qt::NoFocus);
    Place(canvas1_, nullptr, 0, 350, 701, 92, L | R | B, true);

    status1_ = new QLabel(QStringLiteral("Untitled"), canvas1_);
    status1_->setObjectName(QStringLiteral("Status1"));
    MultiLineLabel(status1_);
    Place(status1_, canvas1_, 209, 367, 387, 65, L | R | B, true);

    separator1_ = new QFrame(canvas1_);
    separator1_->setObjectName(QStringLiteral("Separator1"));
    separator1_->setFrameShape(QFrame::HLine);
    separator1_->setFrameShadow(QFrame::Sunken);
    Place(separator1_, canvas1_, 1, 350, 700, 2, L | T | R, true);

    logList_ = new QTableWidget(canvas1_);
    logList_->setObjectName(QStringLiteral("LogList"));
    ListHeading(logList_, QStringLiteral("Output Log"));
    logList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Copying is the Edit menu's Copy; the lists' own copy of the current
    // cell would replace the clipboard when that command is not available.
    sumStatList_->installEventFilter(this);
    logList_->installEventFilter(this);
    sumGrid_->installEventFilter(this);
    output_->installEventFilter(this);
    Place(logList_, canvas1_, 0, 350, 188, 92, L | T | B, true);

    // 38: the data-file drop target.
    canvas4_ = new Canvas(content);
    canvas4_->setObjectName(QStringLiteral("Canvas4"));
    canvas4_->SetBackdrop(Upload064Picture());
    canvas4_->setFocusPolicy(Qt::StrongFocus);
    canvas4_->setToolTip(QStringLiteral("Click to manage data"));
    Place(canvas4_, nullptr, 616, 367, 71, 68, R | B, true);

    // 39-41: the confidence box, over the grid; the slider and its caption
    // show and hide with it.
    canvas5_ = new Canvas(content);
    canvas5_->setObjectName(QStringLiteral("Canvas5"));
    canvas5_->setFocusPolicy(Qt::StrongFocus);
    Place(canvas5_, nullptr, 528, 90, 192, 87, L | T, false);

    slider1_ = new QSlider(Qt::Horizontal, canvas5_);
    slider1_->setObjectName(QStringLiteral("Slider1"));
    slider1_->setRange(80, 99);
    slider1_->setValue(95);
    slider1_->setSingleStep(1);
    slider1_->setPageStep(1);
    slider1_->setTickPosition(QSlider::TicksBelow);
    slider1_->setTracking(true);
    Place(slider1_, canvas5_, 548, 133, 152, 23, L | T, true);

    sliderLabel1_ = new QLabel(QStringLiteral("95% Confidence Level"), canvas5_);
    sliderLabel1_->setObjectName(QStringLiteral("SliderLabel1"));
    sliderLabel1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Place(sliderLabel1_, canvas5_, 548, 101, 152, 20, L | T, true);
}

void MainWindow::ConnectHandlers()
{
    // Building set texts, items, selections and values; only now do the
    // handlers start to hear about changes.
    connect(toolbar21_, &Toolbar2::Action, this, &MainWindow::Toolbar21_Action);
    connect(tabView_, &QTabWidget::currentChanged, this, [this] { TabView_Change(); });
    connect(slider1_, &QSlider::valueChanged, this, [this] { Slider1_ValueChanged(); });
    for (ToolTxt1Element *field : toolTxt1_)
        field->AttachHandlers(this);
    for (ToolLab1Element *label : toolLab1_)
        label->AttachHandlers(this);
}

ToolTxt1Element *MainWindow::ToolTxt1(int index) const
{
    return index >= 0 && index < int(toolTxt1_.size()) ? toolTxt1_[index] : nullptr;
}

ToolLab1Element *MainWindow::ToolLab1(int index) const
{
    return index >= 0 && index < int(toolLab1_.size()) ? toolLab1_[index] : nullptr;
}

QAction *MainWindow::MenuItem(const QString &itemName) const
{
    auto *bar = qobject_cast<MenuBar1 *>(menuWidget());
    return bar ? bar->Item(itemName) : nullptr;
}

QSize MainWindow::ContentSize() const
{
    return centralWidget()->size();
}

void MainWindow::SetContentSize(int width, int height)
{
    // The frame adds the menu bar and the toolbar; the content area is what
    // the rest of the program sizes.
    QLayout *frame = layout();
    frame->invalidate();
    frame->activate();
    const QSize extra = size() - centralWidget()->size();
    resize(width + extra.width(), height + extra.height());
    frame->invalidate();
    frame->activate();
    anchors_->Apply();
}

void MainWindow::SetContentMinimumSize(int width, int height)
{
    centralWidget()->setMinimumSize(width, height);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    event->accept();
    MarkWindowClosed(this);
    Event_Close();
}

void MainWindow::mousePressEvent(QMouseEvent *event)
{
    // Presses that no control took arrive here: the window's background.
    if (Event_MouseDown(event->position().toPoint().x(), event->position().toPoint().y()))
        event->accept();
    else
        QMainWindow::mousePressEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    Event_MouseUp(event->position().toPoint().x(), event->position().toPoint().y());
    event->accept();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The viewer's text area would take Cut, Copy, Paste and Select All for
    // itself before the menu sees the keys; the Edit commands do the same
    // editing and also make the toolbar's Paste available. The menu item is
    // tried first; only when the menu rule has it disabled does the text
    // area act on its own.
    if (event->type() == QEvent::ShortcutOverride && watched == output_) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() != Qt::NoModifier) {
            if (auto *bar = qobject_cast<MenuBar1 *>(menuWidget())) {
                const QKeySequence keys(key->keyCombination());
                for (QAction *item : bar->AllItems()) {
                    if (item->isEnabled() && !item->shortcut().isEmpty()
                        && item->shortcut().matches(keys) == QKeySequence::ExactMatch)
                        return true;  // left unaccepted: the shortcut acts
                }
            }
        }
    }
    if (event->type() == QEvent::KeyPress
        && (watched == sumStatList_ || watched == logList_ || watched == sumGrid_)
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!centred_ && !event->spontaneous()) {
        centred_ = true;
        if (QScreen *screen = this->screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            move(frame.topLeft());
        }
    }
}

MainWindow *MainWindowInstance()
{
    if (auto *window = qobject_cast<MainWindow *>(FindOpenWindow(MainWindowFullName)))
        return window;
    auto *window = new MainWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Event_Open();
    return window;
}

bool MainWindowIsOpen()
{
    return FindOpenWindow(MainWindowFullName) != nullptr;
}

}  // namespace veltrona
