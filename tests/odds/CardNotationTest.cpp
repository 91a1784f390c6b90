// SPDX-License-Identifier: GPL-3.0-or-later
// The player's notation of cards on the command line.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "odds/CardNotation.h"
#include "rules/Cards.h"

namespace quintavo::odds {
namespace {

// One row of the parse table: the typed text, whether ParseCard may accept the bad jolly, and the
// card number expected, or nullopt where the text must be refused.
struct NotationCase {
    std::string text;
    bool badJolly;
    std::optional<int> card;
};

// Lets gtest name a failing row by its text instead of dumping the struct's bytes.
void PrintTo(const NotationCase& c, std::ostream* os) { *os << c.text; }

class ParseCardTest : public ::testing::TestWithParam<NotationCase> {};

TEST_P(ParseCardTest, ReadsWhatPlayersType) { EXPECT_EQ(ParseCard(GetParam().text, GetParam().badJolly), GetParam().card); }

// The expected numbers put hearts at 1 to 13, diamonds at 14 to 26, clubs at 27 to 39 and spades
// at 40 to 52, with the ace as rank 1: 10♠ is 3 × 13 + 10 = 49. "BJ" is a card only when the flag
// is set.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseCardTest,
    ::testing::Values(NotationCase{"AH", false, 1}, NotationCase{"ah", false, 1}, NotationCase{"KH", false, 13},
                      NotationCase{"2D", false, 15}, NotationCase{"AC", false, 27}, NotationCase{"KS", false, 52},
                      NotationCase{"TS", false, 49}, NotationCase{"10s", false, 49}, NotationCase{"10\u2660", false, 49},
                      NotationCase{"A\u2665", false, 1}, NotationCase{"q\u2666", false, 25},
                      NotationCase{"J\u2663", false, 37}, NotationCase{"J\u2663\uFE0F", false, 37},
                      NotationCase{"W", false, kJolly}, NotationCase{"jk", false, kJolly},
                      NotationCase{"BJ", true, kBadJolly}, NotationCase{"BJ", false, std::nullopt},
                      // Not cards: a rank or suit that does not exist, half a card, extra text.
                      NotationCase{"1S", false, std::nullopt}, NotationCase{"11S", false, std::nullopt},
                      NotationCase{"10", false, std::nullopt}, NotationCase{"A", false, std::nullopt},
                      NotationCase{"AX", false, std::nullopt}, NotationCase{"AHH", false, std::nullopt},
                      NotationCase{"A\u2661", false, std::nullopt}, NotationCase{"A\u2665\u2665", false, std::nullopt},
                      NotationCase{"\uFE0F", false, std::nullopt}, NotationCase{"A\xE2\x99", false, std::nullopt},
                      NotationCase{"", false, std::nullopt}, NotationCase{"WW", false, std::nullopt}));

// Every number from 1 to kBadJolly must print as text that parses back to the same number; the
// flag is true so the bad jolly's own notation is accepted.
TEST(NotationOf, RoundTripsEveryCard) {
    for (int card = 1; card <= kBadJolly; ++card) {
        const std::string text = NotationOf(card);
        EXPECT_EQ(ParseCard(text, true), card) << text;
    }
    EXPECT_EQ(NotationOf(kNoCard), "?");
}

}  // namespace
}  // namespace quintavo::odds
