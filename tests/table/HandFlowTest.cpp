// SPDX-License-Identifier: GPL-3.0-or-later
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "interfaces/SoundCues.h"
#include "table/TableCues.h"
#include "tests/table/TableFlowFixture.h"

namespace quintavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Each;

// The captions every slot shows before a hand, here after the first showing and again once a taken
// win has counted out.
const std::vector<std::string> kAllDraw(5, "DRAW");
const std::vector<std::string> kAllChange(5, "CHANGE");

// The argument to Show becomes the magic number, here 7. The first showing starts the play1 cue
// and fills the paytable at bet 1: Jacks or Better pays 1 and Five of a Kind 1100.
TEST_F(TableFlowTest, FirstShowingPreparesTheTableAndStartsTheMusic) {
    Show(7);
    const TableView& v = flow.View();
    EXPECT_THAT(sound.events, ElementsAre("open play1", "play play1 notify"));
    EXPECT_TRUE(v.DealEnabled && v.BetEnabled && v.ToolsEnabled);
    EXPECT_FALSE(v.DrawShown || v.DrawEnabled || v.TakeEnabled || v.DoubleEnabled || v.CardsEnabled);
    EXPECT_THAT(Pictures(), Each(std::string("BASE")));
    EXPECT_EQ(Captions(), kAllDraw);
    EXPECT_EQ(v.Credit, 100);
    EXPECT_EQ(v.Paytable[Index(Line::JacksOrBetter)].Payout, 1);
    EXPECT_EQ(v.Paytable[Index(Line::FiveOfAKind)].Payout, 1100);
    EXPECT_FALSE(v.LitLine);
    EXPECT_EQ(v.PanelPicture(), "STAGE");
    EXPECT_FALSE(v.PanelShown);
    EXPECT_TRUE(v.LogoShown());
    EXPECT_FALSE(v.JackpotBannerShown);
    EXPECT_TRUE(v.Image15Shown());
    EXPECT_FALSE(v.Image16Shown());
    EXPECT_EQ(v.MagicNumber, 7);
    // The picture path is built from the magic number, so 7 gives Image7.gif.
    EXPECT_EQ(v.MagicNumberPicture(), ":/chooser/Image7.gif");
    // No timer runs until a deal, so nothing on the table moves by itself yet.
    EXPECT_EQ(clock.RunningCount(), 0);
}

TEST_F(TableFlowTest, ShowingTheTableAgainDoesNotResetAGame) {
    Show();
    flow.StepBet();
    flow.TogglePanel();
    // This is a copy, not a reference, so the comparison below is against the state from before
    // the second FormShow.
    const TableView before = flow.View();
    const auto events = sound.events.size();
    flow.FormShow();
    EXPECT_EQ(flow.View(), before);
    EXPECT_EQ(sound.events.size(), events);
}

