// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the hand evaluation: one hand at a time, and the whole pass
// over all 2 869 685 five-card hands of the 53-card deck.
#include <benchmark/benchmark.h>

#include "rules/Evaluation.h"

namespace quintavo {
namespace {

constexpr long kAllHands = 2'869'685;

// Steps five ascending card numbers to the next combination, wrapping to the first.
void NextHand(std::array<int, kSlots>& c) {
    int i = kSlots - 1;
    while (i >= 0 && c[i] == kDeckSize - (kSlots - 1 - i)) --i;
    if (i < 0) {
        c = {1, 2, 3, 4, 5};
        return;
    }
    ++c[i];
    for (int j = i + 1; j < kSlots; ++j) c[j] = c[j - 1] + 1;
}

void BM_EvaluateHand(benchmark::State& state) {
    TableState s;
    s.SlotCard = {1, 2, 3, 4, 5};
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateHand(s));
        NextHand(s.SlotCard);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EvaluateHand);

void BM_ExhaustivePass(benchmark::State& state) {
    TableState s;
    for (auto _ : state) {
        long lit = 0;
        auto& c = s.SlotCard;
        for (c[0] = 1; c[0] <= 49; ++c[0])
            for (c[1] = c[0] + 1; c[1] <= 50; ++c[1])
                for (c[2] = c[1] + 1; c[2] <= 51; ++c[2])
                    for (c[3] = c[2] + 1; c[3] <= 52; ++c[3])
                        for (c[4] = c[3] + 1; c[4] <= 53; ++c[4]) lit += EvaluateHand(s).lit.has_value();
        benchmark::DoNotOptimize(lit);
    }
    state.SetItemsProcessed(state.iterations() * kAllHands);
}
BENCHMARK(BM_ExhaustivePass)->Unit(benchmark::kMillisecond);

// The letter-count step alone, on a fixed text.
void BM_MarkLines(benchmark::State& state) {
    const std::string codes = "TC JC DC KC W";
    for (auto _ : state) benchmark::DoNotOptimize(MarkLines(CountLetters(codes)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MarkLines);

}  // namespace
}  // namespace quintavo

BENCHMARK_MAIN();
