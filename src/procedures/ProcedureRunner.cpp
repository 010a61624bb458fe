#include "procedures/ProcedureRunner.h"

#include "base/SharedState.h"
#include "base/ToolbarPositions.h"
#include "procedures/catalogue/ProcedureCatalogue.h"
#include "output/OutputLog.h"
#include "grid/GridState.h"
#include "procedures/count_tables/ChiSquareIndependence.h"
#include "procedures/count_tables/DiagnosticAccuracy.h"
#include "procedures/count_tables/GoodnessOfFit.h"
#include "procedures/descriptive/Correlation.h"
#include "procedures/descriptive/Descriptives.h"
#include "procedures/descriptive/Frequencies.h"
#include "procedures/regression/OlsRegression.h"
#include "procedures/regression/LogisticRegression.h"
#include "procedures/summary_tests/ConfidenceIntervals.h"
#include "procedures/summary_tests/OneWayAnova.h"
#include "procedures/summary_tests/StandardizedScore.h"
#include "procedures/summary_tests/TTests.h"
#include "procedures/summary_tests/ZTests.h"
#include "procedures/summary_tests/DistributionCalculators.h"
#include "procedures/summary_tests/WeightedMean.h"

#include <array>
#include <vector>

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
    {ProcFrequencies, &RunFrequencies},
    {ProcZScore, &RunZScore},
    {ProcMeanCI, &RunMeanCI},
    {ProcProportionCI, &RunProportionCI},
    {ProcOlsRegression, &RunOlsRegression},
    {ProcLogisticRegression, &RunLogisticRegression},
    {ProcZTest1, &RunOneSampleZTest},
    {ProcZTest2, &RunTwoSampleZTest},
    {ProcTTest1, &RunOneSampleTTest},
    {ProcTTest2, &RunTwoSampleTTest},
    {ProcAnova, &RunOneWayAnova},
    {ProcChiSquareIndependence, &RunChiSquareIndependence},
    {ProcWeightedMean, &RunWeightedMean},
    {ProcZDistribution, &RunZDistribution},
    {ProcTDistribution, &RunTDistribution},
    {ProcFDistribution, &RunFDistribution},
    {ProcChiSquareDistribution, &RunChiSquareDistribution},
    {ProcDiagnosticAccuracy, &RunDiagnosticAccuracy},
    {ProcGoodnessOfFit, &RunGoodnessOfFit},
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


// The cells go into the grid as runs of consecutive rows of one column. A
// long run set in one go (a ranking) goes in as it stands, its texts packed
// together; the cells of short runs are gathered a column at a time, each
// gathered run within one chunk of the column's store, which lays a run down
// in one pass. A column's cells keep their order, so a cell written twice
// ends with its last text; the cells of different columns never meet.
void WriteResultCells(const ResultCells &cells)
{
    if (cells.empty())
        return;
    GridCells &grid = SumGridCells();
    GridBulkUpdate update(grid);
    constexpr int LongRun = 64;
    struct Run {
        int firstRow = 0;
        std::vector<QStringView> texts;
    };
    std::array<Run, GridCells::MaxColumns> runs;
    auto flush = [&grid](int column, Run &run) {
        if (run.texts.empty())
            return;
        grid.SetTexts(column, run.firstRow, run.texts.data(), int(run.texts.size()));
        run.texts.clear();
    };
    cells.ForEachRun([&](int column, int firstRow, PackedTexts texts, int count) {
        if (column < 0 || column >= GridCells::MaxColumns)
            return;
        Run &run = runs[size_t(column)];
        if (count >= LongRun) {
            flush(column, run);
            grid.SetTexts(column, firstRow, texts, count);
            return;
        }
        for (int k = 0; k < count; ++k) {
            const int row = firstRow + k;
            if (!grid.Contains(row, column))
                continue;
            if (!run.texts.empty() && row != run.firstRow + int(run.texts.size()))
                flush(column, run);
            if (run.texts.empty())
                run.firstRow = row;
            run.texts.push_back(texts[k]);
            if ((row + 1) % CellColumn::ChunkRows == 0)
                flush(column, run);
        }
    });
    for (int column = 0; column < GridCells::MaxColumns; ++column)
        flush(column, runs[size_t(column)]);
}

// Puts the result where the program keeps it: the report switches, the
// report channel, the grid, the window and the log.
void ApplyRunResult(const RunResult &result, RunWindow &window)
{
    SharedState &shared = Shared();
    shared.SmallValues = result.SmallValues;
    shared.LogisticMode = result.LogisticMode;
    for (const ResultCell &entry : result.copiedBlock)
        ProcedureCellBuffer().Set(entry.row, entry.column, entry.text);
    WriteResultCells(result.cells);
    switch (result.entry) {
    case RunResult::Entry::None:
        break;
    case RunResult::Entry::Results:
        shared.ProcError = false;
        shared.OutputText = result.report;
        shared.SummaryText = result.summary;
        window.ShowOutput(shared.OutputText);
        AddLogEntry(result.title);
        break;
    case RunResult::Entry::Error:
        // The last report stays in OutputText; the entry frames the message.
        shared.ProcError = true;
        AddErrorLogEntry(result.title, result.report);
        break;
    }
    for (const QString &message : result.MessageBoxes())
        window.Message(message);
}

}  // namespace

ProcedureRunFunction RunFunctionFor(int procedure)
{
    for (const RunEntry &entry : RunTable) {
        if (entry.procedure == procedure)
            return entry.run;
    }
    return nullptr;
}

RunInput CurrentRunInput(int confidenceLevel)
{
    RunInput input(SumGridCells(), Shared().RowLimit);
    input.ConfidenceLevel = confidenceLevel;
    input.SmallValues = Shared().SmallValues;
    input.LogisticMode = Shared().LogisticMode;
    return input;
}

RunResult RunProcedure(RunWindow &window)
{
    SharedState &shared = Shared();
    const int procedure = shared.CurrentProcedure;
    shared.CalculationBusy = true;
    const bool largeData = shared.RowLimit > DefaultRowLimit;
    if (largeData)
        window.Status().SetProgressWheelVisible(true);

    RunResult result;
    if (ProcedureRunFunction run = RunFunctionFor(procedure)) {
        if (SetsDispatchRun(procedure))
            shared.DispatchRun = true;
        result = run(CurrentRunInput(window.ConfidenceLevel()));
        ApplyRunResult(result, window);
        // The logistic run leaves no stop on its input behind its error entry.
        if (procedure == ProcLogisticRegression)
            shared.ProcError = false;
    }

    shared.DispatchRun = false;
    shared.CalculationBusy = false;
    window.ClearSaveQuestionAnswered();
    if (largeData)
        window.Status().SetProgressWheelVisible(false);
    window.Status().SetStatusText(result.AddsLogEntry()
                                      ? QStringLiteral("Ready- Results are available in the Output Viewer.")
                                      : QStringLiteral("Ready"));
    if (ShowsResultBox(procedure)) {
        window.Status().SetResultBoxVisible(true);
    } else {
        window.Status().SetToolbarItemEnabled(ToolbarPositions::Save, true);
        window.Status().SetToolbarItemEnabled(ToolbarPositions::Copy, true);
        window.Status().SetResultBoxVisible(false);
    }
    return result;
}

}  // namespace veltrona
