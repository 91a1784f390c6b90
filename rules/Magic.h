// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <bitset>
#include <optional>

#include "TableState.h"

namespace quintavo {

char MagicLetter(int chosenMagicNumber);  // 2 -> 'B' ... 9 -> 'N'
int MagicCount(const TableState& s);      // cards of the magic rank in HandCodes, 0..4
inline constexpr int kMaxMagicCount = 4;
// What a win is multiplied by for `count` cards of the magic rank: 2, 4, 8, 16.
constexpr Points MagicFactor(int count) { return Points{1} << count; }
// The same for a lit line: a Royal Flush is never multiplied.
constexpr Points MagicFactor(Line line, int count) { return line == Line::RoyalFlush ? 1 : MagicFactor(count); }

// The mark ShowMagicBonus starts: 1..4 (MagicAni1..MagicAni4), or 0 for none.
int MagicMarkFor(std::optional<Line> lit, int magicCount);

// The lit line's payout times 2^MagicCount, Royal Flush excepted.
void ApplyMagicBonus(TableState& s);

// Marks (bit 0 = MagicAni1) stopped and rewound when the count-up of a line ends.
std::bitset<4> MarksOfLine(Line line);

// One tick of a win count-up: one point from the line's payout to the credit.
// Returns true when the payout reads 0.
bool CountUpStep(TableState& s, Line line);

// Credit band of the picture panel: 1 below 100, 2 to 299, 3 to 699, 4 from 700.
int CreditBand(Points credit);

}  // namespace quintavo
