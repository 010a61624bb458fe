/*
 * A plain QApplication, the main window at 745 by 500, shown, then the event loop.
 */
#include "ui/main_window/MainWindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto *window = veltrona::MainWindowInstance();
    window->resize(745, 500);
    window->show();
    return app.exec();
}
