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

using Counts = std::array<std::int64_t, kCategories>;

}  // namespace

struct PayoutTables::Tallies {
    int size = 0;    // cards in the deck
    int unseen = 0;  // cards left after the deal
    int jolly = -1;  // the jolly's position, or -1
    std::vector<std::uint8_t> magic;  // by position: 1 for the magic rank
    std::vector<int> magicPositions;
    std::array<std::int64_t, kSlots - 1> offset{};  // first set of each size 0..3
    // By set of 0..3 cards: the final hands that hold it, by category (no line left out).
    std::vector<std::array<std::uint32_t, kNone>> tally;
    std::int64_t common = 1;  // lcm of the draw counts of every hold

    std::uint8_t CodeOf(const HandCategories& cats, const int* p) const {
        return cats.Code(SetIndex(p, kSlots));
    }

    // Adds `sign` times the final hands that contain the cards `mask` picks
    // of the five ascending dealt positions p.
    void AddContaining(const HandCategories& cats, const int (&p)[kSlots], unsigned mask, std::int64_t sign,
                       Counts& out) const {
        int q[kSlots];
        int k = 0, m = 0;
        for (int i = 0; i < kSlots; ++i)
            if (mask & (1u << i)) {
                q[k++] = p[i];
                m += magic[static_cast<std::size_t>(p[i])];
            }
        if (k == kSlots) {
            const std::uint8_t code = CodeOf(cats, q);
            out[static_cast<std::size_t>(Category(code & HandCategories::kLineMask, m, code & HandCategories::kJollyBit))] += sign;
            return;
        }
        if (k < kSlots - 1) {
            const auto& t = tally[static_cast<std::size_t>(offset[k] + SetIndex(q, k))];
            for (int c = 0; c < kNone; ++c) out[c] += sign * t[c];
            return;
        }
        // Four cards: the categories count the lines of the hands around
        // them; a fifth card of the magic rank adds one doubling, and the
        // jolly marks a Four of a Kind.
        const HandCategories::AroundFour& around = cats.Around(SetIndex(q, k));
        Counts here{};
        for (int line = 0; line < kLineCount; ++line) here[static_cast<std::size_t>(Category(line, m, false))] += around.count[line];
        const auto fifthLine = [&](int f) {
            int hand[kSlots];
            std::merge(q, q + 4, &f, &f + 1, hand);
            return CodeOf(cats, hand) & HandCategories::kLineMask;
        };
        const bool jollyHeld = std::find(q, q + 4, jolly) != q + 4;
        for (const int f : magicPositions) {
            if (std::find(q, q + 4, f) != q + 4) continue;
            const int line = fifthLine(f);
            if (line == kNoLine) continue;
            --here[static_cast<std::size_t>(Category(line, m, false))];
            ++here[static_cast<std::size_t>(Category(line, m + 1, false))];
        }
        if (jollyHeld) {
            for (int mm = 0; mm < kMagicCounts; ++mm) {
                here[static_cast<std::size_t>(kFourWithJolly + mm)] = here[static_cast<std::size_t>(Category(kFour, mm, false))];
                here[static_cast<std::size_t>(Category(kFour, mm, false))] = 0;
            }
        } else if (jolly >= 0 && fifthLine(jolly) == kFour) {
            --here[static_cast<std::size_t>(Category(kFour, m, false))];
            ++here[static_cast<std::size_t>(kFourWithJolly + m)];
        }
        for (int c = 0; c < kNone; ++c) out[c] += sign * here[c];
    }

    // The final hands of the hold `held` (a mask over the ascending dealt
    // positions p), by category, the hands with no line included.
    Counts Outcomes(const HandCategories& cats, const int (&p)[kSlots], unsigned held) const {
        Counts out{};
        const unsigned all = (1u << kSlots) - 1;
        for (unsigned mask = held;; mask = (mask + 1) | held) {
            AddContaining(cats, p, mask, (std::popcount(mask ^ held) & 1) ? -1 : 1, out);
            if (mask == all) break;
        }
        std::int64_t lines = 0;
        for (int c = 0; c < kNone; ++c) lines += out[c];
        out[kNone] = C(unseen, kSlots - std::popcount(held)) - lines;
        return out;
    }

