/*
 * Defines the program-wide variables at their start-up values, answers which procedures read
 * observation columns, and puts every variable back to its start-up value on reset.
 */
#include "app/SharedState.h"

namespace veltrona {

bool DataEntered = false;
bool OutputChanged = false;
bool CalculationBusy = false;
int CurrentProcedure = 0;
int CurrentDecisionTool = 0;
int RowLimit = 0;
bool RawDataLayout = false;
int DataColumnCount = 0;
bool RestoreSavedGrid = false;
int LogNameMode = 0;
int GridRowHeight = 0;
int ListsProcedure = 0;

bool IsObservationProcedure(int procedure)
{
    // Seven procedures read observation columns; any other number, including one outside the
    // ProcedureId range, answers false.
    switch (procedure) {
    case ProcDescriptives:
    case ProcWeightedMean:
    case ProcGoodnessOfFit:
    case ProcCorrelation:
    case ProcOlsRegression:
    case ProcLogisticRegression:
    case ProcFrequencies:
        return true;
    default:
        return false;
    }
}

void ResetSharedState()
{
    // These values must match the initialisers above, so that a reset gives the same state as a
    // fresh start.
    DataEntered = false;
    OutputChanged = false;
    CalculationBusy = false;
    CurrentProcedure = 0;
    CurrentDecisionTool = 0;
    RowLimit = 0;
    RawDataLayout = false;
    DataColumnCount = 0;
    RestoreSavedGrid = false;
    LogNameMode = 0;
    GridRowHeight = 0;
    ListsProcedure = 0;
}

}  // namespace veltrona
