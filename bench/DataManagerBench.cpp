// The Data Manager at the 100,000-case limit (RowLimit 100,002).
//
//   ReadCsvIntoStore        a comma file of 100,000 cases of 11 variables,
//                           read from disk into a new store.
//   ReadAndLoadForOls       the same read, then Load for OLS Regression with
//                           one dependent and 10 independents: the grid laid
//                           out and 11 columns of 100,001 rows copied.
// Each reports the process's peak resident memory (peak_MB) after its work.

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

#include <sys/resource.h>

using namespace veltrona;

namespace {

constexpr int LargestRowLimit = 100002;
constexpr int Cases = 100000;
constexpr int Variables = 11;

double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

// Writes the file: names, then values with a few decimals.
void WriteDataFile(QFile &file)
{
    QByteArray line;
    for (int j = 1; j <= Variables; ++j)
        line += (j > 1 ? "," : "") + QByteArray("Var") + QByteArray::number(j);
    file.write(line + "\n");
    for (int i = 1; i <= Cases; ++i) {
        line.clear();
        for (int j = 1; j <= Variables; ++j)
            line += (j > 1 ? "," : "") + QByteArray::number(i * 0.25 + j * 1.5, 'f', 3);
        file.write(line + "\n");
    }
    file.flush();
}

void Start()
{
    Program().Reset();
    Shared().RowLimit = LargestRowLimit;
    Shared().RestoreSavedGrid = true;
    Shared().CurrentProcedure = ProcOlsRegression;
    SetupProcedure();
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
    WriteDataFile(file);
    benchmark::RegisterBenchmark("ReadCsvIntoStore", ReadAndLoad, file.fileName(), false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ReadAndLoadForOls", ReadAndLoad, file.fileName(), true)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
