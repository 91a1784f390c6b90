// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "Cards.h"
#include "Paytable.h"
#include "Types.h"

namespace quintavo {

inline constexpr int kSlots = 5;

enum class SlotWord { Draw, Change, Hold };
std::string_view CaptionText(SlotWord word);  // "DRAW", "CHANGE", "HOLD"

// Everything the table knows between two events. Slots are indexed 0..4 here
// (slot 1 of the game is index 0).
struct TableState {
    Points Credit = 100;
    Points Jackpot = 0;
    // Indexed by Index(Line); the bet is the payout figure of "Jacks or Better".
    std::array<Points, kLineCount> LinePayout = kBaseColumn;
    std::optional<Line> LitLine;

    std::array<int, kSlots> SlotCard{};  // kNoCard before the first deal
    std::array<bool, kSlots> SlotHeld{};
    std::array<SlotWord, kSlots> SlotCaption{SlotWord::Draw, SlotWord::Draw, SlotWord::Draw,
                                             SlotWord::Draw, SlotWord::Draw};
    CardSet UndealtCards;
    std::string HandCodes = "VINCITA";
    int ChosenMagicNumber = 3;

    bool DealEnabled = true;
    bool DrawShown = false;
    bool DrawEnabled = false;
    bool BetEnabled = true;
    bool TakeEnabled = false;
    bool DoubleEnabled = false;
    bool CardsEnabled = false;
    bool ToolsEnabled = true;

    Points& Bet() { return LinePayout[Index(Line::JacksOrBetter)]; }
    Points Bet() const { return LinePayout[Index(Line::JacksOrBetter)]; }
    Points& PayoutOf(Line line) { return LinePayout[Index(line)]; }
    Points PayoutOf(Line line) const { return LinePayout[Index(line)]; }
};

// The game is over once a hand or a double-up leaves no point of credit.
constexpr bool CreditGone(Points credit) { return credit < 1; }

// A Bet of 0 (a "Jacks or Better" win counted out) reads as "Two Pairs" div 2.
void RecoverBet(TableState& s);
// The bet as RecoverBet reads it, leaving the state as it is.
Points RecoveredBet(const TableState& s);

}  // namespace quintavo
