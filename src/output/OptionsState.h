#pragma once

// The flags with which the callers of the choice dialog tell its Continue
// button what to do. They keep their values until a caller sets them again.

namespace veltrona {

enum OptionsModeValue : int { OptionsForOutputLog = 0, OptionsForSaveData = 1, OptionsForLoadData = 2 };

extern int OptionsMode;        // an OptionsModeValue
extern bool OptionsPrint;      // the dialog was opened for printing the log
extern bool OptionsAllOutput;  // print every entry (true) or the selected ones

// The start-up values: mode 0, both flags false.
void CreateOptionsState();

}  // namespace veltrona
