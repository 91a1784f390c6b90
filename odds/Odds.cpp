// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/Odds.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <limits>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "odds/Workers.h"
#include "rules/Cards.h"
#include "rules/Evaluation.h"
#include "rules/Hand.h"
#include "rules/Jackpot.h"
#include "rules/Magic.h"

namespace quintavo::odds {

namespace {

__extension__ typedef __int128 Int128;

constexpr int kMaxDeck = kDeckSize;
constexpr int kNoLine = kLineCount;
constexpr int kFour = Index(Line::FourOfAKind);

// C(i, k) for i 0..53, k 0..5.
struct Binomials {
    std::array<std::array<std::int64_t, kSlots + 1>, kMaxDeck + 1> c{};
    constexpr Binomials() {
        for (int i = 0; i <= kMaxDeck; ++i) {
            c[i][0] = 1;
            for (int k = 1; k <= kSlots; ++k) c[i][k] = i == 0 ? 0 : c[i - 1][k - 1] + c[i - 1][k];
        }
    }
};
constexpr Binomials kBinomials;
constexpr std::int64_t C(int i, int k) { return kBinomials.c[i][k]; }

// Cards in each subset of the five slots, and its highest slot: a table,
// since the build targets no particular processor and the loops over holds
// would otherwise call a library routine each time.
struct MaskTable {
    std::array<int, kHolds> size{}, top{};
    constexpr MaskTable() {
        for (unsigned mask = 1; mask < kHolds; ++mask) {
            size[mask] = size[mask >> 1] + static_cast<int>(mask & 1);
            top[mask] = mask >> 1 ? top[mask >> 1] + 1 : 0;
        }
    }
};
constexpr MaskTable kMasks;
constexpr int Cards(unsigned mask) { return kMasks.size[mask]; }

// Sets of k cards are numbered in colex order: the index of ascending deck
// positions p[0..k) is the sum of C(p[i], i + 1), so the sets below a card
// come first and the index counts up as NextSet steps.
std::int64_t SetIndex(const int* p, int k) {
    std::int64_t index = 0;
    for (int i = 0; i < k; ++i) index += C(p[i], i + 1);
    return index;
}

// The same for every subset of `size` ascending positions, by mask over them
// (bit i: p[i]), the empty set 0.
void SubsetIndices(const int* p, int size, std::int64_t* index) {
    index[0] = 0;
    for (unsigned mask = 1; mask < (1u << size); ++mask) {
        const int top = kMasks.top[mask];
        index[mask] = index[mask & ~(1u << top)] + C(p[top], Cards(mask));
    }
}

// Steps k ascending positions below n to the next set in colex order, whose
// index is one more. Returns false after the last set.
bool NextSet(int* p, int k, int n) {
    for (int i = 0; i < k; ++i) {
        const int limit = i + 1 < k ? p[i + 1] : n;
        if (p[i] + 1 < limit) {
            ++p[i];
            for (int j = 0; j < i; ++j) p[j] = j;
            return true;
        }
    }
    return false;
}

std::uint32_t Narrow(std::uint64_t value) {
    if (value > std::numeric_limits<std::uint32_t>::max())
        throw std::overflow_error("the pays are too large: a tally of payouts passes 2^32 points");
    return static_cast<std::uint32_t>(value);
}

// C(i, k) again in 32 bits, by k first: the indices of sets of a deck of up
// to 53 cards fit, and the loops below read one row per place in a set.
struct Binomials32 {
    std::array<std::array<std::int32_t, kMaxDeck + 1>, kSlots + 1> c{};
    constexpr Binomials32() {
        for (int k = 0; k <= kSlots; ++k)
            for (int i = 0; i <= kMaxDeck; ++i) c[k][i] = static_cast<std::int32_t>(kBinomials.c[i][k]);
    }
};
constexpr Binomials32 kBin;

// SubsetIndices for five positions, written out mask by mask so that every
// place in the tables is a constant: this runs once for every hand analysed
// and every deal of the whole game.
template <unsigned... M>
void FiveSubsets(const int (&p)[kSlots], std::int32_t (&index)[kHolds], std::integer_sequence<unsigned, M...>) {
    index[0] = 0;
    ((index[M + 1] = index[(M + 1) & ~(1u << kMasks.top[M + 1])] + kBin.c[kMasks.size[M + 1]][p[kMasks.top[M + 1]]]), ...);
}
void FiveSubsets(const int (&p)[kSlots], std::int32_t (&index)[kHolds]) {
    FiveSubsets(p, index, std::make_integer_sequence<unsigned, kHolds - 1>{});
}

// Masks of the five slots grouped as the loops read them: the sets of up to
// three cards (read from tables), the five sets of four, and every mask by
// cards kept, most first, then ascending (the order in which a strictly
// better key must come to beat an earlier one for the tie rule of BetterHold).
struct MaskLists {
    std::array<unsigned char, 26> small{};
    std::array<unsigned char, 5> four{};
    std::array<unsigned char, kHolds> byHeld{};
    constexpr MaskLists() {
        int s = 0, f = 0, b = 0;
        for (unsigned mask = 0; mask < kHolds; ++mask) {
            if (Cards(mask) < kSlots - 1) small[s++] = static_cast<unsigned char>(mask);
            if (Cards(mask) == kSlots - 1) four[f++] = static_cast<unsigned char>(mask);
        }
        for (int held = kSlots; held >= 0; --held)
            for (unsigned mask = 0; mask < kHolds; ++mask)
                if (Cards(mask) == held) byHeld[b++] = static_cast<unsigned char>(mask);
    }
};
constexpr MaskLists kMaskLists;

// Runs f(std::integral_constant<std::size_t, I>) for I = 0 .. N-1, written out.
template <typename F, std::size_t... I>
[[gnu::always_inline]] inline void Unrolled(F&& f, std::index_sequence<I...>) {
    (f(std::integral_constant<std::size_t, I>{}), ...);
}
template <std::size_t N, typename F>
[[gnu::always_inline]] inline void Unrolled(F&& f) {
    Unrolled(f, std::make_index_sequence<N>{});
}

// The 80 steps of the superset differences: (mask, mask | bit) for each bit.
struct ExcludeSteps {
    std::array<std::array<unsigned char, 2>, 80> step{};
    constexpr ExcludeSteps() {
        int i = 0;
        for (unsigned bit = 1; bit < kHolds; bit <<= 1)
            for (unsigned mask = 0; mask < kHolds; ++mask)
                if (!(mask & bit)) step[i++] = {static_cast<unsigned char>(mask), static_cast<unsigned char>(mask | bit)};
    }
};
constexpr ExcludeSteps kExcludeSteps;

__extension__ typedef std::uint32_t U32x4 __attribute__((vector_size(16)));
__extension__ typedef std::uint8_t U8x4 __attribute__((vector_size(4)));

}  // namespace

std::vector<int> GameDeck() {
    std::vector<int> deck(kDeckSize);
    std::iota(deck.begin(), deck.end(), 1);
    return deck;
}

std::vector<int> FrenchDeck() {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 1);
    return deck;
}

// ---- categories

