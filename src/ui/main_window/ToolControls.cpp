#include "ui/main_window/ToolControls.h"

#include "ui/main_window/MainWindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace veltrona {

QString KeyText(const QKeyEvent *event)
{
    switch (event->key()) {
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
    default: return event->text();
    }
}

ToolTxt1Element::ToolTxt1Element(int index, QWidget *parent)
    : QLineEdit(parent), index_(index)
{
    setObjectName(QStringLiteral("ToolTxt1"));
}

void ToolTxt1Element::AttachHandlers(MainWindow *window)
{
    window_ = window;
    connect(this, &QLineEdit::textChanged, window, [this] {
        if (window_)
            window_->ToolTxt1_TextChange(this);
    });
}

void ToolTxt1Element::keyReleaseEvent(QKeyEvent *event)
{
    QLineEdit::keyReleaseEvent(event);
    if (window_)
        window_->ToolTxt1_KeyUp(this, KeyText(event));
}

ToolLab1Element::ToolLab1Element(int index, QWidget *parent)
    : QLabel(parent), index_(index)
{
    setObjectName(QStringLiteral("ToolLab1"));
}

void ToolLab1Element::AttachHandlers(MainWindow *window)
{
    window_ = window;
}

void ToolLab1Element::keyPressEvent(QKeyEvent *event)
{
    lastPressHandled_ = window_ && window_->ToolLab1_KeyDown(this, KeyText(event));
    if (lastPressHandled_)
        event->accept();
    else
        QLabel::keyPressEvent(event);
}

void ToolLab1Element::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    lastPressHandled_ = window_ && window_->ToolLab1_MouseDown(this, at.x(), at.y());
    if (lastPressHandled_)
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

Canvas::Canvas(QWidget *parent)
    : QWidget(parent)
{
}

void Canvas::SetBackdrop(const QPixmap *picture)
{
    backdrop_ = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent *)
{
    if (!backdrop_ || backdrop_->isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *backdrop_);
}

}  // namespace veltrona
