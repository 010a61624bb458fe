#include "ui/main_window/MainWindowHooks.h"

namespace veltrona {

MainWindowHooks &WindowHooks()
{
    static MainWindowHooks hooks;
    return hooks;
}

void ResetWindowHooks()
{
    WindowHooks() = MainWindowHooks();
}

}  // namespace veltrona
