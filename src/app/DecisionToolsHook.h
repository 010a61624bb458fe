#pragma once

namespace veltrona {

// Fills the main window's decision-tool hooks: the layouts, Calculate,
// Example Data, Create Table, the change handling of the fields and the
// grid, and the key and mouse handling of the fields and labels, each acting
// on the open main window's Decision Tools tab.
void InstallDecisionToolHooks();

}  // namespace veltrona
