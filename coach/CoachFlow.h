// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "coach/CoachView.h"
#include "doubleup/DoubleUpFlow.h"
#include "interfaces/Clock.h"
#include "interfaces/OddsEngine.h"
#include "interfaces/Signal.h"
#include "rules/DoubleUp.h"
#include "table/TableFlow.h"

namespace quintavo {

// The double-up's figures and advice where it stands, for the cards turned so far.
CoachDoubleUp DoubleUpFigures(const DoubleUpState& d);

// The coach without its window: follows the hand through the table's and
// the double-up's signals and keeps a CoachView of exact figures. Nothing
// here changes the game, except that a switched-on warning holds back the
// first press of Change on a hold that is not the best.
class CoachFlow final {
public:
    // The engine is prepared in the background this long after the table
    // first shows, out of the start's way and done before a player who has
    // looked at the table for two seconds asks.
    static constexpr Millis kWarmUpDelay{1000};

    CoachFlow(Clock& clock, TableFlow& table, OddsEngine& engine);
    ~CoachFlow();
    CoachFlow(const CoachFlow&) = delete;
    CoachFlow& operator=(const CoachFlow&) = delete;

    // The double-up's odds come from following its screen's flow.
    void FollowDoubleUp(const DoubleUpFlow& doubleUp);
    // From now on the coach follows nothing and prepares nothing; its view
    // stays as it is.
    void StopFollowing();

    const CoachView& View() const { return view_; }

    // The window's operations.
    void SetWarning(bool on);
    // The window is open: its figures are wanted now, so a preparation not
    // yet begun starts at once.
    void SetWatching(bool watching);
    // The chart the coach follows: a tier of odds::CommittedTiers(); any
    // other length is ignored.
    void SetChartTier(int lines);
    // Sets the hold on the table through the card click's own operation, one
    // slot at a time. Refused (false) while the table refuses holds the hint
    // way: no hand to hold, after the draw, under the jackpot's banner,
    // during the double-up, after game over.
    bool ChooseHold(unsigned mask);
    // A mistake of the session, its 32 holds ranked again (View().Opened).
    void OpenMistake(int index);
    void CloseMistake();

    Signal<> Changed;  // after every change of View()

private:
    // One dealt hand from its reveal until it is judged; queued while the
    // engine is still being prepared.
    struct Pending {
        HoldQuestion question;
        std::optional<HandFigures> figures;
        bool drawn = false;
        unsigned held = 0;  // the hold drawn to
        bool finished = false;
        std::optional<Line> outcome;
        Points jackpot = 0;  // the draw's jackpot pay-out
        Points payout = 0;
        std::array<int, kSlots> finalCards{};
        bool judged = false;
    };

    // The table's signals.
    void TableShown();
    void Dealt();
    void DealRevealed();
    void HoldsChanged();
    void DrawAsked(Veto& veto);
    void Drawing();
    void HandFinished();
    void JackpotStarted(Points pool);
    void HandSettled();
    void GameEnded();
    // The double-up's: at the opening, after each call or take, and at the
    // closing (open false).
    void DoubleUpChanged(const DoubleUpState& state, bool open);

    bool EngineReady() const;
    void AskRisk();
    void Prepare(bool background);
    void WarmUp();
    void Prepared();
    void Catch();
    void CatchUp();
    void Judge(Pending& p);
    void ShowHand();
    Pending* Current();  // the hand on the table, not yet drawn
    unsigned HeldMask() const;
    void Notify();

    TableFlow& table_;
    OddsEngine& engine_;
    std::unique_ptr<Timer> warmUp_;
    CoachView view_;
    std::vector<Pending> pending_;
    bool watching_ = false;
    std::optional<RiskAsk> riskAsked_;
    bool warned_ = false;  // Change was held back once for the holds as they are
    std::shared_ptr<bool> alive_;  // an engine's late call finds this gone
    std::vector<Connection> following_;  // last: gone before whatever its listeners touch
};

}  // namespace quintavo
