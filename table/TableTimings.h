// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "interfaces/Clock.h"
#include "rules/TableState.h"

namespace quintavo::timings {

// Every wait of the table screen, in one place.

// Timer10 .. Timer14: slot 1 .. 5 shown, 100 ms apart, after a deal or a draw.
inline constexpr std::array<Millis, kSlots> kReveal{Millis(200), Millis(300), Millis(400), Millis(500),
                                                    Millis(600)};
inline constexpr Millis kCheckDealtHand{610};  // Timer15
inline constexpr Millis kFinishHand{620};      // Timer16
inline constexpr Millis kCountUpTick{10};      // Timer0 .. Timer9: one point of a win per tick
inline constexpr Millis kJackpotTick{1};       // JACKTIME: one point of the jackpot per tick
inline constexpr Millis kGameOverDelay{1500};  // Gameover: from game over to the program's end
// Key H found the holds already as advised: the captions flash this long to say so.
inline constexpr Millis kHintFlash{400};

}  // namespace quintavo::timings