    // For every hold (a mask over p), the final Four of a Kind hands that hold the jolly.
    std::array<std::int64_t, 32> FourWithJolly(const HandCategories& cats, const int (&p)[kSlots]) const {
        std::array<std::int64_t, 32> v{};
        for (unsigned mask = 0; mask < 32; ++mask) {
            const int k = std::popcount(mask);
            int q[kSlots];
            for (int i = 0, j = 0; i < kSlots; ++i)
                if (mask & (1u << i)) q[j++] = p[i];
            if (k == kSlots) {
                const std::uint8_t code = CodeOf(cats, q);
                v[mask] = (code & HandCategories::kLineMask) == kFour && (code & HandCategories::kJollyBit);
            } else if (k == kSlots - 1) {
                v[mask] = cats.Around(SetIndex(q, k)).fourWithJolly;
            } else {
                const auto& t = tally[static_cast<std::size_t>(offset[k] + SetIndex(q, k))];
                for (int mm = 0; mm < kMagicCounts; ++mm) v[mask] += t[static_cast<std::size_t>(kFourWithJolly + mm)];
            }
        }
        // Superset differences: the hands that hold the set and none of the other dealt cards.
        for (unsigned bit = 1; bit < 32; bit <<= 1)
            for (unsigned mask = 0; mask < 32; ++mask)
                if (!(mask & bit)) v[mask] -= v[mask | bit];
        return v;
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
    t.size = n;
    t.unseen = n - kSlots;
    t.jolly = cats.PositionOf(kJolly);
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
                        const int c = Category(line, m, code & HandCategories::kJollyBit);
                        ++t.tally[0][static_cast<std::size_t>(c)];
                        for (int a = 0; a < kSlots; ++a) {
                            ++t.tally[static_cast<std::size_t>(o1 + p[a])][static_cast<std::size_t>(c)];
                            for (int b = a + 1; b < kSlots; ++b) {
                                const std::int64_t ab = p[a] + C(p[b], 2);
                                ++t.tally[static_cast<std::size_t>(o2 + ab)][static_cast<std::size_t>(c)];
                                for (int d = b + 1; d < kSlots; ++d)
                                    ++t.tally[static_cast<std::size_t>(o3 + ab + C(p[d], 3))][static_cast<std::size_t>(c)];
                            }
                        }
                    }
}

PayoutTables::~PayoutTables() = default;
PayoutTables::PayoutTables(PayoutTables&&) noexcept = default;
PayoutTables& PayoutTables::operator=(PayoutTables&&) noexcept = default;

std::size_t PayoutTables::MemoryBytes() const {
    return sizeof(Tallies) + t_->tally.size() * sizeof(t_->tally[0]) + t_->magic.size() +
           t_->magicPositions.size() * sizeof(int);
}

