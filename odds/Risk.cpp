// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/Risk.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string>

#include "rules/Cards.h"
#include "rules/Evaluation.h"
#include "rules/Hand.h"
#include "rules/Magic.h"

namespace quintavo::odds {

namespace {

__extension__ typedef __int128 Int128;

constexpr int kNoLine = kLineCount;
constexpr int kFour = Index(Line::FourOfAKind);
constexpr int kRoyal = Index(Line::RoyalFlush);
constexpr int kMagicCounts = HoldOutcomes::kMagicCounts;
// What a final hand pays by: line and magic cards, Four of a Kind also by the
// jolly (whose arrival in the draw adds to the pool paid), or no line.
constexpr int kFourWithJolly = kLineCount * kMagicCounts;
constexpr int kNone = kFourWithJolly + kMagicCounts;
constexpr int kCategories = kNone + 1;
constexpr int kMaxDeck = kDeckSize;
constexpr int kHoldMasks = 32;

constexpr int Category(int line, int magic, bool jolly) {
    if (line == kNoLine) return kNone;
    return line == kFour && jolly ? kFourWithJolly + magic : line * kMagicCounts + magic;
}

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

// The categories' numbering of card sets: ascending deck positions p give
// the colex index sum C(p[i], i + 1).
std::int64_t SetIndex(const int* p, int k) {
    std::int64_t index = 0;
    for (int i = 0; i < k; ++i) index += C(p[i], i + 1);
    return index;
}

// Final hands by category. A set's hands number at most C(52, 4), a hold's
// at most C(48, 5): 32 bits hold every count and difference here.
using Counts = std::array<std::int32_t, kCategories>;

// What a set's or a hold's final hands are worth to the choice of the hold:
// their pay per point of bet (with the bonus), how many are Four of a Kind,
// and how many of those hold the jolly.
struct Worth {
    std::int64_t pay = 0, fours = 0, withJolly = 0;
    Worth& operator-=(const Worth& w) {
        pay -= w.pay;
        fours -= w.fours;
        withJolly -= w.withJolly;
        return *this;
    }
};

// What a final hand of each category pays per point of bet.
std::array<Points, kCategories> PayPerPoint(const Analyzer& engine) {
    const Pays& pays = engine.LinePays();
    std::array<Points, kCategories> payOf{};
    for (int c = 0; c < kNone; ++c) {
        const bool fourWithJolly = c >= kFourWithJolly;
        const int line = fourWithJolly ? kFour : c / kMagicCounts;
        const int m = fourWithJolly ? c - kFourWithJolly : c % kMagicCounts;
        // As ApplyMagicBonus: the lit line times 2^count, Royal Flush excepted.
        payOf[static_cast<std::size_t>(c)] = pays[static_cast<std::size_t>(line)] * (line == kRoyal ? 1 : MagicFactor(m));
    }
    return payOf;
}

Worth WorthOf(const Counts& counts, const std::array<Points, kCategories>& payOf) {
    Worth w;
    for (int c = 0; c < kNone; ++c) w.pay += counts[static_cast<std::size_t>(c)] * payOf[static_cast<std::size_t>(c)];
    for (int m = 0; m < kMagicCounts; ++m) {
        w.withJolly += counts[static_cast<std::size_t>(kFourWithJolly + m)];
        w.fours += counts[static_cast<std::size_t>(Category(kFour, m, false))];
    }
    w.fours += w.withJolly;
    return w;
}

}  // namespace

struct PayoutTables::Tallies {
    int unseen = 0;  // cards left after the deal
    int jolly = -1;  // the jolly's position, or -1
    std::vector<std::uint8_t> magic;  // by position: 1 for the magic rank
    std::vector<int> magicPositions;
    std::array<Points, kCategories> payOf{};
    std::array<std::int64_t, kSlots - 1> offset{};  // first set of each size 0..3
    // By set of 0..3 cards: the final hands that hold it, by category (no
    // line left out), and what they are worth.
    std::vector<std::array<std::uint32_t, kNone>> tally;
    std::vector<Worth> worth;
    std::int64_t common = 1;  // lcm of the draw counts of every hold

    std::uint8_t CodeOf(const HandCategories& cats, const int* p) const { return cats.Code(SetIndex(p, kSlots)); }

    // The cards `mask` picks of the five ascending dealt positions p.
    struct Picked {
        int q[kSlots];
        int k = 0, m = 0;  // cards, of the magic rank
    };
    Picked Pick(const int (&p)[kSlots], unsigned mask) const {
        Picked x;
        for (int i = 0; i < kSlots; ++i)
            if (mask & (1u << i)) {
                x.q[x.k++] = p[i];
                x.m += magic[static_cast<std::size_t>(p[i])];
            }
        return x;
    }

    // By set of four cards, 4 bits for the line each card of the magic rank
    // makes with them (kNoLine when none, or the card is one of the four),
    // then 4 bits for the line the jolly makes with them.
    std::vector<std::uint32_t> fifth;

