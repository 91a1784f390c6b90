// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/cli/RiskCommand.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "odds/Risk.h"
#include "odds/cli/Args.h"

namespace quintavo::odds::cli {

// Printed as it stands in --help. Its --jackpot range is the one that WholeNumber checks below;
// the other ranges come from kMaxRiskCredit, kMaxBet and kMaxRiskHands.
const char* const kRiskHelp =
    R"(  quintavo-odds risk --credit C --bet B --magic N [--jackpot J] [--hands H] [--json]
      The chance that the game ends (a lost hand leaves the credit below 1)
      for a player who holds the best hold of every deal and takes every
      win: within the next H hands, and before the credit reaches twice C
      however many hands that takes; for the bet B, then for every bet 1 to
      20. The bet marked * ends the game least often for the same growth:
      every bet is judged on one goal, twice the credit, and the marked one
      has the lowest chance of ending the game before it (on a tie, the
      lower bet). Exact: one hand's payouts counted over every deal and
      draw, then a chain over the credit; a chance too small to carry to
      four figures is shown as a bound ("< ..."). Takes some seconds.
        --credit C   the credit before the next deal, 1 to 1000000000000
        --bet B      the bet set, 1 to 20; a deal stakes the credit where it
                     is lower, and the bet stays there
        --magic N    the magic number, 2 to 9
        --jackpot J  the jackpot pool as it stands, 0 to 1000000000 (default
                     0); each hand's best hold counts it as the hint does
        --hands H    the hands counted, 1 to 1000 (default 100)
        --json       the same figures as JSON
      Left out: the pool stays J for every hand (in the game each jolly
      shown adds 100 and a Four of a Kind pays it out; within one hand both
      are counted); the double-up; raising the bet again once a deal has
      lowered it to the credit.
)";

namespace {

using Json = nlohmann::ordered_json;

// Used both as the JSON "leftOut" field and after "Left out:" in the text.
constexpr const char* kLeftOut =
    "the pool growing with each jolly shown and paid out on Four of a Kind (it stays as given for every hand), "
    "the double-up, and raising the bet again once a deal has lowered it to the credit";

// A chance in percent to four figures, or the bound that is known.
std::string Percent(const Bounded& b) {
    // A zero upper bound is shown as an exact zero.
    if (b.high <= 0) return "0 %";
    char text[64];
    const double figure = b.Figure() * 100;
    // Four significant figures are shown only when the error is within 5e-6 of the figure.
    if (b.Figure() > 0 && b.Error() <= 5e-6 * b.Figure()) {
        std::snprintf(text, sizeof text, "%.4g %%", figure);
    } else if (b.high * 100 < 1e-300) {
        // This is the smallest bound shown; it keeps log10 and pow below away from values near the
        // limit of a double.
        return "< 1e-300 %";
    } else {
        // Two figures, rounded up so that the bound still holds.
        const double high = b.high * 100;
        // `unit` is ten to the power one below the leading digit. For high = 0.0437, log10 gives
        // -1.36, the floor is -2, so unit = 0.001; ceil(43.7) = 44 gives "< 0.044 %".
        const double unit = std::pow(10.0, std::floor(std::log10(high)) - 1);
        std::snprintf(text, sizeof text, "< %.2g %%", std::ceil(high / unit) * unit);
    }
    return text;
}

// The JSON carries the figure together with both bounds.
Json ChanceJson(const Bounded& b) { return {{"chance", b.Figure()}, {"low", b.low}, {"high", b.high}}; }

std::string Hands(int n) { return std::to_string(n) + (n == 1 ? " hand" : " hands"); }

}  // namespace

