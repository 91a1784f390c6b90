// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>

#include "HandText.h"
#include "rules/Evaluation.h"

namespace quintavo {
namespace {

using testing::HandOf;

// Sets bit Index(l) for each listed line, so repeating a line changes nothing and an empty list
// gives 0. For example, lines with indices 3 and 5 give 0b101000, which is 40.
LineSet SetOf(std::initializer_list<Line> lines) {
    LineSet set = 0;
    for (Line l : lines) set |= static_cast<LineSet>(1u << Index(l));
    return set;
}

// One hand as five space-separated codes, the full set of lines MarkLines must mark for it, and
// the single line that must light (nullopt when the hand loses).
struct EvalCase {
    const char* codes;
    LineSet holds;           // every test that holds
    std::optional<Line> lit;
};

// gtest prints a failing parameter with this, so a report shows the quoted hand instead of raw
// bytes.
void PrintTo(const EvalCase& c, std::ostream* os) { *os << '"' << c.codes << '"'; }

// Test names come from the codes with spaces turned into underscores, e.g. "TC TQ BC EQ HP"
// becomes "TC_TQ_BC_EQ_HP". So every case needs a distinct codes string.
std::string NameOf(const ::testing::TestParamInfo<EvalCase>& info) {
    std::string name = info.param.codes;
    for (char& ch : name) {
        if (ch == ' ') ch = '_';
    }
    return name;
}

class EvaluateHandTest : public ::testing::TestWithParam<EvalCase> {};

TEST_P(EvaluateHandTest, MarksAndLightsTopLine) {
    const EvalCase& c = GetParam();
    TableState s;
    s.SlotCard = HandOf(c.codes);
    // A hold pattern is set before evaluating, so the last check can prove EvaluateHand leaves it
    // as it was.
    s.SlotHeld = {true, false, true, false, false};
    const Evaluation e = EvaluateHand(s);

    // EvaluateHand must write the hand back as the same code text. Marking from that text's letter
    // counts must give the expected set.
    EXPECT_EQ(s.HandCodes, c.codes);
    EXPECT_EQ(MarkLines(CountLetters(s.HandCodes)), c.holds);
    EXPECT_EQ(s.LitLine, c.lit);
    // The lit line must agree in three places: the state, the returned Evaluation and TopLineOf on
    // the raw cards.
    EXPECT_EQ(e.lit, c.lit);
    EXPECT_EQ(TopLineOf(s.SlotCard), c.lit);
    // Only four of a kind starts the jackpot; five of a kind, though higher, does not.
    EXPECT_EQ(e.startsJackpot, c.lit == Line::FourOfAKind);
    EXPECT_EQ(s.SlotHeld, (std::array<bool, kSlots>{true, false, true, false, false}))
        << "the evaluation leaves the holds alone";
}

using L = Line;
// The marked sets include every lower line a hand also meets. For example, AC AQ HC HQ with the
// jolly W makes a full house and also marks three of a kind, two pairs and jacks or better, while
// the full house alone lights.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, EvaluateHandTest,
    ::testing::Values(
        EvalCase{"TC TQ BC EQ HP", 0, std::nullopt},
        EvalCase{"JC JQ BC EQ HP", SetOf({L::JacksOrBetter}), L::JacksOrBetter},
        EvalCase{"AC W EQ GF NP", SetOf({L::JacksOrBetter}), L::JacksOrBetter},
        EvalCase{"BC W HQ LF NP", 0, std::nullopt},
        EvalCase{"AC AQ W GF NP", SetOf({L::ThreeOfAKind, L::JacksOrBetter}), L::ThreeOfAKind},
        EvalCase{"AC AQ HC HQ NP", SetOf({L::TwoPairs, L::JacksOrBetter}), L::TwoPairs},
        EvalCase{"AC AQ HC HQ W",
                 SetOf({L::FullHouse, L::ThreeOfAKind, L::TwoPairs, L::JacksOrBetter}), L::FullHouse},
        EvalCase{"HC HQ HF W NP", SetOf({L::FourOfAKind, L::ThreeOfAKind}), L::FourOfAKind},
        EvalCase{"AC EC LC NC W", SetOf({L::Flush, L::JacksOrBetter}), L::Flush},
        EvalCase{"AC EF GP HC W", SetOf({L::Straight, L::JacksOrBetter}), L::Straight},
        EvalCase{"JC DQ KF AP BC", 0, std::nullopt},
        EvalCase{"HC IC LC MC NC", SetOf({L::StraightFlush, L::Flush, L::Straight}), L::StraightFlush},
        EvalCase{"TC JC DC KC W",
                 SetOf({L::RoyalFlush, L::StraightFlush, L::Flush, L::Straight, L::JacksOrBetter}),
                 L::RoyalFlush},
        EvalCase{"KC KQ KF KP W", SetOf({L::FiveOfAKind, L::FourOfAKind}), L::FiveOfAKind},
        EvalCase{"KC KQ KF HC HQ", SetOf({L::FullHouse, L::ThreeOfAKind}), L::FullHouse}),
    NameOf);

// Marking and lighting at the borders: exact pair counts, the jolly's place in a straight, the ace
// as low or high, and which line lights when several are marked.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, EvaluateHandTest,
    ::testing::Values(
        // Pairs count exactly two: three aces are not "Jacks or Better".
        EvalCase{"AC AQ AF BC HP", SetOf({L::ThreeOfAKind}), L::ThreeOfAKind},
        EvalCase{"NC NQ BC EQ HP", 0, std::nullopt},
        // The jolly completes a straight at either end or inside.
        EvalCase{"BC EQ GF HP W", SetOf({L::Straight}), L::Straight},
        EvalCase{"W EQ GF HP IC", SetOf({L::Straight}), L::Straight},
        EvalCase{"TC JQ W KP AC", SetOf({L::Straight, L::JacksOrBetter}), L::Straight},
        // The ace is low or high, never both.
        EvalCase{"AC BQ EF GP HC", SetOf({L::Straight}), L::Straight},
        EvalCase{"TC JQ DF KP AC", SetOf({L::Straight}), L::Straight},
        EvalCase{"DC KQ W AP BC", SetOf({L::JacksOrBetter}), L::JacksOrBetter},
        // Ace-low straight flush is no royal flush.
        EvalCase{"AP BP EP GP HP", SetOf({L::StraightFlush, L::Flush, L::Straight}), L::StraightFlush},
        EvalCase{"AP BP W GP HP", SetOf({L::StraightFlush, L::Flush, L::Straight, L::JacksOrBetter}),
                 L::StraightFlush},
        EvalCase{"TF JF DF KF AF",
                 SetOf({L::RoyalFlush, L::StraightFlush, L::Flush, L::Straight}), L::RoyalFlush},
        EvalCase{"W JF DF KF AF",
                 SetOf({L::RoyalFlush, L::StraightFlush, L::Flush, L::Straight, L::JacksOrBetter}),
                 L::RoyalFlush},
        EvalCase{"BQ EQ LQ MQ W", SetOf({L::Flush}), L::Flush},
        EvalCase{"KC KQ KF KP BC", SetOf({L::FourOfAKind}), L::FourOfAKind},
        EvalCase{"BC BQ BF W AP", SetOf({L::FourOfAKind, L::ThreeOfAKind, L::JacksOrBetter}),
                 L::FourOfAKind},
        EvalCase{"BC BQ W AP AC",
                 SetOf({L::FullHouse, L::ThreeOfAKind, L::TwoPairs, L::JacksOrBetter}), L::FullHouse}),
    NameOf);