    // The final hands that contain four or five cards, by category: the
    // categories count the lines around four; a fifth card of the magic rank
    // adds one doubling, and the jolly marks a Four of a Kind.
    void Around(const HandCategories& cats, const Picked& x, Counts& out) const {
        out.fill(0);
        if (x.k == kSlots) {
            const std::uint8_t code = CodeOf(cats, x.q);
            ++out[static_cast<std::size_t>(Category(code & HandCategories::kLineMask, x.m, code & HandCategories::kJollyBit))];
            return;
        }
        const std::int64_t index = SetIndex(x.q, 4);
        const HandCategories::AroundFour& around = cats.Around(index);
        for (int line = 0; line < kLineCount; ++line) out[static_cast<std::size_t>(Category(line, x.m, false))] += around.count[line];
        std::uint32_t lines = fifth[static_cast<std::size_t>(index)];
        for (std::size_t i = 0; i < magicPositions.size(); ++i, lines >>= 4)
            if (const int line = lines & 0xF; line != kNoLine) {
                --out[static_cast<std::size_t>(Category(line, x.m, false))];
                ++out[static_cast<std::size_t>(Category(line, x.m + 1, false))];
            }
        if (std::find(x.q, x.q + 4, jolly) != x.q + 4) {
            for (int m = 0; m < kMagicCounts; ++m) {
                out[static_cast<std::size_t>(kFourWithJolly + m)] = out[static_cast<std::size_t>(Category(kFour, m, false))];
                out[static_cast<std::size_t>(Category(kFour, m, false))] = 0;
            }
        } else if (jolly >= 0 && static_cast<int>((fifth[static_cast<std::size_t>(index)] >> 16) & 0xF) == kFour) {
            --out[static_cast<std::size_t>(Category(kFour, x.m, false))];
            ++out[static_cast<std::size_t>(kFourWithJolly + x.m)];
        }
    }

    // The final hands around the dealt hand's subsets of four and five
    // cards, by the mask of the missing card (kSlots: none missing).
    using Big = std::array<Counts, kSlots + 1>;
    void AroundDealt(const HandCategories& cats, const int (&p)[kSlots], Big& big) const {
        for (int missing = 0; missing <= kSlots; ++missing)
            Around(cats, Pick(p, (kHoldMasks - 1) & ~(missing < kSlots ? 1u << missing : 0u)), big[static_cast<std::size_t>(missing)]);
    }
    static const Counts& BigOf(const Big& big, unsigned mask) {
        const unsigned missing = (kHoldMasks - 1) & ~mask;
        return big[missing ? static_cast<std::size_t>(std::countr_zero(missing)) : kSlots];
    }

    // The final hands of one hold (a mask over p) by category, the hands with
    // no line included: inclusion and exclusion over the cards discarded.
    Counts Outcomes(const int (&p)[kSlots], unsigned held, const Big& big) const {
        Counts out{};
        for (unsigned mask = held;; mask = (mask + 1) | held) {
            const bool odd = std::popcount(mask ^ held) & 1;
            const Picked x = Pick(p, mask);
            if (x.k >= kSlots - 1) {
                const Counts& b = BigOf(big, mask);
                for (int c = 0; c < kNone; ++c) out[c] += odd ? -b[c] : b[c];
            } else {
                const auto& t = tally[static_cast<std::size_t>(offset[x.k] + SetIndex(x.q, x.k))];
                for (int c = 0; c < kNone; ++c) out[c] += odd ? -static_cast<std::int32_t>(t[c]) : static_cast<std::int32_t>(t[c]);
            }
            if (mask == kHoldMasks - 1) break;
        }
        std::int64_t lines = 0;
        for (int c = 0; c < kNone; ++c) lines += out[c];
        out[kNone] = static_cast<std::int32_t>(C(unseen, kSlots - std::popcount(held)) - lines);
        return out;
    }

    // What every hold (a mask over p) is worth, the same way.
    std::array<Worth, kHoldMasks> Worths(const int (&p)[kSlots], const Big& big) const {
        std::array<Worth, kHoldMasks> w;
        for (unsigned mask = 0; mask < kHoldMasks; ++mask) {
            const Picked x = Pick(p, mask);
            w[mask] = x.k >= kSlots - 1 ? WorthOf(BigOf(big, mask), payOf)
                                        : worth[static_cast<std::size_t>(offset[x.k] + SetIndex(x.q, x.k))];
        }
        // Superset differences: the hands that hold the set and none of the other dealt cards.
        for (unsigned bit = 1; bit < kHoldMasks; bit <<= 1)
            for (unsigned mask = 0; mask < kHoldMasks; ++mask)
                if (!(mask & bit)) w[mask] -= w[mask | bit];
        return w;
    }
};

// ---- payouts

double HandPayouts::ChanceOfNothing() const {
    return !points.empty() && points.front() == 0 ? Chance(0) : 0.0;
}

long double HandPayouts::MeanPoints() const {
    Int128 sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) sum += static_cast<Int128>(points[i]) * ways[i];
    return static_cast<long double>(sum) / static_cast<long double>(total);
}

