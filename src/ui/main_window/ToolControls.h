#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

class QKeyEvent;

namespace veltrona {

class MainWindow;

// The key of a key event as text, as the key handlers compare it: the typed
// character, or for the editing keys the control character that stands for
// them (Return 13, Enter 3, Tab 9, Backspace 8, Escape 27, Delete 127, the
// arrows left 28, right 29, up 30 and down 31).
QString KeyText(const QKeyEvent *event);

// A member of the ToolTxt1 control array: a text field that knows its index
// and hands its key releases and text changes to the window's handlers.
class DecisionToolTextField : public QLineEdit
{
    Q_OBJECT
public:
    DecisionToolTextField(int index, QWidget *parent);
    int Index() const { return index_; }
    // Starts handing events to the window's handlers (after building).
    void AttachHandlers(MainWindow *window);

protected:
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    int index_;
    MainWindow *window_ = nullptr;
};

// A member of the ToolLab1 control array: a label that knows its index and
// hands key and mouse presses to the window's handlers, whose answer tells
// whether the press was consumed.
class DecisionToolCaption : public QLabel
{
    Q_OBJECT
public:
    DecisionToolCaption(int index, QWidget *parent);
    int Index() const { return index_; }
    void AttachHandlers(MainWindow *window);
    // The answer of the window's handler to the last press handed on.
    bool LastPressHandled() const { return lastPressHandled_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int index_;
    MainWindow *window_ = nullptr;
    bool lastPressHandled_ = false;
};

}  // namespace veltrona
