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

// ---- names
//
// A line's name is made of phrases, each an English template with at most
// one placeholder, rendered in order and joined as they stand (a phrase
// after the first brings its own ", " or " + "):
//   {n}      a number: "{n} to a flush" -> "4 to a flush"
//   {line}   a paytable line, by the Line* phrases: "Dealt {line}: hold all five"
//   {ranks}  high cards named by the Rank* phrases, joined by ListComma and
//            ListAnd: "{ranks}, suited" -> "King and queen, suited"
// The first letter of a name is made a capital. NameOf renders the English
// templates; a screen that shows lines in another language renders the same
// WordsOf through its own templates (for instance each English template
// through its translator), so nothing here needs to know of that. Every
// pattern has a name of its own: no two patterns render alike.
enum class Phrase : std::uint8_t {
    // Heads: what the hand has.
    DrawFive, JollyAlone, MagicAlone, JollyMagic, MagicIfAnyElseDrawFive, JollyMagicIfAny,
    DealtLine, DealtLineWithJolly, DealtStraightOrBetter, DealtStraightOrBetterWithJolly,
    PayingFrom, PayingAny,
    Pair, AnyPair, ThreeOfAKind, FourOfAKind, FiveOfAKind, TwoPairs,
    RanksAlone, RanksSuited, RanksUnsuited, OneHighCard, HighCardsSuited, HighCardsUnsuited,
    ToRoyalFlush, ToStraightFlush, ToFlush, ToStraight,
    // Details, each with its own leading ", ".
    OfHighRanks, OfLowRanks, OfMagicRank,
    WithJolly, OneWayToFill, WaysToFill,
    NeedingMagic, NeedingNoMagic, AllNeedingMagic, SomeNeedingMagic, NoneNeedingMagic,
    NoHighCard, OneHigh, Highs,
    // The magic rank's cards, each with its own leading " + " or " (".
    PlusMagic, PlusMagicIfAny,
    NoMagicHeld, OneMagicHeld, MagicHeld, NoMagicInHand, OneMagicHeldNoOther, MagicHeldNoOther,
    // Filling {line} and {ranks}.
    LineFiveOfAKind, LineRoyalFlush, LineStraightFlush, LineFourOfAKind, LineFullHouse, LineFlush,
    LineStraight, LineThreeOfAKind, LineTwoPairs, LineJacksOrBetter,
    RankTen, RankJack, RankQueen, RankKing, RankAce, ListComma, ListAnd,
};
inline constexpr int kPhrases = static_cast<int>(Phrase::ListAnd) + 1;

struct Words {
    Phrase phrase = Phrase::DrawFive;
    int n = 0;  // {n}; the line index 0..9 for {line}; for {ranks}, bit 0 ten .. bit 4 ace

    bool operator==(const Words&) const = default;
};

std::vector<Words> WordsOf(const Pattern& p);
// The English template of a phrase: "{n} to a straight flush".
const char* EnglishTemplate(Phrase phrase);
// Renders phrases through `templateOf` (the English ones when empty).
std::string Render(const std::vector<Words>& words, const std::function<std::string(Phrase)>& templateOf = {});

// "4 to a royal flush, with the jolly", "Two pairs + magic cards (1 magic card held)".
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
    // The chart's worst deal: the most that following it costs on any one
    // deal against its best hold, in expected payout per point bet.
    long double worstCost = 0;
    Mistake worst;                   // that deal (the first of them, when several cost as much)
    std::vector<Mistake> mistakes;   // costliest first
};

// No bound on what a chart may cost on one deal.
inline constexpr long double kNoLimit = 1e9L;

// A length of chart that the documents and the coach offer, from the
// beginner's 10 lines to 60, with the most it may cost on any one deal.
struct ChartTier {
    int lines = 60;                  // at most; fewer where nothing better is found to add
    long double worstLimit = kNoLimit;  // per point bet
};
// What a chart of so many lines may cost on one deal at most: 0.5 from 60
// lines, 1 from 20, 2 below (a chart that short cannot keep every deal
// within 1 without giving up far more on average).
long double WorstLimitFor(int lines);
// The tiers of a game, longest first: 60, 40, 20 and 10 lines; for Jacks or
// Better also 30 and 15, the lengths other trainers publish.
std::vector<ChartTier> TiersOf(const StrategyGame& game);
// "10 lines".
std::string TierName(int lines);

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
    const std::vector<Pattern>& CandidatePatterns() const;

    // An ordered chart of at most maxLines lines (2 or more), the last one
    // "draw five" when any deal needs it; every line takes some deal. The
    // search starts from the specific patterns ordered by value and by duels
    // (over the deals two patterns share, which holds more), and from loose
    // patterns; the best chart found is kept. `worstLimit` bounds what the
    // chart may cost on any one deal, per point bet: the search pays a
    // penalty far above any line's gain for each deal beyond it, so it keeps
    // within the bound wherever it finds a way (Measure tells whether it did).
    // Lines that no deal fits both stand in the order of their values.
    Chart Build(int maxLines, long double worstLimit = kNoLimit, const std::function<void(double)>& progress = {}) const;
    // A shorter chart cut from a longer one, reordered.
    Chart Shorten(const Chart& chart, int maxLines, long double worstLimit = kNoLimit,
                  const std::function<void(double)>& progress = {}) const;
    ChartMeasure Measure(const Chart& chart, int mistakes = 10) const;

    // A chart for each tier, longest first, in the order given: each the
    // better of a chart built to its length and the next longer one cut down
    // (better: within the tier's bound, then returning more). `progress`
    // hears the fraction of all tiers done.
    std::vector<Chart> BuildTiers(const std::vector<ChartTier>& tiers,
                                  const std::function<void(double)>& progress = {}) const;

    struct Data;

private:
    std::unique_ptr<Data> d_;
};

}  // namespace quintavo::odds
