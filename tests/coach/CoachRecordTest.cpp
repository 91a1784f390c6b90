// SPDX-License-Identifier: GPL-3.0-or-later
// What the finished coach adds over a real table in virtual time: a line for
// every state of the hand, holds set from the coach, the chart tier chosen
// and the jackpot named as the cause, the double-up's advice, the mistake
// record with its grade, and a credit series of bounded size.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "coach/CoachFlow.h"
#include "odds/CardNotation.h"
#include "odds/CommittedCharts.h"
#include "odds/DoubleUpOdds.h"
#include "odds/Strategy.h"
#include "tests/doubleup/DoubleUpFixture.h"
#include "tests/rules/HandText.h"
#include "tests/support/FakeOddsEngine.h"

namespace quintavo::testing {
namespace {

// Builds a hold mask with bit `slot` set for each listed slot, so {0, 1} gives 0b00011 (3) and {2,
// 3, 4} gives 0b11100 (28); a repeated slot sets the same bit again and changes nothing.
unsigned MaskOf(std::initializer_list<int> slots) {
    unsigned mask = 0;
    for (const int slot : slots) mask |= 1u << slot;
    return mask;
}

// Runs the coach against the real table, clock and double-up flow of DoubleUpTest in virtual time:
// the coach reads odds from the fake engine, the tests compare with RealEngine.
class CoachRecordTest : public DoubleUpTest {
protected:
    // Declared before coach so it is built first: members are constructed in declaration order,
    // and coach's initializer is handed this engine.
    FakeOddsEngine engine{true};
    CoachFlow coach{clock, table, engine};

