// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/TableFlow.h"

#include <algorithm>

#include "rules/Bet.h"
#include "rules/Cards.h"
#include "rules/Evaluation.h"
#include "rules/Hand.h"
#include "rules/Jackpot.h"
#include "rules/Magic.h"
#include "rules/Translatable.h"
#include "table/TableCues.h"
#include "table/TableTimings.h"

namespace quintavo {

namespace {

// Builds the panel picture's file name from the credit's band. For example, band 3 gives
// "Quintavo00" + "3" + ".jpg", that is "Quintavo003.jpg".
std::string PanelFileName(Points credit) {
    return "Quintavo00" + std::to_string(CreditBand(credit)) + ".jpg";
}

}  // namespace

// Every timer callback captures this. The timers are owned by unique_ptr members, so they go away
// with the flow and no callback can outlive it.
TableFlow::TableFlow(Clock& clock, Sound& sound, RandomSource& random, ErrorBox& errors, PanelSaver& saver)
    : sound_(sound), random_(random), errors_(errors), saver_(saver) {
    // kNoCard makes every slot show its back until a reveal tick copies in a dealt card.
    slotCard_.fill(kNoCard);
    for (int slot = 0; slot < kSlots; ++slot)
        revealTimers_[slot] = clock.CreateTimer(timings::kReveal[slot], [this, slot] { RevealTick(slot); });
    timer15_ = clock.CreateTimer(timings::kCheckDealtHand, [this] { Timer15Timer(); });
    timer16_ = clock.CreateTimer(timings::kFinishHand, [this] { Timer16Timer(); });
    for (int i = 0; i < kLineCount; ++i)
        countUpTimers_[i] = clock.CreateTimer(timings::kCountUpTick, [this, i] { CountUpWin(LineAt(i)); });
    jackTime_ = clock.CreateTimer(timings::kJackpotTick, [this] { JackpotPayoutTick(); });
    gameoverTimer_ = clock.CreateTimer(timings::kGameOverDelay, [this] { GameoverTimer(); });
    // The flash timer stops itself on its first tick, so the flash lasts one period. It then
    // clears the flag and ticks so the captions stop flashing.
    hintFlashTimer_ = clock.CreateTimer(timings::kHintFlash, [this] {
        hintFlashTimer_->Stop();
        hintFlash_ = false;
        Tick();
    });
    // The connection is kept as a member so media-ended notices reach this flow for as long as it
    // lives.
    mediaEnded_ = sound_.MediaEnded.Connect([this](Cue media) { MediaEnded(media); });
    // What never changes is written into the view once, not on every tick.
    for (int i = 0; i < kLineCount; ++i) view_.Paytable[i].Caption = std::string(InfoOf(LineAt(i)).caption);
}

TableFlow::~TableFlow() = default;

TableState& TableFlow::State() { return state_; }
const TableState& TableFlow::State() const { return state_; }
bool TableFlow::GameIsOver() const { return gameOver_; }

// View is const yet rewrites the mutable view_ on every call. The returned reference always points
// to that same object, so a caller holding it sees whatever the latest call wrote.
const TableView& TableFlow::View() const {
    TableView& v = view_;
    for (int i = 0; i < kSlots; ++i) {
        v.Slots[i].Card = slotCard_[i];
        v.Slots[i].Word = state_.SlotCaption[i];
        v.Slots[i].Flash = hintFlash_;
    }
    for (int i = 0; i < kLineCount; ++i) {
        v.Paytable[i].Payout = state_.LinePayout[i];
        v.Paytable[i].Background = state_.LitLine == LineAt(i) ? Colour::Red : Colour::Black;
    }
    v.LitLine = state_.LitLine;
    v.Credit = state_.Credit;
    v.Jackpot = state_.Jackpot;
    // The view shows the bet recovered from the state, not a raw field.
    v.BetStaked = RecoveredBet(state_);
    v.DealEnabled = state_.DealEnabled;
    v.DrawShown = state_.DrawShown;
    v.DrawEnabled = state_.DrawEnabled;
    v.BetEnabled = state_.BetEnabled;
    v.TakeEnabled = state_.TakeEnabled;
    v.DoubleEnabled = state_.DoubleEnabled;
    v.CardsEnabled = state_.CardsEnabled;
    v.ToolsEnabled = state_.ToolsEnabled;
    v.Marks = marks_;
    v.JackpotBannerShown = bannerShown_;
    v.GameOver = gameOver_;
    v.PanelBand = panelBand_;
    v.PanelShown = panelShown_;
    v.HintBusy = hintWaiting_;
    return v;
}

// ---- the table's first showing

void TableFlow::FormShow() {
    // Any later show event returns here, so a hand in progress keeps its state.
    if (shown_) return;  // the table is set up once; showing it again must not reset a game
    shown_ = true;
    bannerShown_ = false;
    ShowCardBacks();
    view_.MagicNumber = state_.ChosenMagicNumber;
    panelBand_ = 1;
    panelShown_ = false;
    // The bet is reset before the controls are set, so the first deal starts from the reset bet.
    ResetBet(state_);
    state_.BetEnabled = true;
    state_.DealEnabled = true;
    state_.DoubleEnabled = false;
    state_.DrawEnabled = false;
    state_.TakeEnabled = false;
    state_.CardsEnabled = false;
    state_.LitLine.reset();
    state_.SlotCaption.fill(SlotWord::Draw);
    state_.ToolsEnabled = true;
    StartAmbient();
    TableShown.Emit();
}

// ---- the hand

bool TableFlow::BottomRowBlocked() const {
    // The banner lies over the bottom row from the pay-out's start to its last tick.
    return gameOver_ || coveredByDoubleUp_ || bannerShown_ || jackTime_->Running();
}

// DealHand goes ahead with the deal even when the credit is gone, because GameOver has no return
// path here. KeepGameOverLocked at the end turns off again any control the deal steps switched on.
void TableFlow::DealHand() {
    if (!state_.DealEnabled || BottomRowBlocked()) return;
    state_.DealEnabled = false;
    if (CreditGone(state_.Credit)) GameOver();  // the deal still runs its steps
    DealCards(state_, random_);
    // Raising the deal count makes a hint asked during the previous hand drop its answer, because
    // the hint callback compares the count it captured.
    ++dealCount_;
    hintWaiting_ = false;  // an answer that never came must not keep the table busy
    Dealt.Emit();
    ChooseBonusPicture();
    StartReveal(RevealKind::AfterDeal);
    PrepareDealtHand(state_);
    timer15_->Start();
    state_.DrawShown = true;
    KeepGameOverLocked();
}

// The veto is asked before anything changes, so a refused draw leaves the holds, buttons and cards
// exactly as they were.
void TableFlow::DrawCards() {
    if (!state_.DrawShown || !state_.DrawEnabled || BottomRowBlocked()) return;
    Veto veto;
    DrawAsked.Emit(veto);
    if (veto.Refused()) return;
    Drawing.Emit();
    state_.DrawEnabled = false;
    DrawReplacements(state_, random_);
    StartReveal(RevealKind::AfterDraw);
    // The line lit by the dealt-hand check is cleared. FinishHand, run from timer16, lights the
    // line of the drawn hand.
    state_.LitLine.reset();
    state_.CardsEnabled = false;
    ChooseBonusPicture();
    timer16_->Start();
    state_.DrawShown = false;
}

void TableFlow::StepBet() {
    if (!state_.BetEnabled || BottomRowBlocked()) return;
    sound_.PlayEffect(Cue::betSound);
    quintavo::StepBet(state_);
    BetStepped.Emit();
}

// ApplyHint also comes through here, so a hint's toggles play the sound and emit HoldsChanged just
// like clicks.
void TableFlow::ToggleSlot(int slot) {
    if (!state_.CardsEnabled || gameOver_ || slot < 0 || slot >= kSlots) return;
    sound_.PlayEffect(Cue::ChangeSound);
    quintavo::ToggleSlot(state_, slot);
    HoldsChanged.Emit();
}

bool TableFlow::HintRefused() const {
    // A hint under the banner would cut the pay-out's jingle with ChangeSound.
    return !state_.CardsEnabled || BottomRowBlocked();
}

// A slot counts as unrevealed only while its after-deal reveal timer still runs. Timers left over
// from a draw's reveal do not count.
Points TableFlow::PoolAtDraw() const {
    std::array<bool, kSlots> unrevealed{};
    for (int slot = 0; slot < kSlots; ++slot)
        unrevealed[slot] = revealKind_ == RevealKind::AfterDeal && revealTimers_[slot]->Running();
    return JackpotAtDraw(state_, unrevealed);
}

HoldQuestion TableFlow::Question() const {
    return HoldQuestion{state_.SlotCard, state_.ChosenMagicNumber, state_.Bet(), PoolAtDraw()};
}

// Each request gets a number. Only the answer to the latest request clears hintWaiting_. For
// example, with hints 1 and 2 asked and answer 1 arriving first, asked=1 differs from
// hintsAsked_=2, so the table stays busy until answer 2 arrives.
void TableFlow::ShowHint() {
    if (!advisor_ || HintRefused()) return;
    const auto asked = ++hintsAsked_;
    advisor_->Advise(Question(), [this, deal = dealCount_, asked](const std::array<bool, kSlots>& keep) {
        const bool late = hintWaiting_ && asked == hintsAsked_;
        hintsAnswered_ = std::max(hintsAnswered_, asked);
        if (late) hintWaiting_ = false;
        if (deal != dealCount_ || HintRefused()) {  // another hand, or the cards no longer take clicks
            if (late) Tick();
            return;
        }
        ApplyHint(keep);
    });
    // If Advise has already answered synchronously, hintsAnswered_ has reached asked, so the busy
    // state is never shown.
    if (hintsAnswered_ < asked && !hintWaiting_) {
        hintWaiting_ = true;  // the engine is being prepared
        Tick();
    }
}

// ApplyHint toggles only the slots whose hold differs from the advice. A hint that matches the
// current holds toggles nothing and flashes instead.
void TableFlow::ApplyHint(const std::array<bool, kSlots>& keep) {
    bool changed = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (state_.SlotHeld[slot] == keep[slot]) continue;
        ToggleSlot(slot);
        changed = true;
    }
    if (!changed) {
        // Nothing moves for advice already followed (say, change all five): the captions say it was heard.
        hintFlash_ = true;
        hintFlashTimer_->Start();
    }
    Tick();
}

