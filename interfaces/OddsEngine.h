// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "interfaces/HoldAdvisor.h"
#include "rules/Paytable.h"

namespace quintavo {

inline constexpr int kHoldCount = 32;  // the subsets of five slots

// One hold of a dealt hand, counted exactly over every draw, for the bet of
// the hand with the magic bonus and the jackpot as the game pays them.
struct HoldFigures {
    unsigned mask = 0;          // bit i set: slot i is kept
    double expected = 0;        // points
    bool asGoodAsBest = false;  // worth exactly as much as the best hold
    std::array<double, kLineCount> lineChance{};  // of ending on each line, by Index(Line)
};

// The 32 holds of a dealt hand, best first: the higher worth; on a tie, the
// hold that keeps more cards; then the lower mask.
struct HandFigures {
    std::array<HoldFigures, kHoldCount> ranked;

    const HoldFigures& Best() const { return ranked.front(); }
    const HoldFigures& Of(unsigned mask) const {
        return *std::ranges::find(ranked, mask, &HoldFigures::mask);
    }
};

// The chance that the game ends, for a player who holds the best hold of
// every deal and takes every win, from a credit, at each bet 1..20.
struct RiskAsk {
    int magicNumber = 0;
    Points credit = 100;
    Points bet = 1;
    Points jackpot = 0;  // the pool as it stands; it stays so for every hand counted
    friend bool operator==(const RiskAsk&, const RiskAsk&) = default;
};
struct RiskOfBet {
    Points bet = 1;
    double endWithin = 0;        // the game ends within RiskAnswer::hands hands
    double endBeforeDouble = 0;  // the game ends before the credit reaches twice the credit asked about
    friend bool operator==(const RiskOfBet&, const RiskOfBet&) = default;
};
struct RiskAnswer {
    RiskAsk ask;
    int hands = 100;
    std::vector<RiskOfBet> bets;  // bets 1..20
    Points safest = 1;  // the bet that ends the game least often before the credit doubles
    const RiskOfBet& Current() const { return bets.at(static_cast<std::size_t>(ask.bet - 1)); }
    friend bool operator==(const RiskAnswer&, const RiskAnswer&) = default;
};

// The exact-odds engine of one magic number, prepared once. Preparing takes a
// few hundred milliseconds, so it happens away from the caller's thread; a
// prepared engine answers a hand in microseconds, inline.
class OddsEngine {
public:
    virtual ~OddsEngine() = default;
    virtual bool Ready(int magicNumber) const = 0;
    // The figures of the hand asked about, or none while the engine of its
    // magic number is not prepared.
    virtual std::optional<HandFigures> Figures(const HoldQuestion& hand) const = 0;
    // Starts preparing it unless it is ready or under way; `ready` is called
    // later on the caller's thread once it is (not if it failed, nor after
    // the engine is destroyed). `background`: at the lowest priority, for a
    // preparation nobody waits for yet.
    virtual void Prepare(int magicNumber, bool background, std::function<void()> ready) = 0;
    // The risk table for a question, computed away from the caller's thread
    // and answered later on it; only the latest question waiting is kept, and
    // none is answered once the engine is destroyed. Asked only of a prepared
    // magic number. An engine without it never answers.
    virtual void AskRisk(const RiskAsk& ask, std::function<void(const RiskAnswer&)> answer) {
        static_cast<void>(ask);
        static_cast<void>(answer);
    }
};

}  // namespace quintavo
