// SPDX-License-Identifier: GPL-3.0-or-later
// The coach in virtual time over a real table: its figures against the
// engine's, the hold it follows, its verdict, the warning before the draw,
// the warm-up, the strategy chart's line, and the hint key's busy and
// "already followed" signs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "odds/CardNotation.h"
#include "odds/CommittedCharts.h"
#include "odds/Strategy.h"
#include "coach/CoachFlow.h"
#include "table/TableFlow.h"
#include "table/TableTimings.h"
#include "tests/rules/HandText.h"
#include "tests/support/FakeOddsEngine.h"
#include "tests/support/TableRig.h"

namespace quintavo::testing {
namespace {

unsigned MaskOf(std::initializer_list<int> slots) {
    unsigned mask = 0;
    for (const int slot : slots) mask |= 1u << slot;
    return mask;
}

// A table shown with a magic number, its coach and one engine for both the
// coach and the hint key. Made directly, so that a test can play two.
class CoachedTable : public TableRig {
public:
    explicit CoachedTable(int magicNumber, bool prepared = true) : engine(prepared) {
        flow.SetAdvisor(&engine);
        Show(magicNumber);
    }

    TableFlow& flow = table;
    FakeOddsEngine engine;
    CoachFlow coach{clock, flow, engine};
    int coachChanges = 0;
    Connection counting = coach.Changed.Connect([this] { ++coachChanges; });

