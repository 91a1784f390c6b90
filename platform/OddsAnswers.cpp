// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OddsAnswers.h"

#include <cstddef>

#include "odds/Odds.h"

namespace quintavo {

// FiguresOf fills figures.ranked by place, one entry for each mask the engine ranks, so the build
// stops wherever the interface's hold count differs from the engine's.
static_assert(kHoldCount == odds::kHolds);

std::array<bool, kSlots> BestHoldOf(const odds::Analyzer& engine, const HoldQuestion& hand) {
    const unsigned best = engine.BestHold(hand.cards, odds::Stake{hand.bet, hand.jackpot});
    std::array<bool, kSlots> keep{};
    // Bit `slot` of the best hold's mask says whether that card is kept: a mask of 0b00101 keeps
    // slots 0 and 2 and drops the other three.
    for (int slot = 0; slot < kSlots; ++slot) keep[slot] = (best >> slot) & 1u;
    return keep;
}

HandFigures FiguresOf(const odds::Analyzer& engine, const HoldQuestion& hand) {
    const odds::HandOdds o = engine.Analyze(hand.cards, odds::Stake{hand.bet, hand.jackpot});
    // The best hold is the yardstick that every ranked hold's expected value is measured against
    // below.
    const odds::HoldOdds& best = o.holds[o.best];
    HandFigures figures;
    std::size_t place = 0;
    for (const unsigned mask : o.Ranked()) {
        const odds::HoldOdds& hold = o.holds[mask];
        HoldFigures& f = figures.ranked[place++];
        f.mask = mask;
        f.expected = hold.Expected();
        // Ties count here, so more than one hold can be marked as good as the best.
        f.asGoodAsBest = odds::CompareExpected(hold, best) >= 0;
        // For each line index, the chance that this hold ends in the line LineAt(i) names.
        for (int i = 0; i < kLineCount; ++i) f.lineChance[i] = hold.Probability(LineAt(i));
    }
    return figures;
}

}  // namespace quintavo
