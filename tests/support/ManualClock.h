// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "interfaces/Clock.h"

namespace quintavo::testing {

// Virtual time. Advance() fires every due tick in time order, each handler run
// to its end before the next. Ticks due at the same time fire in the order of
// their timers' last start or tick, earliest first: timers started together
// fire in start order, and a repeating timer that has just ticked goes behind
// the others due at its next time. Starting a running timer changes nothing.
class ManualClock final : public Clock {
public:
    std::unique_ptr<Timer> CreateTimer(Millis interval, std::function<void()> onTick) override;

    Millis Now() const { return now_; }
    void Advance(Millis by);
    // Advances until nothing is running or the limit passes; returns the time spent.
    Millis RunUntilIdle(Millis limit = Millis(24 * 3600 * 1000));
    int RunningCount() const;
    // The intervals of the timers that run, in creation order.
    std::vector<Millis> RunningIntervals() const;

    // Runs after every tick, once its handler has run to its end.
    std::function<void()> AfterTick;

private:
    struct Entry {
        Millis interval{};
        std::function<void()> onTick;
        bool running = false;
        Millis due{};
        std::uint64_t order = 0;  // start order, breaks ties
        bool alive = true;
    };
    class ManualTimer;
    Entry* NextDue(Millis until);

    Millis now_{0};
    std::uint64_t nextOrder_ = 0;
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace quintavo::testing
