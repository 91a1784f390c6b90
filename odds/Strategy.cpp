// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/Strategy.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <limits>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include "rules/Cards.h"
#include "rules/Evaluation.h"
#include "rules/Translatable.h"

namespace quintavo::odds {

namespace {

constexpr int kAce = 0, kTen = 9, kJack = 10, kKing = 12;
constexpr int kNoLine = kLineCount;

bool IsHigh(int rank) { return rank == kAce || rank >= kJack; }

// Royal ranks as HighCards counts them: bit 0 ten ... bit 4 ace.
int RoyalBit(int rank) { return rank == kAce ? 4 : rank >= kTen ? rank - kTen : -1; }

// The ten runs of five ranks (ace low and high), as masks over ranks 0..12.
constexpr std::array<unsigned, 10> kRuns = {0x1F, 0x3E, 0x7C, 0xF8, 0x1F0, 0x3E0, 0x7C0, 0xF80, 0x1F00, 0x1E01};

int RunsHolding(unsigned rankBits) {
    int n = 0;
    for (const unsigned run : kRuns) n += (rankBits & run) == rankBits;
    return n;
}

// What matching needs to know of a dealt hand.
struct HandInfo {
    std::array<int, kSlots> rank{};   // 0 ace .. 12 king; -1 jolly
    std::array<int, kSlots> suit{};   // 0..3; -1 jolly
    std::array<int, kSlots> order{};  // for the tie rule: 2..14, jolly 15
    std::array<int, 13> rankCount{};
    std::array<int, 4> suitCount{};
    unsigned jollyMask = 0, magicMask = 0;
    int top = kNoLine;  // line of the dealt hand
    unsigned paying = 0;  // the cards that make it
    int magicNumber = 0;
};

// The cards that make the line a dealt hand pays: all five from a full house
// up; else the cards of the rank that makes it, with the jolly; the jolly
// pairs the highest card.
unsigned PayingCards(const HandInfo& h) {
    if (h.top == kNoLine) return 0;
    const int jollies = std::popcount(h.jollyMask);
    const auto ofRanks = [&](auto wanted) {
        unsigned m = h.jollyMask;
        for (int i = 0; i < kSlots; ++i)
            if (h.rank[i] >= 0 && wanted(h.rank[i])) m |= 1u << i;
        return m;
    };
    switch (LineAt(h.top)) {
        case Line::FourOfAKind: return ofRanks([&](int r) { return h.rankCount[r] + jollies >= 4; });
        case Line::ThreeOfAKind: return ofRanks([&](int r) { return h.rankCount[r] + jollies >= 3; });
        case Line::TwoPairs: return ofRanks([&](int r) { return h.rankCount[r] == 2; });
        case Line::JacksOrBetter: {
            if (!jollies) return ofRanks([&](int r) { return IsHigh(r) && h.rankCount[r] == 2; });
            int best = -1;
            for (int i = 0; i < kSlots; ++i)
                if (h.rank[i] >= 0 && IsHigh(h.rank[i]) && (best < 0 || h.order[i] > h.order[best])) best = i;
            return h.jollyMask | 1u << best;
        }
        default: return (1u << kSlots) - 1;
    }
}

HandInfo Inspect(const Hand& hand, int magicNumber) {
    HandInfo h;
    h.magicNumber = magicNumber;
    for (int i = 0; i < kSlots; ++i) {
        const int card = hand[i];
        if (card == kJolly) {
            h.rank[i] = h.suit[i] = -1;
            h.order[i] = 15;
            h.jollyMask |= 1u << i;
            continue;
        }
        h.rank[i] = (card - 1) % 13;
        h.suit[i] = (card - 1) / 13;
        h.order[i] = h.rank[i] == kAce ? 14 : h.rank[i] + 1;
        ++h.rankCount[h.rank[i]];
        ++h.suitCount[h.suit[i]];
        if (magicNumber && h.rank[i] == magicNumber - 1) h.magicMask |= 1u << i;
    }
    const std::optional<Line> top = KeepTopLine(MarkLines(CountLetters(EncodeHand(hand))));
    h.top = top ? Index(*top) : kNoLine;
    h.paying = PayingCards(h);
    return h;
}

bool StraightShape(Shape s) {
    return s == Shape::StraightDraw || s == Shape::StraightFlushDraw || s == Shape::RoyalDraw;
}

// The tie rule: for straight draws, the set that fits more runs of five
// ranks, then more runs whose straight would hold a card of the magic rank
// (it doubles the straight); then the held cards ranking highest, from the
// top card down; then the set in the earlier slots.
bool Prefer(const HandInfo& h, Shape shape, unsigned a, unsigned b) {
    if (StraightShape(shape)) {
        const auto rankBits = [&](unsigned m) {
            unsigned bits = 0;
            for (int i = 0; i < kSlots; ++i)
                if ((m & (1u << i)) && h.rank[i] >= 0) bits |= 1u << h.rank[i];
            return bits;
        };
        const unsigned ba = rankBits(a), bb = rankBits(b);
        const int ra = RunsHolding(ba), rb = RunsHolding(bb);
        if (ra != rb) return ra > rb;
        if (h.magicNumber) {
            const unsigned magic = 1u << (h.magicNumber - 1);
            const auto doubled = [&](unsigned bits) {
                int n = 0;
                for (const unsigned run : kRuns) n += (bits & run) == bits && (run & magic);
                return n;
            };
            const int da = doubled(ba), db = doubled(bb);
            if (da != db) return da > db;
        }
    }
    const auto sorted = [&](unsigned m) {
        std::array<int, kSlots> v{};
        for (int i = 0; i < kSlots; ++i)
            if (m & (1u << i)) v[i] = h.order[i];
        std::sort(v.begin(), v.end(), std::greater<>());
        return v;
    };
    const auto va = sorted(a), vb = sorted(b);
    if (va != vb) return va > vb;
    const unsigned diff = a ^ b;
    return diff && (a & (diff & -diff));
}

// Every pattern, without the magic modifiers, that the cards `held` fit: each
// in its exact form and in the looser forms that leave out a detail (which
// line, which ranks, how many high cards or runs, whether the jolly is held).
template <class Emit>
void BaseFits(const HandInfo& h, unsigned held, Emit&& emit) {
    const bool jolly = held & h.jollyMask;
    const unsigned real = held & ~h.jollyMask;
    const int n = std::popcount(real);
    // With the jolly held, the line may ask for it or leave it open.
    const auto withJolly = [&](Pattern p) {
        if (jolly) {
            p.jolly = true;
            emit(p);
        }
        p.jolly = false;
        emit(p);
    };
    if (h.paying && held == h.paying) {
        // Paying hands down to a line, at the lines where charts part them.
        Pattern p;
        p.shape = Shape::Paying;
        for (const Line lowest : {Line::FourOfAKind, Line::Straight, Line::ThreeOfAKind, Line::TwoPairs, Line::JacksOrBetter})
            if (h.top <= Index(lowest)) {
                p.line = static_cast<std::int8_t>(Index(lowest));
                emit(p);
            }
    }
    if (n == 0) {
        Pattern p;
        p.jolly = jolly;
        emit(p);
        return;
    }
    unsigned rankBits = 0, suitBits = 0, royalBits = 0;
    int highs = 0;
    bool royalOnly = true;
    for (int i = 0; i < kSlots; ++i) {
        if (!(real & (1u << i))) continue;
        rankBits |= 1u << h.rank[i];
        suitBits |= 1u << h.suit[i];
        highs += IsHigh(h.rank[i]);
        const int rb = RoyalBit(h.rank[i]);
        if (rb < 0) royalOnly = false;
        else royalBits |= 1u << rb;
    }
    const int distinct = std::popcount(rankBits);
    const bool oneSuit = std::popcount(suitBits) == 1;
    const int suit = std::countr_zero(suitBits);

    if (held == (1u << kSlots) - 1 && h.top <= Index(Line::Straight) && h.top != Index(Line::FourOfAKind)) {
        Pattern p;
        p.shape = Shape::MadeHand;
        for (const int line : {h.top, -1}) {
            p.line = static_cast<std::int8_t>(line);
            withJolly(p);
        }
    }
    if (distinct == 1 && n + jolly >= 2) {
        const int r = std::countr_zero(rankBits);
        if (h.rankCount[r] == n) {
            Pattern p;
            p.shape = Shape::Group;
            p.cards = static_cast<std::int8_t>(n + jolly);
            const RankClass exact = IsHigh(r) ? RankClass::High
                                    : h.magicNumber && r == h.magicNumber - 1 ? RankClass::Magic
                                                                              : RankClass::Low;
            for (const RankClass rc : {exact, RankClass::Any}) {
                p.rankClass = rc;
                withJolly(p);
            }
        }
    }
    if (n == 4 && !jolly && distinct == 2) {
        const int a = std::countr_zero(rankBits), b = 31 - std::countl_zero(rankBits);
        if (h.rankCount[a] == 2 && h.rankCount[b] == 2) {
            Pattern p;
            p.shape = Shape::TwoPairs;
            emit(p);
        }
    }
    if (distinct != n) return;  // the rest are runs of different ranks

    if (royalOnly && !jolly) {
        const bool ten = royalBits & 1u;
        const bool fits = n == 1 ? !ten : n == 2 ? (!ten || oneSuit) : (!ten && !oneSuit);
        if (fits) {
            Pattern p;
            p.shape = Shape::HighCards;
            p.ranks = static_cast<std::uint8_t>(royalBits);
            p.suited = n >= 2 && oneSuit;
            emit(p);
            // The same without naming the ranks: "2 high cards, suited".
            if (!(royalBits & 1u)) {
                p.ranks = 0;
                p.cards = static_cast<std::int8_t>(n);
                emit(p);
            }
        }
    }
    const int cards = n + jolly;
    if (cards < 3 || cards > 4 || n < 2) return;
    // Draws, each with its count of high cards and of runs, and without.
    const int runs = RunsHolding(rankBits);
    // Runs a card of the magic rank would fill: such a straight pays double.
    int magicRuns = -1;
    if (h.magicNumber && !(rankBits & (1u << (h.magicNumber - 1)))) {
        magicRuns = 0;
        for (const unsigned run : kRuns)
            magicRuns += (rankBits & run) == rankBits && (run & (1u << (h.magicNumber - 1)));
    }
    const auto draw = [&](Shape shape, int runs) {
        Pattern p;
        p.shape = shape;
        p.cards = static_cast<std::int8_t>(cards);
        for (const int hc : {highs, -1})
            for (const int ru : {runs, 0}) {
                for (const int mr : {ru > 0 ? magicRuns : -1, -1}) {
                    p.highs = static_cast<std::int8_t>(hc);
                    p.runs = static_cast<std::int8_t>(ru);
                    p.magicRuns = static_cast<std::int8_t>(mr);
                    withJolly(p);
                    if (mr < 0) break;
                }
                if (runs == 0) break;
            }
    };
    if (oneSuit && royalOnly) draw(Shape::RoyalDraw, 0);
    if (oneSuit && runs > 0) draw(Shape::StraightFlushDraw, runs);
    if (oneSuit && h.suitCount[suit] == n) draw(Shape::FlushDraw, 0);
    if (runs > 0) draw(Shape::StraightDraw, runs);
}

// Every pattern the cards `held` fit, with the magic modifiers: `emit(p, hold)`
// where hold is what the line keeps (held and, for plusMagic and keepMagic,
// the magic cards).
template <class Emit>
void Fits(const HandInfo& h, unsigned held, Emit&& emit) {
    BaseFits(h, held, [&](Pattern p) {
        for (const bool plus : {false, true}) {
            const unsigned hold = plus ? held | h.magicMask : held;
            if (plus && hold == held) continue;
            const int count = std::popcount(hold & h.magicMask);
            p.plusMagic = plus;
            p.magic = -1;
            emit(p, hold);
            if (h.magicNumber) {
                p.magic = static_cast<std::int8_t>(count);
                emit(p, hold);
                // The same when no magic card is thrown: a line can then
                // tell hands without a magic card to spare.
                if (!plus && (hold & h.magicMask) == h.magicMask) {
                    p.allMagic = true;
                    emit(p, hold);
                    p.allMagic = false;
                }
            }
        }
        // "+ any magic cards": one line for a hand with magic cards or without.
        if (h.magicNumber) {
            const unsigned hold = held | h.magicMask;
            p.plusMagic = false;
            p.keepMagic = true;
            p.magic = -1;
            emit(p, hold);
            p.magic = static_cast<std::int8_t>(std::popcount(hold & h.magicMask));
            emit(p, hold);
        }
    });
}

}  // namespace

// ---- patterns

std::uint64_t Pattern::Key() const {
    std::uint64_t k = static_cast<std::uint64_t>(shape);
    k = k << 8 | static_cast<std::uint8_t>(line);
    k = k << 4 | static_cast<std::uint64_t>(cards & 0xF);
    k = k << 2 | static_cast<std::uint64_t>(rankClass);
    k = k << 4 | static_cast<std::uint64_t>(runs & 0xF);
    k = k << 4 | static_cast<std::uint64_t>(highs & 0xF);
    k = k << 4 | static_cast<std::uint64_t>(magicRuns & 0xF);
    k = k << 5 | static_cast<std::uint64_t>(ranks & 0x1F);
    k = k << 1 | suited;
    k = k << 1 | jolly;
    k = k << 1 | plusMagic;
    k = k << 1 | keepMagic;
    k = k << 4 | static_cast<std::uint64_t>(magic & 0xF);
    k = k << 1 | allMagic;
    return k;
}

Pattern Pattern::FromKey(std::uint64_t k) {
    const auto signedNibble = [](std::uint64_t v) { return static_cast<std::int8_t>(v >= 8 ? static_cast<int>(v) - 16 : static_cast<int>(v)); };
    Pattern p;
    p.allMagic = k & 1, k >>= 1;
    p.magic = signedNibble(k & 0xF), k >>= 4;
    p.keepMagic = k & 1, k >>= 1;
    p.plusMagic = k & 1, k >>= 1;
    p.jolly = k & 1, k >>= 1;
    p.suited = k & 1, k >>= 1;
    p.ranks = static_cast<std::uint8_t>(k & 0x1F), k >>= 5;
    p.magicRuns = signedNibble(k & 0xF), k >>= 4;
    p.highs = signedNibble(k & 0xF), k >>= 4;
    p.runs = signedNibble(k & 0xF), k >>= 4;
    p.rankClass = static_cast<RankClass>(k & 3), k >>= 2;
    p.cards = signedNibble(k & 0xF), k >>= 4;
    p.line = static_cast<std::int8_t>(static_cast<std::uint8_t>(k & 0xFF)), k >>= 8;
    p.shape = static_cast<Shape>(k);
    return p;
}

namespace {

constexpr const char* kEnglish[kPhrases] = {
    // Marked for the translators; a screen renders the phrases through their translations
    // (a template with {n} takes the plural form of its number).
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Nothing: draw five new cards"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Jolly alone"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Magic cards alone"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Jolly + magic cards"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Magic cards if any, else draw five"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Jolly + magic cards if any"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Dealt {line}: hold all five"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Dealt {line} with the jolly: hold all five"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Dealt straight or better: hold all five"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Dealt straight or better with the jolly: hold all five"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Dealt {line} or better: hold the cards that pay"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Any dealt paying hand: hold the cards that pay"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Pair"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Any pair"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Three of a kind"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Four of a kind"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Five of a kind"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "Two pairs"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "{ranks} alone"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "{ranks}, suited"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "{ranks}, unsuited"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "1 high card"),
    QUINTAVO_TRANSLATE_N_NOOP("ChartPhrase", "{n} high cards, suited"),
    QUINTAVO_TRANSLATE_N_NOOP("ChartPhrase", "{n} high cards, unsuited"),
    QUINTAVO_TRANSLATE_N_NOOP("ChartPhrase", "{n} to a royal flush"),
    QUINTAVO_TRANSLATE_N_NOOP("ChartPhrase", "{n} to a straight flush"),
    QUINTAVO_TRANSLATE_N_NOOP("ChartPhrase", "{n} to a flush"),
    QUINTAVO_TRANSLATE_N_NOOP("ChartPhrase", "{n} to a straight"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", " of jacks or better"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", " of tens or lower"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", " of the magic rank"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", ", with the jolly"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", ", 1 way to fill"),
    QUINTAVO_TRANSLATE_N_NOOP("ChartPhrase", ", {n} ways to fill"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", ", needing a magic card"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", ", needing no magic card"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", ", all needing a magic card"),
    QUINTAVO_TRANSLATE_N_NOOP("ChartPhrase", ", {n} needing a magic card"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", ", none needing a magic card"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", ", no high card"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", ", 1 high card"),
    QUINTAVO_TRANSLATE_N_NOOP("ChartPhrase", ", {n} high cards"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", " + magic cards"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", " + magic cards if any"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", " (no magic card held)"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", " (1 magic card held)"),
    QUINTAVO_TRANSLATE_N_NOOP("ChartPhrase", " ({n} magic cards held)"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", " (no magic card in the hand)"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", " (1 magic card held, no other in the hand)"),
    QUINTAVO_TRANSLATE_N_NOOP("ChartPhrase", " ({n} magic cards held, no other in the hand)"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "five of a kind"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "royal flush"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "straight flush"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "four of a kind"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "full house"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "flush"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "straight"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "three of a kind"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "two pairs"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "jacks or better"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "ten"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "jack"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "queen"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "king"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", "ace"),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", ", "),
    QUINTAVO_TRANSLATE_NOOP("ChartPhrase", " and "),
};

static_assert(kEnglish[kPhrases - 1] != nullptr, "a template for every phrase");

constexpr Phrase Plus(Phrase p, int k) { return static_cast<Phrase>(static_cast<int>(p) + k); }

}  // namespace

const char* EnglishTemplate(Phrase phrase) { return kEnglish[static_cast<int>(phrase)]; }

std::vector<Words> WordsOf(const Pattern& p) {
    std::vector<Words> w;
    const auto add = [&](Phrase phrase, int n = 0) { w.push_back({phrase, n}); };
    const auto draw = [&](Phrase head) {
        add(head, p.cards);
        if (p.runs == 1) add(Phrase::OneWayToFill);
        else if (p.runs > 1) add(Phrase::WaysToFill, p.runs);
        if (p.jolly) add(Phrase::WithJolly);
        if (p.magicRuns >= 0 && p.runs == 1) add(p.magicRuns ? Phrase::NeedingMagic : Phrase::NeedingNoMagic);
        else if (p.magicRuns == 0) add(Phrase::NoneNeedingMagic);
        else if (p.magicRuns > 0 && p.magicRuns == p.runs) add(Phrase::AllNeedingMagic);
        else if (p.magicRuns > 0) add(Phrase::SomeNeedingMagic, p.magicRuns);
        if (p.highs == 0) add(Phrase::NoHighCard);
        else if (p.highs == 1) add(Phrase::OneHigh);
        else if (p.highs > 1) add(Phrase::Highs, p.highs);
    };
    switch (p.shape) {
        case Shape::Nothing:
            add(p.plusMagic   ? (p.jolly ? Phrase::JollyMagic : Phrase::MagicAlone)
                : p.keepMagic ? (p.jolly ? Phrase::JollyMagicIfAny : Phrase::MagicIfAnyElseDrawFive)
                              : (p.jolly ? Phrase::JollyAlone : Phrase::DrawFive));
            break;
        case Shape::MadeHand:
            if (p.line < 0) add(p.jolly ? Phrase::DealtStraightOrBetterWithJolly : Phrase::DealtStraightOrBetter);
            else add(p.jolly ? Phrase::DealtLineWithJolly : Phrase::DealtLine, p.line);
            break;
        case Shape::Group:
            if (p.cards == 2 && p.rankClass == RankClass::Any) add(Phrase::AnyPair);
            else add(p.cards == 2 ? Phrase::Pair : Plus(Phrase::ThreeOfAKind, p.cards - 3));
            if (p.rankClass == RankClass::High) add(Phrase::OfHighRanks);
            else if (p.rankClass == RankClass::Low) add(Phrase::OfLowRanks);
            else if (p.rankClass == RankClass::Magic) add(Phrase::OfMagicRank);
            if (p.jolly) add(Phrase::WithJolly);
            break;
        case Shape::TwoPairs: add(Phrase::TwoPairs); break;
        case Shape::Paying:
            if (p.line == Index(Line::JacksOrBetter)) add(Phrase::PayingAny);
            else add(Phrase::PayingFrom, p.line);
            break;
        case Shape::HighCards:
            if (p.ranks == 0) {
                if (p.cards == 1) add(Phrase::OneHighCard);
                else add(p.suited ? Phrase::HighCardsSuited : Phrase::HighCardsUnsuited, p.cards);
            } else {
                add(std::popcount(p.ranks) == 1 ? Phrase::RanksAlone : p.suited ? Phrase::RanksSuited : Phrase::RanksUnsuited,
                    p.ranks);
            }
            break;
        case Shape::RoyalDraw: draw(Phrase::ToRoyalFlush); break;
        case Shape::StraightFlushDraw: draw(Phrase::ToStraightFlush); break;
        case Shape::FlushDraw: draw(Phrase::ToFlush); break;
        case Shape::StraightDraw: draw(Phrase::ToStraight); break;
    }
    if (p.shape != Shape::Nothing) {
        if (p.plusMagic) add(Phrase::PlusMagic);
        if (p.keepMagic) add(Phrase::PlusMagicIfAny);
    }
    if (p.magic >= 0 && p.allMagic)
        add(p.magic == 0 ? Phrase::NoMagicInHand : p.magic == 1 ? Phrase::OneMagicHeldNoOther : Phrase::MagicHeldNoOther, p.magic);
    else if (p.magic >= 0)
        add(p.magic == 0 ? Phrase::NoMagicHeld : p.magic == 1 ? Phrase::OneMagicHeld : Phrase::MagicHeld, p.magic);
    return w;
}

std::string Render(const std::vector<Words>& words, const std::function<std::string(Phrase)>& templateOf) {
    const auto text = [&](Phrase phrase) { return templateOf ? templateOf(phrase) : std::string(EnglishTemplate(phrase)); };
    std::string out;
    for (const Words& w : words) {
        std::string t = text(w.phrase);
        std::string fill;
        std::size_t at;
        if ((at = t.find("{n}")) != std::string::npos) {
            t.replace(at, 3, std::to_string(w.n));
        } else if ((at = t.find("{line}")) != std::string::npos) {
            t.replace(at, 6, text(Plus(Phrase::LineFiveOfAKind, std::clamp(w.n, 0, kLineCount - 1))));
        } else if ((at = t.find("{ranks}")) != std::string::npos) {
            // Highest first: "ace, king and jack".
            std::vector<int> ranks;
            for (int b = 4; b >= 0; --b)
                if (w.n & (1 << b)) ranks.push_back(b);
            for (std::size_t i = 0; i < ranks.size(); ++i) {
                if (i > 0) fill += text(i + 1 == ranks.size() ? Phrase::ListAnd : Phrase::ListComma);
                fill += text(Plus(Phrase::RankTen, ranks[i]));
            }
            t.replace(at, 7, fill);
        }
        out += t;
    }
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

std::string NameOf(const Pattern& p) { return Render(WordsOf(p)); }

namespace {

// Every line the hand fits, each with the hold the tie rule picks.
std::unordered_map<std::uint64_t, unsigned> AllFits(const Hand& hand, int magicNumber) {
    const HandInfo h = Inspect(hand, magicNumber);
    std::unordered_map<std::uint64_t, unsigned> fits;
    for (unsigned held = 0; held < kHolds; ++held)
        Fits(h, held, [&](const Pattern& q, unsigned hold) {
            const auto [it, added] = fits.try_emplace(q.Key(), hold);
            if (!added && Prefer(h, q.shape, hold, it->second)) it->second = hold;
        });
    return fits;
}

}  // namespace

std::optional<unsigned> Match(const Pattern& p, const Hand& hand, int magicNumber) {
    const auto fits = AllFits(hand, magicNumber);
    if (const auto it = fits.find(p.Key()); it != fits.end()) return it->second;
    return std::nullopt;
}

ChartAdvice Follow(const Chart& chart, const Hand& hand, int magicNumber) {
    const auto fits = AllFits(hand, magicNumber);
    for (std::size_t i = 0; i < chart.size(); ++i)
        if (const auto it = fits.find(chart[i].Key()); it != fits.end())
            return {static_cast<int>(i) + 1, NameOf(chart[i]), it->second};
    return {};
}

StrategyGame MagicGame(int magicNumber) {
    if (magicNumber < 2 || magicNumber > 9) throw std::invalid_argument("the magic number is 2 to 9");
    return {"magic number " + std::to_string(magicNumber), GameDeck(), GamePays(), magicNumber};
}

StrategyGame NineSixJacksOrBetter() {
    return {"9/6 Jacks or Better", FrenchDeck(), Pays{0, 800, 50, 25, 9, 6, 4, 3, 2, 1}, 0};
}

long double WorstLimitFor(int lines) { return lines >= 60 ? 0.5L : lines >= 20 ? 1.0L : 2.0L; }

std::vector<ChartTier> TiersOf(const StrategyGame& game) {
    std::vector<int> lengths = {60, 40, 20, 10};
    if (game.magicNumber == 0) lengths = {60, 40, 30, 20, 15, 10};
    std::vector<ChartTier> tiers;
    for (const int n : lengths) tiers.push_back({n, WorstLimitFor(n)});
    return tiers;
}

std::string TierName(int lines) { return std::to_string(lines) + " lines"; }

// ---- the builder

namespace {
// Cards held by each hold: a table, as the build targets no processor with a popcount.
constexpr std::array<std::uint8_t, kHolds> kHeldCards = [] {
    std::array<std::uint8_t, kHolds> n{};
    for (unsigned m = 1; m < kHolds; ++m) n[m] = static_cast<std::uint8_t>(n[m >> 1] + (m & 1));
    return n;
}();
}  // namespace

struct StrategyBuilder::Data {
    StrategyGame game;
    std::vector<WeightedDeal> deals;
    std::int64_t totalWeight = 0;
    std::int64_t scale = 1;             // common denominator of every hold's draws
    std::array<std::int64_t, kSlots + 1> factor{};  // scale / draws, by cards held
    std::vector<std::uint32_t> payout;  // deal * 32 + hold: payout summed over the hold's draws, per point bet
    std::vector<std::uint8_t> best;     // best hold of each deal
    std::vector<Pattern> patterns;
    std::unordered_map<std::uint64_t, int> ids;
    int drawFive = -1;                  // "Nothing: draw five", which fits every deal
    // Per deal, the patterns it fits with the hold each keeps: id << 5 | hold.
    std::vector<std::uint32_t> dealStart, fits;
    // Per pattern, the deals it fits: deal << 5 | hold.
    std::vector<std::uint32_t> patternStart, fitted;

    // The hold's expected payout per point bet, times scale.
    std::int64_t V(std::size_t deal, unsigned hold) const {
        return std::int64_t{payout[deal * kHolds + hold]} * factor[kHeldCards[hold]];
    }
};

namespace {

using Data = StrategyBuilder::Data;
constexpr int kAbsent = INT_MAX;
constexpr int kShortChart = 30;  // lines; the search treats charts this short differently

// A chart being improved: its order and, for every deal, the first two lines
// that apply, with what each line would lose if it went (its cost), how many
// deals it takes and the chart's total, all kept up to date as lines move, so
// that a move costs only the deals of the line moved. Sums are exact: weight
// times scaled value stays far below 2^63.
class Search {
public:
    // `limit`: the most a deal may lose against its best hold, times scale;
    // a chart that loses more on a deal pays a penalty there far above what
    // any line gains, so the search keeps within it wherever it can.
    Search(const Data& d, std::vector<int> order, std::int64_t limit) : d_(d), order_(std::move(order)), limit_(limit) {
        pos_.assign(d.patterns.size(), kAbsent);
        cost_.assign(d.patterns.size(), 0);
        users_.assign(d.patterns.size(), 0);
        Positions();
        const std::size_t n = d.deals.size();
        top1_.assign(n, -1), top2_.assign(n, -1), hold1_.assign(n, 0), hold2_.assign(n, 0);
        worth1_.assign(n, 0), worth2_.assign(n, 0);
        for (std::size_t deal = 0; deal < n; ++deal) Refresh(deal);
    }

    const std::vector<int>& Order() const { return order_; }
    // A trial: Mark, then moves, then Undo to go back to the mark (or Mark
    // again to keep them). Only what changes is noted, not the whole state.
    void Mark() {
        journal_.clear();
        markedOrder_ = order_;
        journaling_ = true;
    }
    void Undo() {
        journaling_ = false;
        for (auto it = journal_.rbegin(); it != journal_.rend(); ++it)
            Set(it->deal, it->t1, it->h1, it->w1, it->t2, it->h2, it->w2);
        journal_.clear();
        for (const int x : order_) pos_[x] = kAbsent;
        order_ = markedOrder_;
        Positions();
        journaling_ = true;
    }
    bool In(int id) const { return pos_[id] != kAbsent; }

    std::int64_t Total() const { return total_; }

    // The best place for line x, in the chart or not: the gain over where it
    // is now (or over leaving it out), and the place among the other lines.
    std::pair<std::int64_t, int> BestPlace(int x) {
        const bool in = In(x);
        const int others = static_cast<int>(order_.size()) - in;
        gain_.assign(static_cast<std::size_t>(others) + 1, 0);
        const int posX = in ? pos_[x] : kAbsent;
        for (std::uint32_t i = d_.patternStart[x]; i < d_.patternStart[x + 1]; ++i) {
            const std::size_t deal = d_.fitted[i] >> 5;
            const bool first = top1_[deal] == x;
            const int other = first ? top2_[deal] : top1_[deal];
            const std::int64_t otherWorth = first ? worth2_[deal] : worth1_[deal];
            const int at = pos_[other] - (posX < pos_[other]);
            gain_[at] += Worth(deal, d_.fitted[i] & 31) - otherWorth;
        }
        // Placed at k (before the line now at k), x takes every deal whose
        // first other line is at k or below; "draw five" stays last.
        std::int64_t suffix = 0, bestGain = LLONG_MIN;
        int bestAt = 0;
        std::int64_t now = 0;
        std::vector<std::int64_t>& s = gain_;
        for (int k = others - 1; k >= 0; --k) {
            suffix += s[k];
            s[k] = suffix;
        }
        for (int k = 0; k < others; ++k)
            if (s[k] > bestGain) bestGain = s[k], bestAt = k;
        if (in) now = s[pos_[x]];
        return {bestGain - now, bestAt};
    }

    void Place(int x, int at) {
        const bool was = In(x);
        if (was) order_.erase(order_.begin() + pos_[x]);
        order_.insert(order_.begin() + at, x);
        Positions();
        // The other lines keep their order: a deal changes only where x
        // was one of its first two, or comes now before them.
        for (std::uint32_t i = d_.patternStart[x]; i < d_.patternStart[x + 1]; ++i) {
            const std::size_t deal = d_.fitted[i] >> 5;
            if (was && (top1_[deal] == x || top2_[deal] == x)) {
                Refresh(deal);
                continue;
            }
            const unsigned hold = d_.fitted[i] & 31;
            const std::int64_t worth = Worth(deal, hold);
            if (pos_[x] < pos_[top1_[deal]])
                Set(deal, x, hold, worth, top1_[deal], hold1_[deal], worth1_[deal]);
            else if (top2_[deal] < 0 || pos_[x] < pos_[top2_[deal]])
                Set(deal, top1_[deal], hold1_[deal], worth1_[deal], x, hold, worth);
        }
    }

    void Remove(int x) {
        order_.erase(order_.begin() + pos_[x]);
        pos_[x] = kAbsent;
        Positions();
        RefreshHeld(x);
    }

    // What line x, left out, would gain on the deals it holds better than
    // their first line does, and the place above them all.
    std::pair<std::int64_t, int> Potential(int x) const {
        std::int64_t sum = 0;
        int at = static_cast<int>(order_.size()) - 1;
        for (std::uint32_t i = d_.patternStart[x]; i < d_.patternStart[x + 1]; ++i) {
            const std::size_t deal = d_.fitted[i] >> 5;
            if (const std::int64_t gain = Worth(deal, d_.fitted[i] & 31) - worth1_[deal]; gain > 0) {
                sum += gain;
                at = std::min(at, pos_[top1_[deal]]);
            }
        }
        return {sum, at};
    }

    // The other lines that fit most of the deals x takes and holds worse
    // than the line after it: those that could take them back, at most
    // `most`, by what they could win back, then by id.
    std::vector<int> Rescuers(int x, std::size_t most) {
        lost_.resize(d_.patterns.size(), 0);
        std::vector<int> touched;
        for (std::uint32_t i = d_.patternStart[x]; i < d_.patternStart[x + 1]; ++i) {
            const std::size_t deal = d_.fitted[i] >> 5;
            if (top1_[deal] != x || worth1_[deal] >= worth2_[deal]) continue;
            for (std::uint32_t j = d_.dealStart[deal]; j < d_.dealStart[deal + 1]; ++j)
                if (const int y = static_cast<int>(d_.fits[j] >> 5); y != x && y != d_.drawFive) {
                    if (lost_[y] == 0) touched.push_back(y);
                    lost_[y] += worth2_[deal] - worth1_[deal];
                }
        }
        std::vector<std::pair<std::int64_t, int>> byLoss;
        for (const int y : touched) byLoss.emplace_back(-lost_[y], y), lost_[y] = 0;
        const std::size_t k = std::min(most, byLoss.size());
        std::partial_sort(byLoss.begin(), byLoss.begin() + static_cast<std::ptrdiff_t>(k), byLoss.end());
        std::vector<int> ids;
        for (std::size_t i = 0; i < k; ++i) ids.push_back(byLoss[i].second);
        return ids;
    }

    // What removing each line would cost; lines no deal reaches cost 0.
    const std::vector<std::int64_t>& RemovalCosts() const { return cost_; }
    bool Used(int x) const { return users_[x] > 0; }
    // Lines in the chart that no deal reaches, "draw five" aside.
    int Unused() const {
        int n = 0;
        for (const int x : order_) n += x != d_.drawFive && users_[x] == 0;
        return n;
    }

    // Moves lines (and the candidates allowed, if any) to their best places
    // until none gains. Returns whether anything moved.
    bool Improve(const std::vector<char>* adding, int maxPasses, const std::function<void()>& tick = {}) {
        bool movedAny = false;
        for (int pass = 0; pass < maxPasses; ++pass) {
            bool moved = false;
            const std::vector<int> lines = order_;
            const auto consider = [&](int x) {
                if (x == d_.drawFive) return;
                const auto [gain, at] = BestPlace(x);
                if (gain > 0) {
                    Place(x, at);
                    moved = true;
                }
            };
            if (adding)
                for (int x = 0; x < static_cast<int>(d_.patterns.size()); ++x) {
                    if ((*adding)[x] || In(x)) consider(x);
                }
            else
                for (const int x : lines) consider(x);
            if (tick) tick();
            movedAny |= moved;
            if (!moved) break;
        }
        return movedAny;
    }

    void DropUnused() {
        std::vector<int> kept, dropped;
        // "Draw five" stays while searching: every deal needs a line.
        for (const int x : order_) (Used(x) || x == d_.drawFive ? kept : dropped).push_back(x);
        if (dropped.empty()) return;
        for (const int x : dropped) pos_[x] = kAbsent;
        order_ = kept;
        Positions();
        // A dropped line may still be some deal's second.
        for (const int x : dropped) RefreshHeld(x);
    }

    // Removes the line whose loss costs least (never "draw five"); returns
    // it and where it stood.
    std::pair<int, int> RemoveCheapest() {
        int cheapest = -1;
        for (const int x : order_)
            if (x != d_.drawFive && (cheapest < 0 || cost_[x] < cost_[cheapest])) cheapest = x;
        if (cheapest < 0) return {-1, 0};
        const int at = pos_[cheapest];
        Remove(cheapest);
        return {cheapest, at};
    }

    // The deal that the chart now loses most on beyond the limit, or -1.
    std::ptrdiff_t WorstBeyondLimit() const {
        if (limit_ == LLONG_MAX) return -1;
        std::ptrdiff_t worst = -1;
        std::int64_t most = limit_;
        for (std::size_t deal = 0; deal < top1_.size(); ++deal)
            if (const std::int64_t loss = d_.V(deal, d_.best[deal]) - d_.V(deal, hold1_[deal]); loss > most)
                most = loss, worst = static_cast<std::ptrdiff_t>(deal);
        return worst;
    }
    bool WithinLimit(std::size_t deal, unsigned hold) const {
        return d_.V(deal, d_.best[deal]) - d_.V(deal, hold) <= limit_;
    }

    // What a deal adds to the total when the chart holds `hold`.
    std::int64_t Worth(std::size_t deal, unsigned hold) const {
        const std::int64_t v = d_.V(deal, hold);
        const std::int64_t worth = d_.deals[deal].weight * v;
        const std::int64_t loss = d_.V(deal, d_.best[deal]) - v;
        if (loss <= limit_) return worth;
        // At least a point bet's worth of penalty, growing with the excess (a
        // broken royal flush weighs far more than a slip), up to a hundred
        // points a deal, so that the sums stay far below 2^63.
        return worth - kPenalty * std::min(loss - limit_ + d_.scale, 100 * d_.scale);
    }

private:
    // A deal beyond the limit counts as 500 deals losing a point bet or more:
    // enough that a long chart keeps every deal within it, and not so much
    // that a short one, which cannot, gives up its whole return trying.
    static constexpr std::int64_t kPenalty = 500;

    void Positions() {
        for (int i = 0; i < static_cast<int>(order_.size()); ++i) pos_[order_[i]] = i;
    }
    // After x left: the deals where it was first or second.
    void RefreshHeld(int x) {
        for (std::uint32_t i = d_.patternStart[x]; i < d_.patternStart[x + 1]; ++i) {
            const std::size_t deal = d_.fitted[i] >> 5;
            if (top1_[deal] == x || top2_[deal] == x) Refresh(deal);
        }
    }
    void Refresh(std::size_t deal) {
        int p1 = kAbsent, p2 = kAbsent;
        int t1 = -1, t2 = -1;
        std::uint32_t f1 = 0, f2 = 0;
        for (std::uint32_t i = d_.dealStart[deal]; i < d_.dealStart[deal + 1]; ++i) {
            const int id = static_cast<int>(d_.fits[i] >> 5);
            const int p = pos_[id];
            if (p < p1) {
                p2 = p1, t2 = t1, f2 = f1;
                p1 = p, t1 = id, f1 = d_.fits[i];
            } else if (p < p2) {
                p2 = p, t2 = id, f2 = d_.fits[i];
            }
        }
        Set(deal, t1, f1 & 31, Worth(deal, f1 & 31), t2, f2 & 31, Worth(deal, f2 & 31));
    }
    // A deal's first two lines, with the sums that depend on them.
    void Set(std::size_t deal, int t1, unsigned h1, std::int64_t w1, int t2, unsigned h2, std::int64_t w2) {
        if (journaling_)
            journal_.push_back({deal, top1_[deal], top2_[deal], hold1_[deal], hold2_[deal], worth1_[deal], worth2_[deal]});
        if (top1_[deal] >= 0) {
            cost_[top1_[deal]] -= worth1_[deal] - worth2_[deal];
            --users_[top1_[deal]];
            total_ -= worth1_[deal];
        }
        top1_[deal] = t1, top2_[deal] = t2;
        hold1_[deal] = static_cast<std::uint8_t>(h1), hold2_[deal] = static_cast<std::uint8_t>(h2);
        worth1_[deal] = w1, worth2_[deal] = w2;
        if (t1 >= 0) {
            cost_[t1] += w1 - w2;
            ++users_[t1];
            total_ += w1;
        }
    }

    const Data& d_;
    std::vector<int> order_;
    std::int64_t limit_;
    std::vector<int> pos_;
    std::vector<int> top1_, top2_;
    std::vector<std::uint8_t> hold1_, hold2_;
    std::vector<std::int64_t> worth1_, worth2_;  // weight times value of each hold
    std::vector<std::int64_t> cost_;             // per line: what the chart loses without it
    std::vector<int> users_;                     // per line: deals it takes
    std::int64_t total_ = 0;
    std::vector<std::int64_t> gain_;
    std::vector<std::int64_t> lost_;  // Rescuers' sums, all 0 between calls
    struct Before {
        std::size_t deal;
        int t1, t2;
        unsigned h1, h2;
        std::int64_t w1, w2;
    };
    bool journaling_ = false;
    std::vector<Before> journal_;
    std::vector<int> markedOrder_;
};

std::int64_t Binomial(int n, int k) {
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

}  // namespace

StrategyBuilder::StrategyBuilder(const StrategyGame& game, const std::function<void(double)>& progress)
    : d_(std::make_unique<Data>()) {
    Data& d = *d_;
    d.game = game;
    auto categories = std::make_shared<const HandCategories>(game.deck);
    const Analyzer analyzer(categories, game.pays, game.magicNumber);
    d.deals = odds::Deals(*categories);
    const int unseen = categories->Size() - kSlots;
    for (int k = 0; k <= kSlots; ++k) d.scale = std::lcm(d.scale, Binomial(unseen, kSlots - k));
    for (int k = 0; k <= kSlots; ++k) d.factor[k] = d.scale / Binomial(unseen, kSlots - k);

    const std::size_t n = d.deals.size();
    d.payout.resize(n * kHolds);
    d.best.resize(n);
    d.dealStart.reserve(n + 1);
    d.dealStart.push_back(0);
    std::vector<std::pair<int, unsigned>> found;
    for (std::size_t deal = 0; deal < n; ++deal) {
        const WeightedDeal& w = d.deals[deal];
        d.totalWeight += w.weight;
        const HandOdds odds = analyzer.Analyze(w.hand);
        for (unsigned m = 0; m < kHolds; ++m) {
            if (odds.holds[m].payoutSum > std::numeric_limits<std::uint32_t>::max())
                throw std::overflow_error("the pays are too large for a chart: a hold's payouts pass 2^32 points");
            d.payout[deal * kHolds + m] = static_cast<std::uint32_t>(odds.holds[m].payoutSum);
        }
        d.best[deal] = static_cast<std::uint8_t>(odds.best);

        const HandInfo h = Inspect(w.hand, game.magicNumber);
        found.clear();
        for (unsigned held = 0; held < kHolds; ++held)
            Fits(h, held, [&](const Pattern& p, unsigned hold) {
                const auto [it, added] = d.ids.try_emplace(p.Key(), static_cast<int>(d.patterns.size()));
                if (added) d.patterns.push_back(p);
                found.emplace_back(it->second, hold);
            });
        std::sort(found.begin(), found.end());
        for (std::size_t i = 0; i < found.size();) {
            unsigned hold = found[i].second;
            std::size_t j = i + 1;
            for (; j < found.size() && found[j].first == found[i].first; ++j)
                if (Prefer(h, d.patterns[found[i].first].shape, found[j].second, hold)) hold = found[j].second;
            d.fits.push_back(static_cast<std::uint32_t>(found[i].first) << 5 | hold);
            i = j;
        }
        d.dealStart.push_back(static_cast<std::uint32_t>(d.fits.size()));
        if (progress && deal % 4096 == 0) progress(static_cast<double>(deal) / static_cast<double>(n));
    }
    // Candidates in the order of their keys, not of the deal that showed
    // each first: a new kind of line leaves the others' order alone.
    {
        std::vector<int> byKey(d.patterns.size());
        std::iota(byKey.begin(), byKey.end(), 0);
        std::sort(byKey.begin(), byKey.end(), [&](int a, int b) { return d.patterns[a].Key() < d.patterns[b].Key(); });
        std::vector<std::uint32_t> renamed(d.patterns.size());
        std::vector<Pattern> patterns;
        for (const int x : byKey) {
            renamed[x] = static_cast<std::uint32_t>(patterns.size());
            d.ids[d.patterns[x].Key()] = static_cast<int>(patterns.size());
            patterns.push_back(d.patterns[x]);
        }
        d.patterns = std::move(patterns);
        for (std::uint32_t& f : d.fits) f = renamed[f >> 5] << 5 | (f & 31);
    }
    d.drawFive = d.ids.at(Pattern{}.Key());

    // The same fits, by pattern.
    d.patternStart.assign(d.patterns.size() + 1, 0);
    for (const std::uint32_t f : d.fits) ++d.patternStart[(f >> 5) + 1];
    std::partial_sum(d.patternStart.begin(), d.patternStart.end(), d.patternStart.begin());
    d.fitted.resize(d.fits.size());
    std::vector<std::uint32_t> next(d.patternStart.begin(), d.patternStart.end() - 1);
    for (std::size_t deal = 0; deal < n; ++deal)
        for (std::uint32_t i = d.dealStart[deal]; i < d.dealStart[deal + 1]; ++i)
            d.fitted[next[d.fits[i] >> 5]++] = static_cast<std::uint32_t>(deal) << 5 | (d.fits[i] & 31);
    if (progress) progress(1.0);
}

StrategyBuilder::~StrategyBuilder() = default;
StrategyBuilder::StrategyBuilder(StrategyBuilder&&) noexcept = default;
StrategyBuilder& StrategyBuilder::operator=(StrategyBuilder&&) noexcept = default;

const StrategyGame& StrategyBuilder::Game() const { return d_->game; }
std::int64_t StrategyBuilder::DealCount() const { return static_cast<std::int64_t>(d_->deals.size()); }
int StrategyBuilder::Candidates() const { return static_cast<int>(d_->patterns.size()); }
const std::vector<Pattern>& StrategyBuilder::CandidatePatterns() const { return d_->patterns; }

namespace {

// The left-out patterns worth a trial, by a score of each (those above 0),
// highest first, then by index; at most `most` of them.
template <class Score>
std::vector<std::pair<std::int64_t, int>> Offers(const Data& d, const Search& s, std::size_t most, Score score) {
    std::vector<std::pair<std::int64_t, int>> offers;
    for (int x = 0; x < static_cast<int>(d.patterns.size()); ++x)
        if (!s.In(x))
            if (const std::int64_t value = score(x); value > 0) offers.emplace_back(value, x);
    std::sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    if (offers.size() > most) offers.resize(most);
    return offers;
}

// Trades of two lines for others: a left-out pattern that would gain on some
// deals and lose on others goes in, and the line that best takes back the
// deals it loses (one fitting them, placed above it) goes with it; then the
// cheapest lines go until the chart fits. Kept when the chart gains. Single
// moves cannot find these: each half alone loses.
void TradePairs(const Data& d, Search& s, int maxLines) {
    constexpr std::size_t kOffers = 100, kRescuers = 32;
    for (int round = 0; round < 4; ++round) {
        const auto offers = Offers(d, s, kOffers, [&](int x) { return s.Potential(x).first; });
        bool better = false;
        for (const auto& [potential, x] : offers) {
            if (s.In(x)) continue;
            s.Mark();
            const std::int64_t before = s.Total();
            s.Place(x, s.Potential(x).second);
            std::int64_t bestGain = 0;
            int rescuer = -1, at = 0;
            for (const int y : s.Rescuers(x, kRescuers))
                if (const auto [gain, place] = s.BestPlace(y); gain > bestGain) bestGain = gain, rescuer = y, at = place;
            if (rescuer >= 0) s.Place(rescuer, at);
            s.DropUnused();
            while (static_cast<int>(s.Order().size()) > maxLines) {
                s.RemoveCheapest();
                s.DropUnused();
            }
            if (s.Total() > before) better = true;
            else s.Undo();
        }
        if (!better) break;
        s.Improve(nullptr, 20);
        s.DropUnused();
    }
}

// Patterns one detail looser than p: one line that may say what several did.
std::vector<Pattern> Looser(const Pattern& p) {
    std::vector<Pattern> out;
    const auto loosen = [&](bool applies, auto change) {
        if (!applies) return;
        Pattern q = p;
        change(q);
        out.push_back(q);
    };
    loosen(p.line >= 0, [](Pattern& q) { q.line = -1; });
    loosen(p.shape == Shape::Group && p.rankClass != RankClass::Any, [](Pattern& q) { q.rankClass = RankClass::Any; });
    loosen(p.highs >= 0, [](Pattern& q) { q.highs = -1; });
    loosen(p.runs > 0, [](Pattern& q) { q.runs = 0, q.magicRuns = -1; });
    loosen(p.magicRuns >= 0, [](Pattern& q) { q.magicRuns = -1; });
    loosen(p.jolly && p.shape != Shape::HighCards && p.shape != Shape::Nothing, [](Pattern& q) { q.jolly = false; });
    loosen(p.magic >= 0, [](Pattern& q) { q.magic = -1, q.allMagic = false; });
    loosen(p.allMagic, [](Pattern& q) { q.allMagic = false; });
    loosen(p.plusMagic, [](Pattern& q) { q.plusMagic = false, q.keepMagic = true; });
    loosen(p.shape == Shape::HighCards && p.ranks && !(p.ranks & 1u), [&](Pattern& q) {
        q.cards = static_cast<std::int8_t>(std::popcount(p.ranks)), q.ranks = 0;
    });
    return out;
}

// One line fewer at least cost: the cheapest line goes, or (with `merge`) a
// line gives way to a looser one that takes its deals and frees the places
// of others, whichever loses least per line freed.
void Cut(const Data& d, Search& s, bool merge) {
    const std::vector<int> order = s.Order();
    const int size = static_cast<int>(order.size());
    const std::int64_t total = s.Total();
    int cheapest = -1;
    for (const int x : order)
        if (x != d.drawFive && (cheapest < 0 || s.RemovalCosts()[x] < s.RemovalCosts()[cheapest])) cheapest = x;
    if (cheapest < 0) return;
    // Each merge is tried and undone; the one losing least per line freed wins.
    long double bestLoss = static_cast<long double>(s.RemovalCosts()[cheapest]);
    int bestY = cheapest, bestG = -1, bestAt = 0;
    for (int i = 0; merge && i < size; ++i) {
        const int y = order[i];
        if (y == d.drawFive) continue;
        for (const Pattern& q : Looser(d.patterns[y])) {
            const auto it = d.ids.find(q.Key());
            if (it == d.ids.end() || s.In(it->second)) continue;
            // Placed just above y, the looser line takes all its deals:
            // y and the lines it empties go, the newcomer stays.
            s.Mark();
            s.Place(it->second, i);
            const int freed = s.Unused() - 1;
            const long double loss = static_cast<long double>(total - s.Total());
            s.Undo();
            if (freed > 0 && loss / freed < bestLoss) bestLoss = loss / freed, bestY = y, bestG = it->second, bestAt = i;
        }
    }
    if (bestG < 0) s.Remove(bestY);
    else s.Place(bestG, bestAt);
    s.DropUnused();
}

// Lines that a looser one says as well: it takes their deals for no less,
// and the places of those it empties are free for others.
void Compact(const Data& d, Search& s) {
    for (std::size_t i = 0; i < s.Order().size(); ++i) {
        // The looser line that took over is tried in its turn.
        for (bool changed = true; changed;) {
            changed = false;
            const int y = s.Order()[i];
            if (y == d.drawFive) break;
            for (const Pattern& q : Looser(d.patterns[y])) {
                const auto it = d.ids.find(q.Key());
                if (it == d.ids.end() || s.In(it->second)) continue;
                s.Mark();
                const std::int64_t before = s.Total();
                s.Place(it->second, static_cast<int>(i));
                // No more lines, and fewer or a better total.
                if (const int freed = s.Unused() - 1; freed >= 0 && s.Total() >= before && (freed > 0 || s.Total() > before)) {
                    s.DropUnused();
                    changed = true;
                    break;
                }
                s.Undo();
            }
        }
    }
}

// Line x at its best place, the cheapest lines out until the chart fits,
// then the lines settle into their best places: a mend often needs another
// line to move out of its way.
void Admit(Search& s, int x, int maxLines) {
    s.Place(x, s.BestPlace(x).second);
    s.DropUnused();
    while (static_cast<int>(s.Order().size()) > maxLines) {
        s.RemoveCheapest();
        s.DropUnused();
    }
    s.Improve(nullptr, 3);
    s.DropUnused();
}

// Deals beyond the limit, worst first: of the patterns that would hold the
// deal within it, the one whose admission leaves the best total goes in.
// Until no deal is beyond the limit, or no pattern mends the worst one.
void Mend(const Data& d, Search& s, int maxLines) {
    for (int step = 0; step < 4 * maxLines; ++step) {
        const std::ptrdiff_t deal = s.WorstBeyondLimit();
        if (deal < 0) return;
        const std::size_t at = static_cast<std::size_t>(deal);
        std::int64_t bestTotal = s.Total();
        int bestX = -1;
        for (std::uint32_t i = d.dealStart[at]; i < d.dealStart[at + 1]; ++i) {
            const int x = static_cast<int>(d.fits[i] >> 5);
            if (x == d.drawFive || !s.WithinLimit(at, d.fits[i] & 31)) continue;
            s.Mark();
            Admit(s, x, maxLines);
            if (s.Total() > bestTotal) bestTotal = s.Total(), bestX = x;
            s.Undo();
        }
        if (bestX < 0) return;
        s.Mark();
        Admit(s, bestX, maxLines);
    }
}

// Cuts a chart down to maxLines, the cheapest line first, reordering as it
// goes, then tries each left-out pattern in place of the cheapest line.
Chart Finish(const Data& d, Search& s, int maxLines, bool merge, const std::function<void(double)>& progress) {
    const auto report = [&](double f) {
        if (progress) progress(f);
    };
    s.DropUnused();
    const int start = static_cast<int>(s.Order().size());
    while (static_cast<int>(s.Order().size()) > maxLines) {
        Cut(d, s, merge);
        s.Improve(nullptr, 2);
        s.DropUnused();
        report(0.8 * (start - static_cast<int>(s.Order().size())) / std::max(1, start - maxLines));
    }
    s.Improve(nullptr, 20);
    // Swaps: a left-out pattern in its best place against the cheapest line.
    // Long charts have room for many specific lines, each trade gaining a
    // little: they try far more trades (short charts gain nothing from it).
    const bool thorough = maxLines > kShortChart;
    const int rounds = thorough ? 20 : 4;
    const std::size_t most = thorough ? 300 : 24;
    // Between rounds of trades the lines settle into their best places,
    // which opens new trades.
    for (int stage = 0; stage < (thorough ? 3 : 1); ++stage) {
        Compact(d, s);
        for (int round = 0; round < rounds; ++round) {
            const auto offers = Offers(d, s, most, [&](int x) { return s.BestPlace(x).first; });
            bool better = false;
            for (const auto& [gain, x] : offers) {
                if (s.In(x)) continue;
                s.Mark();
                const std::int64_t before = s.Total();
                s.Place(x, s.BestPlace(x).second);
                if (static_cast<int>(s.Order().size()) > maxLines) s.RemoveCheapest();
                // Lines the newcomer left without deals free their places.
                s.DropUnused();
                if (s.Total() > before) better = true;
                else s.Undo();
            }
            report(0.8 + 0.2 * (round + 1) / rounds);
            if (!better) break;
        }
        if (!s.Improve(nullptr, 20)) break;
        s.DropUnused();
    }
    if (thorough) TradePairs(d, s, maxLines);
    s.DropUnused();
    Chart chart;
    for (const int x : s.Order())
        if (s.Used(x)) chart.push_back(d.patterns[x]);
    return chart;
}

// Finish with merges; a short chart also without, as the greedy merges can
// lead it astray. The chart that returns more, and its total.
std::pair<Chart, std::int64_t> FinishBest(const Data& d, const Search& from, int maxLines,
                                          const std::function<void(double)>& progress) {
    const int tries = maxLines <= kShortChart ? 2 : 1;
    std::pair<Chart, std::int64_t> best;
    for (int t = 0; t < tries; ++t) {
        Search s = from;
        Chart chart = Finish(d, s, maxLines, t == 0, [&](double f) {
            if (progress) progress((t + f) / tries);
        });
        if (t == 0 || s.Total() > best.second) best = {std::move(chart), s.Total()};
    }
    return best;
}

// The same chart with its lines in the order of their values (the mean over
// the deals each takes), as far as the chart allows: a line moves past
// another only when no deal fits both, so every deal keeps its line and its
// hold. A learner then meets no line above a better one without a reason.
Chart Settle(const Data& d, const Chart& chart) {
    const std::size_t size = chart.size();
    if (size > 64) return chart;
    std::vector<int> ids;
    for (const Pattern& p : chart) ids.push_back(d.ids.at(p.Key()));
    std::vector<std::uint64_t> linesOf(d.deals.size(), 0);  // per deal, the lines it fits
    for (std::size_t i = 0; i < size; ++i)
        for (std::uint32_t f = d.patternStart[ids[i]]; f < d.patternStart[ids[i] + 1]; ++f)
            linesOf[d.fitted[f] >> 5] |= std::uint64_t{1} << i;
    std::vector<std::uint64_t> meets(size, 0);  // per line, the lines it shares a deal with
    std::vector<long double> sum(size, 0), weight(size, 0);
    for (std::size_t deal = 0; deal < d.deals.size(); ++deal) {
        const std::uint64_t m = linesOf[deal];
        if (!m) continue;
        for (std::uint64_t rest = m; rest; rest &= rest - 1) meets[std::countr_zero(rest)] |= m;
        const int first = std::countr_zero(m);
        unsigned hold = 0;
        for (std::uint32_t f = d.dealStart[deal]; f < d.dealStart[deal + 1]; ++f)
            if (static_cast<int>(d.fits[f] >> 5) == ids[first]) hold = d.fits[f] & 31;
        const long double w = static_cast<long double>(d.deals[deal].weight);
        sum[first] += w * static_cast<long double>(d.V(deal, hold));
        weight[first] += w;
    }
    // Each time, of the lines with no line above them left to place that
    // they meet, the most valuable; the chart's own order between equals.
    Chart settled;
    std::uint64_t placed = 0;
    while (settled.size() < size) {
        int pick = -1;
        long double pickValue = 0;
        for (std::size_t i = 0; i < size; ++i) {
            if (placed >> i & 1) continue;
            const std::uint64_t above = meets[i] & ((std::uint64_t{1} << i) - 1) & ~placed;
            if (above) continue;
            const long double value = weight[i] > 0 ? sum[i] / weight[i] : 0;
            if (pick < 0 || value > pickValue) pick = static_cast<int>(i), pickValue = value;
        }
        placed |= std::uint64_t{1} << pick;
        settled.push_back(chart[static_cast<std::size_t>(pick)]);
    }
    return settled;
}

}  // namespace

namespace {

// Patterns that name every detail: the first chart is made of these alone,
// so that a loose line cannot take, high up, deals that belong lower down.
bool Specific(const Pattern& p, int magicNumber) {
    if (magicNumber && (p.magic < 0 || p.keepMagic)) return false;
    switch (p.shape) {
        case Shape::MadeHand: return p.line >= 0;
        case Shape::Group: return p.rankClass != RankClass::Any;
        case Shape::RoyalDraw:
        case Shape::FlushDraw: return p.highs >= 0;
        case Shape::StraightFlushDraw:
        case Shape::StraightDraw: return p.highs >= 0 && p.runs > 0;
        case Shape::HighCards: return p.ranks != 0;
        case Shape::Paying: return false;
        default: return true;
    }
}

}  // namespace

namespace {
std::int64_t ScaledLimit(const Data& d, long double worstLimit) {
    if (!(worstLimit >= 0)) throw std::invalid_argument("a chart's worst deal is bounded by 0 or more");
    if (worstLimit >= kNoLimit) return LLONG_MAX;
    return static_cast<std::int64_t>(worstLimit * static_cast<long double>(d.scale));
}
}  // namespace

namespace {

// The searches a chart starts from, before it is cut to its length: 0 the
// specific patterns by value, 1 the same by duels, 2 the loose patterns by
// value; each made once, on first need, and shared by every length.
class Starts {
public:
    explicit Starts(const Data& d) : d_(d) {
        const int count = static_cast<int>(d.patterns.size());
        specific_.resize(count);
        all_.assign(count, 1);
        for (int x = 0; x < count; ++x) specific_[x] = Specific(d.patterns[x], d.game.magicNumber);
        // The specific patterns, the best paying holds first.
        std::vector<std::pair<long double, int>> byValue;
        for (int x = 0; x < count; ++x)
            if (x != d.drawFive && specific_[x]) byValue.emplace_back(MeanValue(x), x);
        std::sort(byValue.begin(), byValue.end());
        for (const auto& [v, x] : byValue) chosen_.push_back(x);
        // Loose patterns, which one line can say for many specific ones:
        // short charts need them.
        loose_.resize(count);
        std::vector<std::pair<long double, int>> looseByValue;
        for (int x = 0; x < count; ++x) {
            const Pattern& p = d.patterns[x];
            loose_[x] = x != d.drawFive && p.magic < 0 && p.highs < 0 && (p.runs == 0 || p.cards == 4) &&
                        (p.line < 0 || p.shape == Shape::Paying) && p.rankClass != RankClass::Low && p.rankClass != RankClass::High;
            if (loose_[x]) looseByValue.emplace_back(MeanValue(x), x);
        }
        std::sort(looseByValue.begin(), looseByValue.end());
        for (const auto& [v, x] : looseByValue) looseOrder_.push_back(x);
    }

    // Long charts have gained most from the duels' order and short ones from
    // the loose patterns (over every magic number); the order by value stays
    // with both, as the standard game gains most from it.
    std::vector<int> For(int maxLines) const {
        std::vector<int> starts = {0, maxLines > kShortChart ? 1 : 2};
        if (starts[1] == 2 && looseOrder_.empty()) starts.pop_back();
        return starts;
    }

    // The improved search of a start, without a bound on any deal.
    const Search& Get(int start, const std::function<void(double)>& progress) {
        if (!made_[start]) {
            std::vector<int> order = start == 0 ? chosen_ : start == 1 ? ByDuels() : looseOrder_;
            order.push_back(d_.drawFive);
            made_[start].emplace(d_, std::move(order), LLONG_MAX);
            int passes = 0;
            const auto tick = [&] {
                if (progress) progress(std::min(1.0, ++passes / 8.0));
            };
            made_[start]->Improve(start < 2 ? &specific_ : &loose_, 30, tick);
            made_[start]->Improve(&all_, 30, tick);
        }
        if (progress) progress(1.0);
        return *made_[start];
    }
    bool Made(int start) const { return made_[start].has_value(); }

private:
    // The mean value of a pattern's holds over the deals it fits, negated to sort best first.
    long double MeanValue(int x) const {
        long double sum = 0, weight = 0;
        for (std::uint32_t i = d_.patternStart[x]; i < d_.patternStart[x + 1]; ++i) {
            const std::size_t deal = d_.fitted[i] >> 5;
            sum += static_cast<long double>(d_.deals[deal].weight) * static_cast<long double>(d_.V(deal, d_.fitted[i] & 31));
            weight += static_cast<long double>(d_.deals[deal].weight);
        }
        return -sum / weight;
    }

    // Each specific pattern against each other, over the deals both fit;
    // the pattern that wins more of these duels goes first.
    std::vector<int> ByDuels() const {
        std::vector<int> index(d_.patterns.size(), -1);
        for (std::size_t i = 0; i < chosen_.size(); ++i) index[chosen_[i]] = static_cast<int>(i);
        const std::size_t k = chosen_.size();
        std::vector<std::int64_t> duel(k * k, 0);  // duel[a * k + b]: what a gains over b
        std::vector<std::pair<int, unsigned>> here;
        for (std::size_t deal = 0; deal < d_.deals.size(); ++deal) {
            here.clear();
            for (std::uint32_t i = d_.dealStart[deal]; i < d_.dealStart[deal + 1]; ++i)
                if (const int at = index[d_.fits[i] >> 5]; at >= 0) here.emplace_back(at, d_.fits[i] & 31);
            const std::int64_t w = d_.deals[deal].weight;
            for (std::size_t i = 0; i < here.size(); ++i)
                for (std::size_t j = i + 1; j < here.size(); ++j) {
                    const std::int64_t gain = w * (d_.V(deal, here[i].second) - d_.V(deal, here[j].second));
                    duel[here[i].first * k + here[j].first] += gain;
                    duel[here[j].first * k + here[i].first] -= gain;
                }
        }
        std::vector<std::pair<int, int>> wins;  // (-wins, place by value)
        for (std::size_t a = 0; a < k; ++a) {
            int score = 0;
            for (std::size_t b = 0; b < k; ++b) score += (duel[a * k + b] > 0) - (duel[a * k + b] < 0);
            wins.emplace_back(-score, static_cast<int>(a));
        }
        std::sort(wins.begin(), wins.end());
        std::vector<int> order;
        for (const auto& [score, at] : wins) order.push_back(chosen_[at]);
        return order;
    }

    const Data& d_;
    std::vector<char> specific_, all_, loose_;
    std::vector<int> chosen_, looseOrder_;
    std::array<std::optional<Search>, 3> made_;
};

// The best chart of at most maxLines lines from the starts that serve its
// length, searched without a bound; then, given a limit, the same chart
// mended until no deal loses more than the limit, wherever a way is found.
Chart BuildFrom(const Data& d, Starts& starts, int maxLines, std::int64_t limit,
                const std::function<void(double)>& progress) {
    const std::vector<int> tried = starts.For(maxLines);
    const double mend = limit == LLONG_MAX ? 0.0 : 0.25;
    const double span = (1.0 - mend) / static_cast<double>(tried.size());
    const auto report = [&](double f) {
        if (progress) progress(f);
    };
    std::int64_t bestTotal = 0;
    Chart best;
    for (std::size_t t = 0; t < tried.size(); ++t) {
        const double from = span * static_cast<double>(t);
        const double made = starts.Made(tried[t]) ? 0.0 : 0.5;
        const Search& start = starts.Get(tried[t], [&](double f) { report(from + span * made * f); });
        auto [chart, total] = FinishBest(d, start, maxLines, [&](double f) { report(from + span * (made + (1 - made) * f)); });
        if (t == 0 || total > bestTotal) bestTotal = total, best = std::move(chart);
    }
    if (limit != LLONG_MAX) {
        // The lines move to their best places under the bound, then each
        // deal still beyond it is mended, worst first.
        std::vector<int> order;
        for (const Pattern& p : best) order.push_back(d.ids.at(p.Key()));
        if (order.empty() || order.back() != d.drawFive) order.push_back(d.drawFive);
        Search s(d, std::move(order), limit);
        s.Improve(nullptr, 20);
        s.DropUnused();
        report(1 - mend / 2);
        Mend(d, s, maxLines);
        s.Improve(nullptr, 20);
        s.DropUnused();
        best.clear();
        for (const int x : s.Order())
            if (s.Used(x)) best.push_back(d.patterns[x]);
    }
    report(1.0);
    return Settle(d, best);
}

}  // namespace

Chart StrategyBuilder::Build(int maxLines, long double worstLimit, const std::function<void(double)>& progress) const {
    if (maxLines < 2) throw std::invalid_argument("a chart needs at least 2 lines");
    Starts starts(*d_);
    return BuildFrom(*d_, starts, maxLines, ScaledLimit(*d_, worstLimit), progress);
}

Chart StrategyBuilder::Shorten(const Chart& chart, int maxLines, long double worstLimit,
                               const std::function<void(double)>& progress) const {
    if (maxLines < 2) throw std::invalid_argument("a chart needs at least 2 lines");
    const Data& d = *d_;
    std::vector<int> order;
    for (const Pattern& p : chart)
        if (const auto it = d.ids.find(p.Key()); it != d.ids.end() && it->second != d.drawFive) order.push_back(it->second);
    order.push_back(d.drawFive);
    return Settle(d, FinishBest(d, Search(d, std::move(order), ScaledLimit(d, worstLimit)), maxLines, progress).first);
}

std::vector<Chart> StrategyBuilder::BuildTiers(const std::vector<ChartTier>& tiers,
                                               const std::function<void(double)>& progress) const {
    for (const ChartTier& t : tiers)
        if (t.lines < 2) throw std::invalid_argument("a chart needs at least 2 lines");
    // Longer charts take longer to build: weigh each tier's part by its lines.
    double all = 0, done = 0;
    for (const ChartTier& t : tiers) all += t.lines + 20;
    Starts starts(*d_);
    std::vector<Chart> charts;
    for (const ChartTier& tier : tiers) {
        const double part = (tier.lines + 20) / all;
        const double cut = charts.empty() ? 0.0 : 0.2;
        Chart best = BuildFrom(*d_, starts, tier.lines, ScaledLimit(*d_, tier.worstLimit), [&](double f) {
            if (progress) progress(done + part * (1 - cut) * f);
        });
        // The longer tier's chart cut down may do better: within the bound first, then returning more.
        if (!charts.empty()) {
            const Chart shorter = Shorten(charts.back(), tier.lines, tier.worstLimit, [&](double f) {
                if (progress) progress(done + part * (1 - cut + cut * f));
            });
            const ChartMeasure a = Measure(best, 0), b = Measure(shorter, 0);
            const bool aWithin = a.worstCost <= tier.worstLimit, bWithin = b.worstCost <= tier.worstLimit;
            if (aWithin != bWithin ? bWithin : b.returnPercent > a.returnPercent) best = shorter;
        }
        charts.push_back(std::move(best));
        done += part;
    }
    if (progress) progress(1.0);
    return charts;
}

ChartMeasure StrategyBuilder::Measure(const Chart& chart, int mistakes) const {
    const Data& d = *d_;
    std::vector<int> lineOf(d.patterns.size(), kAbsent);
    for (int i = static_cast<int>(chart.size()) - 1; i >= 0; --i)
        if (const auto it = d.ids.find(chart[i].Key()); it != d.ids.end()) lineOf[it->second] = i;

    ChartMeasure m;
    std::vector<std::int64_t> weightOf(chart.size()), sumOf(chart.size());
    std::int64_t total = 0, perfect = 0;
    std::vector<std::pair<std::int64_t, std::size_t>> losses;  // per deal, scaled
    std::vector<int> lineOfDeal(d.deals.size());
    std::vector<unsigned> holdOfDeal(d.deals.size());
    for (std::size_t deal = 0; deal < d.deals.size(); ++deal) {
        int line = kAbsent;
        unsigned hold = 0;  // a hand no line takes draws five
        for (std::uint32_t i = d.dealStart[deal]; i < d.dealStart[deal + 1]; ++i) {
            const int l = lineOf[d.fits[i] >> 5];
            if (l < line) line = l, hold = d.fits[i] & 31;
        }
        const std::int64_t w = d.deals[deal].weight;
        const std::int64_t v = d.V(deal, hold), best = d.V(deal, d.best[deal]);
        total += w * v;
        perfect += w * best;
        if (line != kAbsent) weightOf[line] += w, sumOf[line] += w * v;
        lineOfDeal[deal] = line == kAbsent ? 0 : line + 1;
        holdOfDeal[deal] = hold;
        if (best > v) losses.emplace_back(best - v, deal);
    }
    const long double all = static_cast<long double>(d.totalWeight);
    const long double scale = static_cast<long double>(d.scale);
    const auto percent = [&](std::int64_t sum) { return 100.0L * static_cast<long double>(sum) / scale / all; };
    m.returnPercent = percent(total);
    m.perfectPercent = percent(perfect);
    for (std::size_t i = 0; i < chart.size(); ++i) {
        ChartLine line{chart[i], NameOf(chart[i]), static_cast<long double>(weightOf[i]) / all, 0};
        if (weightOf[i]) line.value = static_cast<long double>(sumOf[i]) / scale / static_cast<long double>(weightOf[i]);
        m.lines.push_back(line);
    }
    const auto costliest = [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; };
    const auto mistake = [&](std::size_t deal) {
        Mistake x;
        x.hand = d.deals[deal].hand;
        x.share = static_cast<long double>(d.deals[deal].weight) / all;
        x.line = lineOfDeal[deal];
        x.held = holdOfDeal[deal];
        x.heldValue = static_cast<long double>(d.V(deal, x.held)) / scale;
        x.best = d.best[deal];
        x.bestValue = static_cast<long double>(d.V(deal, x.best)) / scale;
        return x;
    };
    if (!losses.empty()) {
        const auto worst = std::min_element(losses.begin(), losses.end(), costliest);
        m.worst = mistake(worst->second);
        m.worstCost = static_cast<long double>(worst->first) / scale;
    }
    const std::size_t k = std::min<std::size_t>(losses.size(), static_cast<std::size_t>(std::max(0, mistakes)));
    std::partial_sort(losses.begin(), losses.begin() + static_cast<std::ptrdiff_t>(k), losses.end(), costliest);
    for (std::size_t i = 0; i < k; ++i) m.mistakes.push_back(mistake(losses[i].second));
    return m;
}

}  // namespace quintavo::odds
