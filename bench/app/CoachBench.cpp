// SPDX-License-Identifier: GPL-3.0-or-later
// The odds engine's warm-up in the real program: key H to holds shown with
// the table idle for two seconds against the first answer without it, and
// the rates of the count-up's and the jackpot pay-out's ticks while the
// warm-up's work runs against without it.
#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <limits>
#include <memory>
#include <random>

#include "platform/OddsAdvisor.h"
#include "app/Program.h"
#include "app/TMagicNumber.h"
#include "coach/CoachFlow.h"
#include "table/TableFlow.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace quintavo;

constexpr int kMagicNumber = 5;

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void RunFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

// The program at its table, deals fixed by the script when one is given.
// Without the coach, the table is left as it was before it: nobody follows.
std::unique_ptr<Program> ProgramAtTheTable(std::initializer_list<int> script = {}, bool withCoach = true) {
    Program::Platform platform;
    auto random = std::make_unique<testing::ScriptedRandom>(std::random_device{}());
    random->Script(script);
    platform.random = std::move(random);
    auto program = std::make_unique<Program>(std::move(platform));
    if (!withCoach) program->Coach().StopFollowing();
    program->Start();
    program->MagicNumber().ChooseMagicNumber(kMagicNumber);
    return program;
}

// Key H on a dealt hand until the holds are on the table: the hint's Tick
// with the table no longer busy. Argument: 1 after two idle seconds at the
// table (the warm-up has had its time), 0 for the first answer of a game
// dealt at once.
void BM_HintToHoldsShown(benchmark::State& state) {
    const bool idleFirst = state.range(0) != 0;
    for (auto _ : state) {
        auto program = ProgramAtTheTable();
        TableFlow& table = program->Table();
        RunFor(idleFirst ? 2000 : 50);
        table.DealHand();
        RunFor(650);  // the five reveals and the dealt hand's check
        if (table.View().JackpotBannerShown || !table.State().CardsEnabled) {
            state.SkipWithError("a dealt four of a kind: the hint waits for the banner");
            return;
        }
        QEventLoop loop;
        bool shown = false;
        // After the form's refresh, which connected first.
        const Connection watching = table.Changed.Connect([&] {
            if (table.View().HintBusy) return;
            shown = true;
            loop.quit();
        });
        const auto start = Clock::now();
        table.ShowHint();
        if (!shown) loop.exec();
        state.SetIterationTime(SecondsSince(start));
    }
}
BENCHMARK(BM_HintToHoldsShown)->Arg(1)->Arg(0)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Ticks of a running timer, counted by the points it has moved: the jackpot
// pay-out takes one point of the pool a tick, the count-up one of the win.
struct Ticking {
    Program& program;
    bool jackpot;
    Points Left() const {
        const TableState& s = program.Table().State();
        return jackpot ? s.Jackpot : s.PayoutOf(Line::FiveOfAKind);
    }
};

struct Window {
    double seconds = 0;
    double ticks = 0;
};

// One game from its start: the jackpot pay-out of four dealt kings on a pool
// that never runs dry, or the count-up of a win taken. With the warm-up, its
// work (the engine's preparation on the idle-priority worker) starts with
// the timer's first tick, the worst overlap a player can meet, and the window
// runs until the engine is ready; without it, the window has the given
// length. Nobody follows the table, so nothing else prepares.
Window TicksOfOneGame(bool jackpot, bool warmUp, double seconds) {
    const Points plenty = std::numeric_limits<int>::max();
    auto program = jackpot ? ProgramAtTheTable({13, 26, 39, 52, 2}, false) : ProgramAtTheTable({}, false);
    TableFlow& table = program->Table();
    TableState& s = table.State();
    OddsAdvisor& advisor = program->Advisor();
    const Ticking ticking{*program, jackpot};
    if (jackpot) {
        s.Jackpot = plenty;
        table.DealHand();
        while (!table.View().JackpotBannerShown) RunFor(1);
    } else {
        s.LitLine = Line::FiveOfAKind;
        s.PayoutOf(Line::FiveOfAKind) = plenty;
        s.TakeEnabled = true;
        s.DealEnabled = false;
        table.TakeWin();
    }
    const auto start = Clock::now();
    const Points atStart = ticking.Left();
    if (warmUp) {
        QEventLoop ready;
        advisor.Prepare(kMagicNumber, true, [&] { ready.quit(); });
        ready.exec();
    } else {
        RunFor(static_cast<int>(seconds * 1000));
    }
    return {SecondsSince(start), static_cast<double>(atStart - ticking.Left())};
}

// The rate of a game timer while the warm-up prepares the engine, against
// the same game without it over a window of the same length, run back to
// back. Argument: the timer's interval, 1 (jackpot pay-out) or 10 (count-up).
void BM_TickRateWhileWarmingUp(benchmark::State& state) {
    const bool jackpot = state.range(0) == 1;
    Window warming, plain;
    for (auto _ : state) {
        const Window w = TicksOfOneGame(jackpot, true, 0);
        state.SetIterationTime(w.seconds);
        const Window p = TicksOfOneGame(jackpot, false, w.seconds);
        warming.seconds += w.seconds;
        warming.ticks += w.ticks;
        plain.seconds += p.seconds;
        plain.ticks += p.ticks;
    }
    const double rateWarming = warming.ticks / warming.seconds;
    const double ratePlain = plain.ticks / plain.seconds;
    state.counters["ticks_per_s_warming"] = rateWarming;
    state.counters["ticks_per_s_plain"] = ratePlain;
    state.counters["percent_of_plain"] = 100.0 * rateWarming / ratePlain;
}
BENCHMARK(BM_TickRateWhileWarmingUp)->Arg(1)->Arg(10)->UseManualTime()->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
