/*
 * Builds the Stat Guide window: a canvas that draws the current page picture at the window's
 * scroll offsets, a vertical bar, back and forward buttons, a popup of pages, Print and Close.
 * Page changes go through ShowPage. It resets the scroll and calls SB, which sets the buttons and
 * the popup and returns the picture for the canvas backdrop. Bar, wheel and arrow keys change only
 * YScroll and repaint the canvas. The window registers under one full name, so Window1Instance
 * reuses an open window; a new window needs Event_Open run once to choose its first page.
 */
#include "help/stat_guide/StatGuideWindow.h"

#include "base/AnchorLayout.h"
#include "base/ResourcePictures.h"
#include "base/WindowRegistry.h"
#include "output/OutputPrinting.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <array>

namespace veltrona {

namespace {

// The name under which the window is registered and later found by Window1Instance.
const QString StatGuideFullName = QStringLiteral("Window1.Window1");

constexpr int L = AnchorLayout::LockLeft;
constexpr int T = AnchorLayout::LockTop;
constexpr int R = AnchorLayout::LockRight;
constexpr int B = AnchorLayout::LockBottom;

// The size handed to AnchorLayout; every control rect below is given in these design coordinates.
constexpr int DesignWidth = 686;
constexpr int DesignHeight = 419;

// The printed area: the page's top rows, drawn at half size.
constexpr int PrintLeft = 50;
constexpr int PrintTop = 50;
// Only the page picture's top 900 rows are printed; the rest of the page is left out.
constexpr int PrintRows = 900;

// One wheel notch, in the eighths of a degree Qt reports.
constexpr int WheelNotch = 120;

// The page pictures in page order; the files are named in StatGuidePages.
using PictureAccessor = const QPixmap *(*)();
// Must stay in StatGuidePages order: indexes 21 and 22 are SB22 then SB21, matching the table's
// swap.
constexpr std::array<PictureAccessor, StatGuidePageCount> PageAccessors = {
    &SB0aPicture, &SB1Picture,  &SB2Picture,  &SB3Picture,  &SB4Picture,  &SB5Picture,  &SB6Picture,
    &SB7Picture,  &SB8Picture,  &SB9Picture,  &SB10Picture, &SB11Picture, &SB12Picture, &SB13Picture,
    &SB14Picture, &SB15Picture, &SB16Picture, &SB17Picture, &SB18Picture, &SB19Picture, &SB20Picture,
    &SB22Picture, &SB21Picture, &DM1Picture,  &DM2Picture,  &DM3Picture,  &DM4Picture};

}  // namespace

const QPixmap *StatGuidePicture(int page)
{
    // A page outside 0 to 26 gives null instead of indexing past the array.
    if (page < 0 || page > StatGuideLastPage)
        return nullptr;
    return PageAccessors[page]();
}

void DrawStatGuidePrint(QPainter &painter, const QPixmap &page, int canvasWidth)
{
    // Takes canvasWidth x 900 pixels from the picture's top-left corner, whatever the scroll, and
    // halves them at (50, 50). A 668-wide canvas prints 334 x 450 points.
    painter.drawPixmap(QRect(PrintLeft, PrintTop, canvasWidth / 2, PrintRows / 2), page,
                       QRect(0, 0, canvasWidth, PrintRows));
}

StatGuideCanvas::StatGuideCanvas(StatGuideWindow *window, QWidget *parent)
    : Canvas(parent), window_(window)
{
    setObjectName(QStringLiteral("Canvas1"));
}

void StatGuideCanvas::paintEvent(QPaintEvent *)
{
    // With no picture, for example after an opening that names no page, the canvas stays blank.
    const QPixmap *page = Backdrop();
    if (!page || page->isNull())
        return;
    QPainter painter(this);
    // A negative YScroll draws the page's top above the canvas edge, which scrolls it up.
    painter.drawPixmap(window_->XScroll, window_->YScroll, *page);
}

void StatGuideCanvas::wheelEvent(QWheelEvent *event)
{
    // Qt reports 120 per notch, and turning down is negative, so the sign is flipped to make down
    // positive. Integer division drops part-notches: a delta of 60 gives 0.
    window_->Canvas1_MouseWheel(-event->angleDelta().y() / WheelNotch);
    // Ignored, so Qt may pass the wheel event on to the parent widget as well.
    event->ignore();
}

void StatGuideCanvas::keyPressEvent(QKeyEvent *event)
{
    // Canvas1_KeyDown always returns false, so arrow keys move the bar and still reach Canvas's
    // own handling.
    if (window_->Canvas1_KeyDown(event->key()))
        event->accept();
    else
        Canvas::keyPressEvent(event);
}

StatGuideWindow::StatGuideWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint)
{
    // Open from here on: accessor calls made while the window is built find it.
    RegisterOpenWindow(this, StatGuideFullName);
    setObjectName(QStringLiteral("Window1"));
    // Closing deletes the window, and the destructor then unregisters it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Order matters: Layout makes anchors_, which CreateControls uses, and the handlers are
    // connected only once the controls exist and the popup is filled.
    Layout();
    CreateControls();
    ConnectHandlers();
}