int RiskCommand(const std::vector<std::string>& args) {
    static constexpr OptionSpec kAccepted[] = {{"--credit", true}, {"--bet", true},   {"--magic", true},
                                               {"--jackpot", true}, {"--hands", true}, {"--json", false}};
    // --json is the only flag; every other option takes a value.
    const ParsedArgs parsed = ParseArgs(args, kAccepted, "risk");
    if (!parsed.words.empty()) Fail("risk takes no cards or words; " + Quote(parsed.words.front()) + " given");
    const auto credit = parsed.Value("--credit");
    const auto bet = parsed.Value("--bet");
    const auto magic = parsed.Value("--magic");
    // Presence is checked before any range, so a missing --bet is reported even if --credit is out
    // of range.
    if (!credit) Fail("risk needs --credit C, the credit 1 to " + std::to_string(kMaxRiskCredit));
    if (!bet) Fail("risk needs --bet B, the bet 1 to 20");
    if (!magic) Fail("risk needs --magic N, the magic number 2 to 9");
    RiskQuestion q;
    q.credit = WholeNumber("--credit", *credit, 1, kMaxRiskCredit);
    q.bet = WholeNumber("--bet", *bet, 1, kMaxBet);
    const int magicNumber = static_cast<int>(WholeNumber("--magic", *magic, 2, 9));
    const auto jackpotText = parsed.Value("--jackpot");
    // Without --jackpot the pool is 0.
    const Points jackpot = jackpotText ? WholeNumber("--jackpot", *jackpotText, 0, 1'000'000'000) : 0;
    const auto handsText = parsed.Value("--hands");
    // Without --hands, q.hands keeps RiskQuestion's default.
    if (handsText) q.hands = static_cast<int>(WholeNumber("--hands", *handsText, 1, kMaxRiskHands));

    const PayoutTables tables(std::make_shared<const Analyzer>(GameDeck(), GamePays(), magicNumber));
    // One hand's payouts for each bet in kRiskBets at this pool; the chain over the credit is then
    // run on them for the question.
    const std::vector<HandPayouts> payouts = *tables.ForBets(kRiskBets, jackpot);
    const RiskTable table = *RiskOfBets(payouts, q);
    // Twice the largest credit still fits in int64.
    const Points goal = 2 * q.credit;

    // The output is built in full and written only once every figure is known, so a failure in the
    // work leaves stdout empty.
    std::ostringstream out;
    if (parsed.Has("--json")) {
        Json bets = Json::array();
        for (const BetRisk& r : table.bets)
            bets.push_back({{"bet", r.bet},
                            {"staked", r.staked},
                            {"endWithin", ChanceJson(r.endWithin)},
                            {"endBeforeDouble", ChanceJson(r.endBeforeDouble)},
                            {"safest", r.bet == table.safest}});
        // "current" indexes `bets` by q.bet - 1, so it relies on table.bets holding one entry per
        // bet, starting at bet 1.
        out << Json{{"credit", q.credit},
                    {"bet", q.bet},
                    {"magic", magicNumber},
                    {"jackpot", jackpot},
                    {"hands", q.hands},
                    {"goal", goal},
                    {"safest", table.safest},
                    {"current", bets[static_cast<std::size_t>(q.bet - 1)]},
                    {"bets", bets},
                    {"leftOut", kLeftOut}}
                   .dump()
            << "\n";
    } else {
        const BetRisk& now = table.Current();
        // The stake is noted only when a credit below the bet lowers it.
        out << "Credit " << q.credit << ", bet " << q.bet << ", magic number " << magicNumber << ", jackpot " << jackpot
            << "; the best hold of every deal, every win taken.\n"
            << "At bet " << q.bet << (now.staked < q.bet ? " (the deal stakes " + std::to_string(now.staked) + ")" : "")
            << " the game ends within the next " << (q.hands == 1 ? "hand" : Hands(q.hands)) << " with a chance of " << Percent(now.endWithin)
            << ", and before the credit reaches " << goal << " with " << Percent(now.endBeforeDouble) << ".\n\n";
        // The last column holds the mark and has no heading.
        std::vector<std::vector<std::string>> rows = {
            {"Bet", "Stakes", "Ends within " + Hands(q.hands), "Ends before " + std::to_string(goal), ""}};
        for (const BetRisk& r : table.bets) {
            // The mark is "*", "your bet" or "* your bet".
            std::string mark = r.bet == table.safest ? "*" : "";
            if (r.bet == q.bet) mark += mark.empty() ? "your bet" : " your bet";
            rows.push_back({std::to_string(r.bet), std::to_string(r.staked), Percent(r.endWithin), Percent(r.endBeforeDouble), mark});
        }
        // Right-aligned columns under their headings.
        std::vector<std::size_t> width(rows.front().size());
        // Byte lengths serve as widths because every cell here is ASCII.
        for (const auto& row : rows)
            for (std::size_t c = 0; c < row.size(); ++c) width[c] = std::max(width[c], row[c].size());
        for (const auto& row : rows) {
            std::string line;
            // Every column but the last is padded on the left; the mark column is appended
            // unpadded, so lines have no trailing spaces.
            for (std::size_t c = 0; c + 1 < row.size(); ++c) line += (c ? "  " : "") + std::string(width[c] - row[c].size(), ' ') + row[c];
            if (!row.back().empty()) line += "  " + row.back();
            out << line << "\n";
        }
        out << "\n* ends the game least often for the same growth: of all bets, the lowest chance of ending before "
               "the credit reaches "
            << goal << ".\nLeft out: " << kLeftOut << ".\n";
    }
    // One write; if it fails, RunMain's exception on std::cout reports it.
    std::cout << out.str();
    return 0;
}

}  // namespace quintavo::odds::cli
