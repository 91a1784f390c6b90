// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "HandText.h"
#include "rules/Evaluation.h"
#include "rules/Jackpot.h"
#include "rules/Magic.h"

namespace quintavo {
namespace {

using testing::HandOf;

// Each call moves one point from Jackpot to Credit and keeps four of a kind lit. The call that
// empties the pool returns true. So a pool of 300 takes exactly 300 calls, and Credit + Jackpot
// stays 350 throughout. The ASSERT_LE stops the loop if it never ends.
TEST(JackpotPayout, PaysEveryPointOneTickEach) {
    TableState s;
    s.Credit = 50;
    s.Jackpot = 300;
    int ticks = 0;
    bool ended = false;
    while (!ended) {
        ended = JackpotPayout(s);
        ++ticks;
        ASSERT_EQ(s.LitLine, Line::FourOfAKind);
        ASSERT_EQ(s.Credit + s.Jackpot, 350);
        ASSERT_LE(ticks, 300);
    }
    EXPECT_EQ(ticks, 300);
    EXPECT_EQ(s.Credit, 350);
    EXPECT_EQ(s.Jackpot, 0);
}

// An empty pool still pays a single point and ends on that first call, and Jackpot stays at 0.
TEST(JackpotPayout, EmptyJackpotStillPaysOnePoint) {
    TableState s;
    s.Credit = 50;
    s.Jackpot = 0;
    EXPECT_TRUE(JackpotPayout(s));
    EXPECT_EQ(s.Credit, 51);
    EXPECT_EQ(s.Jackpot, 0);
    EXPECT_EQ(s.LitLine, Line::FourOfAKind);
}

// JackpotPaid, which the coach counts with, is what the ticks pay.
TEST(JackpotPayout, PaysJackpotPaidOfItsPool) {
    for (const Points pool : {0, 1, 2, 100, 300}) {
        TableState s;
        s.Credit = 50;
        s.Jackpot = pool;
        // The count starts at 1 for the call that ends the loop, so ticks counts every call made.
        // JackpotPaid must match both the credit gained and the number of ticks; per the previous
        // test, pool 0 gives 1.
        int ticks = 1;
        while (!JackpotPayout(s)) ASSERT_LE(++ticks, 1000) << pool;
        EXPECT_EQ(s.Credit - 50, JackpotPaid(pool)) << pool;
        EXPECT_EQ(ticks, JackpotPaid(pool)) << pool;
    }
}

// `unrevealed` marks the slots whose card is still to show. An empty brace list means every card
// is already shown.
struct PoolCase {
    const char* name;
    const char* hand;
    std::array<bool, kSlots> unrevealed;
    Points expected;  // the jackpot 300 as the draw finds it
};

// Going by the cases, a four of a kind among the cards sends the jackpot to 0. Otherwise a jolly
// still to show raises it from 300 to 400, including when it would make five of a kind.
// JackpotAtDraw only returns the figure; s.Jackpot stays 300.
TEST(JackpotAtDraw, PaidOutByADealtFourOfAKindOrGrownByAJollyStillToShow) {
    const PoolCase cases[] = {
        {"nothing pending", "AC BQ EF GP IC", {}, 300},
        {"jolly to show", "AC W EF GP IC", {false, true, true, true, true}, 400},
        {"jolly shown, later cards pending", "AC W EF GP IC", {false, false, true, true, true}, 300},
        {"dealt four of a kind", "HC HQ HF HP BC", {}, 0},
        {"four of a kind with the jolly to show", "HC HQ HF W BC", {false, false, false, true, true}, 0},
        {"five of a kind wins no jackpot", "KC KQ KF KP W", {false, false, false, false, true}, 400},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TableState s;
        s.Jackpot = 300;
        s.SlotCard = HandOf(c.hand);
        EXPECT_EQ(JackpotAtDraw(s, c.unrevealed), c.expected);
        EXPECT_EQ(s.Jackpot, 300);
    }
}

// Numbers 2 to 9 map to these rank letters. So magic 8 counts the M cards, as the
// FullHouseOfThreeEights case relies on.
TEST(Magic, LettersOfTheNumbers) {
    EXPECT_EQ(std::string({MagicLetter(2), MagicLetter(3), MagicLetter(4), MagicLetter(5),
                           MagicLetter(6), MagicLetter(7), MagicLetter(8), MagicLetter(9)}),
              "BEGHILMN");
}

// The one rule the game and the odds engine both multiply by: every line
// doubles per magic card except the Royal Flush (whose ranks are never
// magic in play, so only the rule itself shows the exception).
TEST(Magic, FactorOfALineDoublesPerCardButNeverARoyalFlush) {
    // kMaxMagicCount is included in the loop, and a count of 0 gives factor 1 for every line.
    for (int count = 0; count <= kMaxMagicCount; ++count) {
        EXPECT_EQ(MagicFactor(Line::RoyalFlush, count), 1) << count;
        for (const Line line : {Line::FiveOfAKind, Line::StraightFlush, Line::FullHouse, Line::JacksOrBetter})
            EXPECT_EQ(MagicFactor(line, count), Points{1} << count) << Index(line) << " " << count;
    }
}

// `bet` scales the paytable. `count` and `mark` are the expected MagicCount and MagicMarkFor
// results, and `payout` is the lit line's figure after ApplyMagicBonus.
struct BonusCase {
    const char* name;
    const char* codes;
    int magic;
    Points bet;
    int count;
    int mark;
    Points payout;  // of the lit line after the bonus
};

class MagicBonusTest : public ::testing::TestWithParam<BonusCase> {};

TEST_P(MagicBonusTest, MultipliesLitLineOnce) {
    const BonusCase& c = GetParam();
    TableState s;
    // Every line starts at its paytable multiplier times the bet, so the lit line's result is
    // multiplier * bet * 2^count.
    for (int i = 0; i < kLineCount; ++i) s.LinePayout[i] = kPaytable[i].multiplier * c.bet;
    s.ChosenMagicNumber = c.magic;
    s.SlotCard = HandOf(c.codes);
    const Evaluation e = EvaluateHand(s);
    // The payouts are taken after evaluation but before the bonus, so any change comes from
    // ApplyMagicBonus alone.
    const auto before = s.LinePayout;

    EXPECT_EQ(MagicCount(s), c.count);
    EXPECT_EQ(MagicMarkFor(s.LitLine, MagicCount(s)), c.mark);
    ApplyMagicBonus(s);
    for (int i = 0; i < kLineCount; ++i) {
        if (e.lit && i == Index(*e.lit)) {
            EXPECT_EQ(s.LinePayout[i], c.payout);
        } else {
            EXPECT_EQ(s.LinePayout[i], before[i]) << "only the lit line changes";
        }
    }
}

// Worked numbers: two pairs at bet 2 is 4; one magic card gives 8 and a magic pair gives 16. The
// jolly is not a magic card: HC HQ HF W with magic 5 counts 3, so 40 * 8 = 320. The royal flush
// stays 500 * 2 = 1000 because its ranks have no magic letter.
INSTANTIATE_TEST_SUITE_P(
    Cases, MagicBonusTest,
    ::testing::Values(
        BonusCase{"FullHouseOfThreeEights", "MC MQ MF KC KQ", 8, 3, 3, 3, 240},
        BonusCase{"JollyDoesNotCount", "HC HQ HF W KP", 5, 1, 3, 3, 320},
        BonusCase{"FiveOfAKindOfMagicRank", "NC NQ NF NP W", 9, 1, 4, 4, 17600},
        BonusCase{"LargestFigure", "NC NQ NF NP W", 9, 20, 4, 4, 352000},
        BonusCase{"RoyalFlushNeverMultiplied", "TC JC DC KC AC", 2, 2, 0, 0, 1000},
        BonusCase{"JacksOrBetterMagicKicker", "JC JQ BC EQ HP", 5, 4, 1, 1, 8},
        BonusCase{"TwoPairsMagicPair", "AC AQ HC HQ NP", 5, 2, 2, 2, 16},
        BonusCase{"TwoPairsMagicKicker", "AC AQ HC HQ NP", 9, 2, 1, 1, 8},
        BonusCase{"WinWithoutMagicCard", "AC AQ HC HQ NP", 7, 2, 0, 0, 4},
        BonusCase{"FourOfAKindAndMagicKicker", "KC KQ KF KP BC", 2, 1, 1, 1, 80}),
    [](const auto& info) { return std::string(info.param.name); });

// With no lit line the mark is 0, and the bonus leaves every payout as it was.
TEST(Magic, LosingHandIsLeftAlone) {
    TableState s;
    s.ChosenMagicNumber = 2;
    s.SlotCard = HandOf("BC BQ EF TP NC");
    ASSERT_EQ(EvaluateHand(s).lit, std::nullopt);
    const auto before = s.LinePayout;
    EXPECT_EQ(MagicMarkFor(s.LitLine, MagicCount(s)), 0);
    ApplyMagicBonus(s);
    EXPECT_EQ(s.LinePayout, before);
}

// A count earns a mark only where the line's table lists it. Otherwise the result is 0, as it is
// with no lit line or a count of 0.
TEST(Magic, CountsThatStartNoMark) {
    // Pairs outside the table start nothing even where a count is given.
    EXPECT_EQ(MagicMarkFor(Line::FullHouse, 1), 0);
    EXPECT_EQ(MagicMarkFor(Line::FourOfAKind, 2), 0);
    EXPECT_EQ(MagicMarkFor(Line::JacksOrBetter, 2), 0);
    EXPECT_EQ(MagicMarkFor(Line::RoyalFlush, 1), 0);
    EXPECT_EQ(MagicMarkFor(Line::FiveOfAKind, 1), 1);
    EXPECT_EQ(MagicMarkFor(std::nullopt, 2), 0);
    EXPECT_EQ(MagicMarkFor(Line::TwoPairs, 0), 0);
}

// Bet() reads the same figure as the Jacks or Better payout. Counting that line up drains it to 0
// one point per call, and the call that empties it returns true. So 5 points give four false
// returns and then true, and Credit goes from 10 to 15. RecoverBet restores the stake.
TEST(CountUp, MovesPayoutIntoCreditPointByPoint) {
    TableState s;
    s.Credit = 10;
    s.Bet() = 5;  // "Jacks or Better" at bet 5
    s.PayoutOf(Line::TwoPairs) = 10;
    int ticks = 0;
    while (!CountUpStep(s, Line::JacksOrBetter)) ++ticks;
    EXPECT_EQ(ticks + 1, 5);
    EXPECT_EQ(s.Credit, 15);
    EXPECT_EQ(s.Bet(), 0);
    EXPECT_EQ(s.LitLine, Line::JacksOrBetter);
    RecoverBet(s);
    EXPECT_EQ(s.Bet(), 5) << "the next hand stakes the bet again";
}

// A call on an already empty payout returns true and adds nothing, so a repeated call cannot
// overpay.
TEST(CountUp, WinOfOnePointEndsOnFirstTickAndEmptyPayoutPaysNothing) {
    TableState s;
    s.Credit = 0;
    s.PayoutOf(Line::Flush) = 1;
    EXPECT_TRUE(CountUpStep(s, Line::Flush));
    EXPECT_EQ(s.Credit, 1);
    EXPECT_TRUE(CountUpStep(s, Line::Flush));
    EXPECT_EQ(s.Credit, 1);
    EXPECT_EQ(s.PayoutOf(Line::Flush), 0);
}

// Band 1 is below 100, band 2 is 100 to 299, band 3 is 300 to 699, and band 4 is 700 or more.
TEST(CreditBand, Thresholds) {
    const std::pair<Points, int> cases[] = {{0, 1},   {99, 1},  {100, 2}, {299, 2},
                                            {300, 3}, {699, 3}, {700, 4}, {1000000, 4}};
    for (const auto& [credit, band] : cases) EXPECT_EQ(CreditBand(credit), band) << credit;
}

}  // namespace
}  // namespace quintavo