PayoutTables::PayoutTables(std::shared_ptr<const Analyzer> analyzer)
    : analyzer_(std::move(analyzer)), t_(std::make_unique<Tallies>()) {
    if (!analyzer_) throw std::invalid_argument("no engine");
    const HandCategories& cats = analyzer_->Categories();
    Tallies& t = *t_;
    const int n = cats.Size();
    t.unseen = n - kSlots;
    t.jolly = cats.PositionOf(kJolly);
    t.payOf = PayPerPoint(*analyzer_);
    const char letter = MagicLetter(analyzer_->MagicNumber());
    t.magic.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // As the game counts them: the magic letter among the card's code letters.
        t.magic[static_cast<std::size_t>(i)] = letter != '\0' && CountOf(CountLetters(CardCode(cats.Deck()[static_cast<std::size_t>(i)])), letter) == 1;
        if (t.magic[static_cast<std::size_t>(i)]) t.magicPositions.push_back(i);
    }
    for (int k = 1; k < kSlots - 1; ++k) t.offset[k] = t.offset[k - 1] + C(n, k - 1);
    t.tally.resize(static_cast<std::size_t>(t.offset[kSlots - 2] + C(n, kSlots - 2)));
    for (int d = 0; d <= kSlots; ++d) t.common = std::lcm(t.common, C(t.unseen, d));

    // Every hand with a line, into each of its subsets of up to three cards.
    const std::int64_t o1 = t.offset[1], o2 = t.offset[2], o3 = t.offset[3];
    std::int64_t index = 0;
    for (int p5 = 4; p5 < n; ++p5)
        for (int p4 = 3; p4 < p5; ++p4)
            for (int p3 = 2; p3 < p4; ++p3)
                for (int p2 = 1; p2 < p3; ++p2)
                    for (int p1 = 0; p1 < p2; ++p1, ++index) {
                        const std::uint8_t code = cats.Code(index);
                        const int line = code & HandCategories::kLineMask;
                        if (line == kNoLine) continue;
                        const int p[kSlots] = {p1, p2, p3, p4, p5};
                        int m = 0;
                        for (const int x : p) m += t.magic[static_cast<std::size_t>(x)];
                        const auto c = static_cast<std::size_t>(Category(line, m, code & HandCategories::kJollyBit));
                        ++t.tally[0][c];
                        for (int a = 0; a < kSlots; ++a) {
                            ++t.tally[static_cast<std::size_t>(o1 + p[a])][c];
                            for (int b = a + 1; b < kSlots; ++b) {
                                const std::int64_t ab = p[a] + C(p[b], 2);
                                ++t.tally[static_cast<std::size_t>(o2 + ab)][c];
                                for (int d = b + 1; d < kSlots; ++d) ++t.tally[static_cast<std::size_t>(o3 + ab + C(p[d], 3))][c];
                            }
                        }
                    }
    t.fifth.resize(static_cast<std::size_t>(C(n, kSlots - 1)));
    {
        int q[4] = {0, 1, 2, 3};
        for (std::size_t i = 0; i < t.fifth.size(); ++i) {
            const auto lineWith = [&](int f) {
                if (f < 0 || std::find(q, q + 4, f) != q + 4) return kNoLine;
                int hand[kSlots];
                std::merge(q, q + 4, &f, &f + 1, hand);
                return t.CodeOf(cats, hand) & HandCategories::kLineMask;
            };
            std::uint32_t lines = 0;
            for (std::size_t j = 0; j < t.magicPositions.size(); ++j) lines |= static_cast<std::uint32_t>(lineWith(t.magicPositions[j])) << (4 * j);
            for (std::size_t j = t.magicPositions.size(); j < 4; ++j) lines |= static_cast<std::uint32_t>(kNoLine) << (4 * j);
            t.fifth[i] = lines | static_cast<std::uint32_t>(lineWith(t.jolly)) << 16;
            // The next set of four in colex order.
            for (int k = 0; k < 4; ++k) {
                if (q[k] + 1 < (k + 1 < 4 ? q[k + 1] : n)) {
                    ++q[k];
                    for (int j = 0; j < k; ++j) q[j] = j;
                    break;
                }
            }
        }
    }
    t.worth.resize(t.tally.size());
    for (std::size_t i = 0; i < t.tally.size(); ++i) {
        Counts counts{};
        for (int c = 0; c < kNone; ++c) counts[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(t.tally[i][static_cast<std::size_t>(c)]);
        t.worth[i] = WorthOf(counts, t.payOf);
    }
}

PayoutTables::~PayoutTables() = default;
PayoutTables::PayoutTables(PayoutTables&&) noexcept = default;
PayoutTables& PayoutTables::operator=(PayoutTables&&) noexcept = default;

std::size_t PayoutTables::MemoryBytes() const {
    return sizeof(Tallies) + t_->tally.size() * (sizeof(t_->tally[0]) + sizeof(t_->worth[0])) +
           t_->fifth.size() * sizeof(t_->fifth[0]) + t_->magic.size() + t_->magicPositions.size() * sizeof(int);
}

namespace {

// Ascending deck positions of a hand, and for each, its slot.
struct Sorted {
    int p[kSlots];
    int slot[kSlots];