namespace {

constexpr int kJollyRank = 13;   // the jolly among the ranks 0..12
constexpr int kRanks = 14;
constexpr int kSuited = 4;       // suits 0..3; 4: the jolly, of no suit
constexpr int kMixed = 4;        // of the suited cards so far: one suit 0..3, more than one, or none yet
constexpr int kNoSuitYet = 5;

// A sorted multiset of k ranks r0 <= r1 <= ... is numbered as the set
// {r0, r1 + 1, r2 + 2, ...} in colex order.
int MultisetIndex(const int* sorted, int k) {
    int index = 0;
    for (int i = 0; i < k; ++i) index += kBin.c[i + 1][sorted[i] + i];
    return index;
}

// The line of every five-card hand by its ranks and by whether its suited
// cards share a suit: nothing else of a hand counts in MarkLines, since
// four suited cards at least leave flush to mean one suit for all. Each
// kind is evaluated once, on cards of its ranks, by the rules' own
// EncodeHand, CountLetters, MarkLines and KeepTopLine.
struct LinesByRanks {
    // By sorted multiset of four ranks: the line with a fifth card of each
    // rank, [rank][1 if one suit], kNoLine for none.
    std::vector<std::array<std::array<std::uint8_t, 2>, kRanks>> fifth;

    LinesByRanks() {
        std::vector<std::array<std::uint8_t, 2>> five(static_cast<std::size_t>(kBin.c[5][kRanks + 4]));
        int r[kSlots];
        for (r[4] = 0; r[4] < kRanks; ++r[4])
            for (r[3] = 0; r[3] <= r[4]; ++r[3])
                for (r[2] = 0; r[2] <= r[3]; ++r[2])
                    for (r[1] = 0; r[1] <= r[2]; ++r[1])
                        for (r[0] = 0; r[0] <= r[1]; ++r[0]) {
                            // Cards of these ranks with suits in turn, so that a
                            // rank's cards differ in suit and, with four suited
                            // cards or more, two suits at least appear; then
                            // the same ranks all in one suit, where they can be.
                            std::array<int, kSlots> mixed{}, suited{};
                            bool distinct = true, possible = true;
                            for (int i = 0; i < kSlots; ++i) {
                                const int same = static_cast<int>(std::count(r, r + kSlots, r[i]));
                                possible = possible && (r[i] == kJollyRank ? same == 1 : same <= 4);
                                distinct = distinct && same == 1;
                                mixed[i] = r[i] == kJollyRank ? kJolly : (i % 4) * 13 + r[i] + 1;
                                suited[i] = r[i] == kJollyRank ? kJolly : r[i] + 1;
                            }
                            auto& out = five[static_cast<std::size_t>(MultisetIndex(r, kSlots))];
                            out = {static_cast<std::uint8_t>(kNoLine), static_cast<std::uint8_t>(kNoLine)};
                            if (!possible) continue;
                            const auto lineOf = [](const std::array<int, kSlots>& cards) {
                                const std::optional<Line> top = TopLineOf(cards);
                                return static_cast<std::uint8_t>(top ? Index(*top) : kNoLine);
                            };
                            out[0] = lineOf(mixed);
                            out[1] = distinct ? lineOf(suited) : out[0];
                        }
        fifth.resize(static_cast<std::size_t>(kBin.c[4][kRanks + 3]));
        int q[kSlots - 1];
        for (q[3] = 0; q[3] < kRanks; ++q[3])
            for (q[2] = 0; q[2] <= q[3]; ++q[2])
                for (q[1] = 0; q[1] <= q[2]; ++q[1])
                    for (q[0] = 0; q[0] <= q[1]; ++q[0])
                        for (int rank = 0; rank < kRanks; ++rank) {
                            int all[kSlots];
                            std::merge(q, q + 4, &rank, &rank + 1, all);
                            fifth[static_cast<std::size_t>(MultisetIndex(q, 4))][rank] =
                                five[static_cast<std::size_t>(MultisetIndex(all, kSlots))];
                        }
    }
};

const LinesByRanks& Lines() {
    static const LinesByRanks lines;
    return lines;
}

// The suit of the suited cards so far after one more card (kSuited: the jolly).
struct SuitSteps {
    std::array<std::array<std::uint8_t, kSuited + 1>, kNoSuitYet + 1> next{};
    constexpr SuitSteps() {
        for (int so = 0; so <= kNoSuitYet; ++so)
            for (int suit = 0; suit <= kSuited; ++suit)
                next[so][suit] =
                    static_cast<std::uint8_t>(suit == kSuited ? so : so == kNoSuitYet || so == suit ? suit : kMixed);
    }
};
constexpr SuitSteps kSuitSteps;

}  // namespace

HandCategories::HandCategories(std::vector<int> deck) : dealCache_(std::make_shared<DealCache>()), deck_(std::move(deck)) {
    std::sort(deck_.begin(), deck_.end());
    if (deck_.size() < 2 * kSlots || deck_.size() > static_cast<std::size_t>(kMaxDeck))
        throw std::invalid_argument("a deck needs 10 to 53 cards, not " + std::to_string(deck_.size()));
    if (std::adjacent_find(deck_.begin(), deck_.end()) != deck_.end())
        throw std::invalid_argument("a deck holds each card once");
    if (deck_.front() < 1 || deck_.back() > kMaxDeck)
        throw std::invalid_argument("deck cards are numbered 1 to 53");
    position_.fill(-1);
    for (int i = 0; i < Size(); ++i) position_[deck_[i]] = i;

    const int n = Size();
    std::array<std::uint8_t, kMaxDeck> rank{}, suit{};
    for (int i = 0; i < n; ++i) {
        rank[i] = static_cast<std::uint8_t>(deck_[i] == kJolly ? kJollyRank : (deck_[i] - 1) % 13);
        suit[i] = static_cast<std::uint8_t>(deck_[i] == kJolly ? kSuited : (deck_[i] - 1) / 13);
    }
    const int jolly = PositionOf(kJolly);
    const LinesByRanks& lines = Lines();

    codes_.resize(static_cast<std::size_t>(C(n, kSlots)));
    around_.resize(static_cast<std::size_t>(C(n, kSlots - 1)));
    std::uint8_t* code = codes_.data();
    AroundFour* around = around_.data();
    // Colex order: the largest card outermost, so the index only counts up,
    // and the four-card sets a hand belongs to lie close to those of the last.
    for (int p5 = 4; p5 < n; ++p5) {
        const int suit5 = kSuitSteps.next[kNoSuitYet][suit[p5]];
        for (int p4 = 3; p4 < p5; ++p4) {
            const int suit4 = kSuitSteps.next[suit5][suit[p4]];
            for (int p3 = 2; p3 < p4; ++p3) {
                const int suit3 = kSuitSteps.next[suit4][suit[p3]];
                int three[3] = {rank[p3], rank[p4], rank[p5]};
                std::sort(three, three + 3);
                for (int p2 = 1; p2 < p3; ++p2) {
                    const int suit2 = kSuitSteps.next[suit3][suit[p2]];
                    int four[4];
                    std::merge(three, three + 3, &rank[p2], &rank[p2] + 1, four);
                    const auto& fifth = lines.fifth[static_cast<std::size_t>(MultisetIndex(four, 4))];
                    const bool jollyAbove = p5 == jolly || p4 == jolly || p3 == jolly || p2 == jolly;
                    // The four-card sets of each hand p1..p5: p2..p5, and the
                    // sets that keep p1 and leave out one of the others, whose
                    // index is p1 more than with a 0 in p1's place (C(p1, 1) = p1).
                    const int upper[4] = {p2, p3, p4, p5};
                    AroundFour* withoutLowest = around + SetIndex(upper, 4);
                    AroundFour* withLowest[4];
                    for (int drop = 0; drop < 4; ++drop) {
                        int q[4] = {0}, k = 1;
                        for (int i = 0; i < 4; ++i)
                            if (i != drop) q[k++] = upper[i];
                        withLowest[drop] = around + SetIndex(q, 4);
                    }
                    AroundFour above{};
                    for (int p1 = 0; p1 < p2; ++p1) {
                        const int line = fifth[rank[p1]][kSuitSteps.next[suit2][suit[p1]] < kMixed];
                        const bool withJolly = jollyAbove || p1 == jolly;
                        *code++ = static_cast<std::uint8_t>(line | (withJolly ? kJollyBit : 0));
                        if (line == kNoLine) continue;
                        const std::uint8_t jollyFour = line == kFour && withJolly;
                        ++above.count[line];
                        above.fourWithJolly += jollyFour;
                        for (AroundFour* set : withLowest) {
                            ++set[p1].count[line];
                            set[p1].fourWithJolly += jollyFour;
                        }
                    }
                    for (int i = 0; i < kLineCount; ++i) withoutLowest->count[i] += above.count[i];
                    withoutLowest->fourWithJolly += above.fourWithJolly;
                }
            }
        }
    }
}

