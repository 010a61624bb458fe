#pragma once

#include "procedures/ProcedureHost.h"

#include <QString>

#include <vector>

namespace veltrona::bench {

// An in-memory grid of `rows` rows x 12 columns for timing procedure runs;
// the report shown is kept, everything else the window would do is dropped.
class BenchProcedureHost final : public ProcedureHost
{
public:
    static constexpr int Columns = 12;

    explicit BenchProcedureHost(int rows) : rows_(rows), cells_(size_t(rows) * Columns) {}

    int GridRowCount() const override { return rows_; }
    QString GridCell(int row, int column) const override { return cells_[size_t(row) * Columns + column]; }
    void SetGridCell(int row, int column, const QString &text) override
    {
        cells_[size_t(row) * Columns + column] = text;
    }
    void ShowOutput(const QString &text) override { shown = text; }
    void AddLogEntry(const QString &) override {}
    void AddErrorLogEntry(const QString &) override {}
    void Message(const QString &) override {}
    int ConfidenceLevel() const override { return 95; }
    void SetStatus(const QString &) override {}
    void SetProgressWheelVisible(bool) override {}
    void SetResultBoxVisible(bool) override {}
    void EnableToolbarItem(int, bool) override {}
    void ClearCancelYes() override {}

    QString shown;

private:
    int rows_;
    std::vector<QString> cells_;
};

}  // namespace veltrona::bench
