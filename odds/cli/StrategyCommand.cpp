// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/cli/StrategyCommand.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "odds/CardNotation.h"
#include "odds/Strategy.h"
#include "odds/cli/Args.h"
#include "odds/cli/FileReplacement.h"

namespace quintavo::odds::cli {

const char* const kStrategyHelp =
    R"(  quintavo-odds strategy (--magic N | --game jacks-or-better-9-6) [--lines L] [--json | --markdown [--keys F]]
      A strategy chart: numbered lines of hand patterns, best first; hold
      the cards of the first line the dealt hand matches. Built from the
      exact value of every hold of every deal, then measured exactly: the
      return of a player who follows the chart, perfect play's return, the
      error between them in percent of the bet (the jackpot is not counted),
      and the deals where the chart costs most. Each line shows its value:
      the mean expected payout of its hold, per point bet, over the deals it
      takes. Takes some seconds (a progress bar on stderr when it is a
      terminal).
        --magic N    the game with magic number N, 2 to 9
        --game G     another game; jacks-or-better-9-6 is 52 cards, no jolly,
                     no bonus, paying 800/50/25/9/6/4/3/2/1
        --lines L    at most L lines, 2 to 60 (default 60); the documents'
                     beginner's charts have 20
        --json       the same figures as JSON
        --markdown   the strategy document, as installed in
                     )" QUINTAVO_DOC_DIR R"(/strategy: the chart of 60 lines
                     and the beginner's chart of 20, with how to read them
        --keys F     with --magic and --markdown: also write the chart of 60
                     lines to file F as C++ data, the pattern keys the game
                     shows it from (odds/charts/magic-N.inc in the source).
                     F is replaced whole once the document is out; a
                     folder, link, device or FIFO at F is refused at once
      A line names made hands, groups (a pair, three or four of one rank:
      jacks or better, tens or lower, the magic rank, or any), two pairs,
      paying hands from a line up ("Two Pairs or better: hold the cards
      that pay"), high cards (named, or counted: "2 high cards, suited"),
      and draws of 3 or 4 cards to a royal flush, straight flush, flush or
      straight (open or inside, how many runs of five ranks they fit, how
      many of those need the magic rank, how many high cards), the jolly
      counting as one of the cards when held. "+ magic cards" holds the
      magic rank's cards too, "+ any magic cards" the same if there are
      any, "[k magic cards held]" asks for exactly k of them in the hold.
      Where a line fits in several ways: the straight draw fitting more
      runs, then the highest cards, then the leftmost.
)";

namespace {

using Json = nlohmann::ordered_json;
constexpr int kMaxLines = 60;
constexpr int kBeginnerLines = 20;
constexpr int kMistakes = 10;

std::string Fixed(long double v, int places) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Lf", places, v);
    return buf;
}

std::string Cards(const Hand& hand, unsigned mask) {
    std::string s;
    for (int i = 0; i < kSlots; ++i)
        if (mask & (1u << i)) s += (s.empty() ? "" : " ") + NotationOf(hand[i]);
    return s.empty() ? "nothing" : s;
}

std::string Padded(std::string s, std::size_t width) {
    // Card names may carry multi-byte suit signs: pad by characters.
    std::size_t chars = 0;
    for (const unsigned char c : s) chars += (c & 0xC0) != 0x80;
    if (chars < width) s.append(width - chars, ' ');
    return s;
}

// A bar on stderr while the chart is made, only on a terminal.
class Progress {
public:
    explicit Progress(std::string what) : what_(std::move(what)), shown_(isatty(STDERR_FILENO)) {}
    ~Progress() {
        if (shown_ && drawn_) std::cerr << "\r" << std::string(72, ' ') << "\r" << std::flush;
    }
    void operator()(double fraction) {
        if (!shown_) return;
        const int filled = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 30);
        if (drawn_ && filled == last_) return;
        last_ = filled;
        drawn_ = true;
        std::cerr << "\r[" << std::string(filled, '#') << std::string(30 - filled, '.') << "] " << what_ << std::flush;
    }

private:
    std::string what_;
    bool shown_;
    bool drawn_ = false;
    int last_ = -1;
};

