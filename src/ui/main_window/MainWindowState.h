#pragma once

#include "ui/main_window/MainWindowHooks.h"

#include <functional>

// The main window's part of ProgramState: the hooks other subsystems fill
// and the seam for the screen height.

namespace veltrona {

struct MainWindowState
{
    MainWindowHooks hooks;
    std::function<int()> screenHeightReader;  // empty: the first screen's
};

// The running program's part, made at first use.
MainWindowState &MainWindowParts();

}  // namespace veltrona
