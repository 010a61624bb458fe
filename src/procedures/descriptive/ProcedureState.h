#pragma once

#include <QString>

// The state shared by the procedure runs and the output log: the report of
// the last calculation, the result text of the form procedures, the two run
// flags of the procedures that read observation columns, and the working
// values of Descriptive Statistics and Frequencies. Everything runs on the
// user-interface thread, so the variables are plain and read directly.

namespace veltrona {

class ProcedureHost;

// The full report of the last calculation, lines ended by a line feed. A run
// that ends without a report (an abort or a refused input) leaves it as it
// was; nothing clears it.
extern QString OutputText;

// The short result text of the form procedures and Weighted Mean; the log
// shows it in the result box and on the status line, then empties it.
extern QString SummaryText;

// Set when a procedure on observation columns stops on its input; the error
// log entry is added only while it is set.
extern bool ProcError;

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

// The start-up values of the state above.
void CreateProcedureState();

// The abort of a run on its input: sets ProcError and adds the error entry
// "<title> - Error" framing the message. The host's error entry takes its
// text from OutputText, so the message stands there only for the call and
// the last report is put back afterwards.
void AddAbortLogEntry(ProcedureHost &host, const QString &title, const QString &message);

}  // namespace veltrona
