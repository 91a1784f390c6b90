// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/table/TableFlowFixture.h"

namespace quintavo::testing {
namespace {

using ::testing::ElementsAre;

// A clock whose timers fire only when told, in any order: ticks of
// different timers may come in any order on a busy machine.
class SteppedClock final : public Clock {
public:
    // Each timer shares its Entry with the clock's list, so Start and Stop on the timer are seen
    // by Fire. Entries are never removed.
    std::unique_ptr<Timer> CreateTimer(Millis interval, std::function<void()> onTick) override {
        entries_.push_back(std::make_shared<Entry>(Entry{interval, std::move(onTick), false}));
        return std::make_unique<SteppedTimer>(entries_.back());
    }
    // Fires the running timer of this interval; false when none runs.
    bool Fire(int ms) {
        // Timers are found by interval alone: the first running entry with that interval fires, so
        // the tests rely on each interval belonging to one timer.
        for (auto& e : entries_)
            if (e->interval == Millis(ms) && e->running) {
                // The tick runs from its own copy of the callable, so it does not depend on the
                // entry it came from while it runs.
                auto tick = e->onTick;
                tick();
                return true;
            }
        return false;
    }

private:
    struct Entry {
        Millis interval;
        std::function<void()> onTick;
        bool running;
    };
    // Start and Stop only flip the shared flag; a timer fires only when the test calls Fire.
    class SteppedTimer final : public Timer {
    public:
        explicit SteppedTimer(std::shared_ptr<Entry> e) : e_(std::move(e)) {}
        void Start() override { e_->running = true; }
        void Stop() override { e_->running = false; }
        bool Running() const override { return e_->running; }

    private:
        std::shared_ptr<Entry> e_;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

class RevealOrderTest : public ::testing::Test {
protected:
    SteppedClock clock;
    RecordingSound sound;
    ScriptedRandom random;
    FakeErrorBox errors;
    FakePanelSaver saver;
    TableFlow flow{clock, sound, random, errors, saver};

    // Each scripted code becomes one card, in order.
    void Script(const Codes& codes) {
        for (auto code : codes) random.Script({CardOfCode(code)});
    }
    // 200, 300, 400 and 500 ms are the intervals of the first four reveal timers. Firing them
    // leaves only the fifth reveal at 600 ms and the check.
    void FireFirstFourReveals() {
        for (int ms : {200, 300, 400, 500}) ASSERT_TRUE(clock.Fire(ms));
    }
};

TEST_F(RevealOrderTest, ChecksWaitForTheFifthRevealAndRunRightAfterIt) {
    flow.State().ChosenMagicNumber = 9;
    flow.FormShow();
    Script({"JC", "JQ", "BC", "EQ", "HP"});
    flow.DealHand();
    FireFirstFourReveals();
    sound.Clear();
    // Firing the check timer (610 ms after a deal) before the fifth reveal at 600 does nothing,
    // even when the timers come out of order. The check then runs right after the fifth reveal,
    // and it runs only once.
    ASSERT_TRUE(clock.Fire(610));  // before the fifth card: the check waits
    EXPECT_FALSE(flow.View().LitLine);
    EXPECT_TRUE(sound.events.empty());
    ASSERT_TRUE(clock.Fire(600));
    EXPECT_EQ(flow.View().LitLine, Line::JacksOrBetter);
    EXPECT_THAT(sound.events, ElementsAre("effect DrawSound", "open play3", "play play3 notify"));
    EXPECT_FALSE(clock.Fire(610));  // it ran once

    // All five slots are held, so the scripted draw cards are unused. The end-of-hand timer at 620
    // ms again waits for the fifth reveal before it lights the line and enables take.
    for (int slot = 0; slot < kSlots; ++slot) flow.ToggleSlot(slot);
    Script({"TC", "TQ", "TF", "TP", "IP"});
    flow.DrawCards();
    FireFirstFourReveals();
    sound.Clear();
    ASSERT_TRUE(clock.Fire(620));
    EXPECT_FALSE(flow.View().LitLine);
    EXPECT_FALSE(flow.View().TakeEnabled);
    EXPECT_TRUE(sound.events.empty());
    ASSERT_TRUE(clock.Fire(600));
    EXPECT_EQ(flow.View().LitLine, Line::JacksOrBetter);
    EXPECT_TRUE(flow.View().TakeEnabled);
    EXPECT_FALSE(flow.View().DealEnabled);
    EXPECT_THAT(sound.events, ElementsAre("open play3", "play play3 notify"));
}

}  // namespace
}  // namespace quintavo::testing