    unsigned SortedMask(unsigned held) const {
        unsigned sorted = 0;
        for (int i = 0; i < kSlots; ++i)
            if (held & (1u << slot[i])) sorted |= 1u << i;
        return sorted;
    }
};

Sorted SortHand(const HandCategories& cats, const Hand& hand) {
    Sorted s{};
    for (int i = 0; i < kSlots; ++i) {
        if (cats.PositionOf(hand[static_cast<std::size_t>(i)]) < 0)
            throw std::invalid_argument("a card of the hand is not in the deck");
        s.slot[i] = i;
    }
    std::sort(s.slot, s.slot + kSlots, [&](int a, int b) {
        return cats.PositionOf(hand[static_cast<std::size_t>(a)]) < cats.PositionOf(hand[static_cast<std::size_t>(b)]);
    });
    for (int i = 0; i < kSlots; ++i) s.p[i] = cats.PositionOf(hand[static_cast<std::size_t>(s.slot[i])]);
    for (int i = 1; i < kSlots; ++i)
        if (s.p[i] == s.p[i - 1]) throw std::invalid_argument("a card appears twice in the hand");
    return s;
}

// The holds of a dealt hand as the engine values them, by mask over the
// ascending dealt positions.
struct HoldValues {
    std::array<Worth, kHoldMasks> worth;
    std::array<bool, kHoldMasks> holdsJolly{};
    std::array<unsigned, kHoldMasks> slots{};  // the same hold by slot
    int unseen = 0;

    HoldValues(const Sorted& s, const std::array<Worth, kHoldMasks>& w, int jollyPosition, int unseenCards)
        : worth(w), unseen(unseenCards) {
        for (unsigned m = 0; m < kHoldMasks; ++m)
            for (int i = 0; i < kSlots; ++i)
                if (m & (1u << i)) {
                    slots[m] |= 1u << s.slot[i];
                    holdsJolly[m] = holdsJolly[m] || s.p[i] == jollyPosition;
                }
    }

    // The best hold (by sorted mask) for a bet and the pool at the draw, as
    // Analyzer::BestHold finds it: the same sums, ordered by BetterHold.
    unsigned Best(Points bet, std::optional<Points> pool) const {
        const Points paid = pool ? std::max<Points>(*pool, 1) : 0;
        unsigned best = 0;
        HoldOdds top;
        for (unsigned m = 0; m < kHoldMasks; ++m) {
            const Worth& w = worth[m];
            HoldOdds o;
            o.held = slots[m];
            o.draws = C(unseen, kSlots - std::popcount(m));
            o.payoutSum = bet * w.pay;
            if (pool) o.payoutSum += w.fours * paid + (holdsJolly[m] ? 0 : w.withJolly * (*pool + kJackpotPerJolly - paid));
            if (m == 0 || BetterHold(o, top)) {
                top = o;
                best = m;
            }
        }
        return best;
    }
};

}  // namespace

HoldOutcomes PayoutTables::Outcomes(const Hand& hand, unsigned held) const {
    if (held >= kHoldMasks) throw std::invalid_argument("a hold is a mask of five slots");
    const HandCategories& cats = analyzer_->Categories();
    const Sorted s = SortHand(cats, hand);
    Tallies::Big big;
    t_->AroundDealt(cats, s.p, big);
    const Counts c = t_->Outcomes(s.p, s.SortedMask(held), big);
    HoldOutcomes out;
    for (int line = 0; line < kLineCount; ++line)
        for (int m = 0; m < kMagicCounts; ++m) out.lines[line][m] = c[static_cast<std::size_t>(Category(line, m, false))];
    for (int m = 0; m < kMagicCounts; ++m) {
        out.fourWithJolly[m] = c[static_cast<std::size_t>(kFourWithJolly + m)];
        out.lines[kFour][m] += out.fourWithJolly[m];
    }
    out.none = c[kNone];
    out.draws = C(t_->unseen, kSlots - std::popcount(held));
    return out;
}

