// The Data Manager with a comma file of 10,000 and of 100,000 cases of 11
// variables, the data limit set to the file's cases:
//
//   ReadCsvIntoStore        the file read from disk into a new store.
//   ReadAndLoadForOls       the same read, then Load for OLS Regression with
//                           one dependent and 10 independents: the grid laid
//                           out and 11 columns of every case copied.
// Each reports its cases, the time per case (ns_per_case) and the process's
// peak resident memory (peak_MB) after its work.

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

#include <map>
#include <memory>

using namespace veltrona;
using namespace veltrona::bench;

namespace {

// One data file per number of cases, written once.
QString DataFile(int cases)
{
    static std::map<int, std::unique_ptr<QTemporaryFile>> files;
    auto &file = files[cases];
    if (!file) {
        file = std::make_unique<QTemporaryFile>();
        file->open();
        file->write(DataText(',', "\n", cases));
        file->flush();
    }
    return file->fileName();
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
void ReadAndLoad(benchmark::State &state, bool load)
{
    const int cases = int(state.range(0));
    const QString path = DataFile(cases);
    for (auto _ : state) {
        state.PauseTiming();
        StartAtLimit(ProcOlsRegression, cases);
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
    if (DataManager().store.Rows() != cases + 1)
        state.SkipWithError("the store lost cases");
    if (load && SumGridCells().Text(cases, 11) != LastCellText(cases))
        state.SkipWithError("the grid lost its cells");
    ReportCases(state, cases);
    state.counters["peak_MB"] = PeakMegabytes();
    Program().Reset();
}

}  // namespace

int main(int argc, char **argv)
{
    veltrona::testing::ProgramStateFixture programState;
    benchmark::RegisterBenchmark("ReadCsvIntoStore", ReadAndLoad, false)
        ->Arg(10000)
        ->Arg(Cases)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadAndLoadForOls", ReadAndLoad, true)
        ->Arg(10000)
        ->Arg(Cases)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
