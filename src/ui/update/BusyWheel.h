#pragma once

#include <QTimer>
#include <QWidget>

// A small turning wheel that says "working" while it is shown: a ring of
// spokes whose bright spoke goes round. It turns only while visible.

namespace veltrona {

class BusyWheel : public QWidget
{
    Q_OBJECT
public:
    explicit BusyWheel(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QTimer turn_;
    int step_ = 0;
};

}  // namespace veltrona
