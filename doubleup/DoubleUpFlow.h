// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "interfaces/Clock.h"
#include "interfaces/Signal.h"
#include "interfaces/Sound.h"
#include "rules/DoubleUp.h"
#include "rules/Paytable.h"
#include "rules/Random.h"
#include "rules/Types.h"

namespace quintavo {

class TableFlow;

inline constexpr Millis kTimer1Interval{10};      // one collection step
inline constexpr Millis kTimerWinInterval{1000};  // a win, jolly or bad-jolly display
inline constexpr Millis kTimerLostInterval{1500}; // a loss display
inline constexpr Points kTecnoAbove = 1000;       // a larger stake is collected to tecno

struct Animation {
    bool visible = false;
    bool animating = false;
};

// How the two boys look: anxious while a call is awaited, cheering at a win
// or a take, angry at a loss.
enum class Mood { Anxious, Cheering, Angry };

// Everything the double-up screen shows, as plain data, by what it is; the
// comments name the elements that show it. Positions are indexed 0..4.
struct DoubleUpView {
    Points Stake = 0;    // label1
    Points Credit = 0;   // Label22
    Points Jackpot = 0;  // Label29

    std::array<int, kDoublePositions> Cards{};       // as dealt; kNoCard before the first opening
    std::array<bool, kDoublePositions> Revealed{};   // turned: the face (Image1 .. Image5) shows, not the back

    std::array<std::string, kDoublePositions> FacePictures() const;  // store name of each card (Image1 .. JOLLYBAD)
    std::array<bool, kDoublePositions> BackShown() const;  // Image6 .. Image10 show the card back

    bool ButtonsEnabled = false;  // Image11, Image12, Image13, Image29 together
    bool LowOrHighShown = true;   // DOUBLELIGHT, "Low or High?"

    Animation Win;              // YOUWIN
    Animation Loss;             // youlost
    bool LossRewound = true;    // youlost set back to its first frame when last stopped
    Animation Jolly;            // jollywin

    Mood Boys = Mood::Anxious;
    std::string_view LeftBoyPicture() const;   // Image15 ("pauraleft" ...)
    std::string_view RightBoyPicture() const;  // Image16
    bool RightBoyShown = true;                 // Image16; the jolly's animation takes its place
};

// The double-up screen without its widgets: owns the DoubleUpState from the
// opening to the closing, runs the timers and cues, and hands the result back
// to the table.
class DoubleUpFlow {
public:
    DoubleUpFlow(Clock& clock, Sound& sound, RandomSource& random, TableFlow& table);
    ~DoubleUpFlow();
    DoubleUpFlow(const DoubleUpFlow&) = delete;
    DoubleUpFlow& operator=(const DoubleUpFlow&) = delete;

    const DoubleUpView& View() const;  // brought up to date from the state on every call
    const DoubleUpState& State() const { return state_; }
    bool IsOpen() const { return open_; }
    bool Collecting() const { return open_ && state_.Phase == DoublePhase::Collecting; }

    // Opening: the win of the lit line becomes the stake and five cards are dealt.
    void FormShow();
    // Closing: hands credit, jackpot, bet and buttons back to the table.
    // Runs once per opening; the screen runs it itself when it closes.
    void FormClose();

    // The four picture buttons.
    void Image11Click();  // Low
    void Image12Click();  // High
    void Image13Click();  // half-take
    void Image29Click();  // take

    // For whoever shows the screen.
    Signal<> Changed;  // after every timer tick
    Signal<> Close;    // hide the window
    Signal<> BringTableToFront;
    // After the opening, each call, each half-take and the closing: for
    // whoever follows the play (the coach).
    Signal<> Followed;

private:
    void Call(DoubleCall call);  // Button1Click .. Button13Click
    void vinco1Click();
    void perdo1Click();
    void niente1Click();
    void jolly1Click();
    void BadJollyClick();
    void Button3Click();  // the take, automatic or chosen

    void TimerWinTimer();
    void TimerLostTimer();
    void Timer1Timer();

    void SetButtons(bool enabled) { view_.ButtonsEnabled = enabled; }
    void ShowFigures();
    bool LastPositionTurned() const { return !state_.NextPosition(); }
    void CloseScreen();
    void Follow();
    void Tick(void (DoubleUpFlow::*handler)());

    Clock& clock_;
    Sound& sound_;
    RandomSource& random_;
    TableFlow& table_;

    DoubleUpState state_;
    mutable DoubleUpView view_;
    // From the opening to the closing. The rules' phase tells the rest: while
    // open, an ended double-up is a loss on display.
    bool open_ = false;
    std::optional<Line> litAtOpening_;

    std::unique_ptr<Timer> timer1_;
    std::unique_ptr<Timer> timerWin_;
    std::unique_ptr<Timer> timerLost_;
};

}  // namespace quintavo
