// SPDX-License-Identifier: GPL-3.0-or-later
// Strategy charts: which line a hand matches, and the exact measure of a chart
// against a pass over every deal that knows nothing of the builder's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "odds/CardNotation.h"
#include "odds/CommittedCharts.h"
#include "odds/Strategy.h"

namespace quintavo::odds {
namespace {

Hand HandOf(const std::string& text) {
    std::istringstream in(text);
    Hand hand{};
    for (int& card : hand) {
        std::string word;
        in >> word;
        card = *ParseCard(word);
    }
    return hand;
}

Pattern Group(int cards, RankClass ranks) {
    Pattern p;
    p.shape = Shape::Group;
    p.cards = static_cast<std::int8_t>(cards);
    p.rankClass = ranks;
    return p;
}

Pattern Draw(Shape shape, int cards, int runs = 0) {
    Pattern p;
    p.shape = shape;
    p.cards = static_cast<std::int8_t>(cards);
    p.runs = static_cast<std::int8_t>(runs);
    return p;
}

// Magic number 7. The magic pair comes before a high pair on purpose.
const Chart& SmallChart() {
    static const Chart chart = [] {
        Pattern twoPairs;
        twoPairs.shape = Shape::TwoPairs;
        Pattern magicCards;
        magicCards.plusMagic = true;
        return Chart{Group(4, RankClass::Any),
                     twoPairs,
                     Group(2, RankClass::Magic),
                     Group(2, RankClass::High),
                     Draw(Shape::StraightFlushDraw, 4),
                     Draw(Shape::StraightDraw, 4, 2),
                     Draw(Shape::StraightDraw, 4, 1),
                     magicCards,
                     Pattern{}};
    }();
    return chart;
}

struct LineCase {
    const char* hand;
    int line;
    unsigned held;
    const char* name;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.hand; }

class ChartLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(ChartLines, TheFirstLineThatFitsNamesTheCards) {
    const LineCase& c = GetParam();
    const ChartAdvice advice = Follow(SmallChart(), HandOf(c.hand), 7);
    EXPECT_EQ(advice.number, c.line);
    EXPECT_EQ(advice.held, c.held);
    EXPECT_EQ(advice.name, c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Hands, ChartLines,
    ::testing::Values(
        LineCase{"9H 9D 9C 9S 2H", 1, 0b01111, "Four of a kind"},               // dealt four of a kind
        LineCase{"9H W 9C 2S 9D", 1, 0b10111, "Four of a kind"},                // three and the jolly
        LineCase{"7H KD 7C KS 3H", 2, 0b01111, "Two pairs"},
        LineCase{"7H KD 7C 4S 3H", 3, 0b00101, "Pair of the magic rank"},
        LineCase{"KH 7D KC 4S 3H", 4, 0b00101, "Pair of jacks or better"},      // one 7 is no magic pair
        LineCase{"2C W 5D QS 9H", 4, 0b01010, "Pair of jacks or better"},       // the jolly pairs the queen
        LineCase{"5H 6D 8C 9S KH", 7, 0b01111, "4 to a straight, 1 way to fill"},
        LineCase{"5H 6D KH 7C 8S", 6, 0b11011, "4 to a straight, 2 ways to fill"},
        LineCase{"AH 2D 3C 4S 9H", 7, 0b01111, "4 to a straight, 1 way to fill"},      // ace low: one run only
        LineCase{"JH QD KC AS 2H", 7, 0b01111, "4 to a straight, 1 way to fill"},      // ace high: one run only
        LineCase{"5S 6S 8S 9S 9H", 5, 0b01111, "4 to a straight flush"},        // the suited four, not 9H
        LineCase{"4H 5H 6H 9H W", 5, 0b10111, "4 to a straight flush"},         // more runs than 5-6-9-W
        LineCase{"7D 2C 4S 9H JC", 8, 0b00001, "Magic cards alone"},
        LineCase{"2D 3C 4S 9H JC", 9, 0b00000, "Nothing: draw five new cards"}),
    [](const ::testing::TestParamInfo<LineCase>& info) {
        std::string name = info.param.hand;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(Patterns, KeysNameEachPatternOnce) {
    for (const Pattern& p : SmallChart()) EXPECT_EQ(Pattern::FromKey(p.Key()), p);
    Pattern magic = Draw(Shape::FlushDraw, 3);
    magic.highs = 2;
    magic.jolly = true;
    magic.plusMagic = true;
    magic.magic = 1;
    EXPECT_EQ(Pattern::FromKey(magic.Key()), magic);
    EXPECT_EQ(NameOf(magic), "3 to a flush, with the jolly, 2 high cards + magic cards (1 magic card held)");
    EXPECT_NE(magic.Key(), Draw(Shape::FlushDraw, 3).Key());
}

// Straight draws count the runs of five ranks that a card of the magic rank
// would fill (magic number 7 here); a draw that holds one fits only lines
// that leave the count open.
TEST(Patterns, StraightDrawsCountTheWaysToFillAndThoseNeedingAMagicCard) {
    struct Case {
        const char* hand;
        int cards, runs, magicRuns;
        std::optional<unsigned> held;
        const char* name;
    };
    const Case cases[] = {
        {"4H 5D 6C 8S KH", 4, 1, 1, 0b01111u, "4 to a straight, 1 way to fill, needing a magic card"},
        {"4H 5D 6C 8S KH", 4, 1, 0, std::nullopt, "4 to a straight, 1 way to fill, needing no magic card"},
        {"3H 4D 5C 6S KH", 4, 2, 1, 0b01111u, "4 to a straight, 2 ways to fill, 1 needing a magic card"},
        {"2H 3D 4C 5S KH", 4, 2, 0, 0b01111u, "4 to a straight, 2 ways to fill, none needing a magic card"},
        {"9H 2D TC 8S JH", 4, 2, 1, 0b11101u, "4 to a straight, 2 ways to fill, 1 needing a magic card"},
        {"5H 6D 7C 8S KH", 4, 2, 0, std::nullopt, "4 to a straight, 2 ways to fill, none needing a magic card"},
        {"5H 6D 7C 8S KH", 4, 2, -1, 0b01111u, "4 to a straight, 2 ways to fill"},
        {"8H 9D TC 2S 3H", 3, 3, 2, 0b00111u, "3 to a straight, 3 ways to fill, 2 needing a magic card"},
        {"4H 5D 6C 2S W", 4, 3, 2, 0b10111u, "4 to a straight, 3 ways to fill, 2 needing a magic card"},
        {"4H 5D 6C 2S W", 4, 3, -1, 0b10111u, "4 to a straight, 3 ways to fill"},
        {"4H 5D 7C 2S W", 4, 2, -1, 0b10111u, "4 to a straight, 2 ways to fill"},
        {"5H 6D 8C 2S W", 4, 2, 2, 0b10111u, "4 to a straight, 2 ways to fill, all needing a magic card"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        Pattern p = Draw(Shape::StraightDraw, c.cards, c.runs);
        p.magicRuns = static_cast<std::int8_t>(c.magicRuns);
        EXPECT_EQ(Match(p, HandOf(c.hand), 7), c.held);
        EXPECT_EQ(NameOf(p), c.name);
        EXPECT_EQ(Pattern::FromKey(p.Key()), p);
    }
}

// A paying hand holds the cards that make its line, down to the line named:
// all five from a full house up, else the rank's cards with the jolly; the
// jolly beside high cards pairs the highest. Magic number 7.
TEST(Patterns, PayingHandsHoldTheCardsThatPay) {
    const auto paying = [](Line lowest) {
        Pattern p;
        p.shape = Shape::Paying;
        p.line = static_cast<std::int8_t>(Index(lowest));
        return p;
    };
    struct Case {
        const char* hand;
        Line lowest;
        std::optional<unsigned> held;
    };
    const Case cases[] = {
        {"9H 9D W 9S 2H", Line::FourOfAKind, 0b01111u},      // three and the jolly, not the kicker
        {"9H 9D 9C 9S W", Line::FourOfAKind, 0b11111u},      // five of a kind
        {"2H 4D 5C 6S W", Line::Straight, 0b11111u},         // the jolly fills the straight
        {"9H 9D W 3S 2H", Line::Straight, std::nullopt},     // three of a kind is below a straight
        {"9H 9D W 3S 2H", Line::ThreeOfAKind, 0b00111u},
        {"7H KD 7C KS 3H", Line::TwoPairs, 0b01111u},
        {"7H KD 7C KS 3H", Line::ThreeOfAKind, std::nullopt},
        {"2C W 5D QS KH", Line::JacksOrBetter, 0b10010u},     // the jolly pairs the king
        {"AC W 5D QS KH", Line::JacksOrBetter, 0b00011u},     // the ace above the king
        {"QC 3D 5D QS 8H", Line::JacksOrBetter, 0b01001u},
        {"TC 3D 5D TS 8H", Line::JacksOrBetter, std::nullopt},  // tens do not pay
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        const Pattern p = paying(c.lowest);
        EXPECT_EQ(Match(p, HandOf(c.hand), 7), c.held);
        EXPECT_EQ(Pattern::FromKey(p.Key()), p);
    }
    EXPECT_EQ(NameOf(paying(Line::TwoPairs)), "Dealt two pairs or better: hold the cards that pay");
    EXPECT_EQ(NameOf(paying(Line::JacksOrBetter)), "Any dealt paying hand: hold the cards that pay");
}

// "+ magic cards if any" holds the magic rank's cards beside the others, and
// applies without one as well, where "+ magic cards" does not.
TEST(Patterns, AnyMagicCardsAreHeldWhenThere) {
    Pattern pair = Group(2, RankClass::Any);
    pair.keepMagic = true;
    Pattern plus = Group(2, RankClass::Any);
    plus.plusMagic = true;
    Pattern alone;
    alone.keepMagic = true;
    EXPECT_EQ(Match(pair, HandOf("4H 4D 7C KS 2H"), 7), 0b00111u);
    EXPECT_EQ(Match(pair, HandOf("4H 4D 8C KS 2H"), 7), 0b00011u);
    EXPECT_EQ(Match(plus, HandOf("4H 4D 8C KS 2H"), 7), std::nullopt);
    EXPECT_EQ(Match(alone, HandOf("7H 4D 7C KS 2H"), 7), 0b00101u);
    EXPECT_EQ(Match(alone, HandOf("8H 4D 9C KS 2H"), 7), 0u);
    EXPECT_EQ(NameOf(pair), "Any pair + magic cards if any");
    EXPECT_EQ(NameOf(alone), "Magic cards if any, else draw five");
    EXPECT_EQ(Pattern::FromKey(pair.Key()), pair);
    EXPECT_NE(pair.Key(), plus.Key());
}

// A name is phrases rendered through templates: another language's templates
// (here a few German ones, the rest English) fill the same placeholders, so
// a screen can show a chart line in the player's language.
TEST(Patterns, NamesAreRenderedFromPhraseTemplates) {
    Pattern suited;
    suited.shape = Shape::HighCards;
    suited.ranks = 0b01100;  // king and queen
    suited.suited = true;
    Pattern fullHouse;
    fullHouse.shape = Shape::MadeHand;
    fullHouse.line = static_cast<std::int8_t>(Index(Line::FullHouse));
    fullHouse.magic = 2;
    Pattern draw = Draw(Shape::StraightFlushDraw, 3, 3);
    draw.magicRuns = 2;
    draw.plusMagic = true;
    EXPECT_EQ(WordsOf(suited), (std::vector<Words>{{Phrase::RanksSuited, 0b01100}}));
    EXPECT_EQ(WordsOf(fullHouse), (std::vector<Words>{{Phrase::DealtLine, Index(Line::FullHouse)}, {Phrase::MagicHeld, 2}}));

    const auto german = [](Phrase p) -> std::string {
        switch (p) {
            case Phrase::RanksSuited: return "{ranks} in einer Farbe";
            case Phrase::RankKing: return "König";
            case Phrase::RankQueen: return "Dame";
            case Phrase::ListAnd: return " und ";
            case Phrase::DealtLine: return "{line} ausgeteilt: alle fünf halten";
            case Phrase::LineFullHouse: return "Full House";
            case Phrase::MagicHeld: return " ({n} Zauberkarten gehalten)";
            case Phrase::ToStraightFlush: return "{n} zum Straight Flush";
            default: return EnglishTemplate(p);
        }
    };
    EXPECT_EQ(Render(WordsOf(suited), german), "König und Dame in einer Farbe");
    EXPECT_EQ(Render(WordsOf(fullHouse), german), "Full House ausgeteilt: alle fünf halten (2 Zauberkarten gehalten)");
    EXPECT_EQ(Render(WordsOf(draw), german), "3 zum Straight Flush, 3 ways to fill, 2 needing a magic card + magic cards");
    // The English templates make the names, a capital first.
    EXPECT_EQ(NameOf(suited), "King and queen, suited");
    EXPECT_EQ(NameOf(fullHouse), "Dealt full house: hold all five (2 magic cards held)");
    suited.ranks = 0b11110;
    suited.suited = false;
    EXPECT_EQ(NameOf(suited), "Ace, king, queen and jack, unsuited");
    suited.ranks = 0b00010;
    EXPECT_EQ(NameOf(suited), "Jack alone");
    for (int i = 0; i < kPhrases; ++i) EXPECT_NE(std::string(EnglishTemplate(static_cast<Phrase>(i))), "") << i;
}

// Counted high cards name no ranks: the highest jacks to aces, suited or not;
// a ten never counts, and three suited ones are a royal draw instead.
TEST(Patterns, CountedHighCardsHoldTheHighestOfAnyRanks) {
    Pattern one;
    one.shape = Shape::HighCards;
    one.cards = 1;
    Pattern suited = one;
    suited.cards = 2;
    suited.suited = true;
    Pattern unsuited = suited;
    unsuited.suited = false;
    Pattern three = unsuited;
    three.cards = 3;
    struct Case {
        const char* hand;
        const Pattern& pattern;
        std::optional<unsigned> held;
    };
    const Case cases[] = {
        {"2C 5D JS KD 8H", one, 0b01000u},       // the king, not the jack
        {"2C 5D JS KD 8H", unsuited, 0b01100u},
        {"2C 5D JS KD 8H", suited, std::nullopt},
        {"QH 5D JS KH 8H", suited, 0b01001u},    // KQ of hearts before KJ unsuited
        {"QH 5D JS KH 8H", unsuited, 0b01100u},  // KQ are suited: K and J
        {"TH 9D 2S 3C 8H", one, std::nullopt},   // a ten is no high card
        {"QH JH KH 2C 3D", three, std::nullopt}, // three suited: a royal draw
        {"QH JD KH 2C 3D", three, 0b00111u},
    };
    for (const Case& c : cases) EXPECT_EQ(Match(c.pattern, HandOf(c.hand), 0), c.held) << c.hand << " " << NameOf(c.pattern);
    EXPECT_EQ(NameOf(one), "1 high card");
    EXPECT_EQ(NameOf(suited), "2 high cards, suited");
    EXPECT_EQ(NameOf(three), "3 high cards, unsuited");
    EXPECT_EQ(Pattern::FromKey(suited.Key()), suited);
    EXPECT_NE(suited.Key(), unsuited.Key());
}

// The return of following a chart, by a direct pass: every suit class, the
// hold the chart names, its exact value from the engine; and the most it
// costs on one deal against the best hold.
struct Direct {
    long double returnPercent = 0;
    long double worstCost = 0;
};
Direct DirectPass(const StrategyGame& game, const std::function<unsigned(const Hand&)>& hold) {
    const auto categories = std::make_shared<const HandCategories>(game.deck);
    const Analyzer analyzer(categories, game.pays, game.magicNumber);
    long double sum = 0, weight = 0;
    Direct out;
    for (const WeightedDeal& deal : Deals(*categories)) {
        const HandOdds odds = analyzer.Analyze(deal.hand);
        const HoldOdds& h = odds.holds[hold(deal.hand)];
        const long double value = static_cast<long double>(h.payoutSum) / static_cast<long double>(h.draws);
        sum += static_cast<long double>(deal.weight) * value;
        weight += static_cast<long double>(deal.weight);
        const HoldOdds& best = odds.holds[odds.best];
        out.worstCost = std::max(out.worstCost, static_cast<long double>(best.payoutSum) / static_cast<long double>(best.draws) - value);
    }
    out.returnPercent = 100 * sum / weight;
    return out;
}

long double DirectReturn(const StrategyGame& game, const std::function<unsigned(const Hand&)>& hold) {
    return DirectPass(game, hold).returnPercent;
}

const StrategyBuilder& JacksOrBetter() {
    static const StrategyBuilder builder(NineSixJacksOrBetter());
    return builder;
}

// A plain player: two pairs, a high pair, any pair, four to a flush, else
// draw five. Written from the cards, not from the pattern language.
unsigned PlainHold(const Hand& hand) {
    int count[13]{}, suits[4]{};
    for (const int c : hand) ++count[(c - 1) % 13], ++suits[(c - 1) / 13];
    const auto cardsWhere = [&](auto keep) {
        unsigned m = 0;
        for (int i = 0; i < kSlots; ++i)
            if (keep(hand[i])) m |= 1u << i;
        return m;
    };
    int pairs = 0, highPair = -1, anyPair = -1;
    for (int r = 0; r < 13; ++r)
        if (count[r] == 2) {
            ++pairs;
            if (r == 0 || r >= 10) highPair = r;
            anyPair = std::max(anyPair, r == 0 ? 13 : r);  // the higher pair; the ace above the king
        }
    if (pairs == 2) return cardsWhere([&](int c) { return count[(c - 1) % 13] == 2; });
    if (highPair >= 0) return cardsWhere([&](int c) { return (c - 1) % 13 == highPair; });
    if (anyPair >= 0) return cardsWhere([&](int c) { return (c - 1) % 13 == anyPair % 13; });
    for (int s = 0; s < 4; ++s)
        if (suits[s] == 4) return cardsWhere([&](int c) { return (c - 1) / 13 == s; });
    return 0;
}

TEST(ChartMeasure, ASmallChartReturnsWhatADirectPassWithAPlainPlayerGives) {
    Pattern twoPairs;
    twoPairs.shape = Shape::TwoPairs;
    const Chart chart{twoPairs, Group(2, RankClass::High), Group(2, RankClass::Any), Draw(Shape::FlushDraw, 4),
                      Pattern{}};
    const StrategyBuilder& builder = JacksOrBetter();
    const ChartMeasure m = builder.Measure(chart);
    const long double direct = DirectReturn(NineSixJacksOrBetter(), [&](const Hand& hand) {
        const unsigned plain = PlainHold(hand);
        EXPECT_EQ(Follow(chart, hand, 0).held, plain);
        return plain;
    });
    EXPECT_NEAR(static_cast<double>(m.returnPercent), static_cast<double>(direct), 1e-9);
    EXPECT_NEAR(static_cast<double>(m.perfectPercent), 99.5439, 0.0001);
    EXPECT_GT(m.ErrorPercent(), 1.0L);  // a crude chart
    // Lines take shares of the deals that add up to every deal.
    long double shares = 0;
    for (const ChartLine& line : m.lines) shares += line.share;
    EXPECT_NEAR(static_cast<double>(shares), 1.0, 1e-12);
    ASSERT_FALSE(m.mistakes.empty());
    EXPECT_GE(m.mistakes.front().bestValue - m.mistakes.front().heldValue,
              m.mistakes.back().bestValue - m.mistakes.back().heldValue);
}

void ExpectEveryLineUsed(const ChartMeasure& m) {
    for (std::size_t i = 0; i < m.lines.size(); ++i)
        EXPECT_GT(m.lines[i].share, 0.0L) << "line " << i + 1 << " " << m.lines[i].name << " takes no deal";
}

TEST(ChartBuilder, NineSixJacksOrBetterComesWithinTwoHundredthsOfAPercent) {
    const StrategyBuilder& builder = JacksOrBetter();
    const Chart chart = builder.Build(60);
    ASSERT_LE(chart.size(), 60u);
    const ChartMeasure m = builder.Measure(chart);
    std::printf("9/6 Jacks or Better: %zu lines return %.6Lf %% against %.6Lf %%\n", chart.size(), m.returnPercent,
                m.perfectPercent);
    EXPECT_NEAR(static_cast<double>(m.perfectPercent), 99.5439, 0.0001);
    EXPECT_LT(m.ErrorPercent(), 0.02L);
    EXPECT_GE(m.ErrorPercent(), 0.0L);
    ExpectEveryLineUsed(m);

    const Chart shortChart = builder.Shorten(chart, 12);
    ASSERT_LE(shortChart.size(), 12u);
    const ChartMeasure s = builder.Measure(shortChart);
    EXPECT_GT(s.ErrorPercent(), m.ErrorPercent());
    ExpectEveryLineUsed(s);
}

// A chart of 10 lines for Jacks or Better, free, loses badly on some deal
// (over 13 points per point bet); bounded, it keeps every deal within the
// bound and pays for it in its average.
TEST(ChartBuilder, ABoundOnTheWorstDealHoldsAtACostInTheAverage) {
    const StrategyBuilder& builder = JacksOrBetter();
    const ChartMeasure free = builder.Measure(builder.Build(10));
    const ChartMeasure bounded = builder.Measure(builder.Build(10, 2.5L));
    EXPECT_GT(free.worstCost, 10.0L) << free.worst.line;
    EXPECT_LE(bounded.worstCost, 2.5L) << bounded.worst.line;
    EXPECT_GE(bounded.ErrorPercent(), free.ErrorPercent());
    ExpectEveryLineUsed(bounded);
    EXPECT_THROW(builder.Build(10, -1.0L), std::invalid_argument);
}

std::string Document(int magicNumber) {
    const std::string path = QUINTAVO_SOURCE_DIR "/docs/strategy/magic-" + std::to_string(magicNumber) + ".md";
    std::ifstream doc(path);
    EXPECT_TRUE(doc) << path << " is missing";
    std::stringstream text;
    text << doc.rdbuf();
    return text.str();
}

// The names in the table of the document's chart of `lines` lines, in order.
std::vector<std::string> DocumentLines(const std::string& doc, int lines) {
    std::vector<std::string> names;
    const std::string heading = "## The chart of " + std::to_string(lines) + " lines\n";
    const std::size_t from = doc.find(heading);
    if (from == std::string::npos) return names;
    const std::size_t to = doc.find("\n## ", from + heading.size());
    std::istringstream in(doc.substr(from, to == std::string::npos ? std::string::npos : to - from));
    const std::regex row(R"(^\| ([0-9]+) \| (.*) \| [0-9.]+ \| [0-9.]+ \|$)");
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_match(line, m, row)) names.push_back(m[2]);
    return names;
}

// The compiled-in charts are the documents' charts, tier by tier, line by
// line (the document tests check both against the builder), and the game
// can follow them.
TEST(CommittedCharts, AreTheDocumentsChartsInEveryTierAndAdviseEveryHand) {
    const std::vector<int> tiers(CommittedTiers().begin(), CommittedTiers().end());
    EXPECT_EQ(tiers, (std::vector<int>{60, 40, 20, 10}));
    EXPECT_EQ(TierName(10), "10 lines");
    EXPECT_EQ(CommittedChart(1), nullptr);
    EXPECT_EQ(CommittedChart(10), nullptr);
    EXPECT_EQ(CommittedChart(7, 30), nullptr);
    EXPECT_EQ(CommittedChart(7, 0), nullptr);
    for (int n = 2; n <= 9; ++n) {
        SCOPED_TRACE("magic number " + std::to_string(n));
        EXPECT_EQ(CommittedChart(n), CommittedChart(n, 60));
        std::vector<int> gameTiers;
        for (const ChartTier& t : TiersOf(MagicGame(n))) gameTiers.push_back(t.lines);
        EXPECT_EQ(gameTiers, tiers) << "the documents make the tiers the game offers";
        const std::string doc = Document(n);
        for (const int lines : tiers) {
            SCOPED_TRACE(TierName(lines));
            const Chart* chart = CommittedChart(n, lines);
            ASSERT_NE(chart, nullptr);
            ASSERT_LE(chart->size(), static_cast<std::size_t>(lines));
            ASSERT_GE(chart->size(), 2u);
            std::vector<std::string> names;
            for (const Pattern& p : *chart) names.push_back(NameOf(p));
            EXPECT_EQ(names, DocumentLines(doc, lines));
            // A dealt royal flush is held whole; a line the hand fits names its cards.
            for (const char* text : {"AH KH QH JH TH", "W 2C 5D 9H KS", "3C 4D 8H 9S JC"}) {
                const Hand hand = HandOf(text);
                const ChartAdvice advice = Follow(*chart, hand, n);
                ASSERT_GT(advice.number, 0) << text;
                EXPECT_EQ(advice.name, names[advice.number - 1]) << text;
                EXPECT_EQ(std::optional<unsigned>(advice.held), Match((*chart)[advice.number - 1], hand, n)) << text;
                if (text[0] == 'A') {
                    EXPECT_EQ(advice.held, 0b11111u);
                }
            }
        }
    }
}

// The committed chart of magic number 7, followed hand by hand through the
// one-hand matcher over every deal, returns what the builder's measure and
// the document state.
TEST(ChartBuilder, TheCommittedChartOfOneMagicNumberHoldsUpToADirectPass) {
    const StrategyGame game = MagicGame(7);
    const StrategyBuilder builder(game);
    const std::string all = Document(7);
    for (const int lines : {60, 10}) {
        SCOPED_TRACE(TierName(lines));
        const Chart& chart = *CommittedChart(7, lines);
        const ChartMeasure m = builder.Measure(chart);
        ExpectEveryLineUsed(m);
        const Direct direct = DirectPass(game, [&](const Hand& hand) {
            const ChartAdvice advice = Follow(chart, hand, 7);
            EXPECT_GT(advice.number, 0);
            return advice.held;
        });
        EXPECT_NEAR(static_cast<double>(m.returnPercent), static_cast<double>(direct.returnPercent), 1e-9);
        EXPECT_NEAR(static_cast<double>(m.worstCost), static_cast<double>(direct.worstCost), 1e-9);
        EXPECT_NEAR(static_cast<double>(m.worst.bestValue - m.worst.heldValue), static_cast<double>(m.worstCost), 1e-12);
        ASSERT_FALSE(m.mistakes.empty());
        EXPECT_EQ(m.mistakes.front().hand, m.worst.hand);
        EXPECT_NEAR(static_cast<double>(m.perfectPercent),
                    static_cast<double>(Analyzer(GameDeck(), GamePays(), 7).WholeGame().withBonus.returnPercent), 1e-9);

        // The document states this chart's return and worst deal.
        const std::size_t at = all.find("## The chart of " + TierName(lines) + "\n");
        ASSERT_NE(at, std::string::npos);
        std::smatch stated;
        const std::string section = all.substr(at);
        ASSERT_TRUE(std::regex_search(section, stated,
                                      std::regex(R"(Following this chart returns \*\*([0-9.]+) %\*\*.*worst deal costs \*\*([0-9.]+)\*\*)")));
        EXPECT_NEAR(std::stod(stated[1]), static_cast<double>(direct.returnPercent), 1e-6);
        EXPECT_NEAR(std::stod(stated[2]), static_cast<double>(direct.worstCost), 1e-4);
    }

    // No two patterns the builder may choose share a name.
    std::set<std::string> names;
    for (const Pattern& p : builder.CandidatePatterns()) EXPECT_TRUE(names.insert(NameOf(p)).second) << NameOf(p);
    EXPECT_EQ(static_cast<int>(names.size()), builder.Candidates());
}

}  // namespace
}  // namespace quintavo::odds
