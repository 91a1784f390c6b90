// SPDX-License-Identifier: GPL-3.0-or-later
#include "coach/PracticeFlow.h"

#include <algorithm>

#include "odds/CommittedCharts.h"
#include "rules/Cards.h"

namespace quintavo {

// Weak copies of alive_ let engine callbacks tell whether this flow still exists. The magic number
// is clamped to 2..9, but no drill is built until Drill() is first called.
PracticeFlow::PracticeFlow(OddsEngine& engine, std::uint64_t seed, int magicNumber)
    : engine_(engine), seed_(seed), alive_(std::make_shared<bool>(true)) {
    view_.Settings.MagicNumber = std::clamp(magicNumber, 2, 9);
}

PracticeFlow::~PracticeFlow() = default;

// There is one drill per magic number, created on demand and kept. The misses and stored hands of
// one number therefore survive a switch to another number and back.
PracticeDrill& PracticeFlow::Drill() {
    const int magic = view_.Settings.MagicNumber;
    auto& drill = drills_[magic];
    if (!drill) {
        // With no committed chart for this number, the drill gets an empty chart rather than none.
        const odds::Chart* chart = odds::CommittedChart(magic);
        // Each magic number its own stream, the same for the same seed.
        drill = std::make_unique<PracticeDrill>(chart ? *chart : odds::Chart{}, magic,
                                                seed_ ^ (0x9E3779B97F4A7C15ull * static_cast<std::uint64_t>(magic)));
    }
    return *drill;
}

const PracticeDrill& PracticeFlow::Drill() const { return const_cast<PracticeFlow*>(this)->Drill(); }

void PracticeFlow::Start() {
    // std::exchange returns the old flag, so only the first Start deals and prepares.
    if (std::exchange(started_, true)) return;
    Deal();
    Prepare();
    Notify();
}

void PracticeFlow::Prepare() {
    const int magic = view_.Settings.MagicNumber;
    // Preparing is set only while the engine is not ready. The callback checks its weak_ptr first,
    // so it does nothing once this flow is destroyed.
    view_.Preparing = !engine_.Ready(magic);
    if (!view_.Preparing) return;
    engine_.Prepare(magic, false, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) Prepared();
    });
}

void PracticeFlow::Prepared() {
    // Made for a number since left: the engine prepares one at a time, so
    // the current one is asked for now.
    if (!engine_.Ready(view_.Settings.MagicNumber)) return Prepare();
    view_.Preparing = false;
    // An answer given while the engine was being prepared left Grade empty; it is graded now that
    // figures can be had.
    if (view_.Answered && !view_.Grade) Grade();
    Notify();
}

void PracticeFlow::Deal() { Show(Drill().Next(view_.Settings.Mode, view_.Settings.Line)); }

void PracticeFlow::PlayHand(const odds::Hand& cards) {
    if (!started_) return;
    // Each card must be in 1..kJolly and appear exactly once among the five; otherwise the whole
    // hand is refused and nothing changes.
    for (int slot = 0; slot < kSlots; ++slot)
        if (cards[slot] < 1 || cards[slot] > kJolly || std::count(cards.begin(), cards.end(), cards[slot]) != 1) return;
    // A chosen hand is not drilled, and `found` keeps its default of true, so no "random instead"
    // notice shows.
    DrillDeal deal;
    deal.cards = cards;
    deal.line = Drill().LineOf(cards);
    Show(deal);
    Notify();
}

// Clears the hold, the answer and the grade for the new hand. ChartLines is refreshed because the
// drill may be for a new magic number.
void PracticeFlow::Show(const DrillDeal& deal) {
    const PracticeDrill& drill = Drill();
    view_.Cards = deal.cards;
    view_.Line = deal.line;
    view_.Drilled = deal.drilled;
    view_.LineFound = deal.found;
    view_.Held = 0;
    view_.Answered = false;
    view_.Grade.reset();
    view_.ChartLines = static_cast<int>(drill.Chart().size());
}

void PracticeFlow::ToggleSlot(int slot) {
    if (!started_ || view_.Answered || slot < 0 || slot >= kSlots) return;
    // Bit n is slot n: toggling slot 2 flips 0b00100, and toggling it again clears that bit.
    view_.Held ^= 1u << slot;
    Notify();
}

void PracticeFlow::Answer() {
    if (!started_ || view_.Answered) return;
    view_.Answered = true;
    // Without a ready engine the answer waits ungraded, and Prepared grades it later.
    if (engine_.Ready(view_.Settings.MagicNumber)) Grade();
    Notify();
}