// All five reveal timers start together. Their different delays set the order in which the cards
// turn face up.
void TableFlow::StartReveal(RevealKind kind) {
    revealKind_ = kind;
    for (auto& timer : revealTimers_) timer->Start();
}

// Each reveal timer stops after its first tick. Only the change sound and the copy into slotCard_
// depend on the slot's caption and on RevealSlot's answer.
void TableFlow::RevealTick(int slot) {
    if (state_.SlotCaption[slot] == SlotWord::Change) sound_.PlayEffect(Cue::DrawSound);
    const Reveal reveal = revealKind_ == RevealKind::AfterDeal ? Reveal::AfterDeal : Reveal::AfterDraw;
    if (RevealSlot(state_, slot, reveal)) slotCard_[slot] = state_.SlotCard[slot];
    revealTimers_[slot]->Stop();
    // The last slot closes the reveal. It enables draw, then runs any check or finish that timer15
    // or timer16 deferred because they fired before this reveal.
    if (slot == kSlots - 1) {
        state_.DrawEnabled = true;
        // A check whose time came before this reveal runs now.
        if (checkWaiting_) {
            checkWaiting_ = false;
            CheckDealtHand();
        }
        if (finishWaiting_) {
            finishWaiting_ = false;
            FinishHand();
        }
        if (revealKind_ == RevealKind::AfterDeal) DealRevealed.Emit();
    }
    KeepGameOverLocked();
    Tick();
}

