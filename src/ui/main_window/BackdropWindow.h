#pragma once

#include <QString>
#include <QWidget>

class QPixmap;

// A small window of fixed size with a picture behind its controls and the
// close button as its only title-bar button. It has one open instance,
// registered under its class full name from the start of its construction
// until it closes, and closing destroys it.

namespace veltrona {

class BackdropWindow : public QWidget
{
    Q_OBJECT
public:
    // backdrop: nullptr when the picture is missing; the window opens on the
    // plain background then. The picture is owned by its resource accessor.
    BackdropWindow(const QString &fullName, const QString &designName, const QString &title, QSize size,
                   const QPixmap *backdrop);
    ~BackdropWindow() override;

protected:
    // Puts the window's centre on the centre of area (global coordinates).
    void CentreOver(const QRect &area);
    void closeEvent(QCloseEvent *event) override;
};

}  // namespace veltrona
