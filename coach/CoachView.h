// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "coach/CreditSeries.h"
#include "interfaces/OddsEngine.h"
#include "odds/Strategy.h"
#include "rules/DoubleUp.h"
#include "rules/Paytable.h"
#include "rules/TableState.h"
#include "rules/Types.h"

// What the coach shows, as plain data: exact figures of the hand in play, of
// the double-up, and of the session so far. Cards are the rules' card numbers
// (1..52, kJolly 53); slots are indexed 0..4 and bit i of a mask is slot i.
// Expected points are for the bet of the hand, with the magic bonus and the
// jackpot as the game pays them.
namespace quintavo {

inline constexpr int kCoachHolds = 32;

// One hold of the dealt hand.
struct CoachHold {
    unsigned Mask = 0;                         // the slots kept
    int Rank = 0;                              // 1 is the best hold
    double Expected = 0;                       // points for the bet of the hand
    double Cost = 0;                           // the best hold's Expected minus this one's, 0 or more
    std::array<double, kLineCount> LineChance{};  // of ending on each line, by Index(Line)
    friend bool operator==(const CoachHold&, const CoachHold&) = default;
};

// Why a chart's hold is not the best, where the figures show it.
enum class ChartCause {
    None,     // the chart's hold is the best
    Jackpot,  // with an empty pool the chart's hold would be the best: the pool at this bet makes the difference
    Chart,    // the chart's line does not fit this deal: no jackpot explains it
};

// The line of the chosen committed strategy chart that the dealt hand
// follows (the first that applies), against the exact best hold.
struct CoachChartLine {
    int Number = 0;     // 1-based line of the chart
    std::string Name;   // "4 to a flush"
    unsigned Mask = 0;  // the slots the line holds
    int Rank = 0;       // of that hold among the 32, 1 is the best
    bool Agrees = false;  // the line's hold is worth as much as the best hold
    double Cost = 0;      // points for the bet of the hand the best hold is worth more; 0 when it agrees
    int Lines = 60;  // the chart followed: its tier, 60, 40, 20 or 10 lines
    ChartCause Cause = ChartCause::None;
    std::vector<odds::Words> Words;  // Name's phrases, for a screen that shows it in its language
    friend bool operator==(const CoachChartLine&, const CoachChartLine&) = default;
};

// The dealt hand, once its five cards are shown, until the next deal.
struct CoachHand {
    std::array<int, kSlots> Cards{};  // dealt cards in slot order
    int MagicNumber = 0;
    Points Bet = 0;
    Points JackpotAtDraw = 0;  // the pool as it will stand at the draw
    std::vector<CoachHold> Holds;  // all 32, best first
    unsigned CurrentMask = 0;      // the holds the player has set now
    int CurrentRank = 0;           // of CurrentMask, 1 is the best
    double CurrentCost = 0;        // points the current hold gives up against the best
    std::optional<CoachChartLine> Chart;  // none where the magic number has no committed chart

