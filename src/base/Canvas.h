#pragma once

#include <QWidget>

class QPixmap;

namespace veltrona {

// A canvas: a transparent area that draws a backdrop picture at its top-left
// corner, when it has one.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent);
    // nullptr: no picture. The picture is owned by its resource accessor.
    void SetBackdrop(const QPixmap *picture);
    const QPixmap *Backdrop() const { return backdrop_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QPixmap *backdrop_ = nullptr;
};

}  // namespace veltrona