std::int64_t HandCategories::HandCount() const { return C(Size(), kSlots); }

int HandCategories::PositionOf(int card) const {
    if (card < 0 || card >= static_cast<int>(position_.size())) return -1;
    return position_[card];
}

std::size_t HandCategories::MemoryBytes() const {
    return codes_.size() * sizeof(codes_[0]) + around_.size() * sizeof(around_[0]);
}

// ---- holds

int HoldOdds::HeldCount() const { return held < kHolds ? Cards(held) : std::popcount(held); }

int CompareExpected(const HoldOdds& a, const HoldOdds& b) {
    // The usual stakes keep both products within 63 bits.
    const auto pays = static_cast<std::uint64_t>(a.payoutSum) | static_cast<std::uint64_t>(b.payoutSum);
    const auto draws = static_cast<std::uint64_t>(a.draws) | static_cast<std::uint64_t>(b.draws);
    if (pays < (std::uint64_t{1} << 40) && draws < (std::uint64_t{1} << 23)) {
        const std::int64_t left = a.payoutSum * b.draws, right = b.payoutSum * a.draws;
        return left < right ? -1 : (left > right ? 1 : 0);
    }
    const Int128 left = static_cast<Int128>(a.payoutSum) * b.draws;
    const Int128 right = static_cast<Int128>(b.payoutSum) * a.draws;
    return left < right ? -1 : (left > right ? 1 : 0);
}

bool BetterHold(const HoldOdds& a, const HoldOdds& b) {
    if (const int c = CompareExpected(a, b); c != 0) return c > 0;
    if (a.HeldCount() != b.HeldCount()) return a.HeldCount() > b.HeldCount();
    return a.held < b.held;
}

std::vector<unsigned> HandOdds::Ranked() const {
    std::vector<unsigned> masks(kHolds);
    std::iota(masks.begin(), masks.end(), 0u);
    std::sort(masks.begin(), masks.end(), [this](unsigned a, unsigned b) { return BetterHold(holds[a], holds[b]); });
    return masks;
}

// ---- the analyser's tallies

namespace {

// The hands around one set of cards as an analysis of a hand reads them:
// by line, the pay with the bonus in all, and the Fours with the jolly.
// Twelve lanes of 32 bits: differences taken modulo 2^32 come out exact,
// since every result is a count or pay of hands that fits in 32 bits.
struct alignas(16) Lanes {
    static constexpr int kPay = kLineCount, kFourWithJolly = kLineCount + 1, kCount = kLineCount + 2;
    union {
        std::uint32_t v[kCount];
        // Three vectors of four, so sums and differences go four lanes at a time.
        U32x4 quad[kCount / 4];
    };

    Lanes& operator+=(const Lanes& o) {
        quad[0] += o.quad[0];
        quad[1] += o.quad[1];
        quad[2] += o.quad[2];
        return *this;
    }
    Lanes& operator-=(const Lanes& o) {
        quad[0] -= o.quad[0];
        quad[1] -= o.quad[1];
        quad[2] -= o.quad[2];
        return *this;
    }
};
static_assert(Lanes::kCount == 12);

__extension__ typedef std::uint16_t U16x4 __attribute__((vector_size(8)));

// Lanes in 32 bytes for the sets of two and three cards, whose counts stay
// below 2^16 (C(51, 3) hands hold two given cards): a cache line holds two
// sets instead of one and a third, and the sets of three fit a core's cache.
struct alignas(32) PackedLanes {
    U16x4 low[2];  // counts of lines 0..7
    U32x4 tail;    // counts of lines 8 and 9, the pay, the Fours with the jolly: lanes 8..11 as they are

    static PackedLanes Of(const Lanes& l) {
        PackedLanes p;
        for (int i = 0; i < 8; ++i) {
            if (l.v[i] > 0xFFFF) throw std::logic_error("a count of hands around two cards passes 2^16");
            p.low[i / 4][i % 4] = static_cast<std::uint16_t>(l.v[i]);
        }
        p.tail = l.quad[2];
        return p;
    }
    void To(Lanes& l) const {
        l.quad[0] = __builtin_convertvector(low[0], U32x4);
        l.quad[1] = __builtin_convertvector(low[1], U32x4);
        l.quad[2] = tail;
    }
};
static_assert(sizeof(PackedLanes) == 32);

}  // namespace

struct Analyzer::Tables {
    Pays pays{};
    int magicNumber = 0;
    int unseen = 0;                                  // cards left after the deal
    std::array<std::int32_t, kSlots> offset{};       // first index of each set size 0..3, all in one count; [4]: their number
    std::array<std::array<std::uint32_t, kSlots>, kLineCount> payOf{};  // by line and magic count
    std::vector<std::uint8_t> magic;                 // by deck position: 1 for the magic rank
    std::vector<int> magicPositions;                 // the positions of the magic rank's cards
    // By four-card set, 4 bits for each card of magicPositions: the line of
    // the set with that card added, kNoLine when it is none or in the set.
    std::vector<std::uint16_t> magicLines;
    std::vector<std::uint32_t> fourPay;              // by four-card set: the pay with bonus of the hands around it
    std::vector<Lanes> few;                          // what the hands around each set of 0 or 1 cards hold
    std::vector<PackedLanes> many;                   // the same for the sets of 2 and 3 cards, from offset[2]
    std::array<std::int64_t, kSlots + 1> scale{};    // lcm of the draw counts / draws discarding d cards
    std::int64_t common = 1;                         // that lcm

    void LanesOf(std::int32_t set, Lanes& out) const {
        if (set < offset[2])
            out = few[static_cast<std::size_t>(set)];
        else
            many[static_cast<std::size_t>(set - offset[2])].To(out);
    }

    std::uint64_t PlainPay(const Lanes& l) const {
        std::uint64_t sum = 0;
        for (int i = 0; i < kLineCount; ++i) sum += std::uint64_t{l.v[i]} * static_cast<std::uint64_t>(pays[i]);
        return sum;
    }

    // The lanes of the four-card set with colex index `index`.
    void FourLanes(const HandCategories& cats, std::int32_t index, Lanes& out) const {
        const HandCategories::AroundFour& around = cats.Around(index);
        U8x4 bytes[3];
        static_assert(sizeof(around) == 11 && sizeof(bytes) == 12);
        std::memcpy(bytes, &around, sizeof(around));
        for (int i = 0; i < 3; ++i) out.quad[i] = __builtin_convertvector(bytes[i], U32x4);
        // The counts land in lanes 0..9 and fourWithJolly in lane 10, the pay's.
        out.v[Lanes::kFourWithJolly] = out.v[Lanes::kPay];
        out.v[Lanes::kPay] = fourPay[static_cast<std::size_t>(index)];
    }
};