StatGuideWindow::~StatGuideWindow()
{
    MarkWindowClosed(this);
}

void StatGuideWindow::Layout()
{
    setWindowTitle(QStringLiteral("Stat Guide"));
    resize(DesignWidth, DesignHeight);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    anchors_ = new AnchorLayout(this, QSize(DesignWidth, DesignHeight));
}

void StatGuideWindow::CreateControls()
{
    auto place = [this](QWidget *control, int left, int top, int width, int height, int locks) {
        anchors_->Add(control, nullptr, QRect(left, top, width, height), locks);
    };
    auto button = [this](const QString &name, const QString &caption, const QString &helpTag) {
        auto *control = new QPushButton(caption, this);
        control->setObjectName(name);
        control->setToolTip(helpTag);
        // Keeps a focused button from becoming the default, so Return and Enter stay with the
        // Close shortcuts.
        control->setAutoDefault(false);
        return control;
    };

    printButton_ = button(QStringLiteral("PushButton1"), QStringLiteral("Print"), QStringLiteral("Print contents"));
    place(printButton_, 494, 387, 80, 20, R | B);

    canvas_ = new StatGuideCanvas(this, this);
    // Takes the focus from a click, never from Tab, and shows no ring.
    canvas_->setFocusPolicy(Qt::ClickFocus);
    canvas_->setAttribute(Qt::WA_MacShowFocusRect, false);
    place(canvas_, 0, 0, 668, 375, L | T | R | B);

    scrollBar_ = new QScrollBar(Qt::Vertical, this);
    scrollBar_->setObjectName(QStringLiteral("ScrollBar1"));
    // At 8 pixels per line, value 70 gives offset -560, ten pixels lower than the -550 the wheel
    // can reach.
    scrollBar_->setRange(0, StatGuideBarMaximum);
    scrollBar_->setValue(0);
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(StatGuideBarPageStep);
    // valueChanged fires while the thumb is dragged, so the page follows the drag.
    scrollBar_->setTracking(true);
    scrollBar_->setFocusPolicy(Qt::StrongFocus);
    place(scrollBar_, 668, 0, 15, 375, T | R | B);

    backButton_ = button(QStringLiteral("PushButton3"), QStringLiteral("<"), QStringLiteral("Go back"));
    place(backButton_, 298, 387, 40, 20, R | B);

    forwardButton_ = button(QStringLiteral("PushButton2"), QStringLiteral(">"), QStringLiteral("Go forward"));
    place(forwardButton_, 344, 387, 40, 20, R | B);

    closeButton_ = button(QStringLiteral("PushButton4"), QStringLiteral("Close"), QStringLiteral("Close Stat Guide"));
    // Drawn as the default button; a plain window has none, so Return and
    // Enter reach it through shortcuts.
    closeButton_->setDefault(true);
    place(closeButton_, 586, 387, 80, 20, R | B);

    popup_ = new QComboBox(this);
    popup_->setObjectName(QStringLiteral("PopupMenu1"));
    popup_->setToolTip(QStringLiteral("Select another procedure"));
    // Item n is popup index n, the index that popupItem and the page lookups use.
    for (const QString &item : StatGuidePopupItems())
        popup_->addItem(item);
    popup_->setCurrentIndex(0);
    place(popup_, 20, 387, 156, 20, L | T);

    setTabOrder(scrollBar_, printButton_);
    setTabOrder(printButton_, canvas_);
    setTabOrder(canvas_, backButton_);
    setTabOrder(backButton_, forwardButton_);
    setTabOrder(forwardButton_, closeButton_);
    setTabOrder(closeButton_, popup_);
}

void StatGuideWindow::ConnectHandlers()
{
    connect(printButton_, &QPushButton::clicked, this, &StatGuideWindow::PushButton1_Action);
    connect(backButton_, &QPushButton::clicked, this, &StatGuideWindow::PushButton3_Action);
    connect(forwardButton_, &QPushButton::clicked, this, &StatGuideWindow::PushButton2_Action);
    connect(closeButton_, &QPushButton::clicked, this, &StatGuideWindow::PushButton4_Action);
    connect(scrollBar_, &QScrollBar::valueChanged, this, &StatGuideWindow::ScrollBar1_ValueChanged);
    // After the popup is filled, so that only the user's picks arrive.
    connect(popup_, &QComboBox::currentIndexChanged, this, &StatGuideWindow::PopupMenu1_Change);
    // Window shortcuts, so Return or Enter anywhere in the window clicks Close.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, closeButton_, &QPushButton::click);
    }
}

