#include "procedures/count_tables/ChiSquareIndependence.h"

#include "base/SharedState.h"
#include "procedures/count_tables/CountTable.h"
#include "procedures/count_tables/IndependenceReport.h"
#include "procedures/count_tables/IndependenceStatistics.h"
#include "procedures/summary_tests/FormFrame.h"

namespace veltrona {

namespace {

const QString NoCounts = QStringLiteral("Enter at least one count greater than 0 in the table.");

// The copied block: buffer row 1 holds the column labels, column 1 the row
// labels, and entry (k + 2, l + 2) the count of block row k, column l.
CountBlock ReadCountBlock(const FormRun &run)
{
    CountBlock block;
    for (int k = 0; k < CountBlockSize; ++k) {
        block.rowLabels[k] = run.Text(k + 2, 1);
        block.columnLabels[k] = run.Text(1, k + 2);
        for (int l = 0; l < CountBlockSize; ++l)
            block.counts[k][l] = run.Number(k + 2, l + 2);
    }
    return block;
}

}  // namespace

RunResult RunChiSquareIndependence(const RunInput &input)
{
    FormRun run(input, ProcChiSquareIndependence);
    const CountTable table = MakeCountTable(ReadCountBlock(run));
    if (!table.HasCounts())
        return run.Refuse(NoCounts);
    const IndependenceValues values = ComputeIndependence(table);
    return run.Finish(run.Report(CrosstabulationText(table) + IndependenceStatisticsText(values)),
                      IndependenceResultBox(values));
}

}  // namespace veltrona
