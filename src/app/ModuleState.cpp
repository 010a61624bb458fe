#include "app/ModuleState.h"

#include "app/FileTypes.h"
#include "app/ResourceTexts.h"
#include "app/SharedState.h"
#include "output/ReportFormat.h"
#include "stats/StatsState.h"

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
    // Output log and reports: the formatting switches and value labels.
    CreateReportFormatState();
    // Statistical function library: the critical t table and the 2x2 results.
    CreateStatsState();
    // File types: no members until CreateFileTypes1/CreateFileTypes2 run.
    ResetFileTypes();
}

}  // namespace veltrona
