#include "procedures/ProcedureRunner.h"

#include "app/SharedState.h"
#include "procedures/ProcedureHost.h"
#include "procedures/descriptive/Correlation.h"
#include "procedures/descriptive/Descriptives.h"
#include "procedures/descriptive/ProcedureState.h"

#include <QString>

namespace veltrona {

namespace {

// One line per procedure that has a run function; a procedure's own change
// adds its line here. Ids without a line run nothing.
struct RunEntry {
    int procedure;
    ProcedureRunFunction run;
};

constexpr RunEntry RunTable[] = {
    {ProcDescriptives, &RunDescriptives},
    {ProcCorrelation, &RunCorrelation},
};

// The runs that find DispatchRun set while they work.
bool SetsDispatchRun(int procedure)
{
    return procedure == ProcDescriptives || procedure == ProcCorrelation
           || procedure == ProcOlsRegression;
}

// The form procedures show their result in the result box; every other id
// (the observation procedures, or an unknown id) leaves its results in the
// grid and the log.
bool ShowsResultBox(int procedure)
{
    return procedure >= 0 && procedure < ProcedureCount && !IsObservationProcedure(procedure);
}

constexpr int SaveButtonPosition = 2;
constexpr int CopyButtonPosition = 4;

// Passes everything through to the window and notes whether the run added
// an entry to the output log, so that a refused input is not announced as
// results.
class LogWatchingHost final : public ProcedureHost
{
public:
    explicit LogWatchingHost(ProcedureHost &window) : window_(window) {}

    bool AddedLogEntry() const { return addedLogEntry_; }

    int GridRowCount() const override { return window_.GridRowCount(); }
    QString GridCell(int row, int column) const override { return window_.GridCell(row, column); }
    void SetGridCell(int row, int column, const QString &text) override
    {
        window_.SetGridCell(row, column, text);
    }
    void ShowOutput(const QString &text) override { window_.ShowOutput(text); }
    void AddLogEntry(const QString &title) override
    {
        addedLogEntry_ = true;
        window_.AddLogEntry(title);
    }
    void AddErrorLogEntry(const QString &title) override
    {
        if (ProcError)
            addedLogEntry_ = true;
        window_.AddErrorLogEntry(title);
    }
    void Message(const QString &text) override { window_.Message(text); }
    int ConfidenceLevel() const override { return window_.ConfidenceLevel(); }
    void SetStatus(const QString &text) override { window_.SetStatus(text); }
    void SetProgressWheelVisible(bool visible) override { window_.SetProgressWheelVisible(visible); }
    void SetResultBoxVisible(bool visible) override { window_.SetResultBoxVisible(visible); }
    void EnableToolbarItem(int position, bool enabled) override
    {
        window_.EnableToolbarItem(position, enabled);
    }
    void ClearCancelYes() override { window_.ClearCancelYes(); }

private:
    ProcedureHost &window_;
    bool addedLogEntry_ = false;
};

}  // namespace

ProcedureRunFunction RunFunctionFor(int procedure)
{
    for (const RunEntry &entry : RunTable) {
        if (entry.procedure == procedure)
            return entry.run;
    }
    return nullptr;
}

void RunProcedure(ProcedureHost &host)
{
    const int procedure = CurrentProcedure;
    CalculationBusy = true;
    const bool largeData = RowLimit > DefaultRowLimit;
    if (largeData)
        host.SetProgressWheelVisible(true);

    LogWatchingHost watched(host);
    if (ProcedureRunFunction run = RunFunctionFor(procedure)) {
        if (SetsDispatchRun(procedure))
            DispatchRun = true;
        run(watched);
    }

    DispatchRun = false;
    CalculationBusy = false;
    host.ClearCancelYes();
    if (largeData)
        host.SetProgressWheelVisible(false);
    host.SetStatus(watched.AddedLogEntry()
                       ? QStringLiteral("Ready- Results are available in the Output Viewer.")
                       : QStringLiteral("Ready"));
    if (ShowsResultBox(procedure)) {
        host.SetResultBoxVisible(true);
    } else {
        host.EnableToolbarItem(SaveButtonPosition, true);
        host.EnableToolbarItem(CopyButtonPosition, true);
        host.SetResultBoxVisible(false);
    }
}

}  // namespace veltrona
