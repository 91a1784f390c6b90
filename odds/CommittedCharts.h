// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <span>

#include "odds/Strategy.h"

// The charts of docs/strategy, compiled in: the game shows a hand's line
// without building a chart. Made by the same run that writes each document
// (quintavo-odds strategy --magic N --markdown --keys FILE); the documents'
// tests check that they are still what the builder makes.
namespace quintavo::odds {

// The tiers every magic number has, longest first: 60, 40, 20 and 10 lines.
// TierName(lines) names one for the player ("10 lines").
std::span<const int> CommittedTiers();

// The chart of magic number 2..9 for a tier of CommittedTiers(); nullptr for
// any other number or length. Its lines are never more than the tier's.
const Chart* CommittedChart(int magicNumber, int lines);
// The longest: the chart of 60 lines.
const Chart* CommittedChart(int magicNumber);

// In the keys files, the mark before each tier's keys: this bit and the tier's lines.
inline constexpr std::uint64_t kTierMark = std::uint64_t{1} << 63;

}  // namespace quintavo::odds
