#pragma once

#include <QString>

// The report state that every procedure run writes and the output log reads.

namespace veltrona {

extern QString OutputText;   // the full report of the last run, line-feed line ends
extern QString SummaryText;  // the short result of a form procedure or Weighted Mean
extern bool ProcError;       // an observation procedure stopped on its input

// The start-up values: both texts empty, ProcError clear.
void CreateProcedureState();

}  // namespace veltrona
