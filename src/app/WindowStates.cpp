#include "app/ProgramState.h"
#include "base/ShellWindows.h"
#include "data/DataWindows.h"
#include "output/OutputWindows.h"
#include "ui/main_window/MainWindowState.h"
#include "ui/update/UpdateWindowState.h"

namespace veltrona {

// The windowing parts live in the GUI layer; the program state holds them
// without knowing their types and keeps them across Reset(), as it keeps
// the other links to live windows.
struct WindowState
{
    ShellWindowsState shell;
    OutputWindowsState output;
    MainWindowState mainWindow;
    UpdateWindowState update;
    DataWindowsState data;
};

namespace {
WindowState &Windows()
{
    std::shared_ptr<WindowState> &slot = Program().windows;
    if (!slot)
        slot = std::make_shared<WindowState>();
    return *slot;
}
}  // namespace

ShellWindowsState &ShellWindows() { return Windows().shell; }
OutputWindowsState &OutputWindows() { return Windows().output; }
MainWindowState &MainWindowParts() { return Windows().mainWindow; }
UpdateWindowState &UpdateWindowParts() { return Windows().update; }
DataWindowsState &DataWindows() { return Windows().data; }

}  // namespace veltrona
