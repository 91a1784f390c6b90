// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/Program.h"
#include "app/TMagicNumber.h"
#include "platform/DataPaths.h"
#include "platform/QtClock.h"
#include "platform/SdlSound.h"
#include "bench/app/QtBenchMain.h"
#include "bench/Paired.h"
#include "bench/app/EventLoop.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace quintavo;

QString ProbePath() { return QCoreApplication::applicationDirPath() + "/quintavo_launch_probe"; }

// The value after a key in the probe's report ("shown_ms 123.4"), or -1.
double ReportValue(const QByteArray& report, const char* key) {
    for (const QByteArray& line : report.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2 && parts[0] == key) return parts[1].toDouble();
    }
    return -1;
}

// From the start of the process to the chooser on screen, as the player
// waits for it: process start, libraries, store decoding, first paint.
void BM_LaunchToChooserShown(benchmark::State& state) {
    double inProcessMs = 0;
    for (auto _ : state) {
        QProcess probe;
        const auto start = Clock::now();
        probe.start(ProbePath(), {"launch"});
        QByteArray report;
        while (ReportValue(report, "shown_ms") < 0 && probe.waitForReadyRead(10000))
            report += probe.readAllStandardOutput();
        const auto shown = Clock::now();
        probe.waitForFinished(10000);
        if (ReportValue(report, "shown_ms") < 0) {
            state.SkipWithError(qPrintable("the probe did not show the chooser: " + probe.readAllStandardError()));
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(shown - start).count());
        inProcessMs += ReportValue(report, "shown_ms");
    }
    state.counters["in_process_ms"] = benchmark::Counter(inProcessMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LaunchToChooserShown)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Milliseconds from starting a probe to its report of the first paint, or -1.
double LaunchMs(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
    QProcess probe;
    probe.setProcessEnvironment(env);
    const auto start = Clock::now();
    probe.start(program, args);
    QByteArray report;
    while (ReportValue(report, "shown_ms") < 0 && probe.waitForReadyRead(10000))
        report += probe.readAllStandardOutput();
    const auto shown = Clock::now();
    probe.waitForFinished(10000);
    if (ReportValue(report, "shown_ms") < 0) return -1;
    return std::chrono::duration<double, std::milli>(shown - start).count();
}

using quintavo::bench::Median;

// The game to its chooser against a bare Qt window of the same size, shown
// the same way, in pairs run back to back so that both meet the same load.
// Argument: the screen's scale factor, 1 (1x pictures) or 2 (2x pictures).
void BM_LaunchAgainstBareWindow(benchmark::State& state) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", QString::number(state.range(0)));
    const QString bare = QCoreApplication::applicationDirPath() + "/quintavo_bare_window_probe";
    std::vector<double> game, window;
    for (auto _ : state) {
        const double b = LaunchMs(bare, {}, env), g = LaunchMs(ProbePath(), {"launch"}, env);
        if (b < 0 || g < 0) {
            state.SkipWithError("a probe did not show its window");
            return;
        }
        window.push_back(b);
        game.push_back(g);
        state.SetIterationTime(g / 1000.0);
    }
    state.counters["game_ms"] = Median(game);
    state.counters["bare_ms"] = Median(window);
    state.counters["ratio"] = Median(game) / Median(window);  // the goal: 1.5 at most
}
BENCHMARK(BM_LaunchAgainstBareWindow)->Arg(1)->Arg(2)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The table's first cue in a fresh process: the sound library loaded, the
// device opened and the music decoded before it sounds. Reports how long the
// GUI thread was held, how long until the music sounds, and the longest gap
// between ticks of a 10 ms timer meanwhile (medians over the runs).
void BM_FirstCue(benchmark::State& state) {
    std::vector<double> gui, sound, tick;
    for (auto _ : state) {
        QProcess probe;
        probe.start(ProbePath(), {"first-cue"});
        probe.waitForFinished(60000);
        const QByteArray report = probe.readAllStandardOutput();
        if (ReportValue(report, "sound_ms") < 0) {
            state.SkipWithError(qPrintable("the probe did not play the music: " + probe.readAllStandardError()));
            return;
        }
        gui.push_back(ReportValue(report, "gui_ms"));
        sound.push_back(ReportValue(report, "sound_ms"));
        tick.push_back(ReportValue(report, "worst_tick_ms"));
        state.SetIterationTime(sound.back() / 1000.0);
    }
    state.counters["gui_ms"] = Median(gui);
    state.counters["sound_ms"] = Median(sound);
    state.counters["worst_tick_ms"] = Median(tick);
}
BENCHMARK(BM_FirstCue)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Peak resident memory of a whole session: start, a number, a deal, a draw,
// the win collected if any, game over and the end 1.5 s later.
void BM_SessionPeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        QProcess probe;
        probe.start(ProbePath(), {"session"});
        if (!probe.waitForFinished(120000) || probe.exitCode() != 0) {
            state.SkipWithError(qPrintable("the session did not end well: " + probe.readAllStandardError()));
            return;
        }
        const double kb = ReportValue(probe.readAllStandardOutput(), "maxrss_kb");
        state.counters["maxrss_MB"] = kb / 1024.0;
    }
}
BENCHMARK(BM_SessionPeakMemory)->Iterations(1)->Unit(benchmark::kSecond);

