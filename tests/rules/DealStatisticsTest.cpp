// SPDX-License-Identifier: GPL-3.0-or-later
// Uniformity of the deal, the draw and the double-up deal. The long runs use
// a fixed seed, so they are reproducible; the game's own generator gets a
// shorter run at a threshold that a sound generator exceeds once in a billion
// runs, since its seed changes at every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "rules/DoubleUp.h"
#include "rules/Hand.h"
#include "tests/support/ScriptedRandom.h"

namespace quintavo {
namespace {

using testing::ScriptedRandom;

// Critical values of the chi-square distribution.
constexpr double kChi2Df52At99 = 78.616;
constexpr double kChi2Df53At99 = 79.843;
// Exceeded by chance once in a billion runs: a check on the live, clock-seeded
// generator must not fail CI at random.
constexpr double kChi2Df52AtOneInABillion = 138.03;

double ChiSquare(const std::vector<long>& counts) {
    long total = 0;
    for (long c : counts) total += c;
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double chi2 = 0;
    for (long c : counts) chi2 += (c - expected) * (c - expected) / expected;
    return chi2;
}

unsigned MaskOf(const std::array<int, kSlots>& cards) {
    // Cards are 1..53: a 64-bit mask tells whether all five differ.
    std::uint64_t mask = 0;
    for (int c : cards) mask |= std::uint64_t{1} << c;
    return static_cast<unsigned>(std::popcount(mask));
}

TEST(DealStatistics, DealAndDrawAreUniformPerSlotAndNeverRepeatACard) {
    constexpr int kHands = 1'000'000;
    ScriptedRandom random(20240611);
    std::mt19937 holdsChoice(7);
    std::vector<std::vector<long>> dealt(kSlots, std::vector<long>(kDeckSize)),
        drawn(kSlots, std::vector<long>(kDeckSize));
    long repeats = 0, discardsReturned = 0, heldChanged = 0;

    TableState s;
    for (int hand = 0; hand < kHands; ++hand) {
        s.Credit = 1'000'000;
        DealCards(s, random);
        const auto deal = s.SlotCard;
        for (int slot = 0; slot < kSlots; ++slot) ++dealt[slot][deal[slot] - 1];
        repeats += MaskOf(deal) != 5;

        const unsigned holds = holdsChoice() & 31u;
        for (int slot = 0; slot < kSlots; ++slot) s.SlotHeld[slot] = (holds >> slot) & 1u;
        DrawReplacements(s, random);
        for (int slot = 0; slot < kSlots; ++slot) {
            const int card = s.SlotCard[slot];
            ++drawn[slot][card - 1];
            if (s.SlotHeld[slot]) {
                heldChanged += card != deal[slot];
            } else {
                discardsReturned += std::find(deal.begin(), deal.end(), card) != deal.end();
            }
        }
        repeats += MaskOf(s.SlotCard) != 5;
    }

    EXPECT_EQ(repeats, 0);
    EXPECT_EQ(discardsReturned, 0);
    EXPECT_EQ(heldChanged, 0);
    for (int slot = 0; slot < kSlots; ++slot) {
        EXPECT_LT(ChiSquare(dealt[slot]), kChi2Df52At99) << "deal, slot " << slot + 1;
        EXPECT_LT(ChiSquare(drawn[slot]), kChi2Df52At99) << "after the draw, slot " << slot + 1;
    }
}

TEST(DealStatistics, DoubleUpDealIsUniformPerPosition) {
    constexpr int kDeals = 1'000'000;
    ScriptedRandom random(99991);
    std::vector<std::vector<long>> seen(kDoublePositions, std::vector<long>(kDoubleDeck));
    long repeats = 0;
    DoubleUpState d;
    for (int deal = 0; deal < kDeals; ++deal) {
        DealDoubleCards(d, random);
        std::uint64_t mask = 0;
        for (int k = 0; k < kDoublePositions; ++k) {
            ++seen[k][d.DoubleCard[k] - 1];
            mask |= std::uint64_t{1} << d.DoubleCard[k];
        }
        repeats += std::popcount(mask) != kDoublePositions;
    }
    EXPECT_EQ(repeats, 0);
    for (int k = 0; k < kDoublePositions; ++k) {
        EXPECT_LT(ChiSquare(seen[k]), kChi2Df53At99) << "position " << k + 1;
    }
}

TEST(DealStatistics, GameGeneratorDealsUniformly) {
    constexpr int kHands = 100'000;
    ClockSeededRandom random;
    std::vector<long> seen(kDeckSize);
    TableState s;
    for (int hand = 0; hand < kHands; ++hand) {
        s.Credit = 1'000'000;
        DealCards(s, random);
        for (int card : s.SlotCard) ++seen[card - 1];
    }
    EXPECT_LT(ChiSquare(seen), kChi2Df52AtOneInABillion);
}

TEST(DealStatistics, DealsDifferWithTheClockHeldFixed) {
    ClockSeededRandom random([] { return std::uint64_t{1'700'000'000'000}; });
    std::set<std::array<int, 2 * kSlots>> hands;
    TableState s;
    for (int hand = 0; hand < 1000; ++hand) {
        s.Credit = 1'000'000;
        DealCards(s, random);
        std::array<int, 2 * kSlots> cards{};
        std::copy(s.SlotCard.begin(), s.SlotCard.end(), cards.begin());
        DrawReplacements(s, random);
        std::copy(s.SlotCard.begin(), s.SlotCard.end(), cards.begin() + kSlots);
        hands.insert(cards);
    }
    EXPECT_EQ(hands.size(), 1000u);
}

}  // namespace
}  // namespace quintavo
