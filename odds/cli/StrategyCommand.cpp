// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/cli/StrategyCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "odds/CardNotation.h"
#include "odds/CommittedCharts.h"
#include "odds/Strategy.h"
#include "odds/cli/Args.h"
#include "odds/cli/FileReplacement.h"
#include "odds/cli/Output.h"

namespace quintavo::odds::cli {

// QUINTAVO_DOC_DIR must expand to a string literal, which is joined to the two raw literals around
// it at compile time.
const char* const kStrategyHelp =
    R"help(  quintavo-odds strategy (--magic N | --game jacks-or-better-9-6) [--lines L] [--json | --markdown [--keys F] [--measure D]]
      A strategy chart: numbered lines of hand patterns; hold the cards of
      the first line the dealt hand matches. Built from the exact value of
      every hold of every deal, then measured exactly: the return of a
      player who follows the chart, perfect play's return, the error between
      them in percent of the bet (the jackpot is not counted), the worst
      deal (the most the chart costs on any one deal, per point bet) and the
      deals where it costs most. A chart keeps its worst deal within 0.5
      from 60 lines, 1 from 20 lines and 2 below wherever the search finds a
      way. Each line shows its value: the mean expected payout of its hold,
      per point bet, over the deals it takes. Takes some seconds (a progress
      bar on stderr when it is a terminal).
        --magic N    the game with magic number N, 2 to 9
        --game G     another game; jacks-or-better-9-6 is 52 cards, no jolly,
                     no bonus, paying 800/50/25/9/6/4/3/2/1
        --lines L    at most L lines, 2 to 60 (default 60)
        --json       the same figures as JSON
        --markdown   the document of docs/strategy (installed in
                     )help" QUINTAVO_DOC_DIR R"help(/strategy): charts of
                     60, 40, 20 and 10 lines (Jacks or Better also 30 and
                     15), with how to read them
        --keys F     with --magic and --markdown: also write the charts to
                     file F as C++ data, the pattern keys that
                     odds/charts/magic-N.inc holds for the game to show.
                     F is replaced whole once the document is out; a
                     folder, link, device or FIFO at F is refused at once
        --measure D  with --markdown: no search; the charts are the lines of
                     strategy document D as they stand (their names), and
                     the document and keys are made from their exact
                     measures, in seconds: the tests check the committed
                     documents' figures so
      A line names dealt hands ("Dealt flush: hold all five", "Dealt two
      pairs or better: hold the cards that pay"), groups (a pair, three or
      four of one rank: jacks or better, tens or lower, the magic rank, or
      any), two pairs, high cards (named, "King and queen, suited", or
      counted, "2 high cards, suited"), and 3 or 4 cards to a royal flush,
      straight flush, flush or straight ("2 ways to fill": two straights
      would take the cards; "needing a magic card": a way that a card of
      the magic rank fills, doubling the straight; high cards), the jolly
      counting as one of the cards when held. "+ magic cards" holds the
      magic rank's cards too, "+ magic cards if any" the same if there are
      any; "(1 magic card held)" asks for exactly that many in the hold, "no
      other in the hand" for none thrown. Where a line fits in several ways:
      the straight that fills more ways, then more through a magic card,
      then the highest cards, then the leftmost.
)help";

