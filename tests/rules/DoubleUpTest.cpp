// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "rules/DoubleUp.h"
#include "tests/support/ScriptedRandom.h"

namespace quintavo {
namespace {

using testing::ScriptedRandom;
using enum DoubleCall;
using enum DoubleOutcome;

// Ranks repeat every thirteen cards (20 is a 7, 40 is an ace). The jolly has rank 0 and the bad
// jolly rank -1.
TEST(DoubleUpCards, RanksAndClasses) {
    EXPECT_EQ(RankOf(1), 1);
    EXPECT_EQ(RankOf(13), 13);
    EXPECT_EQ(RankOf(20), 7);
    EXPECT_EQ(RankOf(40), 1);
    EXPECT_EQ(RankOf(kJolly), 0);
    EXPECT_EQ(RankOf(kBadJolly), -1);

    // Over the kDoubleDeck double-up cards, ranks 1 to 6 count as low, 7 as neutral and 8 to 13 as
    // high, four suits each: 24, 4, 24, plus one jolly and one bad jolly.
    int low = 0, neutral = 0, high = 0, jolly = 0, bad = 0;
    for (int n = 1; n <= kDoubleDeck; ++n) {
        switch (ClassOf(RankOf(n))) {
        case CardClass::Low: ++low; break;
        case CardClass::Neutral: ++neutral; break;
        case CardClass::High: ++high; break;
        case CardClass::Jolly: ++jolly; break;
        case CardClass::BadJolly: ++bad; break;
        }
    }
    EXPECT_EQ(std::vector<int>({low, neutral, high, jolly, bad}), std::vector<int>({24, 4, 24, 1, 1}));
    EXPECT_EQ(ClassOf(6), CardClass::Low);
    EXPECT_EQ(ClassOf(8), CardClass::High);
}

struct OutcomeCase {
    int rank;
    DoubleOutcome low;
    DoubleOutcome high;
};

// A Low call wins on ranks 1 to 6 and a High call on 8 to 13; a 7 is neutral to both, and either
// jolly gives its own outcome whatever the call.
TEST(DoubleUpCards, OutcomeOfEveryRankAndCall) {
    const OutcomeCase cases[] = {{-1, BadJolly, BadJolly}, {0, Jolly, Jolly}, {1, Win, Lose},
                                 {6, Win, Lose},           {7, Neutral, Neutral}, {8, Lose, Win},
                                 {13, Lose, Win}};
    for (const OutcomeCase& c : cases) {
        EXPECT_EQ(OutcomeOf(c.rank, Low), c.low) << c.rank;
        EXPECT_EQ(OutcomeOf(c.rank, High), c.high) << c.rank;
    }
}

struct ApplyCase {
    const char* name;
    DoubleOutcome outcome;
    Points credit;
    Points stakeAfter;
    Points creditAfter;
    Points jackpotAfter;
};

class ApplyOutcomeTest : public ::testing::TestWithParam<ApplyCase> {};

// Each case starts from a stake of 12 and a jackpot of 500 and applies one outcome at the given
// credit.
TEST_P(ApplyOutcomeTest, Effect) {
    const ApplyCase& c = GetParam();
    DoubleUpState d;
    d.Stake = 12;
    d.Credit = c.credit;
    d.Jackpot = 500;
    ApplyOutcome(d, c.outcome);
    EXPECT_EQ(d.Stake, c.stakeAfter);
    EXPECT_EQ(d.Credit, c.creditAfter);
    EXPECT_EQ(d.Jackpot, c.jackpotAfter);
}

// Win doubles 12 to 24, Lose clears it, and Neutral keeps it. Jolly triples it to 36 and adds 100
// to the jackpot. BadJolly keeps the stake but takes a tenth of the credit, rounded down: 9 loses
// nothing, 105 loses 10 and 119 loses 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, ApplyOutcomeTest,
    ::testing::Values(ApplyCase{"Win", Win, 50, 24, 50, 500}, ApplyCase{"Lose", Lose, 50, 0, 50, 500},
                      ApplyCase{"Neutral", Neutral, 50, 12, 50, 500},
                      ApplyCase{"Jolly", Jolly, 50, 36, 50, 600},
                      ApplyCase{"BadJollyAt0", BadJolly, 0, 12, 0, 500},
                      ApplyCase{"BadJollyAt9", BadJolly, 9, 12, 9, 500},
                      ApplyCase{"BadJollyAt10", BadJolly, 10, 12, 9, 500},
                      ApplyCase{"BadJollyAt100", BadJolly, 100, 12, 90, 500},
                      ApplyCase{"BadJollyAt105", BadJolly, 105, 12, 95, 500},
                      ApplyCase{"BadJollyAt119", BadJolly, 119, 12, 108, 500}),
    [](const auto& info) { return std::string(info.param.name); });

struct HalfCase {
    Points stake;
    Points credited;
    Points kept;
    bool ends;
};

// Half the stake, by integer division, goes to the credit and the same half stays, so an odd point
// is lost: 7 gives 3 and 3. A stake of 1 falls to 0 and ends the double-up; a stake of 0 takes
// nothing and leaves it open.
TEST(TakeHalf, SplitsDroppingTheOddPoint) {
    const HalfCase cases[] = {{8, 4, 4, false}, {7, 3, 3, false}, {5, 2, 2, false},
                              {1, 0, 0, true},  {0, 0, 0, false}};
    for (const HalfCase& c : cases) {
        DoubleUpState d;
        d.Stake = c.stake;
        d.Credit = 100;
        EXPECT_EQ(TakeHalf(d), c.ends) << c.stake;
        EXPECT_EQ(d.Credit, 100 + c.credited) << c.stake;
        EXPECT_EQ(d.Stake, c.kept) << c.stake;
        EXPECT_EQ(d.Phase, c.ends ? DoublePhase::Ended : DoublePhase::Open) << c.stake;
    }
}

class DoubleUpGame : public ::testing::Test {
protected:
    // Opens a double-up with credit 100 and an empty jackpot, dealing the scripted cards.
    void Open(Points stake, std::initializer_list<int> cards) {
        d.Stake = stake;
        d.Credit = 100;
        d.Jackpot = 0;
        random.Script(cards);
        DealDoubleCards(d, random);
    }
    // Runs a collection to the end and counts its steps. The tests expect one step per point of
    // stake, and CollectStep must report "more" exactly while stake remains.
    Points CollectAll() {
        StartCollect(d);
        Points steps = 0;
        while (d.Stake > 0) {
            const bool more = CollectStep(d);
            ++steps;
            EXPECT_EQ(more, d.Stake > 0);
            // This limit stops the loop if a step never brings the stake down.
            if (steps > 1000000) break;
        }
        return steps;
    }
    DoubleUpState d;
    ScriptedRandom random;
};

// The repeated 53 is rejected, so the five positions take 53, 54, 7, 20 and 13 with ranks 0, -1,
// 7, 7 and 13. All of them start face down, and the first call goes to position 0.
TEST_F(DoubleUpGame, DealIsFaceDownDistinctAndRanked) {
    Open(10, {53, 53, 54, 7, 20, 13});
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(d.DoubleCard, (std::array<int, kDoublePositions>{53, 54, 7, 20, 13}));
    EXPECT_EQ(d.DoubleRank, (std::array<int, kDoublePositions>{0, -1, 7, 7, 13}));
    EXPECT_EQ(d.Revealed, (std::array<bool, kDoublePositions>{}));
    EXPECT_EQ(d.NextPosition(), 0);
}

// The stake goes 1, 2, 4, then the jolly triples it to 12 and adds 100 to the jackpot, then 24 and
// 48. After the fifth position no call is accepted and the stake stays 48.
TEST_F(DoubleUpGame, WinWinJollyWinWinTurnsOneIntoFortyEight) {
    Open(1, {2, 13, 53, 1, 52});
    const std::pair<DoubleCall, DoubleOutcome> calls[] = {
        {Low, Win}, {High, Win}, {Low, Jolly}, {Low, Win}, {High, Win}};
    for (const auto& [call, expected] : calls) EXPECT_EQ(CallCard(d, call), expected);
    EXPECT_EQ(d.Stake, 48);
    EXPECT_EQ(d.Jackpot, 100);
    EXPECT_EQ(d.NextPosition(), std::nullopt);
    EXPECT_EQ(CallCard(d, Low), std::nullopt) << "no position left";
    EXPECT_EQ(d.Stake, 48);

    // Collecting 48 takes 48 steps and brings the credit from 100 to 148; a further step on the
    // empty stake moves nothing.
    EXPECT_EQ(CollectAll(), 48);
    EXPECT_EQ(d.Credit, 148);
    EXPECT_FALSE(CollectStep(d)) << "an empty stake moves nothing";
    EXPECT_EQ(d.Credit, 148);
}

// Stake 10 wins to 20, half is banked (credit 110, stake 10), it wins again to 20, then the ace
// loses to a High call. The banked 10 stays, and only three positions are turned.
TEST_F(DoubleUpGame, LossAtThirdAfterTwoWinsKeepsHalvesTaken) {
    Open(10, {2, 13, 1, 5, 6});
    EXPECT_EQ(CallCard(d, Low), Win);   // 20
    EXPECT_FALSE(TakeHalf(d));          // 10 credited, 10 kept
    EXPECT_EQ(CallCard(d, High), Win);  // 20
    EXPECT_EQ(CallCard(d, High), Lose);
    EXPECT_EQ(d.Stake, 0);
    EXPECT_EQ(d.Credit, 110);
    EXPECT_EQ(d.Revealed, (std::array<bool, kDoublePositions>{true, true, true, false, false}));
}

// Cards 7 and 20 both have rank 7, so each call is neutral: the stake stays 9 and the next
// position is 2.
TEST_F(DoubleUpGame, SevenLeavesStakeForEitherCall) {
    Open(9, {7, 20, 33, 46, 1});
    EXPECT_EQ(CallCard(d, Low), Neutral);
    EXPECT_EQ(CallCard(d, High), Neutral);
    EXPECT_EQ(d.Stake, 9);
    EXPECT_EQ(d.NextPosition(), 2);
}

// Four 7s are neutral, then the bad jolly takes a tenth of 100; the stake of 6 survives and is
// collected, so the credit ends at 96.
TEST_F(DoubleUpGame, BadJollyAtLastPositionThenStakeCollected) {
    Open(6, {7, 20, 33, 46, 54});
    for (int i = 0; i < 4; ++i) CallCard(d, High);
    EXPECT_EQ(CallCard(d, High), BadJolly);
    EXPECT_EQ(d.Credit, 90);
    EXPECT_EQ(d.Stake, 6);
    EXPECT_EQ(CollectAll(), 6);
    EXPECT_EQ(d.Credit, 96);
}

TEST_F(DoubleUpGame, TakeBeforeFirstCallCreditsTheWinExactly) {
    Open(35, {1, 2, 3, 4, 5});
    EXPECT_EQ(CollectAll(), 35);
    EXPECT_EQ(d.Credit, 135);
}

// Once collection has started, calls and half-takes are refused and nothing moves until the steps
// run.
TEST_F(DoubleUpGame, CollectingAllowsNothingButSteps) {
    Open(8, {1, 2, 3, 4, 5});
    StartCollect(d);
    EXPECT_EQ(CallCard(d, Low), std::nullopt);
    EXPECT_FALSE(TakeHalf(d));
    EXPECT_EQ(d.Stake, 8);
    EXPECT_EQ(d.Credit, 100);
    EXPECT_EQ(d.NextPosition(), 0);
}

// Once ended, a double-up takes nothing more: whatever a late click or timer
// asks, stake, credit, jackpot and cards stay as the end left them.
TEST_F(DoubleUpGame, AnEndedDoubleUpTakesNothingMore) {
    // Pairs a description with a way of ending the double-up, so the same after-end checks run for
    // each.
    struct Ending {
        const char* how;
        std::function<void(DoubleUpState&)> end;
    };
    const Ending endings[] = {
        {"a loss", [](DoubleUpState& s) { ASSERT_EQ(CallCard(s, High), Lose); }},
        {"a half-take to 0", [](DoubleUpState& s) {
             s.Stake = 1;
             ASSERT_TRUE(TakeHalf(s));
         }},
        {"the last collection step", [](DoubleUpState& s) {
             StartCollect(s);
             while (CollectStep(s)) {
             }
         }},
        {"a collection of an empty stake", [](DoubleUpState& s) {
             s.Stake = 0;
             StartCollect(s);
             EXPECT_FALSE(CollectStep(s));
         }},
    };
    // Every ending starts from a fresh state with stake 4. Once the phase is Ended, no call,
    // half-take or collection may change the stake, credit, jackpot or turned cards, and TakeHalf
    // keeps reporting an end.
    for (const Ending& e : endings) {
        d = DoubleUpState{};
        Open(4, {2, 3, 4, 53, 54});
        e.end(d);
        ASSERT_EQ(d.Phase, DoublePhase::Ended) << e.how;
        const DoubleUpState before = d;
        EXPECT_EQ(CallCard(d, Low), std::nullopt) << e.how;
        EXPECT_TRUE(TakeHalf(d)) << e.how;
        StartCollect(d);
        EXPECT_FALSE(CollectStep(d)) << e.how;
        EXPECT_EQ(d.Phase, DoublePhase::Ended) << e.how;
        EXPECT_EQ(d.Stake, before.Stake) << e.how;
        EXPECT_EQ(d.Credit, before.Credit) << e.how;
        EXPECT_EQ(d.Jackpot, before.Jackpot) << e.how;
        EXPECT_EQ(d.Revealed, before.Revealed) << e.how;
    }
}

// CollectStep does nothing while the phase is Open. After StartCollect, a stake of 3 takes three
// steps: the first two report more, and the third ends the phase with the credit at 103.
TEST_F(DoubleUpGame, StepsCountOnlyInACollection) {
    Open(3, {1, 2, 3, 4, 5});
    EXPECT_FALSE(CollectStep(d)) << "no step before the take";
    EXPECT_EQ(d.Credit, 100);
    EXPECT_EQ(d.Phase, DoublePhase::Open);
    StartCollect(d);
    EXPECT_EQ(d.Phase, DoublePhase::Collecting);
    EXPECT_TRUE(CollectStep(d));
    EXPECT_TRUE(CollectStep(d));
    EXPECT_EQ(d.Phase, DoublePhase::Collecting);
    EXPECT_FALSE(CollectStep(d));
    EXPECT_EQ(d.Phase, DoublePhase::Ended);
    EXPECT_EQ(d.Credit, 103);
}

}  // namespace
}  // namespace quintavo
