// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubleup/DoubleUpFlow.h"

#include "rules/Cards.h"
#include "rules/TableState.h"
#include "table/TableFlow.h"

namespace quintavo {

namespace {

// Run and Halt always set both flags of an Animation together; the screen's ShowAnimation turns
// them into starting, stopping and showing the gif.
void Run(Animation& a) {
    a.visible = true;
    a.animating = true;
}

void Halt(Animation& a) {
    a.animating = false;
    a.visible = false;
}

// Indexed by the value of Mood, in the order Anxious, Cheering, Angry, so Mood::Angry picks
// "perdileft" and "perdiright"; these arrays must keep the enum's order.
constexpr std::array<std::string_view, 3> kLeftBoy{"pauraleft", "vincileft", "perdileft"};
constexpr std::array<std::string_view, 3> kRightBoy{"pauraright", "vinciright", "perdiright"};

}  // namespace

// A position still holding kNoCard keeps an empty name, so the screen loads no face for it.
std::array<std::string, kDoublePositions> DoubleUpView::FacePictures() const {
    std::array<std::string, kDoublePositions> pictures;
    for (int k = 0; k < kDoublePositions; ++k)
        if (Cards[k] != kNoCard) pictures[k] = PictureOf(Cards[k]);
    return pictures;
}

std::array<bool, kDoublePositions> DoubleUpView::BackShown() const {
    std::array<bool, kDoublePositions> shown;
    for (int k = 0; k < kDoublePositions; ++k) shown[k] = !Revealed[k];
    return shown;
}

std::string_view DoubleUpView::LeftBoyPicture() const { return kLeftBoy[static_cast<int>(Boys)]; }
std::string_view DoubleUpView::RightBoyPicture() const { return kRightBoy[static_cast<int>(Boys)]; }

// The three timers are made once and reused by every opening; each tick goes through Tick, so the
// screen hears Changed after every handler.
DoubleUpFlow::DoubleUpFlow(Clock& clock, Sound& sound, RandomSource& random, TableFlow& table)
    : clock_(clock), sound_(sound), random_(random), table_(table) {
    timer1_ = clock_.CreateTimer(kTimer1Interval, [this] { Tick(&DoubleUpFlow::Timer1Timer); });
    timerWin_ = clock_.CreateTimer(kTimerWinInterval, [this] { Tick(&DoubleUpFlow::TimerWinTimer); });
    timerLost_ = clock_.CreateTimer(kTimerLostInterval, [this] { Tick(&DoubleUpFlow::TimerLostTimer); });
}

DoubleUpFlow::~DoubleUpFlow() = default;

// view_ is mutable so this const getter can copy the cards and their turned flags from the state
// on each call; every other field is set by the handlers as events happen.
const DoubleUpView& DoubleUpFlow::View() const {
    view_.Cards = state_.DoubleCard;
    view_.Revealed = state_.Revealed;
    return view_;
}

void DoubleUpFlow::Follow() { Followed.Emit(); }

// Changed is emitted only for timer ticks; a click is shown by the screen's own Refresh after it
// calls the flow.
void DoubleUpFlow::Tick(void (DoubleUpFlow::*handler)()) {
    (this->*handler)();
    Changed.Emit();
}

// Copies only the three figures; call it after any rule step that moved stake, credit or jackpot.
void DoubleUpFlow::ShowFigures() {
    view_.Stake = state_.Stake;
    view_.Credit = state_.Credit;
    view_.Jackpot = state_.Jackpot;
}

void DoubleUpFlow::FormShow() {
    if (open_) return;  // shown again while open: the double-up goes on

    // A display timer of the last double-up must not cut this one short.
    timer1_->Stop();
    timerWin_->Stop();
    timerLost_->Stop();

    TableState& table = table_.State();
    // State and view are reset whole, so no turned card, animation or mood of the last double-up
    // carries over.
    state_ = DoubleUpState{};
    view_ = DoubleUpView{};
    // Kept for FormClose, which hands this line back to the table.
    litAtOpening_ = table.LitLine;

    // The table opens the screen only while a line is lit; without one there is nothing at stake.
    state_.Stake = table.LitLine ? table.PayoutOf(*table.LitLine) : 0;

    DealDoubleCards(state_, random_);

    state_.Credit = table.Credit;
    state_.Jackpot = table.Jackpot;
    ShowFigures();

    SetButtons(true);
    view_.LowOrHighShown = true;
    view_.Boys = Mood::Anxious;
    // Set before Follow, so whoever follows already sees IsOpen true.
    open_ = true;
    Follow();
}

void DoubleUpFlow::Image11Click() { Call(DoubleCall::Low); }
void DoubleUpFlow::Image12Click() { Call(DoubleCall::High); }

void DoubleUpFlow::Call(DoubleCall call) {
    // Once a take has begun the stake belongs to the credit: a click that
    // slips in before the first step disables the buttons must not risk it.
    if (!open_ || state_.Phase != DoublePhase::Open || !view_.ButtonsEnabled) return;
    // Buttons go off before the rules run; each outcome brings them back as its display allows: a
    // tie or bad jolly at once, a win after the TimerWin tick, a loss never.
    SetButtons(false);
    // Read before CallCard, which turns that card; with no card left both are empty and the
    // buttons stay off.
    const std::optional<int> position = state_.NextPosition();
    const std::optional<DoubleOutcome> outcome = CallCard(state_, call);
    if (!position || !outcome) return;  // all five turned: a pending TimerWin takes the stake
    switch (*outcome) {
        case DoubleOutcome::Win: vinco1Click(); break;
        case DoubleOutcome::Lose: perdo1Click(); break;
        case DoubleOutcome::Neutral: niente1Click(); break;
        case DoubleOutcome::Jolly: jolly1Click(); break;
        case DoubleOutcome::BadJolly: BadJollyClick(); break;
    }
    Follow();
}

// The outcome is already in the state (CallCard); these show it.
void DoubleUpFlow::vinco1Click() {
    sound_.PlayEffect(Cue::Vinciradd);
    ShowFigures();
    view_.LowOrHighShown = false;
    Run(view_.Win);
    view_.Boys = Mood::Cheering;
    timerWin_->Start();
}

void DoubleUpFlow::perdo1Click() {
    sound_.PlayEffect(Cue::PerdiRadd);
    ShowFigures();
    view_.LowOrHighShown = false;
    Run(view_.Loss);
    // Keeps youlost on its current frame until TimerLostTimer asks for the rewind.
    view_.LossRewound = false;
    view_.Boys = Mood::Angry;
    timerLost_->Start();
    SetButtons(false);
}

void DoubleUpFlow::niente1Click() {
    sound_.PlayEffect(Cue::Tryagain);
    // A tie on the fifth card leaves nothing to call, so the stake is taken; the buttons enabled
    // next are still refused by the phase check while collecting, and the first collection step
    // disables them.
    if (LastPositionTurned()) Button3Click();
    SetButtons(true);
    view_.LowOrHighShown = true;
}

void DoubleUpFlow::jolly1Click() {
    sound_.PlayEffect(Cue::MagicSound);
    ShowFigures();
    view_.Boys = Mood::Cheering;
    // The jolly's animation sits where the right boy stands, so the boy is hidden until
    // TimerWinTimer shows him again.
    view_.RightBoyShown = false;
    Run(view_.Jolly);
    view_.LowOrHighShown = false;
    Run(view_.Win);
    timerWin_->Start();
}

void DoubleUpFlow::BadJollyClick() {
    sound_.PlayEffect(Cue::BJolly);
    SetButtons(true);
    ShowFigures();
    // No animation for a bad jolly; the tick a second later still takes the stake if this was the
    // fifth card.
    timerWin_->Start();
}

void DoubleUpFlow::TimerWinTimer() {
    // Fires one second after a display; if the phase has left Open meanwhile, the display is left
    // as it is.
    if (!open_ || state_.Phase != DoublePhase::Open) {  // lost, ended or collecting meanwhile
        timerWin_->Stop();
        return;
    }
    if (LastPositionTurned()) Button3Click();
    Halt(view_.Win);
    timerWin_->Stop();
    if (view_.Jolly.animating) view_.Jolly.animating = false;
    if (view_.Jolly.visible) view_.Jolly.visible = false;
    view_.RightBoyShown = true;
    view_.LowOrHighShown = true;
    SetButtons(true);
}

// Runs once, 1.5 s after a loss: the stake is already gone in the state, so the screen only
// rewinds the animation and closes.
void DoubleUpFlow::TimerLostTimer() {
    view_.Loss.animating = false;
    view_.LossRewound = true;
    view_.Loss.visible = false;
    timerLost_->Stop();
    CloseScreen();
}

void DoubleUpFlow::Image13Click() {
    if (!open_ || state_.Phase != DoublePhase::Open || !view_.ButtonsEnabled) return;
    if (state_.Stake <= 0) return;  // nothing to halve, and no cue for it
    sound_.PlayEffect(Cue::half);
    // TakeHalf reports whether the double-up ended; then the screen closes at once.
    const bool ended = TakeHalf(state_);
    ShowFigures();
    if (ended) CloseScreen();
    Follow();
}

void DoubleUpFlow::Image29Click() {
    if (!open_ || state_.Phase != DoublePhase::Open || !view_.ButtonsEnabled) return;
    Button3Click();
}

// Both the chosen take and the automatic one after the fifth card land here. A stake above
// kTecnoAbove, such as 1500, stops the credit cue and plays tecno instead; exactly 1000 keeps the
// credit cue.
void DoubleUpFlow::Button3Click() {
    sound_.PlayEffect(Cue::CreditSound);
    if (state_.Stake > kTecnoAbove) {
        sound_.StopEffect();
        sound_.PlayEffect(Cue::tecno);
    }
    view_.Boys = Mood::Cheering;
    // StartCollect leaves the Open phase, which every button guard refuses; timer1_ then moves the
    // stake in 10 ms steps.
    StartCollect(state_);
    timer1_->Start();
}

void DoubleUpFlow::Timer1Timer() {
    // Read before CollectStep so an empty stake is seen before the step changes anything.
    const Points before = state_.Stake;
    const bool more = CollectStep(state_);
    if (before == 0) {  // an empty stake: closed at once, nothing shown
        timer1_->Stop();
        Halt(view_.Win);
        CloseScreen();
        return;
    }
    ShowFigures();
    view_.LowOrHighShown = false;
    Run(view_.Win);
    SetButtons(false);
    // CollectStep returned false: the last step is done and the screen closes.
    if (!more) {
        Halt(view_.Win);
        timer1_->Stop();
        CloseScreen();
    }
}

void DoubleUpFlow::CloseScreen() {
    // CloseScreen serves endings the flow decides; Close makes the screen hide itself.
    FormClose();
    Close.Emit();
}

void DoubleUpFlow::FormClose() {
    // open_ makes this run once per opening, whether the flow or the screen calls it first.
    if (!open_) return;
    open_ = false;
    // Nothing of this double-up may tick into the next one.
    timer1_->Stop();
    timerWin_->Stop();
    timerLost_->Stop();
    Follow();

    table_.DoubleUpClosed(state_.Credit, state_.Jackpot, litAtOpening_);
    sound_.StopEffect();
    BringTableToFront.Emit();
    // Checked on the table's credit after DoubleUpClosed has written the result back.
    if (CreditGone(table_.State().Credit)) table_.GameOver();
    table_.NotifyChanged();
}

}  // namespace quintavo
