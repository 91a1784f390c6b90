// SPDX-License-Identifier: GPL-3.0-or-later
// The exact-odds engine: preparing it, one hand's 32 holds, and the return of
// perfect play over every deal.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "odds/Odds.h"
#include "rules/Evaluation.h"
#include "rules/TableState.h"

namespace quintavo::odds {
namespace {

const std::shared_ptr<const HandCategories>& Categories() {
    static const auto categories = std::make_shared<const HandCategories>(GameDeck());
    return categories;
}

const Analyzer& Prepared() {
    static const Analyzer analyzer(Categories(), GamePays(), 7);
    return analyzer;
}

std::vector<Hand> SomeHands(int count) {
    std::mt19937 random(7);
    std::vector<Hand> hands;
    for (int i = 0; i < count; ++i) {
        std::vector<int> deck = GameDeck();
        std::shuffle(deck.begin(), deck.end(), random);
        hands.push_back({deck[0], deck[1], deck[2], deck[3], deck[4]});
    }
    return hands;
}

// Every five-card hand evaluated once.
void BM_Categories(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(HandCategories(GameDeck()));
    state.counters["bytes"] = static_cast<double>(Categories()->MemoryBytes());
}
BENCHMARK(BM_Categories)->Unit(benchmark::kMillisecond)->Iterations(5);

// The tallies of one magic number over categories already made; "held" is
// all the memory a prepared analyser keeps, its categories included.
void BM_Tallies(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Analyzer(Categories(), GamePays(), 7));
    state.counters["bytes"] = static_cast<double>(Prepared().MemoryBytes());
    state.counters["held"] = static_cast<double>(Prepared().MemoryBytes() + Prepared().Categories().MemoryBytes());
}
BENCHMARK(BM_Tallies)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the game's first hint waits for: categories and tallies from nothing.
void BM_Preparation(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Analyzer(GameDeck(), GamePays(), 7));
}
BENCHMARK(BM_Preparation)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HandAllHolds(benchmark::State& state) {
    const Analyzer& analyzer = Prepared();
    const std::vector<Hand> hands = SomeHands(1024);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(analyzer.Analyze(hands[i++ % hands.size()], Stake{5, Points{300}}));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_HandAllHolds)->Unit(benchmark::kMicrosecond);

// The whole game for one number once the categories exist, on one core.
void BM_WholeGameOneNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Analyzer(Categories(), GamePays(), 7).WholeGame());
}
BENCHMARK(BM_WholeGameOneNumber)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same from nothing: the categories made too.
void BM_WholeGameOneNumberFromNothing(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Analyzer(GameDeck(), GamePays(), 7).WholeGame());
}
BENCHMARK(BM_WholeGameOneNumberFromNothing)->Unit(benchmark::kMillisecond)->Iterations(3);

// The enumeration of deals alone, tallies ready.
void BM_WholeGameEnumerationOnly(benchmark::State& state) {
    const Analyzer& analyzer = Prepared();
    for (auto _ : state) benchmark::DoNotOptimize(analyzer.WholeGame());
}
BENCHMARK(BM_WholeGameEnumerationOnly)->Unit(benchmark::kMillisecond)->Iterations(5);

// The game's own evaluation of all 2 869 685 hands, one by one: the
// yardstick the figures below are measured against.
long EvaluateEveryHand() {
    TableState s;
    long lit = 0;
    auto& c = s.SlotCard;
    for (c[0] = 1; c[0] <= 49; ++c[0])
        for (c[1] = c[0] + 1; c[1] <= 50; ++c[1])
            for (c[2] = c[1] + 1; c[2] <= 51; ++c[2])
                for (c[3] = c[2] + 1; c[3] <= 52; ++c[3])
                    for (c[4] = c[3] + 1; c[4] <= 53; ++c[4]) lit += EvaluateHand(s).lit.has_value();
    return lit;
}

// The categories (every hand's line), the whole game for one number (its
// tallies and the pass over every deal) and one hand's 32 holds, each as a
// ratio to the evaluation of every hand timed in the same iteration: figures
// that a busy machine slows alike. Each is also given in this thread's CPU
// time, which other programs on the machine do not lengthen.
void BM_AgainstEveryHand(benchmark::State& state) {
    const std::vector<Hand> hands = SomeHands(4096);
    std::vector<double> categoriesRatio, gameRatio, handRatio;
    double categories = 0, game = 0, hand = 0, every = 0;
    double categoriesCpu = 0, gameCpu = 0, handCpu = 0, everyCpu = 0;
    const auto cpuNow = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    for (auto _ : state) {
        using Clock = std::chrono::steady_clock;
        const auto t0 = Clock::now();
        const double c0 = cpuNow();
        benchmark::DoNotOptimize(EvaluateEveryHand());
        const auto t1 = Clock::now();
        const double c1 = cpuNow();
        benchmark::DoNotOptimize(HandCategories(GameDeck()));
        const auto t2 = Clock::now();
        const double c2 = cpuNow();
        benchmark::DoNotOptimize(Analyzer(Categories(), GamePays(), 7).WholeGame());
        const auto t3 = Clock::now();
        const double c3 = cpuNow();
        for (const Hand& h : hands) benchmark::DoNotOptimize(Prepared().Analyze(h, Stake{5, Points{300}}));
        const auto t4 = Clock::now();
        const double c4 = cpuNow();
        const auto seconds = [](auto a, auto b) { return std::chrono::duration<double>(b - a).count(); };
        const double e = seconds(t0, t1), k = seconds(t1, t2), g = seconds(t2, t3);
        const double h = seconds(t3, t4) / static_cast<double>(hands.size());
        categoriesRatio.push_back(k / e);
        gameRatio.push_back(g / e);
        handRatio.push_back(h / e);
        every += e, categories += k, game += g, hand += h;
        everyCpu += c1 - c0, categoriesCpu += c2 - c1, gameCpu += c3 - c2;
        handCpu += (c4 - c3) / static_cast<double>(hands.size());
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double n = static_cast<double>(state.iterations());
    state.counters["categories/every"] = median(categoriesRatio);
    state.counters["game/every"] = median(gameRatio);
    state.counters["hand/every"] = median(handRatio);
    state.counters["every_ms"] = 1000 * every / n;
    state.counters["game_ms"] = 1000 * game / n;
    state.counters["hand_us"] = 1e6 * hand / n;
    state.counters["every_cpu_ms"] = 1000 * everyCpu / n;
    state.counters["categories_cpu_ms"] = 1000 * categoriesCpu / n;
    state.counters["game_cpu_ms"] = 1000 * gameCpu / n;
    state.counters["hand_cpu_us"] = 1e6 * handCpu / n;
}
BENCHMARK(BM_AgainstEveryHand)->Unit(benchmark::kMillisecond)->Iterations(9);

// All eight numbers, categories included, on both cores.
void BM_AllEightTwoThreads(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(AllMagicNumbers(GameDeck(), GamePays(), 2));
}
BENCHMARK(BM_AllEightTwoThreads)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void BM_NineSixJacksOrBetter(benchmark::State& state) {
    const Pays pays{0, 800, 50, 25, 9, 6, 4, 3, 2, 1};
    for (auto _ : state) benchmark::DoNotOptimize(Analyzer(FrenchDeck(), pays, 0).WholeGame());
}
BENCHMARK(BM_NineSixJacksOrBetter)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quintavo::odds

BENCHMARK_MAIN();
