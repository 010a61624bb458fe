/*
 * Reaches the hooks held in the main window's program state, and empties them all.
 */
#include "ui/main_window/MainWindowHooks.h"

#include "ui/main_window/MainWindowState.h"

namespace veltrona {

MainWindowHooks &WindowHooks()
{
    return MainWindowParts().hooks;
}

void ResetWindowHooks()
{
    WindowHooks() = MainWindowHooks();
}

}  // namespace veltrona
