// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableState.h"

#include "Translatable.h"

namespace quintavo {

std::string_view CaptionText(SlotWord word) {
    switch (word) {
    case SlotWord::Draw: return QUINTAVO_TRANSLATE_NOOP("SlotCaption", "DRAW");
    case SlotWord::Change: return QUINTAVO_TRANSLATE_NOOP("SlotCaption", "CHANGE");
    case SlotWord::Hold: return QUINTAVO_TRANSLATE_NOOP("SlotCaption", "HOLD");
    }
    return QUINTAVO_TRANSLATE_NOOP("SlotCaption", "DRAW");
}

void RecoverBet(TableState& s) { s.Bet() = RecoveredBet(s); }

Points RecoveredBet(const TableState& s) {
    // A drained "Jacks or Better" leaves "Two Pairs" holding twice the last bet.
    return s.Bet() == 0 ? s.PayoutOf(Line::TwoPairs) / 2 : s.Bet();
}

}  // namespace quintavo
