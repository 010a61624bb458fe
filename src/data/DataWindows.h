#pragma once

#include "data/DataManagerReaders.h"

#include <QPointer>

// The Data Manager's windowing part of ProgramState: the one Data Manager
// window while it is open, and the imports that the File menu and the
// choice dialog start.

namespace veltrona {

class DataWindow;

struct DataWindowsState
{
    // Set by the window first thing in its constructor and cleared when it
    // closes, so that DataWindowInstance() finds the window from its open
    // event on and never finds one that is closing.
    QPointer<DataWindow> window;
    DataManagerActions actions;
};

// The running program's part, made at first use.
DataWindowsState &DataWindows();

}  // namespace veltrona