namespace {

using Json = nlohmann::ordered_json;
// Both the upper bound and the default of --lines.
constexpr int kMaxLines = 60;
// How many of the costliest deals are listed: for the single chart, or for the longest tier in the
// document.
constexpr int kMistakes = 10;

// Bit i of `mask` picks slot i, and 31 sets the low five bits. A hold with no bits set reads
// "nothing".
std::string Cards(const Hand& hand, unsigned mask) {
    std::string s;
    for (int i = 0; i < kSlots; ++i)
        if (mask & (1u << i)) s += (s.empty() ? "" : " ") + NotationOf(hand[i]);
    return s.empty() ? "nothing" : s;
}

std::string Describe(const StrategyGame& g) {
    // A magic number of zero stands for 9/6 Jacks or Better.
    if (g.magicNumber)
        return "Quintavo with magic number " + std::to_string(g.magicNumber) +
               ": 53 cards with the wild jolly, each card of rank " + std::to_string(g.magicNumber) +
               " in a winning hand doubles the win (not a Royal Flush)";
    return "9/6 Jacks or Better: 52 cards, no jolly, no bonus, pays 800/50/25/9/6/4/3/2/1";
}

Json PatternJson(const Pattern& p) {
    // These names are indexed by the Shape and rank class values, so their order must follow those
    // enums.
    static constexpr const char* kShapes[] = {"nothing", "made hand", "group", "two pairs", "high cards",
                                              "royal draw", "straight flush draw", "flush draw", "straight draw", "paying hand"};
    static constexpr const char* kClasses[] = {"high", "magic", "low", "any"};
    Json j{{"shape", kShapes[static_cast<int>(p.shape)]}};
    if (p.shape == Shape::MadeHand || p.shape == Shape::Paying)
        j["line"] = p.line >= 0 ? Json(kPaytable[p.line].caption) : Json(nullptr);
    // Fields that are zero or negative (unset) are left out of the object.
    if (p.cards) j["cards"] = p.cards;
    if (p.shape == Shape::Group) j["ranks"] = kClasses[static_cast<int>(p.rankClass)];
    if (p.runs) j["runs"] = p.runs;
    if (p.magicRuns >= 0) j["runsThroughMagic"] = p.magicRuns;
    if (p.highs >= 0) j["highCards"] = p.highs;
    if (p.shape == Shape::HighCards) {
        std::string r;
        // Bits 0 to 4 stand for T, J, Q, K and A, written highest first, so bits 4 and 3 give
        // "AK".
        for (int b = 4; b >= 0; --b)
            if (p.ranks & (1u << b)) r += "TJQKA"[b];
        j["ranks"] = r;
        j["suited"] = p.suited;
    }
    j["jolly"] = p.jolly;
    j["plusMagic"] = p.plusMagic;
    if (p.magic >= 0) j["magicCards"] = p.magic;
    j["key"] = p.Key();
    return j;
}

// Figures go through Fixed and back through stod, so the JSON carries them rounded to 6, 9 or 12
// decimals instead of every digit of a long double.
Json MeasureJson(const ChartMeasure& m) {
    Json lines = Json::array(), mistakes = Json::array();
    for (std::size_t i = 0; i < m.lines.size(); ++i)
        lines.push_back({{"number", i + 1},
                         {"name", m.lines[i].name},
                         {"value", std::stod(Fixed(m.lines[i].value, 6))},
                         {"share", std::stod(Fixed(m.lines[i].share, 9))},
                         {"pattern", PatternJson(m.lines[i].pattern)}});
    for (const Mistake& x : m.mistakes)
        mistakes.push_back({{"hand", Cards(x.hand, 31)},
                            {"share", std::stod(Fixed(x.share, 12))},
                            {"line", x.line},
                            {"held", Cards(x.hand, x.held)},
                            {"heldValue", std::stod(Fixed(x.heldValue, 6))},
                            {"best", Cards(x.hand, x.best)},
                            {"bestValue", std::stod(Fixed(x.bestValue, 6))}});
    // ErrorPercent's result is rounded like the stored figures.
    return {{"lines", lines},
            {"returnPercent", std::stod(Fixed(m.returnPercent, 6))},
            {"perfectPercent", std::stod(Fixed(m.perfectPercent, 6))},
            {"errorPercent", std::stod(Fixed(m.ErrorPercent(), 6))},
            {"worstCost", std::stod(Fixed(m.worstCost, 6))},
            {"mistakes", mistakes}};
}

void ChartText(std::ostream& out, const ChartMeasure& m) {
    // The columns widen to the longest line's name, so Value and Deals stay in line.
    std::vector<std::vector<std::string>> rows = {{"#", "Line", "Value", "Deals %"}};
    for (std::size_t i = 0; i < m.lines.size(); ++i)
        rows.push_back({std::to_string(i + 1), m.lines[i].name, Fixed(m.lines[i].value, 4),
                        Fixed(100 * m.lines[i].share, 4)});
    // The line number and the figures are right-aligned; the line's name is flush left.
    out << Columns(rows, "rlrr");
    out << "\nFollowing the chart returns " << Fixed(m.returnPercent, 6) << " % of the bet; perfect play "
        << Fixed(m.perfectPercent, 6) << " %; error " << Fixed(m.ErrorPercent(), 6) << " % of the bet.\n";
}

void MistakesText(std::ostream& out, const ChartMeasure& m) {
    // Each mistake row is one deal standing for its suit class, as Measure reports it.
    out << "\nCostliest mistakes (expected payout per point bet; each hand stands for its suit class):\n";
    std::vector<std::vector<std::string>> rows = {{"Hand", "Line", "Chart holds", "Value", "Best hold", "Value"}};
    for (const Mistake& x : m.mistakes)
        rows.push_back({Cards(x.hand, 31), std::to_string(x.line), Cards(x.hand, x.held), Fixed(x.heldValue, 4),
                        Cards(x.hand, x.best), Fixed(x.bestValue, 4)});
    // The hands and holds are flush left; the line numbers and values are flush right.
    out << Columns(rows, "lrlrlr");
}

// Copied verbatim into the Markdown document, just before its charts.
constexpr const char* kLegend = R"(How to read a chart: find the first line your dealt hand matches and hold
the cards it names; change the others.

- *High cards* are jacks, queens, kings and aces; *tens or lower* are the
  other ranks but the magic rank. A pair, three or four of a kind is every
  card of that rank in the hand; *4 to a flush* is every card of that suit.
- *4 to a straight*: four cards that could be part of one; the jolly, when
  held, counts as one of them (*with the jolly*: it must be one of them).
  *2 ways to fill*: two different straights would take the cards (5-6-7-8
  fills with a 4 or a 9; 5-6-8-9 only one way). *Needing a magic card*: a
  straight that way needs a card of the magic rank, which doubles it.
- *Dealt …*: the five cards as dealt already make that line. *Hold the cards
  that pay*: all five from a straight up; else the cards of the rank that
  pays, with the jolly (beside high cards the jolly pairs the highest).
- *+ magic cards*: the hand has cards of the magic rank besides; hold them
  too. *If any*: the line applies without them as well. *(1 magic card
  held)*: the line applies only when the cards it holds have exactly that
  many; *no other in the hand*: and none is thrown.
- Where a line fits in several ways: the straight that fills more ways, then
  more of them through a magic card, then the highest cards (the jolly above
  the ace), then the cards further left.
- *Value*: what the line's hold pays on average per point bet, over the
  deals it takes; *Deals*: the share of all deals it takes. A line stands
  above a more valuable one only where the two share deals and, on those,
  its hold is worth more; lines that share no deal stand by value.

Returns are in percent of the bet; the jackpot is not counted (it is a shared
pool, not a fraction of the bet).
)";

