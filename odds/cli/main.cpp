// SPDX-License-Identifier: GPL-3.0-or-later
// quintavo-odds: exact odds of the game from the command line.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "odds/CardNotation.h"
#include "odds/DoubleUpOdds.h"
#include "odds/cli/Args.h"
#include "odds/cli/Output.h"
#include "odds/Odds.h"
#include "odds/cli/RiskCommand.h"
#include "odds/cli/StrategyCommand.h"

namespace quintavo::odds {
namespace {

using cli::Columns;
using cli::Fail;
using cli::Fixed;
// Objects keep their fields in the order written.
using Json = nlohmann::ordered_json;

constexpr const char* kHelp = R"(quintavo-odds: exact odds of the Quintavo game, by counting every draw.

Usage:
  quintavo-odds hold --magic N [--bet B] [--jackpot J] [--all] [--json] CARD CARD CARD CARD CARD
      The holds of a dealt hand ranked by expected payout, in points: the best
      ten (all 32 with --all), each with the cards it keeps.
        --magic N    the magic number, 2 to 9
        --bet B      the bet, 1 to 20 points (default 1)
        --jackpot J  the jackpot pool at the draw, 0 to 1000000000 (default 0);
                     paid as the game pays it on a final Four of a Kind: the
                     pool, 100 more if the jolly comes in the draw, 1 point
                     when the pool is empty. For a dealt Four of a Kind the
                     deal's check has paid the jackpot already, so the pool
                     at the draw is 0.
        --all        all 32 holds, not only the best ten
        --json       the same figures as JSON
  quintavo-odds return [--magic N] [--json]
      The return of perfect play over every deal, as a percentage of the bet,
      with and without the magic bonus (the jackpot is not counted): the table
      of lines for one magic number, or one row for each of 2 to 9 (with a
      progress line on stderr when it is a terminal).
        --magic N    the magic number, 2 to 9
        --json       the same figures as JSON
  quintavo-odds double --stake S [--credit C] [--json] [CARD ...]
      One call of the double-up, Low and High: the chance of each outcome and
      the expected stake, credit and jackpot after it. CARDs are the double-up
      cards already turned (up to four); the bad jolly is BJ.
        --stake S    the points at stake, 1 to 1000000000 (the double-up ends
                     when the stake reaches 0)
        --credit C   the credit, 0 to 1000000000000 (default 100); the bad
                     jolly costs a tenth of it
        --json       the same figures as JSON
%STRATEGY%  quintavo-odds --help
      This text.
  quintavo-odds --version
      The name and version of the program.

Options take their value as the next argument or after "=": --magic 7 or
--magic=7. After "--" every argument is a card.

Cards, in the player's notation: a rank and a suit, in either case.
  ranks  A 2 3 4 5 6 7 8 9 T (or 10) J Q K
  suits  h (hearts) d (diamonds) c (clubs) s (spades), or the symbols ♥ ♦ ♣ ♠
  the jolly is W or JK; in the double-up, the bad jolly is BJ.
  Examples: AH 10s td Qc K♠ W

Exit status: 0 done; 2 an error: bad input, or output that could not be
written (one line on stderr says what).
)";

struct Options {
    std::optional<int> magic;
    Points bet = 1;
    Points jackpot = 0;
    std::optional<Points> stake;
    Points credit = 100;
    bool all = false;
    bool json = false;
    std::vector<std::string> words;  // everything that is not an option
};

Options Parse(const std::vector<std::string>& args, std::string_view command) {
    std::vector<cli::OptionSpec> accepted = {{"--json", false}};
    if (command == "hold" || command == "return") accepted.push_back({"--magic", true});
    if (command == "hold") accepted.insert(accepted.end(), {{"--bet", true}, {"--jackpot", true}, {"--all", false}});
    if (command == "double") accepted.insert(accepted.end(), {{"--stake", true}, {"--credit", true}});
    const cli::ParsedArgs parsed = cli::ParseArgs(args, accepted, command);

    Options o;
    const auto number = [&](std::string_view name, Points lo, Points hi) -> std::optional<Points> {
        const auto value = parsed.Value(name);
        if (!value) return std::nullopt;
        return cli::WholeNumber(name, *value, lo, hi);
    };
    if (const auto magic = number("--magic", 2, 9)) o.magic = static_cast<int>(*magic);
    o.bet = number("--bet", 1, kMaxBet).value_or(o.bet);
    o.jackpot = number("--jackpot", 0, 1'000'000'000).value_or(o.jackpot);
    o.stake = number("--stake", 1, 1'000'000'000);
    o.credit = number("--credit", 0, 1'000'000'000'000).value_or(o.credit);
    o.all = parsed.Has("--all");
    o.json = parsed.Has("--json");
    o.words = parsed.words;
    return o;
}

std::vector<int> Cards(const std::vector<std::string>& words, bool badJolly) {
    std::vector<int> cards;
    for (const auto& w : words) {
        const auto card = ParseCard(w, badJolly);
        if (!card) Fail(cli::Quote(w) + " is not a card (" + NotationSummary(badJolly) + ")");
        if (std::find(cards.begin(), cards.end(), *card) != cards.end()) Fail("the card " + cli::Escaped(w) + " is given twice");
        cards.push_back(*card);
    }
    return cards;
}

// ---- hold

int Hold(const Options& o) {
    // The magic number has no default: Parse leaves it empty unless --magic was given, so hold
    // refuses to run without it.
    if (!o.magic) Fail("hold needs --magic N, the magic number 2 to 9");
    const std::vector<int> cards = Cards(o.words, false);
    // A hand must fill exactly kSlots slots; both fewer and more parsed cards are rejected here,
    // before anything is copied into the fixed-size Hand.
    if (cards.size() != kSlots) Fail("a hand is exactly five cards; " + std::to_string(cards.size()) + " given");
    Hand hand;
    std::copy(cards.begin(), cards.end(), hand.begin());

    // The analyzer is built for one magic number, and Analyze then scores every hold of this hand
    // against the given bet and jackpot pool.
    const Analyzer analyzer(GameDeck(), GamePays(), *o.magic);
    const HandOdds odds = analyzer.Analyze(hand, Stake{o.bet, o.jackpot});
    // Ranked gives indexes into odds.holds, best first, so ranked[0] is the hold with the highest
    // expected payout.
    const std::vector<unsigned> ranked = odds.Ranked();
    // Without --all only the first ten ranked holds are printed; with it, every entry that Ranked
    // returned is printed.
    const std::size_t shown = o.all ? ranked.size() : 10;

    std::ostringstream out;
    if (o.json) {
        Json holds = Json::array();
        for (std::size_t r = 0; r < shown; ++r) {
            const HoldOdds& h = odds.holds[ranked[r]];
            Json held = Json::array();
            for (int s = 0; s < kSlots; ++s)
                if (h.held & (1u << s)) held.push_back(NotationOf(hand[s]));
            Json lines = Json::object();
            // Each paytable line's share is the number of draws that end on that line divided by
            // the hold's total draws, so the shares of one hold are fractions of its draws.
            for (int i = 0; i < kLineCount; ++i) lines[std::string(kPaytable[i].caption)] = static_cast<double>(h.lineDraws[i]) / static_cast<double>(h.draws);
            holds.push_back({{"rank", r + 1},
                             {"held", held},
                             {"mask", h.held},
                             {"draws", h.draws},
                             {"payoutSum", h.payoutSum},
                             {"expected", h.Expected()},
                             {"lines", lines}});
        }
        Json names = Json::array();
        for (const int c : hand) names.push_back(NotationOf(c));
        // Because Json is ordered_json, the keys come out in the order they are written here:
        // hand, magic, bet, jackpot, holds.
        out << Json{{"hand", names}, {"magic", *o.magic}, {"bet", o.bet}, {"jackpot", o.jackpot}, {"holds", holds}}.dump()
            << "\n";
    } else {
        out << "Hand";
        for (const int c : hand) out << ' ' << NotationOf(c);
        out << "   magic number " << *o.magic << ", bet " << o.bet << ", jackpot " << o.jackpot << "\n";
        out << "Rank  Hold              Expected payout (points)\n";
        for (std::size_t r = 0; r < shown; ++r) {
            const HoldOdds& h = odds.holds[ranked[r]];
            char rank[24];
            // %4zu right-aligns the 1-based rank in four columns, so it sits under the four-letter
            // "Rank" heading.
            std::snprintf(rank, sizeof rank, "%4zu", r + 1);
            std::string held;
            for (int s = 0; s < kSlots; ++s) {
                // A kept card shows its notation, and a card to change shows "--"; the test reads
                // the same held mask as the JSON branch.
                std::string name = h.held & (1u << s) ? NotationOf(hand[s]) : "--";
                // Padding each name to three characters keeps the five slots in fixed-width
                // columns; for example, "--" becomes "-- ".
                name.resize(3, ' ');
                held += name;
            }
            // The expected payout is payoutSum over draws, computed in long double and printed
            // with six decimals; it is the same figure the JSON branch takes from Expected().
            out << rank << "  " << held << "   " << Fixed(static_cast<long double>(h.payoutSum) / h.draws, 6) << "\n";
        }
        out << "(-- marks a card to change; each figure is exact over every draw from the 48 unseen cards)\n";
    }
    std::cout << out.str();
    return 0;
}

// ---- return

void LinesText(std::ostringstream& out, const GameReturn& g) {
    // The "|" column splits each row into two halves: the table with the magic bonus on the left
    // and the table without it on the right.
    std::vector<std::vector<std::string>> rows = {
        {"Line", "Probability", "Return %", "|", "Without bonus: probability", "Return %"}};
    for (int i = 0; i < kLineCount; ++i)
        rows.push_back({std::string(kPaytable[i].caption), Fixed(g.withBonus.probability[i], 10),
                        Fixed(g.withBonus.returnPercentOf[i], 6), "|", Fixed(g.withoutBonus.probability[i], 10),
                        Fixed(g.withoutBonus.returnPercentOf[i], 6)});
    // The Total row leaves both probability cells empty and carries only the overall return
    // percent of each table.
    rows.push_back({"Total", "", Fixed(g.withBonus.returnPercent, 6), "|", "", Fixed(g.withoutBonus.returnPercent, 6)});
    out << Columns(rows);
}

// Figures are cast to double before they go into the JSON, so JSON gets plain floating-point
// numbers.
Json TableJson(const LineTable& t) {
    Json lines = Json::array();
    for (int i = 0; i < kLineCount; ++i)
        lines.push_back({{"line", kPaytable[i].caption},
                         {"probability", static_cast<double>(t.probability[i])},
                         {"returnPercent", static_cast<double>(t.returnPercentOf[i])}});
    return {{"returnPercent", static_cast<double>(t.returnPercent)}, {"lines", lines}};
}

Json GameJson(const GameReturn& g) {
    return {{"magic", g.magicNumber},
            {"deals", g.deals},
            {"withBonus", TableJson(g.withBonus)},
            {"withoutBonus", TableJson(g.withoutBonus)}};
}

int Return(const Options& o) {
    // Cards have no meaning for return, so any leftover word is rejected, and the message quotes
    // the first one.
    if (!o.words.empty()) Fail("return takes no cards; " + cli::Quote(o.words.front()) + " given");
    std::ostringstream out;
    if (o.magic) {
        // With --magic given, only that one magic number is analyzed over the whole game.
        const GameReturn g = Analyzer(GameDeck(), GamePays(), *o.magic).WholeGame();
        if (o.json) {
            out << GameJson(g).dump() << "\n";
        } else {
            out << "Magic number " << g.magicNumber << ": perfect play returns " << Fixed(g.withBonus.returnPercent, 6)
                << " % of the bet (" << Fixed(g.withoutBonus.returnPercent, 6)
                << " % without the magic bonus), over all " << g.deals << " deals; the jackpot is not counted.\n\n";
            LinesText(out, g);
        }
    } else {
        std::vector<GameReturn> all;
        {
            cli::ProgressBar bar;
            // There are eight magic numbers, 2 to 9, so after four are done the bar shows 0.5 and
            // "4/8 magic numbers".
            const auto progress = [&](int done) { bar.Show(done / 8.0, std::to_string(done) + "/8 magic numbers"); };
            // Calling progress(0) first shows the bar before the first magic number is done.
            progress(0);
            all = AllMagicNumbers(GameDeck(), GamePays(), 0, progress);
        }
        if (o.json) {
            Json returns = Json::array();
            for (const auto& g : all) returns.push_back(GameJson(g));
            out << Json{{"returns", returns}}.dump() << "\n";
        } else {
            // The deal count is printed once, taken from the first result.
            out << "Perfect play over all " << all.front().deals << " deals, % of the bet (jackpot not counted)\n";
            out << "Magic   Return %   Without bonus %\n";
            for (const auto& g : all) {
                char row[96];
                // %Lf formats the long double percentages; the widths 5, 10 and 15 line the
                // figures up under "Magic", "Return %" and "Without bonus %".
                std::snprintf(row, sizeof row, "%5d %10.6Lf   %15.6Lf\n", g.magicNumber, g.withBonus.returnPercent,
                              g.withoutBonus.returnPercent);
                out << row;
            }
        }
    }
    std::cout << out.str();
    return 0;
}

// ---- double

int Double(const Options& o) {
    if (!o.stake) Fail("double needs --stake S, the points at stake");
    // The double-up parses its cards with the bad jolly allowed, so BJ is accepted here but not
    // for hold.
    const std::vector<int> turned = Cards(o.words, true);
    // Any count of kDoublePositions or more is rejected, so OddsOfCall only ever sees fewer turned
    // cards than there are double-up positions.
    if (turned.size() >= static_cast<std::size_t>(kDoublePositions))
        Fail("at most four cards can be turned before a call; " + std::to_string(turned.size()) + " given");
    // These five names are matched by index to the five entries of CallOdds::outcomes in the JSON
    // output; the text heading lists them in the same order as Win, Lose, 7, Jolly and Bad.
    static constexpr const char* kOutcomes[] = {"win", "lose", "neutral", "jolly", "badJolly"};
    std::ostringstream out;
    std::vector<std::vector<std::string>> rows = {
        {"Call", "Win", "Lose", "7", "Jolly", "Bad", "Stake after", "Credit change", "Jackpot change", "Gain"}};
    Json calls = Json::array();
    // In text mode the input summary goes above the table; in JSON mode the same inputs are
    // written into the object at the end instead.
    if (!o.json) out << "Stake " << *o.stake << ", credit " << o.credit << ", " << turned.size() << " card(s) turned\n";
    // Both calls are computed from the same stake, credit and turned cards, Low first, so each
    // output lists Low before High.
    for (const DoubleCall call : {DoubleCall::Low, DoubleCall::High}) {
        const CallOdds c = OddsOfCall(*o.stake, o.credit, call, turned);
        const char* name = call == DoubleCall::Low ? "Low" : "High";
        if (o.json) {
            Json entry = {{"call", name}, {"cardsLeft", c.cardsLeft}};
            for (int i = 0; i < 5; ++i) entry[kOutcomes[i]] = c.outcomes[i];
            entry["expectedStake"] = c.ExpectedStake();
            entry["expectedCreditChange"] = c.ExpectedCreditChange();
            entry["expectedJackpotChange"] = c.ExpectedJackpotChange();
            entry["expectedGain"] = c.ExpectedGain(*o.stake);
            calls.push_back(std::move(entry));
        } else {
            std::vector<std::string> row = {name};
            // Each outcome is shown as a count over cardsLeft, for example "n/cardsLeft", rather
            // than as a decimal.
            for (const int n : c.outcomes) row.push_back(std::to_string(n) + "/" + std::to_string(c.cardsLeft));
            // A "+" is added only when the gain is zero or more, so every gain in the table shows
            // its sign.
            const double gain = c.ExpectedGain(*o.stake);
            row.insert(row.end(), {Fixed(c.ExpectedStake(), 4), Fixed(c.ExpectedCreditChange(), 4),
                                   Fixed(c.ExpectedJackpotChange(), 4), (gain >= 0 ? "+" : "") + Fixed(gain, 4)});
            rows.push_back(std::move(row));
        }
    }
    // JSON mode prints one object holding the inputs and both calls; text mode prints only the
    // aligned rows built above.
    if (o.json) out << Json{{"stake", *o.stake}, {"credit", o.credit}, {"calls", calls}}.dump() << "\n";
    else out << Columns(rows);
    std::cout << out.str();
    return 0;
}

int Run(int argc, char** argv) {
    // argv[0], the program's own path, is skipped, so args holds only the user's words.
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) Fail("a command is needed: hold, return, double, strategy or risk; see quintavo-odds --help");
    // The --help and --version checks look at every argument, not only the first, so "hold --help"
    // also prints help; --help is checked first and wins when both are given.
    const auto given = [&](std::string_view flag) { return std::find(args.begin(), args.end(), flag) != args.end(); };
    if (given("--help") || given("-h")) {
        const std::string help = kHelp;
        // The help text is spliced at its marker: everything before it, then the strategy and risk
        // help, then everything after it; 10 is the length of "%STRATEGY%", so the marker itself
        // is dropped.
        const std::size_t at = help.find("%STRATEGY%");
        std::cout << help.substr(0, at) << cli::kStrategyHelp << cli::kRiskHelp << help.substr(at + 10);
        return 0;
    }
    if (given("--version")) {
        std::cout << "quintavo-odds " QUINTAVO_ODDS_VERSION "\n";
        return 0;
    }
    // The first argument names the command, and it is removed before the remaining arguments are
    // parsed.
    const std::string command = args.front();
    args.erase(args.begin());
    // hold, return and double share Parse and the Options struct, each with its own set of
    // accepted options.
    if (command == "hold") return Hold(Parse(args, command));
    if (command == "return") return Return(Parse(args, command));
    if (command == "double") return Double(Parse(args, command));
    // strategy and risk get the raw argument list and do their own parsing.
    if (command == "strategy") return cli::StrategyCommand(args);
    if (command == "risk") return cli::RiskCommand(args);
    Fail("unknown command " + cli::Quote(command) + "; the commands are hold, return, double, strategy and risk (see --help)");
}

}  // namespace
}  // namespace quintavo::odds

int main(int argc, char** argv) {
    // Run is handed to RunMain as a lambda, along with the program's name.
    return quintavo::odds::cli::RunMain("quintavo-odds", [&] { return quintavo::odds::Run(argc, argv); });
}
