// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "DoubleUpFixture.h"

namespace quintavo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// ---- opening

TEST_F(DoubleUpTest, OpeningTakesTheWinCreditAndJackpotAndLaysFiveBacks) {
    // The win is full house at bet 3 over a credit of 250, so the double-up opens with a stake of
    // 30. The closing later shows the full house column at 30 for bet 3.
    WinOnTable(Line::FullHouse, 3, 250);
    T().Jackpot = 400;
    // The cards are scripted in position order: position 1 is a jolly, 2 a Two, 3 a bad jolly, 4 a
    // King, 5 a Seven. Their face pictures are set at the opening even though every card shows its
    // back.
    Double({card::Jolly, card::Two, card::BadJolly, card::King, card::Seven});

    EXPECT_EQ(flow.State().Stake, 30);
    EXPECT_EQ(V().Stake, 30);
    EXPECT_EQ(V().Credit, 250);
    EXPECT_EQ(V().Jackpot, 400);
    // The faces follow the card numbers (Image2, Image13, Image7), with the two jollies named
    // apart. This checks that the deal is laid out in full before any card turns.
    EXPECT_THAT(V().FacePictures(), ElementsAre("JOLLY", "Image2", "JOLLYBAD", "Image13", "Image7"));
    EXPECT_THAT(V().Revealed, ElementsAre(false, false, false, false, false));
    EXPECT_THAT(V().BackShown(), ElementsAre(true, true, true, true, true));
    EXPECT_TRUE(V().ButtonsEnabled);
    EXPECT_TRUE(V().LowOrHighShown);
    EXPECT_FALSE(V().Win.visible);
    EXPECT_FALSE(V().Loss.visible);
    EXPECT_FALSE(V().Jolly.visible);
    EXPECT_EQ(V().LeftBoyPicture(), "pauraleft");
    EXPECT_EQ(V().RightBoyPicture(), "pauraright");
    EXPECT_TRUE(V().RightBoyShown);
    // The deal reseeds once per double-up. A second opening in the same test would count two.
    EXPECT_EQ(random.reseeds, 1) << "the double-up deal reseeds";
    // The table is untouched until the closing.
    EXPECT_EQ(T().LitLine, Line::FullHouse);
    // The table keeps its lit line and its double button until the closing puts it back between
    // hands.
    EXPECT_TRUE(T().DoubleEnabled);
    EXPECT_EQ(sound.Effects(), std::vector<std::string>{"doublesound"});
}

// ---- a win, then a take

TEST_F(DoubleUpTest, WinShowsForOneSecondThenTakeCountsTheStakeIn) {
    WinOnTable(Line::FullHouse, 3, 250);
    Double({card::Two, card::King, card::Three, card::Four, card::Five});

    // Image11 is the Low call and position 1 holds a Two, so the call wins and the stake doubles
    // from 30 to 60. The buttons stay off and the win display runs until its one-second timer
    // ends.
    flow.Image11Click();  // Low on a 2
    EXPECT_EQ(V().Stake, 60);
    EXPECT_THAT(V().Revealed, ElementsAre(true, false, false, false, false));
    EXPECT_THAT(V().BackShown(), ElementsAre(false, true, true, true, true));
    EXPECT_FALSE(V().ButtonsEnabled);
    EXPECT_FALSE(V().LowOrHighShown);
    EXPECT_TRUE(V().Win.visible && V().Win.animating);
    EXPECT_EQ(V().LeftBoyPicture(), "vincileft");
    EXPECT_EQ(V().RightBoyPicture(), "vinciright");

    // Clicks during the display are lost.
    flow.Image12Click();
    // During the display neither a second call nor the take (Image29) turns a card or starts a
    // collection.
    flow.Image29Click();
    EXPECT_THAT(V().Revealed, ElementsAre(true, false, false, false, false));
    EXPECT_FALSE(flow.Collecting());

    // The win display ends exactly 1000 ms after the call: it is still visible at 999 ms and gone
    // at 1000 ms, when the buttons and the Low/High prompt come back.
    Wait(999);
    EXPECT_TRUE(V().Win.visible);
    Wait(1);
    EXPECT_FALSE(V().Win.visible);
    EXPECT_FALSE(V().Win.animating);
    EXPECT_TRUE(V().LowOrHighShown);
    EXPECT_TRUE(V().ButtonsEnabled);

    // The take starts the collection, but the buttons stay enabled until its first 10 ms step.
    flow.Image29Click();
    EXPECT_TRUE(flow.Collecting());
    EXPECT_TRUE(V().ButtonsEnabled) << "the take leaves the buttons to the first step";
    // Each 10 ms step moves one point from stake to credit: 60 and 250 become 59 and 251, and the
    // buttons go off.
    Wait(10);
    EXPECT_EQ(V().Stake, 59);
    EXPECT_EQ(V().Credit, 251);
    EXPECT_FALSE(V().ButtonsEnabled);
    EXPECT_FALSE(V().LowOrHighShown);
    EXPECT_TRUE(V().Win.visible && V().Win.animating);

    // With the first step at 10 ms, step k lands at 10k ms. After 590 ms, 59 points have moved and
    // the stake is 1. The 60th step at 600 ms empties it and closes the double-up.
    Wait(580);  // 59 steps of 10 ms: the last one lands at 590 ms
    EXPECT_TRUE(flow.IsOpen());
    EXPECT_EQ(V().Stake, 1);
    Wait(10);
    EXPECT_FALSE(flow.IsOpen());
    EXPECT_EQ(V().Stake, 0);
    // 250 plus the doubled stake of 60 gives 310, and the table shows that credit once the
    // double-up has closed.
    EXPECT_EQ(V().Credit, 310);
    EXPECT_FALSE(V().Win.visible);
    EXPECT_EQ(closes, 1);
    // Once closed, the double-up leaves no timer running.
    EXPECT_EQ(clock.RunningCount(), 0);

    // The table is back between hands.
    EXPECT_EQ(T().Credit, 310);
    // The closing clears the lit line, turns the take and double buttons off and enables bet and
    // deal, which is the state between hands.
    EXPECT_FALSE(T().LitLine);
    EXPECT_FALSE(T().TakeEnabled);
    EXPECT_FALSE(T().DoubleEnabled);
    EXPECT_TRUE(T().BetEnabled);
    EXPECT_TRUE(T().DealEnabled);
    // The bet of 3 survives the double-up, and the full house column is back at 30 for that bet.
    EXPECT_EQ(T().Bet(), 3);
    EXPECT_EQ(T().PayoutOf(Line::FullHouse), 30);
    const TableView& tv = table.View();
    // Every card slot is reset to its base picture with a yellow DRAW caption.
    for (const SlotView& slot : tv.Slots) {
        EXPECT_EQ(slot.Picture(), "BASE");
        EXPECT_EQ(slot.Caption(), "DRAW");
        EXPECT_EQ(slot.CaptionColour(), Colour::Yellow);
    }
    EXPECT_EQ(tv.Credit, 310);
    EXPECT_EQ(tv.PanelPicture(), "SEXY02");
    EXPECT_GT(tableChanges, 0);
    // The double-up asks once to bring the table to the front and closes once.
    EXPECT_EQ(broughtToFront, 1);
    EXPECT_FALSE(table.GameIsOver());
}

