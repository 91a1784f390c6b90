// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>

#include "interfaces/Sound.h"
#include "rules/Paytable.h"

namespace quintavo {

// The jingle (a media player) that an evaluation plays for the line it
// lights, by Index(line).
inline constexpr std::array<Cue, kLineCount> kLineJingle{
    Cue::play4,  // Five of a Kind
    Cue::play5,  // Royal Flush
    Cue::play6,  // Straight Flush
    Cue::play2,  // Four of a Kind
    Cue::play3,  // Full House
    Cue::play3,  // Flush
    Cue::play3,  // Straight
    Cue::play3,  // Three of a Kind
    Cue::play3,  // Two Pairs
    Cue::play3,  // Jacks or Better
};

constexpr Cue JingleOf(Line line) { return kLineJingle[Index(line)]; }

}  // namespace quintavo
