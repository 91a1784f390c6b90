// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hand.h"

#include <algorithm>

#include "Bet.h"

namespace quintavo {

namespace {

bool ValidSlot(int slot) { return slot >= 0 && slot < kSlots; }

}  // namespace

void DealCards(TableState& s, RandomSource& random) {
    // A credit below 0 would make a negative bet that the debit adds to the credit.
    if (s.Credit < s.Bet()) s.Bet() = std::max<Points>(s.Credit, 0);
    ReleaseAll(s);
    random.Reseed();
    s.UndealtCards = FullSet(kDeckSize);
    for (int slot = 0; slot < kSlots; ++slot) {
        const int card = TakeCard(s.UndealtCards, random, kDeckSize);
        if (card == kNoCard) break;
        s.SlotCard[slot] = card;
    }
    RecoverBet(s);
    DebitBet(s);
}

void PrepareDealtHand(TableState& s) {
    s.BetEnabled = false;
    s.LitLine.reset();
    RaiseBet(s);
    LowerBet(s);
    s.SlotCaption.fill(SlotWord::Change);
    s.CardsEnabled = true;
    RecoverBet(s);
}

void DrawReplacements(TableState& s, RandomSource& random) {
    for (int slot = 0; slot < kSlots; ++slot) {
        // A held slot still takes its card: that card is put aside for the hand.
        const int card = TakeCard(s.UndealtCards, random, kDeckSize);
        if (card == kNoCard) break;
        if (!s.SlotHeld[slot]) s.SlotCard[slot] = card;
    }
}

void HoldSlot(TableState& s, int slot) {
    if (ValidSlot(slot)) s.SlotHeld[slot] = true;
}

void ReleaseSlot(TableState& s, int slot) {
    if (ValidSlot(slot)) s.SlotHeld[slot] = false;
}

void ReleaseAll(TableState& s) { s.SlotHeld.fill(false); }

void ToggleSlot(TableState& s, int slot) {
    if (!ValidSlot(slot)) return;
    if (s.SlotCaption[slot] == SlotWord::Change) {
        s.SlotCaption[slot] = SlotWord::Hold;
        HoldSlot(s, slot);
    } else {
        s.SlotCaption[slot] = SlotWord::Change;
        ReleaseSlot(s, slot);
    }
}

bool RevealSlot(TableState& s, int slot, Reveal reveal) {
    if (!ValidSlot(slot)) return false;
    // A card held through the draw is already on show and already counted.
    if (reveal == Reveal::AfterDraw && s.SlotHeld[slot]) return false;
    if (s.SlotCard[slot] == kJolly) s.Jackpot += kJackpotPerJolly;
    return true;
}

}  // namespace quintavo
