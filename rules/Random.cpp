// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

#include <utility>

namespace quintavo {

namespace {

std::uint64_t HighResolutionNow() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

ClockSeededRandom::ClockSeededRandom() : ClockSeededRandom(HighResolutionNow) {}

ClockSeededRandom::ClockSeededRandom(NowFn now) : now_(std::move(now)) {
    if (!now_) now_ = HighResolutionNow;
    Reseed();
}

void ClockSeededRandom::Reseed() {
    // The clock keeps the reseed tied to the moment of the deal; the device
    // words make two deals at the same tick differ and keep the seed unguessable.
    const std::uint64_t t = now_();
    std::seed_seq seq{static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32),
                      static_cast<std::uint32_t>(device_()), static_cast<std::uint32_t>(device_()),
                      static_cast<std::uint32_t>(device_()), static_cast<std::uint32_t>(device_())};
    engine_.seed(seq);
}

int ClockSeededRandom::Uniform(int lo, int hi) {
    if (hi < lo) std::swap(lo, hi);
    return std::uniform_int_distribution<int>(lo, hi)(engine_);
}

}  // namespace quintavo
