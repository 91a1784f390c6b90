// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "TableState.h"

namespace quintavo {

// Count of each capital letter 'A'..'Z' in a text of card codes.
using LetterCounts = std::array<int, 26>;
LetterCounts CountLetters(std::string_view text);
constexpr int CountOf(const LetterCounts& n, char letter) { return n[letter - 'A']; }

// Bit Index(line) set for every line whose test holds.
using LineSet = std::uint16_t;

std::string EncodeHand(const std::array<int, kSlots>& cards);
LineSet MarkLines(const LetterCounts& counts);
std::optional<Line> KeepTopLine(LineSet lines);
// The line five cards make, leaving any state alone.
std::optional<Line> TopLineOf(const std::array<int, kSlots>& cards);

struct Evaluation {
    std::optional<Line> lit;
    bool startsJackpot = false;  // the top line is "Four of a Kind"
};

// EncodeHand, MarkLines, KeepTopLine on the five slots: writes HandCodes and LitLine.
Evaluation EvaluateHand(TableState& s);

}  // namespace quintavo