// Codes are joined by single spaces, and the jolly's code is one letter. Five two-letter codes
// give 5*2 + 4 spaces = 14 characters, so cards 1 to 5 include no jolly.
TEST(Evaluation, HandCodesOfAHandWithTheJolly) {
    EXPECT_EQ(EncodeHand({1, 25, 53, 36, 49}), "AC DQ W TF TP");
    EXPECT_EQ(EncodeHand({1, 2, 3, 4, 5}).size(), 14u);
}

// Only capitals are counted: A C D Q W T F T P Z make 10, with T twice. The lowercase letters,
// '-', '?' and spaces add nothing.
TEST(Evaluation, CountLettersCountsCapitalsOnly) {
    const LetterCounts n = CountLetters("AC DQ W TF TP ac-?Z");
    EXPECT_EQ(CountOf(n, 'T'), 2);
    EXPECT_EQ(CountOf(n, 'W'), 1);
    EXPECT_EQ(CountOf(n, 'P'), 1);
    EXPECT_EQ(CountOf(n, 'Z'), 1);
    int total = 0;
    for (int c : n) total += c;
    EXPECT_EQ(total, 10);
}

// The highest line in the set wins whatever else is marked, and an empty set lights nothing.
TEST(Evaluation, KeepTopLinePicksHighest) {
    EXPECT_EQ(KeepTopLine(0), std::nullopt);
    EXPECT_EQ(KeepTopLine(SetOf({Line::JacksOrBetter, Line::Flush, Line::TwoPairs})), Line::Flush);
    EXPECT_EQ(KeepTopLine(SetOf({Line::FiveOfAKind, Line::FourOfAKind})), Line::FiveOfAKind);
}

// A losing hand clears a line left lit by an earlier hand instead of keeping it.
TEST(Evaluation, LosingHandUnlightsAnEarlierLine) {
    TableState s;
    s.LitLine = Line::Straight;
    s.SlotCard = HandOf("TC TQ BC EQ HP");
    const Evaluation e = EvaluateHand(s);
    EXPECT_FALSE(s.LitLine.has_value());
    EXPECT_FALSE(e.startsJackpot);
}

}  // namespace
}  // namespace quintavo