    // The coach is attached to the double-up flow before the base SetUp runs, so it already
    // follows the flow when the table is first shown.
    void SetUp() override {
        coach.FollowDoubleUp(flow);
        DoubleUpTest::SetUp();  // shows the table, magic number 3
    }
    // Reads the coach's current view; each call looks again, so a value read before a step is not
    // updated by it.
    const CoachView& C() const { return coach.View(); }
    // Queues each card of the coded hand as the next random draw, one Script call per card in slot
    // order, so the next deal or draw takes them as written.
    void Next(const std::string& codes) {
        for (const int card : HandOf(codes)) random.Script({card});
    }
    // Like Next, for space-separated card notation, each word parsed on its own before it is
    // scripted.
    void NextNotation(const std::string& text) {
        std::istringstream words(text);
        std::string word;
        while (words >> word) random.Script({odds::ParseCard(word).value()});
    }
    // Steps the bet one notch at a time until the table reads `bet`, so the target must be
    // reachable by stepping.
    void Bet(int bet) {
        while (T().Bet() != bet) table.StepBet();
    }
    // Deals, holds `held` and draws; returns the engine's figures of the hand.
    odds::HandOdds Play(const std::string& dealt, unsigned held, const std::string& drawn) {
        Next(dealt);
        table.DealHand();
        // The reveal ends between 300 and 610 ms of virtual time, as the state test shows; RunOut
        // then settles whatever the deal set going, such as a dealt jackpot.
        Wait(610);
        RunOut();
        // Read once the deal has settled, so the analysis uses the jackpot of the hold question
        // the coach answers.
        const Points pool = table.Question().jackpot;
        for (int slot = 0; slot < kSlots; ++slot)
            if (held & (1u << slot)) table.ToggleSlot(slot);
        // The figures come from the dealt cards with the table's bet and that pool; the tests
        // compare the coach's record with them.
        odds::HandOdds o = RealEngine(3)->Analyze(HandOf(dealt), odds::Stake{T().Bet(), pool});
        Next(drawn);
        table.DrawCards();
        // 620 ms take the draw to its verdict, as in the state test.
        Wait(620);
        RunOut();
        return o;
    }
};

// ---- each state of the hand

TEST_F(CoachRecordTest, EveryStateOfTheHandHasItsOwnView) {
    // Before any deal no state of the hand has a view.
    EXPECT_FALSE(C().Hand || C().Dealing || C().Drawing || C().Verdict || C().DoubleUp);
    // The series starts with the opening credit alone.
    EXPECT_EQ(C().Session.Credit, (CreditSeries{100}));

    // Two jacks: dealt, then revealed card by card.
    Next("JC JQ BF GP IC");
    table.DealHand();
    // 300 ms into the reveal the view says dealing and has no hand; the hand appears once 610 ms
    // have passed in all.
    Wait(300);
    EXPECT_TRUE(C().Dealing) << "the cards are being shown";
    EXPECT_FALSE(C().Hand);
    Wait(310);
    EXPECT_FALSE(C().Dealing);
    ASSERT_TRUE(C().Hand);
    table.ToggleSlot(0);
    table.ToggleSlot(1);
    Next("LC LQ AF TP KC");
    table.DrawCards();
    // Drawing shows as soon as the draw starts; the verdict replaces it only after 620 ms.
    EXPECT_TRUE(C().Drawing);
    EXPECT_FALSE(C().Verdict);
    Wait(620);
    EXPECT_FALSE(C().Drawing);
    ASSERT_TRUE(C().Verdict);
    EXPECT_EQ(C().Verdict->Outcome, Line::JacksOrBetter);

    // Doubled: a won call, a half-take of the odd stake, then taken.
    Double({card::King, card::Two, card::Three, card::Four, card::Five});
    // The jacks paid 1 at bet 1, so the double-up opens at stake 1; an odd stake is one whose half
    // loses a point.
    ASSERT_TRUE(C().DoubleUp);
    EXPECT_EQ(C().DoubleUp->Stake, 1);
    EXPECT_TRUE(C().DoubleUp->HalfLosesAPoint);
    flow.Image12Click();  // High on the king
    Wait(1000);
    ASSERT_TRUE(C().DoubleUp);
    // The won call doubled 1 to 2, an even stake that halves exactly.
    EXPECT_EQ(C().DoubleUp->Stake, 2);
    EXPECT_FALSE(C().DoubleUp->HalfLosesAPoint);
    flow.Image13Click();  // half: 1 into the credit, 1 at stake
    ASSERT_TRUE(C().DoubleUp);
    EXPECT_EQ(C().DoubleUp->Stake, 1);
    // Taking closes the double-up; after RunOut the series ends on the table's own credit.
    flow.Image29Click();
    RunOut();
    EXPECT_FALSE(C().DoubleUp) << "back at the table, the double-up's line is gone";
    EXPECT_EQ(C().Session.Credit.Last(), T().Credit);

    // A dealt four of a kind with a jackpot: its pay-out, then a losing end.
    T().Jackpot = 60;
    // With a pool of 60 the dealt four of a kind is paid at the check, so JackpotsPaid is 1 before
    // any draw.
    Next("KC KQ KF KP EC");
    table.DealHand();
    Wait(611);
    EXPECT_TRUE(table.View().JackpotBannerShown);
    ASSERT_TRUE(C().Hand);
    EXPECT_EQ(C().Session.JackpotsPaid, 1);
    RunOut();

    // Game over: a losing hand from a credit of one.
    table.ToggleSlot(0);  // whatever is held, this hand is over after the draw
    Next("TC TQ TF TP IP");
    table.DrawCards();
    Wait(620);
    RunOut();
    table.TakeWin();
    RunOut();
    // A credit of 1 at bet 1: losing this hand leaves nothing to bet, so the game ends as the draw
    // settles.
    T().Credit = 1;
    Bet(1);
    EXPECT_EQ(T().Bet(), 1);
    Next("AC EQ HF MP JC");
    table.DealHand();
    Wait(610);
    Next("BC GQ IF LP NC");
    table.DrawCards();
    Wait(620);
    EXPECT_TRUE(C().GameOver);
    EXPECT_FALSE(C().Drawing);
}

// ---- holds from the coach

TEST_F(CoachRecordTest, AHoldFromTheCoachIsTheCardClicksAndRefusedWhereTheyAre) {
    // ChooseHold reports whether the table took the hold: false with no hand, during the reveal,
    // after the draw starts and under the jackpot banner.
    EXPECT_FALSE(coach.ChooseHold(MaskOf({0}))) << "no hand yet";
    Next("JC JQ BF GP IC");
    table.DealHand();
    Wait(300);
    EXPECT_FALSE(coach.ChooseHold(MaskOf({0}))) << "still being dealt";
    Wait(310);
    const std::size_t before = sound.events.size();
    // Each mask follows the last: 0 to 0b00011 changes two slots, 0b00011 to 0b10010 slots 0 and
    // 4, back to 0 two, and 0 to 0b11111 all five.
    for (const unsigned mask : {MaskOf({0, 1}), MaskOf({1, 4}), 0u, MaskOf({0, 1, 2, 3, 4})}) {
        EXPECT_TRUE(coach.ChooseHold(mask));
        unsigned held = 0;
        // The table's own flags are read back into a mask, so the hold is checked on the table,
        // not only in the view.
        for (int slot = 0; slot < kSlots; ++slot) held |= T().SlotHeld[slot] ? 1u << slot : 0;
        EXPECT_EQ(held, mask);
        EXPECT_EQ(C().Hand->CurrentMask, mask);
    }
    // Each slot that changed sounded as its card click does: 2, 2, 2 and 5 slots.
    EXPECT_EQ(sound.events.size() - before, 11u);
    Next("LC LQ AF TP KC");
    table.DrawCards();
    EXPECT_FALSE(coach.ChooseHold(0)) << "after the draw";
    Wait(620);
    RunOut();
    table.TakeWin();
    RunOut();

    T().Jackpot = 500;
    Next("KC KQ KF KP EC");
    table.DealHand();
    Wait(611);
    ASSERT_TRUE(table.View().JackpotBannerShown);
    EXPECT_FALSE(coach.ChooseHold(MaskOf({0}))) << "under the jackpot banner";
    // The refused hold left the table untouched.
    EXPECT_FALSE(T().SlotHeld[0]);
}

// ---- the chart tier and the cause

TEST(CoachTier, FollowsTheChosenTierAndNamesTheJackpotOnlyWhereItIsTheCause) {
    // The same deal twice, with no pool and with 200, to see whether the jackpot turns the best
    // hold away from the chart's.
    for (const Points jackpot : {Points{0}, Points{200}}) {
        TableRig rig;
        FakeOddsEngine engine(true);
        CoachFlow coach(rig.clock, rig.table, engine);
        // The chart calls below pass the same 2 as this Show, so the advice and the table follow
        // the same game.
        rig.Show(2);
        while (rig.table.State().Bet() != 20) rig.table.StepBet();
        rig.table.State().Jackpot = jackpot;  // the jolly adds 100 at its reveal
        std::array<int, kSlots> cards{};
        const char* words[] = {"QS", "TS", "W", "9S", "9H"};
        for (int i = 0; i < kSlots; ++i) {
            cards[i] = odds::ParseCard(words[i]).value();
            rig.random.Script({cards[i]});
        }
        rig.table.DealHand();
        rig.After(610);
        ASSERT_TRUE(coach.View().Hand);
        // Setting a tier redoes the open hand's chart line at once, matching what Follow finds in
        // that tier's chart.
        for (const int lines : odds::CommittedTiers()) {
            coach.SetChartTier(lines);
            const CoachHand& h = *coach.View().Hand;
            ASSERT_TRUE(h.Chart);
            const odds::ChartAdvice advice = odds::Follow(*odds::CommittedChart(2, lines), cards, 2);
            EXPECT_EQ(h.Chart->Lines, lines);
            EXPECT_EQ(h.Chart->Number, advice.number);
            EXPECT_EQ(h.Chart->Name, advice.name);
            EXPECT_EQ(h.Chart->Mask, advice.held);
        }
        // An unknown tier is ignored: the tier and line stay those of 60 lines.
        coach.SetChartTier(60);
        coach.SetChartTier(33);  // no such tier
        EXPECT_EQ(coach.View().ChartLines, 60);
        const CoachChartLine& line = *coach.View().Hand->Chart;
        EXPECT_EQ(line.Mask, MaskOf({0, 1, 2, 3})) << "four to the straight flush";
        if (jackpot == 0) {
            EXPECT_TRUE(line.Agrees);
            EXPECT_EQ(line.Cause, ChartCause::None);
        } else {
            // 200 set plus the 100 of the reveal make 300 at the draw, enough for the trips to
            // beat the chart's hold by 190.27 − 187.08 = 3.19 points.
            EXPECT_EQ(coach.View().Hand->JackpotAtDraw, 300);
            EXPECT_FALSE(line.Agrees);
            EXPECT_EQ(coach.View().Hand->Best().Mask, MaskOf({2, 3, 4})) << "the trips";
            EXPECT_NEAR(line.Cost, 190.27 - 187.08, 0.01);
            EXPECT_EQ(line.Cause, ChartCause::Jackpot);
        }
    }
}

// A pool of 200 with a broken flush: the chart misses the best hold, and the cost is put on the
// chart, not the jackpot.
TEST(CoachTier, ABrokenFlushIsTheChartsOwnMistakeNotTheJackpots) {
    TableRig rig;
    FakeOddsEngine engine(true);
    CoachFlow coach(rig.clock, rig.table, engine);
    rig.Show(5);
    rig.table.State().Jackpot = 200;
    for (const char* word : {"5H", "8H", "9H", "KH", "W"}) rig.random.Script({odds::ParseCard(word).value()});
    rig.table.DealHand();
    rig.After(610);
    ASSERT_TRUE(coach.View().Hand && coach.View().Hand->Chart);
    const CoachChartLine& line = *coach.View().Hand->Chart;
    ASSERT_FALSE(line.Agrees) << "the case no longer shows what it is for";
    EXPECT_EQ(line.Cause, ChartCause::Chart);
}

// ---- the double-up's advice

struct AdviceCase {
    // A double-up at `stake` with `credit` beside it, and the cards already turned, in turn order.
    Points stake, credit;
    std::vector<int> turned;
};

TEST(CoachDoubleUpAdvice, IsTheCallOrTakeWithTheMostExpectedGainByTheEngine) {
    const std::vector<AdviceCase> cases = {
        {1, 100, {}},
        {7, 3, {}},
        {40, 1000, {card::King, card::Queen}},
        {2, 50, {card::Two, card::Three, card::Four, card::Five}},
        {9, 200, {card::King, card::AceSpades, card::Ten, card::Nine}},
        {13, 0, {card::Jolly}}, {5, 30, {card::BadJolly, card::Seven}},
    };
    for (const AdviceCase& c : cases) {
        // The state is built by hand, Open so a call can be made, with no table behind it.
        DoubleUpState d;
        d.Stake = c.stake;
        d.Credit = c.credit;
        d.Phase = DoublePhase::Open;
        for (std::size_t k = 0; k < c.turned.size(); ++k) {
            d.DoubleCard[k] = c.turned[k];
            d.Revealed[k] = true;
        }
        // Untouched positions still need a card; SevenClubs fills them, unrevealed.
        for (std::size_t k = c.turned.size(); k < kDoublePositions; ++k) d.DoubleCard[k] = card::SevenClubs;
        const CoachDoubleUp up = DoubleUpFigures(d);
        ASSERT_TRUE(up.CanCall) << c.stake;
        // Gains are compared exactly, so the coach must reach them through the same OddsOfCall and
        // ExpectedGain calls.
        const double low = odds::OddsOfCall(c.stake, c.credit, DoubleCall::Low, c.turned).ExpectedGain(c.stake);
        const double high = odds::OddsOfCall(c.stake, c.credit, DoubleCall::High, c.turned).ExpectedGain(c.stake);
        EXPECT_EQ(up.LowGain, low);
        EXPECT_EQ(up.HighGain, high);
        // 0.0 is taking the stake now; the advice's gain must equal the largest of the three, so a
        // tie may be advised either way.
        const double bestGain = std::max({0.0, low, high});
        const double adviced = up.Advice == CoachDoubleUp::Move::Take  ? 0.0
                               : up.Advice == CoachDoubleUp::Move::Low ? low
                                                                        : high;
        EXPECT_EQ(adviced, bestGain) << c.stake << " " << c.credit;
        // The odd stakes here, 1, 7, 9, 13 and 5, are those whose half loses a point.
        EXPECT_EQ(up.HalfLosesAPoint, c.stake % 2 == 1);
    }
}

// ---- the mistake record

TEST_F(CoachRecordTest, RecordsEveryHoldWorseThanTheBestWithItsCostGradeAndChartLine) {
    // Bet 4 for all three hands, so each entry's cost per point bet is a quarter of its cost.
    Bet(4);
    // The two jacks kept: the best. Then the king alone of the same pair
    // hand (a small mistake), then breaking four kings (a big one).
    const odds::HandOdds a = Play("JC JQ BF GP IC", MaskOf({0, 1}), "LC LQ AF TP KC");
    table.TakeWin();
    RunOut();
    const odds::HandOdds b = Play("JC JQ BF GP MC", MaskOf({4}), "LC LQ AF TP KC");
    const odds::HandOdds c = Play("KC KQ KF KP EC", MaskOf({0}), "LC LQ AF TP GC");
    RunOut();
    // The broken four may or may not win, so the take is pressed only where the table allows it.
    if (T().TakeEnabled) table.TakeWin();
    RunOut();

    const CoachSession& s = C().Session;
    ASSERT_EQ(s.HandsPlayed, 3);
    // The first hold was the best, so only the other two are recorded.
    ASSERT_EQ(a.best, MaskOf({0, 1}));
    ASSERT_EQ(s.Mistakes.size(), 2u);
    // Checks one entry against the engine: cost is best minus held expectation, major at
    // kMajorMistake per point bet, chart line from the 60-line chart for magic number 3.
    const auto expectEntry = [&](const CoachMistake& m, int number, const std::string& dealt, const odds::HandOdds& o,
                                 unsigned held) {
        EXPECT_EQ(m.HandNumber, number);
        EXPECT_EQ(m.Cards, HandOf(dealt));
        EXPECT_EQ(m.Bet, 4);
        EXPECT_EQ(m.HeldMask, held);
        EXPECT_EQ(m.HeldExpected, o.holds[held].Expected());
        EXPECT_EQ(m.BestMask, o.best);
        EXPECT_EQ(m.BestExpected, o.holds[o.best].Expected());
        EXPECT_DOUBLE_EQ(m.Cost, o.holds[o.best].Expected() - o.holds[held].Expected());
        EXPECT_DOUBLE_EQ(m.CostPerBet(), m.Cost / 4);
        EXPECT_EQ(m.Major, m.CostPerBet() >= kMajorMistake);
        const odds::ChartAdvice advice = odds::Follow(*odds::CommittedChart(3, 60), m.Cards, 3);
        EXPECT_EQ(m.ChartLines, 60);
        EXPECT_EQ(m.ChartNumber, advice.number);
        EXPECT_EQ(m.ChartName, advice.name);
    };
    // Hands are numbered from 1 in play order.
    expectEntry(s.Mistakes[0], 2, "JC JQ BF GP MC", b, MaskOf({4}));
    expectEntry(s.Mistakes[1], 3, "KC KQ KF KP EC", c, MaskOf({0}));
    EXPECT_TRUE(s.Mistakes[1].Major);
    // The broken four is major; the small mistake adds one only where it crossed the threshold.
    EXPECT_EQ(s.MajorMistakes, static_cast<int>(s.Mistakes[0].Major) + 1);
    const double perfect = a.holds[a.best].Expected() + b.holds[b.best].Expected() + c.holds[c.best].Expected();
    EXPECT_DOUBLE_EQ(s.PerfectExpected, perfect);
    // Perfect play counts all three hands; the grade is the share of it kept, so perfect 4 with
    // costs of 1 gives 0.75.
    EXPECT_DOUBLE_EQ(s.Grade(), (perfect - s.Mistakes[0].Cost - s.Mistakes[1].Cost) / perfect);

    // An entry opens again with its 32 holds ranked, the player's hold marked.
    coach.OpenMistake(1);
    // Entries are indexed from 0, so 1 is the four kings, reopened with all 32 holds.
    ASSERT_TRUE(C().Opened);
    EXPECT_EQ(C().OpenedMistake, 1);
    EXPECT_EQ(C().Opened->Cards, HandOf("KC KQ KF KP EC"));
    EXPECT_EQ(C().Opened->Holds.size(), 32u);
    EXPECT_EQ(C().Opened->Best().Mask, c.best);
    EXPECT_EQ(C().Opened->CurrentMask, MaskOf({0}));
    EXPECT_DOUBLE_EQ(C().Opened->CurrentCost, s.Mistakes[1].Cost);
    coach.OpenMistake(7);  // no such entry: the one open stays
    EXPECT_EQ(C().OpenedMistake, 1);
    coach.CloseMistake();
    EXPECT_FALSE(C().Opened);
    EXPECT_EQ(C().OpenedMistake, -1);
}

// ---- the chance that the game ends

TEST_F(CoachRecordTest, AsksTheRiskBetweenHandsForTheTablesCreditBetAndPool) {
    EXPECT_TRUE(engine.riskAsked.empty()) << "nobody watches yet";
    // Watching asks the first question, credit 100 at bet 1; asking again the same is skipped.
    coach.SetWatching(true);
    ASSERT_EQ(engine.riskAsked.size(), 1u);
    EXPECT_EQ(engine.riskAsked.back(), (RiskAsk{3, 100, 1, 0}));
    coach.SetWatching(true);
    EXPECT_EQ(engine.riskAsked.size(), 1u) << "the same question is not asked twice";
    table.StepBet();
    ASSERT_EQ(engine.riskAsked.size(), 2u);
    EXPECT_EQ(engine.riskAsked.back(), (RiskAsk{3, 100, 2, 0}));

    RiskAnswer answer;
    answer.ask = engine.riskAsked.back();
    for (Points bet = 1; bet <= 20; ++bet) answer.bets.push_back({bet, 0.001 * bet, 0.01 * bet});
    engine.AnswerRisk(answer);
    ASSERT_TRUE(C().Risk);
    EXPECT_EQ(*C().Risk, answer);
    // Current() picks the answer's line for the table's bet, now 2.
    EXPECT_EQ(C().Risk->Current().bet, 2);

    // Nothing is asked while a hand is under way; its settling asks again.
    Next("AC EQ HF MP JC");
    table.DealHand();
    Wait(610);
    table.StepBet();
    EXPECT_EQ(engine.riskAsked.size(), 2u);
    Next("BC GQ IF LP NC");
    table.DrawCards();
    Wait(620);
    RunOut();
    ASSERT_EQ(engine.riskAsked.size(), 3u);
    // Settling the lost hand asks again at credit 100 − 2 = 98.
    EXPECT_EQ(engine.riskAsked.back(), (RiskAsk{3, 98, 2, 0}));
    EXPECT_EQ(*C().Risk, answer) << "the last answer stays until the next comes";
}

// ---- the credit series

TEST(CreditSeries, KeepsEveryDipAndPeakInAFixedRoomHoweverLongTheSession) {
    // One credit per bucket; four hands, since the first credit is the start.
    CreditSeries few{100, 95, 80, 435, 420};
    EXPECT_EQ(few.Buckets().size(), 5u);
    EXPECT_EQ(few.Width(), 1u);
    EXPECT_EQ(few.Hands(), 4u);
    EXPECT_EQ(few.Low(), 80);
    EXPECT_EQ(few.High(), 435);

    CreditSeries many;
    Points credit = 100;
    std::uint64_t x = 12345;
    Points low = credit, high = credit;
    for (int hand = 0; hand <= 100'000; ++hand) {
        // A linear congruential step, so the walk is the same on every run.
        x = x * 6364136223846793005ULL + 1442695040888963407ULL;
        // The top bits modulo 41 give 0 to 40; minus 20 gives a step of −20 to +20.
        credit += static_cast<Points>((x >> 33) % 41) - 20;
        // One hand jumps 100,000 up and the next falls back, a peak only kept extremes would
        // survive.
        if (hand == 77'777) credit += 100'000;  // one peak
        if (hand == 77'778) credit -= 100'000;
        low = std::min(low, credit);
        high = std::max(high, credit);
        many.Add(credit);
        // The bound must hold after every Add, not only at the end.
        ASSERT_LE(many.Buckets().size(), CreditSeries::kBuckets);
    }
    EXPECT_GE(many.Buckets().size(), CreditSeries::kBuckets / 2);
    EXPECT_EQ(many.Count(), 100'001u);
    EXPECT_EQ(many.Low(), low);
    EXPECT_EQ(many.High(), high);
    EXPECT_EQ(many.Last(), credit);
    EXPECT_EQ(many.Buckets().back().Last, credit);
    Points bucketHigh = many.Buckets().front().High, bucketLow = many.Buckets().front().Low;
    for (const auto& b : many.Buckets()) {
        bucketHigh = std::max(bucketHigh, b.High);
        bucketLow = std::min(bucketLow, b.Low);
        // Each bucket's closing credit lies within its own low and high.
        EXPECT_LE(b.Low, b.Last);
        EXPECT_LE(b.Last, b.High);
    }
    EXPECT_EQ(bucketHigh, high) << "the peak of one hand survives every merge";
    EXPECT_EQ(bucketLow, low);
    // A bucket covers Width() credits: all full but the last.
    EXPECT_EQ((many.Buckets().size() - 1) * many.Width() < many.Count(), true);
    // With n buckets of width w, (n − 1)·w < Count ≤ n·w: every bucket but the last is full and
    // the last holds at least one credit.
    EXPECT_LE(many.Count(), many.Buckets().size() * many.Width());
}

}  // namespace
}  // namespace quintavo::testing
