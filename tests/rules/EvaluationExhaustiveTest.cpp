// SPDX-License-Identifier: GPL-3.0-or-later
// Every five-card hand of the 53-card deck, evaluated by the letter counts of
// the game and by an evaluator of its own here that knows nothing of letters:
// ordinary poker ranking, the jolly tried as each of the 52 cards in turn.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "rules/Evaluation.h"
#include "rules/Magic.h"

namespace quintavo {
namespace {

constexpr int kNone = kLineCount;  // "no line" as an index after the ten lines
constexpr int kAce = 0, kTen = 9, kJack = 10, kQueen = 11, kKing = 12;

// ranks 0..12 (ace first), suits 0..3; a lower result is a better line.
int PokerLine(const int (&rank)[5], const int (&suit)[5]) {
    int count[13] = {};
    unsigned mask = 0;
    for (int i = 0; i < 5; ++i) {
        ++count[rank[i]];
        mask |= 1u << rank[i];
    }
    int pairs = 0, threes = 0, fours = 0, fives = 0;
    bool highPair = false;
    for (int r = 0; r < 13; ++r) {
        pairs += count[r] == 2;
        threes += count[r] == 3;
        fours += count[r] == 4;
        fives += count[r] == 5;
        if (count[r] == 2 && (r == kAce || r >= kJack)) highPair = true;
    }
    const bool flush = std::all_of(suit, suit + 5, [&](int s) { return s == suit[0]; });
    const unsigned broadway = (1u << kAce) | (1u << kTen) | (1u << kJack) | (1u << kQueen) | (1u << kKing);
    bool straight = false;
    if (std::popcount(mask) == 5) {
        const unsigned low = mask >> std::countr_zero(mask);
        straight = low == 0x1Fu || mask == broadway;
    }
    if (fives) return Index(Line::FiveOfAKind);
    if (straight && flush && mask == broadway) return Index(Line::RoyalFlush);
    if (straight && flush) return Index(Line::StraightFlush);
    if (fours) return Index(Line::FourOfAKind);
    if (threes && pairs) return Index(Line::FullHouse);
    if (flush) return Index(Line::Flush);
    if (straight) return Index(Line::Straight);
    if (threes) return Index(Line::ThreeOfAKind);
    if (pairs == 2) return Index(Line::TwoPairs);
    if (highPair) return Index(Line::JacksOrBetter);
    return kNone;
}

// The best line over every card the jolly can stand for (any rank, any suit).
int IndependentLine(const std::array<int, kSlots>& cards) {
    int rank[5], suit[5], jollyAt = -1;
    for (int i = 0; i < 5; ++i) {
        if (cards[i] == kJolly) {
            jollyAt = i;
            rank[i] = suit[i] = 0;
        } else {
            rank[i] = (cards[i] - 1) % 13;
            suit[i] = (cards[i] - 1) / 13;
        }
    }
    if (jollyAt < 0) return PokerLine(rank, suit);
    int best = kNone;
    for (int r = 0; r < 13; ++r) {
        for (int s = 0; s < 4; ++s) {
            rank[jollyAt] = r;
            suit[jollyAt] = s;
            best = std::min(best, PokerLine(rank, suit));
        }
    }
    return best;
}

struct Tally {
    long hands = 0;
    // (line of the game, independent line) -> hands, where they differ
    std::map<std::pair<int, int>, long> disagreements;
    std::array<long, kLineCount + 1> withoutJolly{};
    std::array<long, kLineCount + 1> withJolly{};
    // [line][count]: a hand lighting the line holds count cards of one magic rank
    std::array<std::array<bool, 5>, kLineCount> magicReachable{};
};

class AllHands : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        tally = new Tally;
        constexpr char kMagicLetters[] = {'B', 'E', 'G', 'H', 'I', 'L', 'M', 'N'};
        TableState s;
        auto& c = s.SlotCard;
        for (c[0] = 1; c[0] <= 49; ++c[0])
            for (c[1] = c[0] + 1; c[1] <= 50; ++c[1])
                for (c[2] = c[1] + 1; c[2] <= 51; ++c[2])
                    for (c[3] = c[2] + 1; c[3] <= 52; ++c[3])
                        for (c[4] = c[3] + 1; c[4] <= 53; ++c[4]) {
                            const Evaluation e = EvaluateHand(s);
                            const int game = e.lit ? Index(*e.lit) : kNone;
                            const int independent = IndependentLine(c);
                            ++tally->hands;
                            if (game != independent) ++tally->disagreements[{game, independent}];
                            (c[4] == kJolly ? tally->withJolly : tally->withoutJolly)[game]++;
                            if (e.lit) {
                                const LetterCounts n = CountLetters(s.HandCodes);
                                for (char m : kMagicLetters) tally->magicReachable[game][CountOf(n, m)] = true;
                            }
                        }
    }
    static void TearDownTestSuite() {
        delete tally;
        tally = nullptr;
    }
    static Tally* tally;
};
Tally* AllHands::tally = nullptr;

