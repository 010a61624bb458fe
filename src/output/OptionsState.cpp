/*
 * Holds the three choice-dialog flags at their start-up values; CreateOptionsState restores these
 * values.
 */
#include "output/OptionsState.h"

namespace veltrona {

int OptionsMode = OptionsForOutputLog;
bool OptionsPrint = false;
bool OptionsAllOutput = false;

void CreateOptionsState()
{
    OptionsMode = OptionsForOutputLog;
    OptionsPrint = false;
    OptionsAllOutput = false;
}

}  // namespace veltrona
