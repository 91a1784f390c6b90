// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/Odds.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <limits>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <string>
#include <thread>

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

    // The letters of each card, added up level by level: the same counts that
    // CountLetters makes of the hand's codes, since it skips the blanks.
    const int n = Size();
    std::vector<LetterCounts> letters(n);
    for (int i = 0; i < n; ++i) letters[i] = CountLetters(CardCode(deck_[i]));
    const int jolly = PositionOf(kJolly);

    codes_.resize(static_cast<std::size_t>(C(n, kSlots)));
    around_.resize(static_cast<std::size_t>(C(n, kSlots - 1)));
    std::size_t index = 0;
    LetterCounts l5, l4, l3, l2, l1;
    const auto add = [](LetterCounts& out, const LetterCounts& a, const LetterCounts& b) {
        for (int i = 0; i < 26; ++i) out[i] = a[i] + b[i];
    };
    // Colex order: the largest card outermost, so the index only counts up,
    // and the four-card sets a hand belongs to lie close to those of the last.
    for (int p5 = 4; p5 < n; ++p5) {
        l5 = letters[p5];
        for (int p4 = 3; p4 < p5; ++p4) {
            add(l4, l5, letters[p4]);
            for (int p3 = 2; p3 < p4; ++p3) {
                add(l3, l4, letters[p3]);
                for (int p2 = 1; p2 < p3; ++p2) {
                    add(l2, l3, letters[p2]);
                    const bool jollyAbove = p5 == jolly || p4 == jolly || p3 == jolly || p2 == jolly;
                    // The four-card sets of each hand p1..p5: p2..p5, and the
                    // sets that keep p1 and leave out one of the others, whose
                    // index is p1 more than with a 0 in p1's place (C(p1, 1) = p1).
                    const int upper[4] = {p2, p3, p4, p5};
                    const std::int64_t withoutLowest = SetIndex(upper, 4);
                    std::int64_t withLowest[4];
                    for (int drop = 0; drop < 4; ++drop) {
                        int q[4] = {0}, k = 1;
                        for (int i = 0; i < 4; ++i)
                            if (i != drop) q[k++] = upper[i];
                        withLowest[drop] = SetIndex(q, 4);
                    }
                    for (int p1 = 0; p1 < p2; ++p1) {
                        add(l1, l2, letters[p1]);
                        const std::optional<Line> top = KeepTopLine(MarkLines(l1));
                        const bool withJolly = jollyAbove || p1 == jolly;
                        codes_[index++] = static_cast<std::uint8_t>((top ? Index(*top) : kNoLine) | (withJolly ? kJollyBit : 0));
                        if (!top) continue;
                        ++around_[static_cast<std::size_t>(withoutLowest)].count[Index(*top)];
                        for (const std::int64_t base : withLowest) ++around_[static_cast<std::size_t>(base + p1)].count[Index(*top)];
                        if (*top == Line::FourOfAKind && withJolly) {
                            ++around_[static_cast<std::size_t>(withoutLowest)].fourWithJolly;
                            for (const std::int64_t base : withLowest) ++around_[static_cast<std::size_t>(base + p1)].fourWithJolly;
                        }
                    }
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

int HoldOdds::HeldCount() const { return std::popcount(held); }

int CompareExpected(const HoldOdds& a, const HoldOdds& b) {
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

// The final hands that contain one set of cards: N narrow as stored, wide
// and signed while adding up and taking differences.
template <typename N>
struct TallyOf {
    std::array<N, kLineCount> count{};
    std::array<N, kLineCount> pay{};  // with the magic bonus, per point of bet
    N fourWithJolly = 0;              // Four of a Kind hands that hold the jolly

    template <typename M>
    void Add(const TallyOf<M>& t, N times = 1) {
        for (int i = 0; i < kLineCount; ++i) {
            count[i] += times * static_cast<N>(t.count[i]);
            pay[i] += times * static_cast<N>(t.pay[i]);
        }
        fourWithJolly += times * static_cast<N>(t.fourWithJolly);
    }
    TallyOf& operator-=(const TallyOf& t) {
        Add(t, -1);
        return *this;
    }
};
using Tally = TallyOf<std::uint32_t>;
using WideTally = TallyOf<std::int64_t>;

// Superset differences: afterwards value[S] counts the final hands that hold
// S and none of the other dealt cards.
template <typename T>
void Exclude(T (&value)[kHolds]) {
    for (unsigned bit = 1; bit < kHolds; bit <<= 1)
        for (unsigned mask = 0; mask < kHolds; ++mask)
            if (!(mask & bit)) value[mask] -= value[mask | bit];
}

// The hands around one set of cards as an analysis of a hand reads them:
// by line, the pay with the bonus in all, and the Fours holding the jolly.
// Twelve lanes of 32 bits: differences taken modulo 2^32 come out exact,
// since every result is a count or pay of hands that fits in 32 bits.
struct alignas(16) Lanes {
    static constexpr int kPay = kLineCount, kFourWithJolly = kLineCount + 1, kCount = kLineCount + 2;
    union {
        std::uint32_t v[kCount];
        // Three vectors of four, so the differences go four lanes at a time.
        __extension__ std::uint32_t __attribute__((vector_size(16))) quad[kCount / 4];
    };

    Lanes& operator-=(const Lanes& o) {
        quad[0] -= o.quad[0];
        quad[1] -= o.quad[1];
        quad[2] -= o.quad[2];
        return *this;
    }
};
static_assert(Lanes::kCount == 12);

}  // namespace

struct Analyzer::Tables {
    Pays pays{};
    int magicNumber = 0;
    int unseen = 0;                                  // cards left after the deal
    std::array<std::int64_t, kSlots> offset{};       // first index of each set size 0..4, all sizes in one count
    std::array<std::array<std::uint32_t, kSlots>, kLineCount> payOf{};  // by line and magic count
    std::vector<std::uint8_t> magic;                 // by deck position: 1 for the magic rank
    std::vector<int> magicPositions;                 // the positions of the magic rank's cards
    // By four-card set, 4 bits for each card of magicPositions: the line of
    // the set with that card added, kNoLine when it is none or in the set.
    std::vector<std::uint16_t> magicLines;
    std::vector<Tally> tally;                        // sets of 0..3 cards
    std::vector<std::array<std::uint32_t, 2>> totals;  // pay with bonus, pay without, per set
    std::vector<Lanes> lanes;                        // what an analysis reads of each set of 0..3 cards
    std::array<std::int64_t, kSlots + 1> scale{};    // lcm of the draw counts / draws discarding d cards
    std::int64_t common = 1;                         // that lcm

    // These add a set's tally to `t`: an analysis fills its table in place,
    // where copies of whole tallies cost as much as the reading.
    void AddHand(const HandCategories& cats, std::int64_t index, int magicCount, WideTally& t) const {
        const std::uint8_t code = cats.Code(index);
        const int line = code & HandCategories::kLineMask;
        if (line == kNoLine) return;
        t.count[line] += 1;
        t.pay[line] += payOf[line][magicCount];
        t.fourWithJolly += line == kFour && (code & HandCategories::kJollyBit) ? 1 : 0;
    }

    std::uint16_t MagicLinesOf(const HandCategories& cats, const int (&q)[kSlots - 1]) const {
        std::uint16_t lines = 0;
        for (std::size_t i = 0; i < magicPositions.size(); ++i) {
            const int c = magicPositions[i];
            int line = kNoLine;
            if (std::find(q, q + 4, c) == q + 4) {
                int hand[kSlots];
                std::merge(q, q + 4, &c, &c + 1, hand);
                line = cats.Code(SetIndex(hand, kSlots)) & HandCategories::kLineMask;
            }
            lines |= static_cast<std::uint16_t>(line << (4 * i));
        }
        return lines;
    }

    // The categories count the lines around four cards; the pay follows,
    // with one doubling more where the fifth card is of the magic rank.
    void AddFour(const HandCategories& cats, const int (&q)[kSlots - 1], std::int64_t index, WideTally& t) const {
        const HandCategories::AroundFour& around = cats.Around(index);
        const int magicCount = magic[q[0]] + magic[q[1]] + magic[q[2]] + magic[q[3]];
        for (int i = 0; i < kLineCount; ++i) {
            t.count[i] += around.count[i];
            t.pay[i] += std::int64_t{around.count[i]} * payOf[i][magicCount];
        }
        t.fourWithJolly += around.fourWithJolly;
        if (magicLines.empty()) return;
        std::uint16_t lines = magicLines[static_cast<std::size_t>(index)];
        for (std::size_t i = 0; i < magicPositions.size(); ++i, lines >>= 4)
            if (const int line = lines & 0xF; line != kNoLine)
                t.pay[line] += payOf[line][magicCount + 1] - payOf[line][magicCount];
    }

    // Adds the final hands that contain the cards `mask` picks of five
    // ascending positions, whose subsets have the colex indices `index`.
    void AddContaining(const HandCategories& cats, const int (&p)[kSlots], const std::int64_t (&index)[kHolds],
                       unsigned mask, WideTally& t) const {
        const int size = Cards(mask);
        if (size == kSlots) {
            int magicCount = 0;
            for (int i = 0; i < kSlots; ++i) magicCount += magic[p[i]];
            AddHand(cats, index[mask], magicCount, t);
        } else if (size == kSlots - 1) {
            int q[kSlots - 1];
            for (int i = 0, k = 0; i < kSlots; ++i)
                if (mask & (1u << i)) q[k++] = p[i];
            AddFour(cats, q, index[mask], t);
        } else {
            t.Add(tally[static_cast<std::size_t>(offset[size] + index[mask])]);
        }
    }

    // The same as Lanes, for an analysis: what the hands around the set
    // with the colex index `index` of `size` cards (picked by `mask` of five
    // ascending positions p) hold.
    void LanesOf(const HandCategories& cats, const int (&p)[kSlots], std::int64_t index, unsigned mask, Lanes& out) const {
        const int size = Cards(mask);
        if (size < kSlots - 1) {
            out = lanes[static_cast<std::size_t>(offset[size] + index)];
            return;
        }
        out = Lanes{};
        if (size == kSlots) {
            int magicCount = 0;
            for (int i = 0; i < kSlots; ++i) magicCount += magic[p[i]];
            const std::uint8_t code = cats.Code(index);
            const int line = code & HandCategories::kLineMask;
            if (line == kNoLine) return;
            out.v[line] = 1;
            out.v[Lanes::kPay] = payOf[line][magicCount];
            out.v[Lanes::kFourWithJolly] = line == kFour && (code & HandCategories::kJollyBit) ? 1 : 0;
            return;
        }
        int q[kSlots - 1];
        for (int i = 0, k = 0; i < kSlots; ++i)
            if (mask & (1u << i)) q[k++] = p[i];
        const HandCategories::AroundFour& around = cats.Around(index);
        const int magicCount = magic[q[0]] + magic[q[1]] + magic[q[2]] + magic[q[3]];
        std::uint32_t pay = 0;
        for (int i = 0; i < kLineCount; ++i) {
            out.v[i] = around.count[i];
            pay += around.count[i] * payOf[i][magicCount];
        }
        if (!magicLines.empty()) {
            std::uint16_t lines = magicLines[static_cast<std::size_t>(index)];
            for (std::size_t i = 0; i < magicPositions.size(); ++i, lines >>= 4)
                if (const int line = lines & 0xF; line != kNoLine) pay += payOf[line][magicCount + 1] - payOf[line][magicCount];
        }
        out.v[Lanes::kPay] = pay;
        out.v[Lanes::kFourWithJolly] = around.fourWithJolly;
    }

    static std::int64_t BonusPay(const WideTally& t) { return std::accumulate(t.pay.begin(), t.pay.end(), std::int64_t{0}); }
    std::int64_t PlainPay(const WideTally& t) const {
        std::int64_t sum = 0;
        for (int i = 0; i < kLineCount; ++i) sum += t.count[i] * pays[i];
        return sum;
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
    if (!t.magicPositions.empty()) t.magicLines.resize(static_cast<std::size_t>(C(n, kSlots - 1)));
    for (int k = 1; k < kSlots; ++k) t.offset[k] = t.offset[k - 1] + C(n, k - 1);
    t.tally.resize(static_cast<std::size_t>(t.offset[kSlots - 1]));

    // Each set of k+1 cards hands its tally to its k+1 subsets of k; a final
    // hand then arrives once for each of its 5-k other cards. Sets of four
    // come from the categories, the rest from the level above.
    for (int k = kSlots - 2; k >= 0; --k) {
        // Counts stay below 2^32 even five times over; pays may not.
        struct LevelSum {
            std::array<std::uint32_t, kLineCount> count{};
            std::array<std::uint64_t, kLineCount> pay{};
            std::uint32_t fourWithJolly = 0;
        };
        std::vector<LevelSum> sums(static_cast<std::size_t>(C(n, k)));
        int p[kSlots - 1] = {0, 1, 2, 3};
        std::int64_t index = 0;
        do {
            std::int64_t subset[1 << (kSlots - 1)];
            SubsetIndices(p, k + 1, subset);
            const unsigned all = (1u << (k + 1)) - 1;
            WideTally from;
            if (k + 1 == kSlots - 1) {
                if (!t.magicLines.empty()) t.magicLines[static_cast<std::size_t>(index)] = t.MagicLinesOf(cats, p);
                t.AddFour(cats, p, index, from);
            } else {
                from.Add(t.tally[static_cast<std::size_t>(t.offset[k + 1] + index)]);
            }
            for (int drop = 0; drop <= k; ++drop) {
                LevelSum& sum = sums[static_cast<std::size_t>(subset[all ^ (1u << drop)])];
                for (int line = 0; line < kLineCount; ++line) {
                    sum.count[line] += static_cast<std::uint32_t>(from.count[line]);
                    sum.pay[line] += static_cast<std::uint64_t>(from.pay[line]);
                }
                sum.fourWithJolly += static_cast<std::uint32_t>(from.fourWithJolly);
            }
            ++index;
        } while (NextSet(p, k + 1, n));
        for (std::size_t i = 0; i < sums.size(); ++i) {
            Tally& out = t.tally[static_cast<std::size_t>(t.offset[k]) + i];
            const LevelSum& sum = sums[i];
            for (int line = 0; line < kLineCount; ++line) {
                out.count[line] = sum.count[line] / static_cast<std::uint32_t>(kSlots - k);
                out.pay[line] = Narrow(sum.pay[line] / static_cast<std::uint64_t>(kSlots - k));
            }
            out.fourWithJolly = sum.fourWithJolly / static_cast<std::uint32_t>(kSlots - k);
        }
    }

    t.lanes.resize(t.tally.size());
    for (std::size_t i = 0; i < t.tally.size(); ++i) {
        const Tally& from = t.tally[i];
        Lanes& to = t.lanes[i];
        std::uint64_t pay = 0;
        for (int line = 0; line < kLineCount; ++line) to.v[line] = from.count[line], pay += from.pay[line];
        to.v[Lanes::kPay] = Narrow(pay);
        to.v[Lanes::kFourWithJolly] = from.fourWithJolly;
    }
    t.totals.resize(t.tally.size());
    for (std::size_t i = 0; i < t.tally.size(); ++i) {
        WideTally wide;
        wide.Add(t.tally[i]);
        t.totals[i] = {Narrow(static_cast<std::uint64_t>(Tables::BonusPay(wide))),
                       Narrow(static_cast<std::uint64_t>(t.PlainPay(wide)))};
    }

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
    return sizeof(Tables) + t_->tally.size() * sizeof(Tally) + t_->totals.size() * sizeof(t_->totals[0]) +
           t_->lanes.size() * sizeof(Lanes) +
           t_->magic.size() + t_->magicPositions.size() * sizeof(int) + t_->magicLines.size() * sizeof(t_->magicLines[0]);
}

HandOdds Analyzer::Analyze(const Hand& hand, const Stake& stake) const {
    const Tables& t = *t_;
    const HandCategories& cats = *categories_;
    if (stake.bet < 1 || stake.bet > 1'000'000) throw std::invalid_argument("the bet is 1 to 1 000 000 points");
    if (stake.jackpot && (*stake.jackpot < 0 || *stake.jackpot > 1'000'000'000))
        throw std::invalid_argument("the jackpot is 0 to 1 000 000 000 points");

    // Slots sorted by deck position; bit i of a sorted mask is sorted slot i.
    int order[kSlots];
    int p[kSlots];
    for (int s = 0; s < kSlots; ++s) {
        if (cats.PositionOf(hand[s]) < 0) throw std::invalid_argument("a card of the hand is not in the deck");
        order[s] = s;
    }
    std::sort(order, order + kSlots, [&](int a, int b) { return cats.PositionOf(hand[a]) < cats.PositionOf(hand[b]); });
    for (int i = 0; i < kSlots; ++i) p[i] = cats.PositionOf(hand[order[i]]);
    for (int i = 1; i < kSlots; ++i)
        if (p[i] == p[i - 1]) throw std::invalid_argument("a card appears twice in the hand");

    std::int64_t index[kHolds];
    SubsetIndices(p, kSlots, index);
    Lanes value[kHolds];
    for (unsigned mask = 0; mask < kHolds; ++mask) t.LanesOf(cats, p, index[mask], mask, value[mask]);
    Exclude(value);

    const int jollyPosition = cats.PositionOf(kJolly);
    HandOdds out;
    for (unsigned sorted = 0; sorted < kHolds; ++sorted) {
        unsigned held = 0;
        bool holdsJolly = false;
        for (int i = 0; i < kSlots; ++i)
            if (sorted & (1u << i)) {
                held |= 1u << order[i];
                holdsJolly = holdsJolly || p[i] == jollyPosition;
            }
        const Lanes& v = value[sorted];
        HoldOdds& h = out.holds[held];
        h.held = held;
        h.draws = C(t.unseen, kSlots - Cards(sorted));
        for (int i = 0; i < kLineCount; ++i) h.lineDraws[i] = v.v[i];
        h.payoutSum = stake.bet * Points{v.v[Lanes::kPay]};
        if (stake.jackpot) {
            const Points pool = *stake.jackpot;
            const Points paid = JackpotPaid(pool);
            h.payoutSum += Points{v.v[kFour]} * paid;
            // A jolly drawn feeds the pool before the hand pays it.
            if (!holdsJolly) h.payoutSum += Points{v.v[Lanes::kFourWithJolly]} * (JackpotPaid(pool + kJackpotPerJolly) - paid);
        }
    }
    out.best = 0;
    for (unsigned mask = 1; mask < kHolds; ++mask)
        if (BetterHold(out.holds[mask], out.holds[out.best])) out.best = mask;
    return out;
}

unsigned Analyzer::BestHold(const Hand& hand, const Stake& stake) const { return Analyze(hand, stake).best; }

// ---- the whole game

namespace {

struct Deal {
    int p[kSlots];  // ascending deck positions
    std::int64_t weight;
};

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
        Deal deal{};
        int k = 0;
        for (int s = 0; s < 4; ++s) {
            const unsigned m = masks[size[s]][pick[s]];
            for (int r = 0; r < 13; ++r)
                if (m & (1u << r)) deal.p[k++] = cats.PositionOf(s * 13 + r + 1);
        }
        if (jollies) deal.p[k++] = cats.PositionOf(kJolly);
        std::sort(deal.p, deal.p + kSlots);
        // Suits with the same set of ranks swap into the same deal.
        std::int64_t weight = 24;
        int run = 1;
        for (int s = 1; s <= 4; ++s) {
            if (s < 4 && size[s] == size[s - 1] && pick[s] == pick[s - 1]) {
                ++run;
            } else {
                for (int f = 2; f <= run; ++f) weight /= f;
                run = 1;
            }
        }
        deal.weight = weight;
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
    Deal deal{{0, 1, 2, 3, 4}, 1};
    do deals.push_back(deal);
    while (NextSet(deal.p, kSlots, cats.Size()));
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


namespace {

// Adds `weight` times a tally's hands to the sums, paid with the tally's own
// pays or, given `plainPays`, by the line alone.
void AddLines(LineSums& sums, const WideTally& tally, std::int64_t weight, const Pays* plainPays) {
    for (int i = 0; i < kLineCount; ++i) {
        if (!tally.count[i] || !weight) continue;
        const Int128 count = static_cast<Int128>(weight) * tally.count[i];
        const Int128 pay = plainPays ? count * (*plainPays)[i] : static_cast<Int128>(weight) * tally.pay[i];
        sums.count[i] += count;
        sums.pay[i] += pay;
        sums.total += pay;
    }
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
        dealCache_->list[which].deals = which ? SuitClasses(*this) : EveryDeal(*this);
    });
    return dealCache_->list[which];
}

GameReturn Analyzer::WholeGame(Enumeration how) const {
    const Tables& t = *t_;
    const HandCategories& cats = *categories_;
    const std::vector<Deal>& deals = cats.Deals(how == Enumeration::SuitClasses).deals;

    LineSums bonus, plain;
    // Weights of every set of up to four cards, summed over all deals.
    const std::size_t sets = static_cast<std::size_t>(t.offset[kSlots - 1] + C(cats.Size(), kSlots - 1));
    // Both weights of a set side by side: the two best holds of a deal touch
    // the same sets, mostly, and one cache line serves both.
    std::vector<std::array<std::int64_t, 2>> weight(sets);
    // The totals of four-card sets, read five times a deal, are made once
    // for this enumeration and dropped after it.
    std::vector<std::array<std::uint32_t, 2>> fourTotals(static_cast<std::size_t>(C(cats.Size(), kSlots - 1)));
    {
        int q[kSlots - 1] = {0, 1, 2, 3};
        std::size_t i = 0;
        do {
            const HandCategories::AroundFour& around = cats.Around(static_cast<std::int64_t>(i));
            const int magicCount = t.magic[q[0]] + t.magic[q[1]] + t.magic[q[2]] + t.magic[q[3]];
            std::uint64_t bonusPay = 0, plainPay = 0;
            for (int line = 0; line < kLineCount; ++line) {
                bonusPay += std::uint64_t{around.count[line]} * t.payOf[line][magicCount];
                plainPay += std::uint64_t{around.count[line]} * static_cast<std::uint64_t>(t.pays[line]);
            }
            if (!t.magicLines.empty()) {
                std::uint16_t lines = t.magicLines[i];
                for (std::size_t m = 0; m < t.magicPositions.size(); ++m, lines >>= 4)
                    if (const int line = lines & 0xF; line != kNoLine)
                        bonusPay += t.payOf[line][magicCount + 1] - t.payOf[line][magicCount];
            }
            fourTotals[i++] = {Narrow(bonusPay), Narrow(plainPay)};
        } while (NextSet(q, kSlots - 1, cats.Size()));
    }
    std::int64_t weights = 0;
    for (const Deal& deal : deals) {
        weights += deal.weight;
        std::int64_t index[kHolds];
        SubsetIndices(deal.p, kSlots, index);
        std::int64_t withBonus[kHolds], without[kHolds];
        WideTally whole;
        for (unsigned mask = 0; mask < kHolds; ++mask) {
            const int size = Cards(mask);
            if (size == kSlots) {
                t.AddContaining(cats, deal.p, index, mask, whole);
                withBonus[mask] = Tables::BonusPay(whole);
                without[mask] = t.PlainPay(whole);
            } else {
                const auto& tot = size == kSlots - 1 ? fourTotals[static_cast<std::size_t>(index[mask])]
                                                     : t.totals[static_cast<std::size_t>(t.offset[size] + index[mask])];
                withBonus[mask] = tot[0];
                without[mask] = tot[1];
            }
        }
        Exclude(withBonus);
        Exclude(without);

        // Best by the scaled expectation, ties as BetterHold: more cards kept,
        // then the lower mask. Masks here are over sorted positions; ties
        // between them change no figure below.
        const auto best = [&](const std::int64_t(&v)[kHolds]) {
            unsigned b = 0;
            Int128 bestKey = static_cast<Int128>(v[0]) * t.scale[kSlots];
            for (unsigned mask = 1; mask < kHolds; ++mask) {
                const int held = Cards(mask);
                const Int128 key = static_cast<Int128>(v[mask]) * t.scale[kSlots - held];
                if (key > bestKey || (key == bestKey && held > Cards(b))) {
                    b = mask;
                    bestKey = key;
                }
            }
            return b;
        };
        // A hold's lines are a signed sum of the tallies of the sets between
        // it and the hand: gather each set's weight over all deals, and read
        // the tallies once at the end.
        const auto addHold = [&](unsigned hold, int which, bool both) {
            const std::int64_t scale = t.scale[kSlots - Cards(hold)] * deal.weight;
            for (unsigned mask = hold;; mask = (mask + 1) | hold) {
                const std::int64_t signedScale = (Cards(mask ^ hold) & 1) ? -scale : scale;
                const int size = Cards(mask);
                if (size == kSlots) {
                    if (which == 0 || both) AddLines(bonus, whole, signedScale, nullptr);
                    if (which == 1 || both) AddLines(plain, whole, signedScale, &t.pays);
                } else {
                    auto& w = weight[static_cast<std::size_t>(t.offset[size] + index[mask])];
                    w[which] += signedScale;
                    if (both) w[1] += signedScale;
                }
                if (mask == kHolds - 1) break;
            }
        };
        const unsigned bestBonus = best(withBonus), bestPlain = best(without);
        if (bestBonus == bestPlain) {
            addHold(bestBonus, 0, true);
        } else {
            addHold(bestBonus, 0, false);
            addHold(bestPlain, 1, false);
        }
    }
    const auto addSet = [&](std::size_t set, const WideTally& tally) {
        AddLines(bonus, tally, weight[set][0], nullptr);
        AddLines(plain, tally, weight[set][1], &t.pays);
    };
    for (std::size_t set = 0; set < t.tally.size(); ++set) {
        WideTally tally;
        tally.Add(t.tally[set]);
        addSet(set, tally);
    }
    int q[kSlots - 1] = {0, 1, 2, 3};
    for (std::size_t set = t.tally.size(); set < sets; ++set, NextSet(q, kSlots - 1, cats.Size()))
        if (weight[set][0] || weight[set][1]) {
            WideTally tally;
            t.AddFour(cats, q, static_cast<std::int64_t>(set - t.tally.size()), tally);
            addSet(set, tally);
        }
    if (weights != cats.HandCount()) throw std::logic_error("the deal classes do not cover every deal");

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

