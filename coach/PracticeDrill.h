// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "odds/Strategy.h"

// Which hands the practice deals: plain random ones, or more often the chart
// lines the player got wrong, or one chosen line. No Qt, no engine: the
// chart alone says which line a hand follows.
namespace quintavo {

enum class DrillMode { Random, Missed, OneLine };

// A chart line the player got wrong, and the line their hold followed
// instead, when it followed one: the pair of lines they confuse.
struct MissedLine {
    int line = 0;   // 1-based line of the chart
    int rival = 0;  // the line whose hold the player chose; 0 when none
    int rightInARow = 0;
    int dueAt = 0;  // the hand by which it comes back at the latest

    bool operator==(const MissedLine&) const = default;
};

// A hand to play, with the line it follows and why it was dealt.
struct DrillDeal {
    odds::Hand cards{};
    int line = 0;          // the chart line the hand follows; 0 when none applies
    bool drilled = false;  // dealt for a missed line or the chosen one
    bool found = true;     // a drill's line was found; false: a random hand instead
};

class PracticeDrill {
public:
    // A missed line comes back within this many hands, and is dropped once
    // answered right this many times in a row.
    static constexpr int kReturnWithin = 4;
    static constexpr int kRightToClear = 3;
    // Of the hands not due, the share dealt from the missed lines.
    static constexpr double kMissedShare = 0.4;
    // Random hands tried in search of one line before giving up on it for
    // this deal; every hand tried is kept for its own line, so rare lines
    // fill in as the practice goes.
    static constexpr int kSearchBudget = 4000;
    static constexpr std::size_t kKeptPerLine = 12;

    // chart: the chart hands are judged by, for magic number 2..9 (0: none).
    PracticeDrill(const odds::Chart& chart, int magicNumber, std::uint64_t seed);

    const odds::Chart& Chart() const { return chart_; }
    int MagicNumber() const { return magicNumber_; }

    // The next hand: in Missed mode a due line first, else now and then a
    // missed line, else a random hand; in OneLine mode a hand of `line`.
    DrillDeal Next(DrillMode mode, int line = 0);

    // The hand just dealt was answered with `held`, right or not.
    void Record(const odds::Hand& hand, unsigned held, bool right);

    // The lines still missed, the oldest first.
    const std::vector<MissedLine>& Missed() const { return missed_; }
    int HandsDealt() const { return dealt_; }

    // The line a hand follows (1-based), 0 when none applies.
    int LineOf(const odds::Hand& hand) const;
    // The first line whose hold is `held` for this hand, 0 when none.
    int LineHolding(const odds::Hand& hand, unsigned held) const;

private:
    odds::Hand RandomHand();
    // A hand of `line` that also fits `rival` (when not 0), searched within the budget.
    std::optional<odds::Hand> HandOf(int line, int rival);
    bool Fits(const odds::Hand& hand, int rival) const;
    DrillDeal Dealt(const odds::Hand& hand, bool drilled, bool found = true);

    odds::Chart chart_;
    int magicNumber_ = 0;
    std::mt19937_64 random_;
    std::vector<MissedLine> missed_;
    std::map<int, std::vector<odds::Hand>> kept_;  // hands seen, by line
    int dealt_ = 0;
};

}  // namespace quintavo
