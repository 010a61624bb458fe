#pragma once

namespace veltrona {

// Fills the main window's decision-tool hooks: the layouts, Calculate,
// Example Data, Create Table and the change handling of the fields and the
// grid, each acting on the open main window's Decision Tools tab.
void InstallDecisionToolHooks();

}  // namespace veltrona
