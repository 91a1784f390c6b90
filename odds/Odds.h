// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <memory>
#include <optional>
#include <vector>

#include "rules/Paytable.h"
#include "rules/TableState.h"
#include "rules/Types.h"

// Exact odds of the draw: every hold of a dealt hand and the return of
// perfect play over every deal. Nothing here samples; every figure is a count
// over all possible draws, by the game's own evaluation and magic bonus.
namespace quintavo::odds {

// Pay of each line for a bet of one point, indexed by Index(Line).
using Pays = std::array<Points, kLineCount>;
// The game's own: its payout column at a bet of 1 (1100, 500, 100 ... 1).
constexpr Pays GamePays() { return kBaseColumn; }

std::vector<int> GameDeck();    // card numbers 1..53
std::vector<int> FrenchDeck();  // 1..52, no jolly

inline constexpr int kHolds = 32;  // subsets of five slots
using Hand = std::array<int, kSlots>;  // card numbers in slot order

// The line every five-card hand of a deck ends on, by EncodeHand, CountLetters,
// MarkLines and KeepTopLine, and for every set of four cards the lines of the
// hands that add a fifth. Independent of pays and magic number, so one table
// serves every analyser of the same deck. Read-only once made: safe to share
// between threads.
class HandCategories {
public:
    // A deck of 10 to 53 distinct card numbers from 1..53, in any order.
    // Throws std::invalid_argument otherwise.
    explicit HandCategories(std::vector<int> deck);

    const std::vector<int>& Deck() const { return deck_; }  // ascending
    int Size() const { return static_cast<int>(deck_.size()); }
    std::int64_t HandCount() const;
    // Position of a card in Deck(), or -1.
    int PositionOf(int card) const;
    // Line index 0..9 of the hand with colex index i, or kLineCount for none;
    // bit 4 set when the hand holds the jolly.
    std::uint8_t Code(std::int64_t i) const { return codes_[static_cast<std::size_t>(i)]; }

    // The hands made of a set of four cards and one more card of the deck.
    struct AroundFour {
        std::array<std::uint8_t, kLineCount> count{};  // how many end on each line
        std::uint8_t fourWithJolly = 0;                // of the Four of a Kind, those holding the jolly
    };
    // For the four-card set with colex index i.
    const AroundFour& Around(std::int64_t i) const { return around_[static_cast<std::size_t>(i)]; }

    std::size_t MemoryBytes() const;

    static constexpr std::uint8_t kLineMask = 0x0F;
    static constexpr std::uint8_t kJollyBit = 0x10;

    // One deal of each suit class (or every deal), as WholeGame counts them:
    // made on first need and kept, since every magic number counts the same.
    struct DealList;
    const DealList& Deals(bool suitClasses) const;

private:
    friend class Analyzer;  // reads the codes in place
    std::shared_ptr<struct DealCache> dealCache_;
    std::vector<int> deck_;
    std::array<int, 55> position_{};
    std::vector<std::uint8_t> codes_;
    std::vector<AroundFour> around_;
};

// What a hold is played for. The jackpot, when counted, is the pool as it
// stands at the draw; it is paid as the game pays it when the final hand's
// top line is Four of a Kind: the pool plus 100 if the jolly arrived in the
// draw (its reveal feeds the pool before the hand is evaluated), and 1 point
// when that pool is empty (a pay-out begun on an empty jackpot pays one).
struct Stake {
    Points bet = 1;                 // 1 .. 1 000 000
    std::optional<Points> jackpot;  // 0 .. 1 000 000 000; empty: not counted
};

struct HoldOdds {
    unsigned held = 0;             // bit i set: slot i is kept
    std::int64_t draws = 0;        // equally likely draws for this hold
    std::array<std::int64_t, kLineCount> lineDraws{};  // draws ending on each line
    Points payoutSum = 0;          // payout in points summed over all draws

    int HeldCount() const;
    double Expected() const { return static_cast<double>(payoutSum) / static_cast<double>(draws); }
    double Probability(Line line) const {
        return static_cast<double>(lineDraws[Index(line)]) / static_cast<double>(draws);
    }
};

// Order of holds, best first: the higher exact expectation; on a tie, the
// hold that keeps more cards (changes fewer); then the lower mask (slot 1 is
// bit 0). The same hand always gets the same best hold.
bool BetterHold(const HoldOdds& a, const HoldOdds& b);
// The expectations of two holds compared exactly: -1, 0 or 1.
int CompareExpected(const HoldOdds& a, const HoldOdds& b);

struct HandOdds {
    std::array<HoldOdds, kHolds> holds;  // indexed by the held mask
    unsigned best = 0;
    std::vector<unsigned> Ranked() const;  // all 32 masks, best first
};

struct LineTable {
    long double returnPercent = 0;  // of the bet
    std::array<long double, kLineCount> probability{};    // of ending on each line
    std::array<long double, kLineCount> returnPercentOf{};  // each line's part of returnPercent
};

struct GameReturn {
    int magicNumber = 0;
    LineTable withBonus;     // perfect play for the game with the magic bonus
    LineTable withoutBonus;  // perfect play for the same game without it
    std::int64_t deals = 0;    // C(deck, 5)
    std::int64_t classes = 0;  // deals actually analysed (suit classes or every deal)
};

enum class Enumeration { SuitClasses, EveryDeal };

// The deals that WholeGame counts: one of each suit class (or every deal),
// its cards ascending, with the number of deals it stands for. The weights
// add up to C(deck, 5).
struct WeightedDeal {
    Hand hand;
    std::int64_t weight = 1;
};
std::vector<WeightedDeal> Deals(const HandCategories& categories, Enumeration how = Enumeration::SuitClasses);

// Tallies, for every set of up to three cards of the deck, the final hands
// that contain it, by line and pay; sets of four and five come from the
// categories. A hold's odds then follow by inclusion and exclusion over the
// cards it discards. Read-only once made.
class Analyzer {
public:
    // magicNumber 2..9, or 0 for no bonus. Pays must be 0 or more.
    // Throws std::invalid_argument on bad input, std::overflow_error when the
    // pays are too large for the tallies.
    Analyzer(std::shared_ptr<const HandCategories> categories, const Pays& pays, int magicNumber);
    Analyzer(std::vector<int> deck, const Pays& pays, int magicNumber);
    ~Analyzer();
    Analyzer(Analyzer&&) noexcept;
    Analyzer& operator=(Analyzer&&) noexcept;

    const HandCategories& Categories() const;
    int MagicNumber() const;
    const Pays& LinePays() const;

    // Five distinct cards of the deck in slot order; throws std::invalid_argument otherwise.
    HandOdds Analyze(const Hand& hand, const Stake& stake = {}) const;
    unsigned BestHold(const Hand& hand, const Stake& stake = {}) const;

    // Perfect play over every deal, for a bet of one point, jackpot not counted.
    // SuitClasses needs a deck that holds every suit of each rank it holds,
    // and falls back to EveryDeal otherwise.
    GameReturn WholeGame(Enumeration how = Enumeration::SuitClasses) const;

    std::size_t MemoryBytes() const;  // tallies, without the shared categories

    struct Tables;

private:
    std::shared_ptr<const HandCategories> categories_;
    std::unique_ptr<Tables> t_;
};

// The whole game for every magic number 2..9 of one deck, on up to `threads`
// threads (0: as many as the machine has). `progress`, when given, is called
// after each number with the count done, from whichever thread finished it.
std::vector<GameReturn> AllMagicNumbers(const std::vector<int>& deck, const Pays& pays, unsigned threads = 0,
                                        const std::function<void(int done)>& progress = {});

}  // namespace quintavo::odds
