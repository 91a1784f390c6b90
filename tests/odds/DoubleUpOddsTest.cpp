// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "odds/DoubleUpOdds.h"

namespace quintavo::odds {
namespace {

TEST(DoubleUpOdds, FirstCallFromTheFull54) {
    // 24 low, 24 high, 4 sevens, the jolly, the bad jolly.
    const CallOdds low = OddsOfCall(10, 105, DoubleCall::Low);
    EXPECT_EQ(low.cardsLeft, 54);
    EXPECT_EQ(low.outcomes, (std::array<int, 5>{24, 24, 4, 1, 1}));
    EXPECT_EQ(low.stakeSum, 24 * 20 + 4 * 10 + 30 + 10);  // a loss leaves 0
    EXPECT_EQ(low.creditChangeSum, -10);                 // 105 loses its truncated tenth
    EXPECT_EQ(low.jackpotChangeSum, 100);
    EXPECT_DOUBLE_EQ(low.ExpectedGain(10), (560.0 - 10.0 - 540.0) / 54.0);
    const CallOdds high = OddsOfCall(10, 105, DoubleCall::High);
    EXPECT_EQ(high.outcomes, low.outcomes);  // the deck is even
    EXPECT_EQ(high.stakeSum, low.stakeSum);
}

TEST(DoubleUpOdds, CardsAlreadyTurnedAreGone) {
    // Three low cards and the jolly are out: High now has the better of it.
    const std::vector<int> turned{1, 2, 16, kJolly};
    const CallOdds low = OddsOfCall(8, 9, DoubleCall::Low, turned);
    const CallOdds high = OddsOfCall(8, 9, DoubleCall::High, turned);
    EXPECT_EQ(low.cardsLeft, 50);
    EXPECT_EQ(low.outcomes, (std::array<int, 5>{21, 24, 4, 0, 1}));
    EXPECT_EQ(high.outcomes, (std::array<int, 5>{24, 21, 4, 0, 1}));
    EXPECT_EQ(high.creditChangeSum, 0);  // a credit of 9 loses nothing to the bad jolly
    EXPECT_EQ(high.stakeSum, 24 * 16 + 4 * 8 + 8);
    EXPECT_GT(high.ExpectedGain(8), low.ExpectedGain(8));
}

TEST(DoubleUpOdds, RejectsImpossibleTurns) {
    EXPECT_THROW(OddsOfCall(1, 1, DoubleCall::Low, {1, 1}), std::invalid_argument);
    EXPECT_THROW(OddsOfCall(1, 1, DoubleCall::Low, {55}), std::invalid_argument);
    EXPECT_THROW(OddsOfCall(1, 1, DoubleCall::Low, {1, 2, 3, 4, 5}), std::invalid_argument);
    EXPECT_THROW(OddsOfCall(-1, 1, DoubleCall::Low), std::invalid_argument);
}

}  // namespace
}  // namespace quintavo::odds
