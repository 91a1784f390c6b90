// SPDX-License-Identifier: GPL-3.0-or-later
// The practice without its window: grades against the real engine, the drill
// that brings missed lines back, and the player's operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "coach/PracticeDrill.h"
#include "coach/PracticeFlow.h"
#include "odds/CommittedCharts.h"
#include "odds/CardNotation.h"
#include "tests/support/FakeOddsEngine.h"

namespace quintavo::testing {
namespace {

odds::Hand HandOf(std::initializer_list<std::string_view> codes) {
    odds::Hand hand{};
    int slot = 0;
    for (auto code : codes) hand[slot++] = *odds::ParseCard(code);
    return hand;
}

// ---- grades

struct GradeCase {
    std::vector<std::string_view> hand;  // the player's notation: "AC" the ace of clubs
    unsigned held;
    int magic;
    Points bet;
    Points jackpot;
};

TEST(PracticeGrade, EqualsTheEnginesFiguresForATableOfHandsAndHolds) {
    const GradeCase cases[] = {
        {{"AH", "AS", "7C", "4D", "9S"}, 0b00011, 3, 1, 0},   // the pair of aces: the best
        {{"AH", "AS", "7C", "4D", "9S"}, 0b00000, 3, 5, 0},   // the pair thrown
        {{"QS", "TS", "W", "9S", "9H"}, 0b01111, 9, 20, 300},  // the straight flush draw against the jackpot
        {{"QS", "TS", "W", "9S", "9H"}, 0b11100, 9, 20, 300},  // the trips
        {{"QS", "TS", "W", "9S", "9H"}, 0b01111, 9, 20, 0},
        {{"3H", "3D", "3C", "3S", "KH"}, 0b01111, 3, 2, 1000},  // four magic threes
        {{"2H", "5D", "8C", "JS", "KH"}, 0b11111, 7, 1, 0},    // nothing kept whole
    };
    FakeOddsEngine engine(true);
    for (const GradeCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.hand) + " held " + std::to_string(c.held));
        PracticeFlow flow(engine, 1, c.magic);
        flow.SetBet(c.bet);
        flow.SetJackpot(c.jackpot);
        flow.Start();
        odds::Hand hand{};
        for (int slot = 0; slot < kSlots; ++slot) hand[slot] = *odds::ParseCard(c.hand[slot]);
        flow.PlayHand(hand);
        for (int slot = 0; slot < kSlots; ++slot)
            if (c.held & (1u << slot)) flow.ToggleSlot(slot);
        flow.Answer();
        ASSERT_TRUE(flow.View().Grade);
        const PracticeGrade& g = *flow.View().Grade;

        // The engine itself, asked directly.
        const odds::HandOdds odds = RealEngine(c.magic)->Analyze(hand, {c.bet, c.jackpot});
        const odds::HoldOdds& held = odds.holds[c.held];
        const odds::HoldOdds& best = odds.holds[odds.best];
        EXPECT_EQ(g.Held, c.held);
        EXPECT_EQ(g.BestMask, odds.best);
        EXPECT_DOUBLE_EQ(g.Expected, held.Expected());
        EXPECT_DOUBLE_EQ(g.BestExpected, best.Expected());
        EXPECT_EQ(g.Right, odds::CompareExpected(held, best) == 0);
        EXPECT_DOUBLE_EQ(g.Cost, g.Right ? 0.0 : best.Expected() - held.Expected());
        const std::vector<unsigned> ranked = odds.Ranked();
        EXPECT_EQ(g.Rank, std::ranges::find(ranked, c.held) - ranked.begin() + 1);
        const odds::ChartAdvice advice = odds::Follow(*odds::CommittedChart(c.magic), hand, c.magic);
        EXPECT_EQ(g.ChartLine, advice.number);
        EXPECT_EQ(g.ChartMask, advice.held);
        EXPECT_EQ(g.ChartRight, odds::CompareExpected(odds.holds[advice.held], best) == 0);
        EXPECT_EQ(flow.View().Score.Hands, 1);
        EXPECT_EQ(flow.View().Score.Right, g.Right ? 1 : 0);
        EXPECT_DOUBLE_EQ(flow.View().Score.TotalCost, g.Cost);
    }
}

// The jackpot named in the settings is the one graded, for the hand not yet
// answered; a change after the answer is for the next hand.
TEST(PracticeGrade, FollowsTheSettingsOfTheHandNotYetAnswered) {
    FakeOddsEngine engine(true);
    PracticeFlow flow(engine, 1, 9);
    flow.Start();
    flow.PlayHand(HandOf({"QS", "TS", "W", "9S", "9H"}));
    flow.SetBet(20);
    flow.SetJackpot(300);
    flow.Answer();
    const PracticeGrade withPool = *flow.View().Grade;
    flow.SetJackpot(0);  // after the answer: for the next hand
    EXPECT_EQ(*flow.View().Grade, withPool);
    flow.Next();
    flow.PlayHand(HandOf({"QS", "TS", "W", "9S", "9H"}));
    flow.Answer();
    EXPECT_GT(withPool.BestExpected, flow.View().Grade->BestExpected);
}