std::string Describe(const StrategyGame& g) {
    if (g.magicNumber)
        return "Quintavo with magic number " + std::to_string(g.magicNumber) +
               ": 53 cards with the wild jolly, each card of rank " + std::to_string(g.magicNumber) +
               " in a winning hand doubles the win (not a Royal Flush)";
    return "9/6 Jacks or Better: 52 cards, no jolly, no bonus, pays 800/50/25/9/6/4/3/2/1";
}

Json PatternJson(const Pattern& p) {
    static constexpr const char* kShapes[] = {"nothing", "made hand", "group", "two pairs", "high cards",
                                              "royal draw", "straight flush draw", "flush draw", "straight draw", "paying hand"};
    static constexpr const char* kClasses[] = {"high", "magic", "low", "any"};
    Json j{{"shape", kShapes[static_cast<int>(p.shape)]}};
    if (p.shape == Shape::MadeHand || p.shape == Shape::Paying)
        j["line"] = p.line >= 0 ? Json(kPaytable[p.line].caption) : Json(nullptr);
    if (p.cards) j["cards"] = p.cards;
    if (p.shape == Shape::Group) j["ranks"] = kClasses[static_cast<int>(p.rankClass)];
    if (p.runs) j["runs"] = p.runs;
    if (p.magicRuns >= 0) j["runsThroughMagic"] = p.magicRuns;
    if (p.highs >= 0) j["highCards"] = p.highs;
    if (p.shape == Shape::HighCards) {
        std::string r;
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
    return {{"lines", lines},
            {"returnPercent", std::stod(Fixed(m.returnPercent, 6))},
            {"perfectPercent", std::stod(Fixed(m.perfectPercent, 6))},
            {"errorPercent", std::stod(Fixed(m.ErrorPercent(), 6))},
            {"mistakes", mistakes}};
}

void ChartText(std::ostream& out, const ChartMeasure& m) {
    out << " #  Line" << std::string(62, ' ') << "Value   Deals %\n";
    for (std::size_t i = 0; i < m.lines.size(); ++i) {
        char row[64];
        std::snprintf(row, sizeof row, "%10s %9s\n", Fixed(m.lines[i].value, 4).c_str(),
                      Fixed(100 * m.lines[i].share, 4).c_str());
        char number[24];
        std::snprintf(number, sizeof number, "%2zu", i + 1);
        out << number << "  " << Padded(m.lines[i].name, 64) << row;
    }
    out << "\nFollowing the chart returns " << Fixed(m.returnPercent, 6) << " % of the bet; perfect play "
        << Fixed(m.perfectPercent, 6) << " %; error " << Fixed(m.ErrorPercent(), 6) << " % of the bet.\n";
}

void MistakesText(std::ostream& out, const ChartMeasure& m) {
    out << "\nCostliest mistakes (expected payout per point bet; each hand stands for its suit class):\n"
        << Padded("Hand", 17) << "Line  " << Padded("Chart holds", 17) << "   Value  " << Padded("Best hold", 17)
        << "   Value\n";
    for (const Mistake& x : m.mistakes) {
        char line[8];
        std::snprintf(line, sizeof line, "%4d  ", x.line);
        out << Padded(Cards(x.hand, 31), 17) << line << Padded(Cards(x.hand, x.held), 17) << Fixed(x.heldValue, 4)
            << "  " << Padded(Cards(x.hand, x.best), 17) << Fixed(x.bestValue, 4) << "\n";
    }
}

constexpr const char* kLegend = R"(How to read a chart: find the first line that your dealt hand matches and
hold the cards it names; change the others. If a line fits your hand in more
than one way: for a straight or royal draw hold the cards that fit more runs
of five ranks (4-5-6 and the jolly before A-4-5 and the jolly); then the cards
that rank highest (the jolly above the ace, the ace above the king, compared
from the top card down); then, of equal ones, those further left.

- *High cards* are jacks, queens, kings and aces. *Tens or lower* means any
  rank from two to ten other than the magic rank.
- *1 high card*, *2 high cards, suited*: that many high cards of any ranks
  (no ten), the highest when the hand has more; named ranks (*KQ suited*,
  *J alone*) ask for those ranks.
- *n to a straight / flush / straight flush / royal flush*: n cards that could
  be part of one; the jolly, when held, counts as one of them. *With the
  jolly* means the jolly must be among them.
- *Open* and *inside* four-card straights: open ones fit two runs of five
  ranks (5-6-7-8), inside ones only one (5-6-8-9, or A-2-3-4 and J-Q-K-A).
  *Fitting k straights* counts the runs of five ranks (ace low or high) that
  hold every rank of the draw.
- *Through the magic rank*: of those runs, the ones that need a card of the
  magic rank, which the draw does not hold (that card would double the
  straight): *inside, through the magic rank* waits for it; *open, 1 through
  the magic rank* has it at one end; *none* means no run needs it.
- *4 to a flush* and *3 to a flush* are every card of that suit in the hand.
- A pair, three or four of a kind means every card of that rank in the hand.
- *Four of a Kind or better*, *Two Pairs or better*, *Any paying hand*
  (down to jacks or better): *hold the cards that pay* when the dealt hand
  already pays that line or a better one: all five from a full house up and
  for a straight or a flush; else the cards of the rank that makes it, with
  the jolly (the jolly beside high cards pairs the highest).
- *+ magic cards*: hold as well every card of the magic rank; the line
  applies only when there is such a card beside the others. *+ any magic
  cards*: the same, and the line applies without one too. *Any magic cards,
  or draw five*: hold the magic rank's cards; with none, draw five.
- *[k magic cards held]*: the line applies only when the cards it holds
  include exactly k cards of the magic rank.
- *Value*: the mean expected payout of the line's hold per point bet, over
  the deals the line takes; *Deals*: the share of all deals it takes.

Returns are in percent of the bet; the jackpot is not counted (it is a shared
pool, not a fraction of the bet).
)";

