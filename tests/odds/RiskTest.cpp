// SPDX-License-Identifier: GPL-3.0-or-later
// The chance that the game ends: one hand's payouts against every deal and
// draw played through the game's own rules, and the chain over the credit
// against closed forms, figures worked by hand and a plain linear solve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "odds/Odds.h"
#include "odds/Risk.h"
#include "rules/Bet.h"
#include "rules/Evaluation.h"
#include "rules/Hand.h"
#include "rules/Jackpot.h"
#include "rules/Magic.h"
#include "tests/support/ScriptedRandom.h"

namespace quintavo::odds {
namespace {

__extension__ typedef __int128 Int128;

template <typename Visit>
void ForEachSubset(const std::vector<int>& items, int k, Visit&& visit) {
    std::vector<int> chosen;
    const auto step = [&](auto&& self, std::size_t from) -> void {
        if (static_cast<int>(chosen.size()) == k) {
            visit(chosen);
            return;
        }
        for (std::size_t i = from; i < items.size(); ++i) {
            chosen.push_back(items[i]);
            self(self, i + 1);
            chosen.pop_back();
        }
    };
    step(step, 0);
}

std::int64_t Choose(int n, int k) {
    std::int64_t c = 1;
    for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
    return c;
}

// Nine to queen in every suit and the jolly: every line but the royal flush,
// straights and flushes only through the jolly, and the bonus on nines.
std::vector<int> SmallDeck() {
    std::vector<int> deck;
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 8; rank <= 11; ++rank) deck.push_back(suit * 13 + rank + 1);
    deck.push_back(kJolly);
    return deck;
}
constexpr int kSmallMagic = 9;

// ---- one hand's payouts

// Every deal of the small deck held as the engine's hint would hold it and
// every draw after it, played through the rules as the table plays a hand:
// the reveal of a dealt jolly feeds the pool, a dealt Four of a Kind is paid
// the pool at the deal's check, a final one at the end. What each hand puts
// back into the credit, counted over the same denominator as the payouts.
struct Played {
    std::map<Points, Int128> ways;
    Int128 total = 0;
};

Played PlayEveryHand(const Analyzer& engine, const std::vector<int>& deck, Points bet, std::optional<Points> pool) {
    const int left = static_cast<int>(deck.size()) - kSlots;
    std::int64_t common = 1;
    for (int k = 0; k <= kSlots; ++k) common = std::lcm(common, Choose(left, k));
    testing::ScriptedRandom random;
    Played out;
    ForEachSubset(deck, kSlots, [&](const std::vector<int>& dealt) {
        TableState s;
        s.ChosenMagicNumber = engine.MagicNumber();
        s.Credit = 1'000'000;
        s.Jackpot = pool.value_or(0);
        s.Bet() = bet;
        RaiseBet(s);
        LowerBet(s);
        for (const int card : dealt) random.Script({card});
        DealCards(s, random);
        PrepareDealtHand(s);
        const Points afterDebit = s.Credit;
        CardSet small;
        for (const int card : deck) small.set(card);
        for (const int card : s.SlotCard) small.reset(card);
        s.UndealtCards = small;
        for (int slot = 0; slot < kSlots; ++slot) RevealSlot(s, slot, Reveal::AfterDeal);
        // The pay-out's ticks add up to what JackpotPaid says (tested with the pool).
        if (EvaluateHand(s).startsJackpot && pool) {
            s.Credit += JackpotPaid(s.Jackpot);
            s.Jackpot = 0;
        }
        s.LitLine.reset();

        const unsigned best = engine.BestHold(s.SlotCard, Stake{bet, pool ? std::optional<Points>(s.Jackpot) : std::nullopt});
        std::vector<int> unseen;
        for (const int card : deck)
            if (small.test(card)) unseen.push_back(card);
        int discarded = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (best & (1u << slot)) HoldSlot(s, slot);
            else ++discarded;
        }
        const Int128 weight = common / Choose(left, discarded);
        ForEachSubset(unseen, discarded, [&](const std::vector<int>& arriving) {
            TableState t = s;
            std::vector<int> aside;
            for (const int card : unseen)
                if (std::find(arriving.begin(), arriving.end(), card) == arriving.end()) aside.push_back(card);
            std::size_t nextArriving = 0, nextAside = 0;
            for (int slot = 0; slot < kSlots; ++slot)
                random.Script({t.SlotHeld[slot] ? aside[nextAside++] : arriving[nextArriving++]});
            DrawReplacements(t, random);
            for (int slot = 0; slot < kSlots; ++slot) RevealSlot(t, slot, Reveal::AfterDraw);
            const Evaluation e = EvaluateHand(t);
            ApplyMagicBonus(t);
            if (e.lit) t.Credit += t.PayoutOf(*e.lit);
            if (e.startsJackpot && pool) t.Credit += JackpotPaid(t.Jackpot);
            out.ways[t.Credit - afterDebit] += weight;
            out.total += weight;
        });
    });
    return out;
}

