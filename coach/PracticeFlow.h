// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "coach/PracticeDrill.h"
#include "interfaces/OddsEngine.h"
#include "interfaces/Signal.h"
#include "odds/Strategy.h"
#include "rules/Types.h"

namespace quintavo {

// What the practice's values are computed for; the player sets them.
struct PracticeSettings {
    int MagicNumber = 3;  // 2..9
    Points Bet = 1;       // 1..20
    Points Jackpot = 0;   // the pool at the draw, 0 or more
    DrillMode Mode = DrillMode::Missed;
    int Line = 1;  // OneLine: the chart line drilled
    bool operator==(const PracticeSettings&) const = default;
};

// An answer, graded against the engine's best hold.
struct PracticeGrade {
    unsigned Held = 0;
    unsigned BestMask = 0;
    bool Right = false;     // the hold is worth as much as the best
    double Expected = 0;    // the hold's worth, points for the bet
    double BestExpected = 0;
    double Cost = 0;        // BestExpected - Expected; 0 when Right
    int Rank = 0;           // of the hold among the 32, 1 the best
    int ChartLine = 0;      // the line the hand follows, 0 when none applies
    unsigned ChartMask = 0; // the slots that line holds
    bool ChartRight = false;  // the line's hold is as good as the best
    bool operator==(const PracticeGrade&) const = default;
};

struct PracticeScore {
    int Hands = 0;  // answered
    int Right = 0;
    double TotalCost = 0;           // points for the bets they were played at
    std::vector<MissedLine> Missed;  // lines still missed, oldest first
    bool operator==(const PracticeScore&) const = default;
};

struct PracticeView {
    bool Preparing = false;  // the engine of the magic number is being made
    std::array<int, kSlots> Cards{};
    unsigned Held = 0;
    int Line = 0;           // the chart line of the hand (shown with the grade)
    bool Drilled = false;   // dealt for a missed line or the chosen one
    bool LineFound = true;  // OneLine: false when no hand of the line came up, a random one instead
    bool Answered = false;  // the player confirmed; the grade shows once the engine is ready
    std::optional<PracticeGrade> Grade;
    PracticeScore Score;
    PracticeSettings Settings;
    int ChartLines = 0;  // lines of the chart judged by
    bool operator==(const PracticeView&) const = default;
};

// The practice without its window: deals hands of its own from its own
// random source, so nothing of the game changes, and grades each answer
// with the exact odds. Figures come inline from a prepared engine; the
// engine is prepared away from the caller's thread.
class PracticeFlow final {
public:
    PracticeFlow(OddsEngine& engine, std::uint64_t seed, int magicNumber);
    ~PracticeFlow();
    PracticeFlow(const PracticeFlow&) = delete;
    PracticeFlow& operator=(const PracticeFlow&) = delete;

    // Deals the first hand (once) and asks for the engine.
    void Start();

    // The player's operations; each is refused where it means nothing
    // (a hold after the answer, Next before it).
    // A hand of the player's choosing in place of the one on screen: five
    // distinct cards 1..53; anything else is refused.
    void PlayHand(const odds::Hand& cards);
    void ToggleSlot(int slot);
    void Answer();
    void Next();

    // Each applies to the hand on screen when it is not yet answered; a new
    // magic number is a new chart and deals a new hand.
    void SetMagicNumber(int magicNumber);
    // The game's magic number, followed until the player sets one.
    void FollowGame(int magicNumber);
    void SetBet(Points bet);
    void SetJackpot(Points jackpot);
    void SetMode(DrillMode mode, int line = 1);

    const PracticeView& View() const { return view_; }
    const odds::Chart& Chart() const { return Drill().Chart(); }
    Signal<> Changed;

    static constexpr Points kMaxBet = 20;
    static constexpr Points kMaxJackpot = 1'000'000'000;

private:
    PracticeDrill& Drill();
    const PracticeDrill& Drill() const;
    void Deal();
    void Show(const DrillDeal& deal);
    void Prepare();
    void Prepared();
    void Grade();
    void Notify() { Changed.Emit(); }

    OddsEngine& engine_;
    std::uint64_t seed_;
    std::map<int, std::unique_ptr<PracticeDrill>> drills_;  // by magic number: each its chart and its misses
    PracticeView view_;
    bool started_ = false;
    bool magicSet_ = false;  // by the player
    std::shared_ptr<bool> alive_;
};

}  // namespace quintavo
