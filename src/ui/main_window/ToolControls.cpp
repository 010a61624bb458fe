/*
 * Gives the ToolTxt1 text fields and the ToolLab1 captions their event hooks: each control hands
 * its events to the main window's handlers, with keys turned into text by KeyText. Nothing reaches
 * the window until AttachHandlers has stored it, so events that come earlier take only the
 * widgets' own path.
 */
#include "ui/main_window/ToolControls.h"

#include "ui/main_window/MainWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace veltrona {

QString KeyText(const QKeyEvent *event)
{
    switch (event->key()) {
    // Return and keypad Enter give different characters, so the handlers can tell them apart.
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(3));
    case Qt::Key_Tab: return QString(QChar(9));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    // Any other key gives the event's own text, which can be empty.
    default: return event->text();
    }
}

DecisionToolTextField::DecisionToolTextField(int index, QWidget *parent)
    : QLineEdit(parent), index_(index)
{
    setObjectName(QStringLiteral("ToolTxt1"));
}

void DecisionToolTextField::AttachHandlers(MainWindow *window)
{
    window_ = window;
    // The window is the connection's context, so the connection ends when the window is destroyed;
    // the field passes itself so the handler can read its index.
    connect(this, &QLineEdit::textChanged, window, [this] {
        if (window_)
            window_->DecisionToolText_TextChange(this);
    });
}

void DecisionToolTextField::keyReleaseEvent(QKeyEvent *event)
{
    // The base handler runs first, and the window's handler comes after it.
    QLineEdit::keyReleaseEvent(event);
    if (window_)
        window_->DecisionToolText_KeyUp(this, KeyText(event));
}

DecisionToolCaption::DecisionToolCaption(int index, QWidget *parent)
    : QLabel(parent), index_(index)
{
    setObjectName(QStringLiteral("ToolLab1"));
}

void DecisionToolCaption::AttachHandlers(MainWindow *window)
{
    window_ = window;
}

void DecisionToolCaption::keyPressEvent(QKeyEvent *event)
{
    // With no window attached, the press counts as unhandled and goes on to QLabel.
    lastPressHandled_ = window_ && window_->DecisionToolLabel_KeyDown(this, KeyText(event));
    if (lastPressHandled_)
        event->accept();
    else
        QLabel::keyPressEvent(event);
}

void DecisionToolCaption::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    // The position is relative to the caption and rounded to whole pixels.
    lastPressHandled_ = window_ && window_->DecisionToolLabel_MouseDown(this, at.x(), at.y());
    if (lastPressHandled_)
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

}  // namespace veltrona