bool TableFlow::FifthRevealPending() const { return revealTimers_[kSlots - 1]->Running(); }

// Timer15 checks the dealt hand once. It is deferred through checkWaiting_ while the fifth card is
// still face down.
void TableFlow::Timer15Timer() {
    timer15_->Stop();
    if (revealKind_ == RevealKind::AfterDraw) {
        // A draw clicked between the fifth reveal and this check has replaced
        // the dealt hand. Checking now would evaluate the drawn cards before
        // FinishHand does it again: the jingle twice, a second jackpot pay-out.
    } else if (FifthRevealPending()) {
        checkWaiting_ = true;
    } else {
        CheckDealtHand();
    }
    KeepGameOverLocked();
    Tick();
}

// Timer16 finishes the drawn hand. It is deferred through finishWaiting_ in the same way as
// timer15.
void TableFlow::Timer16Timer() {
    timer16_->Stop();
    if (FifthRevealPending())
        finishWaiting_ = true;
    else
        FinishHand();
    KeepGameOverLocked();
    Tick();
}

// The dealt hand is evaluated so a made line lights, and may start the jackpot, before the draw.
// Deal and bet then lock while the line is lit.
void TableFlow::CheckDealtHand() {
    EvaluateHand();
    LockDealOnWin();
}

// FinishHand releases the holds before evaluating. The magic marks are shown from the lit line
// before the bonus is applied. Collect is offered before LockDealOnWin reads the lit line.
void TableFlow::FinishHand() {
    state_.DrawEnabled = false;
    state_.DealEnabled = true;
    ReleaseAll(state_);
    EvaluateHand();
    ShowMagicBonus();
    ApplyMagicBonus();
    OfferCollect();
    LockDealOnWin();
    HandFinished.Emit();
    // With a lit line the hand settles later, in EndCountUp or DoubleUpClosed. Game over then
    // waits for that settling as well.
    if (!state_.LitLine) HandSettled.Emit();
    if (!state_.LitLine && CreditGone(state_.Credit)) GameOver();
}

