#include "Jackpot.h"

namespace quintavo {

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