// At bet 1 the deal stakes one point, so credit goes from 100 to 99.
TEST_F(TableFlowTest, HandWithoutWinRevealsSlotBySlotAndIsIdle620msAfterTheDraw) {
    Show();
    sound.Clear();
    Deal({"TC", "TQ", "BC", "EQ", "HP"});
    {
        const TableView& v = flow.View();
        EXPECT_EQ(v.Credit, 99);
        EXPECT_FALSE(v.DealEnabled || v.BetEnabled || v.DrawEnabled);
        EXPECT_TRUE(v.DrawShown && v.CardsEnabled);
        EXPECT_EQ(Captions(), kAllChange);
        EXPECT_THAT(Pictures(), Each(std::string("BASE")));  // until each slot's reveal
    }
    // One slot every 100 ms from 200 ms on; the draw image only with the fifth.
    const std::vector<std::string> dealt{"Image10", "Image23", "Image2", "Image16", "Image44"};
    // Slot 0 waits 199 ms and then 1 ms, and each later slot 99 ms and then 1 ms. So the reveals
    // land at 200, 300, 400, 500 and 600 ms.
    for (int slot = 0; slot < kSlots; ++slot) {
        After(slot == 0 ? 199 : 99);
        EXPECT_EQ(Pictures()[slot], "BASE") << slot;
        EXPECT_FALSE(flow.View().DrawEnabled) << slot;
        // At 599 ms the fifth card is still hidden and the draw image is shown but not yet
        // enabled.
        if (slot == 4) {
            flow.DrawCards();  // too early: ignored
            EXPECT_TRUE(flow.View().DrawShown);
        }
        After(1);
        EXPECT_EQ(Pictures()[slot], dealt[slot]) << slot;
    }
    EXPECT_TRUE(flow.View().DrawEnabled);
    EXPECT_EQ(sound.Effects(), Events(5, "DrawSound"));

    // One click on slot 2 turns its caption to a red HOLD and marks it held in the state.
    Hold({2});
    EXPECT_EQ(flow.View().Slots[2].Caption(), "HOLD");
    EXPECT_EQ(flow.View().Slots[2].CaptionColour(), Colour::Red);
    EXPECT_TRUE(s.SlotHeld[2]);

    After(10);  // the check of the dealt hand: nothing lit
    sound.Clear();
    // The draw comes at 610 ms, after the dealt hand's check, and takes new cards for the four
    // slots that were not held.
    Draw({"GF", "IP", "LC", "MQ", "NF"});
    {
        const TableView& v = flow.View();
        EXPECT_FALSE(v.DrawShown || v.DrawEnabled || v.CardsEnabled || v.DealEnabled);
    }
    // At 619 ms after the draw the hand is not over yet; it ends at 620 ms.
    After(619);
    EXPECT_FALSE(flow.View().DealEnabled);
    // The fifth reveal enabled the draw image, hidden under the deal image: it takes no draw.
    EXPECT_TRUE(flow.View().DrawEnabled);
    EXPECT_FALSE(flow.View().DrawShown);
    // The cards are kept and new ones scripted, so any draw that slipped through would show as
    // changed slots.
    const auto cardsBefore = s.SlotCard;
    Script({"AC", "AQ", "AF", "AP", "KC"});
    flow.DrawCards();
    EXPECT_EQ(s.SlotCard, cardsBefore);
    EXPECT_EQ(clock.RunningCount(), 1);  // Timer16 alone
    // The 620th millisecond ends the hand.
    After(1);
    const TableView& v = flow.View();
    EXPECT_TRUE(v.DealEnabled && v.BetEnabled);
    EXPECT_FALSE(v.TakeEnabled || v.DoubleEnabled || v.DrawEnabled || v.CardsEnabled);
    EXPECT_FALSE(v.LitLine);
    // The captions keep the hand's words, greyed, until the next deal.
    EXPECT_THAT(Captions(), ElementsAre("CHANGE", "CHANGE", "HOLD", "CHANGE", "CHANGE"));
    EXPECT_THAT(s.SlotHeld, Each(false));
    // Slot 2 was held, so it still shows Image2 from the deal; the other four show the drawn
    // cards.
    EXPECT_THAT(Pictures(), ElementsAre("Image30", "Image45", "Image2", "Image21", "Image35"));
    // DrawSound only for the replaced slots; no jingle for a hand that lights nothing.
    EXPECT_EQ(sound.events, Events(4, "effect DrawSound"));
    EXPECT_EQ(clock.RunningCount(), 0);
}

// Each step raises the bet by one, so two steps make bet 3. The paytable scales with it: 1×3 = 3
// and 1100×3 = 3300.
TEST_F(TableFlowTest, StepBetPlaysItsCueAndChangesTheColumn) {
    Show();
    sound.Clear();
    flow.StepBet();
    flow.StepBet();
    EXPECT_EQ(sound.Effects(), Events(2, "betSound"));
    EXPECT_EQ(Payout(Line::JacksOrBetter), 3);
    EXPECT_EQ(Payout(Line::FiveOfAKind), 3300);
}