std::string Describe(const std::map<std::pair<int, int>, long>& d) {
    std::ostringstream out;
    auto name = [](int i) { return i == kNone ? std::string("none") : std::string(kPaytable[i].caption); };
    for (const auto& [lines, n] : d) out << "\n  game " << name(lines.first) << ", poker " << name(lines.second) << ": " << n;
    return out.str();
}

TEST_F(AllHands, LetterCountsAgreeWithPokerRankingAndTheJollyAsWildCard) {
    ASSERT_EQ(tally->hands, 2869685);
    // The letter-count tests read every category the way a wild card does,
    // including the awkward corners: ace-low straight flushes stay below the
    // royal flush, a jolly with a low pair is three of a kind, a jolly with
    // two pairs is a full house, a jolly with four of a kind is five of a
    // kind, and a pair of jacks inside two pairs pays as two pairs. So there
    // is no category where the two evaluators part.
    EXPECT_TRUE(tally->disagreements.empty()) << Describe(tally->disagreements);
}

TEST_F(AllHands, FiftyTwoCardHandsMatchTheKnownCounts) {
    const std::array<long, kLineCount + 1> expected{0,     4,      36,     624,    3744,   5108,
                                                    10200, 54912, 123552, 337920, 2062860};
    EXPECT_EQ(tally->withoutJolly, expected);
}

TEST_F(AllHands, JollyHandsCoverEveryLine) {
    long total = 0;
    for (int i = 0; i <= kLineCount; ++i) {
        total += tally->withJolly[i];
        if (i != Index(Line::TwoPairs) && i != kNone) {
            EXPECT_GT(tally->withJolly[i], 0) << kPaytable[i].caption;
        }
    }
    EXPECT_EQ(total, 270725);
    EXPECT_EQ(tally->withJolly[Index(Line::TwoPairs)], 0) << "a jolly and a pair already make three";
    EXPECT_EQ(tally->withJolly[Index(Line::FiveOfAKind)], 13);
}

TEST_F(AllHands, EveryMagicWinShowsItsMarkAndItsCountUpStopsIt) {
    for (int line = 0; line < kLineCount; ++line) {
        for (int count = 1; count <= 4; ++count) {
            if (!tally->magicReachable[line][count]) continue;
            EXPECT_EQ(MagicMarkFor(LineAt(line), count), count)
                << kPaytable[line].caption << " with " << count << " magic cards";
            EXPECT_TRUE(MarksOfLine(LineAt(line)).test(count - 1))
                << kPaytable[line].caption << " leaves MagicAni" << count << " running";
        }
    }
    EXPECT_TRUE(tally->magicReachable[Index(Line::FullHouse)][3]);
    EXPECT_FALSE(tally->magicReachable[Index(Line::RoyalFlush)][1]) << "royal ranks are never magic";
}

}  // namespace
}  // namespace quintavo
