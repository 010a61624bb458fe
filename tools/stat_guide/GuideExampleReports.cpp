#include "GuideExampleReports.h"

#include "base/SharedState.h"
#include "decision_tools/DecisionToolTable.h"
#include "decision_tools/DecisionToolWindow.h"
#include "examples/ExampleLoader.h"
#include "help/stat_guide/StatGuidePages.h"
#include "procedures/ProcedureRunner.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/catalogue/ProcedureSetup.h"
#include "stats/CriticalValues.h"

#include <QList>
#include <QStringList>

#include <array>

namespace veltrona {

namespace {

constexpr int DefaultConfidenceLevel = 95;

// The Decision Tools tab in plain members, enough for an example and its run.
class PlainToolTab : public DecisionToolWindow
{
public:
    QString output;

    QString FieldText(int index) const override { return fields_.at(size_t(index)); }
    void SetFieldText(int index, const QString &text) override { fields_.at(size_t(index)) = text; }
    bool FieldEnabled(int index) const override { return enabled_.at(size_t(index)); }
    void SetFieldEnabled(int index, bool on) override { enabled_.at(size_t(index)) = on; }
    void SetLabelText(int, const QString &) override {}
    void ShowMessage(const QString &) override {}
    DecisionGridRoom GridRoom() const override { return {680, 380, 220}; }
    void BuildGrid(const DecisionGridPlan &plan) override
    {
        grid_.clear();
        for (const QString &label : plan.rowLabels) {
            QStringList row(plan.columns);
            row[0] = label;
            grid_ << row;
        }
        for (const DecisionGridPlan::Cell &cell : plan.cells)
            SetGridCell(cell.row, cell.column, cell.text);
        gridShown_ = true;
    }
    bool GridShown() const override { return gridShown_; }
    QString GridCell(int row, int column) const override
    {
        if (row < 0 || row >= grid_.size() || column < 0 || column >= grid_[row].size())
            return {};
        return grid_[row][column];
    }
    void SetGridCell(int row, int column, const QString &text) override
    {
        if (row >= 0 && row < grid_.size() && column >= 0 && column < grid_[row].size())
            grid_[row][column] = text;
    }
    void SetOutputText(const QString &text) override { output = text; }
    void SetDisplayText(const QString &) override {}
    void SetSummaryText(const QString &) override {}
    void SetSummaryVisible(bool) override {}
    void SetStatusText(const QString &) override {}

private:
    std::array<QString, DecisionToolFieldCount> fields_;
    std::array<bool, DecisionToolFieldCount> enabled_{true, true, true, true, true, true, true, true};
    QList<QStringList> grid_;
    bool gridShown_ = false;
};

QString ProcedureExampleReport(int procedure)
{
    const ProcedureRunFunction run = RunFunctionFor(procedure);
    if (!run)
        return {};
    // As a user gets there: the procedure chosen from the list at the
    // default data limit, then Example Data.
    LoadTCritTable();
    Shared().RowLimit = DefaultRowLimit;
    Shared().RestoreSavedGrid = true;
    if (!SumStatListChange(ListRowOfProcedure(procedure)))
        return {};
    LoadExample(procedure);
    return run(CurrentRunInput(DefaultConfidenceLevel)).report;
}

QString ToolExampleReport(int tool)
{
    if (!FindDecisionTool(tool))
        return {};
    Shared().CurrentDecisionTool = tool;
    PlainToolTab tab;
    LoadDecisionToolExample(tool, tab);
    RunDecisionTool(tool, tab);
    return tab.output;
}

}  // namespace

GuideSubject GuidePageSubject(int page)
{
    // A continuation page has no links of its own: it takes those of the
    // page before it.
    for (; page >= 0 && page < StatGuidePageCount; --page) {
        const StatGuidePage &entry = StatGuidePages[size_t(page)];
        if (entry.procedure != NoStatGuideLink || entry.tool != NoStatGuideLink)
            return {entry.procedure, entry.tool};
    }
    return {};
}

QString GuideExampleReport(const GuideSubject &subject)
{
    if (subject.procedure >= 0)
        return ProcedureExampleReport(subject.procedure);
    if (subject.tool >= 0)
        return ToolExampleReport(subject.tool);
    return {};
}

}  // namespace veltrona
