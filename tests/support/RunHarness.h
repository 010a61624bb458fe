#pragma once

#include "FakeRunWindow.h"

#include "output/OutputLog.h"
#include "procedures/ProcedureRun.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace veltrona::testing {

// A procedure run as Calculate makes it, without a window: a grid of `rows`
// rows in the program state's cell store, the runner, the real output log
// and a FakeRunWindow. The data limit is the default one unless a test sets
// RowLimit. The log shows the result box and the status line in the same
// fake window, so they hold what the log put there (the result box keeps its
// text over a run that adds no entry); `output` holds only what the runner
// showed of a report.
class RunHarness : public FakeRunWindow
{
public:
    struct LogEntry {
        QString title;
        QString text;
        bool error = false;
    };

    explicit RunHarness(int rows = DefaultRowLimit);
    ~RunHarness() override;
    RunHarness(const RunHarness &) = delete;
    RunHarness &operator=(const RunHarness &) = delete;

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

private:
    // The log's side of the window, showing in the harness.
    class LogView : public OutputLogView
    {
    public:
        explicit LogView(RunHarness &window) : window_(window) {}
        void AppendLogRow(const QString &) override {}
        void SetLogRowPicture(int, RowPicture) override {}
        void RemoveLogRow(int) override {}
        void RemoveAllLogRows() override {}
        void SelectLogRow(int row) override { selected_ = row; }
        int SelectedLogRow() const override { return selected_; }
        bool IsLogRowSelected(int row) const override { return row == selected_; }
        void SetOutputText(const QString &text) override { OutputTextChanged(text, false); }
        WindowStatus &Status() override { return window_; }

    private:
        RunHarness &window_;
        int selected_ = -1;
    };
    LogView logView_{*this};
    OutputLogView *previousView_ = nullptr;  // given back when the harness ends
};

}  // namespace veltrona::testing
