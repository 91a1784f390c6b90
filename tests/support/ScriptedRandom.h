// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <deque>
#include <random>

#include "rules/Random.h"

namespace quintavo::testing {

// Answers Uniform() from a script first (a value outside [lo, hi] is skipped),
// then from a fixed-seed generator. Scripting card numbers fixes a deal, since
// cards are taken by rejection.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::uint64_t seed = 12345) : engine_(seed) {}
    void Script(std::initializer_list<int> values) { script_.insert(script_.end(), values); }
    void Reseed() override { ++reseeds; }
    int Uniform(int lo, int hi) override {
        while (!script_.empty()) {
            const int v = script_.front();
            script_.pop_front();
            if (v >= lo && v <= hi) return v;
        }
        return std::uniform_int_distribution<int>(lo, hi)(engine_);
    }
    bool ScriptEmpty() const { return script_.empty(); }
    int reseeds = 0;

private:
    std::deque<int> script_;
    std::mt19937_64 engine_;
};

}  // namespace quintavo::testing
