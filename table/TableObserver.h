// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "rules/Types.h"

namespace quintavo {

// Follows the table's hand as it happens, for whoever watches the play (the
// coach). Every call comes from inside the table flow's own operation or
// timer step, after the state it names is in place.
class TableObserver {
public:
    virtual ~TableObserver() = default;
    virtual void TableShown() {}     // the table's first showing
    virtual void Dealt() {}          // a deal has begun: the last hand is over
    virtual void DealRevealed() {}   // the fifth card of a deal is face up
    virtual void HoldsChanged() {}   // a slot's hold toggled, by click, key or hint
    // Change was pressed and may draw: false holds the draw back, with
    // nothing of the table changed.
    virtual bool DrawWanted() { return true; }
    virtual void HandFinished() {}            // the draw's hand is evaluated and its bonus applied
    virtual void JackpotStarted(Points) {}    // a pay-out of this pool begins
    virtual void HandSettled() {}             // the hand's money is all in the credit: deal is on again
    virtual void GameEnded() {}
};

}  // namespace quintavo
