// The Data Manager at the 100,000-case limit (RowLimit 100,002).
//
//   ReadCsvIntoStore        a comma file of 100,000 cases of 11 variables,
//                           read from disk into a new store.
//   ReadAndLoadForOls       the same read, then Load for OLS Regression with
//                           one dependent and 10 independents: the grid laid
//                           out and 11 columns of 100,001 rows copied.
// Each reports the process's peak resident memory (peak_MB) after its work.

#include "LargeDataBench.h"
#include "ProgramStateFixture.h"

#include "base/SharedState.h"
#include "data/DataManager.h"
#include "data/DataManagerState.h"
#include "data/DelimitedText.h"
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

void ReadInto(VariableLists &lists, const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    StoreRead read = ReadDelimitedStore(file, CommaSeparator, Shared().RowLimit - 2);
    TakeStoreRead(lists, std::move(read.store), ListsFitted::AfterFilling);
}

// Reads the file, and loads it for OLS when `load` is set. Each iteration
// starts from the grid and store of a fresh start: releasing the last
// iteration's cells is no part of a read or a load.
void ReadAndLoad(benchmark::State &state, const QString &path, bool load)
{
    for (auto _ : state) {
        state.PauseTiming();
        Start();
        state.ResumeTiming();
        VariableLists lists;
        ReadInto(lists, path);
        if (!load)
            continue;
        lists.PickVariable(0);
        lists.AddToAnalysis();
        for (int row = 1; row < Variables; ++row) {
            lists.PickVariable(row);
            lists.DropOnIndependent(ProcOlsRegression);
        }
        LoadVariablesIntoGrid(lists);
    }
    if (DataManager().store.Rows() != Cases + 1)
        state.SkipWithError("the store lost cases");
    if (load && SumGridCells().Text(Cases, 11) != QByteArray::number(Cases * 0.25 + 11 * 1.5, 'f', 3))
        state.SkipWithError("the grid lost its cells");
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
    benchmark::RegisterBenchmark("ReadCsvIntoStore", ReadAndLoad, file.fileName(), false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadAndLoadForOls", ReadAndLoad, file.fileName(), true)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
