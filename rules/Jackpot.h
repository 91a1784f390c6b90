#pragma once
#include "TableState.h"

namespace quintavo {

// One tick of the pay-out: "Four of a Kind" lit, one point from the jackpot
// to the credit. Returns true on the tick that ends the pay-out (the timer and
// CreditSound stop, the banner hides); a pay-out begun on an empty jackpot
// still pays its one point and leaves the jackpot at 0.
bool JackpotPayout(TableState& s);

}  // namespace quintavo
