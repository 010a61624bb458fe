/*
 * Answers true for exactly seven ProcedureId values, the observation procedures, and false for
 * every other number, including any outside the enum.
 */
#include "base/SharedState.h"

namespace veltrona {

bool IsObservationProcedure(int procedure)
{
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

}  // namespace veltrona
