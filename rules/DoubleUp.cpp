// SPDX-License-Identifier: GPL-3.0-or-later
#include "DoubleUp.h"

#include "Hand.h"

namespace quintavo {

int RankOf(int card) {
    // Card 25 gives RankIndex 11 + 1 = 12, the queen. Any number other than 1..53 gives -1.
    if (card >= 1 && card <= 52) return RankIndex(card) + 1;
    if (card == kJolly) return 0;
    return -1;
}

// Ranks 1..6 (ace to six) are low, 7 is neutral, and 8..13 are high. Every negative rank counts as
// the bad jolly.
CardClass ClassOf(int rank) {
    if (rank == 0) return CardClass::Jolly;
    if (rank < 0) return CardClass::BadJolly;
    if (rank <= 6) return CardClass::Low;
    if (rank == 7) return CardClass::Neutral;
    return CardClass::High;
}

std::optional<int> DoubleUpState::NextPosition() const {
    for (int k = 0; k < kDoublePositions; ++k) {
        if (!Revealed[k]) return k;
    }
    return std::nullopt;
}

void DealDoubleCards(DoubleUpState& d, RandomSource& random) {
    // Draws five distinct cards from all 54, both jollies included. Ranks are cached so that
    // CallCard needs no card lookup. Stake, Credit and Jackpot are left alone for the caller to
    // set.
    random.Reseed();
    d.UndrawnNumbers = FullSet(kDoubleDeck);
    for (int k = 0; k < kDoublePositions; ++k) {
        d.DoubleCard[k] = TakeCard(d.UndrawnNumbers, random, kDoubleDeck);
    }
    for (int k = 0; k < kDoublePositions; ++k) d.DoubleRank[k] = RankOf(d.DoubleCard[k]);
    d.Revealed.fill(false);
    d.Phase = DoublePhase::Open;
}

DoubleOutcome OutcomeOf(int rank, DoubleCall call) {
    switch (ClassOf(rank)) {
    case CardClass::Jolly: return DoubleOutcome::Jolly;
    case CardClass::BadJolly: return DoubleOutcome::BadJolly;
    case CardClass::Neutral: return DoubleOutcome::Neutral;
    case CardClass::Low: return call == DoubleCall::Low ? DoubleOutcome::Win : DoubleOutcome::Lose;
    case CardClass::High: return call == DoubleCall::High ? DoubleOutcome::Win : DoubleOutcome::Lose;
    }
    // Reached only by a CardClass outside the five listed.
    return DoubleOutcome::Neutral;
}

std::optional<DoubleOutcome> CallCard(DoubleUpState& d, DoubleCall call) {
    // Positions turn in order 0..4. Once all five are turned, calls return nothing while the phase
    // stays Open, so TakeHalf and StartCollect still work.
    if (d.Phase != DoublePhase::Open) return std::nullopt;
    const std::optional<int> k = d.NextPosition();
    if (!k) return std::nullopt;
    d.Revealed[*k] = true;
    const DoubleOutcome outcome = OutcomeOf(d.DoubleRank[*k], call);
    ApplyOutcome(d, outcome);
    return outcome;
}

// With stake 10: Win makes it 20, and Jolly makes it 30 and adds to the jackpot. BadJolly with
// credit 95 takes 95 / 10 = 9, leaving 86; a credit below 10 loses nothing.
void ApplyOutcome(DoubleUpState& d, DoubleOutcome outcome) {
    switch (outcome) {
    case DoubleOutcome::Win: d.Stake *= 2; break;
    case DoubleOutcome::Jolly:
        d.Stake *= kJollyStakeFactor;
        d.Jackpot += kJackpotPerJolly;
        break;
    case DoubleOutcome::Neutral: break;
    case DoubleOutcome::BadJolly: d.Credit -= d.Credit / kBadJollyDivisor; break;
    case DoubleOutcome::Lose:
        d.Stake = 0;
        d.Phase = DoublePhase::Ended;
        break;
    }
}

bool TakeHalf(DoubleUpState& d) {
    if (d.Phase == DoublePhase::Open && d.Stake > 0) {
        // Stake 10 leaves 5 at stake and puts 5 into credit. Stake 1 halves to 0, adds nothing and
        // ends the double-up.
        d.Stake /= 2;
        d.Credit += d.Stake;
        if (d.Stake == 0) d.Phase = DoublePhase::Ended;
    }
    return d.Phase == DoublePhase::Ended;
}

void StartCollect(DoubleUpState& d) {
    if (d.Phase == DoublePhase::Open) d.Phase = DoublePhase::Collecting;
}

// Moves one point per call, so the caller calls it repeatedly until it returns false. A stake of 3
// takes three calls; the third returns false and ends the double-up.
bool CollectStep(DoubleUpState& d) {
    if (d.Phase != DoublePhase::Collecting) return false;
    if (d.Stake > 0) {
        d.Credit += 1;
        d.Stake -= 1;
    }
    if (d.Stake > 0) return true;
    d.Phase = DoublePhase::Ended;
    return false;
}

}  // namespace quintavo
