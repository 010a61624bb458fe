#pragma once

#include "procedures/ProcedureRun.h"

namespace veltrona {

// Standardized (Z) Score (procedure 2): z = (score - mean) / sd from the
// three values of the form, reported with a text bell curve whose bar marks
// where z falls. It refuses no input.
RunResult RunZScore(const RunInput &input);

}  // namespace veltrona
