// The real quintavo-odds program, run as a player would run it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "odds/CardNotation.h"
#include "odds/Odds.h"

namespace quintavo::odds {
namespace {

using ::testing::HasSubstr;

struct CliRun {
    int status = -1;
    std::string out, err;
};

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

CliRun RunCli(const std::string& args) {
    const auto dir = std::filesystem::temp_directory_path();
    const auto tag = std::to_string(::getpid());
    const auto out = dir / ("quintavo-odds-out-" + tag), err = dir / ("quintavo-odds-err-" + tag);
    const std::string command =
        std::string("'") + QUINTAVO_ODDS_CLI + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(out);
    run.err = Slurp(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

struct BadInput {
    const char* args;
    const char* message;
};

class OddsCliBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(OddsCliBadInput, OneLineOnStderrStatus2NothingOnStdout) {
    const CliRun run = RunCli(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("quintavo-odds: ") + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Table, OddsCliBadInput,
    ::testing::Values(
        BadInput{"hold --magic 7 AH JS W 6H 1S",
                 "'1S' is not a card (ranks A 2-9 T J Q K, suits h d c s, the jolly W)"},
        BadInput{"hold --magic 7 AH JS W 6X 9S",
                 "'6X' is not a card (ranks A 2-9 T J Q K, suits h d c s, the jolly W)"},
        BadInput{"hold --magic 7 AH JS W 6H ah", "the card ah is given twice"},
        BadInput{"hold --magic 7 AH JS W JK 9S", "the card JK is given twice"},
        BadInput{"hold --magic 7 AH JS W 6H", "a hand is exactly five cards; 4 given"},
        BadInput{"hold --magic 7 AH JS W 6H 9S 2C", "a hand is exactly five cards; 6 given"},
        BadInput{"hold --magic 7", "a hand is exactly five cards; 0 given"},
        BadInput{"hold AH JS W 6H 9S", "hold needs --magic N, the magic number 2 to 9"},
        BadInput{"hold --magic 10 AH JS W 6H 9S", "--magic takes a whole number from 2 to 9, not '10'"},
        BadInput{"hold --magic seven AH JS W 6H 9S", "--magic takes a whole number from 2 to 9, not 'seven'"},
        BadInput{"hold --magic 7 --bet 0 AH JS W 6H 9S", "--bet takes a whole number from 1 to 20, not '0'"},
        BadInput{"hold --magic 7 --bet 21 AH JS W 6H 9S", "--bet takes a whole number from 1 to 20, not '21'"},
        BadInput{"hold --magic 7 --jackpot -5 AH JS W 6H 9S",
                 "--jackpot takes a whole number from 0 to 1000000000, not '-5'"},
        BadInput{"hold --magic 7 AH JS W 6H 9S --bet", "--bet needs a value"},
        BadInput{"hold --magic 7 --fast AH JS W 6H 9S", "unknown option '--fast' for hold; see quintavo-odds --help"},
        BadInput{"return --magic 1", "--magic takes a whole number from 2 to 9, not '1'"},
        BadInput{"return AH", "return takes no cards; 'AH' given"},
        BadInput{"double --credit 100", "double needs --stake S, the points at stake"},
        BadInput{"double --stake 10 AH AH", "the card AH is given twice"},
        BadInput{"double --stake 10 AH 2H 3H 4H 5H", "at most four cards can be turned before a call; 5 given"},
        BadInput{"deal", "unknown command 'deal'; the commands are hold, return and double (see --help)"},
        BadInput{"", "a command is needed: hold, return or double; see quintavo-odds --help"}));

TEST(OddsCli, HoldRanksTheHoldsBestFirst) {
    const CliRun run = RunCli("hold --magic 7 --bet 2 ah JS w 10h 9s");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, HasSubstr("Hand AH JS W TH 9S   magic number 7, bet 2, jackpot 0"));
    // Header, ten holds, the closing note.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 13);
    // The first row is the engine's best hold, with its expectation for a bet of 2.
    const Hand hand{1, 50, kJolly, 10, 48};
    const HandOdds odds = Analyzer(GameDeck(), GamePays(), 7).Analyze(hand, Stake{2, Points{0}});
    std::string row = "   1  ";
    for (int slot = 0; slot < kSlots; ++slot) {
        std::string name = odds.best & (1u << slot) ? CardName(hand[slot]) : "--";
        name.resize(3, ' ');
        row += name;
    }
    char expected[32];
    const HoldOdds& best = odds.holds[odds.best];
    std::snprintf(expected, sizeof expected, "   %.6Lf\n", static_cast<long double>(best.payoutSum) / best.draws);
    EXPECT_THAT(run.out, HasSubstr(row + expected));

    const CliRun all = RunCli("hold --magic 7 --all AH JS W TH 9S");
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 35);
    EXPECT_THAT(all.out, HasSubstr("  32  "));
}

TEST(OddsCli, HoldAsJson) {
    const CliRun run = RunCli("hold --magic 3 --json --jackpot 500 KC KD KH KS 2C");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("{\"hand\":[\"KC\",\"KD\",\"KH\",\"KS\",\"2C\"],\"magic\":3,\"bet\":1,\"jackpot\":500,"));
    // Four kings: keep the four, drawing for the jolly's Five of a Kind.
    EXPECT_THAT(run.out, HasSubstr("{\"rank\":1,\"held\":[\"KC\",\"KD\",\"KH\",\"KS\"],\"mask\":15,\"draws\":48,"));
    EXPECT_THAT(run.out, HasSubstr("\"Five of a Kind\":0.020833333333"));  // the jolly, 1 in 48
}

TEST(OddsCli, HelpExplainsTheCards) {
    const CliRun run = RunCli("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.out, HasSubstr("ranks  A 2 3 4 5 6 7 8 9 T (or 10) J Q K"));
    EXPECT_THAT(run.out, HasSubstr("suits  h (hearts) d (diamonds) c (clubs) s (spades)"));
    EXPECT_THAT(run.out, HasSubstr("the jolly is W or JK"));
}

TEST(OddsCli, DoubleShowsBothCalls) {
    const CliRun run = RunCli("double --stake 10 --credit 105 --json");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("{\"call\":\"Low\",\"cardsLeft\":54,\"win\":24,\"lose\":24,\"neutral\":4,\"jolly\":1,\"badJolly\":1,"));
    EXPECT_THAT(run.out, HasSubstr("\"call\":\"High\""));
}

}  // namespace
}  // namespace quintavo::odds
