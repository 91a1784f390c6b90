// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>

#include "Cards.h"
#include "Random.h"
#include "Types.h"

namespace quintavo {

inline constexpr int kDoublePositions = 5;
inline constexpr int kDoubleDeck = 54;

// The jolly multiplies the stake (and feeds the jackpot as on the table); the
// bad jolly takes Credit div kBadJollyDivisor.
inline constexpr Points kJollyStakeFactor = 3;
inline constexpr Points kBadJollyDivisor = 10;

enum class DoubleCall { Low, High };
enum class DoubleOutcome { Win, Lose, Neutral, Jolly, BadJolly };
enum class CardClass { Low, Neutral, High, Jolly, BadJolly };
// Open: calls and half-takes; Collecting: nothing but the steps; Ended: nothing
// at all (a loss, a half-take to 0, the last step of a collection).
enum class DoublePhase { Open, Collecting, Ended };

int RankOf(int card);  // 1..13 for 1..52, 0 the jolly, -1 the bad jolly
CardClass ClassOf(int rank);

// One double-up. Positions are indexed 0..4 here (position 1 is index 0).
struct DoubleUpState {
    Points Stake = 0;
    Points Credit = 0;
    Points Jackpot = 0;
    std::array<int, kDoublePositions> DoubleCard{};
    std::array<int, kDoublePositions> DoubleRank{};
    std::array<bool, kDoublePositions> Revealed{};
    CardSet UndrawnNumbers;
    DoublePhase Phase = DoublePhase::Open;

    // Lowest position not yet turned, or none when all five are.
    std::optional<int> NextPosition() const;
};

void DealDoubleCards(DoubleUpState& d, RandomSource& random);

// Turns the next card, decides and applies the outcome; a loss ends the
// double-up. Nothing unless Open with a position left.
std::optional<DoubleOutcome> CallCard(DoubleUpState& d, DoubleCall call);
DoubleOutcome OutcomeOf(int rank, DoubleCall call);
void ApplyOutcome(DoubleUpState& d, DoubleOutcome outcome);

// Half the stake into the credit, only while Open with a stake; a stake halved
// to 0 ends the double-up. Returns whether the double-up has ended.
bool TakeHalf(DoubleUpState& d);

// Open -> Collecting; nothing in any other phase.
void StartCollect(DoubleUpState& d);
// While Collecting: one point from stake to credit; the step that leaves the
// stake at 0 (or finds it there) ends the double-up. Returns true while points remain.
bool CollectStep(DoubleUpState& d);

}  // namespace quintavo
