/*
 * Holds the report texts and error flag that runs share, and resets all three.
 */
#include "output/ProcedureState.h"

namespace veltrona {

QString OutputText;
QString SummaryText;
bool ProcError = false;

void CreateProcedureState()
{
    OutputText.clear();
    SummaryText.clear();
    ProcError = false;
}

}  // namespace veltrona
