// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string_view>

#include "Translatable.h"
#include "Types.h"

namespace quintavo {

// The ten paytable lines in screen order, top to bottom, which is also their
// order of rank: a smaller value is a higher line.
enum class Line : int {
    FiveOfAKind = 0,
    RoyalFlush,
    StraightFlush,
    FourOfAKind,
    FullHouse,
    Flush,
    Straight,
    ThreeOfAKind,
    TwoPairs,
    JacksOrBetter,
};
inline constexpr int kLineCount = 10;

constexpr int Index(Line line) { return static_cast<int>(line); }
constexpr Line LineAt(int index) { return static_cast<Line>(index); }

struct LineInfo {
    std::string_view caption;  // "Five of a Kind" ...; the screens translate it in the context "Paytable"
    Points multiplier;         // 1100 ...
};

// Indexed by Index(line).
inline constexpr std::array<LineInfo, kLineCount> kPaytable{{
    {QUINTAVO_TRANSLATE_NOOP("Paytable", "Five of a Kind"), 1100},
    {QUINTAVO_TRANSLATE_NOOP("Paytable", "Royal Flush"), 500},
    {QUINTAVO_TRANSLATE_NOOP("Paytable", "Straight Flush"), 100},
    {QUINTAVO_TRANSLATE_NOOP("Paytable", "Four of a Kind"), 40},
    {QUINTAVO_TRANSLATE_NOOP("Paytable", "Full House"), 10},
    {QUINTAVO_TRANSLATE_NOOP("Paytable", "Flush"), 7},
    {QUINTAVO_TRANSLATE_NOOP("Paytable", "Straight"), 5},
    {QUINTAVO_TRANSLATE_NOOP("Paytable", "Three of a Kind"), 3},
    {QUINTAVO_TRANSLATE_NOOP("Paytable", "Two Pairs"), 2},
    {QUINTAVO_TRANSLATE_NOOP("Paytable", "Jacks or Better"), 1},
}};

constexpr const LineInfo& InfoOf(Line line) { return kPaytable[Index(line)]; }

// The payout column at a bet of 1: each line's multiplier, by Index(line).
inline constexpr std::array<Points, kLineCount> kBaseColumn = [] {
    std::array<Points, kLineCount> column{};
    for (int i = 0; i < kLineCount; ++i) column[i] = kPaytable[i].multiplier;
    return column;
}();

inline constexpr Points kMaxBet = 20;

}  // namespace quintavo