    const CoachHold& Best() const { return Holds.front(); }
    friend bool operator==(const CoachHand&, const CoachHand&) = default;
};

// The hand after its draw.
struct CoachVerdict {
    bool Best = false;      // the hold drawn to was the best (or as good as it)
    unsigned HeldMask = 0;  // the hold drawn to
    double Cost = 0;        // points given up against the best hold, 0 when Best
    unsigned BestMask = 0;
    std::array<int, kSlots> BestCards{};  // the dealt cards; BestMask says which the best hold keeps
    std::array<int, kSlots> FinalCards{};  // the hand after the draw
    std::optional<Line> Outcome;           // the line the draw ended on, if any
    Points Payout = 0;      // points the draw paid: the line with its magic bonus, plus the jackpot
    double Expected = 0;    // the held hold's expectation
    double Luck = 0;        // Payout - Expected
    friend bool operator==(const CoachVerdict&, const CoachVerdict&) = default;
};

// One call of the double-up from where it stands, over the cards not yet turned.
struct CoachCall {
    DoubleCall Call = DoubleCall::Low;
    double Win = 0;
    double Neutral = 0;  // a seven
    double Lose = 0;
    double Jolly = 0;
    double BadJolly = 0;
    double ExpectedStake = 0;    // after the call
    double ExpectedCredit = 0;   // after the call
    double ExpectedJackpot = 0;  // after the call
    friend bool operator==(const CoachCall&, const CoachCall&) = default;
};

// The double-up while it is open and can still be called.
struct CoachDoubleUp {
    Points Stake = 0;
    Points Credit = 0;
    Points Jackpot = 0;
    std::vector<int> Turned;  // double-up card numbers already turned, in order
    bool CanCall = false;     // a call is possible now; the figures below are for it
    CoachCall Low{DoubleCall::Low};
    CoachCall High{DoubleCall::High};
    // The move that leaves the most expected stake and credit together after
    // one step, as quintavo-odds double counts it: a call's gain, or none for Take.
    enum class Move { Take, Low, High };
    Move Advice = Move::Take;
    double LowGain = 0, HighGain = 0;  // points, against taking the stake now
    bool HalfLosesAPoint = false;      // an odd stake: its half-take loses the odd point
    friend bool operator==(const CoachDoubleUp&, const CoachDoubleUp&) = default;
};

// A hand of the session drawn to a hold worse than the best.
struct CoachMistake {
    int HandNumber = 0;  // 1 is the session's first hand drawn
    std::array<int, kSlots> Cards{};
    int MagicNumber = 0;
    Points Bet = 1;
    Points Jackpot = 0;  // the pool at the draw
    unsigned HeldMask = 0;
    double HeldExpected = 0;
    unsigned BestMask = 0;
    double BestExpected = 0;
    double Cost = 0;  // points for the bet of the hand
    double CostPerBet() const { return Bet > 0 ? Cost / static_cast<double>(Bet) : Cost; }
    bool Major = false;  // cost per point bet of kMajorMistake or more
    int ChartLines = 0;  // the chart followed then, and its line for the hand (0: none)
    int ChartNumber = 0;
    std::string ChartName;
    std::vector<odds::Words> ChartWords;  // ChartName's phrases
    friend bool operator==(const CoachMistake&, const CoachMistake&) = default;
};

// A mistake is major from this cost per point bet: a quarter of the bet,
// more than the longest charts ever cost on one deal.
inline constexpr double kMajorMistake = 0.25;

// The session, in memory only.
struct CoachSession {
    int HandsPlayed = 0;        // hands drawn
    int BestHolds = 0;          // of them, drawn to a hold as good as the best
    double TotalCost = 0;       // points given up by the other holds
    Points PointsWon = 0;       // the draws' payouts
    double PointsExpected = 0;  // the held holds' expectations
    int JackpotsPaid = 0;
    Points JackpotPoints = 0;   // paid by those jackpots
    Points BiggestWin = 0;      // the largest payout of one draw
    double PerfectExpected = 0; // the best holds' expectations: perfect play
    int MajorMistakes = 0;
    CreditSeries Credit;  // at the table's first showing, then after each hand is settled
    std::vector<CoachMistake> Mistakes;  // oldest first
    // The share of perfect play's expectation the holds kept, 1 without a hand.
    double Grade() const { return PerfectExpected > 0 ? (PerfectExpected - TotalCost) / PerfectExpected : 1; }
    friend bool operator==(const CoachSession&, const CoachSession&) = default;
};

struct CoachView {
    // The figures are wanted but the engine is still being prepared: Hand and
    // Verdict come once it is ready.
    bool Preparing = false;
    bool Dealing = false;  // a deal's cards are being shown
    bool Drawing = false;  // the draw's cards are being shown, until the hand is judged
    std::optional<CoachHand> Hand;        // after the deal's reveal until the next deal
    std::optional<CoachVerdict> Verdict;  // after the draw until the next deal
    std::optional<CoachDoubleUp> DoubleUp;
    CoachSession Session;
    bool WarningOn = false;      // the switch: warn before drawing to a hold that is not the best
    bool WarningShown = false;   // the last press of Change was held back by the warning
    bool GameOver = false;
    int ChartLines = 60;  // the tier of the committed charts the coach follows
    // A mistake of the session opened again: the index into Session.Mistakes
    // and its 32 holds ranked as the hand had them.
    // The chance that the game ends at each bet, from the credit between
    // hands; the last answer stays until the next one comes.
    std::optional<RiskAnswer> Risk;
    int OpenedMistake = -1;
    std::optional<CoachHand> Opened;
    friend bool operator==(const CoachView&, const CoachView&) = default;
};

}  // namespace quintavo
