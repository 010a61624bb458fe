#include "GuideExampleReports.h"

#include "FakeDecisionToolWindow.h"

#include "base/SharedState.h"
#include "decision_tools/DecisionToolTable.h"
#include "examples/ExampleLoader.h"
#include "help/stat_guide/StatGuidePages.h"
#include "procedures/ProcedureRunner.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "procedures/catalogue/ProcedureSetup.h"
#include "stats/CriticalValues.h"

namespace veltrona {

namespace {

constexpr int DefaultConfidenceLevel = 95;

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
    // The tests' tab in plain members serves here too: the example needs no
    // window, only its fields and grid.
    testing::FakeDecisionToolWindow tab;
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
