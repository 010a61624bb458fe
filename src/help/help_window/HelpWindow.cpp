/*
 * Builds and runs the help window. It has a fixed size and is laid out by an AnchorLayout in
 * design units: the topic list on the left, a white sheet on the right under the subject line,
 * body text, copy and print icons, count label and separator, and a top band holding the heading,
 * search field and search icon. The constructor registers the window, then lays it out, creates
 * the controls and connects the handlers; HelpWindowInstance then runs Event_Open for fonts and
 * the separator's place. Presses on the bare background drive the splitter, which moves controls
 * by rewriting their layout rectangles. Event filters route the search field's keys, the list's
 * key releases and the body text's mouse events to the handlers.
 */
#include "help/help_window/HelpWindow.h"

#include "base/AnchorLayout.h"
#include "base/ResourcePictures.h"
#include "base/SharedState.h"
#include "base/WindowRegistry.h"
#include "help/help_window/HelpSplitter.h"
#include "output/ReportFormat.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace veltrona {

namespace {

// The name the window is registered under and looked up by in HelpWindowInstance.
const QString HelpWindowFullName = QStringLiteral("Help1.Help1");

// Short names for the layout's lock flags, combined per control in the Place calls.
constexpr int L = AnchorLayout::LockLeft;
constexpr int T = AnchorLayout::LockTop;
constexpr int R = AnchorLayout::LockRight;
constexpr int B = AnchorLayout::LockBottom;

// The window is fixed at this size, and every rectangle given to the layout is in these units.
constexpr int DesignWidth = 739;
constexpr int DesignHeight = 453;

// Grey is for the heading and count label, and gold marks the selected row of the topic list.
const QColor Grey(0x51, 0x51, 0x51);
const QColor Gold(0xFF, 0xD7, 0x00);

// The layout is drawn in 72-per-inch units, where a point of text is one
// pixel, as in the main window.
QFont SizedFont(QFont font, int size)
{
    // A size of zero or less leaves the font's own size untouched.
    if (size > 0)
        font.setPixelSize(size);
    return font;
}

// A font by the name the window's code gives: "system" is the platform's own
// font; a Courier face asks for a fixed pitch so that a missing face falls
// back to a monospaced one.
QFont NamedFont(const QString &name, int size)
{
    if (name.compare(QStringLiteral("system"), Qt::CaseInsensitive) == 0)
        return SizedFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont), size);
    QFont font(name);
    // Matches any face whose name begins with "courier" in any case, such as "Courier New".
    if (name.startsWith(QStringLiteral("courier"), Qt::CaseInsensitive)) {
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
    }
    return SizedFont(font, size);
}

void Colour(QWidget *control, QPalette::ColorRole role, const QColor &colour)
{
    // The palette is copied, one role is changed and the copy is set back, so the control's other
    // roles stay as they were.
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

QLabel *PlainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Plain text format keeps markup-like text from being shown as rich text, and the label's text
    // cannot be selected.
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

// Paints the topic list's cells: the selected row gold, the others white,
// the text black on both, a bold title kept bold.
class TopicListDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell(option);
        // initStyleOption fills in the item's text and font, so a title made bold by the search is
        // drawn bold.
        initStyleOption(&cell, index);
        // The background is filled here, and then the selected and focus states are cleared, so
        // the style draws neither its own highlight nor a focus frame over the gold.
        painter->fillRect(cell.rect, (cell.state & QStyle::State_Selected) ? Gold : QColor(Qt::white));
        cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        cell.backgroundBrush = Qt::NoBrush;
        cell.palette.setColor(QPalette::Text, Qt::black);
        cell.palette.setColor(QPalette::HighlightedText, Qt::black);
        const QWidget *view = cell.widget;
        // Draws with the view's style, or the application's style when the option names no widget.
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);
    }
};

}  // namespace

// index picks which icon button this is for the window's IconButton handlers; all three buttons
// share one object name.
HelpIconButton::HelpIconButton(int index, HelpWindow *window, QWidget *parent)
    : Canvas(parent), index_(index), window_(window)
{
    setObjectName(QStringLiteral("Canvas1"));
}

void HelpIconButton::enterEvent(QEnterEvent *event)
{
    // The window sees the enter before the canvas's own handling.
    window_->IconButton_MouseEnter(this);
    Canvas::enterEvent(event);
}

void HelpIconButton::leaveEvent(QEvent *event)
{
    window_->IconButton_MouseExit(this);
    Canvas::leaveEvent(event);
}

void HelpIconButton::mousePressEvent(QMouseEvent *event)
{
    // Accepted, so the release comes back here.
    if (window_->IconButton_MouseDown(this))
        event->accept();
    else
        Canvas::mousePressEvent(event);
}

