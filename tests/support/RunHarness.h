#pragma once

#include "FakeRunWindow.h"

#include "procedures/ProcedureRun.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace veltrona::testing {

// A procedure run as Calculate makes it, without a window: a grid of `rows`
// rows in the program state's cell store, the runner, the real output log
// and a FakeRunWindow. The data limit is the default one unless a test sets
// RowLimit.
class RunHarness : public FakeRunWindow
{
public:
    struct LogEntry {
        QString title;
        QString text;
        bool error = false;
    };

    explicit RunHarness(int rows = DefaultRowLimit);

    // Fills column `column` from row `firstRow` down.
    void SetColumn(int column, const QStringList &texts, int firstRow = 1);
    void SetGridCell(int row, int column, const QString &text);
    QString GridCell(int row, int column) const;

    // Runs `procedure` through the runner and records the cells it wrote and
    // the log entries it added.
    RunResult Run(int procedure);
    // Runs CurrentProcedure.
    RunResult Run() { return Run(Shared().CurrentProcedure); }

    std::vector<std::array<int, 2>> written;  // the result cells of the last run
    std::vector<LogEntry> log;                // the entries the runs added
};

}  // namespace veltrona::testing
