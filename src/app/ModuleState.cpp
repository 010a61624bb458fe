#include "app/ModuleState.h"

#include "app/FileTypes.h"
#include "app/ResourceTexts.h"
#include "app/SharedState.h"

namespace veltrona {

// One line per subsystem, in start-up order; each subsystem that keeps
// module state adds its own creation function here. The picture caches and
// the menu bar instance start empty by static initialisation and need no
// call.
void CreateModuleState()
{
    // Resource-text caches: empty texts, nothing attempted.
    ResetResourceTextCaches();
    // Program-wide flags and counters shared by the subsystems.
    ResetSharedState();
    // File types: no members until CreateFileTypes1/CreateFileTypes2 run.
    ResetFileTypes();
}

}  // namespace veltrona