void TableFlow::EvaluateHand() {
    const Evaluation result = quintavo::EvaluateHand(state_);
    if (result.startsJackpot) StartJackpotPayout();
    // The jingle plays only if the sound board opened it. MediaEnded closes it again once it has
    // played.
    if (result.lit && sound_.Open(JingleOf(*result.lit))) sound_.Play(JingleOf(*result.lit), true);
}

void TableFlow::OfferCollect() {
    if (state_.LitLine) {
        state_.TakeEnabled = true;
        state_.DoubleEnabled = true;
    }
}

// With a lit line, deal and bet go off. With no line and deal on, bet goes on and draw goes off.
void TableFlow::LockDealOnWin() {
    if (state_.LitLine) state_.DealEnabled = false;
    state_.BetEnabled = state_.DealEnabled;
    if (state_.DealEnabled) state_.DrawEnabled = false;
}

// ---- jackpot

void TableFlow::StartJackpotPayout() {
    // JackpotStarted is emitted only for a pay-out that was not already running.
    if (!jackTime_->Running()) JackpotStarted.Emit(state_.Jackpot);
    jackTime_->Start();  // a pay-out already running goes on; only its jingle starts afresh
    sound_.PlayEffect(Cue::CreditSound);
}

// The banner goes up on each tick and comes down only once the timer has stopped. JackpotPayout
// returns true on the tick that ends the pay-out.
void TableFlow::JackpotPayoutTick() {
    bannerShown_ = true;
    if (JackpotPayout(state_)) {
        sound_.StopEffect();
        jackTime_->Stop();
    }
    if (!jackTime_->Running()) bannerShown_ = false;
    KeepGameOverLocked();
    Tick();
}