TEST_F(DoubleUpTest, TakeBeforeAnyCallCreditsExactlyTheWin) {
    // A straight at bet 4 over a credit of 100 gives a stake of 20. Taking it with no call credits
    // exactly 20, for a credit of 120, and no card turns.
    WinOnTable(Line::Straight, 4, 100);
    Double({card::Two, card::King, card::Three, card::Four, card::Five});
    flow.Image29Click();
    RunOut();
    EXPECT_EQ(T().Credit, 120);
    EXPECT_THAT(V().Revealed, ElementsAre(false, false, false, false, false));
}

// ---- a loss

TEST_F(DoubleUpTest, LossAfterTwoWinsLosesTheStakeButKeepsTheHalvesTaken) {
    // A full house at bet 3 over a credit of 200 stakes 30. The half-take, win, win and loss below
    // leave only the half taken, so the credit ends at 215.
    WinOnTable(Line::FullHouse, 3, 200);
    Double({card::Two, card::King, card::Three, card::Four, card::Five});

    // Image13 is the half-take: it moves half the stake into the credit at once, with no display
    // and no timer.
    flow.Image13Click();  // 30 -> 15 at stake, 15 credited
    EXPECT_EQ(V().Stake, 15);
    EXPECT_EQ(V().Credit, 215);
    flow.Image11Click();  // Low on 2: 30
    Wait(1000);
    flow.Image12Click();  // High on K: 60
    Wait(1000);
    EXPECT_EQ(V().Stake, 60);
    // High on a Three loses: the whole stake of 60 is gone and the loss display starts, with the
    // buttons off.
    flow.Image12Click();  // High on 3: lost

    EXPECT_EQ(V().Stake, 0);
    EXPECT_FALSE(V().ButtonsEnabled);
    EXPECT_FALSE(V().LowOrHighShown);
    EXPECT_TRUE(V().Loss.visible && V().Loss.animating);
    // LossRewound stays false while the loss animation runs and becomes true when the display
    // ends.
    EXPECT_FALSE(V().LossRewound);
    EXPECT_EQ(V().LeftBoyPicture(), "perdileft");
    EXPECT_EQ(V().RightBoyPicture(), "perdiright");

    // While the loss display runs, neither the take nor the half-take does anything.
    flow.Image29Click();  // disabled: nothing is collected
    flow.Image13Click();
    EXPECT_FALSE(flow.Collecting());

    // The loss display lasts 1500 ms, after which the double-up closes by itself with the credit
    // at 200 plus the 15 halved out.
    Wait(1499);
    EXPECT_TRUE(flow.IsOpen());
    Wait(1);
    EXPECT_FALSE(flow.IsOpen());
    EXPECT_FALSE(V().Loss.visible);
    EXPECT_FALSE(V().Loss.animating);
    EXPECT_TRUE(V().LossRewound);
    EXPECT_EQ(T().Credit, 215);
    EXPECT_FALSE(T().LitLine);
    EXPECT_EQ(closes, 1);
}

// ---- the automatic take after position 5

TEST_F(DoubleUpTest, SevenAtPositionFiveCollectsAtOnce) {
    // Jacks or Better at bet 1 stakes 1. Four Low calls on 2, 3, 4 and 5 each win and double it to
    // 16, and each needs its full second before the next call.
    WinOnTable(Line::JacksOrBetter, 1, 50);
    Double({card::Two, card::Three, card::Four, card::Five, card::Seven});
    for (int k = 0; k < 4; ++k) {
        flow.Image11Click();
        Wait(1000);
    }
    ASSERT_EQ(V().Stake, 16);
    sound.Clear();

    // A Seven neither wins nor loses. At position 5 it plays Tryagain and then CreditSound, and
    // the collection starts at once with no display.
    flow.Image12Click();  // a 7: neither call matters
    EXPECT_THAT(sound.Effects(), ElementsAre("Tryagain", "CreditSound"));
    EXPECT_TRUE(flow.Collecting());
    // The stake stays at 16 and the Low/High prompt stays shown until the first step, 10 ms later.
    EXPECT_EQ(V().Stake, 16);
    EXPECT_TRUE(V().LowOrHighShown);
    Wait(10);
    EXPECT_EQ(V().Stake, 15);
    EXPECT_FALSE(V().ButtonsEnabled);
    RunOut();
    // Four seconds of win displays plus 16 steps of 10 ms puts the clock at 4160 ms when the
    // collection ends, with the credit at 50 plus 16.
    EXPECT_EQ(clock.Now(), Millis(4000 + 160));
    EXPECT_EQ(T().Credit, 66);
}

