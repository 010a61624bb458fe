#pragma once

#include "app/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/ProcedureHost.h"
#include "procedures/descriptive/ProcedureState.h"

#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace veltrona::testing {

// The start-up state of everything a run reads or writes, with the data
// limit at its default.
inline void ResetRunState()
{
    ResetSharedState();
    RowLimit = DefaultRowLimit;
    CreateProcedureState();
    CreateDescriptiveState();
    CreateReportFormatState();
}

// An in-memory window for procedure runs: a grid of text cells and a record
// of what the run showed, logged and set. Its log entries are built like the
// real log's: a result entry takes OutputText, an error entry (only while
// ProcError is set) frames OutputText under the title.
class FakeProcedureHost : public ProcedureHost
{
public:
    struct LogEntry {
        QString title;
        QString text;
        bool error = false;
    };

    explicit FakeProcedureHost(int rows = 2002) : cells_(rows) {}

    // Fills column `column` from row 1 down.
    void SetColumn(int column, const QStringList &texts, int firstRow = 1)
    {
        for (int i = 0; i < texts.size(); ++i)
            cells_[firstRow + i][column] = texts[i];
    }

    int GridRowCount() const override { return int(cells_.size()); }
    QString GridCell(int row, int column) const override
    {
        if (row < 0 || row >= GridRowCount() || column < 0 || column >= 12)
            return {};
        return cells_[row][column];
    }
    void SetGridCell(int row, int column, const QString &text) override
    {
        cells_.at(row).at(column) = text;
        written.push_back({row, column});
    }
    void ShowOutput(const QString &text) override
    {
        output = text;
        dispatchRunWhileShowing = DispatchRun;
    }
    void AddLogEntry(const QString &title) override { log.push_back({title, OutputText, false}); }
    void AddErrorLogEntry(const QString &title) override
    {
        if (!ProcError)
            return;
        const QString rule(49, u'-');
        const QString text = title + QStringLiteral("\n\n") + rule + u'\n' + OutputText + u'\n' + rule + u'\n';
        log.push_back({title + QStringLiteral(" - Error"), text, true});
        output = text;
    }
    void Message(const QString &text) override { messages.push_back(text); }
    int ConfidenceLevel() const override { return 95; }
    void SetStatus(const QString &text) override { status = text; }
    void SetProgressWheelVisible(bool visible) override
    {
        wheelShown = wheelShown || visible;
        wheelVisible = visible;
    }
    void SetResultBoxVisible(bool visible) override { resultBoxVisible = visible; }
    void EnableToolbarItem(int position, bool enabled) override { toolbar[position] = enabled; }
    void ClearCancelYes() override { cancelYes = false; }

    std::vector<std::array<int, 2>> written;
    QString output;
    bool dispatchRunWhileShowing = false;
    std::vector<LogEntry> log;
    QStringList messages;
    QString status;
    bool wheelShown = false;
    bool wheelVisible = false;
    bool resultBoxVisible = true;
    std::map<int, bool> toolbar;
    bool cancelYes = true;

private:
    std::vector<std::array<QString, 12>> cells_;
};

}  // namespace veltrona::testing
