// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "interfaces/Clock.h"
#include "interfaces/ErrorBox.h"
#include "interfaces/HoldAdvisor.h"
#include "interfaces/PanelSaver.h"
#include "interfaces/Signal.h"
#include "interfaces/Sound.h"
#include "rules/Random.h"
#include "rules/TableState.h"
#include "table/TableView.h"

namespace quintavo {

// The table screen without its widgets: owns the one TableState and the
// table's timers, runs every operation and timer step in the order of the
// game, plays the cues, and keeps what the screen shows in a TableView.
//
// The click operations ignore a click their control could not take (a
// disabled control, the bottom row under the jackpot banner, anything after
// game over), so the flow stays sound whatever calls it.
class TableFlow {
public:
    TableFlow(Clock& clock, Sound& sound, RandomSource& random, ErrorBox& errors, PanelSaver& saver);
    ~TableFlow();
    TableFlow(const TableFlow&) = delete;
    TableFlow& operator=(const TableFlow&) = delete;

    TableState& State();              // the one TableState, read and written in place
    const TableState& State() const;
    const TableView& View() const;    // brought up to date from the state on every call

    // Operations: the form's click handlers call exactly these.
    void FormShow();            // the table's first showing
    void DealHand();            // Image25Click (Button2)
    void DrawCards();           // Image26Click (Button7)
    void StepBet();             // Image29Click (Button1)
    void ToggleSlot(int slot);  // IMAGE1Click .. Image5Click, Label23Click .. Label27Click; slot 0..4
    void TakeWin();             // Image27Click (TAKE)
    void StartDoubleUp();       // Image28Click (Button4)
    void GameOver();            // Image6Click, and the double-up's closing
    void TogglePanel();         // Image13Click
    void SavePanelPicture();    // PANNELLOClick
    void ToggleAmbient();       // Image15Click (Image15 and Image16)
    // Key H: the advisor's best hold, set by ToggleSlot on every slot whose
    // hold differs. Refused where a card click is, and under the jackpot banner.
    void ShowHint();
    void SetAdvisor(HoldAdvisor* advisor) { advisor_ = advisor; }
    // What the hint would ask now: the cards, the bet and the pool at the draw.
    HoldQuestion Question() const;

    // The double-up screen's closing, on the table: card backs, the line
    // unlit, take and double off, deal and bet on, the bet of the hand back,
    // captions "DRAW", credit and jackpot written back, the panel for the new
    // credit. After game over every control stays off.
    // The double-up screen covers the table from StartDoubleUp until this
    // runs: meanwhile the table takes no bottom-row click, even if the window
    // system brings it forward, since this writes the double-up's credit over
    // the table's.
    void DoubleUpClosed(Points credit, Points jackpot, std::optional<Line> litAtOpening);
    void ShowCardBacks();       // the five card pictures show "BASE"
    void ChooseBonusPicture();  // PANNELLO takes the picture of the credit's band
    void NotifyChanged();       // emits Changed

    bool GameIsOver() const;

    // For the program's start code and the screen.
    Signal<> Changed;       // after every timer tick and NotifyChanged
    Signal<> OpenDoubleUp;  // StartDoubleUp shows the double-up screen
    Signal<> CloseProgram;  // the Gameover timer fired

    // The hand as it happens, for whoever follows the play (the coach). Each
    // comes from inside the flow's own operation or timer step, after the
    // state it names is in place.
    Signal<> TableShown;    // the table's first showing
    Signal<> Dealt;         // a deal has begun: the last hand is over
    Signal<> DealRevealed;  // the fifth card of a deal is face up
    Signal<> HoldsChanged;  // a slot's hold toggled, by click, key or hint
    // Change was pressed and may draw: a listener that refuses holds the draw
    // back, with nothing of the table changed.
    Signal<Veto&> DrawAsked;
    Signal<> Drawing;       // no listener refused: the draw goes ahead with the holds as they are
    Signal<> HandFinished;  // the draw's hand is evaluated and its bonus applied
    Signal<Points> JackpotStarted;  // a pay-out of this pool begins
    Signal<> HandSettled;   // the hand's money is all in the credit: deal is on again
    Signal<> GameEnded;
    Signal<> BetStepped;    // the bet image stepped the bet

private:
    enum class RevealKind { AfterDeal, AfterDraw };
    enum class Music { Stopped, Playing, Paused };

    // Timer steps.
    void RevealTick(int slot);
    void Timer15Timer();
    void Timer16Timer();
    void CountUpWin(Line line);
    void JackpotPayoutTick();
    void GameoverTimer();

    // Steps run by the operations.
    void StartReveal(RevealKind kind);
    void CheckDealtHand();
    void FinishHand();
    void EvaluateHand();
    void StartJackpotPayout();
    void ShowMagicBonus();
    void ApplyMagicBonus();
    void OfferCollect();
    void LockDealOnWin();
    void EndCountUp(Line line);
    void StartAmbient();
    void MediaEnded(Cue media);
    void KeepGameOverLocked();
    // The double-up, the jackpot banner or game over lie over the bottom row.
    bool BottomRowBlocked() const;
    bool FifthRevealPending() const;  // Timer14 still running
    bool HintRefused() const;
    Points PoolAtDraw() const;
    void Tick();  // a timer step is over: tell the form
    void ApplyHint(const std::array<bool, kSlots>& keep);

    Sound& sound_;
    RandomSource& random_;
    ErrorBox& errors_;
    PanelSaver& saver_;

    TableState state_;

    std::array<int, kSlots> slotCard_{};  // face up; kNoCard shows the back
    std::array<MarkState, kMarks> marks_{};
    bool bannerShown_ = false;
    int panelBand_ = 1;  // the credit band whose picture the panel shows
    bool panelShown_ = false;
    Music music_ = Music::Stopped;
    // The piece ended while the record said paused: the pause came after its
    // end on the audio thread and held nothing, so the resume plays it anew.
    bool musicEndedWhilePaused_ = false;
    bool gameOver_ = false;
    bool coveredByDoubleUp_ = false;
    bool shown_ = false;
    HoldAdvisor* advisor_ = nullptr;
    unsigned long long dealCount_ = 0;  // a hint answers only the deal it was asked for
    unsigned long long hintsAsked_ = 0;
    unsigned long long hintsAnswered_ = 0;
    bool hintWaiting_ = false;  // the latest hint's answer has not come yet
    bool hintFlash_ = false;

    RevealKind revealKind_ = RevealKind::AfterDeal;
    bool checkWaiting_ = false;   // Timer15 came before the fifth reveal
    bool finishWaiting_ = false;  // Timer16 came before the fifth reveal

    std::array<std::unique_ptr<Timer>, kSlots> revealTimers_;        // Timer10 .. Timer14
    std::unique_ptr<Timer> timer15_;
    std::unique_ptr<Timer> timer16_;
    std::array<std::unique_ptr<Timer>, kLineCount> countUpTimers_;   // by Index(Line): Timer9 .. Timer0
    std::unique_ptr<Timer> jackTime_;
    std::unique_ptr<Timer> gameoverTimer_;
    std::unique_ptr<Timer> hintFlashTimer_;

    mutable TableView view_;  // its paytable captions and magic number are written once
    Connection mediaEnded_;
};

}  // namespace quintavo
