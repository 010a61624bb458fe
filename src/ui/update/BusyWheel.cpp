/*
 * Draws a ring of Spokes lines around the widget's centre and animates it with a timer. The timer
 * advances step_ every StepMilliseconds and repaints, and it runs only between showEvent and
 * hideEvent. The wheel takes no mouse events, so clicks go to the widget beneath it.
 */
#include "ui/update/BusyWheel.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace veltrona {

namespace {

constexpr int Spokes = 12;
constexpr int StepMilliseconds = 80;

}  // namespace

BusyWheel::BusyWheel(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    turn_.setInterval(StepMilliseconds);
    connect(&turn_, &QTimer::timeout, this, [this] {
        // step_ wraps at Spokes, so it stays in 0 to 11.
        step_ = (step_ + 1) % Spokes;
        update();
    });
}

void BusyWheel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    const QColor ink = palette().color(QPalette::WindowText);
    for (int i = 0; i < Spokes; ++i) {
        // The spoke at the current step is darkest; those behind it fade.
        const int behind = (step_ - i + Spokes) % Spokes;
        QColor colour = ink;
        // Alpha falls from 1.0 at the current spoke to 1 − 0.8·11/12 ≈ 0.27 at the spoke just
        // after it.
        colour.setAlphaF(1.0 - 0.8 * behind / Spokes);
        // Pen width is a tenth of the shorter side but never below 1.5; a 16-pixel wheel gets 1.6.
        painter.setPen(QPen(colour, std::max<qreal>(1.5, side / 10.0), Qt::SolidLine, Qt::RoundCap));
        // Each spoke runs from 22% to 45% of the shorter side above the centre, and the rotate
        // after it turns the next spoke by 30 degrees.
        painter.drawLine(QPointF(0, -side * 0.22), QPointF(0, -side * 0.45));
        painter.rotate(360.0 / Spokes);
    }
}

void BusyWheel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    turn_.start();
}

void BusyWheel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    turn_.stop();
}

}  // namespace veltrona
