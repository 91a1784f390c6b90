// SPDX-License-Identifier: GPL-3.0-or-later
#include "Bet.h"

namespace quintavo {

namespace {

// Every line but "Jacks or Better" (the bet itself) follows the bet.
void RecomputeColumn(TableState& s) {
    const Points bet = s.Bet();
    for (int i = 0; i < kLineCount; ++i) {
        if (LineAt(i) == Line::JacksOrBetter) continue;
        s.LinePayout[i] = kPaytable[i].multiplier * bet;
    }
}

}  // namespace

void RaiseBet(TableState& s) {
    if (s.Bet() < 1) return;
    s.Bet() += 1;
    RecomputeColumn(s);
}

void LowerBet(TableState& s) {
    if (s.Bet() < 1) return;
    s.Bet() -= 1;
    // Lowered from 1 to 0: the column stays as it was.
    if (s.Bet() >= 1) RecomputeColumn(s);
}

void ResetBet(TableState& s) {
    s.LinePayout = kBaseColumn;
}

void StepBet(TableState& s) {
    s.LitLine.reset();
    RaiseBet(s);
    if (s.Bet() > kMaxBet) ResetBet(s);
    if (s.Credit < s.Bet()) ResetBet(s);
    RecoverBet(s);
}

void DebitBet(TableState& s) {
    if (s.Bet() != 0) s.Credit -= s.Bet();
}

void RestoreBetAfterDoubleUp(TableState& s, std::optional<Line> litAtOpening) {
    if (litAtOpening == Line::JacksOrBetter) {
        s.Bet() = 0;
        RecoverBet(s);
    }
    RaiseBet(s);
    LowerBet(s);
}

}  // namespace quintavo