struct PayoutCase {
    Points bet;
    std::optional<Points> pool;
};
void PrintTo(const PayoutCase& c, std::ostream* os) {
    *os << "bet " << c.bet << ", pool " << (c.pool ? std::to_string(*c.pool) : "not counted");
}

class SmallDeckPayouts : public ::testing::TestWithParam<PayoutCase> {};

TEST_P(SmallDeckPayouts, AreWhatTheRulesPayOverEveryDealAndDraw) {
    const auto [bet, pool] = GetParam();
    const auto engine = std::make_shared<const Analyzer>(SmallDeck(), GamePays(), kSmallMagic);
    const PayoutTables tables(engine);
    const std::vector<HandPayouts> payouts = *tables.ForBets(static_cast<int>(bet), pool);
    ASSERT_EQ(payouts.size(), static_cast<std::size_t>(bet));
    const HandPayouts& h = payouts.back();
    EXPECT_EQ(h.bet, bet);

    const Played played = PlayEveryHand(*engine, SmallDeck(), bet, pool);
    ASSERT_EQ(static_cast<Int128>(h.total), played.total);
    std::map<Points, Int128> exact;
    for (std::size_t i = 0; i < h.points.size(); ++i) exact[h.points[i]] = h.ways[i];
    ASSERT_EQ(exact.size(), played.ways.size());
    for (const auto& [points, ways] : played.ways)
        EXPECT_TRUE(exact.count(points) && exact[points] == ways) << "points " << points;
}

INSTANTIATE_TEST_SUITE_P(BetsAndPools, SmallDeckPayouts,
                         ::testing::Values(PayoutCase{1, std::nullopt}, PayoutCase{1, 0}, PayoutCase{3, 250},
                                           PayoutCase{20, 5000}),
                         [](const auto& info) {
                             return "Bet" + std::to_string(info.param.bet) +
                                    (info.param.pool ? "Pool" + std::to_string(*info.param.pool) : "NoJackpot");
                         });

