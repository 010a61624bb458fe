#pragma once

#include "ui/main_window/MainWindowHooks.h"
#include "ui/main_window/MakerWebPages.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

// The main window's part of ProgramState: the hooks other subsystems fill,
// the open windows by full name, and the seams for the screen height and the
// web browser.

namespace veltrona {

struct OpenWindow
{
    QPointer<QWidget> window;
    QString fullName;
};

struct MainWindowState
{
    MainWindowHooks hooks;
    QList<OpenWindow> openWindows;
    std::function<int()> screenHeightReader;  // empty: the first screen's
    WebPageOpener defaultWebPageOpener;
    WebPageOpener *webPageOpener = nullptr;    // a test's opener, or nullptr for the default
};

// The running program's part, made at first use.
MainWindowState &MainWindowParts();

}  // namespace veltrona