// Six decimals followed by " %"; kept apart from RiskCommand's Percent by the unnamed namespace.
std::string Percent(long double v) { return Fixed(v, 6) + " %"; }

// "AH 9H TH JH QH: the chart holds 9H TH JH QH (8.0213), the best hold AH TH JH QH (22.5000)".
std::string WorstText(const ChartMeasure& m) {
    // A worst cost of zero or less means that no deal costs anything against perfect play.
    if (m.worstCost <= 0) return "none: the chart plays every deal as well as perfect play";
    const Mistake& x = m.worst;
    return Cards(x.hand, 31) + " (line " + std::to_string(x.line) + ": the chart holds " + Cards(x.hand, x.held) +
           ", worth " + Fixed(x.heldValue, 4) + "; the best hold " + Cards(x.hand, x.best) + ", worth " +
           Fixed(x.bestValue, 4) + ")";
}

void MarkdownChart(std::ostream& out, const ChartMeasure& m) {
    // The "---:" cells make the number and figure columns right-aligned in Markdown.
    out << "| # | Hold | Value | Deals % |\n|---:|---|---:|---:|\n";
    for (std::size_t i = 0; i < m.lines.size(); ++i)
        out << "| " << i + 1 << " | " << m.lines[i].name << " | " << Fixed(m.lines[i].value, 4) << " | "
            << Fixed(100 * m.lines[i].share, 4) << " |\n";
    // Only the summary figures are in bold; the worst deal follows in full through WorstText.
    out << "\nFollowing this chart returns **" << Percent(m.returnPercent) << "** of the bet; perfect play returns "
        << Percent(m.perfectPercent) << "; the chart's error is **" << Percent(m.ErrorPercent())
        << "** of the bet. Its worst deal costs **" << Fixed(m.worstCost, 4) << "** per point bet: " << WorstText(m)
        << ".\n";
}

