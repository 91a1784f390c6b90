// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/CoachFlow.h"

namespace quintavo {

// Registers this coach as the table flow's observer at once, so the table's events reach it from
// construction on.
CoachFlow::CoachFlow(Clock& clock, TableFlow& table, OddsEngine& engine)
    : clock_(clock), table_(table), engine_(engine) {
    table_.SetObserver(this);
}

// Detaches before the coach is gone, so the table is not left holding this observer.
CoachFlow::~CoachFlow() { table_.SetObserver(nullptr); }

// Unlike SetWatching, this changes the view and so tells listeners through Notify.
void CoachFlow::SetWarning(bool on) {
    view_.WarningOn = on;
    Notify();
}
void CoachFlow::SetWatching(bool watching) { watching_ = watching; }
// The table's events need no response here; DrawWanted always answers yes.
void CoachFlow::DoubleUpChanged(const DoubleUpState&, bool) {}
void CoachFlow::TableShown() {}
void CoachFlow::DealRevealed() {}
void CoachFlow::HoldsChanged() {}
bool CoachFlow::DrawWanted() { return true; }
void CoachFlow::HandFinished() {}
void CoachFlow::JackpotStarted(Points) {}
void CoachFlow::HandSettled() {}
void CoachFlow::GameEnded() {}
void CoachFlow::Notify() {
    if (Changed) Changed();
}

}  // namespace quintavo
