// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/QtClock.h"

namespace quintavo {
namespace {

// Writes down every timer Qt is asked to arm or disarm on its thread: a test
// sees what Start and Stop do to a timer without waiting for any tick.
class RecordingDispatcher final : public QAbstractEventDispatcher {
public:
    // The dispatcher writes into the caller's vector, so its "arm" and "disarm" lines fall in call
    // order among the lines the work itself adds.
    explicit RecordingDispatcher(std::vector<std::string>& log) : log_(log) {}
    // No event is ever processed, so no timer armed here can tick: only arming and disarming are
    // seen.
    bool processEvents(QEventLoop::ProcessEventsFlags) override { return false; }
    void registerSocketNotifier(QSocketNotifier*) override {}
    void unregisterSocketNotifier(QSocketNotifier*) override {}
    // Each arming leaves one line, such as "arm 600 precise" for a 600 ms precise timer.
    void registerTimer(int id, qint64 interval, Qt::TimerType type, QObject* object) override {
        timers_[id] = {id, interval, type, object};
        log_.push_back("arm " + std::to_string(interval) + (type == Qt::PreciseTimer ? " precise" : " coarse"));
    }
    // "disarm" is logged even for an id never armed; the return tells whether it was known.
    bool unregisterTimer(int id) override {
        log_.push_back("disarm");
        return timers_.erase(id) > 0;
    }
    // Clearing all of one object's timers logs nothing, so only single disarms reach the log.
    bool unregisterTimers(QObject* object) override {
        return std::erase_if(timers_, [&](const auto& t) { return t.second.object == object; }) > 0;
    }
    QList<TimerInfo> registeredTimers(QObject* object) const override {
        QList<TimerInfo> out;
        for (const auto& [id, t] : timers_)
            if (t.object == object) out.push_back(TimerInfo(id, static_cast<int>(t.interval), t.type));
        return out;
    }
    // No time passes on this dispatcher, so the time left is the whole interval, or -1 for an
    // unknown id.
    int remainingTime(int id) override { return timers_.contains(id) ? static_cast<int>(timers_[id].interval) : -1; }
    void wakeUp() override {}
    void interrupt() override {}

private:
    struct Armed {
        int id = 0;
        qint64 interval = 0;
        Qt::TimerType type = Qt::CoarseTimer;
        QObject* object = nullptr;
    };
    std::vector<std::string>& log_;
    // Keyed by timer id, so arming an id again replaces its record.
    std::map<int, Armed> timers_;
};

// Runs `work` on a thread whose timers the returned log describes.
std::vector<std::string> TimerCalls(const std::function<void(std::vector<std::string>&)>& work) {
    // Shared by reference between the work and the dispatcher; it outlives both, since the thread
    // is joined before the return.
    std::vector<std::string> log;
    std::unique_ptr<QThread> thread(QThread::create([&] { work(log); }));
    // Qt takes a dispatcher only before the thread starts, so this must come before start().
    thread->setEventDispatcher(new RecordingDispatcher(log));  // the thread owns it
    thread->start();
    // Joining here makes the log complete before it is returned.
    thread->wait();
    return log;
}

// Trace: the first Start arms, the next two add nothing, Stop disarms, the last Start arms again,
// and the timer's destruction at the end of the work gives the final "disarm".
TEST(QtClock, StartingARunningTimerLeavesItsIntervalRunning) {
    const auto log = TimerCalls([](std::vector<std::string>& log) {
        // Made inside the work so the timer belongs to the recording thread.
        auto clock = MakeQtClock();
        auto timer = clock->CreateTimer(Millis(600), [] {});
        timer->Start();
        log.push_back(timer->Running() ? "running" : "idle");
        timer->Start();  // a restart would disarm and arm again
        timer->Start();
        log.push_back(timer->Running() ? "running" : "idle");
        timer->Stop();
        log.push_back(timer->Running() ? "running" : "idle");
        timer->Start();
    });
    EXPECT_EQ(log, (std::vector<std::string>{"arm 600 precise", "running", "running", "disarm", "idle",
                                             "arm 600 precise", "disarm"}));
}

// Only zero-interval timers here: they tick at the next pass of the event loop,
// so nothing waits for real time.

TEST(QtClock, TicksRepeatedlyWhileRunningAndNotAfterStop) {
    auto clock = MakeQtClock();
    int ticks = 0;
    auto timer = clock->CreateTimer(Millis(0), [&] { ++ticks; });
    EXPECT_FALSE(timer->Running());
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 0);

    timer->Start();
    EXPECT_TRUE(timer->Running());
    // At most 100 passes, stopping once two ticks are seen, so a timer that never ticks fails
    // rather than hangs.
    for (int i = 0; i < 100 && ticks < 2; ++i) QCoreApplication::processEvents();
    EXPECT_GE(ticks, 2);  // repeating, not single-shot

    timer->Stop();
    EXPECT_FALSE(timer->Running());
    const int stoppedAt = ticks;
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, stoppedAt);
}

TEST(QtClock, AHandlerMayStopOrDestroyItsOwnTimer) {
    auto clock = MakeQtClock();
    int stops = 0, destroys = 0;
    std::unique_ptr<Timer> stopping, destroying;
    // The handler reads `stopping` by reference; it is set before Start, the only way the handler
    // can run.
    stopping = clock->CreateTimer(Millis(0), [&] { ++stops; stopping->Stop(); });
    destroying = clock->CreateTimer(Millis(0), [&] { ++destroys; destroying.reset(); });
    stopping->Start();
    destroying->Start();
    // Five passes: a timer still running after its handler would tick more than once.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(stopping->Running());
    EXPECT_EQ(destroys, 1);
    // Null shows the handler's reset destroyed the timer during its own tick, and nothing ran
    // again.
    EXPECT_EQ(destroying, nullptr);
}

}  // namespace
}  // namespace quintavo