// Two clicks on the same slot hold it and then release it. Each click plays ChangeSound, and the
// slot ends with a yellow CHANGE and not held.
TEST_F(TableFlowTest, TogglingACardTwicePlaysTwiceAndLeavesItToBeChanged) {
    Show();
    Deal({"TC", "TQ", "BC", "EQ", "HP"});
    sound.Clear();
    Hold({3, 3});
    EXPECT_EQ(sound.Effects(), Events(2, "ChangeSound"));
    EXPECT_EQ(flow.View().Slots[3].Caption(), "CHANGE");
    EXPECT_EQ(flow.View().Slots[3].CaptionColour(), Colour::Yellow);
    EXPECT_FALSE(s.SlotHeld[3]);
}

// The dealt three 8s are checked at 610 ms, not at 609. The check lights the line and plays play3,
// but it adds no bonus and starts no mark.
TEST_F(TableFlowTest, DealtWinLightsAtTheCheckAndATakenWinCountsUpTickByTick) {
    Show(9);
    flow.StepBet();  // bet 2
    Deal({"MC", "MQ", "MF", "KP", "NC"});  // three 8s, a king and a 9 of the magic rank
    After(609);
    EXPECT_FALSE(flow.View().LitLine);
    auto mark = sound.events.size();
    After(1);
    EXPECT_EQ(flow.View().LitLine, Line::ThreeOfAKind);
    EXPECT_EQ(Since(mark), (Events{"open play3", "play play3 notify"}));
    EXPECT_EQ(Payout(Line::ThreeOfAKind), 6);  // no bonus before the draw
    // No mark runs after the dealt hand's check; the magic bonus waits for the final hand.
    EXPECT_THAT(flow.View().Marks, Each(MarkState::AtFirstFrame));
    EXPECT_FALSE(flow.View().TakeEnabled || flow.View().BetEnabled);

    // All five slots are held, so the scripted draw cards are never used and the final hand is the
    // dealt three of a kind.
    Hold({0, 1, 2, 3, 4});
    mark = sound.events.size();
    Draw({"AC", "AQ", "AF", "AP", "BC"});
    EXPECT_FALSE(flow.View().LitLine);  // the draw clears the light
    // At the end of the hand the bonus doubles the line from 6 to 12 and starts the first mark,
    // with Magicsound after the jingle. Credit is 100 less the bet of 2.
    After(620);
    {
        const TableView& v = flow.View();
        EXPECT_EQ(v.LitLine, Line::ThreeOfAKind);
        EXPECT_EQ(v.Paytable[Index(Line::ThreeOfAKind)].Background, Colour::Red);
        EXPECT_EQ(Payout(Line::ThreeOfAKind), 12);
        EXPECT_EQ(v.Marks[0], MarkState::Running);
        EXPECT_TRUE(v.TakeEnabled && v.DoubleEnabled);
        EXPECT_FALSE(v.DealEnabled || v.BetEnabled);
        EXPECT_THAT(Captions(), Each(std::string("HOLD")));
        EXPECT_EQ(Since(mark),
                  (Events{"open play3", "play play3 notify", "open Magicsound", "play Magicsound notify"}));
        EXPECT_EQ(v.Credit, 98);
    }

    // Changed fires once per count-up tick, and the loop below compares `changed` with the tick
    // number.
    int changed = 0;
    const Connection counting = flow.Changed.Connect([&] { ++changed; });
    // Taking the win plays CreditSound at once, turns the line off and disables take, double and
    // deal until the count ends.
    flow.TakeWin();
    EXPECT_EQ(sound.events.back(), "effect CreditSound");
    EXPECT_FALSE(flow.View().LitLine);
    EXPECT_FALSE(flow.View().TakeEnabled || flow.View().DoubleEnabled || flow.View().DealEnabled);
    flow.TakeWin();  // a win is taken once
    EXPECT_EQ(std::count(sound.events.begin(), sound.events.end(), "effect CreditSound"), 1);

    // The first count-up tick comes 10 ms after the take. After that a tick comes every 10 ms,
    // each moving one point from the line to the credit: 12 ticks take credit from 98 to 110.
    After(9);
    EXPECT_FALSE(flow.View().LitLine);  // every line black until the first tick
    EXPECT_EQ(flow.View().Credit, 98);
    for (int tick = 1; tick <= 12; ++tick) {
        After(tick == 1 ? 1 : 10);
        const TableView& v = flow.View();
        EXPECT_EQ(v.LitLine, Line::ThreeOfAKind) << tick;
        EXPECT_EQ(v.Credit, 98 + tick) << tick;
        EXPECT_EQ(Payout(Line::ThreeOfAKind), 12 - tick) << tick;
        EXPECT_EQ(changed, tick);
        if (tick < 12) {
            EXPECT_FALSE(v.DealEnabled || v.BetEnabled) << tick;
            EXPECT_EQ(v.Marks[0], MarkState::Running) << tick;
            EXPECT_EQ(v.PanelPicture(), "STAGE") << tick;
        }
    }
    // After the last tick the table is ready for a new deal: DRAW captions in yellow, the marks
    // stopped and the effect sound stopped.
    const TableView& v = flow.View();
    EXPECT_TRUE(v.DealEnabled && v.BetEnabled);
    EXPECT_EQ(Captions(), kAllDraw);
    EXPECT_THAT(v.Slots, Each(::testing::Property(&SlotView::CaptionColour, Colour::Yellow)));
    EXPECT_THAT(v.Marks, Each(MarkState::AtFirstFrame));
    EXPECT_EQ(sound.events.back(), "stop effect");
    // The line stays lit at 0; the panel follows the new credit of 110.
    EXPECT_EQ(v.Paytable[Index(Line::ThreeOfAKind)].Background, Colour::Red);
    // With the credit now 110 the panel shows SEXY01, where at 98 it showed STAGE.
    EXPECT_EQ(v.PanelPicture(), "SEXY01");
    EXPECT_EQ(clock.RunningCount(), 0);
    // Another 100 ms change nothing, because the count-up stopped at zero.
    After(100);
    EXPECT_EQ(flow.View().Credit, 110);
}

