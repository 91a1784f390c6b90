// SPDX-License-Identifier: GPL-3.0-or-later
// The game as bench_app starts it: the same start as the player's program,
// plus a report on stdout. Never installed, never run by the player.
//   quintavo_launch_probe launch    quits as soon as the chooser is on screen
//   quintavo_launch_probe session   plays one hand, leaves by game over
//   quintavo_launch_probe first-cue the table's first cue in a fresh process:
//                                   the music opened and played on a sound
//                                   board that has loaded nothing yet
#include <sys/resource.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>

#include "app/Program.h"
#include "app/TMagicNumber.h"
#include "platform/DataPaths.h"
#include "platform/QtErrorBox.h"
#include "platform/SdlSound.h"
#include "table/TableFlow.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs once when the window first comes on screen.
class FirstExpose : public QObject {
public:
    FirstExpose(QWindow* window, std::function<void()> then) : then_(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() == QEvent::Expose && then_ && static_cast<QWindow*>(target)->isExposed()) {
            // After the paint that the exposure brings.
            QTimer::singleShot(0, std::exchange(then_, nullptr));
        }
        return false;
    }

private:
    std::function<void()> then_;
};

long MaxRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Calls step every 50 ms until it returns true, or gives up after a minute.
void PollUntil(std::function<bool()> step, std::function<void()> then) {
    auto* timer = new QTimer;
    auto deadline = Clock::now() + std::chrono::minutes(1);
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (step() || Clock::now() > deadline) {
            timer->deleteLater();
            then();
        }
    });
    timer->start(50);
}

// The first cue as the table gives it at its first showing: how long the GUI
// thread is held by the calls, how long until the music sounds, and how late
// a 10 ms timer (the count-up's) ticks meanwhile.
int FirstCue(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const quintavo::DataPaths paths;
    quintavo::QtErrorBox errors;
    quintavo::SdlSound sound(errors, paths);
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    auto last = Clock::now();
    double worstTickMs = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        worstTickMs = std::max(worstTickMs, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    });
    ticker.start(10);
    QTimer::singleShot(100, [&] {
        const auto asked = Clock::now();
        if (sound.Open(quintavo::Cue::play1)) sound.Play(quintavo::Cue::play1, true);
        const double guiMs = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
        auto* poll = new QTimer(&app);
        QObject::connect(poll, &QTimer::timeout, [&, poll, asked, guiMs] {
            if (!sound.IsPlaying(quintavo::Cue::play1) && Clock::now() - asked < std::chrono::minutes(1)) return;
            poll->stop();
            const double soundMs = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
            std::printf("gui_ms %.3f\nsound_ms %.3f\nworst_tick_ms %.3f\n", guiMs, soundMs, worstTickMs);
            std::fflush(stdout);
            app.quit();
        });
        poll->start(1);
    });
    return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc > 1 && std::strcmp(argv[1], "first-cue") == 0) return FirstCue(argc, argv);
    const auto started = Clock::now();
    const bool session = argc > 1 && std::strcmp(argv[1], "session") == 0;

    const auto since = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - started).count(); };
    QApplication app(argc, argv);
    quintavo::Program::SetUpApplication(app);
    const double appMs = since();
    quintavo::Program program;
    const double programMs = since();
    quintavo::TableFlow& table = program.Table();

    program.Start();
    FirstExpose shown(program.MagicNumber().windowHandle(), [&] {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
        // Where the time went: the application, the five screens, the first paint.
        std::printf("application_ms %.3f\nscreens_ms %.3f\n", appMs, programMs - appMs);
        std::printf("shown_ms %.3f\n", ms);
        std::fflush(stdout);
        if (!session) {
            program.MagicNumber().close();
            return;
        }
        program.MagicNumber().ChooseMagicNumber(5);
        QTimer::singleShot(300, [&] {
            table.DealHand();
            QTimer::singleShot(800, [&] {
                table.DrawCards();
                QTimer::singleShot(800, [&] {
                    if (table.View().TakeEnabled) table.TakeWin();
                    PollUntil([&] { return table.View().DealEnabled || table.GameIsOver(); },
                              [&] { table.GameOver(); });  // the program closes 1.5 s later
                });
            });
        });
    });

    const int code = program.Run();
    std::printf("maxrss_kb %ld\n", MaxRssKb());
    return code;
}