// How many ticks a repeating game timer really delivers, against its nominal rate.
void BM_QtClockTickRate(benchmark::State& state) {
    const int intervalMs = static_cast<int>(state.range(0));
    const auto clock = MakeQtClock();
    for (auto _ : state) {
        long ticks = 0;
        auto timer = clock->CreateTimer(Millis(intervalMs), [&] { ++ticks; });
        QEventLoop loop;
        QTimer::singleShot(2000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        const auto start = Clock::now();
        timer->Start();
        loop.exec();
        timer->Stop();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        const double perSecond = ticks / seconds;
        state.counters["ticks_per_s"] = perSecond;
        state.counters["percent_of_nominal"] = 100.0 * perSecond / (1000.0 / intervalMs);
    }
}
BENCHMARK(BM_QtClockTickRate)->Arg(1)->Arg(10)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// Reports errors on stderr instead of a modal box, so that nothing waits.
class StderrErrorBox final : public ErrorBox {
public:
    void ShowError(const std::string& title, const std::string& message) override {
        std::fprintf(stderr, "%s: %s\n", title.c_str(), message.c_str());
    }
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);  // every thread, the audio thread included
    return usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
           usage.ru_stime.tv_usec / 1e6;
}

// The whole program waiting at the table with its music playing.
void BM_IdleCpuWithMusic(benchmark::State& state) {
    Program::Platform platform;
    platform.paths = std::make_unique<DataPaths>();
    platform.errors = std::make_unique<StderrErrorBox>();
    auto sound = std::make_unique<SdlSound>(*platform.errors, *platform.paths);
    SdlSound* music = sound.get();
    platform.sound = std::move(sound);
    Program program(std::move(platform));
    program.Start();
    program.MagicNumber().ChooseMagicNumber(5);
    RunEventLoopFor(500);  // first paints, the music under way
    // The music sounds once the board's worker has opened the device and decoded it.
    for (int waited = 0; !music->IsPlaying(Cue::play1) && waited < 10000; waited += 50) RunEventLoopFor(50);
    if (!music->IsPlaying(Cue::play1)) {
        state.SkipWithError("the music does not play");
        return;
    }
    for (auto _ : state) {
        const double cpuBefore = CpuSeconds();
        const auto start = Clock::now();
        RunEventLoopFor(3000);
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(wall);
        state.counters["cpu_percent"] = 100.0 * (CpuSeconds() - cpuBefore) / wall;
    }
    state.counters["audio_device"] = music->AudioAvailable() ? 1 : 0;
}
BENCHMARK(BM_IdleCpuWithMusic)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return quintavo::RunQtBenchmarks(argc, argv); }