void StatGuideWindow::Event_Open(const StatGuideOpening &opening)
{
    // Opening starts at -4, while ShowPage starts at 0.
    YScroll = StatGuideTopOffset;
    // A log title that names no page leaves page 0 without a picture and
    // both page buttons enabled.
    if (const std::optional<int> page = StatGuideOpeningPage(opening)) {
        SBIndex = *page;
        canvas_->SetBackdrop(SB(SBIndex));
    } else {
        // No page is shown, so the popup names none.
        const QSignalBlocker quiet(popup_);
        // Blocked so that clearing the popup does not call PopupMenu1_Change.
        popup_->setCurrentIndex(-1);
    }
}

const QPixmap *StatGuideWindow::SB(int index)
{
    // Called for its side effects on the buttons and popup as well as for the picture it returns.
    const StatGuideButtons buttons = StatGuideButtonsFor(index);
    backButton_->setEnabled(buttons.back);
    forwardButton_->setEnabled(buttons.forward);
    // The popup names the page shown, however it was reached; setting it is
    // no pick of the user's.
    const QSignalBlocker quiet(popup_);
    // Page 16 shows item 14 (OLS). An index outside 0 to 26 clears the popup.
    popup_->setCurrentIndex(StatGuidePopupItemOfPage(index).value_or(-1));
    return StatGuidePicture(index);
}

void StatGuideWindow::PrintChart()
{
    // Checked before the dialog, so no dialog appears when there is nothing to print.
    const QPixmap *page = canvas_->Backdrop();
    if (!page || page->isNull())
        return;
    const int width = canvas_->width();
    QPrinter printer;
    if (!UserPrinterDialog().Ask(printer, this))
        return;
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // The painter works in points.
    const qreal scale = printer.resolution() / 72.0;
    // At 300 dots per inch the scale is about 4.17, so one painter unit is one point.
    painter.scale(scale, scale);
    DrawStatGuidePrint(painter, *page, width);
    painter.end();
}

// The page buttons and the popup land at the scroll bar's top with the page
// drawn at offset 0.
void StatGuideWindow::ShowPage(int index)
{
    // If the value changes, valueChanged sets YScroll to -4 first; the next line must follow it to
    // land at 0.
    scrollBar_->setValue(0);
    YScroll = 0;
    SBIndex = index;
    canvas_->SetBackdrop(SB(SBIndex));
}

void StatGuideWindow::PushButton1_Action()
{
    PrintChart();
}

void StatGuideWindow::PushButton3_Action()
{
    // Page 0 stays where it is; the button is disabled there anyway.
    ShowPage(SBIndex > 0 ? SBIndex - 1 : SBIndex);
}

void StatGuideWindow::PushButton2_Action()
{
    // The button is disabled on the last page.
    ShowPage(SBIndex + 1);
}

void StatGuideWindow::PushButton4_Action()
{
    close();
}

void StatGuideWindow::PopupMenu1_Change(int index)
{
    // Index 16 gives page 17. An index of -1 gives no page, which leaves the shown page in place.
    const std::optional<int> page = StatGuidePageOfPopupItem(index);
    if (!page)
        return;
    ShowPage(*page);
}

void StatGuideWindow::ScrollBar1_ValueChanged(int value)
{
    YScroll = StatGuideBarOffset(value);
    canvas_->update();
}

void StatGuideWindow::Canvas1_MouseWheel(int notches)
{
    YScroll = StatGuideWheelOffset(YScroll, notches);
    canvas_->update();
    // The bar shows where the page is without moving it to the bar's step.
    const QSignalBlocker quiet(scrollBar_);
    // Blocked because ScrollBar1_ValueChanged would snap YScroll to a multiple of 8. An offset of
    // -10 sets the bar to 1, which would otherwise redraw at -8.
    scrollBar_->setValue(StatGuideBarValueOfOffset(YScroll));
    scrollBar_->update();
}

bool StatGuideWindow::Canvas1_KeyDown(int key)
{
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        scrollBar_->setValue(StatGuideArrowBarValue(scrollBar_->value(), key == Qt::Key_Down));
    return false;
}

void StatGuideWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Unregisters only when the close went through; a refused close leaves the window findable.
    if (event->isAccepted())
        MarkWindowClosed(this);
}

StatGuideWindow *Window1Instance(const std::function<StatGuideOpening()> &readMainWindow)
{
    // An open window is returned as it is: readMainWindow is not called, and the page shown stays.
    if (auto *open = qobject_cast<StatGuideWindow *>(FindOpenWindow(StatGuideFullName)))
        return open;
    auto *window = new StatGuideWindow;
    // Without a reader, the default StatGuideOpening is used.
    window->Event_Open(readMainWindow ? readMainWindow() : StatGuideOpening{});
    return window;
}

void ShowStatGuide(const std::function<StatGuideOpening()> &readMainWindow)
{
    StatGuideWindow *window = Window1Instance(readMainWindow);
    window->show();
}

}  // namespace veltrona
