// Descriptive Statistics and Pearson Correlation on 100,000 cases, each run
// from reading the grid's text cells to the finished report and result cells.

#include "BenchProcedureHost.h"

#include "app/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/descriptive/Correlation.h"
#include "procedures/descriptive/Descriptives.h"
#include "procedures/descriptive/ProcedureState.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

using namespace veltrona;

constexpr int Cases = 100000;

// Weight and height of 100,000 people, as text cells.
bench::BenchProcedureHost MakeHost()
{
    bench::BenchProcedureHost host(Cases + 2);
    std::mt19937 generator(20240611);
    std::normal_distribution<double> height(170.0, 9.5);
    std::normal_distribution<double> noise(0.0, 6.0);
    host.SetGridCell(0, 1, QStringLiteral("Weight"));
    host.SetGridCell(0, 2, QStringLiteral("Height"));
    for (int row = 1; row <= Cases; ++row) {
        const double x = height(generator);
        const double y = 0.9 * x - 85.0 + noise(generator);
        host.SetGridCell(row, 1, QString::number(y, 'f', 2));
        host.SetGridCell(row, 2, QString::number(x, 'f', 1));
    }
    return host;
}

bench::BenchProcedureHost &Host()
{
    static bench::BenchProcedureHost host = MakeHost();
    return host;
}

void PrepareRun()
{
    ResetSharedState();
    RowLimit = Cases + 2;
    CreateProcedureState();
    CreateDescriptiveState();
    CreateReportFormatState();
}

void BM_Descriptives100k(benchmark::State &state)
{
    bench::BenchProcedureHost &host = Host();
    PrepareRun();
    for (auto _ : state) {
        DispatchRun = true;
        RunDescriptives(host);
        benchmark::DoNotOptimize(OutputText.size());
    }
}
BENCHMARK(BM_Descriptives100k)->Unit(benchmark::kMillisecond);

void BM_Correlation100k(benchmark::State &state)
{
    bench::BenchProcedureHost &host = Host();
    PrepareRun();
    for (auto _ : state) {
        DispatchRun = true;
        RunCorrelation(host);
        benchmark::DoNotOptimize(OutputText.size());
    }
}
BENCHMARK(BM_Correlation100k)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
