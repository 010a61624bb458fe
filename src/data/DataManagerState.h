#pragma once

#include "data/DataStore.h"

#include <QString>

// The Data Manager's part of ProgramState: the store of the file last read
// and the variable last picked in the variable list. The three lists
// themselves belong to the Data Manager window (VariableLists.h); the
// procedure they were last loaded for is Shared().ListsProcedure.

namespace veltrona {

struct DataManagerState
{
    DataStore store;       // DataStore, StoreRows and StoreColumns
    int PickedColumn = 0;  // store column of the variable last clicked in the variable list
    QString PickedName;    // its name
    // The headings of the analysis and independent lists for the procedure
    // the lists were last fitted to.
    QString AnalysisHeading;
    QString IndependentHeading;
    // The data columns written by the last paste or drop on the grid, or by
    // the last export.
    int VariablesLoaded = 0;
};

// The running program's Data Manager state.
DataManagerState &DataManager();

// StoreColumns: the number of variables in the store, 0 when it is empty.
int StoreColumns();

}  // namespace veltrona
