#pragma once

#include "base/Canvas.h"
#include "help/help_window/HelpRecords.h"

#include <QList>
#include <QWidget>

#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QTableWidget;
class QTextCharFormat;

namespace veltrona {

class AnchorLayout;
class HelpWindow;

// A member of the window's icon-button array (Canvas1): 0 copy, 1 print,
// 2 search. It hands the pointer's arrival, presses, releases and departure
// to the window's handlers, which set its picture.
class HelpIconButton : public Canvas
{
    Q_OBJECT
public:
    HelpIconButton(int index, HelpWindow *window, QWidget *parent);
    int Index() const { return index_; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int index_;
    HelpWindow *window_;
};

enum HelpIconIndex : int { HelpCopyIcon = 0, HelpPrintIcon = 1, HelpSearchIcon = 2 };

// The help and glossary window (Help1): the topic list on the left, the
// record shown on the right (subject line over the body text), a band with
// the search field, search button and heading across the top, copy and print
// buttons beside the subject line, the count label and Close at the foot, and
// a splitter between list and text that the user drags on the window itself.
// Its content is 739 x 453; it is made hidden by HelpWindowInstance and
// shown by its callers; closing it ends it. Each control's objectName is its
// name in the design, given after the accessor where it differs.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    HelpWindow();
    ~HelpWindow() override;

    // Window properties, in window coordinates.
    int StartX = 0;      // x of the last press on the window, then of its release
    int XWidth = 0;      // window width minus the x of the last splitter step
    int RightAlign = 0;  // splitter mark: list width + 2 (list width while resizing)

    QWidget *Sheet() const { return sheet_; }                   // Rectangle2
    QPushButton *CloseButton() const { return closeButton_; }   // HelpButton2
    QPlainTextEdit *BodyText() const { return bodyText_; }      // HelpText1
    QTableWidget *TopicList() const { return topicList_; }      // HelpList1
    Canvas *TopBand() const { return topBand_; }                // Rectangle1
    QLabel *Heading() const { return heading_; }                // HelpLabel1
    QLineEdit *SearchField() const { return searchField_; }     // HelpSearch
    HelpIconButton *IconButton(int index) const { return iconButtons_.at(index); }  // Canvas1
    QLabel *SubjectLine() const { return subjectLine_; }        // HelpText2
    QLabel *CountLabel() const { return countLabel_; }          // Label1
    QFrame *Separator() const { return separator_; }            // Separator1
    AnchorLayout *Anchors() const { return anchors_; }

    // The window's own events; HelpWindowInstance runs Event_Open once,
    // right after building the window.
    void Event_Open();
    bool Event_MouseDown(int x, int y);
    void Event_MouseDrag(int x, int y);
    void Event_MouseUp(int x, int y);
    void Event_MouseMove(int x, int y);
    void Event_Resizing();
    void Event_Resized();

    // The topic list's rows: the five cells of each and the bold of its title.
    QList<HelpRow> Rows() const;
    // Replaces every row; no row is selected afterwards.
    void SetRows(const QList<HelpRow> &rows);
    int RowCount() const;
    QString Cell(int row, int field) const;
    int SelectedRow() const;  // -1: none

    // The body and subject of a row into the two texts, the body as plain
    // text without any styling.
    void ShowRecord(int row);
    // The first row's record, or empty texts when there are no rows; and
    // with selectRow that row selected (which styles its links).
    void ShowFirstRow(bool selectRow);
    // Loaders' dressing: the text fonts by name ("system", "courier" ...).
    void SetTextFonts(const QString &fontName, int bodySize);

    // Control handlers.
    void CloseButton_Action();
    void TopicList_CellClick(int row, int column);
    void TopicList_KeyUp();
    void TopicList_Change();
    bool SearchField_KeyDown();
    void IconButton_MouseEnter(HelpIconButton *button);
    bool IconButton_MouseDown(HelpIconButton *button);
    void IconButton_MouseUp(HelpIconButton *button);
    void IconButton_MouseExit(HelpIconButton *button);
    bool BodyText_MouseDown(int x, int y);
    void BodyText_MouseMove(int x, int y);
    void BodyText_MouseExit();

    // The links of the body text. StyleLinks (Hyperlink01) gives the link
    // style to every address around an occurrence of marker and leaves the
    // selection at start 1, length 1; OpenLinkAt (Hyperlink1) opens the link
    // around a caret position.
    void StyleLinks(const QString &marker);
    void OpenLinkAt(int position);
    // Whether the selection has the link style: a selection by its first
    // character, a caret by the character before it (none at the start).
    bool SelectionHasLinkStyle() const;

    // The subject, two platform line ends and the body: what copy and print
    // take.
    QString TopicText() const;
    // The copy and print buttons' commands.
    void CopyTopic();
    void PrintTopic();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void ConnectHandlers();
    void Place(QWidget *control, QWidget *layoutParent, int left, int top, int width, int height, int locks);
    void SetPlace(QWidget *control, int left, int width);
    void SetIconPicture(HelpIconButton *button, int state);
    void StyleShownLinks();
    void SetBodyPointer(Qt::CursorShape shape);
    bool BodyPointerIsFinger() const;
    void PlaceSeparator(int splitterMark);

    AnchorLayout *anchors_ = nullptr;
    QWidget *sheet_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    QPlainTextEdit *bodyText_ = nullptr;
    QTableWidget *topicList_ = nullptr;
    Canvas *topBand_ = nullptr;
    QLabel *heading_ = nullptr;
    QLineEdit *searchField_ = nullptr;
    std::array<HelpIconButton *, 3> iconButtons_{};
    QLabel *subjectLine_ = nullptr;
    QLabel *countLabel_ = nullptr;
    QFrame *separator_ = nullptr;

    bool pressOnWindow_ = false;  // a press on the window itself is under way
    bool returnHeld_ = false;     // Return is down in the search field
    bool enterHeld_ = false;      // keypad Enter is down in the search field
};

// The open help window, or a new hidden one when none is open.
HelpWindow *HelpWindowInstance();

// Draws text on printer at 10 points from x 50, the first baseline at y 50,
// lines wrapped at 500 points plus the font's ascent; lines that would pass
// a bottom margin of 50 points go on to further pages laid out alike. False
// when the printer could not be started.
bool PrintHelpText(QPrinter &printer, const QString &text);

}  // namespace veltrona
