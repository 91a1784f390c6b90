// SPDX-License-Identifier: GPL-3.0-or-later
#include "coach/CoachFlow.h"

#include <algorithm>

#include "odds/CommittedCharts.h"
#include "odds/DoubleUpOdds.h"
#include "odds/Strategy.h"
#include "rules/Jackpot.h"

namespace quintavo {

namespace {

CoachCall CallFigures(const DoubleUpState& d, DoubleCall call, const std::vector<int>& turned) {
    const odds::CallOdds o = odds::OddsOfCall(d.Stake, d.Credit, call, turned);
    CoachCall c;
    c.Call = call;
    c.Win = o.Probability(DoubleOutcome::Win);
    c.Neutral = o.Probability(DoubleOutcome::Neutral);
    c.Lose = o.Probability(DoubleOutcome::Lose);
    c.Jolly = o.Probability(DoubleOutcome::Jolly);
    c.BadJolly = o.Probability(DoubleOutcome::BadJolly);
    c.ExpectedStake = o.ExpectedStake();
    c.ExpectedCredit = static_cast<double>(d.Credit) + o.ExpectedCreditChange();
    c.ExpectedJackpot = static_cast<double>(d.Jackpot) + o.ExpectedJackpotChange();
    return c;
}

HoldQuestion QuestionOf(const CoachHand& hand) {
    HoldQuestion q;
    q.cards = hand.Cards;
    q.magicNumber = hand.MagicNumber;
    q.bet = hand.Bet;
    q.jackpot = hand.JackpotAtDraw;
    return q;
}

// The line of the chosen chart for the hand, judged by the engine's figures
// of the same hand (the ranked holds made from them, and the exact
// comparison). Where the line's hold is not the best, the same hand with an
// empty pool says whether the jackpot is the cause.
std::optional<CoachChartLine> ChartLineOf(const CoachHand& hand, const HandFigures& figures, int lines,
                                          const OddsEngine& engine) {
    const odds::Chart* chart = odds::CommittedChart(hand.MagicNumber, lines);
    if (!chart) return std::nullopt;
    const odds::ChartAdvice advice = odds::Follow(*chart, hand.Cards, hand.MagicNumber);
    const auto hold = std::ranges::find(hand.Holds, advice.held, &CoachHold::Mask);
    if (advice.number == 0 || hold == hand.Holds.end()) return std::nullopt;
    CoachChartLine line;
    line.Lines = lines;
    line.Number = advice.number;
    line.Name = advice.name;
    line.Words = odds::WordsOf((*chart)[static_cast<std::size_t>(advice.number - 1)]);
    line.Mask = advice.held;
    line.Rank = hold->Rank;
    line.Cost = hold->Cost;
    line.Agrees = figures.Of(advice.held).asGoodAsBest;
    if (!line.Agrees) {
        line.Cause = ChartCause::Chart;
        if (hand.JackpotAtDraw > 0) {
            HoldQuestion empty = QuestionOf(hand);
            empty.jackpot = 0;
            const std::optional<HandFigures> without = engine.Figures(empty);
            if (without && without->Of(advice.held).asGoodAsBest) line.Cause = ChartCause::Jackpot;
        }
    }
    return line;
}

// The 32 holds of a hand ranked, with the chosen chart's line.
CoachHand HandOf(const HoldQuestion& q, const HandFigures& figures, int lines, const OddsEngine& engine) {
    CoachHand h;
    h.Cards = q.cards;
    h.MagicNumber = q.magicNumber;
    h.Bet = q.bet;
    h.JackpotAtDraw = q.jackpot;
    const HoldFigures& best = figures.Best();
    int rank = 0;
    for (const HoldFigures& hold : figures.ranked) {
        CoachHold line;
        line.Mask = hold.mask;
        line.Rank = ++rank;
        line.Expected = hold.expected;
        line.Cost = hold.asGoodAsBest ? 0 : best.expected - hold.expected;
        line.LineChance = hold.lineChance;
        h.Holds.push_back(line);
    }
    h.Chart = ChartLineOf(h, figures, lines, engine);
    h.CurrentMask = h.Best().Mask;
    h.CurrentRank = 1;
    return h;
}

}  // namespace

CoachDoubleUp DoubleUpFigures(const DoubleUpState& d) {
    CoachDoubleUp up;
    up.Stake = d.Stake;
    up.Credit = d.Credit;
    up.Jackpot = d.Jackpot;
    for (int k = 0; k < kDoublePositions; ++k)
        if (d.Revealed[k]) up.Turned.push_back(d.DoubleCard[k]);
    up.CanCall = d.Phase == DoublePhase::Open && d.NextPosition().has_value();
    if (up.CanCall) {
        up.Low = CallFigures(d, DoubleCall::Low, up.Turned);
        up.High = CallFigures(d, DoubleCall::High, up.Turned);
        up.LowGain = odds::OddsOfCall(d.Stake, d.Credit, DoubleCall::Low, up.Turned).ExpectedGain(d.Stake);
        up.HighGain = odds::OddsOfCall(d.Stake, d.Credit, DoubleCall::High, up.Turned).ExpectedGain(d.Stake);
        // Take unless a call gains; on equal gains, Low.
        up.Advice = up.LowGain <= 0 && up.HighGain <= 0 ? CoachDoubleUp::Move::Take
                    : up.HighGain > up.LowGain          ? CoachDoubleUp::Move::High
                                                        : CoachDoubleUp::Move::Low;
        up.HalfLosesAPoint = d.Stake % 2 == 1;
    }
    return up;
}

CoachFlow::CoachFlow(Clock& clock, TableFlow& table, OddsEngine& engine)
    : table_(table), engine_(engine), alive_(std::make_shared<bool>(true)) {
    warmUp_ = clock.CreateTimer(kWarmUpDelay, [this] { WarmUp(); });
    following_.push_back(table_.TableShown.Connect([this] { TableShown(); }));
    following_.push_back(table_.Dealt.Connect([this] { Dealt(); }));
    following_.push_back(table_.DealRevealed.Connect([this] { DealRevealed(); }));
    following_.push_back(table_.HoldsChanged.Connect([this] { HoldsChanged(); }));
    following_.push_back(table_.DrawAsked.Connect([this](Veto& veto) { DrawAsked(veto); }));
    following_.push_back(table_.Drawing.Connect([this] { Drawing(); }));
    following_.push_back(table_.HandFinished.Connect([this] { HandFinished(); }));
    following_.push_back(table_.JackpotStarted.Connect([this](Points pool) { JackpotStarted(pool); }));
    following_.push_back(table_.HandSettled.Connect([this] { HandSettled(); }));
    following_.push_back(table_.GameEnded.Connect([this] { GameEnded(); }));
    following_.push_back(table_.BetStepped.Connect([this] { AskRisk(); }));
}

CoachFlow::~CoachFlow() = default;

void CoachFlow::FollowDoubleUp(const DoubleUpFlow& doubleUp) {
    following_.push_back(doubleUp.Followed.Connect(
        [this, &doubleUp] { DoubleUpChanged(doubleUp.State(), doubleUp.IsOpen()); }));
}

void CoachFlow::StopFollowing() {
    following_.clear();
    warmUp_->Stop();
}

void CoachFlow::Notify() { Changed.Emit(); }

// ---- the window's operations

void CoachFlow::SetWarning(bool on) {
    if (view_.WarningOn == on) return;
    view_.WarningOn = on;
    warned_ = false;
    view_.WarningShown = false;
    Notify();
}

void CoachFlow::SetWatching(bool watching) {
    watching_ = watching;
    AskRisk();
    if (!watching_ || pending_.empty()) return;
    if (EngineReady())
        Prepared();
    else
        Prepare(false);
}

// ---- the engine

bool CoachFlow::EngineReady() const { return engine_.Ready(table_.State().ChosenMagicNumber); }

// Not once the game is over: the program is closing, and its end would wait
// for the preparation.
void CoachFlow::Prepare(bool background) {
    if (table_.GameIsOver()) return;
    engine_.Prepare(table_.State().ChosenMagicNumber, background,
                    [this, alive = std::weak_ptr<bool>(alive_)] {
                        if (alive.lock()) Prepared();
                    });
}

// Only while nothing ticks: between hands or while the player thinks over
// a hold. A preparation beside the reveal, the count-up or a pay-out slows
// their ticks; a hand under way leaves it to the hand's settling.
void CoachFlow::WarmUp() {
    warmUp_->Stop();
    if (EngineReady()) {  // the hint key had it prepared
        if (!pending_.empty()) Prepared();
        return;
    }
    const TableState& s = table_.State();
    const bool thinking = s.DrawEnabled && Current() != nullptr;
    if (s.DealEnabled || thinking) Prepare(true);
}

void CoachFlow::Prepared() {
    if (!EngineReady()) return;  // ready for another number than the table's
    Catch();
    AskRisk();
    Notify();
}

// Between hands, with the window open: the table's credit, bet and pool. A
// question already asked is not asked again.
void CoachFlow::AskRisk() {
    const TableState& s = table_.State();
    if (!watching_ || !EngineReady() || table_.GameIsOver() || !s.DealEnabled || s.Credit < 1) return;
    RiskAsk ask;
    ask.magicNumber = s.ChosenMagicNumber;
    ask.credit = s.Credit;
    ask.bet = std::clamp<Points>(s.Bet(), 1, kMaxBet);
    ask.jackpot = s.Jackpot;
    if (riskAsked_ == ask) return;
    riskAsked_ = ask;
    engine_.AskRisk(ask, [this, alive = std::weak_ptr<bool>(alive_)](const RiskAnswer& answer) {
        if (!alive.lock() || view_.Risk == answer) return;
        view_.Risk = answer;
        Notify();
    });
}

// Analyses and judges whatever waited for the engine, oldest first.
void CoachFlow::Catch() {
    if (!EngineReady()) return;
    for (Pending& p : pending_) {
        if (!p.figures) p.figures = engine_.Figures(p.question);
        if (p.drawn) Judge(p);
    }
    // The hand on the table stays until the next deal; judged ones are done.
    std::erase_if(pending_, [](const Pending& p) { return p.judged; });
    view_.Preparing = false;
    ShowHand();
}

// ---- the table's signals

void CoachFlow::TableShown() {
    view_.Session.Credit.Add(table_.State().Credit);
    warmUp_->Start();
    Notify();
}

void CoachFlow::Dealt() {
    view_.Dealing = true;
    view_.Hand.reset();
    view_.Verdict.reset();
    view_.WarningShown = false;
    Notify();
}

void CoachFlow::DealRevealed() {
    // A hand drawn and not yet judged stays queued; only the one before it is replaced.
    std::erase_if(pending_, [](const Pending& p) { return !p.drawn; });
    Pending hand;
    hand.question = table_.Question();
    pending_.push_back(std::move(hand));
    view_.Dealing = false;
    view_.Verdict.reset();
    view_.Hand.reset();
    warned_ = false;
    view_.WarningShown = false;
    if (EngineReady()) {
        Catch();
    } else {
        view_.Preparing = true;
        // Unwatched, the figures can wait for the warm-up.
        if (watching_) {
            Prepare(false);
        } else {  // from the reveal on, not from an earlier start
            warmUp_->Stop();
            warmUp_->Start();
        }
    }
    Notify();
}

unsigned CoachFlow::HeldMask() const {
    unsigned mask = 0;
    for (int slot = 0; slot < kSlots; ++slot)
        if (table_.State().SlotHeld[slot]) mask |= 1u << slot;
    return mask;
}

CoachFlow::Pending* CoachFlow::Current() {
    if (pending_.empty() || pending_.back().drawn) return nullptr;
    return &pending_.back();
}

// The engine may have come through the hint key, which tells nobody else.
void CoachFlow::CatchUp() {
    if (const Pending* hand = Current(); hand && !hand->figures && EngineReady()) Catch();
}

void CoachFlow::HoldsChanged() {
    // Another hold is another question: the warning speaks again at the next Change.
    warned_ = false;
    view_.WarningShown = false;
    CatchUp();
    ShowHand();
    Notify();
}

void CoachFlow::DrawAsked(Veto& veto) {
    CatchUp();
    const Pending* hand = Current();
    // Without figures yet there is nothing to warn of.
    if (!hand || !view_.WarningOn || !hand->figures || warned_ || hand->figures->Of(HeldMask()).asGoodAsBest) return;
    warned_ = true;
    view_.WarningShown = true;
    Notify();
    veto.Refuse();
}

void CoachFlow::Drawing() {
    Pending* hand = Current();
    if (!hand) return;
    warned_ = false;
    view_.WarningShown = false;
    warmUp_->Stop();  // the hand goes on: its settling starts the wait again
    hand->drawn = true;
    hand->held = HeldMask();
    view_.Drawing = true;
    Notify();
}

void CoachFlow::JackpotStarted(Points pool) {
    const Points paid = JackpotPaid(pool);
    ++view_.Session.JackpotsPaid;
    view_.Session.JackpotPoints += paid;
    if (!pending_.empty() && pending_.back().drawn && !pending_.back().finished) pending_.back().jackpot = paid;
}

void CoachFlow::HandFinished() {
    if (pending_.empty() || !pending_.back().drawn || pending_.back().finished) return;
    Pending& p = pending_.back();
    const TableState& s = table_.State();
    p.finished = true;
    view_.Drawing = false;
    p.outcome = s.LitLine;
    p.payout = (s.LitLine ? s.PayoutOf(*s.LitLine) : 0) + p.jackpot;
    p.finalCards = s.SlotCard;
    if (p.figures) Judge(p);
    std::erase_if(pending_, [](const Pending& q) { return q.judged; });
    Notify();
}

void CoachFlow::HandSettled() {
    if (!EngineReady()) warmUp_->Start();
    view_.Session.Credit.Add(table_.State().Credit);
    AskRisk();
    Notify();
}

void CoachFlow::GameEnded() {
    view_.GameOver = true;
    view_.Dealing = view_.Drawing = false;
    Notify();
}

// ---- the double-up

void CoachFlow::DoubleUpChanged(const DoubleUpState& d, bool open) {
    if (!open) {
        if (!view_.DoubleUp) return;
        view_.DoubleUp.reset();
        Notify();
        return;
    }
    view_.DoubleUp = DoubleUpFigures(d);
    Notify();
}

// ---- figures

void CoachFlow::Judge(Pending& p) {
    if (!p.finished || p.judged || !p.figures) return;
    p.judged = true;
    const HoldFigures& held = p.figures->Of(p.held);
    const HoldFigures& best = p.figures->Best();
    CoachVerdict v;
    v.HeldMask = p.held;
    v.Best = held.asGoodAsBest;
    v.Cost = v.Best ? 0 : best.expected - held.expected;
    v.BestMask = best.mask;
    v.BestCards = p.question.cards;
    v.FinalCards = p.finalCards;
    v.Outcome = p.outcome;
    v.Payout = p.payout;
    v.Expected = held.expected;
    v.Luck = static_cast<double>(v.Payout) - v.Expected;

    CoachSession& s = view_.Session;
    ++s.HandsPlayed;
    if (v.Best) ++s.BestHolds;
    s.TotalCost += v.Cost;
    s.PointsWon += v.Payout;
    s.PointsExpected += v.Expected;
    s.BiggestWin = std::max(s.BiggestWin, v.Payout);
    s.PerfectExpected += best.expected;
    if (!v.Best) {
        CoachMistake m;
        m.HandNumber = s.HandsPlayed;
        m.Cards = p.question.cards;
        m.MagicNumber = p.question.magicNumber;
        m.Bet = p.question.bet;
        m.Jackpot = p.question.jackpot;
        m.HeldMask = p.held;
        m.HeldExpected = held.expected;
        m.BestMask = best.mask;
        m.BestExpected = best.expected;
        m.Cost = v.Cost;
        m.Major = m.CostPerBet() >= kMajorMistake;
        m.ChartLines = view_.ChartLines;
        if (const odds::Chart* chart = odds::CommittedChart(m.MagicNumber, m.ChartLines)) {
            const odds::ChartAdvice advice = odds::Follow(*chart, m.Cards, m.MagicNumber);
            m.ChartNumber = advice.number;
            m.ChartName = advice.name;
            if (advice.number > 0) m.ChartWords = odds::WordsOf((*chart)[static_cast<std::size_t>(advice.number - 1)]);
        }
        if (m.Major) ++s.MajorMistakes;
        s.Mistakes.push_back(std::move(m));
    }
    // Only the hand still on the table shows its verdict; an older one waited for the engine.
    if (&p == &pending_.back()) view_.Verdict = v;
}

void CoachFlow::ShowHand() {
    Pending* hand = Current();
    if (!hand || !hand->figures) return;
    if (!view_.Hand) view_.Hand = HandOf(hand->question, *hand->figures, view_.ChartLines, engine_);
    CoachHand& h = *view_.Hand;
    h.CurrentMask = HeldMask();
    const auto current = std::ranges::find(h.Holds, h.CurrentMask, &CoachHold::Mask);
    h.CurrentRank = current->Rank;
    h.CurrentCost = current->Cost;
}

// ---- the chart, holds from the coach, the mistakes

void CoachFlow::SetChartTier(int lines) {
    const auto tiers = odds::CommittedTiers();
    if (lines == view_.ChartLines || std::ranges::find(tiers, lines) == tiers.end()) return;
    view_.ChartLines = lines;
    for (std::optional<CoachHand>* hand : {&view_.Hand, &view_.Opened}) {
        if (!*hand) continue;
        if (const auto figures = engine_.Figures(QuestionOf(**hand)))
            (*hand)->Chart = ChartLineOf(**hand, *figures, lines, engine_);
    }
    Notify();
}

bool CoachFlow::ChooseHold(unsigned mask) {
    const TableState& s = table_.State();
    if (!Current() || !s.CardsEnabled || table_.GameIsOver() || table_.View().JackpotBannerShown) return false;
    const unsigned differ = (HeldMask() ^ mask) & ((1u << kSlots) - 1);
    for (int slot = 0; slot < kSlots; ++slot)
        if (differ & (1u << slot)) table_.ToggleSlot(slot);
    table_.NotifyChanged();
    return true;
}

void CoachFlow::OpenMistake(int index) {
    const auto& mistakes = view_.Session.Mistakes;
    if (index < 0 || index >= static_cast<int>(mistakes.size())) return;
    const CoachMistake& m = mistakes[static_cast<std::size_t>(index)];
    HoldQuestion q;
    q.cards = m.Cards;
    q.magicNumber = m.MagicNumber;
    q.bet = m.Bet;
    q.jackpot = m.Jackpot;
    const std::optional<HandFigures> figures = engine_.Figures(q);
    if (!figures) return;  // the engine was ready when the hand was judged; a test engine may not be
    CoachHand h = HandOf(q, *figures, view_.ChartLines, engine_);
    h.CurrentMask = m.HeldMask;
    const auto held = std::ranges::find(h.Holds, m.HeldMask, &CoachHold::Mask);
    h.CurrentRank = held->Rank;
    h.CurrentCost = held->Cost;
    view_.OpenedMistake = index;
    view_.Opened = std::move(h);
    Notify();
}

void CoachFlow::CloseMistake() {
    if (view_.OpenedMistake < 0) return;
    view_.OpenedMistake = -1;
    view_.Opened.reset();
    Notify();
}

}  // namespace quintavo