TEST(PracticeFlowTest, AnAnswerWaitsForTheEngineAndHoldsAreRefusedAfterIt) {
    FakeOddsEngine engine(false);
    PracticeFlow flow(engine, 7, 5);
    int changes = 0;
    auto counting = flow.Changed.Connect([&] { ++changes; });
    flow.ToggleSlot(0);  // nothing dealt yet
    EXPECT_EQ(flow.View().Held, 0u);
    flow.Start();
    EXPECT_TRUE(flow.View().Preparing);
    ASSERT_EQ(engine.asked.size(), 1u);
    EXPECT_EQ(engine.asked[0].magicNumber, 5);
    EXPECT_FALSE(engine.asked[0].background);  // the player waits for it
    flow.ToggleSlot(2);
    flow.ToggleSlot(4);
    EXPECT_EQ(flow.View().Held, 0b10100u);
    flow.Answer();
    EXPECT_TRUE(flow.View().Answered);
    EXPECT_FALSE(flow.View().Grade);
    flow.Next();  // no grade yet: the hand stays
    const auto cards = flow.View().Cards;
    flow.ToggleSlot(0);
    EXPECT_EQ(flow.View().Held, 0b10100u);
    engine.Finish();
    EXPECT_FALSE(flow.View().Preparing);
    ASSERT_TRUE(flow.View().Grade);
    EXPECT_EQ(flow.View().Grade->Held, 0b10100u);
    EXPECT_EQ(flow.View().Cards, cards);
    flow.Next();
    EXPECT_FALSE(flow.View().Grade);
    EXPECT_EQ(flow.View().Held, 0u);
    EXPECT_GT(changes, 5);
}

TEST(PracticeFlowTest, RefusesBadHandsAndSettingsOutOfRange) {
    FakeOddsEngine engine(true);
    PracticeFlow flow(engine, 3, 4);
    flow.Start();
    const auto cards = flow.View().Cards;
    for (const odds::Hand& bad : {odds::Hand{1, 1, 2, 3, 4}, odds::Hand{0, 1, 2, 3, 4}, odds::Hand{1, 2, 3, 4, 54}}) {
        flow.PlayHand(bad);
        EXPECT_EQ(flow.View().Cards, cards);
    }
    flow.SetBet(0);
    EXPECT_EQ(flow.View().Settings.Bet, 1);
    flow.SetBet(99);
    EXPECT_EQ(flow.View().Settings.Bet, PracticeFlow::kMaxBet);
    flow.SetJackpot(-5);
    EXPECT_EQ(flow.View().Settings.Jackpot, 0);
    flow.SetMagicNumber(10);
    EXPECT_EQ(flow.View().Settings.MagicNumber, 4);
    flow.SetMagicNumber(8);  // another chart: a new hand, judged by it
    EXPECT_EQ(flow.View().Settings.MagicNumber, 8);
    EXPECT_EQ(flow.View().Line, odds::Follow(*odds::CommittedChart(8), flow.View().Cards, 8).number);
}

// Every hand dealt is five distinct cards of the 53, every one of them turns
// up, and the same seed deals the same hands.
TEST(PracticeFlowTest, DealsOfItsOwnSeedAreFairHands) {
    FakeOddsEngine engine(true);
    PracticeFlow a(engine, 42, 6), b(engine, 42, 6);
    a.SetMode(DrillMode::Random);
    b.SetMode(DrillMode::Random);
    a.Start();
    b.Start();
    std::set<int> seen;
    for (int hand = 0; hand < 300; ++hand) {
        const auto cards = a.View().Cards;
        EXPECT_EQ(cards, b.View().Cards);
        EXPECT_EQ(std::set<int>(cards.begin(), cards.end()).size(), 5u);
        for (int card : cards) {
            EXPECT_GE(card, 1);
            EXPECT_LE(card, 53);
            seen.insert(card);
        }
        for (PracticeFlow* f : {&a, &b}) {
            f->Answer();
            f->Next();
        }
    }
    EXPECT_EQ(seen.size(), 53u);
}

// ---- the drill

class DrillTest : public ::testing::Test {
protected:
    static constexpr int kMagic = 3;
    const odds::Chart& chart = *odds::CommittedChart(kMagic);
    PracticeDrill drill{chart, kMagic, 2024};
    // A pair of aces: a common line, whose hand was answered by drawing five.
    const odds::Hand pair = HandOf({"AH", "AS", "7C", "4D", "9S"});
    const int line = drill.LineOf(pair);
};

