// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/Bet.h"

namespace quintavo {
namespace {

using Column = std::array<Points, kLineCount>;

Column ColumnFor(Points bet) {
    Column c{};
    for (int i = 0; i < kLineCount; ++i) c[i] = kPaytable[i].multiplier * bet;
    return c;
}

TableState AtBet(Points bet, Points credit) {
    TableState s;
    s.LinePayout = ColumnFor(bet);
    s.Credit = credit;
    return s;
}

struct StepCase {
    const char* name;
    Points bet;
    Points credit;
    Points expectedBet;
};

class StepBetTest : public ::testing::TestWithParam<StepCase> {};

// Each case stakes c.bet on a table lit at Flush; a step must land on the expected bet, rebuild
// the whole column for it, turn the lit line off and leave the credit untouched.
TEST_P(StepBetTest, WalksAndWraps) {
    const StepCase& c = GetParam();
    TableState s = AtBet(c.bet, c.credit);
    s.LitLine = Line::Flush;
    StepBet(s);
    EXPECT_EQ(s.Bet(), c.expectedBet);
    EXPECT_EQ(s.LinePayout, ColumnFor(c.expectedBet));
    EXPECT_FALSE(s.LitLine.has_value());
    EXPECT_EQ(s.Credit, c.credit);
}

// The bet climbs by one up to the smaller of 20 and the credit, and a step from that top wraps to
// 1: at credit 4, bet 3 goes to 4 and bet 4 goes to 1. With a credit of 0 or 1 there is no higher
// bet, so 1 stays 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, StepBetTest,
    ::testing::Values(StepCase{"Up", 1, 500, 2}, StepCase{"UpToCap", 19, 500, 20},
                      StepCase{"AboveCapWraps", 20, 500, 1}, StepCase{"UpToCredit", 3, 4, 4},
                      StepCase{"AboveCreditWraps", 4, 4, 1}, StepCase{"CreditZeroStays", 1, 0, 1},
                      StepCase{"CreditOneStays", 1, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// With credit 6 the walk from 1 runs 2 through 6 and wraps back to 1 on the sixth step.
TEST(StepBet, WalkCoversOneToCreditThenWraps) {
    TableState s = AtBet(1, 6);
    std::vector<Points> seen;
    for (int i = 0; i < 8; ++i) {
        StepBet(s);
        seen.push_back(s.Bet());
    }
    EXPECT_EQ(seen, (std::vector<Points>{2, 3, 4, 5, 6, 1, 2, 3}));
}

// These expectations treat Bet() as the "Jacks or Better" figure of the column, so zeroing it
// stands for that win having been counted out of the column.
TEST(StepBet, AfterDrainedJacksOrBetterOnlyBringsLastBetBack) {
    // Bet 4 was staked and its "Jacks or Better" win counted out.
    TableState s = AtBet(4, 50);
    s.Bet() = 0;
    Column before = s.LinePayout;
    StepBet(s);
    EXPECT_EQ(s.Bet(), 4);
    // The first step only restores the staked 4 in the bet's own entry; the second step, from a
    // real bet of 4, rebuilds the whole column for 5.
    before[Index(Line::JacksOrBetter)] = 4;
    EXPECT_EQ(s.LinePayout, before) << "the rest of the column is left as it was";
    StepBet(s);
    EXPECT_EQ(s.Bet(), 5);
    EXPECT_EQ(s.LinePayout, ColumnFor(5));
}

// Raising to 6 and lowering back to 5 rebuilds every entry from the bet, so the hand-set 400 is
// gone and the column equals ColumnFor(5).
TEST(RaiseLowerBet, PairKeepsBetAndRecomputesColumn) {
    TableState s = AtBet(5, 100);
    s.PayoutOf(Line::FullHouse) = 400;  // a magic-multiplied figure of the last hand
    RaiseBet(s);
    EXPECT_EQ(s.Bet(), 6);
    LowerBet(s);
    EXPECT_EQ(s.LinePayout, (Column{5500, 2500, 500, 200, 50, 35, 25, 15, 10, 5}));
}

// With the bet at 0 neither raising nor lowering touches any entry of the column.
TEST(RaiseLowerBet, ZeroBetChangesNothing) {
    TableState s = AtBet(3, 100);
    s.Bet() = 0;
    const Column before = s.LinePayout;
    RaiseBet(s);
    EXPECT_EQ(s.LinePayout, before);
    LowerBet(s);
    EXPECT_EQ(s.LinePayout, before);
}

// Lowering from 1 reaches 0 but only the bet's own entry changes; the other nine keep their bet-1
// figures.
TEST(RaiseLowerBet, LoweringFromOneToZeroLeavesColumn) {
    TableState s = AtBet(1, 100);
    LowerBet(s);
    EXPECT_EQ(s.Bet(), 0);
    Column expected = ColumnFor(1);
    expected[Index(Line::JacksOrBetter)] = 0;
    EXPECT_EQ(s.LinePayout, expected);
}

TEST(ResetBet, BaseMultipliers) {
    TableState s = AtBet(17, 100);
    ResetBet(s);
    EXPECT_EQ(s.LinePayout, (Column{1100, 500, 100, 40, 10, 7, 5, 3, 2, 1}));
}

TEST(TableState, StartsAtTheBaseMultipliers) {
    EXPECT_EQ(TableState{}.LinePayout, (Column{1100, 500, 100, 40, 10, 7, 5, 3, 2, 1}));
}

TEST(DebitBet, TakesBetUnlessZero) {
    TableState s = AtBet(7, 7);
    DebitBet(s);
    EXPECT_EQ(s.Credit, 0);
    s.Credit = 30;
    s.Bet() = 0;
    DebitBet(s);
    EXPECT_EQ(s.Credit, 30);
}

// RecoveredBet reads half the "Two Pairs" payout by integer division: 12 / 2 gives 6, and 13 / 2
// also gives 6.
TEST(RecoverBet, ZeroBetReadsHalfOfTwoPairs) {
    TableState s = AtBet(6, 100);
    EXPECT_EQ(RecoveredBet(s), 6);
    RecoverBet(s);
    EXPECT_EQ(s.Bet(), 6) << "a bet above 0 is left alone";
    s.Bet() = 0;
    s.PayoutOf(Line::TwoPairs) = 13;  // odd figures drop the remainder
    EXPECT_EQ(RecoveredBet(s), 6);
    EXPECT_EQ(s.Bet(), 0) << "reading the bet changes nothing";
    RecoverBet(s);
    EXPECT_EQ(s.Bet(), 6);
}

}  // namespace
}  // namespace quintavo
