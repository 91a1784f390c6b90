// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <functional>
#include <memory>

namespace quintavo {

using Millis = std::chrono::milliseconds;

// A repeating timer: once started it ticks every interval until stopped.
// Starting a timer that runs does not restart its interval.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
};

// All waiting in the game goes through a Clock: QTimer in the game,
// a manual clock in virtual time in the tests.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::unique_ptr<Timer> CreateTimer(Millis interval, std::function<void()> onTick) = 0;
};

}  // namespace quintavo