namespace {

// Ascending deck positions of a hand, and for each, its slot.
struct Sorted {
    int p[kSlots];
    int slot[kSlots];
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

}  // namespace

HoldOutcomes PayoutTables::Outcomes(const Hand& hand, unsigned held) const {
    if (held >= 32) throw std::invalid_argument("a hold is a mask of five slots");
    const HandCategories& cats = analyzer_->Categories();
    const Sorted s = SortHand(cats, hand);
    unsigned sorted = 0;
    for (int i = 0; i < kSlots; ++i)
        if (held & (1u << s.slot[i])) sorted |= 1u << i;
    const Counts c = t_->Outcomes(cats, s.p, sorted);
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
    const Pays& pays = analyzer_->LinePays();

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
    std::vector<Int128> sum(slot(maxBet + 2, 0, false, 0));

    const std::vector<WeightedDeal> deals = Deals(cats);
    std::int64_t seen = 0;
    for (const WeightedDeal& deal : deals) {
        if ((seen++ & 1023) == 0 && stop.stop_requested()) return std::nullopt;
        const Sorted s = SortHand(cats, deal.hand);
        const std::uint8_t code = t.CodeOf(cats, s.p);
        const bool jollyDealt = std::find(deal.hand.begin(), deal.hand.end(), kJolly) != deal.hand.end();
        const bool fourDealt = (code & HandCategories::kLineMask) == kFour;
        const int situation = !pool ? Plain : fourDealt ? (jollyDealt ? FourWithJollyDealt : FourDealt) : (jollyDealt ? JollyDealt : Plain);

        // Each hold's value for a bet b is b times its pay plus the jackpot
        // it draws to, as the engine counts them for that bet and pool.
        const HandOdds base = analyzer_->Analyze(deal.hand, Stake{1, std::nullopt});
        std::array<Points, 32> jackpot{};
        if (pool) {
            const Points p = atDraw[static_cast<std::size_t>(situation)];
            const Points paid = std::max<Points>(p, 1);
            std::array<std::int64_t, 32> withJolly{};
            bool any = false;
            for (unsigned h = 0; h < 32; ++h) any = any || base.holds[h].lineDraws[kFour] > 0;
            if (any) withJolly = t.FourWithJolly(cats, s.p);
            for (unsigned h = 0; h < 32; ++h) {
                const bool holdsJolly = jollyDealt && (h & (1u << std::distance(deal.hand.begin(), std::find(deal.hand.begin(), deal.hand.end(), kJolly))));
                unsigned sorted = 0;
                for (int i = 0; i < kSlots; ++i)
                    if (h & (1u << s.slot[i])) sorted |= 1u << i;
                jackpot[h] = base.holds[h].lineDraws[kFour] * paid + (holdsJolly ? 0 : withJolly[sorted] * (p + kJackpotPerJolly - paid));
            }
        }
        const auto bestFor = [&](int bet) {
            HoldOdds best = base.holds[0];
            best.payoutSum = bet * base.holds[0].payoutSum + jackpot[0];
            for (unsigned h = 1; h < 32; ++h) {
                HoldOdds o = base.holds[h];
                o.payoutSum = bet * o.payoutSum + jackpot[h];
                if (BetterHold(o, best)) best = o;
            }
            return best.held;
        };
        // A hold's value is linear in the bet: the hold best at both ends of
        // the range is best throughout it (ties break alike at every bet).
        const unsigned first = bestFor(1), last = maxBet == 1 ? first : bestFor(maxBet);
        std::vector<std::pair<int, unsigned>> runs = {{1, first}};  // first bet of each run, its hold
        if (first != last)
            for (int bet = 2; bet <= maxBet; ++bet)
                if (const unsigned h = bet == maxBet ? last : bestFor(bet); h != runs.back().second) runs.push_back({bet, h});
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const unsigned held = runs[r].second;
            unsigned sorted = 0;
            for (int i = 0; i < kSlots; ++i)
                if (held & (1u << s.slot[i])) sorted |= 1u << i;
            const Counts out = t.Outcomes(cats, s.p, sorted);
            const bool jollyHeld = t.jolly >= 0 && std::find(s.p, s.p + kSlots, t.jolly) != s.p + kSlots &&
                                   (sorted & (1u << (std::find(s.p, s.p + kSlots, t.jolly) - s.p)));
            const Int128 weight = static_cast<Int128>(deal.weight) * (t.common / C(t.unseen, kSlots - std::popcount(held)));
            const int from = runs[r].first, to = r + 1 < runs.size() ? runs[r + 1].first : maxBet + 1;
            for (int c = 0; c < kCategories; ++c) {
                if (!out[static_cast<std::size_t>(c)]) continue;
                const Int128 w = weight * out[static_cast<std::size_t>(c)];
                sum[slot(from, situation, jollyHeld, c)] += w;
                sum[slot(to, situation, jollyHeld, c)] -= w;
            }
        }
    }

    const Int128 total = static_cast<Int128>(cats.HandCount()) * t.common;
    if (total > std::numeric_limits<std::int64_t>::max()) throw std::overflow_error("the deck is too large for exact payouts");
    std::vector<HandPayouts> result;
    std::vector<Int128> running(slot(1, 0, false, 0));
    for (int bet = 1; bet <= maxBet; ++bet) {
        std::map<Points, Int128> byPoints;
        for (int situation = 0; situation < kSituations; ++situation)
            for (int jollyHeld = 0; jollyHeld < 2; ++jollyHeld)
                for (int c = 0; c < kCategories; ++c) {
                    Int128& r = running[slot(0, situation, jollyHeld, c)];
                    r += sum[slot(bet, situation, jollyHeld, c)];
                    if (r == 0) continue;
                    Points points = atCheck[static_cast<std::size_t>(situation)];
                    if (c != kNone) {
                        const bool fourWithJolly = c >= kFourWithJolly;
                        const int line = fourWithJolly ? kFour : c / kMagicCounts;
                        const int m = fourWithJolly ? c - kFourWithJolly : c % kMagicCounts;
                        // As ApplyMagicBonus: the lit line times 2^count, Royal Flush excepted.
                        points += bet * pays[static_cast<std::size_t>(line)] * (line == kRoyal ? 1 : MagicFactor(m));
                        if (line == kFour && pool) {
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

// Ruin chances below this are left out of the chain's states: what the
// states above them hold is bounded instead (by SafeAbove), so the chain's
// size follows the bet and not the credit.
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
        return std::min(1.0L, expl(logl(k) + static_cast<long double>(credit) * logl(theta)));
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
