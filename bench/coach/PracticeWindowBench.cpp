// SPDX-License-Identifier: GPL-3.0-or-later
// The practice in the whole program: from R to its first hand painted, and
// from Enter to the grade painted and to the next hand painted, each against
// a plain window or label doing the same in the same loop; and the grade of
// a hand in the flow against the engine's own pass over the same hand.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "app/Program.h"
#include "app/TMagicNumber.h"
#include "bench/Paired.h"
#include "bench/app/EventLoop.h"
#include "bench/app/QtBenchMain.h"
#include "coach/PracticeFlow.h"
#include "coach/PracticeWindow.h"
#include "odds/Odds.h"
#include "platform/OddsAdvisor.h"
#include "table/TPRINCIPALE.h"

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

// The yardstick of a window: a plain one of the practice's size, five labels,
// shown to the first paint of the last.
double PlainWindowMs() {
    const auto start = Clock::now();
    QWidget window;
    window.setFixedSize(PracticeWindow::kSize);
    auto* layout = new QVBoxLayout(&window);
    QLabel* last = nullptr;
    for (int k = 0; k < kSlots; ++k) layout->addWidget(last = new QLabel(QStringLiteral("Card %1").arg(k + 1)));
    Painted painted(last);
    window.show();
    RunUntil([&] { return painted.seen; });
    return MsSince(start);
}

// The yardstick of a change: a label's new text to its paint.
double PlainTextMs(QLabel& label, int k) {
    const auto start = Clock::now();
    Painted painted(&label);
    label.setText(QStringLiteral("It costs %1 points").arg(k));
    RunUntil([&] { return painted.seen; });
    return MsSince(start);
}

// A new program each iteration: R on the table (the first, which makes the
// window), until the first hand's last card is painted; then, the engine
// ready, hands answered and dealt from the keyboard.
void BM_PracticeWindow(benchmark::State& state) {
    std::vector<double> open, plainOpen, grade, next, plainText;
    for (auto _ : state) {
        Program program;
        program.Start();
        program.MagicNumber().ChooseMagicNumber(5);
        RunEventLoopFor(300);

        auto start = Clock::now();
        QTest::keyClick(&program.PRINCIPALE(), Qt::Key_R);
        PracticeWindow& window = *program.PracticeScreen();
        {
            Painted painted(window.Element(PracticeWindow::CardName(4)));
            RunUntil([&] { return painted.seen; });
        }
        open.push_back(MsSince(start));
        plainOpen.push_back(PlainWindowMs());
        if (!RunUntil([&] { return !program.Practice()->View().Preparing; })) {
            state.SkipWithError("the practice's engine was not ready within a minute");
            return;
        }
        QLabel text;
        text.show();
        RunEventLoopFor(100);
        for (int hand = 0; hand < 20; ++hand) {
            QTest::keyClick(&window, Qt::Key_1 + hand % 5);
            start = Clock::now();
            {
                Painted painted(window.Element(QStringLiteral("Verdict")));
                QTest::keyClick(&window, Qt::Key_Return);
                RunUntil([&] { return painted.seen; });
            }
            grade.push_back(MsSince(start));
            start = Clock::now();
            {
                Painted painted(window.Element(PracticeWindow::CardName(4)));
                QTest::keyClick(&window, Qt::Key_Return);
                RunUntil([&] { return painted.seen; });
            }
            next.push_back(MsSince(start));
            plainText.push_back(PlainTextMs(text, hand));
        }
        state.SetIterationTime(open.back() / 1000.0);
    }
    state.counters["open_ms"] = Median(open);
    state.counters["plain_window_ms"] = Median(plainOpen);
    state.counters["ratio_open"] = Median(open) / Median(plainOpen);
    state.counters["grade_shown_ms"] = Median(grade);  // the goal: under 16 ms
    state.counters["next_hand_shown_ms"] = Median(next);
    state.counters["plain_text_ms"] = Median(plainText);
    state.counters["ratio_grade"] = Median(grade) / Median(plainText);
    state.counters["ratio_next"] = Median(next) / Median(plainText);
}
BENCHMARK(BM_PracticeWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The flow's grade of a hand (the engine's 32 holds, the chart's line, the
// drill's record) against the engine's own analysis of the same hand, and
// the next deal (a missed line searched among random deals), in one loop.
class ReadyEngine final : public OddsEngine {
public:
    explicit ReadyEngine(int magic) : analyzer_(std::make_shared<odds::Analyzer>(odds::GameDeck(), odds::GamePays(), magic)) {}
    bool Ready(int) const override { return true; }
    std::optional<HandFigures> Figures(const HoldQuestion& hand) const override {
        auto figures = std::optional<HandFigures>(std::in_place);
        const odds::HandOdds odds = analyzer_->Analyze(hand.cards, {hand.bet, hand.jackpot});
        int k = 0;
        for (unsigned mask : odds.Ranked()) {
            HoldFigures& f = figures->ranked[k++];
            f.mask = mask;
            f.expected = odds.holds[mask].Expected();
            f.asGoodAsBest = odds::CompareExpected(odds.holds[mask], odds.holds[odds.best]) == 0;
        }
        return figures;
    }
    void Prepare(int, bool, std::function<void()> ready) override { ready(); }
    const odds::Analyzer& Analyzer() const { return *analyzer_; }

private:
    std::shared_ptr<odds::Analyzer> analyzer_;
};

void BM_GradeAgainstEngine(benchmark::State& state) {
    static ReadyEngine engine(7);
    PracticeFlow flow(engine, 99, 7);
    flow.Start();
    std::vector<double> graded, dealt, analysed;
    for (auto _ : state) {
        const odds::Hand cards = flow.View().Cards;
        flow.ToggleSlot(0);  // mostly wrong: the drill has lines to bring back
        auto start = Clock::now();
        flow.Answer();
        graded.push_back(MsSince(start));
        start = Clock::now();
        flow.Next();
        dealt.push_back(MsSince(start));
        start = Clock::now();
        benchmark::DoNotOptimize(engine.Analyzer().Analyze(cards, {1, 0}));
        analysed.push_back(MsSince(start));
    }
    state.counters["grade_ms"] = Median(graded);
    state.counters["next_deal_ms"] = Median(dealt);
    state.counters["next_deal_max_ms"] = *std::max_element(dealt.begin(), dealt.end());
    state.counters["engine_ms"] = Median(analysed);
    state.counters["ratio_grade"] = Median(graded) / Median(analysed);
}
BENCHMARK(BM_GradeAgainstEngine)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return quintavo::RunQtBenchmarks(argc, argv); }
