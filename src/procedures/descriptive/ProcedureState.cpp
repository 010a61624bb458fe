/*
 * Defines the working values the descriptive procedures share, a reset to their start-up values,
 * and an abort entry that lends the message to OutputText only while the host adds it.
 */
#include "procedures/descriptive/ProcedureState.h"

#include "procedures/ProcedureHost.h"

#include <utility>

namespace veltrona {

bool DispatchRun = false;
QString LogEntryNote;

QString VarName;
QString VarLabel;
int ObsCount = 0;
int WeightCount = 0;
int TotalCases = 0;
double DescTTestP = 0.0;
bool FreqNumeric = false;

void CreateDescriptiveState()
{
    DispatchRun = false;
    LogEntryNote.clear();
    VarName.clear();
    VarLabel.clear();
    ObsCount = 0;
    WeightCount = 0;
    TotalCases = 0;
    DescTTestP = 0.0;
    FreqNumeric = false;
}

void AddAbortLogEntry(ProcedureHost &host, const QString &title, const QString &message)
{
    ProcError = true;
    // std::exchange puts the message in OutputText and keeps the previous report in one step, so
    // the report can be moved back once the entry is logged.
    QString lastReport = std::exchange(OutputText, message);
    host.AddErrorLogEntry(title);
    OutputText = std::move(lastReport);
}

}  // namespace veltrona