// The charts as the lines of a C++ array of Pattern keys, each named; each
// chart after a mark that gives its tier (CommittedCharts reads them).
std::string KeysData(int magicNumber, const std::vector<ChartTier>& tiers, const std::vector<Chart>& charts) {
    const std::string n = std::to_string(magicNumber);
    std::ostringstream out;
    out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
        << "// The charts of magic number " << n << " as Pattern keys, one line each, after a mark giving the\n"
        << "// tier, for CommittedChart(" << n << ", lines). Made by `quintavo-odds strategy --magic " << n
        << " --markdown --keys FILE`;\n// a test checks that it still makes this file.\n";
    // Sixteen zero-padded hex digits with a ULL suffix, so every key line has the same width.
    const auto hex = [](std::uint64_t v) {
        char key[32];
        std::snprintf(key, sizeof key, "0x%016llxULL", static_cast<unsigned long long>(v));
        return std::string(key);
    };
    // `tiers` and `charts` run in parallel: charts[t] is the chart for tiers[t].
    for (std::size_t t = 0; t < tiers.size(); ++t) {
        // A mark ORs kTierMark with the tier's line count, followed by its name as a comment.
        out << hex(kTierMark | static_cast<std::uint64_t>(tiers[t].lines)) << ",  // " << TierName(tiers[t].lines) << "\n";
        for (std::size_t i = 0; i < charts[t].size(); ++i)
            out << hex(charts[t][i].Key()) << ",  // " << i + 1 << " " << NameOf(charts[t][i]) << "\n";
    }
    return out.str();
}

