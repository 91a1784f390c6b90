// SPDX-License-Identifier: GPL-3.0-or-later
#include "Jackpot.h"

#include "Evaluation.h"
#include "Hand.h"

namespace quintavo {

Points JackpotAtDraw(const TableState& s, const std::array<bool, kSlots>& unrevealed) {
    if (StartsJackpotPayout(TopLineOf(s.SlotCard))) return 0;
    Points pool = s.Jackpot;
    for (int slot = 0; slot < kSlots; ++slot)
        if (unrevealed[slot] && s.SlotCard[slot] == kJolly) pool += kJackpotPerJolly;
    return pool;
}

bool JackpotPayout(TableState& s) {
    s.LitLine = Line::FourOfAKind;
    s.Credit += 1;
    s.Jackpot -= 1;
    if (s.Jackpot == 0) return true;
    if (s.Jackpot < 0) {
        // Begun on an empty jackpot: the one point is paid all the same.
        s.Jackpot = 0;
        return true;
    }
    return false;
}

}  // namespace quintavo
