// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

#include "odds/Odds.h"
#include "rules/Types.h"

// The chance that the game ends: a lost hand that leaves the credit below 1
// ends it. From the exact distribution of what one hand pays a player who
// holds the engine's best hold of every deal and takes every win, a Markov
// chain over the credit gives, for each bet, the chance that the game ends
// within a number of hands and before the credit doubles.
//
// What the chain leaves out: the pool stays as it stands at the question for
// every hand (in the game each jolly shown adds 100 and a Four of a Kind pays
// it out; within one hand both are counted); no double-up; the bet is never
// raised again by the player: the deal lowers it to a credit below it and it
// stays there, as the game leaves it.
//
// For a caller off the GUI thread: PayoutTables once per magic number (over
// the engine it has already), ForBets once per pool, RiskOfBets once per
// credit and bet; the last two hear a std::stop_token. Every figure is
// deterministic: the payouts are whole-number counts, the chain always runs
// the same sums in the same order.
namespace quintavo::odds {

// What one hand puts back into the credit, the bet not taken off: the win
// with its magic bonus, and the jackpot paid in the hand (at the deal's check
// for a dealt Four of a Kind, at the end for a final one). Exact: the chance
// of points[i] is ways[i] / total, over every deal and every draw.
struct HandPayouts {
    Points bet = 1;
    std::optional<Points> pool;      // at the deal; empty: the jackpot not counted
    std::vector<Points> points;      // ascending, each once
    std::vector<std::int64_t> ways;  // for each of points
    std::int64_t total = 0;          // C(deck, 5) times the draws' common denominator

    double Chance(std::size_t i) const { return static_cast<double>(ways[i]) / static_cast<double>(total); }
    // The chance that the hand pays nothing back: the bet is lost.
    double ChanceOfNothing() const;
    long double MeanPoints() const;
};

// The final hands of one hold by what they pay: line, cards of the magic rank
// and, for Four of a Kind, whether the jolly is among them.
struct HoldOutcomes {
    static constexpr int kMagicCounts = 5;
    std::array<std::array<std::int64_t, kMagicCounts>, kLineCount> lines{};  // [line][magic cards]
    std::array<std::int64_t, kMagicCounts> fourWithJolly{};  // part of lines[Four of a Kind]
    std::int64_t none = 0;   // no line
    std::int64_t draws = 0;  // all of them
};

// Tallies of the final hands around every set of up to three cards of the
// analyser's deck, by line, magic cards and jolly; with them, the payouts of
// best play for any bets and pool in one pass over the deals. Read-only once
// made: safe to share between threads.
class PayoutTables {
public:
    explicit PayoutTables(std::shared_ptr<const Analyzer> analyzer);
    ~PayoutTables();
    PayoutTables(PayoutTables&&) noexcept;
    PayoutTables& operator=(PayoutTables&&) noexcept;

    const Analyzer& Engine() const { return *analyzer_; }

    // What the cards `held` (bit i: slot i) of a dealt hand draw to.
    HoldOutcomes Outcomes(const Hand& hand, unsigned held) const;
    // The hold ForBets plays: Analyzer::BestHold's, counted from these tallies.
    unsigned BestHold(const Hand& hand, const Stake& stake) const;

    // The payouts for each bet 1..maxBet (1..20), for the pool as it stands
    // at the deal (0..1 000 000 000), or with no jackpot counted: the pool at
    // the draw is the engine's (100 more for a dealt jolly, 0 after a dealt
    // Four of a Kind, whose check pays the pool first). Each deal is held as
    // Analyzer::BestHold would for that bet and pool (one deal of each suit
    // class, its cards in deck order; where two holds that are not each
    // other's image under a change of suits tie exactly, another slot order
    // may pick the other). Gives up with nothing
    // once `stop` is requested. Throws std::invalid_argument on bad input.
    std::optional<std::vector<HandPayouts>> ForBets(int maxBet, std::optional<Points> pool,
                                                    std::stop_token stop = {}) const;

    std::size_t MemoryBytes() const;

    struct Tallies;

private:
    std::shared_ptr<const Analyzer> analyzer_;
    std::unique_ptr<Tallies> t_;
};

inline constexpr int kRiskBets = static_cast<int>(kMaxBet);
inline constexpr int kDefaultRiskHands = 100;
inline constexpr int kMaxRiskHands = 1'000;
inline constexpr Points kMaxRiskCredit = 1'000'000'000'000;

struct RiskQuestion {
    Points credit = 100;  // 1 .. kMaxRiskCredit: the credit before the next deal
    Points bet = 1;       // 1 .. 20: the bet set (the deal lowers it to the credit)
    int hands = kDefaultRiskHands;  // 1 .. kMaxRiskHands
};

// A chance known within [low, high]; the figure is their middle.
struct Bounded {
    double low = 0, high = 0;
    double Figure() const { return low + (high - low) / 2; }
    double Error() const { return (high - low) / 2; }
};

// For one bet set, played from the question's credit.
struct BetRisk {
    Points bet = 1;
    Points staked = 1;  // what the next deal stakes: the bet, or the credit below it
    // The game ends within the question's number of hands.
    Bounded endWithin;
    // The game ends before the credit reaches twice the question's credit,
    // however many hands that takes.
    Bounded endBeforeDouble;
};

struct RiskTable {
    RiskQuestion question;
    std::vector<BetRisk> bets;  // bets 1..20
    // The bet that ends the game least often for the same growth: every bet
    // is judged on one goal, twice the question's credit, and this one has the
    // lowest chance of ending the game before it (on a tie, the lower bet).
    Points safest = 1;
    const BetRisk& Of(Points bet) const { return bets.at(static_cast<std::size_t>(bet - 1)); }
    const BetRisk& Current() const { return Of(question.bet); }
};

// The table of bets 1..20 for a question, from the payouts of bets 1..20
// (PayoutTables::ForBets(20, pool)). Within the hands: hand by hand over the
// credits from which the game can still end, leaving out only credits so
// far above that their chance of ever ending it is below 1e-18 of the bound
// at the credit asked about (and counted in the bounds). Before doubling: bounds from below and from above that close in
// to within 1e-10 of the figure; a chance below 1e-30 is given by its upper
// bound alone. Up to rounding of doubles. Gives up with nothing once `stop`
// is requested. Throws std::invalid_argument on bad input.
std::optional<RiskTable> RiskOfBets(const std::vector<HandPayouts>& payouts, const RiskQuestion& question,
                                    std::stop_token stop = {});

}  // namespace quintavo::odds
