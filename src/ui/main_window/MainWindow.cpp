#include "ui/main_window/MainWindow.h"

#include <QPointer>

namespace veltrona {

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Veltrona"));
}

MainWindow *MainWindowInstance()
{
    static QPointer<MainWindow> instance;
    if (!instance) {
        instance = new MainWindow;
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    return instance;
}

}  // namespace veltrona
