// The grid's own imports and export at the 100,000-case limit (RowLimit
// 100,002), OLS Regression current:
//
//   DropCsvOnGrid     a comma file of names and 100,000 cases of 11
//                     variables, read from disk into the grid.
//   PasteTabText      the same data as tab-separated text with CR LF line
//                     ends, pasted into the grid.
//   ExportGrid        that grid written to a comma file on disk.
// Each reports the process's peak resident memory (peak_MB) after its work.

#include "ProgramStateFixture.h"

#include "base/SharedState.h"
#include "data/GridExport.h"
#include "data/GridImport.h"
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

QByteArray DataText(char separator, const char *lineEnd)
{
    QByteArray text;
    for (int j = 1; j <= Variables; ++j)
        text += (j > 1 ? QByteArray(1, separator) : QByteArray()) + "Var" + QByteArray::number(j);
    text += lineEnd;
    for (int i = 1; i <= Cases; ++i) {
        for (int j = 1; j <= Variables; ++j)
            text += (j > 1 ? QByteArray(1, separator) : QByteArray()) + QByteArray::number(i * 0.25 + j * 1.5, 'f', 3);
        text += lineEnd;
    }
    return text;
}

void Start()
{
    Program().Reset();
    Shared().RowLimit = LargestRowLimit;
    Shared().RestoreSavedGrid = true;
    Shared().CurrentProcedure = ProcOlsRegression;
    SetupProcedure();
}

bool GridComplete()
{
    return SumGridCells().Text(Cases, 11) == QByteArray::number(Cases * 0.25 + 11 * 1.5, 'f', 3);
}

void DropCsvOnGrid(benchmark::State &state, const QString &path)
{
    for (auto _ : state) {
        state.PauseTiming();
        Start();
        state.ResumeTiming();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        LoadDelimitedFileToGrid(file, u',');
    }
    if (!GridComplete())
        state.SkipWithError("the grid lost its cells");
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
    benchmark::RegisterBenchmark("DropCsvOnGrid", DropCsvOnGrid, file.fileName())->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PasteTabText", PasteTabText)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ExportGrid", ExportGrid, file.fileName())->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