void MarkdownChart(std::ostream& out, const ChartMeasure& m) {
    out << "| # | Hold | Value | Deals % |\n|---:|---|---:|---:|\n";
    for (std::size_t i = 0; i < m.lines.size(); ++i)
        out << "| " << i + 1 << " | " << m.lines[i].name << " | " << Fixed(m.lines[i].value, 4) << " | "
            << Fixed(100 * m.lines[i].share, 4) << " |\n";
    out << "\nFollowing this chart returns **" << Fixed(m.returnPercent, 6) << " %** of the bet; perfect play returns "
        << Fixed(m.perfectPercent, 6) << " %; the chart's error is **" << Fixed(m.ErrorPercent(), 6)
        << " %** of the bet.\n";
}

// The chart as the lines of a C++ array of Pattern keys, each named.
std::string KeysData(int magicNumber, const Chart& chart) {
    const std::string n = std::to_string(magicNumber);
    std::ostringstream out;
    out << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
        << "// The chart of magic number " << n << " as Pattern keys, one line each, for CommittedChart(" << n
        << ").\n// Made by `quintavo-odds strategy --magic " << n
        << " --markdown --keys FILE`; a test checks that it still makes this file.\n";
    for (std::size_t i = 0; i < chart.size(); ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "0x%016llxULL", static_cast<unsigned long long>(chart[i].Key()));
        out << key << ",  // " << i + 1 << " " << NameOf(chart[i]) << "\n";
    }
    return out.str();
}

}  // namespace

