// SPDX-License-Identifier: GPL-3.0-or-later
// Strategy charts: the exact values of every deal, the search for a chart and
// its exact measure, on one core.
#include <benchmark/benchmark.h>

#include "odds/Strategy.h"

namespace quintavo::odds {
namespace {

// What `quintavo-odds strategy --magic 7` does: values, a chart of 60 lines,
// its measure.
void BM_StrategyChartMagicSeven(benchmark::State& state) {
    std::size_t lines = 0;
    long double error = 0;
    for (auto _ : state) {
        const StrategyBuilder builder(MagicGame(7));
        const ChartMeasure m = builder.Measure(builder.Build(60));
        lines = m.lines.size();
        error = m.ErrorPercent();
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["errorPercent"] = static_cast<double>(error);
}
BENCHMARK(BM_StrategyChartMagicSeven)->Unit(benchmark::kSecond)->Iterations(1);

// A beginner's chart of 20 lines, values included.
void BM_StrategyBeginnerMagicSeven(benchmark::State& state) {
    long double error = 0;
    for (auto _ : state) {
        const StrategyBuilder builder(MagicGame(7));
        error = builder.Measure(builder.Build(20)).ErrorPercent();
    }
    state.counters["errorPercent"] = static_cast<double>(error);
}
BENCHMARK(BM_StrategyBeginnerMagicSeven)->Unit(benchmark::kSecond)->Iterations(1);

void BM_StrategyChartJacksOrBetter(benchmark::State& state) {
    long double error = 0;
    for (auto _ : state) {
        const StrategyBuilder builder(NineSixJacksOrBetter());
        error = builder.Measure(builder.Build(60)).ErrorPercent();
    }
    state.counters["errorPercent"] = static_cast<double>(error);
}
BENCHMARK(BM_StrategyChartJacksOrBetter)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace quintavo::odds
