// SPDX-License-Identifier: GPL-3.0-or-later
#include "coach/PracticeDrill.h"

#include <algorithm>

#include "odds/Odds.h"
#include "rules/Cards.h"

namespace quintavo {

// The chart is held by value, so the drill keeps its own copy; the seed fixes the whole sequence
// of random hands and of choices among missed lines.
PracticeDrill::PracticeDrill(const odds::Chart& chart, int magicNumber, std::uint64_t seed)
    : chart_(chart), magicNumber_(magicNumber), random_(seed) {}

int PracticeDrill::LineOf(const odds::Hand& hand) const {
    // The number comes from odds::Follow with this drill's chart and magic number, the same call
    // the grade uses, so drill and grade agree on a hand's line.
    return odds::Follow(chart_, hand, magicNumber_).number;
}

int PracticeDrill::LineHolding(const odds::Hand& hand, unsigned held) const {
    for (std::size_t i = 0; i < chart_.size(); ++i)
        if (odds::Match(chart_[i], hand, magicNumber_) == held) return static_cast<int>(i) + 1;
    return 0;
}

odds::Hand PracticeDrill::RandomHand() {
    // Slots are filled in order, and each card is redrawn until it differs from those already
    // placed in the earlier slots, so the five cards are distinct.
    odds::Hand hand{};
    std::uniform_int_distribution<int> card(1, kJolly);
    for (int slot = 0; slot < kSlots; ++slot) {
        int c;
        do c = card(random_);
        while (std::find(hand.begin(), hand.begin() + slot, c) != hand.begin() + slot);
        hand[slot] = c;
    }
    return hand;
}

// The pair is met where the rival line applies to the hand too: there the
// player has to choose between the two.
bool PracticeDrill::Fits(const odds::Hand& hand, int rival) const {
    // A rival of 0, or one beyond the chart, puts no condition on the hand. Otherwise the rival
    // line must produce some hold for it: rival 3 checks chart_[2].
    return rival <= 0 || rival > static_cast<int>(chart_.size()) ||
           odds::Match(chart_[rival - 1], hand, magicNumber_).has_value();
}

std::optional<odds::Hand> PracticeDrill::HandOf(int line, int rival) {
    const auto takeKept = [&](int wantRival) -> std::optional<odds::Hand> {
        auto& kept = kept_[line];
        const auto it = std::ranges::find_if(kept, [&](const odds::Hand& h) { return Fits(h, wantRival); });
        if (it == kept.end()) return std::nullopt;
        const odds::Hand hand = *it;
        kept.erase(it);
        return hand;
    };
    if (auto hand = takeKept(rival)) return hand;
    for (int tries = 0; tries < kSearchBudget; ++tries) {
        const odds::Hand hand = RandomHand();
        const int l = LineOf(hand);
        if (l == line && Fits(hand, rival)) return hand;
        auto& kept = kept_[l];
        // Once a line holds kKeptPerLine hands, further ones are dropped; the stored ones still
        // serve takeKept.
        if (kept.size() < kKeptPerLine) kept.push_back(hand);
    }
    // The pair is rarer than the line alone: the line without it.
    if (rival != 0) return takeKept(0);
    return std::nullopt;
}

// The line is worked out from the hand, not from the request, so a fallback random hand shows its
// own line.
DrillDeal PracticeDrill::Dealt(const odds::Hand& hand, bool drilled, bool found) {
    DrillDeal deal;
    deal.cards = hand;
    deal.line = LineOf(hand);
    deal.drilled = drilled;
    deal.found = found;
    return deal;
}

DrillDeal PracticeDrill::Next(DrillMode mode, int line) {
    // Every deal counts, and dueAt values are measured against this count.
    ++dealt_;
    if (mode == DrillMode::OneLine) {
        if (auto hand = HandOf(line, 0)) return Dealt(*hand, true);
        // No hand of the line within the budget: a random hand, marked neither drilled nor found,
        // so the view can say so.
        return Dealt(RandomHand(), false, false);
    }
    if (mode == DrillMode::Missed && !missed_.empty()) {
        // The line most overdue comes first; else, now and then, any of them.
        auto pick = std::ranges::min_element(missed_, {}, &MissedLine::dueAt);
        // min_element gives the first of equal dueAt values, which is the oldest miss. Suppose a
        // line is entered at hand 5 with dueAt 9. It is forced on hand 9 at the latest. Before
        // that, each deal has a kMissedShare chance of drawing uniformly among all the missed
        // lines.
        if (pick->dueAt > dealt_) {
            pick = missed_.end();
            if (std::bernoulli_distribution(kMissedShare)(random_))
                pick = missed_.begin() + std::uniform_int_distribution<std::ptrdiff_t>(
                                             0, static_cast<std::ptrdiff_t>(missed_.size()) - 1)(random_);
        }
        if (pick != missed_.end()) {
            // Not again before it is answered, nor at once after.
            pick->dueAt = dealt_ + kReturnWithin;
            // If neither the pair nor the line alone turns up, the deal falls through to a random
            // hand. The line is not retried on each deal, because dueAt has already moved on.
            if (auto hand = HandOf(pick->line, pick->rival)) return Dealt(*hand, true);
        }
    }
    return Dealt(RandomHand(), false);
}

void PracticeDrill::Record(const odds::Hand& hand, unsigned held, bool right) {
    const int line = LineOf(hand);
    // Hands that follow no line are not tracked. A right answer only advances an existing entry,
    // while a wrong one creates or resets it.
    if (line == 0) return;
    const auto entry = std::ranges::find(missed_, line, &MissedLine::line);
    if (right) {
        if (entry == missed_.end()) return;
        // Three right answers in a row drop the entry; any wrong answer in between sets the count
        // back to 0.
        if (++entry->rightInARow >= kRightToClear) {
            missed_.erase(entry);
            return;
        }
        // Answered right, it comes back less often.
        entry->dueAt = dealt_ + kReturnWithin * (1 + entry->rightInARow);
        return;
    }
    int rival = LineHolding(hand, held);
    // The hold may match the hand's own line; a line paired with itself would add no condition, so
    // no rival is kept.
    if (rival == line) rival = 0;
    if (entry == missed_.end()) {
        // New entries go to the back, so missed_ stays in order of first miss.
        missed_.push_back({line, rival, 0, dealt_ + kReturnWithin});
        return;
    }
    entry->rival = rival;
    entry->rightInARow = 0;
    entry->dueAt = dealt_ + kReturnWithin;
}

}  // namespace quintavo
