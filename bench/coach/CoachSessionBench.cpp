// SPDX-License-Identifier: GPL-3.0-or-later
// The coach in the whole program, played in virtual time (the tests' clock
// and scripted random, a silent sound board) with real windows painted:
// - a click on a row of the holds list until the table's changed captions
//   are painted, and a click on a mistake of the record until its 32 holds
//   are painted, each against a plain label's new text to its paint;
// - the coach's paint and the process's memory after a long session against
//   after a short one, each paint against a plain window's in the same loop.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <array>
#include <cstdio>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"
#include "app/TMagicNumber.h"
#include "bench/Paired.h"
#include "bench/app/EventLoop.h"
#include "bench/app/QtBenchMain.h"
#include "coach/CoachFlow.h"
#include "coach/CoachWindow.h"
#include "platform/DataPaths.h"
#include "platform/OddsAdvisor.h"
#include "table/TPRINCIPALE.h"
#include "table/TableFlow.h"
#include "tests/support/FakeErrorBox.h"
#include "tests/support/FakePanelSaver.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedRandom.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace quintavo;
using quintavo::bench::Median;

double MsSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

class Painted : public QObject {
public:
    explicit Painted(QWidget* widget) { widget->installEventFilter(this); }
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) seen = true;
        return false;
    }
};

