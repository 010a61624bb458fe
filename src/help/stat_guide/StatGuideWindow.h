#pragma once

#include "base/Canvas.h"
#include "help/stat_guide/StatGuidePages.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QPainter;
class QPixmap;
class QPushButton;
class QScrollBar;

namespace veltrona {

class AnchorLayout;
class StatGuideWindow;

// Canvas1: draws the page at the window's scroll offset and hands wheel
// turns and arrow keys to the window.
class StatGuideCanvas : public Canvas
{
    Q_OBJECT
public:
    StatGuideCanvas(StatGuideWindow *window, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    StatGuideWindow *window_;
};

// The Stat Guide window (Window1): one interpretation page at a time on a
// scrolling canvas, with Print, back and forward, a popup of the procedures
// and tools that have a page, and Close. Its content is 686 x 419 and
// resizable; the buttons follow the bottom-right corner. Each control's
// objectName is its name in the design, given after the accessor.
class StatGuideWindow : public QWidget
{
    Q_OBJECT
public:
    StatGuideWindow();
    ~StatGuideWindow() override;

    int XScroll = 0;  // horizontal drawing offset of the page; stays 0
    int YScroll = 0;  // vertical drawing offset of the page
    int SBIndex = 0;  // the page shown, 0 to 26

    QPushButton *PrintButton() const { return printButton_; }     // PushButton1
    StatGuideCanvas *PageCanvas() const { return canvas_; }       // Canvas1
    QScrollBar *ScrollBar() const { return scrollBar_; }          // ScrollBar1
    QPushButton *BackButton() const { return backButton_; }       // PushButton3
    QPushButton *ForwardButton() const { return forwardButton_; } // PushButton2
    QPushButton *CloseButton() const { return closeButton_; }     // PushButton4
    QComboBox *PagePopup() const { return popup_; }               // PopupMenu1
    AnchorLayout *Anchors() const { return anchors_; }

    // Chooses the first page from what the main window shows; run once,
    // right after the window is built.
    void Event_Open(const StatGuideOpening &opening);

    // The picture of a page (nullptr outside 0 to 26 or when its file is
    // missing), after enabling the page buttons for it.
    const QPixmap *SB(int index);
    // The top of the page shown at half size on one printed page. A page
    // without a picture prints nothing and asks nothing.
    void PrintChart();

    void PushButton1_Action();
    void PushButton3_Action();
    void PushButton2_Action();
    void PushButton4_Action();
    void PopupMenu1_Change(int index);
    void ScrollBar1_ValueChanged(int value);
    // notches: positive scrolls down.
    void Canvas1_MouseWheel(int notches);
    // True when the key was dealt with (never: arrow keys go on to others).
    bool Canvas1_KeyDown(int key);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void ConnectHandlers();
    void ShowPage(int index);

    AnchorLayout *anchors_ = nullptr;
    QPushButton *printButton_ = nullptr;
    StatGuideCanvas *canvas_ = nullptr;
    QScrollBar *scrollBar_ = nullptr;
    QPushButton *backButton_ = nullptr;
    QPushButton *forwardButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    QComboBox *popup_ = nullptr;
};

// The picture file of a page through its resource accessor; nullptr outside
// 0 to 26 or when the file is missing.
const QPixmap *StatGuidePicture(int page);

// Draws the top canvasWidth x 900 pixels of page into the rectangle at
// (50, 50) points, half as wide (cut to whole points) and 450 high.
// painter works in points.
void DrawStatGuidePrint(QPainter &painter, const QPixmap &page, int canvasWidth);

// The open Stat Guide, or a new one (shown by the caller) whose first page
// comes from readMainWindow, called only then.
StatGuideWindow *Window1Instance(const std::function<StatGuideOpening()> &readMainWindow);
// Window1Instance, shown.
void ShowStatGuide(const std::function<StatGuideOpening()> &readMainWindow);

}  // namespace veltrona
