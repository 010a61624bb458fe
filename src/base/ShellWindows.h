#pragma once

#include "base/Prompts.h"
#include "base/ResourcePictures.h"

#include <QMenuBar>
#include <QPointer>

#include <vector>

// The shell's windowing part of ProgramState: the prompts in use, the
// resource pictures as loaded, and the one menu bar.

namespace veltrona {

struct ShellWindowsState
{
    Prompts defaultPrompts;
    Prompts *prompts = nullptr;           // a test's prompts, or nullptr for the defaults
    std::vector<PictureCache> pictures;   // one per picture, sized at first use
    QPointer<QMenuBar> menuBar;           // the MenuBar1 instance
};

// The running program's part, made at first use.
ShellWindowsState &ShellWindows();

}  // namespace veltrona