// Four steps from bet 1 give bet 5, so Jacks or Better pays 1×5 = 5. Counting it out takes 5 ticks
// of 10 ms (50 ms) and brings credit back to 100 - 5 + 5 = 100.
TEST_F(TableFlowTest, JacksOrBetterCountedOutLeavesBetZeroAndTheNextDealStakesTheLastBet) {
    Show(9);
    for (int i = 0; i < 4; ++i) flow.StepBet();  // bet 5
    PlayHeldHand({"JC", "JQ", "BC", "EQ", "HP"});
    ASSERT_EQ(flow.View().LitLine, Line::JacksOrBetter);
    EXPECT_EQ(Payout(Line::JacksOrBetter), 5);
    flow.TakeWin();
    After(50);
    EXPECT_EQ(s.Bet(), 0);
    EXPECT_EQ(flow.View().Paytable[Index(Line::JacksOrBetter)].Background, Colour::Red);
    EXPECT_EQ(flow.View().Credit, 100);
    ASSERT_TRUE(flow.View().DealEnabled);

    // With the bet counted down to 0, the deal still stakes the last bet of 5 (100 → 95). The
    // column shows the bet-5 figures, such as 1100×5 = 5500 and 1×5 = 5.
    Deal({"TC", "TQ", "BC", "EQ", "HP"});
    EXPECT_EQ(flow.View().Credit, 95);
    EXPECT_FALSE(flow.View().LitLine);
    std::vector<Points> column;
    for (const auto& row : flow.View().Paytable) column.push_back(row.Payout);
    EXPECT_THAT(column, ElementsAre(5500, 2500, 500, 200, 50, 35, 25, 15, 10, 5));
}

struct MagicCase {
    const char* name;
    int magicNumber;
    int bets;  // bet steps before the deal
    Codes hand;
    std::optional<Line> lit;
    Points payout;  // of the lit line after the bonus
    // Mark 1 is Marks[0]; the test expects only that one mark running and all the others at their
    // first frame.
    int mark;       // 1..4, 0 for none
};

class MagicBonusTest : public TableFlowTest, public ::testing::WithParamInterface<MagicCase> {};