TEST_F(DoubleUpTest, SevenBeforePositionFiveLeavesTheStakeAndWaitsForACall) {
    // A flush at bet 2 stakes 14. The Seven at position 1 turns without changing anything: there
    // is no display, no timer and no change to the characters.
    WinOnTable(Line::Flush, 2, 50);
    Double({card::SevenClubs, card::Two, card::Three, card::Four, card::Five});
    flow.Image11Click();
    EXPECT_EQ(V().Stake, 14);
    EXPECT_TRUE(V().ButtonsEnabled);
    EXPECT_TRUE(V().LowOrHighShown);
    EXPECT_FALSE(V().Win.visible);
    EXPECT_EQ(V().LeftBoyPicture(), "pauraleft") << "a 7 leaves the characters";
    EXPECT_FALSE(flow.Collecting());
    EXPECT_EQ(clock.RunningCount(), 0);
    // Because no display runs after a Seven, the next call is taken at once and turns position 2.
    // Low on a Two doubles 14 to 28.
    flow.Image11Click();  // the next call turns position 2 at once
    EXPECT_THAT(V().Revealed, ElementsAre(true, true, false, false, false));
    EXPECT_EQ(V().Stake, 28);
}

// Describes one outcome at position 5, starting from a stake of 16, a jackpot of 500 and a credit
// of 100.
struct LastCardCase {
    const char* name;
    int lastCard;
    // The stake right after the fifth call.
    Points stakeAfter;  // from 16
    Points jackpotAfter;
    // The credit when the automatic collection starts. This is lower than 100 only when the bad
    // jolly has taken its tenth.
    Points creditBefore;  // credit when the collection starts
};

// The double-up fixture, run once for each LastCardCase.
class LastPositionTest : public DoubleUpTest, public ::testing::WithParamInterface<LastCardCase> {};

// After any outcome at position 5 except a loss, the collection starts by itself when the
// one-second display ends. By then the win and jolly animations are hidden, both characters are
// shown and the left one is the winning picture.
TEST_P(LastPositionTest, CollectsWhenTheDisplayEnds) {
    const LastCardCase& c = GetParam();
    // Jacks or Better at bet 1 stakes 1, and the four Low calls below raise it to 16 before the
    // last card turns.
    WinOnTable(Line::JacksOrBetter, 1, 100);
    T().Jackpot = 500;
    Double({card::Two, card::Three, card::Four, card::Five, c.lastCard});
    for (int k = 0; k < 4; ++k) {
        flow.Image11Click();
        Wait(1000);
    }
    flow.Image11Click();
    // The stake and jackpot change as soon as the fifth card turns, while the credit only moves
    // once the collection runs.
    EXPECT_EQ(V().Stake, c.stakeAfter);
    EXPECT_EQ(V().Jackpot, c.jackpotAfter);
    Wait(999);
    EXPECT_FALSE(flow.Collecting());
    EXPECT_EQ(V().Credit, c.creditBefore);
    Wait(1);
    EXPECT_TRUE(flow.Collecting());
    EXPECT_FALSE(V().Win.visible);
    EXPECT_FALSE(V().Jolly.visible);
    EXPECT_TRUE(V().RightBoyShown);
    EXPECT_EQ(V().LeftBoyPicture(), "vincileft");
    RunOut();
    // The collection adds the whole stake to the credit, and the table takes the jackpot from the
    // double-up at the closing.
    EXPECT_EQ(T().Credit, c.creditBefore + c.stakeAfter);
    EXPECT_EQ(T().Jackpot, c.jackpotAfter);
    EXPECT_EQ(table.View().Jackpot, c.jackpotAfter);
}

