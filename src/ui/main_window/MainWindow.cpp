#include "ui/main_window/MainWindow.h"

#include "ui/main_window/MainMenuBar.h"
#include "base/ResourcePictures.h"
#include "ui/main_window/MainToolbar.h"
#include "base/AnchorLayout.h"
#include "output/OutputViewer.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "ui/main_window/MainWindowRunWindow.h"
#include "ui/main_window/MainWindowStatus.h"
#include "ui/main_window/MainWindowSetupView.h"
#include "ui/main_window/ToolControls.h"
#include "base/Canvas.h"
#include "base/WindowRegistry.h"
#include "grid/GridAccessibility.h"
#include "grid/GridCells.h"
#include "grid/GridState.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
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

#include <algorithm>
#include <cmath>

namespace veltrona {

namespace {

const QString MainWindowFullName = QStringLiteral("MainWindow.MainWindow");

constexpr int L = AnchorLayout::LockLeft;
constexpr int T = AnchorLayout::LockTop;
constexpr int R = AnchorLayout::LockRight;
constexpr int B = AnchorLayout::LockBottom;

constexpr int DesignWidth = 700;
constexpr int DesignHeight = 442;

// The content height the program opens the window at. Above it, a quarter
// of the extra height goes to the status strip, so that the output log
// below the tab panel shows more entries too; below it the locks alone act.
constexpr int OpenedContentHeight = 500;

int StatusStripGrowth(QSize content)
{
    return std::max(0, content.height() - OpenedContentHeight) / 4;
}

// Width the window opens at: the grid's columns take any width beyond it.
constexpr int OpenedContentWidth = 745;

// A title banner: its picture at its natural size, and where the banner is
// wider than the picture, the picture's right edge drawn on to the banner's
// end, so the band spans any width of the window.
class BannerCanvas : public Canvas
{
public:
    using Canvas::Canvas;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        Canvas::paintEvent(event);
        const QPixmap *picture = Backdrop();
        if (!picture || picture->isNull())
            return;
        const QSize size = picture->deviceIndependentSize().toSize();
        if (width() <= size.width())
            return;
        QPainter painter(this);
        const qreal ratio = picture->devicePixelRatio();
        const QRectF edge((size.width() - 1) * ratio, 0, ratio, size.height() * ratio);
        painter.drawPixmap(QRectF(size.width(), 0, width() - size.width(), size.height()), *picture, edge);
    }
};

const char *const DecisionTools[] = {"Decision Table", "Queuing Analysis", "Constant Dollars",
                                     "Price Elasticity"};

// Positions of the text fields and labels of the Decision Tools page as
// built; the tool layout places them per tool.
struct ElementPlace
{
    int left, top, width, height;
};
const ElementPlace DecisionToolTextPlaces[8] = {
    {76, 174, 98, 26}, {76, 217, 98, 26}, {76, 260, 98, 26}, {76, 303, 98, 26},
    {186, 176, 98, 26}, {186, 217, 98, 26}, {186, 260, 98, 26}, {187, 303, 98, 26},
};
const ElementPlace DecisionToolLabelPlaces[8] = {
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

// A fixed-pitch face at the control's own size; where "Courier" itself is
// missing the font matcher falls back to a monospaced family. The size is
// kept in the unit it was given in: a control inheriting a pixel-sized font
// has no point size to copy.
QFont CourierFont(const QWidget *control)
{
    QFont font = control->font();
    font.setFamilies({QStringLiteral("Courier")});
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

WindowStatus &MainWindow::Status() const
{
    return *status_;
}

MainWindow::~MainWindow()
{
    MarkWindowClosed(this);
    if (CurrentSetupView() == setupView_.get())
        SetProcedureSetupView(nullptr);
    // The menu bar outlives any one window: hand it back before the window's
    // children go.
    if (auto *bar = qobject_cast<MainMenuBar *>(menuWidget()))
        bar->setParent(nullptr);
}

void MainWindow::Layout()
{
    setWindowTitle(QStringLiteral("Veltrona"));
    setMenuBar(MainMenuBarInstance());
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
    CreateToolbarPagesAndViewer();
    CreateToolsAndDataEntry();
    anchors_->SetAdjustment(tabView_, [](QRect locked, QSize content) {
        locked.setBottom(locked.bottom() - StatusStripGrowth(content));
        return locked;
    });
    anchors_->SetAdjustment(statusStrip_, [](QRect locked, QSize content) {
        locked.setTop(locked.top() - StatusStripGrowth(content));
        return locked;
    });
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

void MainWindow::CreateToolbarPagesAndViewer()
{
    QWidget *content = centralWidget();

    // 1: the toolbar.
    toolbar_ = new MainToolbar(this);
    // Small captions keep all eighteen items, Calculate at the right end,
    // within the window's 745-pixel width.
    toolbar_->setFont(PixelFont(toolbar_, 11));
    addToolBar(Qt::TopToolBarArea, toolbar_);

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
    MakePageTabsAccessible(tabView_->tabBar());
    Place(tabView_, nullptr, 0, 0, 700, 352, L | T | R | B, true);

    auto makeField = [this](int index) {
        auto *field = new DecisionToolTextField(index, Page(1));
        field->setFont(SystemFont(field, 13));
        QPalette colours = field->palette();
        colours.setColor(QPalette::Base, Qt::white);
        colours.setColor(QPalette::Text, Qt::black);
        field->setPalette(colours);
        field->setFrame(true);
        field->setFocusPolicy(Qt::StrongFocus);
        const ElementPlace &at = DecisionToolTextPlaces[index];
        Place(field, tabView_, at.left, at.top, at.width, at.height, L | T, false);
        decisionToolTexts_[index] = field;
    };
    auto makeLabel = [this](int index, QWidget *qtParent, QWidget *layoutParent, int locks) {
        auto *label = new DecisionToolCaption(index, qtParent);
        label->setText(QStringLiteral("Untitled"));
        MultiLineLabel(label);
        const ElementPlace &at = DecisionToolLabelPlaces[index];
        Place(label, layoutParent, at.left, at.top, at.width, at.height, locks, false);
        decisionToolLabels_[index] = label;
    };

    // 3-9: the first seven text fields of the Decision Tools page.
    for (int i = 0; i <= 6; ++i)
        makeField(i);
    // 10-16: labels 1 to 7.
    for (int i = 1; i <= 7; ++i)
        makeLabel(i, Page(1), tabView_, L | T);
    QPalette link = decisionToolLabels_[5]->palette();
    link.setColor(QPalette::WindowText, QColor(0, 0, 255));
    decisionToolLabels_[5]->setPalette(link);
    QFont underlined = decisionToolLabels_[5]->font();
    underlined.setUnderline(true);
    decisionToolLabels_[5]->setFont(underlined);
    decisionToolLabels_[7]->setText(QStringLiteral("Decision Table"));

    // 17: the Decision Tools push button; the Tab key passes over it.
    decisionToolButton_ = new QPushButton(QStringLiteral("Untitled"), Page(1));
    decisionToolButton_->setObjectName(QStringLiteral("Command1"));
    decisionToolButton_->setAutoDefault(false);
    decisionToolButton_->setDefault(false);
    decisionToolButton_->setFocusPolicy(Qt::ClickFocus);
    Place(decisionToolButton_, tabView_, 468, 165, 113, 22, L | T, false);

    // 18: the last text field.
    makeField(7);
    for (int i = 0; i < 7; ++i)
        QWidget::setTabOrder(decisionToolTexts_[i], decisionToolTexts_[i + 1]);

    // 19-20: the Output Viewer page: a white sheet holding the viewer.
    auto *sheet = new QFrame(Page(2));
    sheet->setObjectName(QStringLiteral("Rectangle1"));
    sheet->setFrameShape(QFrame::NoFrame);
    sheet->setAutoFillBackground(true);
    QPalette white = sheet->palette();
    white.setColor(QPalette::Window, Qt::white);
    sheet->setPalette(white);
    outputSheet_ = sheet;
    Place(outputSheet_, tabView_, 0, 31, 700, 318, L | T | R | B, true);

    output_ = new QPlainTextEdit(outputSheet_);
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
    Place(output_, outputSheet_, 14, 47, 680, 301, L | T | R | B, true);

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

    resultBox_ = new QLabel(QStringLiteral("Untitled"), sumGrid_);
    resultBox_->setObjectName(QStringLiteral("SumOut2"));
    resultBox_->setFont(CourierFont(resultBox_));
    MultiLineLabel(resultBox_);
    // The result box holds fixed-pitch tables: a line wider than the box is
    // cut at its edge rather than broken into the next row of the table.
    resultBox_->setWordWrap(false);
    Place(resultBox_, sumGrid_, 207, 154, 471, 186, L | T | R | B, true);

    gridTextArea_ = new QPlainTextEdit(sumGrid_);
    gridTextArea_->setObjectName(QStringLiteral("TextArea1"));
    gridTextArea_->setFont(CourierFont(gridTextArea_));
    Place(gridTextArea_, sumGrid_, 553, 86, 81, 100, L | T, false);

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
    decisionToolsBanner_ = new BannerCanvas(Page(1));
    decisionToolsBanner_->setObjectName(QStringLiteral("Canvas3"));
    decisionToolsBanner_->SetBackdrop(BinaryTutor22Picture());
    decisionToolsBanner_->setFocusPolicy(Qt::NoFocus);
    Place(decisionToolsBanner_, tabView_, 0, 30, 700, 42, L | T | R, true);

    toolProc_ = new QComboBox(decisionToolsBanner_);
    toolProc_->setObjectName(QStringLiteral("ToolProc"));
    toolProc_->setEditable(false);
    toolProc_->setFocusPolicy(Qt::ClickFocus);
    for (const char *tool : DecisionTools)
        toolProc_->addItem(QString::fromLatin1(tool));
    toolProc_->setCurrentIndex(0);
    Place(toolProc_, decisionToolsBanner_, 19, 37, 143, 18, L | T, true);

    // The tool's title, the one member of the arrays shown from the start.
    makeLabel(0, decisionToolsBanner_, decisionToolsBanner_, L | T | R);
    decisionToolLabels_[0]->setWordWrap(false);
    decisionToolLabels_[0]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    decisionToolLabels_[0]->setText(QStringLiteral("Decision Tools"));
    decisionToolLabels_[0]->setFont(SystemFont(decisionToolLabels_[0], 17));
    decisionToolLabels_[0]->setVisible(true);
}

void MainWindow::CreateToolsAndDataEntry()
{
    QWidget *content = centralWidget();

    // 28: receives each decision-tool report; never shown.
    decisionToolReport_ = new QPlainTextEdit(Page(1));
    decisionToolReport_->setObjectName(QStringLiteral("ToolOut1"));
    decisionToolReport_->setFont(CourierFont(decisionToolReport_));
    Place(decisionToolReport_, tabView_, 168, 174, 242, 100, L | T | R | B, false);

    // 29-31: the Statistical Tools banner.
    statisticalToolsBanner_ = new BannerCanvas(Page(0));
    statisticalToolsBanner_->setObjectName(QStringLiteral("Canvas2"));
    statisticalToolsBanner_->SetBackdrop(BinaryTutor22Picture());
    statisticalToolsBanner_->setFocusPolicy(Qt::NoFocus);
    Place(statisticalToolsBanner_, tabView_, 0, 30, 700, 34, L | T | R, true);

    sumTitle_ = new QLabel(QStringLiteral("Untitled"), statisticalToolsBanner_);
    sumTitle_->setObjectName(QStringLiteral("SumTitle"));
    sumTitle_->setFont(SystemFont(sumTitle_, 17));
    sumTitle_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Place(sumTitle_, statisticalToolsBanner_, 11, 37, 671, 22, L | T | R, true);

    progressWheel_ = new QProgressBar(statisticalToolsBanner_);
    progressWheel_->setObjectName(QStringLiteral("ProgressWheel1"));
    progressWheel_->setRange(0, 0);  // busy, no amount
    progressWheel_->setTextVisible(false);
    Place(progressWheel_, statisticalToolsBanner_, 81, 38, 16, 16, L | T, false);

    // 32-33: the decision tool's summary and grid.
    decisionToolSummary_ = new QLabel(QStringLiteral("Untitled"), Page(1));
    decisionToolSummary_->setObjectName(QStringLiteral("ToolOut2"));
    decisionToolSummary_->setFont(SystemFont(decisionToolSummary_, 14));
    MultiLineLabel(decisionToolSummary_);
    Place(decisionToolSummary_, tabView_, 10, 259, 579, 73, L | T, true);

    decisionToolGrid_ = new QTableWidget(Page(1));
    decisionToolGrid_->setObjectName(QStringLiteral("ToolGrid1"));
    decisionToolGrid_->setColumnCount(4);
    decisionToolGrid_->horizontalHeader()->hide();
    decisionToolGrid_->verticalHeader()->hide();
    decisionToolGrid_->setShowGrid(false);
    decisionToolGrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    decisionToolGrid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    decisionToolGrid_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    decisionToolGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Place(decisionToolGrid_, tabView_, 281, 84, 165, 78, L | T, false);

    // 34-37: the status strip below the tab panel, on every page.
    statusStrip_ = new Canvas(content);
    statusStrip_->setObjectName(QStringLiteral("Canvas1"));
    statusStrip_->setFocusPolicy(Qt::NoFocus);
    Place(statusStrip_, nullptr, 0, 350, 701, 92, L | R | B, true);

    statusLine_ = new QLabel(QStringLiteral("Untitled"), statusStrip_);
    statusLine_->setObjectName(QStringLiteral("Status1"));
    MultiLineLabel(statusLine_);
    // Locked to the strip's top as well, so that the text keeps its place
    // under the separator when the strip grows.
    Place(statusLine_, statusStrip_, 209, 367, 387, 65, L | T | R | B, true);

    statusSeparator_ = new QFrame(statusStrip_);
    statusSeparator_->setObjectName(QStringLiteral("Separator1"));
    statusSeparator_->setFrameShape(QFrame::HLine);
    statusSeparator_->setFrameShadow(QFrame::Sunken);
    Place(statusSeparator_, statusStrip_, 1, 350, 700, 2, L | T | R, true);

    logList_ = new QTableWidget(statusStrip_);
    logList_->setObjectName(QStringLiteral("LogList"));
    ListHeading(logList_, QStringLiteral("Output Log"));
    logList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    MakeGridAccessible(logList_);
    // Copying is the Edit menu's Copy; the lists' own copy of the current
    // cell would replace the clipboard when that command is not available.
    sumStatList_->installEventFilter(this);
    logList_->installEventFilter(this);
    sumGrid_->installEventFilter(this);
    output_->installEventFilter(this);
    Place(logList_, statusStrip_, 0, 350, 188, 92, L | T | B, true);

    // 38: the data-file drop target.
    dropTarget_ = new Canvas(content);
    dropTarget_->setObjectName(QStringLiteral("Canvas4"));
    dropTarget_->SetBackdrop(Upload064Picture());
    dropTarget_->setFocusPolicy(Qt::StrongFocus);
    dropTarget_->setToolTip(QStringLiteral("Click to manage data"));
    Place(dropTarget_, nullptr, 616, 367, 71, 68, R | B, true);
    AcceptDataDrops();

    // 39-41: the confidence box, over the grid; the slider and its caption
    // show and hide with it.
    confidenceBox_ = new Canvas(content);
    confidenceBox_->setObjectName(QStringLiteral("Canvas5"));
    confidenceBox_->setFocusPolicy(Qt::StrongFocus);
    Place(confidenceBox_, nullptr, 528, 90, 192, 87, L | T, false);

    confidenceSlider_ = new QSlider(Qt::Horizontal, confidenceBox_);
    confidenceSlider_->setObjectName(QStringLiteral("Slider1"));
    confidenceSlider_->setRange(80, 99);
    confidenceSlider_->setValue(95);
    confidenceSlider_->setSingleStep(1);
    confidenceSlider_->setPageStep(1);
    confidenceSlider_->setTickPosition(QSlider::TicksBelow);
    confidenceSlider_->setTracking(true);
    Place(confidenceSlider_, confidenceBox_, 548, 133, 152, 23, L | T, true);

    confidenceCaption_ = new QLabel(QStringLiteral("95% Confidence Level"), confidenceBox_);
    confidenceCaption_->setObjectName(QStringLiteral("SliderLabel1"));
    confidenceCaption_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Place(confidenceCaption_, confidenceBox_, 548, 101, 152, 20, L | T, true);
}

void MainWindow::ConnectHandlers()
{
    // Building set texts, items, selections and values; only now do the
    // handlers start to hear about changes.
    connect(toolbar_, &MainToolbar::Action, this, &MainWindow::Toolbar_Action);
    connect(tabView_, &QTabWidget::currentChanged, this, [this] { TabView_Change(); });
    connect(confidenceSlider_, &QSlider::valueChanged, this, [this] { ConfidenceSlider_ValueChanged(); });
    connect(toolProc_, &QComboBox::currentIndexChanged, this, [this] { ToolProc_Change(); });
    connect(decisionToolButton_, &QPushButton::clicked, this, [this] { DecisionToolButton_Action(); });
    // Cells written by the program come with the grid's signals blocked: a
    // change here is the user's edit.
    connect(decisionToolGrid_, &QTableWidget::itemChanged, this, [this] { DecisionToolGrid_Change(); });
    for (DecisionToolTextField *field : decisionToolTexts_)
        field->AttachHandlers(this);
    for (DecisionToolCaption *label : decisionToolLabels_)
        label->AttachHandlers(this);
}

DecisionToolTextField *MainWindow::DecisionToolText(int index) const
{
    return index >= 0 && index < int(decisionToolTexts_.size()) ? decisionToolTexts_[index] : nullptr;
}

DecisionToolCaption *MainWindow::DecisionToolLabel(int index) const
{
    return index >= 0 && index < int(decisionToolLabels_.size()) ? decisionToolLabels_[index] : nullptr;
}

QAction *MainWindow::MenuItem(const QString &itemName) const
{
    auto *bar = qobject_cast<MainMenuBar *>(menuWidget());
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

void MainWindow::FitResultBox()
{
    // Glyphs are placed at fractional positions: the last one of a line ends
    // at its advance rounded up.
    const QFontMetricsF metrics(resultBox_->font());
    qreal widest = 0;
    for (const QString &line : resultBox_->text().split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QMargins margins = resultBox_->contentsMargins();
    const int needed = int(std::ceil(widest)) + margins.left() + margins.right() + 2 * resultBox_->margin()
                       + std::max(0, resultBox_->indent());
    anchors_->SetMinimumWidth(resultBox_, needed, sumGrid_->frameWidth());
}

void MainWindow::StretchLastGridColumn()
{
    // The procedure layouts give their columns widths for the window's
    // opening size; the width a larger window adds goes to the last column
    // the layout gives a width, so that the grid's bands and rules reach its
    // right edge. Columns after it keep the default width they had.
    const QAbstractItemModel *model = sumGrid_->model();
    if (!model || model->columnCount() == 0)
        return;
    const GridCells &cells = SumGridCells();
    int stretched = model->columnCount() - 1;
    while (stretched > 0 && cells.ColumnWidth(stretched) < 0)
        --stretched;
    const int designed = cells.ColumnWidth(stretched);
    const int base = designed >= 0 ? designed : sumGrid_->horizontalHeader()->defaultSectionSize();
    const int width = base + std::max(0, ContentSize().width() - OpenedContentWidth);
    if (sumGrid_->columnWidth(stretched) != width)
        sumGrid_->setColumnWidth(stretched, width);
}

void MainWindow::SetContentMinimumSize(int width, int height)
{
    centralWidget()->setMinimumSize(width, height);
    // The window's own minimum follows at once rather than at the next layout
    // pass: set before the window is first shown, it then reaches the
    // platform with the window instead of as a change to a shown window.
    QLayout *frame = layout();
    frame->invalidate();
    frame->activate();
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
            if (auto *bar = qobject_cast<MainMenuBar *>(menuWidget())) {
                const QKeySequence keys(key->keyCombination());
                for (QAction *item : bar->AllItems()) {
                    if (item->isEnabled() && !item->shortcut().isEmpty()
                        && item->shortcut().matches(keys) == QKeySequence::ExactMatch)
                        return true;  // left unaccepted: the shortcut acts
                }
            }
        }
    }
    if (watched == sumGrid_ && event->type() == QEvent::Resize)
        StretchLastGridColumn();
    if (FilterDropEvent(watched, event))
        return true;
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