// Each case shows the table with its magic number, steps the bet and deals. It runs the clock out
// past the check and any pay-out, then holds all five slots. The draw script is never used, so the
// final hand is the dealt hand with the bonus applied.
TEST_P(MagicBonusTest, FinalHandPaysTheBonusWithItsMarkAndSound) {
    const MagicCase& c = GetParam();
    Show(c.magicNumber);
    for (int i = 0; i < c.bets; ++i) flow.StepBet();
    Deal(c.hand);
    After(610);
    clock.RunUntilIdle();
    EXPECT_THAT(flow.View().Marks, Each(MarkState::AtFirstFrame)) << "no bonus on the dealt hand";
    Hold({0, 1, 2, 3, 4});
    const auto mark = sound.events.size();
    Draw({"TC", "TQ", "TF", "TP", "IP"});
    After(620);

    const TableView& v = flow.View();
    EXPECT_EQ(v.LitLine, c.lit);
    if (c.lit) {
        EXPECT_EQ(Payout(*c.lit), c.payout);
    }
    // Mark m, counting from 0, must be Running exactly when m + 1 equals the case's mark, and
    // AtFirstFrame otherwise.
    for (int m = 0; m < kMarks; ++m)
        EXPECT_EQ(v.Marks[m], m + 1 == c.mark ? MarkState::Running : MarkState::AtFirstFrame) << m;
    Events media;
    if (c.lit) {
        // The expected jingle follows from the lit line through JingleOf and CueName, so each case
        // need not spell it out.
        const std::string jingle(CueName(JingleOf(*c.lit)));
        media = {"open " + jingle, "play " + jingle + " notify"};
    }
    // Magicsound is expected only when a mark runs, and always after the line's jingle.
    if (c.mark) media.insert(media.end(), {"open Magicsound", "play Magicsound notify"});
    EXPECT_EQ(MediaSince(mark), media);
}

