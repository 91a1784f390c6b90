// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the launch benchmark: a bare Qt window of the chooser's
// size, shown the same way, reporting like quintavo_launch_probe does.
#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

// Watches the window's events and, at the first exposure that leaves it visible, prints the
// milliseconds since started_ and ends the event loop.
class FirstExpose : public QObject {
public:
    explicit FirstExpose(Clock::time_point started) : started_(started) {}

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        // Expose also arrives when a window is hidden, hence isExposed(); done_ keeps later
        // exposures from reporting again.
        if (event->type() == QEvent::Expose && !done_ && static_cast<QWindow*>(target)->isExposed()) {
            done_ = true;
            // Deferred to the event loop so the report follows the paint this exposure brings.
            QTimer::singleShot(0, [this] {
                std::printf("shown_ms %.3f\n", std::chrono::duration<double, std::milli>(Clock::now() - started_).count());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    Clock::time_point started_;
    bool done_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    // Taken before QApplication exists so its set-up counts in the reported time.
    const auto started = Clock::now();
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(442, 194);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, Qt::black);
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    FirstExpose shown(started);
    window.show();
    // windowHandle() exists once show() has created the native window; exposure arrives later
    // through app.exec(), so none is missed.
    window.windowHandle()->installEventFilter(&shown);
    return app.exec();
}
