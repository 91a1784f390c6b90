// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual time every flow test relies on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/ManualClock.h"

namespace quintavo::testing {
namespace {

// A clock whose timers write "name@time" into one log as they tick.
struct Logged {
    ManualClock clock;
    std::vector<std::string> log;

    std::unique_ptr<Timer> Make(const std::string& name, int interval, std::function<void()> also = {}) {
        return clock.CreateTimer(Millis(interval), [this, name, also] {
            log.push_back(name + "@" + std::to_string(clock.Now().count()));
            if (also) also();
        });
    }
};

using Log = std::vector<std::string>;

TEST(ManualClock, FiresInTimeOrderAndRepeatsUntilStopped) {
    Logged t;
    auto slow = t.Make("slow", 30);
    auto fast = t.Make("fast", 10);
    auto mid = t.Make("mid", 20);
    slow->Start();
    fast->Start();
    mid->Start();
    EXPECT_EQ(t.clock.RunningCount(), 3);

    t.clock.Advance(Millis(35));
    EXPECT_EQ(t.log, (Log{"fast@10", "mid@20", "fast@20", "slow@30", "fast@30"}));
    EXPECT_EQ(t.clock.Now(), Millis(35));

    fast->Stop();
    EXPECT_FALSE(fast->Running());
    EXPECT_TRUE(mid->Running());
    t.log.clear();
    t.clock.Advance(Millis(25));
    EXPECT_EQ(t.log, (Log{"mid@40", "slow@60", "mid@60"}));
    EXPECT_EQ(t.clock.RunningIntervals(), (std::vector<Millis>{Millis(30), Millis(20)}));
}

TEST(ManualClock, EqualTimesFireInStartOrderThenInOrderOfLastTick) {
    Logged t;
    auto a = t.Make("a", 20);
    auto b = t.Make("b", 10);
    auto c = t.Make("c", 20);
    c->Start();  // started first, though created last
    a->Start();
    b->Start();
    t.clock.Advance(Millis(20));
    // b ticked at 10, after c and a were started: at 20 it comes last.
    EXPECT_EQ(t.log, (Log{"b@10", "c@20", "a@20", "b@20"}));
    t.log.clear();
    t.clock.Advance(Millis(20));
    EXPECT_EQ(t.log, (Log{"b@30", "c@40", "a@40", "b@40"}));
}

TEST(ManualClock, StartingARunningTimerDoesNotRestartIt) {
    Logged t;
    auto timer = t.Make("t", 10);
    timer->Start();
    t.clock.Advance(Millis(7));
    timer->Start();
    t.clock.Advance(Millis(3));
    EXPECT_EQ(t.log, (Log{"t@10"}));

    // Nor does it lose its place among the timers due with it.
    auto other = t.Make("other", 10);
    other->Start();  // due at 20, as is t's next tick, but started after t last ticked
    timer->Start();
    t.clock.Advance(Millis(10));
    EXPECT_EQ(t.log, (Log{"t@10", "t@20", "other@20"}));
}

TEST(ManualClock, AStoppedTimerStartsAfreshFromTheTimeItIsStartedAgain) {
    Logged t;
    auto timer = t.Make("t", 10);
    timer->Start();
    t.clock.Advance(Millis(8));
    timer->Stop();
    t.clock.Advance(Millis(10));
    EXPECT_TRUE(t.log.empty());
    timer->Start();  // at 18
    t.clock.Advance(Millis(9));
    EXPECT_TRUE(t.log.empty());
    t.clock.Advance(Millis(1));
    EXPECT_EQ(t.log, (Log{"t@28"}));
}

TEST(ManualClock, ATickMayStartStopAndDestroyTimers) {
    Logged t;
    std::unique_ptr<Timer> started, stopped, self;
    started = t.Make("started", 4);
    stopped = t.Make("stopped", 10);
    auto first = t.Make("first", 10, [&] {
        stopped->Stop();    // due at this very time, after this tick: it must not fire
        started->Start();   // due at 14, within this advance
    });
    self = t.Make("self", 12, [&] { self.reset(); });
    first->Start();
    stopped->Start();
    self->Start();

    t.clock.Advance(Millis(20));
    EXPECT_EQ(t.log, (Log{"first@10", "self@12", "started@14", "started@18", "first@20"}));
    EXPECT_EQ(self, nullptr);
    EXPECT_FALSE(stopped->Running());
    EXPECT_EQ(t.clock.RunningCount(), 2);
}

TEST(ManualClock, AfterTickRunsOnceAfterEveryHandlerHasEnded) {
    Logged t;
    auto a = t.Make("a", 10, [&] { t.log.push_back("a ends"); });
    auto b = t.Make("b", 15);
    t.clock.AfterTick = [&] { t.log.push_back("after"); };
    a->Start();
    b->Start();
    t.clock.Advance(Millis(20));
    EXPECT_EQ(t.log, (Log{"a@10", "a ends", "after", "b@15", "after", "a@20", "a ends", "after"}));
}

TEST(ManualClock, RunUntilIdleStopsWhenNothingRunsOrAtTheLimit) {
    Logged t;
    int ticks = 0;
    std::unique_ptr<Timer> three;
    three = t.Make("three", 10, [&] {
        if (++ticks == 3) three->Stop();
    });
    three->Start();
    EXPECT_EQ(t.clock.RunUntilIdle(), Millis(30));
    EXPECT_EQ(t.clock.RunningCount(), 0);

    auto forever = t.Make("forever", 10);
    forever->Start();
    EXPECT_EQ(t.clock.RunUntilIdle(Millis(45)), Millis(40));
    EXPECT_TRUE(forever->Running());
}

}  // namespace
}  // namespace quintavo::testing
