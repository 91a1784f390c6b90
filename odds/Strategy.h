// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "odds/Odds.h"

// Strategy charts: ordered lines of hand patterns a person can learn ("4 to a
// royal flush", "a pair of jacks or better"); the player holds the cards of
// the first line the dealt hand matches. Built from the exact value of every
// hold of every deal, and measured exactly against perfect play.
namespace quintavo::odds {

// What a line looks for among the dealt cards.
enum class Shape : std::uint8_t {
    Nothing,            // no card, or the jolly alone
    MadeHand,           // the deal already makes a line kept whole: straight, flush, full house and up
    Group,              // every card of one rank in the hand: a pair, three or four of them
    TwoPairs,           // two such pairs
    HighCards,          // a named set of high cards, a ten only with one of them, suited; or any `cards` jacks to aces
    RoyalDraw,          // 3 or 4 to a royal flush
    StraightFlushDraw,  // 3 or 4 to a straight flush
    FlushDraw,          // 3 or 4 cards of one suit, every card of that suit in the hand
    StraightDraw,       // 3 or 4 to a straight
    Paying,             // the cards that make the dealt hand's paying line, that line or a better one
};

// Ranks of a Group: jacks to aces, the magic rank, any other (two to ten),
// or any rank at all.
enum class RankClass : std::uint8_t { High, Magic, Low, Any };

// One line of a chart. Draws and groups count the jolly among their cards
// when it is held: "4 to a flush" may be three hearts and the jolly, unless
// the line asks for the jolly ("with the jolly"). A hand may fit a line with
// several sets of cards; the line then holds the set whose cards rank highest
// (compared from the top card down, the jolly above the ace, the ace above
// the king), and of sets that rank alike the one in the earlier slots.
struct Pattern {
    Shape shape = Shape::Nothing;
    std::int8_t line = -1;       // MadeHand: Index(Line) of the dealt hand; -1 any of them. Paying: the
                                 // lowest line it takes
    std::int8_t cards = 0;       // draws and groups: cards held, the jolly included; HighCards with no ranks: how many
    RankClass rankClass = RankClass::Any;  // Group
    std::int8_t runs = 0;        // straight draws: runs of five ranks that hold every held rank; 0 any
    std::int8_t highs = -1;      // draws: jacks, queens, kings and aces held; -1 any
    std::int8_t magicRuns = -1;  // straight draws holding no magic card, with runs: of those runs, the ones
                                 // with the magic rank (its card doubles the straight); -1 any
    std::uint8_t ranks = 0;      // HighCards: bit 0 ten, 1 jack, 2 queen, 3 king, 4 ace; 0 any, `cards` of them
    bool suited = false;         // HighCards: all of one suit
    bool jolly = false;          // the jolly must be held; HighCards and Nothing: held, else not
    bool plusMagic = false;      // the other cards of the magic rank are held too; needs one
    bool keepMagic = false;      // the same, if the hand has any
    std::int8_t magic = -1;      // cards of the magic rank in the whole hold; -1 any
    bool allMagic = false;       // with magic: and no card of the magic rank is thrown

    bool operator==(const Pattern&) const = default;
    std::uint64_t Key() const;  // a packed form, unique per pattern
    static Pattern FromKey(std::uint64_t key);
};

// "4 to a royal flush with the jolly", "Pair of jacks or better + magic cards".
std::string NameOf(const Pattern& p);

// The slots the line holds (bit i: slot i + 1), or nothing when it does not
// apply. magicNumber 2..9, or 0 when the game has no magic rank.
std::optional<unsigned> Match(const Pattern& p, const Hand& hand, int magicNumber);

using Chart = std::vector<Pattern>;

// What a chart says about one dealt hand: the first line that applies.
struct ChartAdvice {
    int number = 0;  // 1-based line number; 0 when no line applies (a chart without its last line)
    std::string name;
    unsigned held = 0;
};
ChartAdvice Follow(const Chart& chart, const Hand& hand, int magicNumber);

// A deck, a paytable and a bonus rule to build charts for.
struct StrategyGame {
    std::string name;
    std::vector<int> deck;
    Pays pays{};
    int magicNumber = 0;  // 0: no bonus
};
StrategyGame MagicGame(int magicNumber);  // the game's own deck and pays
StrategyGame NineSixJacksOrBetter();      // 52 cards, 800/50/25/9/6/4/3/2/1, no bonus

struct ChartLine {
    Pattern pattern;
    std::string name;
    long double share = 0;  // of all deals, those the line takes
    long double value = 0;  // mean expected payout of its hold over those deals, per point bet
};

// A deal where following the chart costs most against the best hold.
struct Mistake {
    Hand hand{};              // ascending cards, one deal standing for its suit class
    long double share = 0;    // of all deals, those of this class
    int line = 0;             // 1-based line that took it
    unsigned held = 0;
    long double heldValue = 0;
    unsigned best = 0;
    long double bestValue = 0;
};

struct ChartMeasure {
    std::vector<ChartLine> lines;
    long double returnPercent = 0;   // of the bet, following the chart over every deal; jackpot not counted
    long double perfectPercent = 0;  // the same for perfect play
    long double ErrorPercent() const { return perfectPercent - returnPercent; }
    std::vector<Mistake> mistakes;   // costliest first
};

// The exact value of all 32 holds of every deal, with the chart lines each
// deal fits, made once; charts are then built and measured from that.
class StrategyBuilder {
public:
    // `progress`, when given, is told the fraction done, 0..1.
    explicit StrategyBuilder(const StrategyGame& game, const std::function<void(double)>& progress = {});
    ~StrategyBuilder();
    StrategyBuilder(StrategyBuilder&&) noexcept;
    StrategyBuilder& operator=(StrategyBuilder&&) noexcept;

    const StrategyGame& Game() const;
    std::int64_t DealCount() const;  // suit classes
    int Candidates() const;          // patterns that apply to at least one deal

    // An ordered chart of at most maxLines lines (2 or more), the last one
    // "draw five" when any deal needs it; every line takes some deal. The
    // search starts from the specific patterns ordered by value and by duels
    // (over the deals two patterns share, which holds more), and from loose
    // patterns; the best chart found is kept.
    Chart Build(int maxLines, const std::function<void(double)>& progress = {}) const;
    // A shorter chart cut from a longer one, reordered.
    Chart Shorten(const Chart& chart, int maxLines, const std::function<void(double)>& progress = {}) const;
    ChartMeasure Measure(const Chart& chart, int mistakes = 10) const;

    struct Data;

private:
    std::unique_ptr<Data> d_;
};

}  // namespace quintavo::odds
