#include "Evaluation.h"

namespace quintavo {

namespace {

// Rank letters from ace to king, then the ace again so the run 10 to ace
// needs no wraparound.
constexpr std::array<char, 14> kRankLetters{'A', 'B', 'E', 'G', 'H', 'I', 'L',
                                            'M', 'N', 'T', 'J', 'D', 'K', 'A'};
constexpr std::array<char, 4> kSuitLetters{'C', 'Q', 'F', 'P'};
constexpr std::array<char, 4> kHighLetters{'J', 'D', 'K', 'A'};
constexpr int kRuns = 10;
constexpr int kTopRun = 9;  // T J D K A

constexpr LineSet Bit(Line line) { return static_cast<LineSet>(1u << Index(line)); }

// Writes the codes into an existing string, so an evaluation reuses the
// buffer of HandCodes instead of building a new text.
void EncodeInto(const std::array<int, kSlots>& cards, std::string& out) {
    out.clear();
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot > 0) out.push_back(' ');
        out.append(CardCode(cards[slot]));
    }
}

bool RunPasses(const LetterCounts& n, int run, int jolly) {
    int ones = 0;
    for (int k = run; k < run + 5; ++k) ones += CountOf(n, kRankLetters[k]) == 1;
    return ones == 5 || (jolly == 1 && ones == 4);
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
    for (int r = 0; r < 13; ++r) {
        const int c = CountOf(n, kRankLetters[r]);
        pairs += c == 2;
        threes = threes || c == 3;
        fours = fours || c == 4;
    }
    bool highPair = false;
    bool highSingle = false;
    for (const char x : kHighLetters) {
        highPair = highPair || CountOf(n, x) == 2;
        highSingle = highSingle || CountOf(n, x) == 1;
    }
    bool flush = false;
    for (const char suit : kSuitLetters) {
        const int c = CountOf(n, suit);
        flush = flush || c == 5 || (c == 4 && jolly == 1);
    }
    bool straight = false;
    for (int run = 0; run < kRuns && !straight; ++run) straight = RunPasses(n, run, jolly);

    LineSet lines = 0;
    if (highPair || (highSingle && jolly == 1)) lines |= Bit(Line::JacksOrBetter);
    if (pairs >= 2) lines |= Bit(Line::TwoPairs);
    if (threes || (pairs >= 1 && jolly == 1)) lines |= Bit(Line::ThreeOfAKind);
    if (straight) lines |= Bit(Line::Straight);
    if (flush) lines |= Bit(Line::Flush);
    if ((threes && pairs >= 1) || (pairs >= 2 && jolly == 1)) lines |= Bit(Line::FullHouse);
    if (fours || (threes && jolly == 1)) lines |= Bit(Line::FourOfAKind);
    if (straight && flush) lines |= Bit(Line::StraightFlush);
    if (flush && RunPasses(n, kTopRun, jolly)) lines |= Bit(Line::RoyalFlush);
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

Evaluation EvaluateHand(TableState& s) {
    EncodeInto(s.SlotCard, s.HandCodes);
    const LineSet lines = MarkLines(CountLetters(s.HandCodes));
    Evaluation result;
    result.lit = KeepTopLine(lines);
    result.startsJackpot = result.lit == Line::FourOfAKind;
    if (result.lit) result.jingle = InfoOf(*result.lit).jingle;
    s.LitLine = result.lit;
    return result;
}

}  // namespace quintavo