Analyzer::Analyzer(std::vector<int> deck, const Pays& pays, int magicNumber)
    : Analyzer(std::make_shared<const HandCategories>(std::move(deck)), pays, magicNumber) {}

Analyzer::Analyzer(std::shared_ptr<const HandCategories> categories, const Pays& pays, int magicNumber)
    : categories_(std::move(categories)), t_(std::make_unique<Tables>()) {
    if (!categories_) throw std::invalid_argument("no hand categories");
    if (magicNumber != 0 && (magicNumber < 2 || magicNumber > 9))
        throw std::invalid_argument("the magic number is 2 to 9, or 0 for none");
    // A set of four cards meets at most 49 fifth cards, each paying up to 16 times its line.
    for (const Points p : pays)
        if (p < 0 || p > std::numeric_limits<std::uint32_t>::max() / 16 / 49)
            throw std::invalid_argument("a line pays 0 or more points, and not absurdly many");
    Tables& t = *t_;
    const HandCategories& cats = *categories_;
    const int n = cats.Size();
    t.pays = pays;
    t.magicNumber = magicNumber;
    t.unseen = n - kSlots;

    for (int line = 0; line < kLineCount; ++line)
        for (int m = 0; m < kSlots; ++m) {
            t.payOf[line][m] = Narrow(static_cast<std::uint64_t>(pays[line] * MagicFactor(LineAt(line), m)));
        }

    const char letter = MagicLetter(magicNumber);
    t.magic.resize(n);
    for (int i = 0; i < n; ++i) {
        t.magic[i] = letter != '\0' && CountOf(CountLetters(CardCode(cats.Deck()[i])), letter) == 1;
        if (t.magic[i]) t.magicPositions.push_back(i);
    }

    if (t.magicPositions.size() > 4) throw std::logic_error("a rank has at most four cards");
    const std::size_t fours = static_cast<std::size_t>(C(n, kSlots - 1));
    if (!t.magicPositions.empty()) t.magicLines.resize(fours);
    t.fourPay.resize(fours);
    for (int k = 1; k < kSlots; ++k) t.offset[k] = t.offset[k - 1] + kBin.c[k - 1][n];
    std::vector<Lanes> lanes(static_cast<std::size_t>(t.offset[kSlots - 1]), Lanes{});
    // Pays summed before the division that ends each level: they may pass 2^32 on the way.
    std::vector<std::uint64_t> paySum(lanes.size());

    // Each set of four hands what is around it to its four subsets of three,
    // in colex order (a < b < c < d, a innermost): the four-card sets come
    // one after another, {b, c, d} stays while a runs, and the other three
    // subsets also step by one. A final hand arrives at each set of three
    // twice, once through each of its other two cards.
    Lanes* three = lanes.data() + t.offset[3];
    std::uint64_t* threePay = paySum.data() + t.offset[3];
    const std::uint8_t* magic = t.magic.data();
    const int magics = static_cast<int>(t.magicPositions.size());
    std::int32_t q = 0;
    for (int d = 3; d < n; ++d) {
        for (int c = 2; c < d; ++c) {
            for (int b = 1; b < c; ++b) {
                const std::int32_t bcd = b + kBin.c[2][c] + kBin.c[3][d];
                const std::int32_t acd = kBin.c[2][c] + kBin.c[3][d], abd = kBin.c[2][b] + kBin.c[3][d],
                                   abc = kBin.c[2][b] + kBin.c[3][c];
                // Where a magic card x lands among a, b, c, d: the five-card
                // index with x added is a + below[i] for a < x, and
                // x + C(a, 2) + above for a > x.
                const std::int32_t above = kBin.c[3][b] + kBin.c[4][c] + kBin.c[5][d];
                std::int32_t below[4] = {0, 0, 0, 0};
                bool inside[4] = {false, false, false, false};
                for (int i = 0; i < magics; ++i) {
                    const int x = t.magicPositions[i];
                    inside[i] = x == b || x == c || x == d;
                    int e[4] = {b, c, d, x};
                    std::sort(e, e + 4);
                    for (int j = 0; j < 4; ++j) below[i] += kBin.c[j + 2][e[j]];
                }
                const int magicBcd = magic[b] + magic[c] + magic[d];
                Lanes all{};
                std::uint64_t allPay = 0;
                for (int a = 0; a < b; ++a, ++q) {
                    const HandCategories::AroundFour& around = cats.Around(q);
                    const int m = magicBcd + magic[a];
                    Lanes l;
                    std::uint32_t pay = 0;
                    for (int i = 0; i < kLineCount; ++i) {
                        l.v[i] = around.count[i];
                        pay += around.count[i] * t.payOf[i][m];
                    }
                    if (magics) {
                        std::uint16_t lines = 0;
                        for (int i = 0; i < magics; ++i) {
                            const int x = t.magicPositions[i];
                            int line = kNoLine;
                            if (!inside[i] && x != a) {
                                const std::int32_t hand = a < x ? a + below[i] : x + kBin.c[2][a] + above;
                                line = cats.Code(hand) & HandCategories::kLineMask;
                                if (line != kNoLine) pay += t.payOf[line][m + 1] - t.payOf[line][m];
                            }
                            lines |= static_cast<std::uint16_t>(line << (4 * i));
                        }
                        t.magicLines[static_cast<std::size_t>(q)] = lines;
                    }
                    t.fourPay[static_cast<std::size_t>(q)] = pay;
                    l.v[Lanes::kPay] = 0;
                    l.v[Lanes::kFourWithJolly] = around.fourWithJolly;
                    three[acd + a] += l;
                    three[abd + a] += l;
                    three[abc + a] += l;
                    all += l;
                    threePay[acd + a] += pay;
                    threePay[abd + a] += pay;
                    threePay[abc + a] += pay;
                    allPay += pay;
                }
                three[bcd] += all;
                threePay[bcd] += allPay;
            }
        }
    }
    // Each level divided by the times a hand arrives, then handed down to
    // the level below by the same rule: counts stay below 2^32 even five
    // times over.
    const auto divide = [&](int k) {
        const std::uint32_t times = static_cast<std::uint32_t>(kSlots - k);
        for (std::int32_t i = t.offset[k]; i < t.offset[k + 1]; ++i) {
            Lanes& l = lanes[static_cast<std::size_t>(i)];
            for (int line = 0; line < kLineCount; ++line) l.v[line] /= times;
            l.v[Lanes::kFourWithJolly] /= times;
            paySum[static_cast<std::size_t>(i)] /= times;
            l.v[Lanes::kPay] = Narrow(paySum[static_cast<std::size_t>(i)]);
            Narrow(t.PlainPay(l));  // the whole game reads it in 32 bits
        }
    };
    divide(kSlots - 2);
    for (int k = kSlots - 3; k >= 0; --k) {
        int p[kSlots - 2] = {0, 1, 2};
        std::int32_t index = 0;
        do {
            std::int64_t subset[1 << (kSlots - 2)];
            SubsetIndices(p, k + 1, subset);
            const unsigned all = (1u << (k + 1)) - 1;
            const std::size_t from = static_cast<std::size_t>(t.offset[k + 1] + index);
            for (int drop = 0; drop <= k; ++drop) {
                const std::size_t to = static_cast<std::size_t>(t.offset[k] + subset[all ^ (1u << drop)]);
                lanes[to] += lanes[from];
                paySum[to] += paySum[from];
            }
            ++index;
        } while (NextSet(p, k + 1, n));
        divide(k);
    }
    t.few.assign(lanes.begin(), lanes.begin() + t.offset[2]);
    t.many.reserve(lanes.size() - static_cast<std::size_t>(t.offset[2]));
    for (std::size_t i = static_cast<std::size_t>(t.offset[2]); i < lanes.size(); ++i) t.many.push_back(PackedLanes::Of(lanes[i]));

    // Expectations of holds that discard different numbers of cards share one denominator.
    std::int64_t common = 1;
    for (int d = 0; d <= kSlots; ++d) common = std::lcm(common, C(t.unseen, d));
    t.common = common;
    for (int d = 0; d <= kSlots; ++d) t.scale[d] = common / C(t.unseen, d);
}

