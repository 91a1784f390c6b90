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

#include "rules/Cards.h"
#include "rules/Evaluation.h"
#include "rules/Magic.h"

namespace quintavo::odds {

namespace {

__extension__ typedef __int128 Int128;

constexpr int kMaxDeck = kDeckSize;
constexpr int kNoLine = kLineCount;
constexpr int kFour = Index(Line::FourOfAKind);
constexpr int kRoyal = Index(Line::RoyalFlush);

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

Pays GamePays() {
    Pays pays{};
    for (int i = 0; i < kLineCount; ++i) pays[i] = kPaytable[i].multiplier;
    return pays;
}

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

HandCategories::HandCategories(std::vector<int> deck) : deck_(std::move(deck)) {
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
    std::size_t index = 0;
    LetterCounts l5, l4, l3, l2, l1;
    const auto add = [](LetterCounts& out, const LetterCounts& a, const LetterCounts& b) {
        for (int i = 0; i < 26; ++i) out[i] = a[i] + b[i];
    };
    // Colex order: the largest card outermost, so the index only counts up.
    for (int p5 = 4; p5 < n; ++p5) {
        l5 = letters[p5];
        for (int p4 = 3; p4 < p5; ++p4) {
            add(l4, l5, letters[p4]);
            for (int p3 = 2; p3 < p4; ++p3) {
                add(l3, l4, letters[p3]);
                for (int p2 = 1; p2 < p3; ++p2) {
                    add(l2, l3, letters[p2]);
                    const bool jollyAbove = p5 == jolly || p4 == jolly || p3 == jolly || p2 == jolly;
                    for (int p1 = 0; p1 < p2; ++p1) {
                        add(l1, l2, letters[p1]);
                        const std::optional<Line> top = KeepTopLine(MarkLines(l1));
                        std::uint8_t code = top ? static_cast<std::uint8_t>(Index(*top)) : kNoLine;
                        if (jollyAbove || p1 == jolly) code |= kJollyBit;
                        codes_[index++] = code;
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

// ---- holds

int HoldOdds::HeldCount() const { return std::popcount(held); }

bool BetterHold(const HoldOdds& a, const HoldOdds& b) {
    const Int128 left = static_cast<Int128>(a.payoutSum) * b.draws;
    const Int128 right = static_cast<Int128>(b.payoutSum) * a.draws;
    if (left != right) return left > right;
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

// The final hands that contain one set of cards.
struct Tally {
    std::array<std::uint32_t, kLineCount> count{};
    std::array<std::uint32_t, kLineCount> pay{};  // with the magic bonus, per point of bet
    std::uint32_t fourWithJolly = 0;              // Four of a Kind hands that hold the jolly
};

// The same, wide and signed, while adding up and taking differences.
struct WideTally {
    std::array<std::int64_t, kLineCount> count{};
    std::array<std::int64_t, kLineCount> pay{};
    std::int64_t fourWithJolly = 0;

    void Add(const Tally& t, std::int64_t sign) {
        for (int i = 0; i < kLineCount; ++i) {
            count[i] += sign * t.count[i];
            pay[i] += sign * t.pay[i];
        }
        fourWithJolly += sign * t.fourWithJolly;
    }
};

}  // namespace

struct Analyzer::Tables {
    Pays pays{};
    int magicNumber = 0;
    int unseen = 0;                                     // cards left after the deal
    std::array<std::int64_t, kSlots> offset{};          // first index of each set size 0..4
    std::array<std::array<std::uint32_t, kSlots>, kLineCount + 1> payOf{};  // by line and magic count
    std::vector<std::uint8_t> magic;                    // by deck position: 1 for the magic rank
    std::vector<Tally> tally;                           // sets of 0..4 cards
    std::vector<std::array<std::uint32_t, 2>> totals;  // pay with bonus, pay without, per set
    std::array<std::int64_t, kSlots + 1> scale{};       // lcm of the draw counts / draws discarding d cards
    std::int64_t common = 1;                            // that lcm

    Tally OfHand(const HandCategories& cats, std::int64_t index, int magicCount) const {
        Tally t;
        const std::uint8_t code = cats.Code(index);
        const int line = code & HandCategories::kLineMask;
        if (line == kNoLine) return t;
        t.count[line] = 1;
        t.pay[line] = payOf[line][magicCount];
        t.fourWithJolly = line == kFour && (code & HandCategories::kJollyBit) ? 1 : 0;
        return t;
    }
    std::uint32_t PlainPay(const Tally& t) const {
        std::uint64_t sum = 0;
        for (int i = 0; i < kLineCount; ++i) sum += static_cast<std::uint64_t>(t.count[i]) * pays[i];
        return Narrow(sum);
    }
};

namespace {

struct WideSum {
    std::array<std::uint64_t, kLineCount> count{};
    std::array<std::uint64_t, kLineCount> pay{};
    std::uint64_t fourWithJolly = 0;
    void Add(const Tally& t) {
        for (int i = 0; i < kLineCount; ++i) {
            count[i] += t.count[i];
            pay[i] += t.pay[i];
        }
        fourWithJolly += t.fourWithJolly;
    }
    Tally Divided(std::uint64_t by) const {
        Tally t;
        for (int i = 0; i < kLineCount; ++i) {
            t.count[i] = Narrow(count[i] / by);
            t.pay[i] = Narrow(pay[i] / by);
        }
        t.fourWithJolly = Narrow(fourWithJolly / by);
        return t;
    }
};

}  // namespace

Analyzer::Analyzer(std::vector<int> deck, const Pays& pays, int magicNumber)
    : Analyzer(std::make_shared<const HandCategories>(std::move(deck)), pays, magicNumber) {}

Analyzer::Analyzer(std::shared_ptr<const HandCategories> categories, const Pays& pays, int magicNumber)
    : categories_(std::move(categories)), t_(std::make_unique<Tables>()) {
    if (!categories_) throw std::invalid_argument("no hand categories");
    if (magicNumber != 0 && (magicNumber < 2 || magicNumber > 9))
        throw std::invalid_argument("the magic number is 2 to 9, or 0 for none");
    for (const Points p : pays)
        if (p < 0 || p > std::numeric_limits<std::uint32_t>::max() / 16)
            throw std::invalid_argument("a line pays 0 or more points, and not absurdly many");
    Tables& t = *t_;
    const HandCategories& cats = *categories_;
    const int n = cats.Size();
    t.pays = pays;
    t.magicNumber = magicNumber;
    t.unseen = n - kSlots;

    for (int line = 0; line <= kLineCount; ++line)
        for (int m = 0; m < kSlots; ++m) {
            if (line == kNoLine) continue;
            // As ApplyMagicBonus: the lit line times 2^count, Royal Flush excepted.
            const Points factor = line == kRoyal ? 1 : Points{1} << m;
            t.payOf[line][m] = Narrow(static_cast<std::uint64_t>(pays[line] * factor));
        }

    const char letter = MagicLetter(magicNumber);
    t.magic.resize(n);
    for (int i = 0; i < n; ++i)
        t.magic[i] = letter != '\0' && CountOf(CountLetters(CardCode(cats.Deck()[i])), letter) == 1;

    for (int k = 1; k < kSlots; ++k) t.offset[k] = t.offset[k - 1] + C(n, k - 1);
    const std::int64_t sets = t.offset[kSlots - 1] + C(n, kSlots - 1);
    t.tally.resize(static_cast<std::size_t>(sets));

    // Four cards: pull every hand that adds a fifth.
    {
        int q[4] = {0, 1, 2, 3};
        std::int64_t index = t.offset[4];
        do {
            std::int64_t below[5], above[5];  // index parts of the cards below / from slot j
            below[0] = 0;
            for (int j = 0; j < 4; ++j) below[j + 1] = below[j] + C(q[j], j + 1);
            above[4] = 0;
            for (int j = 3; j >= 0; --j) above[j] = above[j + 1] + C(q[j], j + 2);
            const int magicCount = t.magic[q[0]] + t.magic[q[1]] + t.magic[q[2]] + t.magic[q[3]];
            // One slot per line and one for none, so the loop needs no test.
            std::uint64_t count[kLineCount + 1] = {}, pay[kLineCount + 1] = {}, fourWithJolly = 0;
            int j = 0;
            for (int c = 0; c < n; ++c) {
                if (j < 4 && q[j] == c) {
                    ++j;
                    continue;
                }
                const std::uint8_t code = cats.Code(below[j] + C(c, j + 1) + above[j]);
                const int line = code & HandCategories::kLineMask;
                ++count[line];
                pay[line] += t.payOf[line][magicCount + t.magic[c]];
                fourWithJolly += code == (kFour | HandCategories::kJollyBit);
            }
            Tally& out = t.tally[static_cast<std::size_t>(index++)];
            for (int i = 0; i < kLineCount; ++i) {
                out.count[i] = Narrow(count[i]);
                out.pay[i] = Narrow(pay[i]);
            }
            out.fourWithJolly = Narrow(fourWithJolly);
        } while (NextSet(q, 4, n));
    }
    // Fewer cards: each set of k+1 hands its tally to its k+1 subsets; a final
    // hand then arrives once for each of its 5-k other cards.
    for (int k = 3; k >= 0; --k) {
        std::vector<WideSum> sums(static_cast<std::size_t>(C(n, k)));
        int p[4] = {0, 1, 2, 3};
        std::int64_t index = t.offset[k + 1];
        do {
            const Tally& from = t.tally[static_cast<std::size_t>(index++)];
            for (int drop = 0; drop <= k; ++drop) {
                std::int64_t sub = 0;
                for (int i = 0; i < drop; ++i) sub += C(p[i], i + 1);
                for (int i = drop + 1; i <= k; ++i) sub += C(p[i], i);
                sums[static_cast<std::size_t>(sub)].Add(from);
            }
        } while (NextSet(p, k + 1, n));
        for (std::size_t i = 0; i < sums.size(); ++i)
            t.tally[static_cast<std::size_t>(t.offset[k]) + i] = sums[i].Divided(static_cast<std::uint64_t>(kSlots - k));
    }

    t.totals.resize(t.tally.size());
    for (std::size_t i = 0; i < t.tally.size(); ++i) {
        std::uint64_t pay = 0;
        for (const auto v : t.tally[i].pay) pay += v;
        t.totals[i] = {Narrow(pay), t.PlainPay(t.tally[i])};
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
    return t_->tally.size() * sizeof(Tally) + t_->totals.size() * sizeof(t_->totals[0]) + t_->magic.size();
}

namespace {

// The colex index of every subset of five ascending positions, by mask over them.
void SubsetIndices(const int (&p)[kSlots], std::int64_t (&index)[kHolds]) {
    index[0] = 0;
    for (unsigned mask = 1; mask < kHolds; ++mask) {
        const int top = 31 - std::countl_zero(mask);
        const unsigned rest = mask & ~(1u << top);
        index[mask] = index[rest] + C(p[top], std::popcount(mask));
    }
}

// Superset differences: afterwards value[S] counts the final hands that hold
// S and none of the other dealt cards.
template <typename T>
void Exclude(T (&value)[kHolds]) {
    for (unsigned bit = 1; bit < kHolds; bit <<= 1)
        for (unsigned mask = 0; mask < kHolds; ++mask)
            if (!(mask & bit)) value[mask] -= value[mask | bit];
}

}  // namespace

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
    SubsetIndices(p, index);
    WideTally value[kHolds];
    for (unsigned mask = 0; mask < kHolds; ++mask) {
        const int size = std::popcount(mask);
        if (size == kSlots) {
            int magicCount = 0;
            for (int i = 0; i < kSlots; ++i) magicCount += t.magic[p[i]];
            value[mask].Add(t.OfHand(cats, index[mask], magicCount), 1);
        } else {
            value[mask].Add(t.tally[static_cast<std::size_t>(t.offset[size] + index[mask])], 1);
        }
    }
    for (unsigned bit = 1; bit < kHolds; bit <<= 1)
        for (unsigned mask = 0; mask < kHolds; ++mask)
            if (!(mask & bit)) {
                WideTally& v = value[mask];
                const WideTally& w = value[mask | bit];
                for (int i = 0; i < kLineCount; ++i) {
                    v.count[i] -= w.count[i];
                    v.pay[i] -= w.pay[i];
                }
                v.fourWithJolly -= w.fourWithJolly;
            }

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
        const WideTally& v = value[sorted];
        HoldOdds& h = out.holds[held];
        h.held = held;
        h.draws = C(t.unseen, kSlots - std::popcount(sorted));
        Points pay = 0;
        for (int i = 0; i < kLineCount; ++i) {
            h.lineDraws[i] = v.count[i];
            pay += v.pay[i];
        }
        h.payoutSum = stake.bet * pay;
        if (stake.jackpot) {
            const Points pool = *stake.jackpot;
            const Points paid = std::max<Points>(pool, 1);
            h.payoutSum += v.count[kFour] * paid;
            if (!holdsJolly) h.payoutSum += v.fourWithJolly * (pool + 100 - paid);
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

GameReturn Analyzer::WholeGame(Enumeration how) const {
    const Tables& t = *t_;
    const HandCategories& cats = *categories_;
    const std::vector<Deal> deals =
        how == Enumeration::SuitClasses && SuitSymmetric(cats) ? SuitClasses(cats) : EveryDeal(cats);

    LineSums bonus, plain;
    std::vector<std::int64_t> bonusWeight(t.tally.size()), plainWeight(t.tally.size());
    std::int64_t weights = 0;
    for (const Deal& deal : deals) {
        weights += deal.weight;
        std::int64_t index[kHolds];
        SubsetIndices(deal.p, index);
        int magicCount = 0;
        for (int i = 0; i < kSlots; ++i) magicCount += t.magic[deal.p[i]];
        std::int64_t withBonus[kHolds], without[kHolds];
        Tally whole;
        for (unsigned mask = 0; mask < kHolds; ++mask) {
            const int size = std::popcount(mask);
            if (size == kSlots) {
                whole = t.OfHand(cats, index[mask], magicCount);
                std::int64_t pay = 0;
                for (const auto v : whole.pay) pay += v;
                withBonus[mask] = pay;
                without[mask] = t.PlainPay(whole);
            } else {
                const auto& tot = t.totals[static_cast<std::size_t>(t.offset[size] + index[mask])];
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
                const int held = std::popcount(mask);
                const Int128 key = static_cast<Int128>(v[mask]) * t.scale[kSlots - held];
                if (key > bestKey || (key == bestKey && held > std::popcount(b))) {
                    b = mask;
                    bestKey = key;
                }
            }
            return b;
        };
        // A hold's lines are a signed sum of the tallies of the sets between
        // it and the hand: gather each set's weight over all deals, and read
        // the tallies once at the end.
        const auto addLines = [&](unsigned hold, std::vector<std::int64_t>& weightOf, LineSums& sums, bool bonusPays) {
            const std::int64_t scale = t.scale[kSlots - std::popcount(hold)] * deal.weight;
            for (unsigned mask = hold;; mask = (mask + 1) | hold) {
                const std::int64_t signedScale = (std::popcount(mask ^ hold) & 1) ? -scale : scale;
                const int size = std::popcount(mask);
                if (size == kSlots) {
                    for (int i = 0; i < kLineCount; ++i) {
                        if (!whole.count[i]) continue;
                        const std::int64_t pay = bonusPays ? whole.pay[i] : t.pays[i];
                        sums.count[i] += signedScale;
                        sums.pay[i] += static_cast<Int128>(signedScale) * pay;
                        sums.total += static_cast<Int128>(signedScale) * pay;
                    }
                } else {
                    weightOf[static_cast<std::size_t>(t.offset[size] + index[mask])] += signedScale;
                }
                if (mask == kHolds - 1) break;
            }
        };
        addLines(best(withBonus), bonusWeight, bonus, true);
        addLines(best(without), plainWeight, plain, false);
    }
    for (std::size_t set = 0; set < t.tally.size(); ++set) {
        const Tally& tally = t.tally[set];
        if (const std::int64_t w = bonusWeight[set])
            for (int i = 0; i < kLineCount; ++i) {
                bonus.count[i] += static_cast<Int128>(w) * tally.count[i];
                bonus.pay[i] += static_cast<Int128>(w) * tally.pay[i];
                bonus.total += static_cast<Int128>(w) * tally.pay[i];
            }
        if (const std::int64_t w = plainWeight[set])
            for (int i = 0; i < kLineCount; ++i) {
                const Int128 pay = static_cast<Int128>(w) * tally.count[i] * t.pays[i];
                plain.count[i] += static_cast<Int128>(w) * tally.count[i];
                plain.pay[i] += pay;
                plain.total += pay;
            }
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
    std::vector<std::thread> pool;
    for (unsigned i = 1; i < threads; ++i) pool.emplace_back(work);
    work();
    for (auto& thread : pool) thread.join();
    if (failure) std::rethrow_exception(failure);
    return out;
}

}  // namespace quintavo::odds