TEST_F(DrillTest, AMissedLineComesBackWithinTheSetNumberOfHands) {
    ASSERT_GT(line, 0);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        drill.Next(DrillMode::Missed);
        drill.Record(pair, 0b00000, false);
        int back = 0;
        for (int hand = 1; hand <= PracticeDrill::kReturnWithin && !back; ++hand) {
            const DrillDeal deal = drill.Next(DrillMode::Missed);
            if (deal.line == line) back = hand;  // drilled, or by chance
            drill.Record(deal.cards, 0, deal.line != line);  // wrong again on that line
        }
        EXPECT_GT(back, 0) << "the line did not come back";
    }
    ASSERT_EQ(drill.Missed().size(), 1u);
    EXPECT_EQ(drill.Missed()[0].line, line);
}

TEST_F(DrillTest, ALineAnsweredRightSeveralTimesIsNoLongerFavoured) {
    drill.Next(DrillMode::Missed);
    drill.Record(pair, 0b00000, false);
    int right = 0;
    for (int hand = 0; hand < 200 && !drill.Missed().empty(); ++hand) {
        const DrillDeal deal = drill.Next(DrillMode::Missed);
        if (deal.line != line) continue;
        EXPECT_EQ(drill.Missed().size(), 1u);
        drill.Record(deal.cards, 0, true);
        ++right;
    }
    EXPECT_TRUE(drill.Missed().empty());
    EXPECT_EQ(right, PracticeDrill::kRightToClear);
    for (int hand = 0; hand < 200; ++hand) EXPECT_FALSE(drill.Next(DrillMode::Missed).drilled);
}

// A wrong answer that follows another line makes a pair: the hands that
// come back fit both lines, where the player has to choose between them.
TEST_F(DrillTest, APairOfLinesComesBackAsHandsThatFitBoth) {
    // The four to a flush thrown for the low pair, or the other way round.
    const odds::Hand hand = HandOf({"4H", "9H", "KH", "2H", "2S"});
    const int own = drill.LineOf(hand);
    ASSERT_GT(own, 0);
    unsigned other = 0;
    int rival = 0;
    for (unsigned held : {0b01111u, 0b11000u}) {
        const int l = drill.LineHolding(hand, held);
        if (l != 0 && l != own) other = held, rival = l;
    }
    ASSERT_GT(rival, 0);
    drill.Next(DrillMode::Missed);
    drill.Record(hand, other, false);
    ASSERT_EQ(drill.Missed().size(), 1u);
    EXPECT_EQ(drill.Missed()[0].rival, rival);
    int back = 0;
    for (int k = 0; k < 3 * PracticeDrill::kReturnWithin; ++k) {
        const DrillDeal deal = drill.Next(DrillMode::Missed);
        if (!deal.drilled) continue;
        ++back;
        EXPECT_EQ(deal.line, own);
        EXPECT_TRUE(odds::Match(chart[rival - 1], deal.cards, kMagic).has_value());
    }
    EXPECT_GT(back, 0);
}

TEST_F(DrillTest, PlainRandomDealsIgnoreTheMisses) {
    drill.Record(pair, 0, false);
    for (int hand = 0; hand < 100; ++hand) EXPECT_FALSE(drill.Next(DrillMode::Random).drilled);
    EXPECT_EQ(drill.Missed().size(), 1u);  // kept for when the drill comes back
}

TEST_F(DrillTest, OneChosenLineDealsOnlyThatLineOrSaysItFoundNone) {
    for (int chosen : {line, static_cast<int>(chart.size())}) {
        for (int hand = 0; hand < 20; ++hand) {
            const DrillDeal deal = drill.Next(DrillMode::OneLine, chosen);
            EXPECT_TRUE(deal.found);
            EXPECT_EQ(deal.line, chosen);
            EXPECT_EQ(drill.LineOf(deal.cards), chosen);
        }
    }
    // A dealt five of a kind (the jolly and four of a rank) comes about once
    // in 200 000 deals: beyond one deal's search, a random hand says so.
    int fiveOfAKind = 0;
    for (int l = 1; l <= static_cast<int>(chart.size()); ++l)
        if (odds::Match(chart[l - 1], HandOf({"W", "5H", "5D", "5C", "5S"}), kMagic) == 0b11111u &&
            drill.LineOf(HandOf({"W", "5H", "5D", "5C", "5S"})) == l)
            fiveOfAKind = l;
    ASSERT_GT(fiveOfAKind, 0);
    const DrillDeal rare = drill.Next(DrillMode::OneLine, fiveOfAKind);
    if (!rare.found) {
        EXPECT_FALSE(rare.drilled);
    } else {
        EXPECT_EQ(rare.line, fiveOfAKind);
    }
}

}  // namespace
}  // namespace quintavo::testing