int StrategyCommand(const std::vector<std::string>& args) {
    static constexpr OptionSpec kAccepted[] = {
        {"--magic", true}, {"--game", true}, {"--lines", true}, {"--json", false}, {"--markdown", false},
        {"--keys", true}};
    const ParsedArgs parsed = ParseArgs(args, kAccepted, "strategy");
    if (!parsed.words.empty()) Fail("strategy takes no cards or words; " + Quote(parsed.words.front()) + " given");
    const auto magic = parsed.Value("--magic");
    const auto game = parsed.Value("--game");
    if (magic && game) Fail("strategy takes --magic or --game, not both");
    if (!magic && !game) Fail("strategy needs --magic N (2 to 9) or --game jacks-or-better-9-6");
    if (game && *game != "jacks-or-better-9-6")
        Fail("unknown game " + Quote(*game) + "; the one game besides Quintavo is jacks-or-better-9-6");
    const bool json = parsed.Has("--json"), markdown = parsed.Has("--markdown");
    if (json && markdown) Fail("strategy takes --json or --markdown, not both");
    const auto linesText = parsed.Value("--lines");
    if (linesText && markdown) Fail("--markdown makes charts of 60 and 20 lines; it takes no --lines");
    const auto keysFile = parsed.Value("--keys");
    if (keysFile && (!markdown || !magic)) Fail("--keys goes with --magic N --markdown");
    if (keysFile && keysFile->empty()) Fail("--keys needs a file name");
    const int lines = linesText ? static_cast<int>(WholeNumber("--lines", *linesText, 2, kMaxLines)) : kMaxLines;

    const StrategyGame g = magic ? MagicGame(static_cast<int>(WholeNumber("--magic", *magic, 2, 9)))
                                 : NineSixJacksOrBetter();
    // Every argument checked: a place the keys cannot go is refused before the seconds of work.
    std::optional<FileReplacement> keys;
    if (keysFile) keys.emplace(*keysFile, "the chart's keys");
    Progress bar("strategy for " + g.name);
    // The exact values take about half the time, the search the rest.
    const StrategyBuilder builder(g, [&](double f) { bar(0.3 * f); });
    const Chart full = builder.Build(markdown ? kMaxLines : lines, [&](double f) { bar(0.3 + (markdown ? 0.3 : 0.7) * f); });
    const ChartMeasure m = builder.Measure(full, kMistakes);
    std::ostringstream out;
    if (markdown) {
        // The beginner's chart: cut from the full one, or built short, whichever returns more.
        const Chart cut = builder.Shorten(full, kBeginnerLines, [&](double f) { bar(0.6 + 0.1 * f); });
        const Chart built = builder.Build(kBeginnerLines, [&](double f) { bar(0.7 + 0.3 * f); });
        const ChartMeasure mc = builder.Measure(cut, 0), mb = builder.Measure(built, 0);
        const ChartMeasure& b = mb.returnPercent > mc.returnPercent ? mb : mc;
        const std::string command =
            magic ? "quintavo-odds strategy --magic " + std::to_string(g.magicNumber) + " --markdown"
                  : "quintavo-odds strategy --game jacks-or-better-9-6 --markdown";
        out << "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
            << "# Strategy for " << (magic ? "magic number " + std::to_string(g.magicNumber) : g.name) << "\n\n"
            << Describe(g) << ".\n\nMade by `" << command << "`; a test checks that it still makes this file.\n\n"
            << kLegend << "\n## The chart (" << m.lines.size() << " lines)\n\n";
        MarkdownChart(out, m);
        out << "\n## The beginner's chart (" << b.lines.size() << " lines)\n\n";
        MarkdownChart(out, b);
        out << "\n## Where the chart costs most\n\nThe deals (one of each suit class) where following the full chart "
               "loses most against the best hold, in expected payout per point bet.\n\n"
            << "| Hand | Line | Chart holds | Value | Best hold | Value |\n|---|---:|---|---:|---|---:|\n";
        for (const Mistake& x : m.mistakes)
            out << "| " << Cards(x.hand, 31) << " | " << x.line << " | " << Cards(x.hand, x.held) << " | "
                << Fixed(x.heldValue, 4) << " | " << Cards(x.hand, x.best) << " | " << Fixed(x.bestValue, 4) << " |\n";
    } else if (json) {
        Json j{{"game", g.name},
               {"magic", g.magicNumber ? Json(g.magicNumber) : Json(nullptr)},
               {"maxLines", lines},
               {"jackpotCounted", false},
               {"classes", builder.DealCount()}};
        j.update(MeasureJson(m));
        out << j.dump() << "\n";
    } else {
        out << "Strategy chart for " << Describe(g) << ".\nHold the cards of the first line your hand matches. "
            << "Value: mean expected payout of the line's hold per point bet; Deals: share of all deals it takes.\n\n";
        ChartText(out, m);
        out << "The jackpot is not counted.\n";
        MistakesText(out, m);
    }
    // The keys replace the old file only once the document is out.
    std::cout << out.str() << std::flush;
    if (keys) keys->Commit(KeysData(g.magicNumber, full));
    return 0;
}

}  // namespace quintavo::odds::cli
