/*
 * Implements DecisionToolWindow entirely in memory, so tests can drive a decision tool and then
 * read back what it wrote. Each SetFieldText call is stored in fields and counted in fieldWrites.
 * BuildGrid records the plan and lays out one row per row label, with the label in column 0. It
 * then fills the cells through SetGridCell, so any cell outside that layout is dropped. GridCell
 * and SetGridCell ignore out-of-range positions, while the field, enabled and label accessors use
 * at() and throw on a bad index.
 */
#pragma once

#include "decision_tools/DecisionToolTable.h"
#include "decision_tools/DecisionToolWindow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace veltrona::testing {

// The Decision Tools tab in plain members: eight fields with their enabled
// states, the captions, a grid of texts that a plan builds, the messages
// shown and what the closing steps wrote.
class FakeDecisionToolWindow : public DecisionToolWindow
{
public:
    std::array<QString, DecisionToolFieldCount> fields;
    // Counts every SetFieldText call, including writes of unchanged text, so a test can tell
    // whether a run rewrote the fields.
    int fieldWrites = 0;
    std::array<bool, DecisionToolFieldCount> enabled{true, true, true, true, true, true, true, true};
    std::array<QString, DecisionToolFieldCount> labels;
    QStringList messages;
    // GridRoom returns this as is, so a test can change it before a run to change the room the
    // tool sees.
    DecisionGridRoom room{680, 380, 220};
    std::optional<DecisionGridPlan> lastPlan;
    QList<QStringList> grid;  // by row
    bool gridShown = false;

    QString output;
    QString display;
    QString summary;
    // Stays empty until SetSummaryVisible is first called, so a test can tell "never set" apart
    // from "hidden".
    std::optional<bool> summaryVisible;
    QString status;

    QString FieldText(int index) const override { return fields.at(size_t(index)); }
    void SetFieldText(int index, const QString &text) override
    {
        fields.at(size_t(index)) = text;
        ++fieldWrites;
    }
    bool FieldEnabled(int index) const override { return enabled.at(size_t(index)); }
    void SetFieldEnabled(int index, bool on) override { enabled.at(size_t(index)) = on; }
    void SetLabelText(int index, const QString &text) override { labels.at(size_t(index)) = text; }
    void ShowMessage(const QString &text) override { messages << text; }
    DecisionGridRoom GridRoom() const override { return room; }
    void BuildGrid(const DecisionGridPlan &plan) override
    {
        lastPlan = plan;
        grid.clear();
        for (const QString &label : plan.rowLabels) {
            // Each row starts with plan.columns empty texts, so plan.columns must be at least 1
            // for column 0 to hold the label.
            QStringList row(plan.columns);
            row[0] = label;
            grid << row;
        }
        for (const DecisionGridPlan::Cell &cell : plan.cells)
            SetGridCell(cell.row, cell.column, cell.text);
        gridShown = true;
    }
    bool GridShown() const override { return gridShown; }
    QString GridCell(int row, int column) const override
    {
        return row >= 0 && row < grid.size() && column >= 0 && column < grid[row].size() ? grid[row][column]
                                                                                         : QString();
    }
    void SetGridCell(int row, int column, const QString &text) override
    {
        if (row >= 0 && row < grid.size() && column >= 0 && column < grid[row].size())
            grid[row][column] = text;
    }
    void SetOutputText(const QString &text) override { output = text; }
    void SetDisplayText(const QString &text) override { display = text; }
    void SetSummaryText(const QString &text) override { summary = text; }
    void SetSummaryVisible(bool visible) override { summaryVisible = visible; }
    void SetStatusText(const QString &text) override { status = text; }
};

}  // namespace veltrona::testing