// WinWithoutAMagicCard expects the plain bet-1 Jacks or Better payout of 1, so no bonus applies
// there. Each test name comes from the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Hands, MagicBonusTest,
    ::testing::Values(
        MagicCase{"FullHouseOfTheMagicRank", 8, 2, {"MC", "MQ", "MF", "KC", "KQ"}, Line::FullHouse, 240, 3},
        MagicCase{"FiveOfAKindOfTheMagicRank", 5, 0, {"HC", "HQ", "HF", "HP", "W"}, Line::FiveOfAKind, 17600, 4},
        MagicCase{"TheJollyDoesNotCount", 5, 0, {"HC", "HQ", "HF", "W", "KC"}, Line::FourOfAKind, 320, 3},
        MagicCase{"TwoPairsWithAMagicPair", 4, 0, {"GC", "GQ", "KC", "KQ", "BC"}, Line::TwoPairs, 8, 2},
        MagicCase{"TwoPairsWithAMagicKicker", 4, 0, {"AC", "AQ", "KC", "KQ", "GC"}, Line::TwoPairs, 4, 1},
        MagicCase{"JacksOrBetterWithAMagicKicker", 3, 0, {"JC", "JQ", "EC", "GQ", "HP"}, Line::JacksOrBetter, 2, 1},
        MagicCase{"WinWithoutAMagicCard", 9, 0, {"JC", "JQ", "BC", "EQ", "HP"}, Line::JacksOrBetter, 1, 0},
        MagicCase{"NoWinWithMagicCards", 9, 0, {"NC", "NQ", "BC", "EQ", "HP"}, std::nullopt, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// PlayHeldHand leaves a lit three of a kind with the first mark running. Opening the double-up
// emits OpenDoubleUp once, plays doublesound and stops the marks.
TEST_F(TableFlowTest, DoublingAWinStopsTheMarksPlaysItsCueAndOpensTheDoubleUp) {
    Show(9);
    PlayHeldHand({"MC", "MQ", "MF", "KP", "NC"});
    ASSERT_EQ(flow.View().Marks[0], MarkState::Running);
    int opened = 0;
    const Connection counting = flow.OpenDoubleUp.Connect([&] { ++opened; });
    const auto mark = sound.events.size();
    flow.StartDoubleUp();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Since(mark), Events{"effect doublesound"});
    const TableView& v = flow.View();
    EXPECT_THAT(v.Marks, Each(MarkState::AtFirstFrame));
    // The win stays where the double-up takes it from.
    EXPECT_EQ(v.LitLine, Line::ThreeOfAKind);
    EXPECT_EQ(Payout(Line::ThreeOfAKind), 6);
    EXPECT_TRUE(v.TakeEnabled && v.DoubleEnabled);

    // Take and double stay enabled underneath, yet the covered table takes
    // neither: the double-up's closing would write its credit over a take.
    const Points credit = s.Credit;
    flow.TakeWin();
    flow.StartDoubleUp();
    // Advancing the clock shows that neither ignored call left anything scheduled that acts later.
    clock.Advance(Millis(100));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(s.Credit, credit);
    EXPECT_EQ(Payout(Line::ThreeOfAKind), 6);

    // DoubleUpClosed hands the credit, jackpot and lit line back to the table. After it the slots
    // show BASE, and take is off after one more TakeWin.
    flow.DoubleUpClosed(s.Credit, s.Jackpot, s.LitLine);
    EXPECT_THAT(Pictures(), Each(std::string("BASE")));
    flow.TakeWin();
    EXPECT_FALSE(flow.View().TakeEnabled);
}

// A dealt four of a kind pays the jackpot before the draw; kept, it starts a
// second pay-out at the end of the hand on what came in since (a jolly drawn).
TEST_F(TableFlowTest, DealtFourOfAKindPaysTheJackpotTwiceUnderTheBanner) {
    // With a pool of 3 and credit 99 after the deal, the check at 610 ms plays CreditSound and
    // play2. It lights Four of a Kind and starts the jackpot pay-out.
    Show(9);
    s.Jackpot = 3;
    Deal({"KC", "KQ", "KF", "KP", "BC"});
    After(609);
    auto mark = sound.events.size();
    After(1);
    EXPECT_EQ(Since(mark), (Events{"effect CreditSound", "open play2", "play play2 notify"}));
    EXPECT_EQ(flow.View().LitLine, Line::FourOfAKind);
    EXPECT_TRUE(flow.View().DrawEnabled);
    // Until the pay-out ends the bottom row takes no click.
    mark = sound.events.size();
    // Neither a draw nor a bet step gets through during the pay-out: no sound is recorded and the
    // draw image stays.
    flow.DrawCards();
    flow.StepBet();
    EXPECT_TRUE(flow.View().DrawShown);
    EXPECT_EQ(sound.events.size(), mark);

    // The pay-out moves one point per millisecond: 100 at 611 ms, 101 at 612 and 102 at 613. At
    // that point the pool is empty, the banner goes and the effect stops.
    After(1);
    EXPECT_TRUE(flow.View().JackpotBannerShown);
    EXPECT_EQ(flow.View().Credit, 100);
    EXPECT_EQ(flow.View().Jackpot, 2);
    Hold({0, 1, 2, 4});  // the cards above the banner still take clicks
    After(1);
    EXPECT_EQ(flow.View().Credit, 101);
    EXPECT_TRUE(flow.View().JackpotBannerShown);
    After(1);
    EXPECT_EQ(flow.View().Credit, 102);
    EXPECT_EQ(flow.View().Jackpot, 0);
    EXPECT_FALSE(flow.View().JackpotBannerShown);
    EXPECT_EQ(sound.events.back(), "stop effect");
    EXPECT_EQ(clock.RunningCount(), 0);

    Draw({"AC", "AQ", "AF", "W", "AP"});  // the jolly replaces the fourth king
    // By 500 ms the jolly has been revealed on slot 3, and the pool stands at 100.
    After(500);
    EXPECT_EQ(flow.View().Jackpot, 100);
    EXPECT_EQ(Pictures()[3], "JOLLY");
    mark = sound.events.size();
    // The end-of-hand check at 620 ms starts the second pay-out, with the same sounds as the
    // first.
    After(120);
    EXPECT_EQ(Since(mark), (Events{"effect CreditSound", "open play2", "play play2 notify"}));
    EXPECT_TRUE(flow.View().TakeEnabled);
    flow.TakeWin();
    flow.StartDoubleUp();
    EXPECT_EQ(Since(mark).size(), 3u);  // both ignored under the banner

    // This pay-out also moves one point per millisecond: 100 points from 621 to 720 ms bring
    // credit from 102 to 202.
    After(99);
    EXPECT_TRUE(flow.View().JackpotBannerShown);
    EXPECT_EQ(flow.View().Credit, 201);
    After(1);
    EXPECT_FALSE(flow.View().JackpotBannerShown);
    EXPECT_EQ(flow.View().Credit, 202);
    EXPECT_EQ(flow.View().Jackpot, 0);

    // The taken win is counted at one point per 10 ms, so 400 ms add 40 points: 202 → 242.
    flow.TakeWin();
    After(400);
    EXPECT_EQ(flow.View().Credit, 242);
    EXPECT_TRUE(flow.View().DealEnabled);
}

// The draw image is enabled by the fifth reveal at 600 ms, 10 ms before the
// dealt hand's check: a draw in between leaves no dealt hand to check, and the
// hand after it is evaluated once, by FinishHand.
TEST_F(TableFlowTest, DrawBeforeTheDealtHandsCheckIsEvaluatedOnceAtTheEndOfTheHand) {
    // The draw comes at 600 ms, right at the fifth reveal, so there is never a dealt-hand check
    // and no pay-out before the draw.
    Show(9);
    Deal({"KC", "KQ", "KF", "KP", "BC"});
    After(600);
    ASSERT_TRUE(flow.View().DrawEnabled);
    ASSERT_FALSE(flow.View().LitLine);
    Hold({0, 1, 2, 3});
    const auto mark = sound.events.size();
    Draw({"AC", "AQ", "AF", "AP", "EC"});  // the 2 becomes a 3: still four kings
    After(619);
    EXPECT_FALSE(flow.View().LitLine);
    EXPECT_EQ(MediaSince(mark), Events{});
    EXPECT_EQ(flow.View().Credit, 99);
    // At 620 ms FinishHand evaluates the final hand: it lights Four of a Kind and pays out the
    // empty pool in one point, with a single CreditSound.
    After(1);
    EXPECT_EQ(flow.View().LitLine, Line::FourOfAKind);
    After(100);
    EXPECT_EQ(MediaSince(mark), (Events{"open play2", "play play2 notify"}));
    const Events effects = Since(mark);
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "effect CreditSound"), 1);
    EXPECT_EQ(flow.View().Credit, 100);  // one pay-out on the empty jackpot: one point
    EXPECT_EQ(flow.View().Jackpot, 0);
    EXPECT_TRUE(flow.View().TakeEnabled && flow.View().DoubleEnabled);
    EXPECT_FALSE(flow.View().DealEnabled || flow.View().BetEnabled);
    EXPECT_EQ(clock.RunningCount(), 0);
}

