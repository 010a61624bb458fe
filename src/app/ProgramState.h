#pragma once

#include "base/SharedState.h"
#include "base/ShellState.h"
#include "decision_tools/DecisionToolState.h"
#include "data/DataManagerState.h"
#include "grid/GridState.h"
#include "help/help_window/HelpState.h"
#include "output/OutputState.h"
#include "procedures/catalogue/CatalogueState.h"
#include "stats/CriticalValues.h"
#include "ui/update/UpdateState.h"

#include <memory>

// Everything the program changes while it runs, in one place: one part per
// subsystem, each with its start-up values as default member initialisers.
// The application object owns the one instance; tests own theirs. A
// subsystem reaches its own part through its accessor (Shared(), Shell(),
// LogState(), Stats(), Grids(), Catalogue(), and the windows' parts in the GUI
// layer),
// so it never needs this header. A subsystem that joins later adds its part
// here.

namespace veltrona {

// The windows' part, defined by the GUI layer (ui/main_window/WindowState.h)
// and made on first use.
struct WindowState;

struct ProgramState
{
    SharedState shared;
    ShellState shell;
    OutputState output;
    StatsState stats;
    GridState grids;
    CatalogueState catalogue;
    DecisionToolState decisionTools;
    HelpState help;
    UpdateState update;
    DataManagerState dataManager;
    std::shared_ptr<WindowState> windows;

    // Every part back to its start-up values. The links to live windows (the
    // log's and the set-up's views, the grid's observer, the font list, the
    // windows' part) stay, so a window that is open keeps working.
    void Reset();
};

// Makes state the one the accessors answer (nullptr: none).
void InstallProgramState(ProgramState *state);
// The installed state. Using the program state before one is installed is a
// programming error and stops the program.
ProgramState &Program();

}  // namespace veltrona