    TableState& S() { return table.State(); }
    const CoachView& V() const { return coach.View(); }
    // The next cards taken, by their codes, in order.
    void Next(const std::string& codes) {
        for (const int card : HandOf(codes)) random.Script({card});
    }
    // Deals and lets the five cards be shown and the dealt hand checked.
    void DealShown(const std::string& codes) {
        Next(codes);
        flow.DealHand();
        After(610);
    }
    void Toggle(std::initializer_list<int> slots) { Hold(slots); }
    // Deals cards given in the command's notation ("4H", "W") and lets them be shown.
    std::array<int, kSlots> DealShownNotation(const std::string& text) {
        std::array<int, kSlots> cards{};
        std::istringstream words(text);
        for (int& card : cards) {
            std::string word;
            words >> word;
            card = odds::ParseCard(word).value();
            random.Script({card});
        }
        flow.DealHand();
        After(610);
        return cards;
    }
};

// ---- the figures of a dealt hand

struct HandCase {
    const char* name;
    int magicNumber;
    int betSteps;          // bet presses before the deal, from 1
    Points jackpotBefore;  // the pool before the deal
    const char* hand;
    Points bet;
    Points poolAtDraw;     // what the coach must ask the engine with
};

class CoachFigures : public ::testing::TestWithParam<HandCase> {};

TEST_P(CoachFigures, EqualTheEnginesForTheBetAndThePoolAtTheDraw) {
    const HandCase& c = GetParam();
    CoachedTable t(c.magicNumber);
    for (int i = 0; i < c.betSteps; ++i) t.flow.StepBet();
    t.S().Jackpot = c.jackpotBefore;
    t.Next(c.hand);
    t.flow.DealHand();
    t.After(599);
    EXPECT_FALSE(t.V().Hand) << "the figures would tell the card still face down";
    t.After(11);  // the fifth reveal, then the dealt hand's check
    ASSERT_TRUE(t.V().Hand);
    const CoachHand& h = *t.V().Hand;
    EXPECT_EQ(h.Cards, HandOf(c.hand));
    EXPECT_EQ(h.MagicNumber, c.magicNumber);
    EXPECT_EQ(h.Bet, c.bet);
    EXPECT_EQ(h.JackpotAtDraw, c.poolAtDraw);

    const odds::HandOdds o = RealEngine(c.magicNumber)->Analyze(HandOf(c.hand), odds::Stake{c.bet, c.poolAtDraw});
    const std::vector<unsigned> ranked = o.Ranked();
    ASSERT_EQ(h.Holds.size(), 32u);
    const double best = o.holds[o.best].Expected();
    for (int i = 0; i < 32; ++i) {
        const CoachHold& line = h.Holds[i];
        const odds::HoldOdds& hold = o.holds[ranked[i]];
        EXPECT_EQ(line.Mask, ranked[i]) << i;
        EXPECT_EQ(line.Rank, i + 1);
        EXPECT_EQ(line.Expected, hold.Expected()) << i;
        EXPECT_DOUBLE_EQ(line.Cost, best - hold.Expected()) << i;
        for (int l = 0; l < kLineCount; ++l) EXPECT_EQ(line.LineChance[l], hold.Probability(LineAt(l))) << i << " " << l;
    }
    EXPECT_EQ(h.Best().Mask, o.best);
    EXPECT_EQ(h.CurrentMask, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, CoachFigures,
    ::testing::Values(
        // The jolly's reveal feeds the pool before the draw.
        HandCase{"Jolly", 7, 0, 40, "AC JP DC W NP", 1, 140},
        HandCase{"MagicPair", 5, 2, 0, "HC HP KQ BF TC", 3, 0},
        // The check pays the dealt four's jackpot out before the draw.
        HandCase{"DealtFourOfAKindWithAJackpot", 9, 0, 300, "KC KQ KF KP EC", 1, 0},
        HandCase{"Nothing", 3, 1, 25, "AC EQ HF MP JC", 2, 25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoachHold, FollowsEveryToggleAndTheHint) {
    CoachedTable t(5);
    t.DealShown("HC HP KQ BF TC");
    const odds::HandOdds o = RealEngine(5)->Analyze(HandOf("HC HP KQ BF TC"), odds::Stake{1, 0});
    const std::vector<unsigned> ranked = o.Ranked();
    const auto expectLine = [&](unsigned mask) {
        const CoachHand& h = *t.V().Hand;
        EXPECT_EQ(h.CurrentMask, mask);
        EXPECT_EQ(h.CurrentRank, std::ranges::find(ranked, mask) - ranked.begin() + 1) << mask;
        EXPECT_DOUBLE_EQ(h.CurrentCost, o.holds[o.best].Expected() - o.holds[mask].Expected()) << mask;
    };
    const int before = t.coachChanges;
    t.Toggle({2});
    expectLine(MaskOf({2}));
    t.Toggle({0, 4});
    expectLine(MaskOf({0, 2, 4}));
    t.Toggle({2});
    expectLine(MaskOf({0, 4}));
    EXPECT_EQ(t.coachChanges - before, 4) << "one change a click";
    t.flow.ShowHint();
    expectLine(o.best);
    EXPECT_EQ(t.V().Hand->CurrentRank, 1);
    EXPECT_EQ(t.V().Hand->CurrentCost, 0);
}

TEST(CoachVerdict, CostPayoutWithTheBonusAndLuck) {
    CoachedTable t(5);
    t.DealShown("HC HP KQ BF TC");
    t.Toggle({2});  // the king alone: not the best
    // A draw takes a card for every slot and puts aside the held ones' (GF).
    // K 5 K 3 A: a pair of kings with one five of the magic number.
    t.Next("KC HQ GF EF AP");
    t.flow.DrawCards();
    t.After(620);
    ASSERT_TRUE(t.V().Verdict);
    const CoachVerdict& v = *t.V().Verdict;
    const odds::HandOdds o = RealEngine(5)->Analyze(HandOf("HC HP KQ BF TC"), odds::Stake{1, 0});
    const double held = o.holds[MaskOf({2})].Expected();
    EXPECT_FALSE(v.Best);
    EXPECT_EQ(v.HeldMask, MaskOf({2}));
    EXPECT_EQ(v.BestMask, o.best);
    EXPECT_EQ(v.BestCards, HandOf("HC HP KQ BF TC"));
    EXPECT_EQ(v.FinalCards, HandOf("KC HQ KQ EF AP"));
    EXPECT_DOUBLE_EQ(v.Cost, o.holds[o.best].Expected() - held);
    EXPECT_EQ(v.Outcome, Line::JacksOrBetter);
    EXPECT_EQ(v.Payout, 2);  // 1 for the line, doubled by the five
    EXPECT_EQ(v.Expected, held);
    EXPECT_DOUBLE_EQ(v.Luck, 2 - held);
    EXPECT_TRUE(t.V().Hand) << "the ranking stays until the next deal";

    const CoachSession& s = t.V().Session;
    EXPECT_EQ(s.HandsPlayed, 1);
    EXPECT_EQ(s.BestHolds, 0);
    EXPECT_DOUBLE_EQ(s.TotalCost, v.Cost);
    EXPECT_EQ(s.PointsWon, 2);
    EXPECT_EQ(s.PointsExpected, held);

    t.flow.TakeWin();
    t.clock.RunUntilIdle();
    ASSERT_TRUE(t.V().Verdict);
    t.Next("AC EQ HF MP JC");
    t.flow.DealHand();
    EXPECT_FALSE(t.V().Verdict) << "a new deal clears the verdict";
    EXPECT_FALSE(t.V().Hand);
}

// ---- the strategy chart's line

struct ChartCase {
    const char* name;
    int magicNumber;
    int betSteps;
    const char* hand;  // in the command's notation
    bool agrees;       // the line's hold is as good as the best, by the engine
};

class CoachChart : public ::testing::TestWithParam<ChartCase> {};

TEST_P(CoachChart, IsTheCommittedChartsLineJudgedByTheEngine) {
    const ChartCase& c = GetParam();
    CoachedTable t(c.magicNumber);
    for (int i = 0; i < c.betSteps; ++i) t.flow.StepBet();
    const std::array<int, kSlots> cards = t.DealShownNotation(c.hand);
    ASSERT_TRUE(t.V().Hand);
    const CoachHand& h = *t.V().Hand;
    ASSERT_TRUE(h.Chart);
    const CoachChartLine line = *h.Chart;

    const odds::ChartAdvice advice = odds::Follow(*odds::CommittedChart(c.magicNumber), cards, c.magicNumber);
    EXPECT_EQ(line.Number, advice.number);
    EXPECT_EQ(line.Name, advice.name);
    EXPECT_EQ(line.Mask, advice.held);

    const odds::HandOdds o = RealEngine(c.magicNumber)->Analyze(cards, odds::Stake{h.Bet, h.JackpotAtDraw});
    const bool agrees = odds::CompareExpected(o.holds[advice.held], o.holds[o.best]) >= 0;
    ASSERT_EQ(agrees, c.agrees) << "the case no longer shows what it is for";
    EXPECT_EQ(line.Agrees, agrees);
    EXPECT_DOUBLE_EQ(line.Cost, agrees ? 0.0 : o.holds[o.best].Expected() - o.holds[advice.held].Expected());
    const std::vector<unsigned> ranked = o.Ranked();
    EXPECT_EQ(line.Rank, std::ranges::find(ranked, advice.held) - ranked.begin() + 1);

    // The line belongs to the dealt cards, not to the player's holds.
    t.Toggle({0, 1});
    ASSERT_TRUE(t.V().Hand);
    EXPECT_EQ(t.V().Hand->Chart, line);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, CoachChart,
    ::testing::Values(
        ChartCase{"PairOfAcesAtBetThree", 5, 2, "AH AD 3C 9S KD", true},
        ChartCase{"NothingToHold", 9, 0, "2C 7D JH QS 4S", true},
        ChartCase{"JollyWithALowCard", 2, 1, "W 2H 8C KD 5S", true},
        // Where the committed chart costs most: a made flush broken for a
        // straight flush draw, its magic card thrown (the chart's worst
        // deal), and the same with the jolly's flush, the king thrown.
        ChartCase{"MadeFlushBroken", 5, 0, "5H 7H 8H 9H TH", false},
        ChartCase{"JollyFlushBroken", 5, 1, "5H 8H 9H KH W", false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the warning before the draw

struct WarningCase {
    const char* name;
    bool switchOn;
    bool holdBest;
    int presses;
    bool rearm;  // a hold toggled away and back before the second press
    bool drew;
};

class CoachWarning : public ::testing::TestWithParam<WarningCase> {};

TEST_P(CoachWarning, HoldsBackOnlyTheFirstChangeOnAHoldThatIsNotTheBest) {
    const WarningCase& c = GetParam();
    CoachedTable t(5);
    t.coach.SetWarning(c.switchOn);
    t.DealShown("HC HP KQ BF TC");
    if (c.holdBest)
        t.flow.ShowHint();
    else
        t.Toggle({2});
    for (int press = 0; press < c.presses; ++press) {
        if (press == 1 && c.rearm) t.Toggle({3, 3});
        t.flow.DrawCards();
    }
    EXPECT_EQ(!t.S().DrawShown, c.drew);
    EXPECT_EQ(t.V().WarningShown, !c.drew);
    EXPECT_EQ(t.V().WarningOn, c.switchOn);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, CoachWarning,
    ::testing::Values(WarningCase{"OffNotBest", false, false, 1, false, true},
                      WarningCase{"OnBest", true, true, 1, false, true},
                      WarningCase{"OnNotBestFirstPress", true, false, 1, false, false},
                      WarningCase{"OnNotBestSecondPress", true, false, 2, false, true},
                      WarningCase{"OnNotBestHoldsChangedBetween", true, false, 2, true, false},
                      WarningCase{"OnNotBestThirdPressAfterAChange", true, false, 3, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CoachWarning, AWarnedDrawEndsAsAnUnwarnedOne) {
    CoachedTable warned(5), plain(5);
    warned.coach.SetWarning(true);
    for (CoachedTable* t : {&warned, &plain}) {
        t->flow.StepBet();
        t->DealShown("HC HP KQ BF TC");
        t->Toggle({2});
    }
    warned.flow.DrawCards();
    ASSERT_TRUE(warned.S().DrawShown);
    EXPECT_EQ(warned.sound.events, plain.sound.events) << "a warning plays nothing";
    for (CoachedTable* t : {&warned, &plain}) {
        t->Next("KC HQ GF EF AP");
        t->flow.DrawCards();
        t->After(620);
        t->flow.TakeWin();
        t->clock.RunUntilIdle();
    }
    EXPECT_EQ(warned.flow.View(), plain.flow.View());
    EXPECT_EQ(warned.S().Credit, plain.S().Credit);
    EXPECT_EQ(warned.S().Jackpot, plain.S().Jackpot);
    EXPECT_EQ(warned.S().SlotCard, plain.S().SlotCard);
    EXPECT_EQ(warned.S().LinePayout, plain.S().LinePayout);
    EXPECT_EQ(warned.S().UndealtCards, plain.S().UndealtCards);
    EXPECT_EQ(warned.sound.events, plain.sound.events);
    EXPECT_EQ(warned.clock.Now(), plain.clock.Now());
    EXPECT_EQ(warned.V().Verdict, plain.V().Verdict);
    EXPECT_EQ(warned.V().Session, plain.V().Session);
}

// ---- the engine: prepared late, warmed early

TEST(CoachEngine, UnwatchedFiguresWaitForTheEngineTheWindowAsksForItAtOnce) {
    CoachedTable t(7, false);
    t.DealShown("AC JP DC W NP");
    EXPECT_TRUE(t.V().Preparing);
    EXPECT_FALSE(t.V().Hand);
    EXPECT_TRUE(t.engine.asked.empty()) << "nobody looks: no preparation beside the hand";
    t.coach.SetWatching(true);
    ASSERT_EQ(t.engine.asked.size(), 1u);
    EXPECT_EQ(t.engine.asked[0].magicNumber, 7);
    EXPECT_FALSE(t.engine.asked[0].background);
    t.Toggle({0});
    t.engine.Finish();
    EXPECT_FALSE(t.V().Preparing);
    ASSERT_TRUE(t.V().Hand);
    EXPECT_EQ(t.V().Hand->CurrentMask, MaskOf({0}));
}

TEST(CoachEngine, AHandDrawnBeforeTheWarmUpIsJudgedWhenItIsReady) {
    CoachedTable t(5, false);
    t.DealShown("HC HP KQ BF TC");
    t.Toggle({2});
    t.Next("KC HQ GF EF AP");
    t.flow.DrawCards();
    t.After(620);  // the warm-up's time passed in the middle of the hand
    EXPECT_TRUE(t.engine.asked.empty()) << "not while a hand or its win runs";
    EXPECT_FALSE(t.V().Verdict);
    EXPECT_EQ(t.V().Session.HandsPlayed, 0);
    t.flow.TakeWin();
    t.After(20);  // the count-up of 2 points: the hand is settled
    t.After(static_cast<int>(CoachFlow::kWarmUpDelay.count()) - 1);
    EXPECT_TRUE(t.engine.asked.empty());
    t.After(1);
    ASSERT_EQ(t.engine.asked.size(), 1u) << "between hands";
    EXPECT_TRUE(t.engine.asked[0].background);
    t.engine.Finish();
    ASSERT_TRUE(t.V().Verdict);
    EXPECT_EQ(t.V().Verdict->Payout, 2);
    EXPECT_EQ(t.V().Session.HandsPlayed, 1);
}

TEST(CoachEngine, TheWarningSeesAnEngineTheHintHadPrepared) {
    CoachedTable t(5, false);
    t.coach.SetWarning(true);
    t.DealShown("HC HP KQ BF TC");
    t.flow.ShowHint();
    t.engine.Finish();  // the hint's answer: nobody told the coach
    t.Toggle({0});      // away from the best hold
    t.flow.DrawCards();
    EXPECT_TRUE(t.S().DrawShown) << "held back";
    EXPECT_TRUE(t.V().WarningShown);
}

TEST(CoachEngine, WarmsUpInTheBackgroundOnceSoonAfterTheTableShows) {
    CoachedTable t(8, false);
    t.After(static_cast<int>(CoachFlow::kWarmUpDelay.count()) - 1);
    EXPECT_TRUE(t.engine.asked.empty()) << "the start does no more than before";
    t.After(1);
    ASSERT_EQ(t.engine.asked.size(), 1u);
    EXPECT_EQ(t.engine.asked[0].magicNumber, 8);
    EXPECT_TRUE(t.engine.asked[0].background);
    t.After(60'000);
    EXPECT_EQ(t.engine.asked.size(), 1u) << "once";

    CoachedTable warm(8, true);
    warm.After(60'000);
    EXPECT_TRUE(warm.engine.asked.empty());
}

TEST(CoachEngine, WarmsUpWhileThePlayerThinksOverTheDealtHand) {
    // DealShown stops a little after the last card is shown.
    const int thinking = static_cast<int>((CoachFlow::kWarmUpDelay - (timings::kCheckDealtHand - timings::kReveal.back())).count());
    CoachedTable t(4, false);
    t.DealShown("AC JP DC W NP");  // dealt before the warm-up's time
    t.After(thinking - 1);
    EXPECT_TRUE(t.engine.asked.empty()) << "counted from the reveal";
    t.After(1);
    ASSERT_EQ(t.engine.asked.size(), 1u) << "nothing ticks at the hold";
    EXPECT_TRUE(t.engine.asked[0].background);
    t.engine.Finish();
    ASSERT_TRUE(t.V().Hand) << "figures ready before the window opens";
    EXPECT_FALSE(t.V().Preparing);

    CoachedTable drawn(5, false);
    drawn.DealShown("HC HP KQ BF TC");
    drawn.After(thinking - 1);
    drawn.Toggle({2});
    drawn.Next("KC HQ GF EF AP");
    drawn.flow.DrawCards();  // a win of 2 points, waiting to be taken
    drawn.After(3 * static_cast<int>(CoachFlow::kWarmUpDelay.count()));
    EXPECT_TRUE(drawn.engine.asked.empty()) << "the draw ends the thinking";
}

// Once the game is over the program is about to close: the coach starts no
// preparation, whether a warm-up was due when the game ended or the hand's
// last steps ask for one afterwards.
struct GameOverCase {
    const char* name;
    void (*end)(CoachedTable&);
};

class CoachAfterGameOver : public ::testing::TestWithParam<GameOverCase> {};

TEST_P(CoachAfterGameOver, PreparesNothing) {
    CoachedTable t(6, false);
    t.OpenDoubleUpOnDouble();
    t.coach.FollowDoubleUp(t.doubleUp);
    GetParam().end(t);
    ASSERT_TRUE(t.flow.GameIsOver());
    t.After(60'000);
    EXPECT_TRUE(t.engine.asked.empty());
    EXPECT_TRUE(t.V().GameOver);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, CoachAfterGameOver,
    ::testing::Values(
        // The warm-up of the table's first showing is due.
        GameOverCase{"ExitBeforeTheWarmUp",
                     [](CoachedTable& t) {
                         t.After(500);
                         t.flow.GameOver();
                     }},
        // The warm-up counted from the dealt hand's reveal is due.
        GameOverCase{"ExitOverTheDealtHand",
                     [](CoachedTable& t) {
                         t.DealShown("AC JP DC W NP");
                         t.flow.GameOver();
                     }},
        // The hand's settling starts the warm-up just before the credit ends the game.
        GameOverCase{"CreditGoneAtTheHandsEnd",
                     [](CoachedTable& t) {
                         t.S().Credit = 1;
                         t.DealShown("TC TQ BC EQ HP");
                         t.Next("JC DQ KF AP GC");  // nothing
                         t.flow.DrawCards();
                         t.After(620);
                     }},
        // The coach opened over the hand of a game already over.
        GameOverCase{"WindowOpenedAfterTheExit",
                     [](CoachedTable& t) {
                         t.DealShown("AC JP DC W NP");
                         t.flow.GameOver();
                         t.coach.SetWatching(true);
                     }},
        // The double-up's closing settles the hand after the exit icon.
        GameOverCase{"ExitDuringADoubleUp",
                     [](CoachedTable& t) {
                         t.DealShown("JC JQ BC EQ HP");
                         t.Toggle({0, 1});
                         t.Next("AC AQ HF LP NC");
                         t.flow.DrawCards();
                         t.After(620);
                         t.Double({2, 3, 4, 5, 6});
                         t.flow.GameOver();
                         t.doubleUp.Image29Click();
                         t.RunOut();
                     }}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- two coaches at one table

// Every follower of the table hears the whole hand: two coaches have the
// same figures and verdict, and either one's warning holds the draw back.
TEST(CoachFollowers, TwoCoachesFollowOneHandAndEitherMayHoldTheDrawBack) {
    CoachedTable t(5);
    CoachFlow second(t.clock, t.flow, t.engine);
    second.SetWarning(true);
    t.DealShown("HC HP KQ BF TC");
    ASSERT_TRUE(t.V().Hand && second.View().Hand);
    EXPECT_EQ(*second.View().Hand, *t.V().Hand);

    t.Toggle({2});  // not the best hold
    EXPECT_EQ(second.View().Hand->CurrentMask, MaskOf({2}));
    t.flow.DrawCards();
    EXPECT_TRUE(t.S().DrawShown) << "the second coach's warning holds the draw back";
    EXPECT_TRUE(second.View().WarningShown);
    EXPECT_FALSE(t.V().WarningShown);

    t.Next("KC HQ GF EF AP");
    t.flow.DrawCards();
    t.After(620);
    ASSERT_TRUE(t.V().Verdict && second.View().Verdict);
    EXPECT_EQ(*second.View().Verdict, *t.V().Verdict);
    EXPECT_EQ(t.V().Verdict->Payout, 2);
    EXPECT_EQ(second.View().Session.HandsPlayed, 1);
    EXPECT_EQ(t.V().Session.HandsPlayed, 1);
}

// ---- the hint key's signs

TEST(HintSigns, BusyWhileTheEnginePreparesAndALateAnswerAfterTheDrawIsDropped) {
    CoachedTable t(7, false);
    t.DealShown("AC JP DC W NP");
    EXPECT_FALSE(t.flow.View().HintBusy);
    t.flow.ShowHint();
    EXPECT_TRUE(t.flow.View().HintBusy);
    t.engine.Finish();
    EXPECT_FALSE(t.flow.View().HintBusy);
    EXPECT_NE(t.S().SlotHeld, (std::array<bool, kSlots>{})) << "the jolly at least is kept";

    CoachedTable late(7, false);
    late.DealShown("AC JP DC W NP");
    late.flow.ShowHint();
    late.Next("BC BQ BF BP EC");
    late.flow.DrawCards();
    const auto drawn = late.S().SlotCaption;
    late.engine.Finish();
    EXPECT_FALSE(late.flow.View().HintBusy);
    EXPECT_EQ(late.S().SlotCaption, drawn);
    EXPECT_EQ(late.S().SlotHeld, (std::array<bool, kSlots>{}));
}

TEST(HintSigns, AdviceAlreadyFollowedFlashesTheCaptions) {
    CoachedTable t(5);
    t.DealShown("HC HP KQ BF TC");
    t.flow.ShowHint();
    const auto colours = [&] {
        std::vector<Colour> out;
        for (const auto& slot : t.flow.View().Slots) out.push_back(slot.CaptionColour());
        return out;
    };
    const std::vector<Colour> set = colours();
    ASSERT_THAT(set, ::testing::Not(::testing::Contains(Colour::White)));
    t.sound.Clear();
    t.flow.ShowHint();  // nothing left to change
    EXPECT_THAT(colours(), ::testing::Each(Colour::White));
    EXPECT_TRUE(t.sound.events.empty());
    t.After(static_cast<int>(timings::kHintFlash.count()) - 1);
    EXPECT_THAT(colours(), ::testing::Each(Colour::White));
    t.After(1);
    EXPECT_EQ(colours(), set);
    EXPECT_THAT(t.clock.RunningIntervals(), ::testing::Not(::testing::Contains(timings::kHintFlash)));
}

}  // namespace
}  // namespace quintavo::testing
