#pragma once
#include "TableState.h"

namespace quintavo {

// Each runs the rule steps only; the cue of StepBet (betSound) is the caller's.
void RaiseBet(TableState& s);
void LowerBet(TableState& s);
void ResetBet(TableState& s);
void StepBet(TableState& s);  // steps after the cue: unlight, raise, wrap, RecoverBet
void DebitBet(TableState& s);

}  // namespace quintavo
