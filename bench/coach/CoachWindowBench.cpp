// SPDX-License-Identifier: GPL-3.0-or-later
// The coach window in the whole program: from the key C to its figures on
// screen, against a plain window shown the same way in the same loop, and the
// program's peak memory with the coach open against with it closed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QProcess>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "coach/CoachWindow.h"
#include "app/Program.h"
#include "app/TMagicNumber.h"
#include "coach/CoachFlow.h"
#include "table/TPRINCIPALE.h"
#include "table/TableFlow.h"
#include "bench/app/QtBenchMain.h"
#include "bench/Paired.h"
#include "bench/app/EventLoop.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace quintavo;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Notes the first paint of a widget.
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

using quintavo::bench::Median;

// The yardstick: a plain window of the coach's size with one line of text,
// shown without taking the keyboard, to its first paint.
double PlainWindowMs() {
    const auto start = Clock::now();
    QWidget window;
    window.setAttribute(Qt::WA_ShowWithoutActivating);
    window.setFixedSize(CoachWindow::kWidth, CoachWindow::kHeight);
    auto* label = new QLabel(QStringLiteral("Coach"), &window);
    (new QVBoxLayout(&window))->addWidget(label);
    Painted painted(label);
    window.show();
    RunUntil([&] { return painted.seen; });
    return MsSince(start);
}

// A game whose table has dealt a hand and then stood idle 2 s, so the coach
// flow's warm-up has prepared the engine; then C (the first, which makes the
// window) until the ranked holds are painted, then C twice more (close and
// open again) until they are painted again. Each iteration is a new program.
void BM_CoachOpenedToFiguresShown(benchmark::State& state) {
    std::vector<double> first, again, plain;
    for (auto _ : state) {
        Program program;
        program.Start();
        program.MagicNumber().ChooseMagicNumber(5);
        RunEventLoopFor(300);
        program.PRINCIPALE().Image25Click();  // deal
        RunEventLoopFor(2000);
        if (!RunUntil([&] { return program.Coach().View().Hand.has_value(); })) {
            state.SkipWithError("the engine was not warm within a minute");
            return;
        }
        const auto figuresPainted = [&] {
            CoachWindow* coach = program.CoachScreen();
            return coach && coach->Element<QTableWidget>("Holds")->rowCount() == kCoachHolds;
        };

        auto start = Clock::now();
        program.ToggleCoach();
        {
            Painted painted(program.CoachScreen()->Element<QTableWidget>("Holds")->viewport());
            RunUntil([&] { return figuresPainted() && painted.seen; });
        }
        first.push_back(MsSince(start));

        program.ToggleCoach();
        RunEventLoopFor(100);
        start = Clock::now();
        {
            Painted painted(program.CoachScreen()->Element<QTableWidget>("Holds")->viewport());
            program.ToggleCoach();
            RunUntil([&] { return figuresPainted() && painted.seen; });
        }
        again.push_back(MsSince(start));
        plain.push_back(PlainWindowMs());
        state.SetIterationTime(first.back() / 1000.0);
    }
    state.counters["first_open_ms"] = Median(first);  // the goal: under 100 ms
    state.counters["open_again_ms"] = Median(again);
    state.counters["plain_window_ms"] = Median(plain);
    state.counters["ratio_first"] = Median(first) / Median(plain);
    state.counters["ratio_again"] = Median(again) / Median(plain);
}
BENCHMARK(BM_CoachOpenedToFiguresShown)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The value after a key in a probe's report ("maxrss_kb 123"), or -1.
double ReportValue(const QByteArray& report, const char* key) {
    for (const QByteArray& line : report.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2 && parts[0] == key) return parts[1].toDouble();
    }
    return -1;
}

struct SessionMemory {
    double peakMb = -1;
    double endMb = -1;
};

SessionMemory Session(const char* coach) {
    QProcess probe;
    probe.start(QCoreApplication::applicationDirPath() + "/quintavo_coach_probe", {coach});
    if (!probe.waitForFinished(180000) || probe.exitCode() != 0) return {};
    const QByteArray report = probe.readAllStandardOutput();
    return {ReportValue(report, "maxrss_kb") / 1024.0, ReportValue(report, "rss_end_kb") / 1024.0};
}

// Peak resident memory of the whole program over the same session of hands,
// the coach closed and open, run in pairs.
void BM_SessionPeakMemoryWithCoach(benchmark::State& state) {
    std::vector<double> closed, open, closedEnd, openEnd;
    for (auto _ : state) {
        const SessionMemory c = Session("closed"), o = Session("open");
        if (c.peakMb < 0 || o.peakMb < 0) {
            state.SkipWithError("a session did not end well");
            return;
        }
        closed.push_back(c.peakMb);
        open.push_back(o.peakMb);
        closedEnd.push_back(c.endMb);
        openEnd.push_back(o.endMb);
    }
    state.counters["peak_closed_MB"] = Median(closed);
    state.counters["peak_open_MB"] = Median(open);
    state.counters["peak_ratio"] = Median(open) / Median(closed);
    state.counters["end_closed_MB"] = Median(closedEnd);
    state.counters["end_open_MB"] = Median(openEnd);
}
BENCHMARK(BM_SessionPeakMemoryWithCoach)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return quintavo::RunQtBenchmarks(argc, argv); }
