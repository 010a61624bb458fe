#pragma once

#include <QMainWindow>

namespace veltrona {

// The main window. (Placeholder: an empty window until its layout lands.)
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
};

// The one main window, created (and its open handling run) when none is open.
MainWindow *MainWindowInstance();

}  // namespace veltrona