unsigned PayoutTables::BestHold(const Hand& hand, const Stake& stake) const {
    if (stake.bet < 1 || stake.bet > 1'000'000) throw std::invalid_argument("the bet is 1 to 1 000 000 points");
    if (stake.jackpot && (*stake.jackpot < 0 || *stake.jackpot > 1'000'000'000))
        throw std::invalid_argument("the jackpot is 0 to 1 000 000 000 points");
    const HandCategories& cats = analyzer_->Categories();
    const Sorted s = SortHand(cats, hand);
    Tallies::Big big;
    t_->AroundDealt(cats, s.p, big);
    const HoldValues holds(s, t_->Worths(s.p, big), t_->jolly, t_->unseen);
    return holds.slots[holds.Best(stake.bet, stake.jackpot)];
}

namespace {

// How a deal stands for the jackpot: the pool at the draw, and what the
// deal's check has paid already.
enum Situation { Plain, JollyDealt, FourDealt, FourWithJollyDealt, kSituations };

}  // namespace

std::optional<std::vector<HandPayouts>> PayoutTables::ForBets(int maxBet, std::optional<Points> pool,
                                                              std::stop_token stop) const {
    if (maxBet < 1 || maxBet > kMaxBet) throw std::invalid_argument("the bets are 1 to 20 points");
    if (pool && (*pool < 0 || *pool > 1'000'000'000)) throw std::invalid_argument("the pool is 0 to 1 000 000 000 points");
    const Tallies& t = *t_;
    const HandCategories& cats = analyzer_->Categories();

    // Pool at the draw and paid at the deal's check, by situation.
    std::array<Points, kSituations> atDraw{}, atCheck{};
    if (pool) {
        atDraw = {*pool, *pool + kJackpotPerJolly, 0, 0};
        atCheck = {0, 0, std::max<Points>(*pool, 1), *pool + kJackpotPerJolly};
    }

    // By bet (a running difference: a hold best for a range of bets is added
    // at its first and taken off after its last), situation, jolly held, category.
    const auto slot = [&](int bet, int situation, bool jollyHeld, int category) {
        return ((static_cast<std::size_t>(bet) * kSituations + static_cast<std::size_t>(situation)) * 2 + jollyHeld) * kCategories +
               static_cast<std::size_t>(category);
    };
    // Every partial sum lies within the total, which fits 64 bits (checked below).
    std::vector<std::int64_t> sum(slot(maxBet + 2, 0, false, 0));
    const Int128 total = static_cast<Int128>(cats.HandCount()) * t.common;
    if (total > std::numeric_limits<std::int64_t>::max()) throw std::overflow_error("the deck is too large for exact payouts");

    const std::vector<WeightedDeal> deals = Deals(cats);
    Tallies::Big big;
    std::int64_t seen = 0;
    for (const WeightedDeal& deal : deals) {
        if ((seen++ & 1023) == 0 && stop.stop_requested()) return std::nullopt;
        const Sorted s = SortHand(cats, deal.hand);
        const std::uint8_t code = t.CodeOf(cats, s.p);
        const bool jollyDealt = std::find(deal.hand.begin(), deal.hand.end(), kJolly) != deal.hand.end();
        const bool fourDealt = (code & HandCategories::kLineMask) == kFour;
        const int situation = !pool ? Plain : fourDealt ? (jollyDealt ? FourWithJollyDealt : FourDealt) : (jollyDealt ? JollyDealt : Plain);

        // A hold's value for a bet is the bet times its pay plus the jackpot
        // it draws to, so it is linear in the bet: the hold best at both ends
        // of the range is best throughout it (ties break alike at every bet).
        t.AroundDealt(cats, s.p, big);
        const HoldValues holds(s, t.Worths(s.p, big), t.jolly, t.unseen);
        const std::optional<Points> poolAtDraw = pool ? std::optional<Points>(atDraw[static_cast<std::size_t>(situation)]) : std::nullopt;
        const unsigned first = holds.Best(1, poolAtDraw), last = maxBet == 1 ? first : holds.Best(maxBet, poolAtDraw);
        // Runs of bets with one best hold: the first bet of each, and its hold.
        std::array<std::pair<int, unsigned>, kMaxBet + 1> runs{};
        std::size_t count = 0;
        runs[count++] = {1, first};
        if (first != last)
            for (int bet = 2; bet <= maxBet; ++bet)
                if (const unsigned h = bet == maxBet ? last : holds.Best(bet, poolAtDraw); h != runs[count - 1].second)
                    runs[count++] = {bet, h};
        runs[count] = {maxBet + 1, 0};
        for (std::size_t r = 0; r < count; ++r) {
            const unsigned held = runs[r].second;
            const Counts out = t.Outcomes(s.p, held, big);
            const bool jollyHeld = holds.holdsJolly[held];
            const std::int64_t weight = deal.weight * (t.common / C(t.unseen, kSlots - std::popcount(held)));
            const std::size_t from = slot(runs[r].first, situation, jollyHeld, 0), to = slot(runs[r + 1].first, situation, jollyHeld, 0);
            for (std::size_t c = 0; c < kCategories; ++c) {
                const std::int64_t w = weight * out[c];
                sum[from + c] += w;
                sum[to + c] -= w;
            }
        }
    }

    std::vector<HandPayouts> result;
    std::vector<std::int64_t> running(slot(1, 0, false, 0));
    for (int bet = 1; bet <= maxBet; ++bet) {
        std::map<Points, std::int64_t> byPoints;
        for (int situation = 0; situation < kSituations; ++situation)
            for (int jollyHeld = 0; jollyHeld < 2; ++jollyHeld)
                for (int c = 0; c < kCategories; ++c) {
                    std::int64_t& r = running[slot(0, situation, jollyHeld, c)];
                    r += sum[slot(bet, situation, jollyHeld, c)];
                    if (r == 0) continue;
                    Points points = atCheck[static_cast<std::size_t>(situation)];
                    if (c != kNone) {
                        points += bet * t.payOf[static_cast<std::size_t>(c)];
                        const bool fourWithJolly = c >= kFourWithJolly;
                        if (pool && (fourWithJolly || c / kMagicCounts == kFour)) {
                            const Points p = atDraw[static_cast<std::size_t>(situation)];
                            points += fourWithJolly && !jollyHeld ? p + kJackpotPerJolly : std::max<Points>(p, 1);
                        }
                    }
                    byPoints[points] += r;
                }
        HandPayouts h;
        h.bet = bet;
        h.pool = pool;
        h.total = static_cast<std::int64_t>(total);
        Int128 check = 0;
        for (const auto& [points, ways] : byPoints) {
            if (ways < 0) throw std::logic_error("a payout counted negative times");
            h.points.push_back(points);
            h.ways.push_back(static_cast<std::int64_t>(ways));
            check += ways;
        }
        if (check != total) throw std::logic_error("the payouts do not cover every deal and draw");
        result.push_back(std::move(h));
    }
    return result;
}

// ---- the chain over the credit

namespace {

// A chain runs this share of the bound above the credits asked about: the
// states beyond are bounded instead (Step::Bound), so its size follows the
// bet and not the credit.
constexpr long double kNegligible = 1e-18L;
// Chances below this are given as a bound only.
constexpr long double kTiny = 1e-30L;
// A bet's chain never holds more states than this.
constexpr Points kMaxStates = 4'000'000;
// Relative width at which a bracket of the doubling chance is done.
constexpr double kClose = 1e-10;

// One bet's hand as the chain takes it: the credit moves by points - bet.
struct Step {
    Points bet = 1;
    std::vector<Points> points;  // ascending
    std::vector<double> chance;
    // While this bet is staked, w(c) = theta^c is a supermartingale:
    // E[w(next credit)] <= w(c). 1 where the game does not favour the player.
    long double theta = 1;
    // Upper bound of the ruin chance from credit c: min(1, k theta^c) (see Bound).
    long double k = 1;

    long double Bound(Points credit) const {
        if (theta >= 1) return 1;
        // Never 0: losing every hand from here has a chance, however small.
        return std::clamp(expl(logl(k) + static_cast<long double>(credit) * logl(theta)),
                          std::numeric_limits<long double>::denorm_min(), 1.0L);
    }
};

long double Phi(const Step& s, long double theta) {
    long double sum = 0;
    for (std::size_t i = 0; i < s.points.size(); ++i)
        sum += static_cast<long double>(s.chance[i]) * powl(theta, static_cast<long double>(s.points[i] - s.bet));
    return sum;
}

Step MakeStep(const HandPayouts& h) {
    Step s;
    s.bet = h.bet;
    s.points = h.points;
    for (std::size_t i = 0; i < h.points.size(); ++i) s.chance.push_back(h.Chance(i));
    // The smallest theta with Phi(theta) < 1, kept strictly inside so that
    // rounding cannot tip it: Phi is convex, 1 at theta = 1, and falls below
    // 1 just under it when the hand is worth more than the bet.
    const auto fits = [&](long double theta) { return Phi(s, theta) <= 1 - 1e-12L; };
    long double hi = 0;
    for (long double delta = 1e-2L; delta > 1e-10L && hi == 0; delta /= 10)
        if (fits(1 - delta)) hi = 1 - delta;
    long double lo = 1e-6L;
    if (hi == 0 || fits(lo)) return s;  // no drift to lean on (or no loss at all)
    for (int i = 0; i < 200; ++i) {
        const long double mid = (lo + hi) / 2;
        (fits(mid) ? hi : lo) = mid;
    }
    s.theta = hi;
    return s;
}

// Credits over which a bet's bound falls by kNegligible: a chain that runs
// this far above the credits asked about leaves out no more than that share.
Points Margin(const Step& s) {
    if (s.theta >= 1) return std::numeric_limits<Points>::max() / 4;
    const long double c = logl(kNegligible) / logl(s.theta);
    if (c > static_cast<long double>(kMaxStates)) return std::numeric_limits<Points>::max() / 4;
    return static_cast<Points>(ceill(c));
}

// The bounds in doubles, each rounded outwards; a chance that is not 0 stays
// above 0 in print, however small.
Bounded Make(long double low, long double high) {
    Bounded b;
    b.low = static_cast<double>(low);
    if (b.low > low) b.low = std::nextafter(b.low, 0.0);
    b.high = static_cast<double>(high);
    if (b.high < high) b.high = std::nextafter(b.high, 1.0);
    return b;
}

// One step of the chain over the credits [bet, end) of a vector v that holds
// the chances at every credit below `end` (below the bet, the lower bets'
// figures; 1 at credit 0): v[c] becomes the chance from c after one more
// hand, that is the sum over outcomes of its chance times v at the credit it
// leads to, `tail` for credits from `end` up to `goal` and 0 from `goal` on.
// The outcomes that keep or raise the credit read v as it was; those that
// lower it read it as it is (Gauss-Seidel) when `inPlace`, or as it was
// (into `out`) otherwise. Either way the sums have no negative terms, so an
// iteration started below (above) the answer stays below (above) it.
void Advance(const Step& s, const std::vector<double>& v, std::vector<double>& out, Points end, Points goal,
             double tail, bool inPlace, std::vector<double>& up) {
    const Points bet = s.bet;
    up.assign(static_cast<std::size_t>(end), 0.0);
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        const Points shift = s.points[i] - bet;
        if (shift < 0) continue;
        const double p = s.chance[i];
        const Points inside = std::min(end, goal) - shift;  // c below this leads inside [0, end)
        for (Points c = bet; c < inside; ++c) up[static_cast<std::size_t>(c)] += p * v[static_cast<std::size_t>(c + shift)];
        if (tail != 0)
            for (Points c = std::max(bet, end - shift); c < std::min(end, goal - shift); ++c) up[static_cast<std::size_t>(c)] += p * tail;
    }
    const std::vector<double>& down = inPlace ? out : v;
    for (Points c = bet; c < end; ++c) {
        double sum = up[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < s.points.size() && s.points[i] < bet; ++i)
            sum += s.chance[i] * down[static_cast<std::size_t>(c - bet + s.points[i])];
        out[static_cast<std::size_t>(c)] = sum;
    }
}

// The chance of ending the game before the credit reaches `goal`, from
// every credit below `end`, as lower and upper bounds that close in: sweeps
// from 0 (each a sub-solution) and from the bound (each a super-solution),
// until they meet at the credits asked for.
struct Doubling {
    std::vector<double> low, high;  // by credit; below the bet, the lower bets' own figures
    Points end = 0;                 // credits from here on are not states
};

std::optional<Doubling> SolveDoubling(const Step& s, Points goal, Points end, const std::vector<Bounded>& atOwnBet,
                                      const std::vector<Points>& targets, std::stop_token stop) {
    Doubling d;
    d.end = std::min(goal, end);
    if (d.end - s.bet > kMaxStates) throw std::length_error("the credit is too large for the chance of ending before it doubles");
    const auto n = static_cast<std::size_t>(d.end);
    d.low.assign(n, 0);
    d.high.assign(n, 1);
    for (Points c = 1; c < std::min(s.bet, d.end); ++c) {
        d.low[static_cast<std::size_t>(c)] = atOwnBet[static_cast<std::size_t>(c)].low;
        d.high[static_cast<std::size_t>(c)] = atOwnBet[static_cast<std::size_t>(c)].high;
    }
    d.low[0] = d.high[0] = 1;  // the game is over
    for (Points c = s.bet; c < d.end; ++c) d.high[static_cast<std::size_t>(c)] = static_cast<double>(s.Bound(c));
    // Above `end`, the bound at `end` covers every credit.
    const double tail = d.end < goal ? static_cast<double>(s.Bound(d.end)) : 0.0;

    const auto gap = [&](Points t) { return d.high[static_cast<std::size_t>(t)] - d.low[static_cast<std::size_t>(t)]; };
    std::vector<double> before(targets.size(), -1), scratch;
    for (;;) {
        bool done = true, moved = false;
        for (std::size_t i = 0; i < targets.size(); ++i) {
            if (targets[i] >= d.end) continue;
            const double g = gap(targets[i]);
            done = done && g <= kClose * d.high[static_cast<std::size_t>(targets[i])];
            moved = moved || g != before[i];
            before[i] = g;
        }
        // Rounding can halt the bounds short of kClose: then they stop moving.
        if (done || !moved) break;
        if (stop.stop_requested()) return std::nullopt;
        Advance(s, d.low, d.low, d.end, goal, 0.0, true, scratch);
        Advance(s, d.high, d.high, d.end, goal, tail, true, scratch);
    }
    return d;
}

}  // namespace

std::optional<RiskTable> RiskOfBets(const std::vector<HandPayouts>& payouts, const RiskQuestion& q, std::stop_token stop) {
    if (q.credit < 1 || q.credit > kMaxRiskCredit) throw std::invalid_argument("the credit is 1 to 1 000 000 000 000 points");
    if (q.bet < 1 || q.bet > kMaxBet) throw std::invalid_argument("the bet is 1 to 20 points");
    if (q.hands < 1 || q.hands > kMaxRiskHands) throw std::invalid_argument("the hands are 1 to 1000");
    if (payouts.size() != static_cast<std::size_t>(kRiskBets)) throw std::invalid_argument("the payouts of bets 1 to 20 are needed");
    for (std::size_t i = 0; i < payouts.size(); ++i)
        if (payouts[i].bet != static_cast<Points>(i) + 1 || payouts[i].points.empty() || payouts[i].points.front() < 0)
            throw std::invalid_argument("the payouts of bets 1 to 20 are needed, in order");

    // Only bets up to the credit are ever staked: a higher bet stakes the
    // credit at the deal and stays there.
    const int top = static_cast<int>(std::min<Points>(kMaxBet, q.credit));
    const Points goal = 2 * q.credit;
    std::vector<Step> steps;
    for (int b = 1; b <= top; ++b) steps.push_back(MakeStep(payouts[static_cast<std::size_t>(b - 1)]));

    // Credits where the bound is this small are not states of the chain:
    // their chances are given as that bound.
    const auto tiny = [](long double bound) { return bound < kTiny; };

    // Before doubling, one bet at a time: a bet's chain falls into the lower
    // bets' chains where the deal lowers it to the credit.
    std::vector<Bounded> atOwnBet(static_cast<std::size_t>(top) + 1);  // bet b's figure at credit b
    std::vector<Bounded> beforeDouble(static_cast<std::size_t>(top) + 1);
    for (int b = 1; b <= top; ++b) {
        Step& s = steps[static_cast<std::size_t>(b - 1)];
        // The bound must cover the lower bets' figures where the bet falls to them.
        for (int c = 1; c < b && s.theta < 1; ++c)
            s.k = std::max(s.k, static_cast<long double>(atOwnBet[static_cast<std::size_t>(c)].high) /
                                    powl(s.theta, static_cast<long double>(c)));
        const bool atCredit = !tiny(s.Bound(q.credit));
        const Points end = (atCredit ? q.credit : b) + Margin(s);
        const auto d = SolveDoubling(s, goal, end, atOwnBet, {b, q.credit}, stop);
        if (!d) return std::nullopt;
        atOwnBet[static_cast<std::size_t>(b)] = Make(d->low[static_cast<std::size_t>(b)], d->high[static_cast<std::size_t>(b)]);
        if (q.credit < d->end)
            beforeDouble[static_cast<std::size_t>(b)] = Make(d->low[static_cast<std::size_t>(q.credit)], d->high[static_cast<std::size_t>(q.credit)]);
        else
            beforeDouble[static_cast<std::size_t>(b)] = Make(0, s.Bound(q.credit));
    }

    // Within the hands, all bets at once, hand by hand: r[b][c] is the chance
    // of ending within the hands counted so far from credit c at bet b. From
    // above hands * bet nothing can end the game; a chain also stops a margin
    // above the credits asked about, and what it leaves out is its bound there.
    std::vector<Points> end(static_cast<std::size_t>(top) + 1);
    std::vector<long double> leftOut(static_cast<std::size_t>(top) + 1);
    for (int b = 1; b <= top; ++b) {
        const Step& s = steps[static_cast<std::size_t>(b - 1)];
        const Points exact = static_cast<Points>(q.hands) * b + 1;
        const Points margin = (tiny(s.Bound(q.credit)) ? b : q.credit) + Margin(s);
        end[static_cast<std::size_t>(b)] = std::min(exact, margin);
        if (margin < exact) leftOut[static_cast<std::size_t>(b)] = s.Bound(margin);
        if (end[static_cast<std::size_t>(b)] - b > kMaxStates) throw std::length_error("too many hands for the chance of ending within them");
    }
    std::vector<std::vector<double>> r(static_cast<std::size_t>(top) + 1), next(static_cast<std::size_t>(top) + 1);
    for (int b = 1; b <= top; ++b) {
        r[static_cast<std::size_t>(b)].assign(static_cast<std::size_t>(end[static_cast<std::size_t>(b)]), 0.0);
        next[static_cast<std::size_t>(b)] = r[static_cast<std::size_t>(b)];
    }
    std::vector<double> scratch;
    // From above hands * top no bet can end the game in time: nothing to count.
    const int hands = q.credit > static_cast<Points>(q.hands) * top ? 0 : q.hands;
    for (int hand = 1; hand <= hands; ++hand) {
        if (stop.stop_requested()) return std::nullopt;
        for (int b = 1; b <= top; ++b) {
            const Step& s = steps[static_cast<std::size_t>(b - 1)];
            std::vector<double>& was = r[static_cast<std::size_t>(b)];
            // Below the bet, the lower bets' chances with one hand less.
            was[0] = 1;
            for (int c = 1; c < b; ++c) was[static_cast<std::size_t>(c)] = r[static_cast<std::size_t>(c)][static_cast<std::size_t>(c)];
            const Points e = std::min(end[static_cast<std::size_t>(b)], static_cast<Points>(hand) * b + 1);
            Advance(s, was, next[static_cast<std::size_t>(b)], e, std::numeric_limits<Points>::max(), 0.0, false, scratch);
        }
        std::swap(r, next);
    }

    RiskTable table;
    table.question = q;
    for (Points bet = 1; bet <= kMaxBet; ++bet) {
        BetRisk risk;
        risk.bet = bet;
        risk.staked = std::min(bet, q.credit);
        const auto b = static_cast<std::size_t>(risk.staked);
        const Step& s = steps[b - 1];
        if (q.credit > static_cast<Points>(q.hands) * risk.staked) {
            risk.endWithin = Make(0, 0);
        } else if (q.credit < end[b]) {
            // Left out: this bet's states above its end, and the lower bets'
            // states above theirs, reached only by falling below this bet.
            long double lower = 0;
            for (std::size_t c = 1; c < b; ++c) lower = std::max(lower, leftOut[c]);
            const long double fall = s.theta < 1 ? powl(s.theta, static_cast<long double>(q.credit - risk.staked + 1)) : 1;
            const long double low = r[b][static_cast<std::size_t>(q.credit)];
            risk.endWithin = Make(low, low + leftOut[b] + std::min(1.0L, fall) * lower);
        } else {
            risk.endWithin = Make(0, s.Bound(q.credit));
        }
        risk.endBeforeDouble = beforeDouble[b];
        table.bets.push_back(risk);
    }
    for (const BetRisk& risk : table.bets)
        if (risk.endBeforeDouble.Figure() < table.Of(table.safest).endBeforeDouble.Figure()) table.safest = risk.bet;
    return table;
}

}  // namespace quintavo::odds
