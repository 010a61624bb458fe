#pragma once

#include "output/OutputPrinting.h"

// The output subsystem's windowing part of ProgramState: the printer dialog
// in use, the Output Viewer and choice dialog that are open, and the data
// exchange operations the choice dialog hands its Continue to.

namespace veltrona {

class DataExchangeActions;
class ChoiceDialog;
class OutputViewer;

struct OutputWindowsState
{
    PrinterDialog defaultPrinterDialog;
    PrinterDialog *printerDialog = nullptr;  // a test's dialog, or nullptr for the default
    OutputViewer *activeViewer = nullptr;
    ChoiceDialog *openOptions = nullptr;
    DataExchangeActions *dataExchange = nullptr;
};

// The running program's part, made at first use.
OutputWindowsState &OutputWindows();

}  // namespace veltrona
