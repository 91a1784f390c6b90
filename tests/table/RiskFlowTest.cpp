// SPDX-License-Identifier: GPL-3.0-or-later
// The chance that the game ends, against the table's own flow: seeded games
// played in virtual time, each hand held by the hint (the engine's best
// hold), every win taken, until the game ends or is past both marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>

#include "odds/Odds.h"
#include "odds/Risk.h"
#include "tests/support/TableRig.h"

namespace quintavo::testing {
namespace {

class EngineAdvisor final : public HoldAdvisor {
public:
    explicit EngineAdvisor(const odds::Analyzer& engine) : engine_(engine) {}
    void Advise(const HoldQuestion& q, Answer answer) override {
        const unsigned best = engine_.BestHold(q.cards, odds::Stake{q.bet, q.jackpot});
        std::array<bool, kSlots> keep{};
        for (int slot = 0; slot < kSlots; ++slot) keep[slot] = (best >> slot) & 1u;
        answer(keep);
    }

private:
    const odds::Analyzer& engine_;
};

// Within five standard errors of the chance: a fault in the chain or the
// payouts that moves a figure by more fails; the seeds are fixed, so the test
// gives the same answer on every run.
void ExpectWithin(double chance, long hits, long trials, const char* what) {
    const double seen = static_cast<double>(hits) / static_cast<double>(trials);
    const double error = std::sqrt(chance * (1 - chance) / static_cast<double>(trials));
    EXPECT_NEAR(seen, chance, 5 * error) << what << ": " << hits << " of " << trials;
}

TEST(RiskFlow, GamesOnTheTableEndAsOftenAsTheChainSays) {
    constexpr int kMagic = 7;
    constexpr Points kCredit = 25, kBet = 10, kPool = 0;
    constexpr int kHands = 10, kGames = 10000;
    const auto engine = std::make_shared<const odds::Analyzer>(odds::GameDeck(), odds::GamePays(), kMagic);
    const std::vector<odds::HandPayouts> payouts = *odds::PayoutTables(engine).ForBets(odds::kRiskBets, kPool);
    const odds::BetRisk risk = odds::RiskOfBets(payouts, {kCredit, kBet, kHands})->Current();
    EngineAdvisor advisor(*engine);

    long endedWithin = 0, endedBeforeDouble = 0, handsAtBet = 0;
    std::map<Points, long> back;  // what the hands staked at kBet put back, by points
    for (int game = 0; game < kGames; ++game) {
        TableRig rig(static_cast<std::uint64_t>(game) + 1);
        TableState& s = rig.table.State();
        rig.table.SetAdvisor(&advisor);
        rig.Show(kMagic);
        s.Credit = kCredit;
        while (s.Bet() < kBet) rig.table.StepBet();
        bool doubled = false;
        for (int hand = 1; !rig.table.GameIsOver() && (hand <= kHands || !doubled); ++hand) {
            ASSERT_LT(hand, 10'000) << "game " << game << " neither ends nor doubles";
            s.Jackpot = kPool;  // the chain keeps the pool where it stood
            const Points staked = std::min(s.Bet(), s.Credit), before = s.Credit;
            rig.table.DealHand();
            rig.After(610);
            rig.RunOut();
            rig.table.ShowHint();
            rig.table.DrawCards();
            rig.After(620);
            rig.RunOut();
            if (s.TakeEnabled) {
                rig.table.TakeWin();
                rig.RunOut();
            }
            if (staked == kBet) {
                ++handsAtBet;
                ++back[s.Credit - (before - staked)];
            }
            if (rig.table.GameIsOver()) {
                endedWithin += hand <= kHands;
                endedBeforeDouble += !doubled;
            }
            doubled = doubled || s.Credit >= 2 * kCredit;
        }
    }
    ExpectWithin(risk.endWithin.Figure(), endedWithin, kGames, "ended within the hands");
    ExpectWithin(risk.endBeforeDouble.Figure(), endedBeforeDouble, kGames, "ended before doubling");

    // And hand by hand: how often a hand at the bet puts back nothing, the
    // bet, up to three bets, and more.
    const odds::HandPayouts& h = payouts[kBet - 1];
    const auto band = [](Points points) { return points == 0 ? 0 : points <= kBet ? 1 : points <= 3 * kBet ? 2 : 3; };
    std::array<double, 4> chance{};
    std::array<long, 4> seen{};
    for (std::size_t i = 0; i < h.points.size(); ++i) chance[static_cast<std::size_t>(band(h.points[i]))] += h.Chance(i);
    for (const auto& [points, n] : back) seen[static_cast<std::size_t>(band(points))] += n;
    for (int b = 0; b < 4; ++b) ExpectWithin(chance[static_cast<std::size_t>(b)], seen[static_cast<std::size_t>(b)], handsAtBet, "band of points back");
}

}  // namespace
}  // namespace quintavo::testing
