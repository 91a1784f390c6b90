// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/DoubleUpOdds.h"

#include <stdexcept>

namespace quintavo::odds {

CallOdds OddsOfCall(Points stake, Points credit, DoubleCall call, const std::vector<int>& turned) {
    if (stake < 0 || credit < 0) throw std::invalid_argument("stake and credit are 0 or more points");
    // The turned cards must number fewer than kDoublePositions, or no position is left to call.
    if (turned.size() >= static_cast<std::size_t>(kDoublePositions))
        throw std::invalid_argument("after five cards there is no call left");
    CardSet gone;
    for (const int card : turned) {
        if (card < 1 || card > kDoubleDeck) throw std::invalid_argument("double-up cards are numbered 1 to 54");
        // Tested before it is set, so a repeated card is caught on its second appearance.
        if (gone.test(card)) throw std::invalid_argument("a card was turned twice");
        gone.set(card);
    }
    CallOdds odds;
    odds.call = call;
    // Every card not turned counts once: with two turned, 52 cards remain and cardsLeft ends at
    // 52.
    for (int card = 1; card <= kDoubleDeck; ++card) {
        if (gone.test(card)) continue;
        // The game's own outcome and effect on a copy of the double-up.
        DoubleUpState d;
        d.Stake = stake;
        d.Credit = credit;
        const DoubleOutcome outcome = OutcomeOf(RankOf(card), call);
        ApplyOutcome(d, outcome);
        ++odds.cardsLeft;
        ++odds.outcomes[static_cast<int>(outcome)];
        odds.stakeSum += d.Stake;
        // Summed as a change from the credit asked about, so a card that leaves the credit
        // untouched adds 0.
        odds.creditChangeSum += d.Credit - credit;
        odds.jackpotChangeSum += d.Jackpot;
    }
    return odds;
}

}  // namespace quintavo::odds
