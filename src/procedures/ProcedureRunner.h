#pragma once

namespace veltrona {

class ProcedureHost;

// A procedure's run function: reads the grid through the host, writes its
// report and log entry itself, and always returns.
using ProcedureRunFunction = void (*)(ProcedureHost &host);

// The run function of a ProcedureId, or nullptr while that procedure has
// none (or for an id outside 0..20).
ProcedureRunFunction RunFunctionFor(int procedure);

// Calculate on the Statistical Tools tab: runs the procedure that
// CurrentProcedure names, then puts the tab into its after-run state (status
// line, result box or the Save and Copy buttons, the save question asked
// again at the next close).
void RunProcedure(ProcedureHost &host);

}  // namespace veltrona
