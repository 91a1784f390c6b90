// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rules/Bet.h"
#include "rules/Hand.h"
#include "tests/support/ScriptedRandom.h"

namespace quintavo {
namespace {

using testing::ScriptedRandom;

// Card numbers run 1..52 in four runs of thirteen, with kJolly as the extra card; all codes from 1
// to kDeckSize differ, 53 of them.
TEST(Cards, CodesAndPictures) {
    EXPECT_EQ(CardCode(1), "AC");
    EXPECT_EQ(CardCode(13), "KC");
    EXPECT_EQ(CardCode(25), "DQ");
    EXPECT_EQ(CardCode(36), "TF");
    EXPECT_EQ(CardCode(49), "TP");
    EXPECT_EQ(CardCode(52), "KP");
    EXPECT_EQ(CardCode(kJolly), "W");

    std::set<std::string_view> codes;
    for (int n = 1; n <= kDeckSize; ++n) codes.insert(CardCode(n));
    EXPECT_EQ(codes.size(), 53u);

    // Pictures are "Image" plus the card number, and three special names cover the jolly, the bad
    // jolly and the empty slot.
    EXPECT_EQ(PictureOf(1), "Image1");
    EXPECT_EQ(PictureOf(52), "Image52");
    EXPECT_EQ(PictureOf(kJolly), "JOLLY");
    EXPECT_EQ(PictureOf(kBadJolly), "JOLLYBAD");
    EXPECT_EQ(PictureOf(kNoCard), "BASE");
}

// Screen readers say the card a picture shows: the names must follow the
// card numbering (hearts, diamonds, clubs, spades, each ace to king).
TEST(Cards, NamesAndThePictureBackToItsCard) {
    // In words for a screen reader, in signs for the coach's short texts.
    const struct {
        int card;
        const char* words;
        const char* signs;
    } cases[] = {
        {1, "ace of hearts", "A\u2665"},      {13, "king of hearts", "K\u2665"},
        {25, "queen of diamonds", "Q\u2666"}, {36, "ten of clubs", "10\u2663"},
        {40, "ace of spades", "A\u2660"},     {52, "king of spades", "K\u2660"},
        {kJolly, "jolly", "W"},               {kBadJolly, "bad jolly", "BJ"},
        {kNoCard, "", ""},                    {55, "", ""},
    };
    // kNoCard and an out-of-range number such as 55 both give empty words and empty signs.
    for (const auto& c : cases) {
        EXPECT_EQ(CardInWords(c.card), c.words) << c.card;
        EXPECT_EQ(CardInSigns(c.card), c.signs) << c.card;
    }

    // Each card from 1 to kBadJolly must come back from its picture name, and every name and sign
    // must be distinct: 54 of each.
    std::set<std::string> names, signs;
    for (int n = 1; n <= kBadJolly; ++n) {
        EXPECT_EQ(CardOfPicture(PictureOf(n)), n) << n;
        names.insert(CardInWords(n));
        signs.insert(CardInSigns(n));
    }
    EXPECT_EQ(names.size(), 54u);
    EXPECT_EQ(signs.size(), 54u);
    // Names without a card map to kNoCard: an out-of-range number, a leading zero, a missing
    // number, trailing characters, and unrelated or empty text.
    for (std::string_view other : {"BASE", "Image0", "Image53", "Image07", "Image", "Image1x", "TAKE", ""})
        EXPECT_EQ(CardOfPicture(other), kNoCard) << other;
}

// FullSet(5) holds cards 1..5 but never bit 0. TakeCard keeps drawing until it gets a number still
// in the set, then removes it.
TEST(Cards, TakeCardRejectsTakenNumbersAndStopsWhenEmpty) {
    CardSet set = FullSet(5);
    EXPECT_EQ(set.count(), 5u);
    EXPECT_FALSE(set.test(0));
    ScriptedRandom random;
    random.Script({3, 3, 3, 5});
    EXPECT_EQ(TakeCard(set, random, 5), 3);
    // After 3 has been taken, the two further draws of 3 are thrown away, so 5 is the next card
    // and the script is used up exactly.
    EXPECT_EQ(TakeCard(set, random, 5), 5) << "3 is gone, so the draws of 3 are rejected";
    EXPECT_TRUE(random.ScriptEmpty());

    CardSet empty;
    EXPECT_EQ(TakeCard(empty, random, 53), kNoCard);
    // Card 54 lies beyond the limit of 53, so no draw can reach it; TakeCard must still return
    // kNoCard instead of drawing forever.
    CardSet outOfReach;
    outOfReach.set(54);
    EXPECT_EQ(TakeCard(outOfReach, random, 53), kNoCard) << "must not loop forever";
}

TableState Table(Points credit, Points bet) {
    TableState s;
    s.Credit = credit;
    for (int i = 0; i < kLineCount; ++i) s.LinePayout[i] = kPaytable[i].multiplier * bet;
    return s;
}

// A full deal is DealCards followed by PrepareDealtHand, the pair the tests below expect to run in
// that order.
void Deal(TableState& s, RandomSource& random) {
    DealCards(s, random);
    PrepareDealtHand(s);
}

// The second 1 in the script is a repeat and is skipped, so five cards fill the slots in draw
// order and 48 stay undealt. The deal reseeds once, clears the holds and the lit line, debits the
// bet of 2 (100 gives 98), locks the bet, unlocks the cards and captions every slot CHANGE.
TEST(Deal, TakesScriptedCardsIntoSlotsInOrder) {
    TableState s = Table(100, 2);
    s.SlotHeld = {true, false, true, false, true};
    s.LitLine = Line::TwoPairs;
    ScriptedRandom random;
    random.Script({1, 25, 1, 53, 36, 49});
    Deal(s, random);

    EXPECT_EQ(s.SlotCard, (std::array<int, kSlots>{1, 25, 53, 36, 49}));
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(s.UndealtCards.count(), 48u);
    for (int card : s.SlotCard) EXPECT_FALSE(s.UndealtCards.test(card));
    EXPECT_EQ(s.SlotHeld, (std::array<bool, kSlots>{}));
    EXPECT_EQ(s.Credit, 98);
    EXPECT_EQ(s.Bet(), 2);
    EXPECT_FALSE(s.LitLine.has_value());
    EXPECT_FALSE(s.BetEnabled);
    EXPECT_TRUE(s.CardsEnabled);
    for (SlotWord w : s.SlotCaption) EXPECT_EQ(w, SlotWord::Change);
}

// twoPairs below 0 leaves the "Two Pairs" figure at 2 x bet; stakedBet and creditAfter are what
// the deal must end with.
struct DealBetCase {
    const char* name;
    Points credit;
    Points bet;
    Points twoPairs;  // payout of "Two Pairs" when it differs from 2 x bet
    Points stakedBet;
    Points creditAfter;
};

class DealBetTest : public ::testing::TestWithParam<DealBetCase> {};

TEST_P(DealBetTest, StakesAndRecomputesColumn) {
    const DealBetCase& c = GetParam();
    TableState s = Table(c.credit, c.bet);
    if (c.twoPairs >= 0) s.PayoutOf(Line::TwoPairs) = c.twoPairs;
    ScriptedRandom random;
    Deal(s, random);
    EXPECT_EQ(s.Credit, c.creditAfter);
    EXPECT_EQ(s.Bet(), c.stakedBet);
    for (int i = 0; i < kLineCount; ++i) {
        EXPECT_EQ(s.LinePayout[i], kPaytable[i].multiplier * c.stakedBet) << kPaytable[i].caption;
    }
}

// A bet above the credit stakes the whole credit (credit 3, bet 5 stakes 3). A bet read as 0 is
// recovered from Two Pairs (10 / 2 = 5, so 40 becomes 35). With no credit, the bet of 1 is still
// debited, leaving -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DealBetTest,
    ::testing::Values(DealBetCase{"Plain", 100, 5, -1, 5, 95},
                      DealBetCase{"BetAboveCreditStakesCredit", 3, 5, -1, 3, 0},
                      DealBetCase{"WholeCredit", 7, 7, -1, 7, 0},
                      // A "Jacks or Better" win at bet 5 counted out: the bet reads 0.
                      DealBetCase{"DrainedJacksOrBetter", 40, 0, 10, 5, 35},
                      // Asked for with no credit: the recovered bet still comes off.
                      DealBetCase{"NoCredit", 0, 1, -1, 1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// A bet of 5 on credit 3 is cut to 3, so the column is three times the base figures, for example
// 1100 x 3 = 3300.
TEST(Deal, CreditThreeBetFiveShowsColumnOfThree) {
    TableState s = Table(3, 5);
    ScriptedRandom random;
    Deal(s, random);
    EXPECT_EQ(s.LinePayout, (std::array<Points, kLineCount>{3300, 1500, 300, 120, 30, 21, 15, 9, 6, 3}));
    EXPECT_EQ(s.Credit, 0);
}

// Each draw test starts from a bet-1 deal of cards 1 to 5 into slots 0 to 4.
class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        random.Script({1, 2, 3, 4, 5});
        Deal(s, random);
    }
    TableState s = Table(100, 1);
    ScriptedRandom random;
};

// One card is drawn for every slot, in slot order. Held slots 1 and 3 keep 2 and 4, and the 11 and
// 13 drawn for them are discarded. That takes five more cards from the deck: 48 - 5 = 43.
TEST_F(DrawTest, HeldSlotsKeepCardsAndTheirDrawnCardsArePutAside) {
    ToggleSlot(s, 1);
    ToggleSlot(s, 3);
    random.Script({10, 11, 12, 13, 14});
    DrawReplacements(s, random);
    EXPECT_EQ(s.SlotCard, (std::array<int, kSlots>{10, 2, 12, 4, 14}));
    EXPECT_FALSE(s.UndealtCards.test(11)) << "the card taken for a held slot does not return";
    EXPECT_FALSE(s.UndealtCards.test(13));
    EXPECT_EQ(s.UndealtCards.count(), 43u);
}

// Cards 1 to 5 are already out, so their draws are rejected and the replacements are 6 to 10.
TEST_F(DrawTest, NoHoldsReplacesAllFromTheRemainingDeck) {
    random.Script({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    DrawReplacements(s, random);
    EXPECT_EQ(s.SlotCard, (std::array<int, kSlots>{6, 7, 8, 9, 10}));
}

// With every slot held the hand is unchanged, yet five cards still leave the deck (43 undealt).
TEST_F(DrawTest, FiveHoldsTakeFiveCardsAndPlaceNone) {
    for (int slot = 0; slot < kSlots; ++slot) ToggleSlot(s, slot);
    DrawReplacements(s, random);
    EXPECT_EQ(s.SlotCard, (std::array<int, kSlots>{1, 2, 3, 4, 5}));
    EXPECT_EQ(s.UndealtCards.count(), 43u);
}

// ToggleSlot flips the caption between CHANGE and HOLD and sets the hold flag to match, so two
// toggles restore both.
TEST(ToggleSlot, FlipsCaptionAndHoldTogether) {
    TableState s;
    s.SlotCaption.fill(SlotWord::Change);
    ToggleSlot(s, 2);
    EXPECT_EQ(s.SlotCaption[2], SlotWord::Hold);
    EXPECT_TRUE(s.SlotHeld[2]);
    ToggleSlot(s, 2);
    EXPECT_EQ(s.SlotCaption[2], SlotWord::Change);
    EXPECT_FALSE(s.SlotHeld[2]);
    EXPECT_EQ(s.SlotHeld, (std::array<bool, kSlots>{}));
    EXPECT_EQ(CaptionText(SlotWord::Hold), "HOLD");
    EXPECT_EQ(CaptionText(SlotWord::Change), "CHANGE");
    EXPECT_EQ(CaptionText(SlotWord::Draw), "DRAW");
}

// The jolly dealt into slot 0 raises the jackpot by 100 at this bet of 1 when it is revealed after
// the deal. A held slot is not revealed again after the draw, so the jackpot stays at 100.
TEST(Reveal, JollyFeedsJackpotOncePerHand) {
    TableState s = Table(100, 1);
    ScriptedRandom random;
    random.Script({53, 2, 3, 4, 5});
    Deal(s, random);
    ToggleSlot(s, 0);  // held before its reveal came: still shown and counted
    for (int slot = 0; slot < kSlots; ++slot) EXPECT_TRUE(RevealSlot(s, slot, Reveal::AfterDeal));
    EXPECT_EQ(s.Jackpot, 100);

    DrawReplacements(s, random);
    EXPECT_FALSE(RevealSlot(s, 0, Reveal::AfterDraw)) << "held jolly is left alone";
    for (int slot = 1; slot < kSlots; ++slot) EXPECT_TRUE(RevealSlot(s, slot, Reveal::AfterDraw));
    EXPECT_EQ(s.Jackpot, 100);
}

// Here the jolly arrives as the replacement for slot 1; revealing it after the draw adds 100 to
// the jackpot, taking 250 to 350.
TEST(Reveal, JollyDrawnAsReplacementFeedsJackpot) {
    TableState s = Table(100, 1);
    s.Jackpot = 250;
    ScriptedRandom random;
    random.Script({1, 2, 3, 4, 5});
    Deal(s, random);
    ToggleSlot(s, 0);
    random.Script({6, 53, 7, 8, 9});
    DrawReplacements(s, random);
    EXPECT_EQ(s.SlotCard[1], kJolly);
    for (int slot = 0; slot < kSlots; ++slot) RevealSlot(s, slot, Reveal::AfterDraw);
    EXPECT_EQ(s.Jackpot, 350);
}

}  // namespace
}  // namespace quintavo