// Runs the event loop until done() or two seconds have passed; whether done.
bool Within2s(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    while (!done()) {
        if (Clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A recording sound board would grow with every hand: this one keeps nothing.
class SilentSound final : public Sound {
public:
    void PlayEffect(Cue) override {}
    void StopEffect() override {}
    bool Open(Cue) override { return true; }
    void Play(Cue, bool) override {}
    void Pause(Cue) override {}
    void Stop(Cue) override {}
    void Close(Cue) override {}
};

long RssKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

double HeapMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

// The program over virtual time, the coach open and its engine ready.
class Game {
public:
    explicit Game(std::uint64_t seed) {
        Program::Platform p;
        p.paths = std::make_unique<DataPaths>();
        auto c = std::make_unique<testing::ManualClock>();
        clock_ = c.get();
        p.clock = std::move(c);
        p.sound = std::make_unique<SilentSound>();
        p.errors = std::make_unique<testing::FakeErrorBox>();
        auto r = std::make_unique<testing::ScriptedRandom>(seed);
        random_ = r.get();
        p.random = std::move(r);
        p.saver = std::make_unique<testing::FakePanelSaver>();
        program = std::make_unique<Program>(std::move(p));
        program->Start();
        program->MagicNumber().ChooseMagicNumber(5);
        After(1000);
        program->ToggleCoach();
        // The full coach, as the size button makes it: the headless screen
        // leaves no room beside the table, and the compact one has no lists.
        program->CoachScreen()->ChooseCompact(false);
        RunEventLoopFor(50);
    }

    // Virtual time passes, and Qt's events are handled (the engine's answer
    // comes from its thread by the event loop).
    void After(int ms) {
        clock_->Advance(Millis(ms));
        QCoreApplication::processEvents();
    }

    bool WaitForFigures() {
        return RunUntil([&] {
            clock_->Advance(Millis(100));
            return program->Coach().View().Hand.has_value();
        });
    }

    // One hand: dealt, held (the best hold, or now and then another), drawn,
    // a win taken; the credit set back to 500 before it runs out or grows
    // past 5000 (a win's count-up grows with it), so the session never ends. False where the table stops.
    bool PlayHand(bool paint) {
        TableFlow& table = program->Table();
        if (table.State().Credit < 10 || table.State().Credit > 5000) table.State().Credit = 500;
        table.DealHand();
        clock_->Advance(Millis(700));
        // a jackpot dealt holds the draw back while its banner shows
        for (int wait = 0; wait < 6000 && (!table.View().DrawEnabled || table.View().JackpotBannerShown); ++wait)
            clock_->Advance(Millis(100));
        if (const auto& hand = program->Coach().View().Hand) {
            const bool mistake = random_->Uniform(0, 9) == 0;
            program->Coach().ChooseHold(hand->Holds[mistake ? random_->Uniform(1, 31) : 0].Mask);
        }
        // pressed again while a jackpot's pay-out still counts
        for (int press = 0; press < 600 && table.View().DrawShown; ++press) {
            table.DrawCards();
            clock_->Advance(Millis(700));
        }
        Settle();
        if (paint) QCoreApplication::processEvents();
        const TableView& v = table.View();
        if (!v.DealEnabled)
            std::fprintf(stderr, "stopped: credit %d draw %d/%d take %d double %d banner %d over %d panel %d\n",
                         int(table.State().Credit), v.DrawShown, v.DrawEnabled, v.TakeEnabled, v.DoubleEnabled,
                         v.JackpotBannerShown, v.GameOver, v.PanelShown);
        return v.DealEnabled;
    }

    // The hand's end: a win taken, until the table deals again.
    void Settle() {
        TableFlow& table = program->Table();
        for (int wait = 0; wait < 3000 && !table.View().DealEnabled; ++wait) {
            if (table.View().TakeEnabled) table.TakeWin();
            clock_->Advance(Millis(100));
        }
    }

    // A hand dealt and its figures shown, for the clicks.
    bool Deal() {
        program->Table().DealHand();
        clock_->Advance(Millis(700));
        RunEventLoopFor(50);
        return program->Coach().View().Hand.has_value();
    }

    CoachWindow& Coach() { return *program->CoachScreen(); }
    std::unique_ptr<Program> program;

private:
    testing::ManualClock* clock_ = nullptr;
    testing::ScriptedRandom* random_ = nullptr;
};

// The yardstick of a change: a label's new text to its paint.
double PlainTextMs(QLabel& label, int k) {
    const auto start = Clock::now();
    Painted painted(&label);
    label.setText(QStringLiteral("It costs %1 points").arg(k));
    RunUntil([&] { return painted.seen; });
    return MsSince(start);
}

// The yardstick of a list of holds: a plain table of the same size filled
// with 32 rows of four cells, to its paint.
double PlainTableMs(QTableWidget& table, int k) {
    const auto start = Clock::now();
    Painted painted(table.viewport());
    table.clearContents();
    table.setRowCount(kCoachHolds);
    for (int row = 0; row < kCoachHolds; ++row)
        for (int column = 0; column < 4; ++column)
            table.setItem(row, column, new QTableWidgetItem(QStringLiteral("%1.%2").arg(k).arg(row * 4 + column)));
    RunUntil([&] { return painted.seen; });
    return MsSince(start);
}

void ClickRow(QAbstractItemView& view, const QModelIndex& index) {
    view.scrollTo(index);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
}

// The game to a dealt hand with its figures, after enough hands that the
// record has mistakes to open.
std::unique_ptr<Game> ReadyGame(benchmark::State& state) {
    auto game = std::make_unique<Game>(2024);
    game->program->Table().DealHand();
    game->After(700);
    if (!game->WaitForFigures()) {
        state.SkipWithError("the engine was not ready within a minute");
        return nullptr;
    }
    game->program->Table().DrawCards();
    game->Settle();
    for (int hand = 0; hand < 200; ++hand)
        if (!game->PlayHand(hand % 20 == 0)) {
            state.SkipWithError("the table stopped");
            return nullptr;
        }
    if (!game->Deal()) {
        state.SkipWithError("no figures for the hand");
        return nullptr;
    }
    return game;
}

// A click on a row of the holds list until every table caption it changed is
// painted, the rows taken in turn so each click changes the hold.
void BM_HoldsRowToCaptions(benchmark::State& state) {
    auto game = ReadyGame(state);
    if (!game) return;
    auto& holds = *game->Coach().Element<QTableWidget>("Holds");
    TPRINCIPALE& table = game->program->PRINCIPALE();
    std::array<QLabel*, kSlots> captions{};
    for (int slot = 0; slot < kSlots; ++slot) captions[slot] = table.findChild<QLabel*>(QStringLiteral("Label%1").arg(23 + slot));
    for (QLabel* caption : captions)
        if (!caption) {
            state.SkipWithError("no caption labels on the table");
            return;
        }
    QLabel text;
    text.show();
    RunEventLoopFor(100);
    for (int warm = 1; warm <= 5; ++warm) {  // the first paints of each row and caption
        ClickRow(holds, holds.model()->index(warm, 0));
        RunEventLoopFor(20);
    }
    std::vector<double> click, plain;
    int row = 0, missed = 0;
    for (auto _ : state) {
        row = (row + 1) % CoachWindow::kVisibleHolds;
        std::array<QString, kSlots> before;
        for (int slot = 0; slot < kSlots; ++slot) before[slot] = captions[slot]->text();
        std::vector<std::unique_ptr<Painted>> painted;
        for (QLabel* caption : captions) painted.push_back(std::make_unique<Painted>(caption));
        const auto start = Clock::now();
        ClickRow(holds, holds.model()->index(row, 0));
        const bool shown = Within2s([&] {
            for (int slot = 0; slot < kSlots; ++slot)
                if (captions[slot]->text() != before[slot] && !painted[slot]->seen) return false;
            return true;
        });
        click.push_back(MsSince(start));
        bool changed = false;
        for (int slot = 0; slot < kSlots; ++slot) changed = changed || captions[slot]->text() != before[slot];
        if (!shown || !changed) ++missed;
        plain.push_back(PlainTextMs(text, row));
        state.SetIterationTime(click.back() / 1000.0);
    }
    state.counters["missed"] = missed;  // clicks that changed no caption or were not painted within 2 s
    state.counters["click_to_captions_ms"] = Median(click);  // the goal: under 16 ms
    state.counters["plain_text_ms"] = Median(plain);
    state.counters["ratio"] = Median(click) / Median(plain);
}
BENCHMARK(BM_HoldsRowToCaptions)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// A click on an entry of the mistake record until its 32 holds are painted,
// the entries taken in turn.
void BM_MistakeOpenedToFigures(benchmark::State& state) {
    auto game = ReadyGame(state);
    if (!game) return;
    CoachWindow& coach = game->Coach();
    coach.Element<QPushButton>("MistakesButton")->click();
    RunEventLoopFor(100);
    auto& list = *coach.Element<QListWidget>("Mistakes");
    auto& figures = *coach.Element<QTableWidget>("MistakeHolds");
    if (list.count() < 2) {
        state.SkipWithError("no mistakes to open");
        return;
    }
    QLabel text;
    text.show();
    RunEventLoopFor(100);
    for (int warm = 0; warm < 3; ++warm) {  // the first paints of the page and its lists
        ClickRow(list, list.model()->index(warm, 0));
        RunEventLoopFor(20);
    }
    QTableWidget plainTable(0, 4);
    plainTable.resize(figures.size());
    plainTable.show();
    std::vector<double> open, plain, table;
    int entry = 0, missed = 0;
    for (auto _ : state) {
        entry = (entry + 1) % list.count();
        const auto start = Clock::now();
        {
            Painted painted(figures.viewport());
            ClickRow(list, list.model()->index(entry, 0));
            if (!Within2s([&] { return figures.rowCount() == kCoachHolds && painted.seen; })) ++missed;
        }
        open.push_back(MsSince(start));
        plain.push_back(PlainTextMs(text, entry));
        table.push_back(PlainTableMs(plainTable, entry));
        state.SetIterationTime(open.back() / 1000.0);
    }
    state.counters["missed"] = missed;  // entries whose figures were not painted within 2 s
    state.counters["mistakes"] = list.count();
    state.counters["open_to_figures_ms"] = Median(open);  // the goal: under 16 ms
    state.counters["plain_text_ms"] = Median(plain);
    state.counters["ratio"] = Median(open) / Median(plain);
    state.counters["plain_table_ms"] = Median(table);
    state.counters["ratio_table"] = Median(open) / Median(table);
}
BENCHMARK(BM_MistakeOpenedToFigures)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// The whole coach window painted, against a plain window of its size with as
// many labels, painted the same way, in pairs.
struct Paint {
    double coachMs = 0;
    double plainMs = 0;
};
Paint PaintPairs(CoachWindow& coach) {
    QWidget plainWindow;
    plainWindow.setAttribute(Qt::WA_ShowWithoutActivating);
    plainWindow.setFixedSize(coach.size());
    auto* layout = new QVBoxLayout(&plainWindow);
    for (int k = 0; k < 20; ++k) layout->addWidget(new QLabel(QStringLiteral("Line %1 of the plain window").arg(k)));
    plainWindow.show();
    RunEventLoopFor(100);
    std::vector<double> coachMs, plainMs;
    for (int k = 0; k < 41; ++k) {
        auto start = Clock::now();
        coach.repaint();
        coachMs.push_back(MsSince(start));
        start = Clock::now();
        plainWindow.repaint();
        plainMs.push_back(MsSince(start));
    }
    return {Median(coachMs), Median(plainMs)};
}

// The coach after 100 hands and after range(0) hands of the same session:
// its paint against a plain window's, the process's resident memory and
// malloc's heap, the mistake record's size, and the time the program takes
// per hand at each end.
void BM_LongSession(benchmark::State& state) {
    const int hands = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Game game(77);
        game.program->Table().DealHand();
        game.After(700);
        if (!game.WaitForFigures()) {
            state.SkipWithError("the engine was not ready within a minute");
            return;
        }
        game.program->Table().DrawCards();
        game.Settle();
        const auto measure = [&](const char* at, int played) {
            RunEventLoopFor(200);
            const Paint paint = PaintPairs(game.Coach());
            const CoachSession& s = game.program->Coach().View().Session;
            const std::string p = at;
            state.counters[p + "_hands"] = played;
            state.counters[p + "_coach_paint_ms"] = paint.coachMs;
            state.counters[p + "_plain_paint_ms"] = paint.plainMs;
            state.counters[p + "_paint_ratio"] = paint.coachMs / paint.plainMs;
            state.counters[p + "_rss_MB"] = static_cast<double>(RssKb()) / 1024.0;
            state.counters[p + "_heap_MB"] = HeapMb();
            state.counters[p + "_mistakes"] = static_cast<double>(s.Mistakes.size());
            state.counters[p + "_list_rows"] = game.Coach().Element<QListWidget>("Mistakes")->count();
        };
        const auto play = [&](int from, int to) {
            for (int hand = from; hand < to; ++hand)
                if (!game.PlayHand(hand % 100 == 0)) return false;
            return true;
        };
        // ms of the program per hand over a stretch of hands
        const auto timed = [&](int from, int to) {
            const auto start = Clock::now();
            const bool ok = play(from, to);
            return ok ? MsSince(start) / (to - from) : -1.0;
        };
        const double early = timed(1, 100);
        measure("short", 100);
        const int lastStretch = std::max(100, hands - 1000);
        if (!play(100, lastStretch)) {
            state.SkipWithError("the table stopped");
            return;
        }
        const double late = timed(lastStretch, hands);
        measure("long", hands);
        state.counters["short_ms_per_hand"] = early;
        state.counters["long_ms_per_hand"] = late;
        state.counters["paint_ratio_long_to_short"] =
            state.counters["long_paint_ratio"] / state.counters["short_paint_ratio"];
        state.counters["rss_growth_MB"] = state.counters["long_rss_MB"] - state.counters["short_rss_MB"];
        state.counters["heap_growth_MB"] = state.counters["long_heap_MB"] - state.counters["short_heap_MB"];
        const double newMistakes = state.counters["long_mistakes"] - state.counters["short_mistakes"];
        state.counters["heap_B_per_new_mistake"] =
            newMistakes > 0 ? state.counters["heap_growth_MB"] * 1024 * 1024 / newMistakes : 0;
    }
}
BENCHMARK(BM_LongSession)->Arg(2'000)->Arg(100'000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return quintavo::RunQtBenchmarks(argc, argv); }
