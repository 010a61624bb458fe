#include "app/MenuBarHook.h"

namespace veltrona {

// No menu bar yet: the application starts without one.
void InstallMenuBar(Veltrona &)
{
}

}  // namespace veltrona