// The charts of a strategy document, by tier, longest first: the names in
// the table under each "## The chart of N lines", read back into patterns
// through the names of the game's candidates (each pattern's name is its own).
std::vector<Chart> ChartsOfDocument(const std::string& file, const std::string& text, const StrategyBuilder& builder,
                                    const std::vector<ChartTier>& tiers) {
    std::istringstream in(text);
    std::unordered_map<std::string, Pattern> byName;
    // Maps names back to patterns; emplace keeps the first pattern of any repeated name.
    for (const Pattern& p : builder.CandidatePatterns()) byName.emplace(NameOf(p), p);
    std::vector<int> lengths;
    std::vector<Chart> charts;
    const std::string head = "## The chart of ", tail = " lines";
    bool inChart = false;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Any "## " heading ends the current chart, and only "## The chart of N lines" starts a
        // new one, so the following "## Where ... costs most" section is not read as rows.
        if (line.rfind("## ", 0) == 0) {
            // Requiring the line to be longer than head plus tail leaves at least one character
            // for the count.
            inChart = line.rfind(head, 0) == 0 && line.size() > head.size() + tail.size() &&
                      line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
            if (!inChart) continue;
            // For "## The chart of 60 lines" this gives "60".
            const std::string count = line.substr(head.size(), line.size() - head.size() - tail.size());
            // Digits only, at most three of them, so stoi cannot overflow.
            if (count.find_first_not_of("0123456789") != std::string::npos || count.size() > 3)
                Fail(Quote(file) + " line " + std::to_string(number) + ": no length of chart in " + Quote(line));
            lengths.push_back(std::stoi(count));
            charts.emplace_back();
            continue;
        }
        // "| 3 | Four of a kind + magic cards (1 magic card held) | 12.3456 | 0.0123 |"
        if (!inChart || line.size() < 4 || line[0] != '|' || line[2] < '0' || line[2] > '9') continue;
        // For "| 3 | Two pairs | 1.2 | 0.3 |", start is 3 and end is 15, which gives the name "Two
        // pairs" and the number "3".
        const std::size_t start = line.find(" | ");
        const std::size_t end = start == std::string::npos ? start : line.find(" | ", start + 3);
        if (end == std::string::npos) Fail(Quote(file) + " line " + std::to_string(number) + ": no line of a chart");
        const std::string name = line.substr(start + 3, end - start - 3);
        const auto found = byName.find(name);
        if (found == byName.end())
            Fail(Quote(file) + " line " + std::to_string(number) + ": " + Quote(name) + " is no pattern of " +
                 builder.Game().name);
        // Rows must be numbered 1, 2, 3 and on, in turn within each chart.
        if (charts.back().size() + 1 != static_cast<std::size_t>(std::stoi(line.substr(2, start - 2))))
            Fail(Quote(file) + " line " + std::to_string(number) + ": the chart's lines are not numbered in turn");
        charts.back().push_back(found->second);
    }
    std::vector<int> wanted;
    for (const ChartTier& t : tiers) wanted.push_back(t.lines);
    const auto join = [](const std::vector<int>& v) {
        std::string s;
        for (const int n : v) s += (s.empty() ? "" : ", ") + std::to_string(n);
        return s;
    };
    if (lengths.empty()) Fail(Quote(file) + " has no chart (no heading \"## The chart of N lines\")");
    // The headings must list the game's tier lengths exactly, in the game's order.
    if (lengths != wanted)
        Fail(Quote(file) + " has charts of " + join(lengths) + " lines; " + builder.Game().name + " has tiers of " +
             join(wanted));
    // A chart may list fewer lines than its tier allows, as a written one can, but none may be
    // empty or longer.
    for (std::size_t t = 0; t < charts.size(); ++t)
        if (charts[t].empty() || static_cast<int>(charts[t].size()) > lengths[t])
            Fail(Quote(file) + ": the chart of " + TierName(lengths[t]) + " lists " +
                 std::to_string(charts[t].size()) + " lines");
    return charts;
}

}  // namespace

