// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/CommittedCharts.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <cstdint>
#include <span>

namespace quintavo::odds {

namespace {

// Each array holds one magic number's keys in the layout FromKeys reads: a tier mark, then that
// tier's pattern keys, once for each tier.
constexpr std::uint64_t kMagic2[] = {
#include "odds/charts/magic-2.inc"
};
constexpr std::uint64_t kMagic3[] = {
#include "odds/charts/magic-3.inc"
};
constexpr std::uint64_t kMagic4[] = {
#include "odds/charts/magic-4.inc"
};
constexpr std::uint64_t kMagic5[] = {
#include "odds/charts/magic-5.inc"
};
constexpr std::uint64_t kMagic6[] = {
#include "odds/charts/magic-6.inc"
};
constexpr std::uint64_t kMagic7[] = {
#include "odds/charts/magic-7.inc"
};
constexpr std::uint64_t kMagic8[] = {
#include "odds/charts/magic-8.inc"
};
constexpr std::uint64_t kMagic9[] = {
#include "odds/charts/magic-9.inc"
};

// Longest first: a tier's place here is its chart's place in a Tiered array, and kTiers[0] is what
// the one-argument CommittedChart asks for.
constexpr int kTiers[] = {60, 40, 20, 10};
constexpr std::size_t kTierCount = std::size(kTiers);
using Tiered = std::array<Chart, kTierCount>;

// The keys of one magic number: each tier's mark, then its lines.
Tiered FromKeys(std::span<const std::uint64_t> keys) {
    Tiered charts;
    // Stays null until the first mark, so keys before any mark are dropped.
    Chart* chart = nullptr;
    for (const std::uint64_t key : keys) {
        if (key & kTierMark) {
            // Clearing the mark bit leaves the line count: a key of kTierMark | 40 fills the
            // second chart.
            const int lines = static_cast<int>(key & ~kTierMark);
            const auto at = std::find(std::begin(kTiers), std::end(kTiers), lines);
            // A mark naming any length outside kTiers throws; a repeated mark appends to the same
            // chart again.
            if (at == std::end(kTiers)) throw std::logic_error("a compiled-in chart has an unknown tier");
            chart = &charts[static_cast<std::size_t>(at - std::begin(kTiers))];
        } else if (chart) {
            chart->push_back(Pattern::FromKey(key));
        }
    }
    return charts;
}

}  // namespace

std::span<const int> CommittedTiers() { return kTiers; }

const Chart* CommittedChart(int magicNumber, int lines) {
    // Built on the first call, under the language's rule that a function-local static is
    // initialised once even across threads; an exception from FromKeys leaves it unbuilt and
    // leaves the call.
    static const std::array<Tiered, 8> charts{FromKeys(kMagic2), FromKeys(kMagic3), FromKeys(kMagic4),
                                              FromKeys(kMagic5), FromKeys(kMagic6), FromKeys(kMagic7),
                                              FromKeys(kMagic8), FromKeys(kMagic9)};
    // Rows run from magic number 2, so the number is checked before it becomes an index.
    if (magicNumber < 2 || magicNumber > 9) return nullptr;
    const auto at = std::find(std::begin(kTiers), std::end(kTiers), lines);
    if (at == std::end(kTiers)) return nullptr;
    // Example: magic number 5 at 20 lines is row 3, column 2.
    return &charts[static_cast<std::size_t>(magicNumber - 2)][static_cast<std::size_t>(at - std::begin(kTiers))];
}

// The same as asking for kTiers[0], the 60-line tier.
const Chart* CommittedChart(int magicNumber) { return CommittedChart(magicNumber, kTiers[0]); }

}  // namespace quintavo::odds
