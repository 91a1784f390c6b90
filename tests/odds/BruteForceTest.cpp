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

TEST(HandCategories, EveryHandOfTheDeckEndsOnTheLineEvaluateHandLights) {
    const HandCategories categories(GameDeck());
    ASSERT_EQ(categories.HandCount(), 2'869'685);
    TableState s;
    std::int64_t index = 0, mismatches = 0;
    auto& c = s.SlotCard;
    // Colex order: the largest card outermost.
    for (c[4] = 5; c[4] <= 53; ++c[4])
        for (c[3] = 4; c[3] < c[4]; ++c[3])
            for (c[2] = 3; c[2] < c[3]; ++c[2])
                for (c[1] = 2; c[1] < c[2]; ++c[1])
                    for (c[0] = 1; c[0] < c[1]; ++c[0]) {
                        const Evaluation e = EvaluateHand(s);
                        const std::uint8_t code = categories.Code(index++);
                        const int line = code & HandCategories::kLineMask;
                        const bool jolly = (code & HandCategories::kJollyBit) != 0;
                        mismatches += line != (e.lit ? Index(*e.lit) : kLineCount) || jolly != (c[4] == kJolly);
                    }
    EXPECT_EQ(index, categories.HandCount());
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace quintavo::odds
