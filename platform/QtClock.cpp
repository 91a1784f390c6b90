// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtClock.h"

#include <QTimer>

namespace quintavo {
namespace {

// The tick callback is moved into the connection's lambda and lives as long as the QTimer does.
class QtTimer final : public Timer {
public:
    QtTimer(Millis interval, std::function<void()> onTick) {
        // A precise timer keeps millisecond accuracy, where Qt's default coarse timer may drift by
        // a few percent of the interval.
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setSingleShot(false);
        // The interval is narrowed to int, the type QTimer takes.
        timer_.setInterval(static_cast<int>(interval.count()));
        // The handler may stop or destroy this very timer; QTimer allows both.
        QObject::connect(&timer_, &QTimer::timeout, [tick = std::move(onTick)] { tick(); });
    }
    void Start() override {
        // Starting a running timer leaves its current period alone, because QTimer::start would
        // restart the count.
        if (!timer_.isActive()) timer_.start();
    }
    void Stop() override { timer_.stop(); }
    bool Running() const override { return timer_.isActive(); }

private:
    QTimer timer_;
};

class QtClock final : public Clock {
public:
    std::unique_ptr<Timer> CreateTimer(Millis interval, std::function<void()> onTick) override {
        return std::make_unique<QtTimer>(interval, std::move(onTick));
    }
};

}  // namespace

std::unique_ptr<Clock> MakeQtClock() { return std::make_unique<QtClock>(); }

}  // namespace quintavo
