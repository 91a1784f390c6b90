// SPDX-License-Identifier: GPL-3.0-or-later
#include "Evaluation.h"

#include "Jackpot.h"

namespace quintavo {

namespace {

// Rank letters from ace to king, then the ace again so the run 10 to ace
// is five adjacent entries like the others and nothing wraps around.
constexpr std::array<char, 14> kRankLetters{'A', 'B', 'E', 'G', 'H', 'I', 'L',
                                            'M', 'N', 'T', 'J', 'D', 'K', 'A'};
constexpr std::array<char, 4> kSuitLetters{'C', 'Q', 'F', 'P'};
constexpr unsigned kHighRanks = (1u << 0) | (1u << 10) | (1u << 11) | (1u << 12);  // A J D K
constexpr int kRuns = 10;
constexpr int kTopRun = 9;  // T J D K A

constexpr LineSet Bit(Line line) { return static_cast<LineSet>(1u << Index(line)); }

// Set bits of a five-bit window: one table look-up instead of a library popcount.
constexpr std::array<unsigned char, 32> kOnes = [] {
    std::array<unsigned char, 32> t{};
    for (unsigned v = 0; v < 32; ++v) t[v] = static_cast<unsigned char>((v & 1) + ((v >> 1) & 1) + ((v >> 2) & 1) + ((v >> 3) & 1) + ((v >> 4) & 1));
    return t;
}();

// A run passes when each of its five letters has count 1, or four of them
// do and the jolly stands for the fifth. `singles` has bit r set when rank
// letter r of kRankLetters has count exactly 1.
bool RunPasses(unsigned singles, int run, int jolly) {
    const int ones = kOnes[(singles >> run) & 0x1Fu];
    return ones == 5 || (jolly == 1 && ones == 4);
}

// Writes the codes into an existing string: an evaluation reuses the buffer
// of HandCodes and allocates nothing.
void EncodeInto(const std::array<int, kSlots>& cards, std::string& out) {
    char text[kSlots * 3];
    std::size_t length = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot > 0) text[length++] = ' ';
        for (const char c : CardCode(cards[slot]).Letters()) text[length++] = c;
    }
    out.assign(text, length);
}

}  // namespace

LetterCounts CountLetters(std::string_view text) {
    LetterCounts n{};
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z') ++n[c - 'A'];
    }
    return n;
}

std::string EncodeHand(const std::array<int, kSlots>& cards) {
    std::string text;
    EncodeInto(cards, text);
    return text;
}

LineSet MarkLines(const LetterCounts& n) {
    const int jolly = CountOf(n, 'W');

    int pairs = 0;
    bool threes = false;
    bool fours = false;
    unsigned singles = 0;
    unsigned doubles = 0;
    for (int r = 0; r < 13; ++r) {
        const int c = CountOf(n, kRankLetters[r]);
        singles |= static_cast<unsigned>(c == 1) << r;
        doubles |= static_cast<unsigned>(c == 2) << r;
        pairs += c == 2;
        threes = threes || c == 3;
        fours = fours || c == 4;
    }
    singles |= (singles & 1u) << 13;  // the ace again, above the king

    bool flush = false;
    for (const char suit : kSuitLetters) {
        const int c = CountOf(n, suit);
        flush = flush || c == 5 || (c == 4 && jolly == 1);
    }
    bool straight = false;
    for (int run = 0; run < kRuns && !straight; ++run) straight = RunPasses(singles, run, jolly);

    LineSet lines = 0;
    if ((doubles & kHighRanks) != 0 || ((singles & kHighRanks) != 0 && jolly == 1)) lines |= Bit(Line::JacksOrBetter);
    if (pairs >= 2) lines |= Bit(Line::TwoPairs);
    if (threes || (pairs >= 1 && jolly == 1)) lines |= Bit(Line::ThreeOfAKind);
    if (straight) lines |= Bit(Line::Straight);
    if (flush) lines |= Bit(Line::Flush);
    if ((threes && pairs >= 1) || (pairs >= 2 && jolly == 1)) lines |= Bit(Line::FullHouse);
    if (fours || (threes && jolly == 1)) lines |= Bit(Line::FourOfAKind);
    if (straight && flush) lines |= Bit(Line::StraightFlush);
    if (flush && RunPasses(singles, kTopRun, jolly)) lines |= Bit(Line::RoyalFlush);
    if (fours && jolly == 1) lines |= Bit(Line::FiveOfAKind);
    return lines;
}

std::optional<Line> KeepTopLine(LineSet lines) {
    // A lower index is a higher line.
    for (int i = 0; i < kLineCount; ++i) {
        if (lines & (1u << i)) return LineAt(i);
    }
    return std::nullopt;
}

std::optional<Line> TopLineOf(const std::array<int, kSlots>& cards) {
    return KeepTopLine(MarkLines(CountLetters(EncodeHand(cards))));
}

Evaluation EvaluateHand(TableState& s) {
    EncodeInto(s.SlotCard, s.HandCodes);
    const LineSet lines = MarkLines(CountLetters(s.HandCodes));
    Evaluation result;
    result.lit = KeepTopLine(lines);
    result.startsJackpot = StartsJackpotPayout(result.lit);
    s.LitLine = result.lit;
    return result;
}

}  // namespace quintavo
