// The grid's own imports and export, OLS Regression current:
//
//   DropCsvOnGrid     a comma file of names and 10,000 or 100,000 cases of
//                     11 variables, read from disk into the grid, the data
//                     limit set to the file's cases; reports its cases and
//                     the time per case (ns_per_case).
//   PasteTabText      100,000 cases as tab-separated text with CR LF line
//                     ends, pasted into the grid at the 100,000-case limit.
//   ExportGrid        that grid written to a comma file on disk.
// Each reports the process's peak resident memory (peak_MB) after its work.

#include "LargeDataBench.h"
#include "ProgramStateFixture.h"

#include "base/SharedState.h"
#include "data/GridExport.h"
#include "data/GridImport.h"
#include "grid/GridState.h"
#include "procedures/catalogue/ProcedureSetup.h"

#include <QFile>
#include <QTemporaryFile>

#include <benchmark/benchmark.h>

using namespace veltrona;
using namespace veltrona::bench;

namespace {

void Start()
{
    StartAtLargestLimit(ProcOlsRegression);
}

bool GridComplete()
{
    return SumGridCells().Text(Cases, 11) == QByteArray::number(Cases * 0.25 + 11 * 1.5, 'f', 3);
}

void DropCsvOnGrid(benchmark::State &state)
{
    const int cases = int(state.range(0));
    QTemporaryFile data;
    data.open();
    data.write(DataText(',', "\n", cases));
    data.flush();
    for (auto _ : state) {
        state.PauseTiming();
        StartAtLimit(ProcOlsRegression, cases);
        state.ResumeTiming();
        QFile file(data.fileName());
        file.open(QIODevice::ReadOnly);
        LoadDelimitedFileToGrid(file, u',');
    }
    if (SumGridCells().Text(cases, 11) != LastCellText(cases))
        state.SkipWithError("the grid lost its cells");
    ReportCases(state, cases);
    state.counters["peak_MB"] = PeakMegabytes();
    Program().Reset();
}

void PasteTabText(benchmark::State &state)
{
    const QString text = QString::fromLatin1(DataText('\t', "\r\n"));
    for (auto _ : state) {
        state.PauseTiming();
        Start();
        state.ResumeTiming();
        LoadTextIntoGrid(text);
    }
    if (!GridComplete())
        state.SkipWithError("the grid lost its cells");
    state.counters["peak_MB"] = PeakMegabytes();
    Program().Reset();
}

void ExportGrid(benchmark::State &state, const QString &path)
{
    Start();
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        LoadDelimitedFileToGrid(file, u',');
    }
    QTemporaryFile out;
    out.open();
    for (auto _ : state) {
        out.resize(0);
        out.seek(0);
        const GridCells &grid = SumGridCells();
        WriteGridExport(out, grid, ExportColumnCount(ProcOlsRegression, grid), Shared().RowLimit - 2, u',', u"\n");
        out.flush();
    }
    if (out.size() < Cases * Variables * 5)
        state.SkipWithError("the export lost its lines");
    state.counters["peak_MB"] = PeakMegabytes();
    Program().Reset();
}

}  // namespace

int main(int argc, char **argv)
{
    veltrona::testing::ProgramStateFixture programState;
    QTemporaryFile file;
    if (!file.open())
        return 1;
    file.write(DataText(',', "\n"));
    file.flush();
    benchmark::RegisterBenchmark("DropCsvOnGrid", DropCsvOnGrid)->Arg(10000)->Arg(Cases)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PasteTabText", PasteTabText)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ExportGrid", ExportGrid, file.fileName())->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