void HelpIconButton::mouseReleaseEvent(QMouseEvent *)
{
    // The release goes only to the window's handler; the canvas's own release handling is not
    // called.
    window_->IconButton_MouseUp(this);
}

HelpWindow::HelpWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint)
{
    // Open from here on: accessor calls made while the window is built find it.
    RegisterOpenWindow(this, HelpWindowFullName);
    // Closing destroys the window, and the destructor marks it closed, so the next
    // HelpWindowInstance call builds a new one.
    setObjectName(QStringLiteral("Help1"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Layout must come first because it creates anchors_, which every Place call in CreateControls
    // uses; the handlers need the controls to exist.
    Layout();
    CreateControls();
    ConnectHandlers();
}

HelpWindow::~HelpWindow()
{
    // Also marks the window closed when it is deleted without a close event.
    MarkWindowClosed(this);
}

void HelpWindow::Layout()
{
    setWindowTitle(QStringLiteral("Veltrona Help"));
    // The user cannot resize the window.
    setFixedSize(DesignWidth, DesignHeight);
    // The background is filled white so that gaps between controls show white.
    setAutoFillBackground(true);
    Colour(this, QPalette::Window, Qt::white);
    // Moves with no button down reach the window for the splitter cursor.
    setMouseTracking(true);
    // Centred on the screen of the window in front.
    QWidget *front = QApplication::activeWindow();
    // When no window is active the primary screen is used; the window's top-left is set to the
    // centre minus half the design size, that is 369 and 226.
    if (QScreen *screen = front ? front->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(DesignWidth / 2, DesignHeight / 2));
    // Takes the design size as its reference frame for the rectangles that Place adds.
    anchors_ = new AnchorLayout(this, QSize(DesignWidth, DesignHeight));
}

void HelpWindow::Place(QWidget *control, QWidget *layoutParent, int left, int top, int width, int height,
                       int locks)
{
    // Hands the control to the layout with its design rectangle and its lock flags.
    anchors_->Add(control, layoutParent, QRect(left, top, width, height), locks);
}

void HelpWindow::CreateControls()
{
    // 1: the white sheet behind the text side; the window's own mouse events
    // (the splitter) pass through it.
    sheet_ = new QWidget(this);
    // Created first, so controls made later are drawn above it.
    sheet_->setObjectName(QStringLiteral("Rectangle2"));
    sheet_->setAutoFillBackground(true);
    Colour(sheet_, QPalette::Window, Qt::white);
    sheet_->setAttribute(Qt::WA_TransparentForMouseEvents);
    Place(sheet_, nullptr, 194, 43, 545, 410, L | T | R | B);

    // 2: Close.
    closeButton_ = new QPushButton(QStringLiteral("Close"), this);
    closeButton_->setObjectName(QStringLiteral("HelpButton2"));
    // Neither default nor auto-default, so it is never made the default button.
    closeButton_->setAutoDefault(false);
    closeButton_->setDefault(false);
    Place(closeButton_, nullptr, 648, 421, 74, 22, R | B);

    // 3: the body text.
    bodyText_ = new QPlainTextEdit(this);
    bodyText_->setObjectName(QStringLiteral("HelpText1"));
    // Starts in the system font at 14; Event_Open swaps the face to Courier and keeps this size.
    bodyText_->setFont(NamedFont(QStringLiteral("system"), 14));
    bodyText_->setFrameShape(QFrame::NoFrame);
    // No focus rectangle is drawn around the body on macOS.
    bodyText_->setAttribute(Qt::WA_MacShowFocusRect, false);
    bodyText_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bodyText_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    bodyText_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab moves the focus on instead of inserting a tab character.
    bodyText_->setTabChangesFocus(true);
    {
        QPalette palette = bodyText_->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        // The selection is hidden while the window is inactive.
        palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
        bodyText_->setPalette(palette);
    }
    // The viewport tracks the mouse, so moves with no button down reach the event filter, which
    // sets the finger pointer.
    bodyText_->viewport()->setMouseTracking(true);
    Place(bodyText_, nullptr, 216, 111, 504, 298, L | T | R | B);

    // 4: the topic list: five cells a row, only the list title shown; the
    // body lies in column 4.
    topicList_ = new QTableWidget(0, HelpFieldCount, this);
    topicList_->setObjectName(QStringLiteral("HelpList1"));
    topicList_->setItemDelegate(new TopicListDelegate(topicList_));
    topicList_->setHorizontalHeaderLabels({QString(), QStringLiteral("Topic"), QStringLiteral("Category"),
                                           QStringLiteral("Subject"), QString()});
    QHeaderView *header = topicList_->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(HelpListTitle, QHeaderView::Stretch);
    // A click on the heading never sorts or selects.
    header->setSectionsClickable(false);
    for (int column : {HelpSortKey, HelpCategory, HelpSubject, HelpBody})
        topicList_->setColumnHidden(column, true);
    topicList_->verticalHeader()->hide();
    // Row heights are fixed; Event_Open sets them from the shared grid row height.
    topicList_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The view never sorts by itself, so rows stay in the order they are put in.
    topicList_->setSortingEnabled(false);
    topicList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    topicList_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    topicList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    topicList_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited, and rows cannot be dragged.
    topicList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    topicList_->setDragEnabled(false);
    topicList_->setAttribute(Qt::WA_MacShowFocusRect, false);
    Place(topicList_, nullptr, 0, 42, 193, 411, L | T | B);

    // 5: the top band, holding 6 to 8.
    topBand_ = new Canvas(this);
    topBand_->setObjectName(QStringLiteral("Rectangle1"));
    // The band never takes the keyboard focus.
    topBand_->setFocusPolicy(Qt::NoFocus);
    Place(topBand_, nullptr, 0, 0, 739, 42, L | T | R);

    // 6: the heading.
    heading_ = PlainLabel(QStringLiteral("Veltrona Help"), topBand_);
    heading_->setObjectName(QStringLiteral("HelpLabel1"));
    // The heading is 20 units high, centred and grey.
    heading_->setFont(SizedFont(heading_->font(), 20));
    heading_->setAlignment(Qt::AlignCenter);
    Colour(heading_, QPalette::WindowText, Grey);
    Place(heading_, topBand_, 207, 6, 516, 28, L | T | R);

    // 7: the search field.
    searchField_ = new QLineEdit(topBand_);
    searchField_->setObjectName(QStringLiteral("HelpSearch"));
    searchField_->setFont(SizedFont(searchField_->font(), 13));
    searchField_->setFrame(true);
    {
        QPalette palette = searchField_->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        searchField_->setPalette(palette);
    }
    // Locked left and bottom inside the top band.
    Place(searchField_, topBand_, 12, 9, 143, 21, L | B);

    // 8, 10, 11: the icon buttons, made in the order 2, 0, 1. The copy and
    // print buttons stay at the window's top right whatever the splitter
    // does to the subject line beside them.
    auto makeIcon = [this](int index, QWidget *parent) {
        auto *button = new HelpIconButton(index, this, parent);
        // The copy button takes the focus only by a click; the search and print buttons also take
        // it by Tab.
        button->setFocusPolicy(index == HelpCopyIcon ? Qt::ClickFocus : Qt::StrongFocus);
        // iconButtons_ is indexed by the icon constants, so later code reaches each button by its
        // name.
        iconButtons_[index] = button;
        return button;
    };
    // The search icon sits in the top band, just right of the search field.
    makeIcon(HelpSearchIcon, topBand_)->SetBackdrop(SearchPicture());
    Place(iconButtons_[HelpSearchIcon], topBand_, 167, 9, 21, 17, L | B);

    // 9: the subject line.
    subjectLine_ = PlainLabel(QStringLiteral("Untitled"), this);
    subjectLine_->setObjectName(QStringLiteral("HelpText2"));
    subjectLine_->setFont(SizedFont(subjectLine_->font(), 18));
    // The subject wraps onto a second line, top-left aligned, in the same blue as links.
    subjectLine_->setWordWrap(true);
    subjectLine_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Colour(subjectLine_, QPalette::WindowText, QColor(0, 0, 255));
    Place(subjectLine_, nullptr, 219, 60, 520, 30, L | T | R);

    makeIcon(HelpCopyIcon, this)->SetBackdrop(Copy16Picture());
    // The copy and print icons are children of the window itself and locked top and right, so the
    // splitter never moves them.
    Place(iconButtons_[HelpCopyIcon], nullptr, 680, 62, 21, 17, T | R);
    makeIcon(HelpPrintIcon, this)->SetBackdrop(Printer16Picture());
    Place(iconButtons_[HelpPrintIcon], nullptr, 705, 62, 21, 17, T | R);

    // 12: the count label.
    countLabel_ = PlainLabel(QStringLiteral("Untitled"), this);
    countLabel_->setObjectName(QStringLiteral("Label1"));
    countLabel_->setFont(SizedFont(countLabel_->font(), 14));
    Colour(countLabel_, QPalette::WindowText, Grey);
    // Locked only at the bottom; the splitter sets its left edge.
    Place(countLabel_, nullptr, 219, 421, 145, 23, B);

    // 13: the separator under the body; Event_Open places it.
    separator_ = new QFrame(this);
    separator_->setObjectName(QStringLiteral("Separator1"));
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    // Spans the text side, 4 high.
    Place(separator_, nullptr, 205, 95, 532, 4, L | R | B);
}

void HelpWindow::ConnectHandlers()
{
    // List clicks and selection changes go to the topic handlers; keys and body mouse events come
    // through eventFilter.
    connect(closeButton_, &QPushButton::clicked, this, &HelpWindow::CloseButton_Action);
    connect(topicList_, &QTableWidget::cellClicked, this, &HelpWindow::TopicList_CellClick);
    connect(topicList_, &QTableWidget::itemSelectionChanged, this, &HelpWindow::TopicList_Change);
    topicList_->installEventFilter(this);
    searchField_->installEventFilter(this);
    bodyText_->viewport()->installEventFilter(this);
}

void HelpWindow::Event_Open()
{
    // Uses Courier when it is installed, otherwise Courier New.
    const QString courier =
        FontAvailable(QStringLiteral("Courier")) ? QStringLiteral("Courier") : QStringLiteral("Courier New");
    // A size of 0 keeps the body's current size, 14 from CreateControls; the subject line also
    // keeps its size and only changes face.
    SetTextFonts(courier, 0);
    // The heading and subject are set again to their design sizes of 20 and 18.
    heading_->setFont(SizedFont(heading_->font(), 20));
    subjectLine_->setFont(SizedFont(subjectLine_->font(), 18));
    iconButtons_[HelpCopyIcon]->update();
    const QRect label = anchors_->ContentRect(countLabel_);
    const QRect separator = anchors_->ContentRect(separator_);
    // Moves the separator to 11 above the count label's top: with the label at 421, the
    // separator's top becomes 410.
    anchors_->SetContentRect(separator_, QRect(separator.left(), label.top() - 11, separator.width(),
                                               separator.height()));
    // The splitter mark is put 2 past the list's width; for a list 193 wide, that gives 195.
    PlaceSeparator(topicList_->width() + SplitterMarkOffset);
    // Each row is one more than the shared grid row height.
    topicList_->verticalHeader()->setDefaultSectionSize(Shared().GridRowHeight + 1);
}

void HelpWindow::SetTextFonts(const QString &fontName, int bodySize)
{
    // A bodySize of zero or less keeps the body's current pixel size.
    const int body = bodySize > 0 ? bodySize : bodyText_->font().pixelSize();
    bodyText_->setFont(NamedFont(fontName, body));
    subjectLine_->setFont(NamedFont(fontName, subjectLine_->font().pixelSize()));
}

void HelpWindow::PlaceSeparator(int splitterMark)
{
    const int listWidth = topicList_->width();
    const QRect separator = anchors_->ContentRect(separator_);
    // The separator runs from the list's right edge to the window's right edge, keeping its top
    // and height; RightAlign then feeds the cursor test.
    anchors_->SetContentRect(separator_, QRect(listWidth, separator.top(), width() - listWidth, separator.height()));
    RightAlign = splitterMark;
}

void HelpWindow::SetPlace(QWidget *control, int left, int width)
{
    const QRect place = anchors_->ContentRect(control);
    // Only the left edge and width change; the top and height stay as they are in the layout.
    anchors_->SetContentRect(control, QRect(left, place.top(), width, place.height()));
}

bool HelpWindow::Event_MouseDown(int x, int)
{
    // StartX is the reference SplitterStep measures the 2-unit minimum move against; returning
    // true lets the window take the press.
    StartX = x;
    return true;
}

void HelpWindow::Event_MouseDrag(int x, int)
{
    // Uses the layout's rectangles, not the widgets' geometry, so the step works in design units.
    const QRect list = anchors_->ContentRect(topicList_);
    const std::optional<SplitterPlaces> step =
        SplitterStep(x, StartX, list.left(), anchors_->ContentRect(bodyText_).left(), width());
    if (!step)
        return;
    SetPlace(topicList_, list.left(), step->listWidth);
    SetPlace(bodyText_, step->textLeft, step->textWidth);
    SetPlace(subjectLine_, step->textLeft, step->textWidth);
    // The count label follows the text's left edge but keeps its width.
    SetPlace(countLabel_, step->textLeft, anchors_->ContentRect(countLabel_).width());
    SetPlace(separator_, step->separatorLeft, step->separatorWidth);
    RightAlign = step->splitterMark;
    // RightAlign feeds the cursor test in Event_MouseMove; XWidth keeps the width right of the
    // pointer.
    XWidth = step->widthRightOfPointer;
    // The white sheet moves with the separator.
    SetPlace(sheet_, step->separatorLeft, step->separatorWidth);
}

void HelpWindow::Event_MouseUp(int x, int)
{
    // StartX is set to the release's x, the normal cursor is restored and the search icon is
    // repainted.
    StartX = x;
    unsetCursor();
    iconButtons_[HelpSearchIcon]->update();
}

void HelpWindow::Event_MouseMove(int x, int)
{
    const QRect list = anchors_->ContentRect(topicList_);
    // With the list's right edge at 193 and the mark at 195, the splitter cursor shows for x from
    // 194 to 200.
    if (ShowsSplitterCursor(x, list.left() + list.width(), RightAlign))
        setCursor(Qt::SplitHCursor);
    else
        unsetCursor();
}

void HelpWindow::Event_Resizing()
{
    // The mark is put at the list's width here, and Event_Resized then moves it 2 further.
    PlaceSeparator(topicList_->width());
}

void HelpWindow::Event_Resized()
{
    PlaceSeparator(topicList_->width() + SplitterMarkOffset);
}

void HelpWindow::mousePressEvent(QMouseEvent *event)
{
    // Presses that a control let through (a label's, a separator's) are not
    // the window's: only those over its bare background and the sheet are.
    const QPoint at = event->position().toPoint();
    // childAt skips the mouse-transparent sheet, so a press over the sheet counts as the window's;
    // pressOnWindow_ then decides whether later moves drag the splitter.
    pressOnWindow_ = !childAt(at) && Event_MouseDown(at.x(), at.y());
    if (pressOnWindow_)
        event->accept();
    else
        event->ignore();
}

void HelpWindow::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // A move with no button only updates the cursor; a move with a button drags only after a press
    // on the window.
    if (event->buttons() == Qt::NoButton)
        Event_MouseMove(at.x(), at.y());
    else if (pressOnWindow_)
        Event_MouseDrag(at.x(), at.y());
}

void HelpWindow::mouseReleaseEvent(QMouseEvent *event)
{
    // A release that did not follow a window press goes to the base handler.
    if (!pressOnWindow_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pressOnWindow_ = false;
    const QPoint at = event->position().toPoint();
    Event_MouseUp(at.x(), at.y());
}

void HelpWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Qt reports a finished size only.
    Event_Resizing();
    // Both run on every resize, so the mark ends up 2 past the list's width.
    Event_Resized();
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // The window is marked closed only when the close was accepted.
    if (event->isAccepted())
        MarkWindowClosed(this);
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == searchField_) {
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool down = type == QEvent::KeyPress;
            // Qt has no query of the keyboard's state: the field keeps track
            // of Return and keypad Enter itself.
            if (key->key() == Qt::Key_Return && !key->isAutoRepeat())
                returnHeld_ = down;
            else if (key->key() == Qt::Key_Enter && !key->isAutoRepeat())
                enterHeld_ = down;
            // When SearchField_KeyDown reports handling a key press, the field never receives it.
            if (down && SearchField_KeyDown())
                return true;
        } else if (type == QEvent::FocusOut) {
            // The held flags are cleared on focus loss, because a key release after that would not
            // reach this filter.
            returnHeld_ = enterHeld_ = false;
        }
    } else if (watched == topicList_) {
        // The list still gets its key release after TopicList_KeyUp runs.
        if (type == QEvent::KeyRelease)
            TopicList_KeyUp();
    } else if (watched == bodyText_->viewport()) {
        if (type == QEvent::MouseButtonPress) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            // The handler's result decides whether the text edit gets the press;
            // BodyText_MouseDown returns false, so the caret still moves after the link is opened.
            return BodyText_MouseDown(at.x(), at.y());
        }
        // Only moves with no button down reach BodyText_MouseMove; dragged selections are left
        // alone.
        if (type == QEvent::MouseMove && static_cast<QMouseEvent *>(event)->buttons() == Qt::NoButton) {
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            BodyText_MouseMove(at.x(), at.y());
        } else if (type == QEvent::Leave) {
            BodyText_MouseExit();
        }
    }
    // Events not stopped above continue to their target.
    return QWidget::eventFilter(watched, event);
}

HelpWindow *HelpWindowInstance()
{
    // An open window is reused as it is; only a newly built one runs Event_Open.
    if (auto *open = qobject_cast<HelpWindow *>(FindOpenWindow(HelpWindowFullName)))
        return open;
    auto *window = new HelpWindow;
    window->Event_Open();
    return window;
}

}  // namespace veltrona
