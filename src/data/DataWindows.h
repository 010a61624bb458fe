#pragma once

#include "data/DataManagerReaders.h"

// The Data Manager's windowing part of ProgramState: the imports that the
// File menu and the choice dialog start.

namespace veltrona {

struct DataWindowsState
{
    DataManagerActions actions;
};

// The running program's part, made at first use.
DataWindowsState &DataWindows();

}  // namespace veltrona