Analyzer::~Analyzer() = default;
Analyzer::Analyzer(Analyzer&&) noexcept = default;
Analyzer& Analyzer::operator=(Analyzer&&) noexcept = default;

const HandCategories& Analyzer::Categories() const { return *categories_; }
int Analyzer::MagicNumber() const { return t_->magicNumber; }
const Pays& Analyzer::LinePays() const { return t_->pays; }

std::size_t Analyzer::MemoryBytes() const {
    return sizeof(Tables) + t_->few.size() * sizeof(Lanes) + t_->many.size() * sizeof(PackedLanes) +
           t_->fourPay.size() * sizeof(t_->fourPay[0]) +
           t_->magic.size() + t_->magicPositions.size() * sizeof(int) + t_->magicLines.size() * sizeof(t_->magicLines[0]);
}

HandOdds Analyzer::Analyze(const Hand& hand, const Stake& stake) const {
    const Tables& t = *t_;
    const HandCategories& cats = *categories_;
    if (stake.bet < 1 || stake.bet > 1'000'000) throw std::invalid_argument("the bet is 1 to 1 000 000 points");
    if (stake.jackpot && (*stake.jackpot < 0 || *stake.jackpot > 1'000'000'000))
        throw std::invalid_argument("the jackpot is 0 to 1 000 000 000 points");

    // Slots sorted by deck position; bit i of a sorted mask is sorted slot i.
    int sorting[kSlots];
    for (int s = 0; s < kSlots; ++s) {
        const int position = cats.PositionOf(hand[s]);
        if (position < 0) throw std::invalid_argument("a card of the hand is not in the deck");
        sorting[s] = position * 8 + s;
    }
    // A sorting network: nine exchanges without a branch to mispredict.
    constexpr int kNetwork[9][2] = {{0, 1}, {3, 4}, {2, 4}, {2, 3}, {0, 3}, {0, 2}, {1, 4}, {1, 3}, {1, 2}};
    for (const auto& [i, j] : kNetwork) {
        const int low = std::min(sorting[i], sorting[j]), high = std::max(sorting[i], sorting[j]);
        sorting[i] = low, sorting[j] = high;
    }
    int p[kSlots], order[kSlots];
    for (int i = 0; i < kSlots; ++i) p[i] = sorting[i] >> 3, order[i] = sorting[i] & 7;
    for (int i = 1; i < kSlots; ++i)
        if (p[i] == p[i - 1]) throw std::invalid_argument("a card appears twice in the hand");

    // The sets of four and five first: they lie far apart in tables larger
    // than a core's cache, and are asked for before anything else is read.
    {
        std::int32_t below[kSlots + 1] = {0}, above[kSlots + 1] = {0};
        for (int i = 0; i < kSlots; ++i) below[i + 1] = below[i] + kBin.c[i + 1][p[i]];
        for (int i = kSlots - 1; i > 0; --i) above[i] = above[i + 1] + kBin.c[i][p[i]];
        __builtin_prefetch(&cats.codes_[static_cast<std::size_t>(below[kSlots])]);
        for (int i = 0; i < kSlots; ++i) {
            const std::int32_t four = below[i] + above[i + 1];
            __builtin_prefetch(&cats.Around(four));
            __builtin_prefetch(&t.fourPay[static_cast<std::size_t>(four)]);
        }
    }
    std::int32_t index[kHolds];
    FiveSubsets(p, index);
    Lanes value[kHolds];
    const Lanes* one = t.few.data() + t.offset[1];
    const PackedLanes* bySize[kSlots - 1] = {nullptr, nullptr, t.many.data(), t.many.data() + (t.offset[3] - t.offset[2])};
    // So are the sets of three.
    Unrolled<kMaskLists.small.size()>([&](auto i) __attribute__((always_inline)) {
        constexpr unsigned mask = kMaskLists.small[i];
        if constexpr (Cards(mask) == 3) __builtin_prefetch(&bySize[3][index[mask]]);
    });
    Unrolled<kMaskLists.small.size()>([&](auto i) __attribute__((always_inline)) {
        constexpr unsigned mask = kMaskLists.small[i];
        if constexpr (Cards(mask) == 0)
            value[mask] = t.few[0];
        else if constexpr (Cards(mask) == 1)
            value[mask] = one[index[mask]];
        else
            bySize[Cards(mask)][index[mask]].To(value[mask]);
    });
    for (const unsigned mask : kMaskLists.four) t.FourLanes(cats, index[mask], value[mask]);
    {
        Lanes& whole = value[kHolds - 1];
        whole = Lanes{};
        const std::uint8_t code = cats.Code(index[kHolds - 1]);
        const int line = code & HandCategories::kLineMask;
        if (line != kNoLine) {
            int magicCount = 0;
            for (int i = 0; i < kSlots; ++i) magicCount += t.magic[p[i]];
            whole.v[line] = 1;
            whole.v[Lanes::kPay] = t.payOf[line][magicCount];
            whole.v[Lanes::kFourWithJolly] = line == kFour && (code & HandCategories::kJollyBit) ? 1 : 0;
        }
    }
    // Superset differences, one vector of lanes at a time: afterwards
    // value[S] counts the final hands that hold S and none of the other
    // dealt cards.
    for (int q = 0; q < 3; ++q)
        Unrolled<80>([&](auto i) __attribute__((always_inline)) {
            value[kExcludeSteps.step[i][0]].quad[q] -= value[kExcludeSteps.step[i][1]].quad[q];
        });

    // The slots each sorted mask keeps, and whether it keeps the jolly.
    unsigned slot[kSlots], slots[kHolds];
    for (int i = 0; i < kSlots; ++i) slot[i] = 1u << order[i];
    slots[0] = 0;
    Unrolled<kHolds - 1>([&](auto i) __attribute__((always_inline)) {
        constexpr unsigned mask = i + 1, top = kMasks.top[mask];
        slots[mask] = slots[mask & ~(1u << top)] | slot[top];
    });
    const int jollyPosition = cats.PositionOf(kJolly);
    unsigned jollyMask = 0;
    for (int i = 0; i < kSlots; ++i)
        if (p[i] == jollyPosition) jollyMask = 1u << i;
    std::int64_t draws[kSlots + 1];
    std::uint64_t scale[kSlots + 1];
    for (int held = 0; held <= kSlots; ++held) {
        draws[held] = C(t.unseen, kSlots - held);
        scale[held] = static_cast<std::uint64_t>(t.scale[kSlots - held]);
    }
    // No jackpot counted pays nothing more.
    const Points paid = stake.jackpot ? JackpotPaid(*stake.jackpot) : 0;
    // A jolly drawn feeds the pool before the hand pays it.
    const Points fed = stake.jackpot ? JackpotPaid(*stake.jackpot + kJackpotPerJolly) - paid : 0;

    HandOdds out;
    // Keys that order the holds as their expectations: the payout sum times
    // the common denominator over the draws. They fit 63 bits for the usual
    // stakes; others are ordered by BetterHold itself.
    std::uint64_t key[kHolds];
    Points most = 0;
    Unrolled<kHolds>([&](auto i) __attribute__((always_inline)) {
        constexpr unsigned sorted = i;
        const Lanes& v = value[sorted];
        const unsigned held = slots[sorted];
        HoldOdds& h = out.holds[held];
        h.held = held;
        h.draws = draws[Cards(sorted)];
        for (int l = 0; l < kLineCount; ++l) h.lineDraws[l] = v.v[l];
        const Points pay = stake.bet * Points{v.v[Lanes::kPay]} + Points{v.v[kFour]} * paid +
                           Points{v.v[Lanes::kFourWithJolly]} * (sorted & jollyMask ? 0 : fed);
        h.payoutSum = pay;
        most |= pay;
        key[held] = static_cast<std::uint64_t>(pay) * scale[Cards(sorted)];
    });
    if (most < (Points{1} << 29) && t.common < (std::int64_t{1} << 29)) {
        // Most cards kept first, then the lower mask: each key below 2^58
        // takes the hold's place in that order in its low five bits, so the
        // largest wins ties as BetterHold does, with no branch to mispredict.
        std::uint64_t best = 0;
        Unrolled<kHolds>([&](auto i) __attribute__((always_inline)) {
            best = std::max(best, key[kMaskLists.byHeld[i]] << 5 | (kHolds - 1 - i));
        });
        out.best = kMaskLists.byHeld[kHolds - 1 - (best & (kHolds - 1))];
    } else {
        out.best = 0;
        for (unsigned mask = 1; mask < kHolds; ++mask)
            if (BetterHold(out.holds[mask], out.holds[out.best])) out.best = mask;
    }
    return out;
}

unsigned Analyzer::BestHold(const Hand& hand, const Stake& stake) const { return Analyze(hand, stake).best; }

// ---- the whole game

namespace {

// A deal as the whole game counts it: ascending deck positions, the line
// code of its five cards, and how many deals it stands for.
struct Deal {
    std::uint8_t p[kSlots];
    std::uint8_t code;
    std::uint16_t weight;
};
static_assert(sizeof(Deal) == 8);

// One deal of each class under a renaming of the suits, with the number of
// deals in its class: the evaluation treats the four suits alike, the magic
// bonus looks at ranks alone and the jolly has no suit.
std::vector<Deal> SuitClasses(const HandCategories& cats) {
    unsigned ranks = 0;
    for (const int card : cats.Deck())
        if (card != kJolly) ranks |= 1u << ((card - 1) % 13);
    std::array<std::vector<unsigned>, kSlots + 1> masks;  // subsets of the ranks by size
    for (unsigned m = ranks;; m = (m - 1) & ranks) {
        if (std::popcount(m) <= kSlots) masks[std::popcount(m)].push_back(m);
        if (m == 0) break;
    }
    const bool jolly = cats.PositionOf(kJolly) >= 0;

    std::vector<Deal> deals;
    std::array<int, 4> size{};
    std::array<std::size_t, 4> pick{};
    const auto emit = [&](int jollies) {
        int p[kSlots];
        int k = 0;
        for (int s = 0; s < 4; ++s) {
            const unsigned m = masks[size[s]][pick[s]];
            for (int r = 0; r < 13; ++r)
                if (m & (1u << r)) p[k++] = cats.PositionOf(s * 13 + r + 1);
        }
        if (jollies) p[k++] = cats.PositionOf(kJolly);
        std::sort(p, p + kSlots);
        // Suits with the same set of ranks swap into the same deal.
        int weight = 24;
        int run = 1;
        for (int s = 1; s <= 4; ++s) {
            if (s < 4 && size[s] == size[s - 1] && pick[s] == pick[s - 1]) {
                ++run;
            } else {
                for (int f = 2; f <= run; ++f) weight /= f;
                run = 1;
            }
        }
        Deal deal{};
        for (int i = 0; i < kSlots; ++i) deal.p[i] = static_cast<std::uint8_t>(p[i]);
        deal.code = cats.Code(SetIndex(p, kSlots));
        deal.weight = static_cast<std::uint16_t>(weight);
        deals.push_back(deal);
    };
    // Suits ordered by their count of cards, then by their set of ranks.
    const std::function<void(int, int, int)> place = [&](int suit, int left, int jollies) {
        if (suit == 4) {
            if (left == 0) emit(jollies);
            return;
        }
        const int most = suit == 0 ? left : std::min(left, size[suit - 1]);
        for (int a = most; a >= 0; --a) {
            if (a * (4 - suit) < left) break;  // the rest could not hold what is left
            size[suit] = a;
            const std::size_t first = suit > 0 && size[suit - 1] == a ? pick[suit - 1] : 0;
            for (std::size_t i = first; i < masks[a].size(); ++i) {
                pick[suit] = i;
                place(suit + 1, left - a, jollies);
            }
        }
    };
    place(0, kSlots, 0);
    if (jolly) place(0, kSlots - 1, 1);
    return deals;
}

bool SuitSymmetric(const HandCategories& cats) {
    for (const int card : cats.Deck()) {
        if (card == kJolly) continue;
        const int rank = (card - 1) % 13;
        for (int s = 0; s < 4; ++s)
            if (cats.PositionOf(s * 13 + rank + 1) < 0) return false;
    }
    return true;
}

std::vector<Deal> EveryDeal(const HandCategories& cats) {
    std::vector<Deal> deals;
    deals.reserve(static_cast<std::size_t>(cats.HandCount()));
    int p[kSlots] = {0, 1, 2, 3, 4};
    std::int64_t index = 0;
    do {
        Deal deal{};
        for (int i = 0; i < kSlots; ++i) deal.p[i] = static_cast<std::uint8_t>(p[i]);
        deal.code = cats.Code(index++);
        deal.weight = 1;
        deals.push_back(deal);
    } while (NextSet(p, kSlots, cats.Size()));
    return deals;
}

struct LineSums {
    Int128 total = 0;
    std::array<Int128, kLineCount> count{};
    std::array<Int128, kLineCount> pay{};
};

LineTable ToTable(const LineSums& s, Int128 denominator) {
    LineTable table;
    const long double d = static_cast<long double>(denominator);
    table.returnPercent = 100.0L * static_cast<long double>(s.total) / d;
    for (int i = 0; i < kLineCount; ++i) {
        table.probability[i] = static_cast<long double>(s.count[i]) / d;
        table.returnPercentOf[i] = 100.0L * static_cast<long double>(s.pay[i]) / d;
    }
    return table;
}

}  // namespace

std::vector<WeightedDeal> Deals(const HandCategories& categories, Enumeration how) {
    const std::vector<Deal> deals = how == Enumeration::SuitClasses && SuitSymmetric(categories)
                                        ? SuitClasses(categories)
                                        : EveryDeal(categories);
    std::vector<WeightedDeal> out(deals.size());
    for (std::size_t d = 0; d < deals.size(); ++d) {
        for (int i = 0; i < kSlots; ++i) out[d].hand[i] = categories.Deck()[deals[d].p[i]];
        out[d].weight = deals[d].weight;
    }
    return out;
}

struct HandCategories::DealList {
    std::vector<Deal> deals;
};

struct DealCache {
    std::once_flag once[2];
    HandCategories::DealList list[2];  // every deal, suit classes
};

const HandCategories::DealList& HandCategories::Deals(bool suitClasses) const {
    const int which = suitClasses && SuitSymmetric(*this) ? 1 : 0;
    std::call_once(dealCache_->once[which], [&] {
        std::vector<Deal> deals = which ? SuitClasses(*this) : EveryDeal(*this);
        // In colex order, deals one after another share most of their sets.
        const auto index = [](const Deal& deal) {
            std::int32_t i = 0;
            for (int k = 0; k < kSlots; ++k) i += kBin.c[k + 1][deal.p[k]];
            return i;
        };
        std::sort(deals.begin(), deals.end(), [&](const Deal& a, const Deal& b) { return index(a) < index(b); });
        dealCache_->list[which].deals = std::move(deals);
    });
    return dealCache_->list[which];
}

GameReturn Analyzer::WholeGame(Enumeration how) const {
    const Tables& t = *t_;
    const HandCategories& cats = *categories_;
    const std::vector<Deal>& deals = cats.Deals(how == Enumeration::SuitClasses).deals;
    const int n = cats.Size();

    // Each hold's value is a signed sum of the pays around the sets between
    // it and the hand, with the bonus (lane 0) and without (lane 1).
    struct Pair {
        std::uint32_t pay[2];
    };
    std::uint32_t plainPays[kLineCount];
    for (int i = 0; i < kLineCount; ++i) plainPays[i] = static_cast<std::uint32_t>(t.pays[i]);  // below 2^32 / 16 / 49
    std::uint64_t most = 0;  // the largest pay of any set: no hold's value passes it
    std::vector<Pair> small(static_cast<std::size_t>(t.offset[kSlots - 1]));
    for (std::size_t i = 0; i < small.size(); ++i) {
        Lanes l;
        t.LanesOf(static_cast<std::int32_t>(i), l);
        small[i] = {{l.v[Lanes::kPay], static_cast<std::uint32_t>(t.PlainPay(l))}};
        most = std::max({most, std::uint64_t{small[i].pay[0]}, std::uint64_t{small[i].pay[1]}});
    }
    // A four-card set's pays, and the weight the best holds give it over
    // all deals in each game: a deal writes the weights of the sets it has
    // just read.
    struct Four {
        Pair pays;
        std::int64_t weight[2];
    };
    std::vector<Four> four(static_cast<std::size_t>(C(n, kSlots - 1)));
    for (std::size_t q = 0; q < four.size(); ++q) {
        const HandCategories::AroundFour& around = cats.Around(static_cast<std::int64_t>(q));
        std::uint32_t plain = 0;
        Unrolled<kLineCount>([&](auto i) __attribute__((always_inline)) { plain += around.count[i] * plainPays[i]; });
        four[q] = {{{t.fourPay[q], plain}}, {0, 0}};
        most = std::max({most, std::uint64_t{t.fourPay[q]}, std::uint64_t{plain}});
    }
    for (int line = 0; line < kLineCount; ++line) most = std::max({most, std::uint64_t{t.payOf[line][kSlots - 1]}, std::uint64_t{plainPays[line]}});

    // Weights gathered by set over all deals, in each game, in units that
    // the pass at the end only adds up: a set of k cards below five counts
    // 60 / (5 - k) times (see there).
    constexpr std::int64_t kUnits[kSlots + 1] = {12, 15, 20, 30, 60, 1};
    std::vector<std::array<std::int64_t, 2>> weight(small.size());  // of the sets of 0..3 cards
    // The deals' own hands, by magic count and line, in each game; the line
    // kNoLine gathers what pays nothing.
    std::int64_t whole[2][kSlots + 1][kLineCount + 1] = {};

    std::uint64_t scale[kSlots + 1];  // by cards held
    for (int held = 0; held <= kSlots; ++held) scale[held] = static_cast<std::uint64_t>(t.scale[kSlots - held]);
    // Keys of holds, a value times its scale, fit 58 bits for any deck of
    // the game's size: with the hold's place in the order of BetterHold in
    // five bits more they compare as one number, without a branch.
    const bool packedKeys = most < (std::uint64_t{1} << 58) / scale[kSlots];
    const std::uint8_t* magic = t.magic.data();
    const Pair* smallBySize[kSlots - 1];
    for (int k = 0; k < kSlots - 1; ++k) smallBySize[k] = small.data() + t.offset[k];
    std::array<std::int64_t, 2>* weightBySize[kSlots - 1];
    for (int k = 0; k < kSlots - 1; ++k) weightBySize[k] = weight.data() + t.offset[k];
    std::int64_t weights = 0;
    for (const Deal& deal : deals) {
        const int p[kSlots] = {deal.p[0], deal.p[1], deal.p[2], deal.p[3], deal.p[4]};
        weights += deal.weight;
        std::int32_t index[kHolds];
        FiveSubsets(p, index);
        union {
            U32x4 quad[kHolds / 2];  // two masks, each with and without the bonus
            Pair pair[kHolds];
            std::uint32_t lane[2 * kHolds];
        } v;
        Unrolled<kMaskLists.small.size()>([&](auto i) __attribute__((always_inline)) {
            constexpr unsigned mask = kMaskLists.small[i];
            v.pair[mask] = smallBySize[Cards(mask)][index[mask]];
        });
        Unrolled<kMaskLists.four.size()>([&](auto i) __attribute__((always_inline)) {
            constexpr unsigned mask = kMaskLists.four[i];
            v.pair[mask] = four[static_cast<std::size_t>(index[mask])].pays;
        });
        const int line = deal.code & HandCategories::kLineMask;
        const int magicCount = magic[p[0]] + magic[p[1]] + magic[p[2]] + magic[p[3]] + magic[p[4]];
        v.pair[kHolds - 1] = line == kNoLine ? Pair{{0, 0}} : Pair{{t.payOf[line][magicCount], plainPays[line]}};
        // Superset differences, modulo 2^32 and exact: mask bit 0 within each
        // vector, the other four bits between vectors.
        Unrolled<kHolds / 2>([&](auto k) __attribute__((always_inline)) {
            v.quad[k] -= __builtin_shufflevector(v.quad[k], U32x4{}, 2, 3, 4, 4);
        });
        Unrolled<kHolds>([&](auto i) __attribute__((always_inline)) {
            constexpr unsigned bit = 1u << (i / 8);
            constexpr unsigned low = i % 8;
            constexpr unsigned k = ((low & ~(bit - 1)) << 1) | (low & (bit - 1));
            v.quad[k] -= v.quad[k | bit];
        });

        // Best by the scaled expectation, ties as BetterHold: more cards kept,
        // then the lower mask. Masks here are over sorted positions; ties
        // between them change no figure below.
        const auto best = [&](int game) __attribute__((always_inline)) {
            if (packedKeys) {
                std::uint64_t b = 0;
                Unrolled<kHolds>([&](auto i) __attribute__((always_inline)) {
                    constexpr unsigned mask = kMaskLists.byHeld[i];
                    b = std::max(b, (v.lane[2 * mask + game] * scale[Cards(mask)]) << 5 | (kHolds - 1 - i));
                });
                return static_cast<unsigned>(kMaskLists.byHeld[kHolds - 1 - (b & (kHolds - 1))]);
            }
            unsigned b = kHolds - 1;
            Int128 bestKey = static_cast<Int128>(v.lane[2 * b + game]) * scale[kSlots];
            for (const unsigned mask : kMaskLists.byHeld) {
                const Int128 key = static_cast<Int128>(v.lane[2 * mask + game]) * scale[Cards(mask)];
                if (key > bestKey) bestKey = key, b = mask;
            }
            return b;
        };
        // A hold's lines are a signed sum of the tallies of the sets between
        // it and the hand: gather each set's weight over all deals, and read
        // the tallies once at the end.
        const auto addHold = [&](unsigned hold, std::int64_t withBonus, std::int64_t without) {
            for (unsigned mask = hold;; mask = (mask + 1) | hold) {
                const int size = Cards(mask);
                const std::int64_t sign = Cards(mask ^ hold) & 1 ? -kUnits[size] : kUnits[size];
                const std::int64_t b = sign * withBonus, w = sign * without;
                if (size == kSlots) {
                    whole[0][magicCount][line] += b, whole[1][magicCount][line] += w;
                } else if (size == kSlots - 1) {
                    std::int64_t* s = four[static_cast<std::size_t>(index[mask])].weight;
                    s[0] += b, s[1] += w;
                } else {
                    auto& s = weightBySize[size][index[mask]];
                    s[0] += b, s[1] += w;
                }
                if (mask == kHolds - 1) break;
            }
        };
        const unsigned bestBonus = best(0), bestPlain = best(1);
        const std::int64_t bonusWeight = static_cast<std::int64_t>(scale[Cards(bestBonus)]) * deal.weight;
        const std::int64_t plainWeight = static_cast<std::int64_t>(scale[Cards(bestPlain)]) * deal.weight;
        if (bestBonus == bestPlain) {
            addHold(bestBonus, bonusWeight, plainWeight);
        } else {
            addHold(bestBonus, bonusWeight, 0);
            addHold(bestPlain, 0, plainWeight);
        }
    }
    if (weights != cats.HandCount()) throw std::logic_error("the deal classes do not cover every deal");

    // The tallies of a set of k cards below four are those of the four-card
    // sets around it, each hand counted 5 - k times: a set's weight, counted
    // 60 / (5 - k) times, goes to every four-card set that holds it, and the
    // hands around each four-card set are read once, for 60 times the
    // answer. In colex order (a < b < c < d, a innermost) the sums over the
    // subsets that leave a out are made once for all a. The pay with the
    // bonus depends on the magic count of the set and of the fifth card: the
    // counts gather by the set's magic count and the magic fifths apart,
    // each paid at the end.
    using W = std::array<std::int64_t, 2>;
    const auto at = [&](int k, std::int32_t i) -> const W& { return weightBySize[k][i]; };
    const auto plus = [](const W& a, const W& b) { return W{a[0] + b[0], a[1] + b[1]}; };
    // Partial sums in 64 bits, moved to 128 every block of sets: a block
    // stays far below 2^63.
    std::int64_t counts[kSlots][kLineCount] = {}, magicFifths[kSlots][kLineCount + 1] = {}, plainCounts[kLineCount] = {};
    Int128 counts128[kSlots][kLineCount] = {}, magicFifths128[kSlots][kLineCount] = {}, plainCounts128[kLineCount] = {};
    const auto flush = [&] {
        for (int m = 0; m < kSlots; ++m)
            for (int i = 0; i < kLineCount; ++i) {
                counts128[m][i] += counts[m][i], counts[m][i] = 0;
                magicFifths128[m][i] += magicFifths[m][i], magicFifths[m][i] = 0;
            }
        for (int i = 0; i < kLineCount; ++i) plainCounts128[i] += plainCounts[i], plainCounts[i] = 0;
    };
    const int magics = static_cast<int>(t.magicPositions.size());
    std::vector<W> withA(static_cast<std::size_t>(n));  // the subsets that hold a, with c and d
    const W& none = at(0, 0);
    std::int32_t q = 0;
    for (int d = 3; d < n; ++d) {
        for (int c = 2; c < d; ++c) {
            const W cd = plus(plus(at(2, c + kBin.c[2][d]), plus(at(1, c), at(1, d))), none);
            for (int a = 0; a < c; ++a)
                withA[a] = plus(plus(at(3, a + kBin.c[2][c] + kBin.c[3][d]), at(2, a + kBin.c[2][c])), plus(at(2, a + kBin.c[2][d]), at(1, a)));
            for (int b = 1; b < c; ++b) {
                const W bcd = plus(plus(at(3, b + kBin.c[2][c] + kBin.c[3][d]), at(2, b + kBin.c[2][c])),
                                   plus(plus(at(2, b + kBin.c[2][d]), at(1, b)), cd));
                const W* abd = &at(3, kBin.c[2][b] + kBin.c[3][d]);
                const W* abc = &at(3, kBin.c[2][b] + kBin.c[3][c]);
                const W* ab = &at(2, kBin.c[2][b]);
                const int magicBcd = magic[b] + magic[c] + magic[d];
                for (int a = 0; a < b; ++a, ++q) {
                    const Four& f = four[static_cast<std::size_t>(q)];
                    const W x = plus(plus(plus(W{f.weight[0], f.weight[1]}, abd[a]), plus(abc[a], ab[a])), plus(withA[a], bcd));
                    const HandCategories::AroundFour& around = cats.Around(q);
                    const int m = magicBcd + magic[a];
                    std::int64_t* byLine = counts[m];
                    Unrolled<kLineCount>([&](auto i) __attribute__((always_inline)) {
                        byLine[i] += x[0] * around.count[i];
                        plainCounts[i] += x[1] * around.count[i];
                    });
                    if (magics) {
                        std::uint16_t lines = t.magicLines[static_cast<std::size_t>(q)];
                        for (int i = 0; i < magics; ++i, lines >>= 4) magicFifths[m][lines & 0xF] += x[0];
                    }
                    if ((q & 255) == 255) flush();
                }
            }
        }
    }
    flush();

    LineSums bonus, plain;
    const auto sixtieth = [](Int128 v) {
        if (v % 60 != 0) throw std::logic_error("the tallies of the whole game do not add up");
        return v / 60;
    };
    for (int i = 0; i < kLineCount; ++i) {
        Int128 count = 0, pay = 0, plainCount = 0;
        for (int m = 0; m < kSlots; ++m) {
            count += counts128[m][i];
            pay += counts128[m][i] * t.payOf[i][m];
            if (m + 1 < kSlots) pay += magicFifths128[m][i] * (Int128{t.payOf[i][m + 1]} - t.payOf[i][m]);
        }
        count = sixtieth(count), pay = sixtieth(pay), plainCount = sixtieth(plainCounts128[i]);
        for (int m = 0; m < kSlots; ++m) {
            count += whole[0][m][i];
            pay += Int128{whole[0][m][i]} * t.payOf[i][m];
            plainCount += whole[1][m][i];
        }
        bonus.count[i] = count, bonus.pay[i] = pay, bonus.total += pay;
        plain.count[i] = plainCount, plain.pay[i] = plainCount * t.pays[i], plain.total += plain.pay[i];
    }

    GameReturn out;
    out.magicNumber = t.magicNumber;
    out.deals = cats.HandCount();
    out.classes = static_cast<std::int64_t>(deals.size());
    const Int128 denominator = static_cast<Int128>(t.common) * cats.HandCount();
    out.withBonus = ToTable(bonus, denominator);
    out.withoutBonus = ToTable(plain, denominator);
    return out;
}

std::vector<GameReturn> AllMagicNumbers(const std::vector<int>& deck, const Pays& pays, unsigned threads,
                                        const std::function<void(int)>& progress) {
    const auto categories = std::make_shared<const HandCategories>(deck);
    constexpr int kNumbers = 8;
    std::vector<GameReturn> out(kNumbers);
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min<unsigned>(threads, kNumbers);
    std::atomic<int> next{0};
    std::atomic<int> done{0};
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto work = [&] {
        for (int i; (i = next.fetch_add(1)) < kNumbers;) {
            try {
                out[i] = Analyzer(categories, pays, i + 2).WholeGame();
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (!failure) failure = std::current_exception();
            }
            const int finished = done.fetch_add(1) + 1;
            if (progress) progress(finished);
        }
    };
    RunOnWorkers(threads, work);
    if (failure) std::rethrow_exception(failure);
    return out;
}

}  // namespace quintavo::odds
