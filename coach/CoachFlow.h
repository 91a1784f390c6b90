// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "interfaces/Clock.h"
#include "rules/DoubleUp.h"
#include "coach/CoachView.h"
#include "interfaces/OddsEngine.h"
#include "table/TableFlow.h"

namespace quintavo {

// The coach without its window: follows the hand from the table's and the
// double-up's hooks and keeps a CoachView of exact figures. Nothing here
// changes the game, except that a switched-on warning holds back the first
// press of Change on a hold that is not the best.
class CoachFlow final : public TableObserver {
public:
    // The engine is prepared in the background this long after the table
    // first shows, out of the start's way and done before a player who has
    // looked at the table for two seconds asks.
    static constexpr Millis kWarmUpDelay{1000};

    CoachFlow(Clock& clock, TableFlow& table, OddsEngine& engine);
    ~CoachFlow() override;
    CoachFlow(const CoachFlow&) = delete;
    CoachFlow& operator=(const CoachFlow&) = delete;

    const CoachView& View() const { return view_; }

    // The window's operations.
    void SetWarning(bool on);
    // The window is open: its figures are wanted now, so a preparation not
    // yet begun starts at once.
    void SetWatching(bool watching);

    // The double-up screen's hook: at the opening, after each call or take,
    // and at the closing (open false).
    void DoubleUpChanged(const DoubleUpState& state, bool open);

    std::function<void()> Changed;  // after every change of View()

    // TableObserver
    void TableShown() override;
    void Dealt() override;
    void DealRevealed() override;
    void HoldsChanged() override;
    bool DrawWanted() override;
    void HandFinished() override;
    void JackpotStarted(Points pool) override;
    void HandSettled() override;
    void GameEnded() override;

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

    bool EngineReady() const;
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
    bool warned_ = false;  // Change was held back once for the holds as they are
    std::shared_ptr<bool> alive_;  // an engine's late call finds this gone
};

}  // namespace quintavo
