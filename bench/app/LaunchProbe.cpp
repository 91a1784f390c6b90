// The game as bench_app starts it: the same start as the player's program,
// plus a report on stdout. Never installed, never run by the player.
//   quintavo_launch_probe launch    quits as soon as the chooser is on screen
//   quintavo_launch_probe session   plays one hand, leaves by game over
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

}  // namespace

int main(int argc, char* argv[]) {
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
