#include "ui/main_window/BackdropWindow.h"

#include "base/Canvas.h"
#include "base/WindowRegistry.h"

#include <QCloseEvent>

namespace veltrona {

BackdropWindow::BackdropWindow(const QString &fullName, const QString &designName, const QString &title, QSize size,
                               const QPixmap *backdrop)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // Open from here on: the accessor finds this window while it is built.
    RegisterOpenWindow(this, fullName);
    setObjectName(designName);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setFixedSize(size);
    // Made first, so every control lies in front of it.
    auto *canvas = new Canvas(this);
    canvas->setGeometry(rect());
    canvas->SetBackdrop(backdrop);
}

BackdropWindow::~BackdropWindow()
{
    MarkWindowClosed(this);
}

void BackdropWindow::CentreOver(const QRect &area)
{
    if (!area.isValid())
        return;
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

void BackdropWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    MarkWindowClosed(this);
}

}  // namespace veltrona
