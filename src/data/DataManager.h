#pragma once

#include "data/DataStore.h"
#include "data/VariableLists.h"

#include <QString>

// What the Data Manager does with its store, beyond the window: taking in a
// store that a reader has read, Clear All, and Load, which lays the grid out
// for the current procedure and copies the chosen store columns into it.
// They work on the Data Manager's state, the window's list model and the
// grid, and reach the main window through the procedure set-up's view.

namespace veltrona {

// When a read fits the lists to the current procedure: before the store is
// filled (a read through a file dialog: Clear All is then set for an empty
// store), or after (a dropped file).
enum class ListsFitted { BeforeFilling, AfterFilling };

// A whole read replaces the store: the store and the three lists are
// emptied and the picked variable forgotten; the lists are fitted to the
// current procedure at the moment `when` says; the drop target gets the
// picture that set-up would give it for an empty store; then the new store
// is installed and its variables listed, and the drop target shows the
// picture of a filled store when the file had variables; a file without
// variables leaves Load disabled.
void TakeStoreRead(VariableLists &lists, DataStore store, ListsFitted when);

// Clear All: the store, the three lists and the picked variable emptied,
// the drop target's picture for an empty store, Load and Clear All disabled.
// The headings, ListsProcedure and the grid stay.
void ClearDataManager(VariableLists &lists);

enum class LoadOutcome {
    StoreEmpty,       // nothing to load: the window just hides
    ListsIncomplete,  // an analysis or needed independent variable is missing
    Loaded,
};

// Load. Refused, changing nothing, while the analysis list is empty or the
// procedure needs an independent variable and that list is empty. Otherwise
// the grid is laid out anew for the current procedure (its saved cells not
// put back), store rows 0 on go to the same grid rows up to the grid's last
// row, the status line reports the store, and ListsProcedure, DataEntered,
// the toolbar and the drop target follow.
LoadOutcome LoadVariablesIntoGrid(const VariableLists &lists);

inline const QString ListsIncompleteMessage = QStringLiteral(
    "Please make sure the variable listboxes are completed correctly.  Click 'Cancel' to leave the Data Manager.");

// "Ready: N variables and M observations available for analysis.", with
// " variable and " when N is 1.
QString LoadedStatusText(int variables, int observations);

}  // namespace veltrona
