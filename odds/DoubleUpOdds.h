// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "rules/DoubleUp.h"
#include "rules/Types.h"

namespace quintavo::odds {

// One call of the double-up, exactly: the next card is any of the double-up
// cards not yet turned, all equally likely (the five were dealt at random
// from the 54 and the cards already turned are known).
struct CallOdds {
    DoubleCall call = DoubleCall::Low;
    int cardsLeft = 0;  // the denominator of every figure below
    // Cards left that give each outcome, indexed by DoubleOutcome
    // (Win, Lose, Neutral, Jolly, BadJolly).
    std::array<int, 5> outcomes{};
    // Sums over the cards left; divide by cardsLeft for the expectation.
    Points stakeSum = 0;          // the stake after the call
    Points creditChangeSum = 0;   // the bad jolly's tenth, as a loss
    Points jackpotChangeSum = 0;  // the jolly's 100

    double ExpectedStake() const { return static_cast<double>(stakeSum) / cardsLeft; }
    double ExpectedCreditChange() const { return static_cast<double>(creditChangeSum) / cardsLeft; }
    double ExpectedJackpotChange() const { return static_cast<double>(jackpotChangeSum) / cardsLeft; }
    // What the call adds to stake and credit together, on average.
    double ExpectedGain(Points stake) const {
        return static_cast<double>(stakeSum + creditChangeSum - stake * cardsLeft) / cardsLeft;
    }
    double Probability(DoubleOutcome o) const {
        return static_cast<double>(outcomes[static_cast<int>(o)]) / cardsLeft;
    }
};

// `turned`: double-up card numbers 1..54 already turned in this double-up,
// at most four, each once. Stake and credit 0 or more. Throws
// std::invalid_argument otherwise.
CallOdds OddsOfCall(Points stake, Points credit, DoubleCall call, const std::vector<int>& turned = {});

}  // namespace quintavo::odds