// At position 5, a Six wins and doubles 16 to 32. A jolly triples it to 48 and raises the jackpot
// by 100. A bad jolly leaves the stake at 16 and takes a tenth of the credit, from 100 to 90.
INSTANTIATE_TEST_SUITE_P(Outcomes, LastPositionTest,
                         ::testing::Values(LastCardCase{"Win", card::Six, 32, 500, 100},
                                           LastCardCase{"Jolly", card::Jolly, 48, 600, 100},
                                           LastCardCase{"BadJolly", card::BadJolly, 16, 500, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

// A stake of 1 follows this path: Low on 2 gives 2, High on Queen gives 4, the jolly triples it to
// 12, Low on 3 gives 24 and High on King gives 48. The last display's second ends in the
// collection.
TEST_F(DoubleUpTest, FiveCallsWinWinJollyWinWinTurnOneIntoFortyEight) {
    WinOnTable(Line::JacksOrBetter, 1, 10);
    Double({card::Two, card::Queen, card::Jolly, card::Three, card::King});
    for (auto click : {&DoubleUpFlow::Image11Click, &DoubleUpFlow::Image12Click, &DoubleUpFlow::Image11Click,
                       &DoubleUpFlow::Image11Click, &DoubleUpFlow::Image12Click}) {
        (flow.*click)();
        Wait(1000);
    }
    EXPECT_TRUE(flow.Collecting());
    // While the collection runs, points only move between stake and credit, so their sum stays at
    // 48 plus the starting credit of 10.
    EXPECT_EQ(V().Stake + V().Credit, 48 + 10);
    RunOut();
    EXPECT_EQ(T().Credit, 58);
    // The single jolly leaves the jackpot at 100 on the table.
    EXPECT_EQ(T().Jackpot, 100);
}

// ---- the jolly

TEST_F(DoubleUpTest, JollyTriplesTheStakeAndRaisesTheJackpotOnBothScreens) {
    // Three of a kind at bet 2 stakes 6, and the jolly at position 1 triples it to 18 whichever
    // call is made.
    WinOnTable(Line::ThreeOfAKind, 2, 80);
    T().Jackpot = 300;
    Double({card::Jolly, card::Two, card::Three, card::Four, card::Five});

    flow.Image12Click();
    EXPECT_EQ(V().Stake, 18);
    // The jolly raises the double-up's own jackpot from 300 to 400 at once, while the table still
    // shows 300.
    EXPECT_EQ(V().Jackpot, 400);
    EXPECT_EQ(V().LeftBoyPicture(), "vincileft");
    // During the jolly display the jollywin picture takes the right character's place. Both the
    // jolly and win animations run for the same second.
    EXPECT_FALSE(V().RightBoyShown) << "jollywin takes the right character's place";
    EXPECT_TRUE(V().Jolly.visible && V().Jolly.animating);
    EXPECT_TRUE(V().Win.visible && V().Win.animating);
    EXPECT_FALSE(V().LowOrHighShown);
    EXPECT_FALSE(V().ButtonsEnabled);
    EXPECT_EQ(T().Jackpot, 300) << "the table sees the jackpot at the closing";

    Wait(1000);
    // When the second ends, the jolly animation stops, the right character comes back and the
    // controls are enabled again.
    EXPECT_FALSE(V().Jolly.visible);
    EXPECT_FALSE(V().Jolly.animating);
    EXPECT_TRUE(V().RightBoyShown);
    EXPECT_TRUE(V().LowOrHighShown);
    EXPECT_TRUE(V().ButtonsEnabled);

    flow.Image29Click();
    RunOut();
    // After the take, the table's state and view both show the jackpot of 400, and the credit is
    // 80 plus the tripled stake of 18.
    EXPECT_EQ(T().Jackpot, 400);
    EXPECT_EQ(table.View().Jackpot, 400);
    EXPECT_EQ(T().Credit, 98);
}

// ---- the bad jolly

struct BadJollyCase {
    // The credit when the bad jolly turns.
    Points credit;
    // The credit right after it: the tenth is cut down to a whole point before it is taken.
    Points after;
};

// The double-up fixture, run once for each BadJollyCase.
class BadJollyTest : public DoubleUpTest, public ::testing::WithParamInterface<BadJollyCase> {};

// Two pairs at bet 3 stakes 6. The bad jolly takes only from the credit and, unlike a win or a
// jolly, gives the controls back at once with no win or loss display.
TEST_P(BadJollyTest, TakesATenthOfTheCreditAndGivesTheButtonsBackAtOnce) {
    WinOnTable(Line::TwoPairs, 3, GetParam().credit);
    Double({card::BadJolly, card::Two, card::Three, card::Four, card::Five});
    flow.Image11Click();
    // 119 loses 11 to become 108, 105 loses 10 to become 95, 10 loses 1 to become 9, and both 9
    // and 0 lose nothing.
    EXPECT_EQ(V().Credit, GetParam().after);
    EXPECT_EQ(V().Stake, 6) << "the stake is untouched";
    EXPECT_TRUE(V().ButtonsEnabled);
    EXPECT_TRUE(V().LowOrHighShown);
    EXPECT_FALSE(V().Win.visible);
    EXPECT_FALSE(V().Loss.visible);
    EXPECT_EQ(V().LeftBoyPicture(), "pauraleft");
    EXPECT_EQ(sound.Effects().back(), "BJolly");

    flow.Image29Click();
    RunOut();
    // The later take still credits the untouched stake of 6 on top of the reduced credit.
    EXPECT_EQ(T().Credit, GetParam().after + 6);
    EXPECT_FALSE(table.GameIsOver());
}

// These cases put the credit below, at and just above 10, where the tenth becomes one whole point,
// and also check how fractions are cut.
INSTANTIATE_TEST_SUITE_P(Credits, BadJollyTest,
                         ::testing::Values(BadJollyCase{0, 0}, BadJollyCase{9, 9}, BadJollyCase{10, 9},
                                           BadJollyCase{105, 95}, BadJollyCase{119, 108}));

// The bad jolly leaves a one-second timer pending. A win called 400 ms into that second shares the
// timer, so its display lasts only 600 ms.
TEST_F(DoubleUpTest, WinCalledInsideTheBadJollysSecondEndsWhenThatSecondEnds) {
    WinOnTable(Line::TwoPairs, 3, 100);
    Double({card::BadJolly, card::Two, card::Three, card::Four, card::Five});
    flow.Image11Click();  // bad jolly
    Wait(400);
    flow.Image11Click();  // Low on 2: win
    // Two pairs at bet 3 stakes 6, and Low on a Two doubles it to 12.
    EXPECT_EQ(V().Stake, 12);
    EXPECT_TRUE(V().Win.visible);
    EXPECT_FALSE(V().ButtonsEnabled);
    Wait(599);
    EXPECT_TRUE(V().Win.visible);
    Wait(1);  // one second after the bad jolly, not after the win
    EXPECT_FALSE(V().Win.visible);
    EXPECT_TRUE(V().ButtonsEnabled);
    EXPECT_FALSE(flow.Collecting());
}

// A loss called inside the bad jolly's second keeps its own 1500 ms display: the pending timer
// fires at 1000 ms without ending it, and the double-up closes at 1900 ms.
TEST_F(DoubleUpTest, LossInsideTheBadJollysSecondRunsItsFullDisplay) {
    WinOnTable(Line::TwoPairs, 3, 100);
    Double({card::BadJolly, card::King, card::Three, card::Four, card::Five});
    flow.Image11Click();  // bad jolly: 90
    Wait(400);
    flow.Image11Click();  // Low on K: lost
    Wait(600);             // the bad jolly's TimerWin fires and only stops itself
    EXPECT_TRUE(V().Loss.visible);
    EXPECT_FALSE(V().ButtonsEnabled);
    EXPECT_FALSE(V().LowOrHighShown);
    EXPECT_FALSE(flow.Collecting());
    Wait(899);
    EXPECT_TRUE(flow.IsOpen());
    Wait(1);
    EXPECT_FALSE(flow.IsOpen());
    // The loss takes the stake, so only the credit that the bad jolly reduced from 100 to 90
    // remains.
    EXPECT_EQ(T().Credit, 90);
}

// After a bad jolly at position 5 the buttons stay enabled, but there is no card left to turn.
TEST_F(DoubleUpTest, CallAfterABadJollyAtPositionFiveOnlyDisablesTheButtons) {
    WinOnTable(Line::JacksOrBetter, 1, 100);
    Double({card::Two, card::Three, card::Four, card::Five, card::BadJolly});
    for (int k = 0; k < 4; ++k) {
        flow.Image11Click();
        Wait(1000);
    }
    // The bad jolly at position 5 takes 100 down to 90 and leaves the stake of 16, with its timer
    // pending.
    flow.Image11Click();  // bad jolly at position 5
    EXPECT_TRUE(V().ButtonsEnabled);
    sound.Clear();
    Wait(300);
    // A call with all five cards turned only turns the buttons off: it plays nothing, turns
    // nothing and starts no collection.
    flow.Image12Click();  // nothing left to turn
    EXPECT_FALSE(V().ButtonsEnabled);
    EXPECT_TRUE(sound.Effects().empty());
    EXPECT_EQ(V().Stake, 16);
    EXPECT_EQ(V().Credit, 90);
    EXPECT_FALSE(flow.Collecting());
    // At 1000 ms the bad jolly's timer starts the automatic collection of 16, which brings the
    // credit to 106.
    Wait(700);  // the pending TimerWin takes the stake
    EXPECT_TRUE(flow.Collecting());
    EXPECT_THAT(sound.Effects(), ElementsAre("CreditSound"));
    RunOut();
    EXPECT_EQ(T().Credit, 106);
}

TEST_F(DoubleUpTest, TakeInsideTheBadJollysSecondIsLeftAloneByItsTimer) {
    // A straight at bet 20 stakes 100. The bad jolly brings the credit from 100 to 90.
    WinOnTable(Line::Straight, 20, 100);
    Double({card::BadJolly, card::Two, card::Three, card::Four, card::Five});
    flow.Image11Click();  // credit 90, stake 100
    Wait(500);
    // The take at 500 ms starts the collection inside the bad jolly's pending second.
    flow.Image29Click();
    // By 1000 ms, 50 steps of 10 ms have moved 50 points. The timer firing here leaves the running
    // collection, its win animation and the disabled controls as they were.
    Wait(500);  // TimerWin fires halfway through the collection
    EXPECT_TRUE(flow.Collecting());
    EXPECT_EQ(V().Stake, 50);
    EXPECT_TRUE(V().Win.visible);
    EXPECT_FALSE(V().LowOrHighShown);
    EXPECT_FALSE(V().ButtonsEnabled);
    RunOut();
    // The collection finishes moving all 100 points, for a credit of 190.
    EXPECT_EQ(T().Credit, 190);
}

// ---- the half-take

TEST_F(DoubleUpTest, HalvesOfSevenCreditThreeThenOneThenNothingAndClose) {
    // A flush at bet 1 stakes 7. Each half-take credits the stake halved and cut down to a whole
    // point, and leaves the same amount at stake, so an odd point ends up in neither.
    WinOnTable(Line::Flush, 1, 40);
    Double({card::Two, card::Three, card::Four, card::Five, card::Six});
    sound.Clear();
    flow.Image13Click();
    // A stake of 7 leaves 3 at stake and credits 3, so 40 becomes 43. The controls stay on, with
    // no display.
    EXPECT_EQ(V().Stake, 3);
    EXPECT_EQ(V().Credit, 43);
    EXPECT_TRUE(V().ButtonsEnabled);
    EXPECT_TRUE(V().LowOrHighShown);
    EXPECT_FALSE(V().Win.visible);
    EXPECT_EQ(V().LeftBoyPicture(), "pauraleft") << "a half-take leaves the characters";
    flow.Image13Click();
    // A stake of 3 leaves 1 at stake and credits 1.
    EXPECT_EQ(V().Stake, 1);
    EXPECT_EQ(V().Credit, 44);
    EXPECT_TRUE(flow.IsOpen());
    // Halving a stake of 1 credits nothing and closes the double-up. Each half-take plays "half",
    // and the closing stops the effect.
    flow.Image13Click();  // a stake of 1 is lost whole
    EXPECT_FALSE(flow.IsOpen());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(T().Credit, 44);
    EXPECT_THAT(sound.Effects(), ElementsAre("half", "half", "half"));
    EXPECT_EQ(sound.events.back(), "stop effect");
    EXPECT_TRUE(T().DealEnabled);
}

TEST_F(DoubleUpTest, HalfOfAStakeOfOneClosesWithNothingCredited) {
    // Jacks or Better at bet 1 stakes 1, so the first half-take closes at once with the credit
    // unchanged at 70 and the bet back at 1.
    WinOnTable(Line::JacksOrBetter, 1, 70);
    Double({card::Two, card::Three, card::Four, card::Five, card::Six});
    flow.Image13Click();
    EXPECT_FALSE(flow.IsOpen());
    EXPECT_EQ(T().Credit, 70);
    EXPECT_EQ(T().Bet(), 1);
    EXPECT_FALSE(table.GameIsOver());
}

// ---- the take's sound

struct TakeSoundCase {
    // The stake passed to the table.
    Points stake;
    // The sound events expected between the take and its first step.
    std::vector<std::string> events;  // from the take to the first step
};

// The double-up fixture, run once for each TakeSoundCase.
class TakeSoundTest : public DoubleUpTest, public ::testing::WithParamInterface<TakeSoundCase> {};

// The take loops CreditSound for a stake of up to 1000. Above that it stops CreditSound and plays
// tecno instead. Either way the closing stops the effect.
TEST_P(TakeSoundTest, LoopsCreditSoundOrTecnoAboveAThousandAndStopsAtTheClosing) {
    const Points stake = GetParam().stake;
    // The fourth argument sets the stake directly, in place of the royal flush payout at bet 2.
    WinOnTable(Line::RoyalFlush, 2, 100, stake);
    Double({card::Two, card::Three, card::Four, card::Five, card::Six});
    sound.Clear();
    flow.Image29Click();
    EXPECT_EQ(sound.events, GetParam().events);
    sound.Clear();
    const Millis spent = clock.RunUntilIdle();
    // The collection takes 10 ms per point of stake, so a stake of 1500 runs for 15000 ms.
    EXPECT_EQ(spent, Millis(10 * stake));
    EXPECT_THAT(sound.events, ElementsAre("stop effect"));
    EXPECT_EQ(T().Credit, 100 + stake);
    // With the bet restored to 2, the royal flush column shows 1000 again.
    EXPECT_EQ(T().PayoutOf(Line::RoyalFlush), 1000) << "the column is back at multiplier x bet";
}

// These cases put the stake at 1000, at 1001 and above, so both sides of the limit are covered.
INSTANTIATE_TEST_SUITE_P(
    Stakes, TakeSoundTest,
    ::testing::Values(TakeSoundCase{1000, {"effect CreditSound"}},
                      TakeSoundCase{1001, {"effect CreditSound", "stop effect", "effect tecno"}},
                      TakeSoundCase{1500, {"effect CreditSound", "stop effect", "effect tecno"}}),
    [](const auto& info) { return "Stake" + std::to_string(info.param.stake); });

TEST_F(DoubleUpTest, TakeOfAStakeOfZeroClosesAtTheFirstStepWithoutCrediting) {
    // A stake of 0 is set directly. A half-take of 0 plays nothing and leaves the double-up open.
    WinOnTable(Line::TwoPairs, 1, 33, 0);
    Double({card::Two, card::Three, card::Four, card::Five, card::Six});
    sound.Clear();
    EXPECT_EQ(V().Stake, 0);
    flow.Image13Click();  // a half of nothing does nothing
    EXPECT_TRUE(flow.IsOpen());
    EXPECT_TRUE(sound.Effects().empty());
    // A take of 0 still waits for its first 10 ms step, which finds nothing to move. That step
    // closes the double-up, with no credit added and no timer left.
    flow.Image29Click();
    EXPECT_TRUE(flow.IsOpen());
    Wait(10);
    EXPECT_FALSE(flow.IsOpen());
    EXPECT_FALSE(V().Win.visible);
    EXPECT_EQ(T().Credit, 33);
    EXPECT_EQ(clock.RunningCount(), 0);
}

// Between a take and its first step the buttons still look enabled; the stake
// is on its way into the credit and a call must not risk it.
TEST_F(DoubleUpTest, ClicksBeforeTheFirstCollectionStepAreIgnored) {
    // A full house at bet 1 over a credit of 0 stakes 10, and the first card is a King.
    WinOnTable(Line::FullHouse, 1, 0);
    Double({card::King, card::Three, card::Four, card::Five, card::Six});
    sound.Clear();
    flow.Image29Click();
    ASSERT_TRUE(V().ButtonsEnabled);
    // Low on a King would lose the stake, but no call, half-take or second take is acted on before
    // the first step.
    flow.Image11Click();  // Low on a king would lose
    flow.Image13Click();
    flow.Image29Click();
    EXPECT_THAT(V().Revealed, ElementsAre(false, false, false, false, false));
    EXPECT_EQ(V().Stake, 10);
    // Only the first take's CreditSound plays, and the stake of 10 reaches the credit whole.
    EXPECT_THAT(sound.Effects(), ElementsAre("CreditSound"));
    RunOut();
    EXPECT_EQ(T().Credit, 10);
    EXPECT_FALSE(table.GameIsOver());
}

// ---- the closing

struct BetRestoreCase {
    // The name of the test case.
    const char* name;
    // The line lit on the table when the double-up opens.
    Line line;
    // The bet that the closing must restore.
    Points bet;
    int magic;  // the bonus factor on the lit line
};

class BetRestoreTest : public DoubleUpTest, public ::testing::WithParamInterface<BetRestoreCase> {};

// The lit line's column is raised by the magic factor before the double. The stake takes that
// raised figure, and the closing resets the bet and every column to the paytable multiplier times
// that bet.
TEST_P(BetRestoreTest, ClosingPutsTheBetAndColumnBack) {
    const BetRestoreCase& c = GetParam();
    WinOnTable(c.line, c.bet, 100);
    // This multiplies the stored payout in place, because PayoutOf returns a reference into the
    // table state.
    T().PayoutOf(c.line) *= c.magic;
    const Points win = T().PayoutOf(c.line);
    Double({card::Two, card::Three, card::Four, card::Five, card::Six});
    ASSERT_EQ(V().Stake, win);
    flow.Image29Click();
    RunOut();
    EXPECT_EQ(T().Credit, 100 + win);
    EXPECT_EQ(T().Bet(), c.bet);
    for (int i = 0; i < kLineCount; ++i)
        EXPECT_EQ(T().LinePayout[i], kPaytable[i].multiplier * c.bet) << kPaytable[i].caption;
}

// A loss goes through the same closing, so the bet and columns come back even though nothing is
// credited.
TEST_P(BetRestoreTest, ClosingAfterALossPutsTheBetAndColumnBackToo) {
    const BetRestoreCase& c = GetParam();
    WinOnTable(c.line, c.bet, 100);
    T().PayoutOf(c.line) *= c.magic;
    // Low on a King at position 1 loses, and the loss display runs until RunOut ends it.
    Double({card::King, card::Three, card::Four, card::Five, card::Six});
    flow.Image11Click();
    RunOut();
    EXPECT_EQ(T().Credit, 100);
    EXPECT_EQ(T().Bet(), c.bet);
    for (int i = 0; i < kLineCount; ++i)
        EXPECT_EQ(T().LinePayout[i], kPaytable[i].multiplier * c.bet) << kPaytable[i].caption;
}

// These cases vary the line, the bet and the magic factor, including a factor of 1.
INSTANTIATE_TEST_SUITE_P(Lines, BetRestoreTest,
                         ::testing::Values(BetRestoreCase{"JacksTimesFour", Line::JacksOrBetter, 5, 4},
                                           BetRestoreCase{"JacksTimesSixteen", Line::JacksOrBetter, 20, 16},
                                           BetRestoreCase{"JacksPlain", Line::JacksOrBetter, 7, 1},
                                           BetRestoreCase{"TwoPairsTimesTwo", Line::TwoPairs, 5, 2},
                                           BetRestoreCase{"FullHouseTimesEight", Line::FullHouse, 3, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoubleUpTest, LossWithTheWholeCreditBetEndsTheGame) {
    // With a bet of 4 and a credit of 0, a loss leaves nothing to play with.
    WinOnTable(Line::JacksOrBetter, 4, 0);
    Double({card::King, card::Three, card::Four, card::Five, card::Six});
    flow.Image11Click();
    sound.Clear();
    // The loss display ends at 1500 ms, and the closing finds the credit at 0 and ends the game.
    Wait(1500);
    EXPECT_FALSE(flow.IsOpen());
    EXPECT_TRUE(table.GameIsOver());
    EXPECT_EQ(T().Credit, 0);
    // The closing silences the double-up, brings the table forward, then game over.
    EXPECT_THAT(sound.events, ElementsAre("stop effect", "stop play1", "effect lostsound"));
    EXPECT_THAT(closingOrder, ElementsAre("front", "close"));
    EXPECT_EQ(table.View().PanelPicture(), "LOSTALL");
    // The game-over state disables the deal button that the closing had just enabled.
    EXPECT_FALSE(T().DealEnabled) << "game over locks what the closing enabled";

    bool programClosed = false;
    const Connection closing = table.CloseProgram.Connect([&] { programClosed = true; });
    // Another 1500 ms after game over, the table asks to close the program.
    Wait(1500);
    EXPECT_TRUE(programClosed);
}

// The exit icon of a table brought forward over an open double-up: whatever
// closes the double-up afterwards, the table stays over with every control off.
TEST_F(DoubleUpTest, GameOverDuringADoubleUpStaysOverWhateverClosesIt) {
    struct Closing {
        const char* how;
        std::vector<int> cards;
        // A plain function pointer, which the capture-free lambdas below convert to.
        void (*close)(DoubleUpFlow&);
    };
    const Closing closings[] = {
        {"a take", {card::Two, card::Three, card::Four, card::Five, card::Six},
         [](DoubleUpFlow& f) { f.Image29Click(); }},
        {"a loss", {card::King, card::Three, card::Four, card::Five, card::Six},
         [](DoubleUpFlow& f) { f.Image11Click(); }},
        {"halves to 0", {card::Two, card::Three, card::Four, card::Five, card::Six},
         [](DoubleUpFlow& f) {
             // Half-takes repeated until the stake reaches nothing, which closes the double-up.
             for (int i = 0; i < 4; ++i) f.Image13Click();
         }},
    };
    for (const Closing& c : closings) {
        SCOPED_TRACE(c.how);
        // Each closing runs on a fresh rig with its own clock, random source and flows, so no
        // state carries over from the previous closing.
        TableRig rig;  // a game of its own for each closing
        rig.OpenDoubleUpOnDouble();
        ManualClock& clock = rig.clock;
        ScriptedRandom& random = rig.random;
        TableFlow& table = rig.table;
        DoubleUpFlow& flow = rig.doubleUp;
        table.FormShow();

        // A pair of jacks dealt, no hold, a pair of queens drawn: "Jacks or Better" offered.
        random.Script({11, 24, 28, 43, 6});
        table.DealHand();
        // The clock is moved past the deal's timed steps before the draw.
        clock.Advance(Millis(610));
        random.Script({12, 25, 29, 44, 7});
        table.DrawCards();
        clock.Advance(Millis(620));
        ASSERT_EQ(table.State().LitLine, Line::JacksOrBetter);
        ASSERT_TRUE(table.View().DoubleEnabled);

        // One scripted number for each double-up position, in order.
        for (int n : c.cards) random.Script({n});
        table.StartDoubleUp();
        ASSERT_TRUE(flow.IsOpen());
        // Game over arrives while the double-up is still open, before the closing path is chosen.
        table.GameOver();
        c.close(flow);

        // Checks run at 10 ms, 20 ms and 1520 ms, which covers a collection's first steps and the
        // end of a loss display. At each point every table control stays off and the game-over
        // panel stays up.
        for (int ms : {10, 10, 1500}) {
            clock.Advance(Millis(ms));
            const TableView& v = table.View();
            EXPECT_FALSE(v.DealEnabled || v.BetEnabled || v.DrawEnabled || v.TakeEnabled || v.DoubleEnabled ||
                         v.CardsEnabled || v.ToolsEnabled)
                << ms << " ms on";
            EXPECT_EQ(v.PanelPicture(), "LOSTALL");
            EXPECT_FALSE(v.PanelClickable());
            EXPECT_FALSE(v.LogoShown());
        }
        EXPECT_FALSE(flow.IsOpen());
        const Points credit = table.State().Credit;
        // After game over, deal and bet clicks must leave the credit unchanged.
        table.DealHand();
        table.StepBet();
        EXPECT_EQ(table.State().Credit, credit) << "clicks after game over do nothing";
    }
}

TEST_F(DoubleUpTest, WinWithTheWholeCreditBetGoesOn) {
    // With the whole credit of 4 bet, a won take credits the stake of 4 and play goes on.
    WinOnTable(Line::JacksOrBetter, 4, 0);
    Double({card::Two, card::Three, card::Four, card::Five, card::Six});
    flow.Image29Click();
    RunOut();
    EXPECT_FALSE(table.GameIsOver());
    EXPECT_EQ(T().Credit, 4);
    EXPECT_TRUE(T().DealEnabled);
}

// ---- the cues, in order

TEST_F(DoubleUpTest, EveryOutcomePlaysItsCueInOrder) {
    // A full house at bet 1 over a credit of 500 stakes 10. The cards are Two, Seven, jolly, bad
    // jolly and Queen, which reaches one of each outcome.
    WinOnTable(Line::FullHouse, 1, 500);
    Double({card::Two, card::Seven, card::Jolly, card::BadJolly, card::Queen});
    flow.Image11Click();  // win
    Wait(1000);
    flow.Image11Click();  // 7
    // After the Seven, the half-take is answered at once because no display is running.
    flow.Image13Click();  // half
    flow.Image12Click();  // jolly
    Wait(1000);
    // The bad jolly takes its tenth from the credit, which stands at 510 after the half.
    flow.Image12Click();  // bad jolly
    Wait(1000);
    flow.Image12Click();  // win at position 5
    Wait(1000);           // automatic take
    RunOut();
    EXPECT_THAT(sound.events,
                ElementsAre("effect doublesound", "effect Vinciradd", "effect Tryagain", "effect half",
                            "effect MagicSound", "effect BJolly", "effect Vinciradd", "effect CreditSound",
                            "stop effect"));
    // 10 -> 20 -> 20 -> half 10 -> 30 -> 30 -> 60, with 10 credited and 50 taken from 500 by the bad jolly.
    EXPECT_EQ(T().Credit, 500 + 10 - 51 + 60);
    // The one jolly leaves the jackpot at 100.
    EXPECT_EQ(T().Jackpot, 100);
}

// ---- one double-up after another

TEST_F(DoubleUpTest, ASecondDoubleUpStartsAfreshAndNoTimerOfTheFirstCutsItShort) {
    // Jacks or Better at bet 1 stakes 1, and the bad jolly brings the credit from 100 to 90.
    WinOnTable(Line::JacksOrBetter, 1, 100);
    Double({card::BadJolly, card::Two, card::Three, card::Four, card::Five});
    flow.Image11Click();  // bad jolly: its TimerWin is pending
    // Halving a stake of 1 closes the double-up while the bad jolly's timer is still pending.
    flow.Image13Click();  // half of 1: closes inside that second
    ASSERT_FALSE(flow.IsOpen());
    EXPECT_EQ(T().Credit, 90);

    // The second double-up opens 200 ms later, so the first timer would fall inside the new jolly
    // display.
    WinOnTable(Line::FullHouse, 2, T().Credit);
    Wait(200);
    Double({card::Jolly, card::Two, card::Three, card::Four, card::Five});
    // A full house at bet 2 stakes 20, and every card, character and counter starts again from
    // scratch.
    EXPECT_EQ(V().Stake, 20);
    EXPECT_EQ(V().Credit, 90);
    EXPECT_THAT(V().Revealed, ElementsAre(false, false, false, false, false));
    EXPECT_EQ(V().LeftBoyPicture(), "pauraleft");
    flow.Image11Click();  // jolly
    Wait(999);
    // The jolly's display must run a full 1000 ms from its own call, however much is left on the
    // first double-up's timer.
    EXPECT_TRUE(V().Jolly.visible) << "the first double-up's timer must not end this display";
    Wait(1);
    EXPECT_FALSE(V().Jolly.visible);
}

TEST_F(DoubleUpTest, ClosingRunsOnceAndShowingAgainWhileOpenChangesNothing) {
    // A flush at bet 1 stakes 7, and the win doubles it to 14.
    WinOnTable(Line::Flush, 1, 100);
    Double({card::Two, card::Three, card::Four, card::Five, card::Six});
    flow.Image11Click();
    Wait(1000);
    // Showing the double-up again while it is open leaves the stake and the turned cards as they
    // were.
    flow.FormShow();  // shown again: the double-up goes on
    EXPECT_EQ(V().Stake, 14);
    EXPECT_THAT(V().Revealed, ElementsAre(true, false, false, false, false));
    // The half credits 7 and the take brings in the other 7, for 100 plus 14.
    flow.Image13Click();
    flow.Image29Click();
    RunOut();
    EXPECT_EQ(T().Credit, 114);
    // A second closing credits nothing more and fires neither signal again.
    flow.FormClose();  // a second closing hands nothing back again
    EXPECT_EQ(T().Credit, 114);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(broughtToFront, 1);
}

// ---- a whole hand on the table, doubled

TEST_F(DoubleUpTest, MagicJacksWonOnTheTableIsDoubledAndTheBetComesBack) {
    // Magic number 4 is chosen, and four bet steps take the bet from 1 to 5.
    T().ChosenMagicNumber = 4;
    for (int i = 1; i < 5; ++i) table.StepBet();  // bet 5
    ASSERT_EQ(T().Bet(), 5);
    // J hearts, J diamonds, 4 clubs (the magic number), 9 spades, 2 hearts.
    random.Script({11, 24, 30, 48, 2});
    table.DealHand();
    Wait(700);  // revealed and checked
    // Every slot is toggled before the draw.
    for (int slot = 0; slot < kSlots; ++slot) table.ToggleSlot(slot);
    table.DrawCards();
    Wait(620);
    ASSERT_EQ(T().LitLine, Line::JacksOrBetter);
    // While the line is lit, the magic bonus doubles the figure that the table reports as the bet.
    ASSERT_EQ(T().Bet(), 10) << "the magic bonus doubled the figure that is the bet";
    ASSERT_TRUE(T().DoubleEnabled);
    const Points credit = T().Credit;

    Double({card::Queen, card::Three, card::Four, card::Five, card::Six});
    EXPECT_EQ(V().Stake, 10);
    // The Queen is at position 1, so High wins and doubles the stake from 10 to 20.
    flow.Image12Click();
    Wait(1000);
    flow.Image29Click();
    RunOut();
    EXPECT_EQ(T().Credit, credit + 20);
    // The closing brings the bet back to 5, and every column to the paytable figure for a bet of
    // 5.
    EXPECT_EQ(T().Bet(), 5);
    EXPECT_EQ(T().PayoutOf(Line::TwoPairs), 10);
    EXPECT_EQ(T().PayoutOf(Line::FiveOfAKind), 5500);
    EXPECT_FALSE(table.View().LitLine);
    // No paytable row keeps the lit line's highlight.
    for (const PaytableRowView& row : table.View().Paytable) EXPECT_EQ(row.Background, Colour::Black);

    // The next hand stakes the bet of the last one.
    random.Script({1, 15, 29, 43, 8});
    // The next deal takes the restored bet of 5 from the credit.
    table.DealHand();
    EXPECT_EQ(T().Credit, credit + 20 - 5);
}

}  // namespace
}  // namespace quintavo::testing
