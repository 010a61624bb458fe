// Frequencies on 100,000 cases, with 100 and with 100,000 distinct values,
// including the report text and the grid writes.

#include "procedures/ProcedureHost.h"
#include "procedures/descriptive/Frequencies.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int Cases = 100000;
constexpr int Columns = 12;

class BenchHost : public veltrona::ProcedureHost
{
public:
    BenchHost() : cells_(size_t(Cases + 1) * Columns) {}

    int GridRowCount() const override { return Cases + 1; }
    QString GridCell(int row, int column) const override { return cells_[size_t(row) * Columns + column]; }
    void SetGridCell(int row, int column, const QString &text) override { cells_[size_t(row) * Columns + column] = text; }
    void ShowOutput(const QString &text) override { shown = text; }
    void AddLogEntry(const QString &) override {}
    void AddErrorLogEntry(const QString &) override {}
    void Message(const QString &) override {}
    int ConfidenceLevel() const override { return 95; }
    void SetStatus(const QString &) override {}
    void SetProgressWheelVisible(bool) override {}
    void SetResultBoxVisible(bool) override {}
    void EnableToolbarItem(int, bool) override {}
    void ClearCancelYes() override {}

    QString shown;

private:
    std::vector<QString> cells_;
};

void FrequenciesOf100000Cases(benchmark::State &state)
{
    const int distinct = int(state.range(0));
    BenchHost host;
    host.SetGridCell(0, 1, QStringLiteral("X"));
    // A fixed scramble so the cases are not already in order.
    for (int row = 1; row <= Cases; ++row) {
        const int value = int((unsigned(row) * 2654435761u) % unsigned(Cases)) % distinct;
        host.SetGridCell(row, 1, QString::number(value));
    }
    for (auto _ : state) {
        veltrona::RunFrequencies(host);
        benchmark::DoNotOptimize(host.shown.size());
    }
}
BENCHMARK(FrequenciesOf100000Cases)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
