// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/CommittedCharts.h"

#include <array>
#include <cstdint>
#include <span>

namespace quintavo::odds {

namespace {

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

Chart FromKeys(std::span<const std::uint64_t> keys) {
    Chart chart;
    for (const std::uint64_t key : keys) chart.push_back(Pattern::FromKey(key));
    return chart;
}

}  // namespace

const Chart* CommittedChart(int magicNumber) {
    static const std::array<Chart, 8> charts{FromKeys(kMagic2), FromKeys(kMagic3), FromKeys(kMagic4),
                                             FromKeys(kMagic5), FromKeys(kMagic6), FromKeys(kMagic7),
                                             FromKeys(kMagic8), FromKeys(kMagic9)};
    if (magicNumber < 2 || magicNumber > 9) return nullptr;
    return &charts[static_cast<std::size_t>(magicNumber - 2)];
}

}  // namespace quintavo::odds
