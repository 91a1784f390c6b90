// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Random.h"
#include "TableState.h"

namespace quintavo {

// The card moves of a hand. The flow runs them between its own steps (cues,
// pictures, timers) in the order of the hand.

// Deal steps 3 to 8: lower the bet to the credit, release every slot,
// reseed and refill the deck, take five cards into slots 1..5, RecoverBet, DebitBet.
void DealCards(TableState& s, RandomSource& random);

// Deal steps 11 to 14: bet locked, line unlit, column recomputed,
// captions "CHANGE", cards enabled, RecoverBet.
void PrepareDealtHand(TableState& s);

// Draw step 2: one card taken per slot; only the slots not held get theirs.
void DrawReplacements(TableState& s, RandomSource& random);

void HoldSlot(TableState& s, int slot);
void ReleaseSlot(TableState& s, int slot);
void ReleaseAll(TableState& s);
// Flips the caption between "CHANGE" and "HOLD" and holds or releases to match.
// The cue (ChangeSound) is the caller's.
void ToggleSlot(TableState& s, int slot);

enum class Reveal { AfterDeal, AfterDraw };
// Returns whether the slot's picture changes to its card. A jolly shown adds
// 100 to the jackpot; a slot held through a draw is left alone.
bool RevealSlot(TableState& s, int slot, Reveal reveal);

inline constexpr Points kJackpotPerJolly = 100;

}  // namespace quintavo
