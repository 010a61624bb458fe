#include "app/ModuleState.h"

#include "app/FileTypes.h"
#include "app/ResourceTexts.h"
#include "app/SharedState.h"
#include "output/OptionsState.h"
#include "output/OutputLog.h"
#include "output/ProcedureState.h"
#include "output/ReportFormat.h"
#include "procedures/catalogue/CatalogueState.h"
#include "procedures/descriptive/ProcedureState.h"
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
    // Shared procedure state: the last report, the result-box text, the error flag.
    CreateProcedureState();
    // Descriptive statistics: the run flags and working values of the
    // observation procedures.
    CreateDescriptiveState();
    // Procedure catalogue: the grid's cells, saved grids, the cell buffer.
    CreateCatalogueState();
    // Output log and reports: the log, the choice dialog's flags, the
    // formatting switches and value labels.
    CreateOutputLogState();
    CreateOptionsState();
    CreateReportFormatState();
    // Statistical function library: the critical t table and the 2x2 results.
    CreateStatsState();
    // File types: no members until CreateFileTypes1/CreateFileTypes2 run.
    ResetFileTypes();
}

}  // namespace veltrona