// ---- magic number bonus

void TableFlow::ShowMagicBonus() {
    // MagicMarkFor returns a one-based mark, or 0 for none. Mark 2 sets marks_[1] running.
    if (const int mark = MagicMarkFor(state_.LitLine, MagicCount(state_)); mark > 0)
        marks_[mark - 1] = MarkState::Running;
    // The magic sound plays if any mark is running, including one left running from an earlier
    // hand.
    if (std::ranges::find(marks_, MarkState::Running) != marks_.end() && sound_.Open(Cue::Magicsound))
        sound_.Play(Cue::Magicsound, true);
}

void TableFlow::ApplyMagicBonus() { quintavo::ApplyMagicBonus(state_); }

// ---- collecting a win

void TableFlow::TakeWin() {
    if (!state_.TakeEnabled || BottomRowBlocked()) return;
    state_.DealEnabled = false;
    if (state_.LitLine) {
        countUpTimers_[Index(*state_.LitLine)]->Start();
        sound_.PlayEffect(Cue::CreditSound);
    }
    state_.LitLine.reset();
    state_.TakeEnabled = false;
    state_.DoubleEnabled = false;
}

// Re-lighting the line on every tick keeps its paytable row red while the win counts into the
// credit.
void TableFlow::CountUpWin(Line line) {
    state_.LitLine = line;
    if (CountUpStep(state_, line)) EndCountUp(line);
    KeepGameOverLocked();
    Tick();
}

// EndCountUp stops this line's timer and the credit sound, then returns the line's marks to their
// first frame.
void TableFlow::EndCountUp(Line line) {
    state_.DealEnabled = true;
    countUpTimers_[Index(line)]->Stop();
    sound_.StopEffect();
    state_.SlotCaption.fill(SlotWord::Draw);
    state_.BetEnabled = true;
    const auto marks = MarksOfLine(line);
    for (int m = 0; m < kMarks; ++m)
        if (marks.test(m)) marks_[m] = MarkState::AtFirstFrame;
    ChooseBonusPicture();
    HandSettled.Emit();
}

// Setting coveredByDoubleUp_ blocks the bottom row until DoubleUpClosed clears it.
void TableFlow::StartDoubleUp() {
    if (!state_.DoubleEnabled || BottomRowBlocked()) return;
    sound_.PlayEffect(Cue::doublesound);
    marks_.fill(MarkState::AtFirstFrame);
    coveredByDoubleUp_ = true;
    OpenDoubleUp.Emit();
}

// The double-up's credit and jackpot overwrite the table's values. KeepGameOverLocked undoes the
// enabling above once the game is over.
void TableFlow::DoubleUpClosed(Points credit, Points jackpot, std::optional<Line> litAtOpening) {
    coveredByDoubleUp_ = false;
    ShowCardBacks();
    state_.LitLine.reset();
    state_.TakeEnabled = false;
    state_.DoubleEnabled = false;
    state_.BetEnabled = true;
    state_.DealEnabled = true;
    RestoreBetAfterDoubleUp(state_, litAtOpening);
    state_.SlotCaption.fill(SlotWord::Draw);
    state_.Credit = credit;
    state_.Jackpot = jackpot;
    ChooseBonusPicture();
    KeepGameOverLocked();
    HandSettled.Emit();
}

// ---- the end of the game

void TableFlow::GameOver() {
    // GameOver stops the music and starts the game-over timer, whose tick emits CloseProgram.
    if (gameOver_) return;  // the sequence runs once; the program is closing
    gameOver_ = true;
    KeepGameOverLocked();
    GameEnded.Emit();
    sound_.Stop(Cue::play1);
    music_ = Music::Stopped;
    sound_.PlayEffect(Cue::lostsound);
    gameoverTimer_->Start();
}

