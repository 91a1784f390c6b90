// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <array>
#include <functional>
#include <optional>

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
};

}  // namespace quintavo
