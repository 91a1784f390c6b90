// SPDX-License-Identifier: GPL-3.0-or-later
// The return of perfect play over every deal.
#include <gtest/gtest.h>

#include <cstdio>

#include "odds/Odds.h"

namespace quintavo::odds {
namespace {

// 9/6 Jacks or Better at maximum coins, in the game's ten lines: Five of a
// Kind cannot happen without the jolly.
constexpr Pays kNineSixJacks{0, 800, 50, 25, 9, 6, 4, 3, 2, 1};

TEST(GameReturn, NineSixJacksOrBetterReturnsThePublishedFigure) {
    const GameReturn g = Analyzer(FrenchDeck(), kNineSixJacks, 0).WholeGame();
    std::printf("9/6 Jacks or Better: %.8Lf %%\n", g.withoutBonus.returnPercent);
    EXPECT_NEAR(static_cast<double>(g.withoutBonus.returnPercent), 99.5439, 0.0001);
    EXPECT_EQ(g.withBonus.returnPercent, g.withoutBonus.returnPercent);  // no magic number, no bonus
    EXPECT_EQ(g.deals, 2'598'960);
    EXPECT_EQ(g.withoutBonus.probability[Index(Line::FiveOfAKind)], 0.0L);
    long double sum = 0;
    for (const auto share : g.withoutBonus.returnPercentOf) sum += share;
    EXPECT_NEAR(static_cast<double>(sum), static_cast<double>(g.withoutBonus.returnPercent), 1e-9);
}

TEST(GameReturn, SuitClassesGiveExactlyWhatEveryDealGives) {
    // A smaller deck that still has straights at both ends, flushes, the jolly
    // and cards of the magic rank (3).
    std::vector<int> deck;
    for (const int rank : {0, 1, 2, 3, 4, 9, 10, 11, 12})
        for (int suit = 0; suit < 4; ++suit) deck.push_back(suit * 13 + rank + 1);
    deck.push_back(kJolly);
    const Analyzer analyzer(deck, GamePays(), 3);
    const GameReturn classes = analyzer.WholeGame(Enumeration::SuitClasses);
    const GameReturn every = analyzer.WholeGame(Enumeration::EveryDeal);
    EXPECT_EQ(every.classes, every.deals);
    EXPECT_LT(classes.classes * 10, classes.deals);
    for (const auto pair : {&GameReturn::withBonus, &GameReturn::withoutBonus}) {
        const LineTable& a = classes.*pair;
        const LineTable& b = every.*pair;
        EXPECT_EQ(a.returnPercent, b.returnPercent);
        EXPECT_EQ(a.probability, b.probability);
        EXPECT_EQ(a.returnPercentOf, b.returnPercentOf);
    }
    EXPECT_GT(classes.withBonus.returnPercent, classes.withoutBonus.returnPercent);
}

TEST(GameReturn, ADeckMissingSomeSuitsIsCountedDealByDeal) {
    std::vector<int> deck;
    for (int card = 1; card <= 26; ++card) deck.push_back(card);  // hearts and diamonds only
    deck.push_back(kJolly);
    const GameReturn g = Analyzer(deck, GamePays(), 5).WholeGame();
    EXPECT_EQ(g.classes, g.deals);
    long double probability = 0;
    for (const auto p : g.withBonus.probability) probability += p;
    EXPECT_GT(probability, 0.0L);
    EXPECT_LT(probability, 1.0L);
}

TEST(GameReturn, TheGameWithAndWithoutItsMagicBonus) {
    const GameReturn g = Analyzer(GameDeck(), GamePays(), 7).WholeGame();
    std::printf("magic 7: %.8Lf %% with the bonus, %.8Lf %% without\n", g.withBonus.returnPercent,
                g.withoutBonus.returnPercent);
    EXPECT_EQ(g.deals, 2'869'685);
    // The bonus only ever adds, and perfect play with it can only gain more.
    EXPECT_GT(g.withBonus.returnPercent, g.withoutBonus.returnPercent);
    // The same game without the bonus, whatever the number chosen.
    const GameReturn plain = Analyzer(GameDeck(), GamePays(), 0).WholeGame();
    EXPECT_EQ(plain.withBonus.returnPercent, plain.withoutBonus.returnPercent);
    EXPECT_EQ(plain.withoutBonus.returnPercent, g.withoutBonus.returnPercent);
    EXPECT_EQ(plain.withoutBonus.probability, g.withoutBonus.probability);
}

}  // namespace
}  // namespace quintavo::odds