// Once the game is over nothing may bring a control back or cover the
// game-over picture, whatever step of a hand still runs out its timer.
void TableFlow::KeepGameOverLocked() {
    // This runs after every timer step and after deal and close, so no step can switch a control
    // back on after game over.
    if (!gameOver_) return;
    state_.CardsEnabled = false;
    state_.ToolsEnabled = false;
    state_.BetEnabled = false;
    state_.DealEnabled = false;
    state_.DoubleEnabled = false;
    state_.DrawEnabled = false;
    state_.TakeEnabled = false;
    panelShown_ = true;  // the game-over picture
}

void TableFlow::GameoverTimer() {
    gameoverTimer_->Stop();
    CloseProgram.Emit();
}

// ---- picture panel

void TableFlow::ChooseBonusPicture() {
    if (gameOver_) return;
    panelBand_ = CreditBand(state_.Credit);
}

void TableFlow::ShowCardBacks() { slotCard_.fill(kNoCard); }

// The panel toggle works only while tools are on and the game is not over.
void TableFlow::TogglePanel() {
    if (!state_.ToolsEnabled || gameOver_) return;
    sound_.PlayEffect(Cue::rabbit);
    panelShown_ = !panelShown_;
}

// kBandPicture is indexed by panelBand_ - 1, so bands count from 1. The file name comes from the
// current credit's band. A failed save shows the file name and the saver's error text.
void TableFlow::SavePanelPicture() {
    if (!panelShown_ || gameOver_) return;
    sound_.PlayEffect(Cue::foto);
    const std::string fileName = PanelFileName(state_.Credit);
    if (const auto error = saver_.Save(kBandPicture[panelBand_ - 1], fileName))
        errors_.ShowErrorFrom("Quintavo",
                              QUINTAVO_TRANSLATE_NOOP("Error", "The picture could not be saved as %1.\n%2"),
                              {fileName, *error});
}

// ---- music

void TableFlow::StartAmbient() {
    // If the music cannot be opened, music_ stays Stopped and ToggleAmbient then does nothing.
    if (!sound_.Open(Cue::play1)) return;  // the sound board has reported it; play goes on without music
    sound_.Play(Cue::play1, true);
    music_ = Music::Playing;
}

// Only Playing and Paused change anything here. When the piece ended during the pause, it is
// replayed from the start.
void TableFlow::ToggleAmbient() {
    if (!state_.ToolsEnabled || gameOver_) return;
    if (music_ == Music::Playing) {
        sound_.Pause(Cue::play1);
        music_ = Music::Paused;
    } else if (music_ == Music::Paused) {
        if (musicEndedWhilePaused_)
            sound_.Play(Cue::play1, true);  // nothing is held: the piece starts again
        else
            sound_.Pause(Cue::play1);
        musicEndedWhilePaused_ = false;
        music_ = Music::Playing;
    }
}

// Ambient music loops by replay while playing. Jingles and the magic sound are closed when they
// end, so the next Open starts them fresh. Any other cue is ignored.
void TableFlow::MediaEnded(Cue media) {
    switch (media) {
        case Cue::play1:
            // The end is posted from the audio thread: a pause clicked in between
            // found the piece over already and held nothing.
            if (music_ == Music::Playing)
                sound_.Play(Cue::play1, true);  // the music loops by replay
            else if (music_ == Music::Paused)
                musicEndedWhilePaused_ = true;
            break;
        case Cue::play2:
        case Cue::play3:
        case Cue::play4:
        case Cue::play5:
        case Cue::play6:
        case Cue::Magicsound:
            sound_.Close(media);
            break;
        default:
            break;
    }
}

void TableFlow::NotifyChanged() { Tick(); }

// Every screen refresh hangs on Changed, which is emitted after each timer step and on
// NotifyChanged.
void TableFlow::Tick() { Changed.Emit(); }

}  // namespace quintavo