// Each hold's outcomes add up to the engine's own figures for that hold:
// its lines, its pay with the bonus, and the jackpot it draws to.
TEST(RiskPayouts, OutcomesOfEveryHoldAgreeWithTheEngine) {
    const auto engine = std::make_shared<const Analyzer>(SmallDeck(), GamePays(), kSmallMagic);
    const PayoutTables tables(engine);
    const Pays pays = GamePays();
    int wrong = 0;
    for (const WeightedDeal& deal : Deals(engine->Categories(), Enumeration::EveryDeal)) {
        // Slots out of deck order, so that masks and sorted positions differ.
        const Hand hand = {deal.hand[3], deal.hand[0], deal.hand[4], deal.hand[2], deal.hand[1]};
        const bool jollyDealt = std::find(hand.begin(), hand.end(), kJolly) != hand.end();
        const HandOdds plain = engine->Analyze(hand);
        const HandOdds pooled = engine->Analyze(hand, Stake{1, 700});
        for (unsigned held = 0; held < 32; ++held) {
            const HoldOutcomes o = tables.Outcomes(hand, held);
            const HoldOdds& h = plain.holds[held];
            std::int64_t sum = o.none, pay = 0;
            bool same = o.draws == h.draws;
            for (int line = 0; line < kLineCount; ++line) {
                std::int64_t count = 0;
                for (int m = 0; m < HoldOutcomes::kMagicCounts; ++m) {
                    count += o.lines[line][m];
                    pay += o.lines[line][m] * pays[line] * (LineAt(line) == Line::RoyalFlush ? 1 : MagicFactor(m));
                }
                same = same && count == h.lineDraws[line];
                sum += count;
            }
            std::int64_t withJolly = 0;
            for (const std::int64_t n : o.fourWithJolly) withJolly += n;
            bool holdsJolly = false;
            for (int slot = 0; slot < kSlots; ++slot) holdsJolly = holdsJolly || ((held >> slot) & 1 && hand[slot] == kJolly);
            const Points jackpot = h.lineDraws[Index(Line::FourOfAKind)] * 700 + (holdsJolly ? 0 : withJolly * 100);
            same = same && sum == o.draws && pay == h.payoutSum && pooled.holds[held].payoutSum == pay + jackpot &&
                   (!jollyDealt || holdsJolly || withJolly == 0);
            if (!same && wrong++ == 0) ADD_FAILURE() << "first hold that disagrees: " << EncodeHand(hand) << " held " << held;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// The whole game: the holds played are the engine's best for every stake,
// and with the jackpot not counted the payouts' mean is its exact return of
// perfect play.
TEST(RiskPayouts, TheWholeGameIsPlayedAsTheEngineSays) {
    const auto engine = std::make_shared<const Analyzer>(GameDeck(), GamePays(), 7);
    const PayoutTables tables(engine);
    const std::vector<WeightedDeal> deals = Deals(engine->Categories());
    const Stake stakes[] = {{1, 0}, {1, 300}, {7, 100}, {20, std::nullopt}, {20, 5000}};
    int wrong = 0;
    for (std::size_t d = 0; d < deals.size(); d += 61) {
        const Hand& h = deals[d].hand;
        const Hand hand = {h[2], h[4], h[0], h[1], h[3]};
        for (const Stake& stake : stakes)
            if (tables.BestHold(hand, stake) != engine->BestHold(hand, stake) && wrong++ == 0)
                ADD_FAILURE() << "first hand held otherwise: " << EncodeHand(hand) << " bet " << stake.bet;
    }
    EXPECT_EQ(wrong, 0);

    const std::vector<HandPayouts> payouts = *tables.ForBets(2, std::nullopt);
    const GameReturn game = engine->WholeGame();
    for (const HandPayouts& h : payouts) {
        EXPECT_EQ(h.total, engine->Categories().HandCount() * (h.total / engine->Categories().HandCount()));
        EXPECT_EQ(std::accumulate(h.ways.begin(), h.ways.end(), std::int64_t{0}), h.total);
        EXPECT_NEAR(static_cast<double>(h.MeanPoints() / h.bet * 100), static_cast<double>(game.withBonus.returnPercent), 1e-9);
        EXPECT_NEAR(h.ChanceOfNothing(), 1 - std::accumulate(game.withBonus.probability.begin(), game.withBonus.probability.end(), 0.0L), 1e-12);
    }
    // Twice the same question, the same exact answer.
    const std::vector<HandPayouts> again = *PayoutTables(engine).ForBets(2, std::nullopt);
    EXPECT_EQ(again[1].ways, payouts[1].ways);
}

TEST(RiskPayouts, RefusesBadInputAndHearsAStop) {
    const auto engine = std::make_shared<const Analyzer>(SmallDeck(), GamePays(), kSmallMagic);
    const PayoutTables tables(engine);
    EXPECT_THROW(tables.ForBets(0, 0), std::invalid_argument);
    EXPECT_THROW(tables.ForBets(21, 0), std::invalid_argument);
    EXPECT_THROW(tables.ForBets(1, -1), std::invalid_argument);
    EXPECT_THROW(tables.Outcomes({1, 2, 3, 4, 5}, 32), std::invalid_argument);
    EXPECT_THROW(PayoutTables(nullptr), std::invalid_argument);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(tables.ForBets(20, 0, stop.get_token()));
}

// ---- the chain over the credit

// A made-up game for every bet: each outcome puts back `times` the bet
// plus `extra` points, with `ways` out of the sum of ways.
struct Outcome {
    Points times, extra;
    std::int64_t ways;
};

std::vector<HandPayouts> MadeUp(const std::vector<Outcome>& outcomes) {
    std::vector<HandPayouts> all;
    for (Points bet = 1; bet <= kMaxBet; ++bet) {
        std::map<Points, std::int64_t> ways;
        std::int64_t total = 0;
        for (const Outcome& o : outcomes) {
            ways[o.times * bet + o.extra] += o.ways;
            total += o.ways;
        }
        HandPayouts h;
        h.bet = bet;
        h.pool = 0;
        h.total = total;
        for (const auto& [points, n] : ways) {
            h.points.push_back(points);
            h.ways.push_back(n);
        }
        all.push_back(std::move(h));
    }
    return all;
}

RiskTable Ask(const std::vector<HandPayouts>& payouts, Points credit, Points bet, int hands = kDefaultRiskHands) {
    return *RiskOfBets(payouts, RiskQuestion{credit, bet, hands});
}

// Chance of the outcome that puts back `points` at `bet`.
double ChanceOf(const std::vector<HandPayouts>& payouts, Points bet, Points points) {
    const HandPayouts& h = payouts[static_cast<std::size_t>(bet - 1)];
    for (std::size_t i = 0; i < h.points.size(); ++i)
        if (h.points[i] == points) return h.Chance(i);
    return 0;
}

// The same chances by the plainest means: the credit and the bet set as the
// state, the deal staking the credit below the bet and keeping it there.
// Before doubling: the linear system solved by Gaussian elimination.
std::vector<long double> PlainBeforeDouble(const std::vector<HandPayouts>& payouts, Points credit) {
    const Points goal = 2 * credit;
    const auto index = [&](Points c, Points bet) { return static_cast<std::size_t>((c - 1) * kMaxBet + (bet - 1)); };
    const std::size_t n = static_cast<std::size_t>((goal - 1) * kMaxBet);
    std::vector<std::vector<long double>> a(n, std::vector<long double>(n + 1, 0));
    for (Points c = 1; c < goal; ++c)
        for (Points bet = 1; bet <= kMaxBet; ++bet) {
            auto& row = a[index(c, bet)];
            row[index(c, bet)] += 1;
            const Points staked = std::min(bet, c);
            const HandPayouts& h = payouts[static_cast<std::size_t>(staked - 1)];
            for (std::size_t i = 0; i < h.points.size(); ++i) {
                const Points next = c - staked + h.points[i];
                const long double p = static_cast<long double>(h.ways[i]) / static_cast<long double>(h.total);
                if (next == 0) row[n] += p;
                else if (next < goal) row[index(next, staked)] -= p;
            }
        }
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t pivot = col;
        for (std::size_t r = col + 1; r < n; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        std::swap(a[col], a[pivot]);
        for (std::size_t r = 0; r < n; ++r) {
            if (r == col || a[r][col] == 0) continue;
            const long double f = a[r][col] / a[col][col];
            for (std::size_t k = col; k <= n; ++k) a[r][k] -= f * a[col][k];
        }
    }
    std::vector<long double> out(kMaxBet + 1);
    for (Points bet = 1; bet <= kMaxBet; ++bet) out[static_cast<std::size_t>(bet)] = a[index(credit, bet)][n] / a[index(credit, bet)][index(credit, bet)];
    return out;
}

// Within `hands`: hand by hand over every credit that can still fall to 0.
std::vector<long double> PlainWithin(const std::vector<HandPayouts>& payouts, Points credit, int hands) {
    const Points top = static_cast<Points>(hands) * kMaxBet + 1;
    std::vector<std::vector<long double>> r(static_cast<std::size_t>(top) + 1, std::vector<long double>(kMaxBet + 1, 0));
    for (int hand = 1; hand <= hands; ++hand) {
        auto next = r;
        for (Points c = 1; c <= top; ++c)
            for (Points bet = 1; bet <= kMaxBet; ++bet) {
                const Points staked = std::min(bet, c);
                const HandPayouts& h = payouts[static_cast<std::size_t>(staked - 1)];
                long double sum = 0;
                for (std::size_t i = 0; i < h.points.size(); ++i) {
                    const Points to = c - staked + h.points[i];
                    const long double p = static_cast<long double>(h.ways[i]) / static_cast<long double>(h.total);
                    if (to == 0) sum += p;
                    else if (to <= top) sum += p * r[static_cast<std::size_t>(to)][static_cast<std::size_t>(staked)];
                }
                next[static_cast<std::size_t>(c)][static_cast<std::size_t>(bet)] = sum;
            }
        r = std::move(next);
    }
    std::vector<long double> out(kMaxBet + 1);
    for (Points bet = 1; bet <= kMaxBet; ++bet)
        out[static_cast<std::size_t>(bet)] = credit <= top ? r[static_cast<std::size_t>(credit)][static_cast<std::size_t>(bet)] : 0;
    return out;
}

void ExpectClose(const Bounded& b, long double exact, const std::string& what) {
    EXPECT_LE(b.low, b.high) << what;
    EXPECT_LE(b.Error(), 1e-9 * b.Figure() + 1e-300) << what;
    EXPECT_NEAR(b.Figure(), static_cast<double>(exact), 1e-9 * static_cast<double>(exact) + 1e-300) << what;
}

// The classic gambler's ruin: double or nothing, a chance p of winning, from
// k bets up to 2k bets: ((q/p)^k - (q/p)^2k) / (1 - (q/p)^2k).
TEST(RiskChain, DoubleOrNothingIsTheGamblersRuin) {
    struct Case {
        std::int64_t winWays, loseWays;
        Points bet, credit;
    };
    for (const Case c : {Case{55, 45, 1, 10}, Case{55, 45, 5, 50}, Case{6, 4, 20, 100}, Case{45, 55, 2, 20}, Case{1, 1, 3, 15}}) {
        const auto payouts = MadeUp({{0, 0, c.loseWays}, {2, 0, c.winWays}});
        const long double p = static_cast<long double>(c.winWays) / (c.winWays + c.loseWays);
        const long double ratio = (1 - p) / p;
        const long double k = static_cast<long double>(c.credit / c.bet);
        const long double ruin = ratio == 1 ? 0.5L : (powl(ratio, k) - powl(ratio, 2 * k)) / (1 - powl(ratio, 2 * k));
        ExpectClose(Ask(payouts, c.credit, c.bet).Current().endBeforeDouble, ruin,
                    "p " + std::to_string(static_cast<double>(p)) + " bet " + std::to_string(c.bet));
    }
}

// Worked by hand: from a credit equal to the bet, one losing hand ends the
// game; from a credit of 1, a hand that puts back 1 leaves it at 1, and any
// more doubles it.
TEST(RiskChain, SmallCasesWorkedByHand) {
    const auto payouts = MadeUp({{0, 0, 50}, {1, 0, 30}, {3, 0, 15}, {10, 1, 5}});
    for (const Points bet : {1, 7, 20}) {
        const RiskTable t = Ask(payouts, bet, bet, 1);
        EXPECT_DOUBLE_EQ(t.Current().endWithin.Figure(), 0.5) << bet;
        EXPECT_EQ(t.Current().endWithin.Error(), 0) << bet;
    }
    const RiskTable one = Ask(payouts, 1, 20, 2);
    EXPECT_EQ(one.Current().staked, 1);
    EXPECT_DOUBLE_EQ(one.Current().endWithin.Figure(), 0.5 + 0.3 * 0.5);
    ExpectClose(one.Current().endBeforeDouble, 0.5L / 0.7L, "from 1");
    // From 2 at bet 2, losing once ends it; 2 -> 2 keeps it; 2 -> 6 or 21 doubles it.
    ExpectClose(Ask(payouts, 2, 2).Current().endBeforeDouble, 0.5L / 0.7L, "from 2 at bet 2");
    // From 2 at bet 1, up to 4: x2 = (0.5 x1) / 0.7, x1 = (0.5 + 0.15 x3) / 0.7 and
    // x3 = (0.5 x2) / 0.7, the rest doubling; so x2 = (0.5 a / 0.7) / (1 - 0.15 a^2 / 0.7), a = 0.5 / 0.7.
    const long double a = 0.5L / 0.7L;
    ExpectClose(Ask(payouts, 2, 1).Current().endBeforeDouble, (0.5L * a / 0.7L) / (1 - 0.15L * a * a / 0.7L), "from 2 at bet 1");
    // Nothing can end the game within 3 hands from more than 3 bets.
    EXPECT_EQ(Ask(payouts, 61, 20, 3).Current().endWithin.high, 0);
    EXPECT_GT(Ask(payouts, 60, 20, 3).Current().endWithin.low, 0);
}

// Against the plain solve, bet by bet, where the deal lowers the bet to the
// credit and it stays there, with outcomes off the bet's multiples (as the
// jackpot pays them), and in a game that favours the house.
TEST(RiskChain, EveryBetAgreesWithAPlainSolveOverCreditAndBet) {
    const std::vector<std::vector<Outcome>> games = {
        {{0, 0, 50}, {1, 0, 14}, {2, 0, 20}, {3, 0, 10}, {4, 1, 3}, {40, 1, 2}, {40, 100, 1}},
        {{0, 0, 60}, {0, 1, 2}, {1, 0, 10}, {2, 0, 25}, {5, 3, 3}},
    };
    for (std::size_t g = 0; g < games.size(); ++g) {
        const auto payouts = MadeUp(games[g]);
        for (const Points credit : {1, 7, 13}) {
            const auto before = PlainBeforeDouble(payouts, credit);
            const auto within = PlainWithin(payouts, credit, 12);
            const RiskTable t = Ask(payouts, credit, 1, 12);
            for (Points bet = 1; bet <= kMaxBet; ++bet) {
                const std::string what = "game " + std::to_string(g) + " credit " + std::to_string(credit) + " bet " + std::to_string(bet);
                ExpectClose(t.Of(bet).endBeforeDouble, before[static_cast<std::size_t>(bet)], what);
                ExpectClose(t.Of(bet).endWithin, within[static_cast<std::size_t>(bet)], what);
                EXPECT_EQ(t.Of(bet).staked, std::min(bet, credit)) << what;
            }
        }
    }
}

// What must only grow or hold: more hands never make the end less likely,
// and no bet above the credit differs from the credit itself.
TEST(RiskChain, MonotoneWhereItMustBe) {
    const auto payouts = MadeUp({{0, 0, 50}, {1, 0, 14}, {2, 0, 20}, {3, 0, 10}, {4, 1, 3}, {40, 1, 2}, {40, 100, 1}});
    for (const Points credit : {5, 40}) {
        std::vector<double> last(kMaxBet + 1, 0);
        for (const int hands : {1, 2, 3, 5, 8, 13, 40, 100, 400}) {
            const RiskTable t = Ask(payouts, credit, 1, hands);
            for (Points bet = 1; bet <= kMaxBet; ++bet) {
                const BetRisk& r = t.Of(bet);
                EXPECT_GE(r.endWithin.low, last[static_cast<std::size_t>(bet)]) << "credit " << credit << " bet " << bet << " hands " << hands;
                last[static_cast<std::size_t>(bet)] = r.endWithin.low;
                EXPECT_LE(r.endWithin.high, 1);
                if (bet > credit) {
                    EXPECT_EQ(r.endWithin.low, t.Of(credit).endWithin.low);
                    EXPECT_EQ(r.endBeforeDouble.high, t.Of(credit).endBeforeDouble.high);
                }
            }
            EXPECT_GE(t.Of(t.safest).endBeforeDouble.Figure(), 0);
            for (const BetRisk& r : t.bets) EXPECT_LE(t.Of(t.safest).endBeforeDouble.Figure(), r.endBeforeDouble.Figure());
        }
    }
}

TEST(RiskChain, RefusesBadInputAndHearsAStop) {
    const auto payouts = MadeUp({{0, 0, 1}, {3, 0, 1}});
    EXPECT_THROW(RiskOfBets(payouts, {0, 1, 10}), std::invalid_argument);
    EXPECT_THROW(RiskOfBets(payouts, {kMaxRiskCredit + 1, 1, 10}), std::invalid_argument);
    EXPECT_THROW(RiskOfBets(payouts, {10, 21, 10}), std::invalid_argument);
    EXPECT_THROW(RiskOfBets(payouts, {10, 1, 0}), std::invalid_argument);
    EXPECT_THROW(RiskOfBets(payouts, {10, 1, kMaxRiskHands + 1}), std::invalid_argument);
    EXPECT_THROW(RiskOfBets({payouts.begin(), payouts.begin() + 19}, {10, 1, 10}), std::invalid_argument);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_FALSE(RiskOfBets(payouts, {10, 1, 10}, stop.get_token()));
}

// The game itself, magic number 7 and an empty pool: figures worked by hand
// from its payouts, the plain solve, and the ends of the scale.
TEST(RiskChain, TheGameAgainstHandFiguresAndThePlainSolve) {
    const auto engine = std::make_shared<const Analyzer>(GameDeck(), GamePays(), 7);
    const std::vector<HandPayouts> payouts = *PayoutTables(engine).ForBets(kRiskBets, 0);
    // Credit equal to the bet: the chance of one losing hand.
    for (Points bet = 1; bet <= kMaxBet; ++bet) {
        const RiskTable t = Ask(payouts, bet, bet, 1);
        EXPECT_DOUBLE_EQ(t.Current().endWithin.Figure(), payouts[static_cast<std::size_t>(bet - 1)].ChanceOfNothing()) << bet;
        EXPECT_GE(t.Current().endBeforeDouble.low, t.Current().endWithin.high) << bet;
    }
    // From 1: nothing back ends it, 1 back keeps it, more doubles it.
    const double lose = ChanceOf(payouts, 1, 0), keep = ChanceOf(payouts, 1, 1);
    ExpectClose(Ask(payouts, 1, 1).Current().endBeforeDouble, lose / (1 - keep), "from 1");
    EXPECT_NEAR(Ask(payouts, 1, 1, 2).Current().endWithin.Figure(), lose + keep * lose, 1e-15);

    const Points credit = 12;
    const auto before = PlainBeforeDouble(payouts, credit);
    const auto within = PlainWithin(payouts, credit, 8);
    const RiskTable t = Ask(payouts, credit, 5, 8);
    for (Points bet = 1; bet <= kMaxBet; ++bet) {
        ExpectClose(t.Of(bet).endBeforeDouble, before[static_cast<std::size_t>(bet)], "bet " + std::to_string(bet));
        ExpectClose(t.Of(bet).endWithin, within[static_cast<std::size_t>(bet)], "bet " + std::to_string(bet));
    }
    // A credit far above every bet: nothing in 100 hands, a bound before doubling.
    const RiskTable rich = Ask(payouts, 10'000, 20);
    EXPECT_EQ(rich.Current().endWithin.high, 0);
    EXPECT_GT(rich.Current().endBeforeDouble.high, 0);
    EXPECT_LT(rich.Current().endBeforeDouble.high, 1e-30);
    EXPECT_EQ(rich.safest, 1);
    // However far the bound falls, it stays above 0: losing every hand has a chance.
    const RiskTable richest = Ask(payouts, kMaxRiskCredit, 20);
    EXPECT_EQ(richest.Current().endBeforeDouble.low, 0);
    EXPECT_GT(richest.Current().endBeforeDouble.high, 0);
}

}  // namespace
}  // namespace quintavo::odds
