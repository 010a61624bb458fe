/*
 * Sets up a windowless procedure run and records what each run leaves behind. The constructor
 * empties the program state's cell store, sets the widest column count, adds blank rows and puts
 * the harness's log view in place of the current one. The destructor gives that earlier view back.
 * Run reads the cells the runner wrote and the log entries added since it started.
 */
#include "RunHarness.h"

#include "output/OutputState.h"
#include "grid/GridState.h"

namespace veltrona::testing {

RunHarness::RunHarness(int rows)
{
    // A RowLimit of 0 counts as unset, so a limit a test has already set is kept.
    if (Shared().RowLimit == 0)
        Shared().RowLimit = DefaultRowLimit;
    GridCells &grid = SumGridCells();
    grid.DeleteAllRows();
    grid.SetColumnCount(GridCells::MaxColumns);
    for (int row = 0; row < rows; ++row)
        grid.AddRow(QString());
    previousView_ = CurrentOutputLogView();
    SetOutputLogView(&logView_);
}

RunHarness::~RunHarness()
{
    // The earlier view comes back only if nothing replaced the harness's view in the meantime.
    if (CurrentOutputLogView() == &logView_)
        SetOutputLogView(previousView_);
}


void RunHarness::SetColumn(int column, const QStringList &texts, int firstRow)
{
    for (int i = 0; i < texts.size(); ++i)
        SetGridCell(firstRow + i, column, texts[i]);
}

void RunHarness::SetGridCell(int row, int column, const QString &text)
{
    SumGridCells().SetText(row, column, text);
}

QString RunHarness::GridCell(int row, int column) const
{
    return SumGridCells().Text(row, column);
}

RunResult RunHarness::Run(int procedure)
{
    Shared().CurrentProcedure = procedure;
    // Counting first lets the loop below take only this run's entries; `log` keeps growing over
    // runs, while `written` is replaced.
    const int entriesBefore = LogState().OutputLogCount;
    RunResult result = RunProcedure(*this);
    written.clear();
    for (const ResultCell &cell : result.cells)
        written.push_back({cell.row, cell.column});
    const OutputState &logState = LogState();
    for (int i = entriesBefore; i < logState.OutputLogCount; ++i) {
        const QString &title = logState.LogTitles[i];
        log.push_back({title, logState.LogTexts[i], title.endsWith(QStringLiteral(" - Error"))});
    }
    return result;
}

}  // namespace veltrona::testing
