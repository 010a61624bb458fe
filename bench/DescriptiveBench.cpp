// Descriptive Statistics and Pearson Correlation on 100,000 cases, each run
// from reading the grid's text cells to the finished report and result cells.

#include "app/SharedState.h"
#include "output/ReportFormat.h"
#include "procedures/ProcedureHost.h"
#include "procedures/descriptive/Correlation.h"
#include "procedures/descriptive/Descriptives.h"
#include "procedures/descriptive/ProcedureState.h"

#include <benchmark/benchmark.h>

#include <array>
#include <random>
#include <vector>

namespace {

using namespace veltrona;

constexpr int Cases = 100000;

// A grid of text cells; the output and the log are dropped.
class GridHost final : public ProcedureHost
{
public:
    GridHost() : cells_(Cases + 2)
    {
        std::mt19937 generator(20240611);
        std::normal_distribution<double> height(170.0, 9.5);
        std::normal_distribution<double> noise(0.0, 6.0);
        cells_[0][1] = QStringLiteral("Weight");
        cells_[0][2] = QStringLiteral("Height");
        for (int row = 1; row <= Cases; ++row) {
            const double x = height(generator);
            const double y = 0.9 * x - 85.0 + noise(generator);
            cells_[row][1] = QString::number(y, 'f', 2);
            cells_[row][2] = QString::number(x, 'f', 1);
        }
    }

    int GridRowCount() const override { return int(cells_.size()); }
    QString GridCell(int row, int column) const override
    {
        return column >= 0 && column < 3 ? cells_[row][column] : QString();
    }
    void SetGridCell(int, int, const QString &) override {}
    void ShowOutput(const QString &) override {}
    void AddLogEntry(const QString &) override {}
    void AddErrorLogEntry(const QString &) override {}
    void Message(const QString &) override {}
    int ConfidenceLevel() const override { return 95; }
    void SetStatus(const QString &) override {}
    void SetProgressWheelVisible(bool) override {}
    void SetResultBoxVisible(bool) override {}
    void EnableToolbarItem(int, bool) override {}
    void ClearCancelYes() override {}

private:
    std::vector<std::array<QString, 3>> cells_;
};

GridHost &Host()
{
    static GridHost host;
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
    GridHost &host = Host();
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
    GridHost &host = Host();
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
