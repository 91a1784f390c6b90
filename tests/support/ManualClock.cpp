// SPDX-License-Identifier: GPL-3.0-or-later
#include "ManualClock.h"

#include <algorithm>

namespace quintavo::testing {

// The handle shares its Entry with the clock, so the clock still sees the entry's flags after the
// handle is destroyed, even mid-tick.
class ManualClock::ManualTimer final : public Timer {
public:
    ManualTimer(ManualClock& clock, std::shared_ptr<Entry> entry) : clock_(clock), entry_(std::move(entry)) {}
    // Marking the entry dead makes NextDue skip it at once. Advance removes it from entries_ only
    // after its loop ends.
    ~ManualTimer() override { entry_->alive = false; entry_->running = false; }
    void Start() override {
        // Starting a timer that is already running returns early, so it keeps its due time and tie
        // order. Only a stopped timer counts a fresh interval from now.
        if (entry_->running) return;
        entry_->running = true;
        entry_->due = clock_.now_ + entry_->interval;
        entry_->order = clock_.nextOrder_++;
    }
    void Stop() override { entry_->running = false; }
    bool Running() const override { return entry_->running; }

private:
    ManualClock& clock_;
    std::shared_ptr<Entry> entry_;
};

std::unique_ptr<Timer> ManualClock::CreateTimer(Millis interval, std::function<void()> onTick) {
    auto entry = std::make_shared<Entry>();
    entry->interval = interval;
    entry->onTick = std::move(onTick);
    entries_.push_back(entry);
    return std::make_unique<ManualTimer>(*this, entry);
}

ManualClock::Entry* ManualClock::NextDue(Millis until) {
    Entry* best = nullptr;
    for (auto& e : entries_) {
        if (!e->alive || !e->running || e->due > until) continue;
        // The earliest due time wins. Among equal times, the lowest order wins, meaning the timer
        // started or ticked longest ago.
        if (!best || e->due < best->due || (e->due == best->due && e->order < best->order)) best = e.get();
    }
    return best;
}

void ManualClock::Advance(Millis by) {
    const Millis until = now_ + by;
    // The scan runs again after every tick, because a handler may start, stop or destroy timers,
    // including itself.
    while (Entry* e = NextDue(until)) {
        now_ = e->due;
        // Due again one interval on, behind the timers already waiting for that time.
        e->due = now_ + e->interval;
        e->order = nextOrder_++;
        auto tick = e->onTick;  // the handler may destroy or restart its own timer
        tick();
        if (AfterTick) AfterTick();
    }
    // Time always ends at now + by, even when nothing was due.
    now_ = until;
    std::erase_if(entries_, [](const auto& e) { return !e->alive; });
}

Millis ManualClock::RunUntilIdle(Millis limit) {
    const Millis start = now_;
    // Each pass jumps straight to the next due tick within start + limit. A timer stopping itself
    // after 3 ticks of 10 gives 30. A timer that never stops, with limit 45, ends at 40, because
    // its next tick at 50 is past the limit.
    while (now_ - start < limit) {
        Entry* e = NextDue(start + limit);
        if (!e) break;
        Advance(e->due - now_);
    }
    return now_ - start;
}

std::vector<Millis> ManualClock::RunningIntervals() const {
    std::vector<Millis> out;
    for (const auto& e : entries_)
        if (e->alive && e->running) out.push_back(e->interval);
    return out;
}

int ManualClock::RunningCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [](const auto& e) { return e->alive && e->running; }));
}

}  // namespace quintavo::testing
