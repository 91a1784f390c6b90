// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>

#include "TableState.h"

namespace quintavo {

// Four of a Kind wins the jackpot; Five of a Kind, above it, does not.
constexpr bool StartsJackpotPayout(std::optional<Line> top) { return top == Line::FourOfAKind; }

// What a pay-out begun on this pool pays in all: the pool, and one point
// when the pool is empty.
constexpr Points JackpotPaid(Points pool) { return pool > 0 ? pool : 1; }

// The jackpot as the draw of a dealt hand will find it: the check of a dealt
// Four of a Kind pays it out first, and a dealt jolly whose reveal is still
// to come (`unrevealed`, by slot) adds its share when it shows.
Points JackpotAtDraw(const TableState& s, const std::array<bool, kSlots>& unrevealed);

// One tick of the pay-out: "Four of a Kind" lit, one point from the jackpot
// to the credit. Returns true on the tick that ends the pay-out (the timer and
// CreditSound stop, the banner hides): after JackpotPaid(pool) ticks, leaving
// the jackpot at 0.
bool JackpotPayout(TableState& s);

}  // namespace quintavo
