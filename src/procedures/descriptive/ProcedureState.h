#pragma once

#include "output/ProcedureState.h"

#include <QString>

// The run flags and working values of the procedures that read observation
// columns. The report channel they share with the output log (OutputText,
// SummaryText, ProcError) is declared in output/ProcedureState.h and comes
// in with this header. Everything runs on the user-interface thread, so the
// variables are plain and read directly.

namespace veltrona {

class ProcedureHost;

// Set by the runner around the runs of Descriptive Statistics, Pearson
// Correlation and OLS regression.
extern bool DispatchRun;

// Shown after an output-log entry's title on the status line; always empty.
extern QString LogEntryNote;

// Working values of Descriptive Statistics and Frequencies.
extern QString VarName;      // the variable name, cell (0, 1)
extern QString VarLabel;     // never assigned
extern int ObsCount;         // observations counted by Descriptive Statistics
extern int WeightCount;      // never assigned
extern int TotalCases;       // never given another value than 0
extern double DescTTestP;    // p of the one-sample t-test, 0.0001 or more
extern bool FreqNumeric;     // Frequencies counted the column as numbers

// The start-up values of the state above (CreateProcedureState sets those
// of the shared report channel).
void CreateDescriptiveState();

// The abort of a run on its input: sets ProcError and adds the error entry
// "<title> - Error" framing the message. The host's error entry takes its
// text from OutputText, so the message stands there only for the call and
// the last report is put back afterwards.
void AddAbortLogEntry(ProcedureHost &host, const QString &title, const QString &message);

}  // namespace veltrona