// On an empty pool the dealt four of a kind pays one point at 611 ms. The banner is shown and
// hidden within that tick, and the pay-out timer is stopped.
TEST_F(TableFlowTest, PayOutOnAnEmptyJackpotPaysOnePointInOneTick) {
    Show(9);
    Deal({"KC", "KQ", "KF", "KP", "BC"});
    After(611);
    EXPECT_EQ(flow.View().Credit, 100);
    EXPECT_EQ(flow.View().Jackpot, 0);
    EXPECT_FALSE(flow.View().JackpotBannerShown);  // hidden again at the end of that same tick
    EXPECT_EQ(clock.RunningCount(), 0);
    // Holding all five means the scripted draw cards are never revealed. The end-of-hand check at
    // 620 ms pays one more point at 621, and credit reaches 101.
    Hold({0, 1, 2, 3, 4});
    Draw({"AC", "AQ", "AF", "AP", "W"});
    After(621);
    EXPECT_EQ(flow.View().Credit, 101);
    EXPECT_EQ(flow.View().LitLine, Line::FourOfAKind);
    EXPECT_TRUE(flow.View().TakeEnabled);
    EXPECT_EQ(flow.View().Jackpot, 0);  // the jolly was set aside, never shown
}

}  // namespace
}  // namespace quintavo::testing
