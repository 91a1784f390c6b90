#include "TableState.h"

namespace quintavo {

std::string_view CaptionText(SlotWord word) {
    switch (word) {
    case SlotWord::Draw: return "DRAW";
    case SlotWord::Change: return "CHANGE";
    case SlotWord::Hold: return "HOLD";
    }
    return "DRAW";
}

void RecoverBet(TableState& s) {
    // A drained "Jacks or Better" leaves "Two Pairs" holding twice the last bet.
    if (s.Bet() == 0) s.Bet() = s.PayoutOf(Line::TwoPairs) / 2;
}

}  // namespace quintavo
