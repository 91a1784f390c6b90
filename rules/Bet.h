// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>

#include "TableState.h"

namespace quintavo {

// Each runs the rule steps only; the cue of StepBet (betSound) is the caller's.
void RaiseBet(TableState& s);
void LowerBet(TableState& s);
void ResetBet(TableState& s);
void StepBet(TableState& s);  // steps after the cue: unlight, raise, wrap, RecoverBet
void DebitBet(TableState& s);

// The bet of the hand back after a double-up, and the column at multiplier x
// bet: a magic bonus on "Jacks or Better" multiplied the bet itself, while
// "Two Pairs" still holds twice the bet of the hand.
void RestoreBetAfterDoubleUp(TableState& s, std::optional<Line> litAtOpening);

}  // namespace quintavo
