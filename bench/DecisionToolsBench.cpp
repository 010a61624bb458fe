// The longest decision-tool runs, from field texts to report: a price
// elasticity whose breakeven search runs all 10,000,000 steps without an
// equilibrium (and that search alone, also on a subnormal demand), and queues at the largest number of servers, one whose
// textbook sums stay finite and one that needs the scaled sums.

#include "ProgramStateFixture.h"

#include "decision_tools/PriceElasticity.h"
#include "decision_tools/QueuingAnalysis.h"

#include <benchmark/benchmark.h>

namespace {

using namespace veltrona;

DecisionFieldTexts Fields(std::initializer_list<const char *> texts)
{
    DecisionFieldTexts fields;
    int i = 0;
    for (const char *text : texts)
        fields[size_t(i++)] = QString::fromLatin1(text);
    return fields;
}

void PriceElasticityWithoutEquilibrium(benchmark::State &state)
{
    testing::ProgramStateFixture programState;
    // No price up to 100,005 covers the fixed cost.
    const DecisionFieldTexts fields = Fields({"4", "5", "6", "110", "100", "1e15", "0"});
    for (auto _ : state) {
        const DecisionToolRun run = PriceElasticityRun(fields, QString());
        benchmark::DoNotOptimize(run.texts.report.size());
    }
}
BENCHMARK(PriceElasticityWithoutEquilibrium)->Unit(benchmark::kMillisecond);

// The search alone over all its steps, with an ordinary demand (0) and with
// one below the normal range of Doubles (1).
void BreakevenSearchWithoutEquilibrium(benchmark::State &state)
{
    const double demand = state.range(0) == 0 ? 100.0 : 1e-310;
    for (auto _ : state) {
        const BreakevenSearch search = SearchBreakeven(5, demand, -0.5, 1e15, 0, 0.01);
        benchmark::DoNotOptimize(search.price);
    }
}
BENCHMARK(BreakevenSearchWithoutEquilibrium)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void QueuingAt100000Servers(benchmark::State &state)
{
    testing::ProgramStateFixture programState;
    // 10 arrivals: the textbook sums; 99,000: r^k overflows, the scaled sums.
    const DecisionFieldTexts fields = state.range(0) == 0 ? Fields({"10", "12", "100000"})
                                                          : Fields({"99000", "1", "100000"});
    for (auto _ : state) {
        const DecisionToolRun run = QueuingRun(fields, QString());
        benchmark::DoNotOptimize(run.texts.report.size());
    }
}
BENCHMARK(QueuingAt100000Servers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
