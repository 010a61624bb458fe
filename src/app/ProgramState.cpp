/*
 * Keeps the one pointer to the installed ProgramState, resets a state's parts in place, and routes
 * every part accessor through Program(). Program() stops the program when nothing is installed,
 * and installing another state or nullptr changes what every later accessor call answers.
 */
#include "app/ProgramState.h"

#include <QtGlobal>

#include <utility>

namespace veltrona {

namespace {
// The one pointer through which every accessor finds the installed state.
ProgramState *g_installed = nullptr;
}  // namespace

void ProgramState::Reset()
{
    shared = SharedState();
    shell = ShellState();

    // The view pointer and font list are saved before output is replaced and put back after, so
    // the fresh OutputState keeps them.
    OutputLogView *logView = output.view;
    FontListProvider fonts = std::move(output.installedFonts);
    output = OutputState();
    output.view = logView;
    output.installedFonts = std::move(fonts);

    stats = StatsState();

    grids.grid.Reset();
    grids.saved.Clear();
    grids.cellBuffer = CellBuffer();
    // Of the catalogue only SetupRowLimit is reset, to -1; its other members, and windows, keep
    // their values.
    catalogue.SetupRowLimit = -1;
    decisionTools = DecisionToolState();
    help = HelpState();
    update = UpdateState();
    dataManager = DataManagerState();
}

void InstallProgramState(ProgramState *state)
{
    g_installed = state;
}

ProgramState &Program()
{
    if (!g_installed)
        qFatal("Veltrona: the program state is used before it is installed");
    return *g_installed;
}

SharedState &Shared() { return Program().shared; }
ShellState &Shell() { return Program().shell; }
OutputState &LogState() { return Program().output; }
StatsState &Stats() { return Program().stats; }
GridState &Grids() { return Program().grids; }
CatalogueState &Catalogue() { return Program().catalogue; }
DecisionToolState &DecisionTools() { return Program().decisionTools; }
HelpState &HelpParts() { return Program().help; }
UpdateState &Updates() { return Program().update; }
DataManagerState &DataManager() { return Program().dataManager; }

}  // namespace veltrona
