#pragma once
#include <array>
#include <optional>

#include "Cards.h"
#include "Random.h"
#include "Types.h"

namespace quintavo {

inline constexpr int kDoublePositions = 5;
inline constexpr int kDoubleDeck = 54;

enum class DoubleCall { Low, High };
enum class DoubleOutcome { Win, Lose, Neutral, Jolly, BadJolly };
enum class CardClass { Low, Neutral, High, Jolly, BadJolly };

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
    // Set by StartCollect: from then on only collection steps change the state.
    bool Collecting = false;

    // Lowest position not yet turned, or none when all five are.
    std::optional<int> NextPosition() const;
};

void DealDoubleCards(DoubleUpState& d, RandomSource& random);

// Turns the next card, decides and applies the outcome. Nothing when no position
// is left or a collection has started.
std::optional<DoubleOutcome> CallCard(DoubleUpState& d, DoubleCall call);
DoubleOutcome OutcomeOf(int rank, DoubleCall call);
void ApplyOutcome(DoubleUpState& d, DoubleOutcome outcome);

// Half the stake into the credit; returns true when the stake is then 0 (the double-up ends).
// A stake of 0 changes nothing and returns true; so does a call during a collection,
// returning whether the stake is 0.
bool TakeHalf(DoubleUpState& d);

void StartCollect(DoubleUpState& d);
// One point from stake to credit; returns true while points remain.
bool CollectStep(DoubleUpState& d);

}  // namespace quintavo
