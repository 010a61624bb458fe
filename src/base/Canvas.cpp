/*
 * A widget that paints a borrowed pixmap at its origin; when it has no picture, or a null one, it
 * draws nothing.
 */
#include "base/Canvas.h"

#include <QPainter>
#include <QPixmap>

namespace veltrona {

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
