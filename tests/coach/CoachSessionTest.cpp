// SPDX-License-Identifier: GPL-3.0-or-later
// The coach's session and double-up figures over a scripted game: a dealt
// four of a kind with its jackpot held through the draw, a losing hand, and
// a won hand doubled once and taken.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "odds/DoubleUpOdds.h"
#include "coach/CoachFlow.h"
#include "tests/doubleup/DoubleUpFixture.h"
#include "tests/rules/HandText.h"
#include "tests/support/FakeOddsEngine.h"

namespace quintavo::testing {
namespace {

class CoachSessionTest : public DoubleUpTest {
protected:
    FakeOddsEngine engine{true};
    CoachFlow coach{clock, table, engine};

    void SetUp() override {
        coach.FollowDoubleUp(flow);
        DoubleUpTest::SetUp();  // shows the table, magic number 3
    }
    void Next(const std::string& codes) {
        for (const int card : HandOf(codes)) random.Script({card});
    }
    // Deals, holds and draws one hand; returns the expectation of the hold
    // drawn to and of the best one, by the engine.
    std::pair<double, double> Play(const std::string& dealt, std::initializer_list<int> held, const std::string& drawn) {
        Next(dealt);
        table.DealHand();
        Wait(610);
        const Points pool = table.Question().jackpot;
        RunOut();  // a dealt four's jackpot
        unsigned mask = 0;
        for (const int slot : held) {
            table.ToggleSlot(slot);
            mask |= 1u << slot;
        }
        const odds::HandOdds o = RealEngine(3)->Analyze(HandOf(dealt), odds::Stake{T().Bet(), pool});
        Next(drawn);  // a card for every slot; a held slot's is put aside
        table.DrawCards();
        Wait(620);
        RunOut();  // the draw's jackpot
        return {o.holds[mask].Expected(), o.holds[o.best].Expected()};
    }
    static void ExpectCall(const CoachCall& c, Points stake, Points credit, Points jackpot, DoubleCall call,
                           const std::vector<int>& turned) {
        const odds::CallOdds o = odds::OddsOfCall(stake, credit, call, turned);
        EXPECT_EQ(c.Call, call);
        EXPECT_EQ(c.Win, o.Probability(DoubleOutcome::Win));
        EXPECT_EQ(c.Neutral, o.Probability(DoubleOutcome::Neutral));
        EXPECT_EQ(c.Lose, o.Probability(DoubleOutcome::Lose));
        EXPECT_EQ(c.Jolly, o.Probability(DoubleOutcome::Jolly));
        EXPECT_EQ(c.BadJolly, o.Probability(DoubleOutcome::BadJolly));
        EXPECT_EQ(c.ExpectedStake, o.ExpectedStake());
        EXPECT_EQ(c.ExpectedCredit, credit + o.ExpectedCreditChange());
        EXPECT_EQ(c.ExpectedJackpot, jackpot + o.ExpectedJackpotChange());
    }
};

TEST_F(CoachSessionTest, CountsHandsMoneyJackpotsAndTheCreditAfterEachHand) {
    T().Jackpot = 50;
    // Four kings and a three of the magic number: 50 paid at the check; held,
    // Four of a Kind again: 40 doubled by the three, and 1 from the empty pool.
    const auto [held1, best1] = Play("KC KQ KF KP EC", {0, 1, 2, 3, 4}, "TC TQ TF TP IP");
    EXPECT_EQ(coach.View().Verdict->Payout, 81);
    table.TakeWin();
    RunOut();
    // Nothing dealt, nothing drawn.
    const auto [held2, best2] = Play("AC EQ HF MP JC", {}, "BC GQ IF LP NC");
    EXPECT_EQ(coach.View().Verdict->Payout, 0);
    // Two jacks kept: Jacks or Better pays 1, then doubled once on a king.
    const auto [held3, best3] = Play("JC JQ BF GP IC", {0, 1}, "LC LQ AF TP KC");
    EXPECT_EQ(coach.View().Verdict->Outcome, Line::JacksOrBetter);
    EXPECT_EQ(coach.View().Verdict->Payout, 1);

    Double({card::King, card::Two, card::Three, card::Four, card::Five});
    ASSERT_TRUE(coach.View().DoubleUp);
    {
        const CoachDoubleUp& up = *coach.View().DoubleUp;
        EXPECT_EQ(up.Stake, 1);
        EXPECT_EQ(up.Credit, 228);
        EXPECT_EQ(up.Jackpot, 0);
        EXPECT_TRUE(up.Turned.empty());
        EXPECT_TRUE(up.CanCall);
        ExpectCall(up.Low, 1, 228, 0, DoubleCall::Low, {});
        ExpectCall(up.High, 1, 228, 0, DoubleCall::High, {});
    }
    flow.Image12Click();  // High on the king: won
    {
        ASSERT_TRUE(coach.View().DoubleUp);
        const CoachDoubleUp& up = *coach.View().DoubleUp;
        EXPECT_EQ(up.Stake, 2);
        EXPECT_EQ(up.Turned, std::vector<int>{card::King});
        ExpectCall(up.Low, 2, 228, 0, DoubleCall::Low, {card::King});
        ExpectCall(up.High, 2, 228, 0, DoubleCall::High, {card::King});
    }
    Wait(1000);  // the win's display
    flow.Image29Click();
    RunOut();
    EXPECT_FALSE(flow.IsOpen());
    EXPECT_FALSE(coach.View().DoubleUp);

    const CoachSession& s = coach.View().Session;
    EXPECT_EQ(s.HandsPlayed, 3);
    const int best = (held1 == best1) + (held2 == best2) + (held3 == best3);
    EXPECT_EQ(s.BestHolds, best);
    EXPECT_DOUBLE_EQ(s.TotalCost, (best1 - held1) + (best2 - held2) + (best3 - held3));
    EXPECT_EQ(s.PointsWon, 82);
    EXPECT_DOUBLE_EQ(s.PointsExpected, held1 + held2 + held3);
    EXPECT_EQ(s.JackpotsPaid, 2);
    EXPECT_EQ(s.JackpotPoints, 51);
    EXPECT_EQ(s.BiggestWin, 81);
    // 100; 99 + 50 + 1 + 80; 229; 228 + the doubled 2.
    EXPECT_EQ(s.Credit, (CreditSeries{100, 230, 229, 230}));
    EXPECT_EQ(T().Credit, 230);
}

}  // namespace
}  // namespace quintavo::testing
