// SPDX-License-Identifier: GPL-3.0-or-later
// Every hold of a few dealt hands against a plain count of every draw, each
// draw played through the game's own rules: the reveal that feeds the
// jackpot, EvaluateHand, ApplyMagicBonus and the jackpot pay-out.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "odds/Odds.h"
#include "rules/Evaluation.h"
#include "rules/Hand.h"
#include "rules/Jackpot.h"
#include "rules/Magic.h"
#include "tests/rules/HandText.h"

namespace quintavo::odds {
namespace {

struct Counted {
    std::int64_t draws = 0;
    std::array<std::int64_t, kLineCount> lines{};
    Points payoutSum = 0;
};

Counted CountEveryDraw(const Hand& hand, unsigned held, int magic, const Stake& stake) {
    std::vector<int> unseen;
    for (int card = 1; card <= kDeckSize; ++card)
        if (std::find(hand.begin(), hand.end(), card) == hand.end()) unseen.push_back(card);
    std::vector<int> changed;
    for (int slot = 0; slot < kSlots; ++slot)
        if (!(held & (1u << slot))) changed.push_back(slot);
    const int k = static_cast<int>(changed.size());
    const int n = static_cast<int>(unseen.size());

    Counted out;
    TableState s;
    s.ChosenMagicNumber = magic;
    std::vector<int> pick(k);
    for (int i = 0; i < k; ++i) pick[i] = i;
    for (;;) {
        s.SlotCard = hand;
        for (int slot = 0; slot < kSlots; ++slot) s.SlotHeld[slot] = (held >> slot) & 1u;
        for (int i = 0; i < k; ++i) s.SlotCard[changed[i]] = unseen[pick[i]];
        for (int line = 0; line < kLineCount; ++line) s.LinePayout[line] = kPaytable[line].multiplier * stake.bet;
        s.Jackpot = stake.jackpot.value_or(0);
        s.Credit = 0;
        for (int slot = 0; slot < kSlots; ++slot) RevealSlot(s, slot, Reveal::AfterDraw);
        const Evaluation e = EvaluateHand(s);
        ApplyMagicBonus(s);
        ++out.draws;
        if (e.lit) {
            ++out.lines[Index(*e.lit)];
            out.payoutSum += s.PayoutOf(*e.lit);
        }
        if (stake.jackpot && e.startsJackpot) {
            while (!JackpotPayout(s)) {
            }
            out.payoutSum += s.Credit;
        }
        // Next set of k of the unseen cards.
        int i = k - 1;
        while (i >= 0 && pick[i] == n - k + i) --i;
        if (i < 0) break;
        ++pick[i];
        for (int j = i + 1; j < k; ++j) pick[j] = pick[j - 1] + 1;
    }
    return out;
}

struct Case {
    const char* name;
    const char* hand;
    int magic;
    Stake stake;
};

class BruteForce : public ::testing::TestWithParam<Case> {};

TEST_P(BruteForce, EveryHoldMatchesACountOfEveryDraw) {
    const Case& c = GetParam();
    const Hand hand = testing::HandOf(c.hand);
    const Analyzer analyzer(GameDeck(), GamePays(), c.magic);
    const HandOdds odds = analyzer.Analyze(hand, c.stake);
    for (unsigned held = 0; held < kHolds; ++held) {
        SCOPED_TRACE("held mask " + std::to_string(held));
        const Counted expected = CountEveryDraw(hand, held, c.magic, c.stake);
        const HoldOdds& h = odds.holds[held];
        EXPECT_EQ(h.held, held);
        EXPECT_EQ(h.draws, expected.draws);
        EXPECT_EQ(h.lineDraws, expected.lines);
        EXPECT_EQ(h.payoutSum, expected.payoutSum);
    }
    for (unsigned held = 0; held < kHolds; ++held)
        EXPECT_FALSE(BetterHold(odds.holds[held], odds.holds[odds.best])) << "mask " << held << " beats the best";
}

INSTANTIATE_TEST_SUITE_P(
    Hands, BruteForce,
    ::testing::Values(
        // the jolly, magic 7 among the cards, a jackpot that a drawn jolly would not feed (held)
        Case{"Jolly", "AC JP W LC NP", 7, {2, Points{300}}},
        // four of a kind dealt, jackpot empty: a Four of a Kind pays one point from it
        Case{"FourOfAKindDealt", "HC HQ HF HP KC", 5, {1, Points{0}}},
        // a pair of the magic rank, the jackpot not counted
        Case{"MagicPair", "BC BQ TF JP DC", 2, {5, std::nullopt}},
        // nothing at all; a drawn jolly feeds the pool before a Four of a Kind takes it
        Case{"Nothing", "BC EQ HF LP NC", 9, {1, Points{1000}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(HoldOrder, EqualHoldsFallToTheOneKeepingMoreCardsThenToTheLowerMask) {
    // Swapping hearts and diamonds maps this hand onto itself, 2H onto 2D.
    const Hand hand = testing::HandOf("BC BQ LF NP JF");
    const HandOdds odds = Analyzer(GameDeck(), GamePays(), 4).Analyze(hand);
    ASSERT_EQ(odds.holds[0b00001].payoutSum, odds.holds[0b00010].payoutSum);
    const std::vector<unsigned> ranked = odds.Ranked();
    const auto at = [&](unsigned mask) { return std::find(ranked.begin(), ranked.end(), mask) - ranked.begin(); };
    EXPECT_LT(at(0b00001), at(0b00010));
    for (std::size_t i = 1; i < ranked.size(); ++i)
        EXPECT_FALSE(BetterHold(odds.holds[ranked[i]], odds.holds[ranked[i - 1]]));
    EXPECT_EQ(ranked.front(), odds.best);

    // With every pay at 0 all holds tie: keeping all five wins.
    const Pays nothing{};
    const HandOdds flat = Analyzer(GameDeck(), nothing, 0).Analyze(hand);
    EXPECT_EQ(flat.best, 0b11111u);
}

TEST(AnalyzerInput, RejectsWhatIsNoHandOfTheDeck) {
    const Analyzer analyzer(FrenchDeck(), GamePays(), 3);
    EXPECT_THROW(analyzer.Analyze({1, 2, 3, 4, kJolly}), std::invalid_argument);  // no jolly in this deck
    EXPECT_THROW(analyzer.Analyze({1, 2, 3, 4, 4}), std::invalid_argument);
    EXPECT_THROW(analyzer.Analyze({0, 2, 3, 4, 5}), std::invalid_argument);
    EXPECT_THROW(analyzer.Analyze({1, 2, 3, 4, 5}, Stake{0, std::nullopt}), std::invalid_argument);
    EXPECT_THROW(analyzer.Analyze({1, 2, 3, 4, 5}, Stake{1, Points{-1}}), std::invalid_argument);
    EXPECT_THROW(Analyzer(FrenchDeck(), GamePays(), 10), std::invalid_argument);
    EXPECT_THROW(HandCategories(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}), std::invalid_argument);
    EXPECT_THROW(HandCategories(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9}), std::invalid_argument);
    EXPECT_THROW(HandCategories(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 54}), std::invalid_argument);
}

// The categories read a hand's line from its ranks and whether its suited
// cards share one suit; every hand of each deck, partial ones included,
// against the rules' own evaluation.
struct DeckCase {
    const char* name;
    std::vector<int> deck;
};

class EveryHand : public ::testing::TestWithParam<DeckCase> {};

TEST_P(EveryHand, EndsOnTheLineEvaluateHandLights) {
    const std::vector<int>& deck = GetParam().deck;
    const HandCategories categories(deck);
    const int n = static_cast<int>(deck.size());
    const auto choose5 = [](std::int64_t m) { return m * (m - 1) * (m - 2) * (m - 3) * (m - 4) / 120; };
    ASSERT_EQ(categories.HandCount(), choose5(n));
    TableState s;
    std::int64_t index = 0, mismatches = 0;
    int p[kSlots];
    // Colex order: the largest card outermost.
    for (p[4] = 4; p[4] < n; ++p[4])
        for (p[3] = 3; p[3] < p[4]; ++p[3])
            for (p[2] = 2; p[2] < p[3]; ++p[2])
                for (p[1] = 1; p[1] < p[2]; ++p[1])
                    for (p[0] = 0; p[0] < p[1]; ++p[0]) {
                        for (int i = 0; i < kSlots; ++i) s.SlotCard[i] = categories.Deck()[p[i]];
                        const Evaluation e = EvaluateHand(s);
                        const std::uint8_t code = categories.Code(index++);
                        const int line = code & HandCategories::kLineMask;
                        const bool jolly = (code & HandCategories::kJollyBit) != 0;
                        mismatches +=
                            line != (e.lit ? Index(*e.lit) : kLineCount) || jolly != (s.SlotCard[4] == kJolly);
                    }
    EXPECT_EQ(index, categories.HandCount());
    EXPECT_EQ(mismatches, 0);
}

// Hearts 10 to ace and the jolly, spades 9 to king, tens and aces of every
// suit, the low cards of two suits: flushes with and without the jolly, four
// of a kind, straights with the ace high and low, in a deck given out of order.
std::vector<int> MixedDeck() {
    std::vector<int> deck{kJolly};
    for (int card : {10, 11, 12, 13, 1, 48, 49, 50, 51, 52, 23, 36, 14, 27, 40, 2, 3, 4, 5, 15, 16, 17, 18})
        deck.push_back(card);
    return deck;
}

INSTANTIATE_TEST_SUITE_P(Decks, EveryHand,
                         ::testing::Values(DeckCase{"Game", GameDeck()}, DeckCase{"French", FrenchDeck()},
                                           DeckCase{"Mixed", MixedDeck()}),
                         [](const ::testing::TestParamInfo<DeckCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quintavo::odds