int StrategyCommand(const std::vector<std::string>& args) {
    static constexpr OptionSpec kAccepted[] = {
        {"--magic", true}, {"--game", true}, {"--lines", true}, {"--json", false}, {"--markdown", false},
        {"--keys", true}, {"--measure", true}};
    const ParsedArgs parsed = ParseArgs(args, kAccepted, "strategy");
    // Options only; any word, such as a card, is refused.
    if (!parsed.words.empty()) Fail("strategy takes no cards or words; " + Quote(parsed.words.front()) + " given");
    const auto magic = parsed.Value("--magic");
    const auto game = parsed.Value("--game");
    if (magic && game) Fail("strategy takes --magic or --game, not both");
    if (!magic && !game) Fail("strategy needs --magic N (2 to 9) or --game jacks-or-better-9-6");
    // Only this one name is accepted for --game.
    if (game && *game != "jacks-or-better-9-6")
        Fail("unknown game " + Quote(*game) + "; the one game besides Quintavo is jacks-or-better-9-6");
    const bool json = parsed.Has("--json"), markdown = parsed.Has("--markdown");
    if (json && markdown) Fail("strategy takes --json or --markdown, not both");
    const auto linesText = parsed.Value("--lines");
    // --lines is refused with --markdown because the Markdown output covers every tier length.
    if (linesText && markdown) Fail("--markdown makes charts of every length; it takes no --lines");
    const auto keysFile = parsed.Value("--keys");
    // The keys file is written only for a magic-number game with --markdown.
    if (keysFile && (!markdown || !magic)) Fail("--keys goes with --magic N --markdown");
    // "--keys=" gives an empty value, which is refused here.
    if (keysFile && keysFile->empty()) Fail("--keys needs a file name");
    const auto measureFile = parsed.Value("--measure");
    if (measureFile && !markdown) Fail("--measure goes with --markdown");
    if (measureFile && measureFile->empty()) Fail("--measure needs a file name");
    // --lines is checked before --magic's range, so its error comes first.
    const int lines = linesText ? static_cast<int>(WholeNumber("--lines", *linesText, 2, kMaxLines)) : kMaxLines;

    const StrategyGame g = magic ? MagicGame(static_cast<int>(WholeNumber("--magic", *magic, 2, 9)))
                                 : NineSixJacksOrBetter();
    // Every argument checked: a place the keys cannot go, or a document that cannot be read, is
    // refused before the seconds of work.
    std::optional<FileReplacement> keys;
    // The constructor refuses an unusable path now, before the search starts.
    if (keysFile) keys.emplace(*keysFile, "the chart's keys");
    std::string document;
    if (measureFile) {
        // The document is read in full, in binary so its bytes stay as they are; a failure to open
        // it or to read it is refused, with errno giving the reason.
        std::ifstream in(*measureFile, std::ios::binary);
        std::ostringstream text;
        if (!in || !(text << in.rdbuf()))
            Fail("cannot read the strategy document " + Quote(*measureFile) + ": " + std::strerror(errno));
        document = text.str();
    }
    ProgressBar progress;
    // The bar's text is built once and kept by the lambda.
    const auto bar = [&, what = "strategy for " + g.name](double f) { progress.Show(f, what); };
    // The exact values take about a quarter of a chart's time, the search the rest.
    const StrategyBuilder builder(g, [&](double f) { bar((markdown ? 0.1 : 0.3) * f); });
    std::ostringstream out;
    std::vector<ChartTier> tiers;
    std::vector<Chart> charts;
    if (markdown) {
        // Tiers run longest first: the summary and KeysData read them in this order, and mistakes
        // are measured only for the first.
        tiers = TiersOf(g);
        // With --measure the charts come from the document and there is no search.
        charts = measureFile ? ChartsOfDocument(*measureFile, document, builder, tiers)
                             : builder.BuildTiers(tiers, [&](double f) { bar(0.1 + 0.9 * f); });
        std::vector<ChartMeasure> measures;
        // Only the first, longest tier is measured with mistakes, because the document lists the
        // costliest deals for it alone.
        for (std::size_t t = 0; t < tiers.size(); ++t) measures.push_back(builder.Measure(charts[t], t == 0 ? kMistakes : 0));
        // This is the same command that the document's header names as its maker.
        const std::string command =
            magic ? "quintavo-odds strategy --magic " + std::to_string(g.magicNumber) + " --markdown"
                  : "quintavo-odds strategy --game jacks-or-better-9-6 --markdown";
        out << "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
            << "# Strategy for " << (magic ? "magic number " + std::to_string(g.magicNumber) : g.name) << "\n\n"
            << Describe(g) << ".\n\nMade by `" << command << "`; a test checks that it still makes this file.\n\n"
            << "Charts of " << tiers.size() << " lengths, from the beginner's " << tiers.back().lines
            << " lines to " << tiers.front().lines
            << ": a longer chart plays closer to perfect. The *error* is what following a chart gives up against "
               "perfect play over every deal, in percent of the bet; the *worst deal* is the most it costs on any one "
               "deal, in expected payout per point bet.\n\n"
            << "| chart | lines | return % | error % | worst deal | bound |\n|---|---:|---:|---:|---:|---:|\n";
        // One summary row per tier: its line count, return, error, worst deal and bound.
        for (std::size_t t = 0; t < tiers.size(); ++t)
            out << "| " << TierName(tiers[t].lines) << " | " << measures[t].lines.size() << " | "
                << Fixed(measures[t].returnPercent, 6) << " | " << Fixed(measures[t].ErrorPercent(), 6) << " | "
                << Fixed(measures[t].worstCost, 4) << " | " << Fixed(tiers[t].worstLimit, 1) << " |\n";
        // Perfect play is taken from the first measure.
        out << "\nPerfect play returns " << Percent(measures.front().perfectPercent) << ".\n\n" << kLegend;
        for (std::size_t t = 0; t < tiers.size(); ++t) {
            out << "\n## The chart of " << TierName(tiers[t].lines) << "\n\n";
            // Says so when a chart stops short of its tier's length.
            if (static_cast<int>(measures[t].lines.size()) < tiers[t].lines)
                out << "It has " << measures[t].lines.size() << " lines: no further line gains.\n\n";
            MarkdownChart(out, measures[t]);
        }
        const ChartMeasure& m = measures.front();
        out << "\n## Where the chart of " << TierName(tiers.front().lines) << " costs most\n\nThe deals (one of each "
               "suit class) where following it loses most against the best hold, in expected payout per point bet.\n\n"
            << "| Hand | Line | Chart holds | Value | Best hold | Value |\n|---|---:|---|---:|---|---:|\n";
        for (const Mistake& x : m.mistakes)
            out << "| " << Cards(x.hand, 31) << " | " << x.line << " | " << Cards(x.hand, x.held) << " | "
                << Fixed(x.heldValue, 4) << " | " << Cards(x.hand, x.best) << " | " << Fixed(x.bestValue, 4) << " |\n";
    } else {
        // The search is bounded by the worst-deal limit for this many lines.
        const Chart chart = builder.Build(lines, WorstLimitFor(lines), [&](double f) { bar(0.3 + 0.7 * f); });
        const ChartMeasure m = builder.Measure(chart, kMistakes);
        if (json) {
            Json j{{"game", g.name},
                   {"magic", g.magicNumber ? Json(g.magicNumber) : Json(nullptr)},
                   {"maxLines", lines},
                   {"worstLimit", static_cast<double>(WorstLimitFor(lines))},
                   {"jackpotCounted", false},
                   {"classes", builder.DealCount()}};
            // The measure's fields follow the game's fields in the same object.
            j.update(MeasureJson(m));
            out << j.dump() << "\n";
        } else {
            out << "Strategy chart for " << Describe(g) << ".\nHold the cards of the first line your hand matches. "
                << "Value: mean expected payout of the line's hold per point bet; Deals: share of all deals it takes.\n\n";
            ChartText(out, m);
            out << "Its worst deal costs " << Fixed(m.worstCost, 4) << " per point bet (the bound for "
                << TierName(lines) << " is " << Fixed(WorstLimitFor(lines), 1) << "): " << WorstText(m)
                << ".\nThe jackpot is not counted.\n";
            MistakesText(out, m);
        }
    }
    // The keys replace the old file only once the document is out.
    std::cout << out.str() << std::flush;
    // `keys` exists only with --markdown, so `tiers` and `charts` are filled here. If writing
    // stdout failed, the flush above has already thrown, so the old keys file stays.
    if (keys) keys->Commit(KeysData(g.magicNumber, tiers, charts));
    return 0;
}

}  // namespace quintavo::odds::cli
