#pragma once

#include "base/MakerWebPages.h"
#include "base/Prompts.h"
#include "base/ResourcePictures.h"

#include <QList>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

// The shell's windowing part of ProgramState: the prompts in use, the
// resource pictures as loaded, the one menu bar, the open windows by full
// name and the seam for the web browser.

namespace veltrona {

struct OpenWindow
{
    QPointer<QWidget> window;
    QString fullName;
};

struct ShellWindowsState
{
    Prompts defaultPrompts;
    Prompts *prompts = nullptr;           // a test's prompts, or nullptr for the defaults
    std::vector<PictureCache> pictures;   // one per picture, sized at first use
    QPointer<QMenuBar> menuBar;           // the MenuBar1 instance
    QList<OpenWindow> openWindows;
    WebPageOpener defaultWebPageOpener;
    WebPageOpener *webPageOpener = nullptr;  // a test's opener, or nullptr for the default
};

// The running program's part, made at first use.
ShellWindowsState &ShellWindows();

}  // namespace veltrona
