// SPDX-License-Identifier: GPL-3.0-or-later
// Every deal of a small deck, held as the advisor says, and every draw after
// it, played through the game's own rules: the points paid, summed exactly,
// must be the engine's figures for each deal and for the whole game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "odds/Odds.h"
#include "rules/Bet.h"
#include "rules/Evaluation.h"
#include "rules/Hand.h"
#include "rules/Magic.h"
#include "tests/support/ScriptedRandom.h"

namespace quintavo::odds {
namespace {

// Calls visit(chosen) for every k-subset of items, in ascending order.
template <typename Visit>
void ForEachSubset(const std::vector<int>& items, int k, Visit&& visit) {
    std::vector<int> chosen;
    const auto step = [&](auto&& self, std::size_t from) -> void {
        if (static_cast<int>(chosen.size()) == k) {
            visit(chosen);
            return;
        }
        for (std::size_t i = from; i < items.size(); ++i) {
            chosen.push_back(items[i]);
            self(self, i + 1);
            chosen.pop_back();
        }
    };
    step(step, 0);
}

std::int64_t Choose(int n, int k) {
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

struct SmallDeck {
    const char* name;
    int magic;
    std::vector<int> ranks;  // 0 ace .. 12 king, each in all four suits, and the jolly
};

// Four ranks and the jolly reach every line but one: straights and flushes
// only through the jolly, Five of a Kind, and the magic bonus on nines; or the
// royal flush, without the bonus.
const SmallDeck kDecks[] = {
    {"NineToQueenMagicNine", 9, {8, 9, 10, 11}},
    {"TenToKingNoBonus", 0, {9, 10, 11, 12}},
};

class PlayEveryDeal : public ::testing::TestWithParam<SmallDeck> {};

TEST_P(PlayEveryDeal, PaysTheEnginesExactFigures) {
    const SmallDeck& c = GetParam();
    std::vector<int> deck;
    for (int suit = 0; suit < 4; ++suit)
        for (const int rank : c.ranks) deck.push_back(suit * 13 + rank + 1);
    deck.push_back(kJolly);
    const int left = static_cast<int>(deck.size()) - kSlots;

    const Analyzer analyzer(deck, GamePays(), c.magic);
    const GameReturn whole = analyzer.WholeGame();

    // The return summed over deals as a whole number: each deal's pay over its
    // draws, scaled by a common multiple of every hold's count of draws.
    std::int64_t scale = 1;
    for (int k = 0; k <= kSlots; ++k) scale = std::lcm(scale, Choose(left, k));

    // Every card the rules take comes from the script: one generator serves all.
    testing::ScriptedRandom random;
    std::int64_t deals = 0, scaledTotal = 0, wrongDeals = 0;
    ForEachSubset(deck, kSlots, [&](const std::vector<int>& dealt) {
        ++deals;
        TableState s;
        s.ChosenMagicNumber = c.magic;
        s.Credit = 1000;
        for (const int card : dealt) random.Script({card});
        DealCards(s, random);
        PrepareDealtHand(s);
        CardSet small;
        for (const int card : deck) small.set(card);
        for (const int card : s.SlotCard) small.reset(card);
        s.UndealtCards = small;

        const unsigned best = analyzer.BestHold(s.SlotCard);
        std::vector<int> unseen;
        for (const int card : deck)
            if (small.test(card)) unseen.push_back(card);
        int discarded = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (best & (1u << slot))
                HoldSlot(s, slot);
            else
                ++discarded;
        }

        std::int64_t draws = 0;
        Points paid = 0;
        ForEachSubset(unseen, discarded, [&](const std::vector<int>& arriving) {
            ++draws;
            TableState t = s;
            // A held slot takes a card too and puts it aside: any card that does not arrive.
            std::vector<int> aside;
            for (const int card : unseen)
                if (std::find(arriving.begin(), arriving.end(), card) == arriving.end()) aside.push_back(card);
            std::size_t nextArriving = 0, nextAside = 0;
            for (int slot = 0; slot < kSlots; ++slot)
                random.Script({t.SlotHeld[slot] ? aside[nextAside++] : arriving[nextArriving++]});
            DrawReplacements(t, random);
            const Evaluation e = EvaluateHand(t);
            ApplyMagicBonus(t);
            if (e.lit) paid += t.PayoutOf(*e.lit);
        });

        const HandOdds odds = analyzer.Analyze(s.SlotCard);
        const HoldOdds& exact = odds.holds[best];
        if (draws != exact.draws || paid != exact.payoutSum) {
            if (wrongDeals++ == 0)
                ADD_FAILURE() << "first deal that disagrees: " << EncodeHand(s.SlotCard) << " held " << best
                              << ": played " << paid << " over " << draws << " draws, engine " << exact.payoutSum
                              << " over " << exact.draws;
        }
        scaledTotal += paid * (scale / draws);
    });

    EXPECT_TRUE(random.ScriptEmpty());
    EXPECT_EQ(wrongDeals, 0);
    EXPECT_EQ(deals, whole.deals);
    // The engine's return in per cent, brought to the same whole number.
    const long double engine = whole.withBonus.returnPercent / 100.0L * static_cast<long double>(deals) *
                               static_cast<long double>(scale);
    EXPECT_EQ(std::llround(engine), scaledTotal);
    EXPECT_LT(std::fabs(static_cast<double>(engine - static_cast<long double>(scaledTotal))), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(SmallDecks, PlayEveryDeal, ::testing::ValuesIn(kDecks),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quintavo::odds