void PracticeFlow::Next() {
    // Next needs a grade, so an answer still waiting for the engine cannot be skipped.
    if (!started_ || !view_.Grade) return;
    Deal();
    Notify();
}

// The grade is the engine's: the figures of the 32 holds for the settings,
// and the chart's line judged by the same figures.
void PracticeFlow::Grade() {
    const PracticeSettings& s = view_.Settings;
    HoldQuestion question;
    question.cards = view_.Cards;
    question.magicNumber = s.MagicNumber;
    question.bet = s.Bet;
    question.jackpot = s.Jackpot;
    const std::optional<HandFigures> figures = engine_.Figures(question);
    // Without figures, nothing is graded, recorded or scored.
    if (!figures) return;
    const HoldFigures& held = figures->Of(view_.Held);
    const HoldFigures& best = figures->Best();
    PracticeGrade g;
    g.Held = view_.Held;
    g.BestMask = best.mask;
    g.Right = held.asGoodAsBest;
    g.Expected = held.expected;
    g.BestExpected = best.expected;
    // With best 1.50 and held 1.20, the cost is 0.30. A hold the engine judges as good as the best
    // costs 0.
    g.Cost = g.Right ? 0 : best.expected - held.expected;
    g.Rank = static_cast<int>(std::ranges::find(figures->ranked, view_.Held, &HoldFigures::mask) -
                              figures->ranked.begin()) + 1;
    PracticeDrill& drill = Drill();
    const odds::ChartAdvice advice = odds::Follow(drill.Chart(), view_.Cards, s.MagicNumber);
    g.ChartLine = advice.number;
    g.ChartMask = advice.held;
    // ChartRight is false when no line applies, whatever the figures say.
    g.ChartRight = advice.number != 0 && figures->Of(advice.held).asGoodAsBest;
    view_.Grade = g;

    // Record runs only here, once per graded answer, so the drill's misses follow the engine's
    // verdict and not the chart's.
    drill.Record(view_.Cards, view_.Held, g.Right);
    PracticeScore& score = view_.Score;
    ++score.Hands;
    if (g.Right) ++score.Right;
    score.TotalCost += g.Cost;
    score.Missed = drill.Missed();
}

void PracticeFlow::FollowGame(int magicNumber) {
    // After the player has set a number, the game's number is ignored. SetMagicNumber sets
    // magicSet_, so it is cleared again, and later game changes keep being followed.
    if (magicSet_) return;
    SetMagicNumber(magicNumber);
    magicSet_ = false;
}

void PracticeFlow::SetMagicNumber(int magicNumber) {
    magicSet_ = true;
    // magicSet_ is set even when the value is refused or unchanged.
    if (magicNumber < 2 || magicNumber > 9 || magicNumber == view_.Settings.MagicNumber) return;
    view_.Settings.MagicNumber = magicNumber;
    view_.Settings.Line = std::clamp(view_.Settings.Line, 1, std::max(1, static_cast<int>(Drill().Chart().size())));
    // The score shows the misses of the drill for the new number.
    view_.Score.Missed = Drill().Missed();
    if (started_) {
        Deal();
        Prepare();
    }
    Notify();
}

void PracticeFlow::SetBet(Points bet) {
    // An unchanged value sends no notice. The graded hand keeps its figures; the new bet counts
    // from the next grade.
    bet = std::clamp<Points>(bet, 1, kMaxBet);
    if (bet == view_.Settings.Bet) return;
    view_.Settings.Bet = bet;
    Notify();
}

void PracticeFlow::SetJackpot(Points jackpot) {
    jackpot = std::clamp<Points>(jackpot, 0, kMaxJackpot);
    if (jackpot == view_.Settings.Jackpot) return;
    view_.Settings.Jackpot = jackpot;
    Notify();
}

// Applies from the next hand; a hand not yet answered is dealt anew, so the
// chosen drill starts at once.
void PracticeFlow::SetMode(DrillMode mode, int line) {
    // Line is clamped before the comparison, so a request beyond the chart equals the last line.
    line = std::clamp(line, 1, std::max(1, static_cast<int>(Drill().Chart().size())));
    if (mode == view_.Settings.Mode && (mode != DrillMode::OneLine || line == view_.Settings.Line)) return;
    view_.Settings.Mode = mode;
    if (mode == DrillMode::OneLine) view_.Settings.Line = line;
    // An answered hand keeps its grade, and the new mode shows from Next.
    if (started_ && !view_.Answered) Deal();
    Notify();
}

}  // namespace quintavo
