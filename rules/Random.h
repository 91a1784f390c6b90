// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

namespace quintavo {

// Randomness comes in as an object so that a test can fix every deal.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called at the start of every deal and every double-up opening.
    virtual void Reseed() = 0;
    // Uniform integer in [lo, hi], both ends included.
    virtual int Uniform(int lo, int hi) = 0;
};

// The game's generator. Reseeded from a high-resolution clock mixed with
// std::random_device: a seed taken from the clock alone would let anyone who
// knows when a hand was dealt predict it.
class ClockSeededRandom final : public RandomSource {
public:
    using NowFn = std::function<std::uint64_t()>;
    ClockSeededRandom();                    // steady high-resolution clock
    explicit ClockSeededRandom(NowFn now);  // tests hold the clock fixed
    void Reseed() override;
    int Uniform(int lo, int hi) override;

private:
    NowFn now_;
    std::random_device device_;
    std::mt19937_64 engine_;
};

}  // namespace quintavo
