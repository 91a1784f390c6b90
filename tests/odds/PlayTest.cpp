// A million hands dealt, held by the advisor, drawn and paid by the game's own
// rules: their mean payout must agree with the exact return.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "odds/Odds.h"
#include "rules/Bet.h"
#include "rules/Evaluation.h"
#include "rules/Hand.h"
#include "rules/Magic.h"
#include "tests/support/ScriptedRandom.h"

namespace quintavo::odds {
namespace {

TEST(Play, AMillionHandsOfPerfectPlayPayTheExactReturn) {
    constexpr int kMagic = 7;
    constexpr long kHands = 1'000'000;
    const Analyzer analyzer(GameDeck(), GamePays(), kMagic);
    const long double exact = analyzer.WholeGame().withBonus.returnPercent / 100.0L;

    testing::ScriptedRandom random(20261215);
    TableState s;
    s.ChosenMagicNumber = kMagic;
    long double sum = 0, squares = 0;
    for (long hand = 0; hand < kHands; ++hand) {
        s.Credit = 1000;
        ResetBet(s);  // a bet of 1; the last win's bonus may have multiplied its column
        DealCards(s, random);
        PrepareDealtHand(s);
        const unsigned best = analyzer.BestHold(s.SlotCard);
        for (int slot = 0; slot < kSlots; ++slot)
            if (best & (1u << slot)) HoldSlot(s, slot);
        DrawReplacements(s, random);
        const Evaluation e = EvaluateHand(s);
        ApplyMagicBonus(s);
        const Points paid = e.lit ? s.PayoutOf(*e.lit) : 0;
        sum += paid;
        squares += static_cast<long double>(paid) * paid;
    }
    const long double mean = sum / kHands;
    const long double error = std::sqrt((squares / kHands - mean * mean) / kHands);
    std::printf("played %ld hands: mean payout %.6Lf per point of bet, exact %.6Lf, standard error %.6Lf\n", kHands,
                mean, exact, error);
    EXPECT_LT(std::fabs(static_cast<double>(mean - exact)), 4 * static_cast<double>(error));
}

}  // namespace
}  // namespace quintavo::odds
