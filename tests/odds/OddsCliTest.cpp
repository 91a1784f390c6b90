// SPDX-License-Identifier: GPL-3.0-or-later
// The real quintavo-odds program, run as a player would run it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "odds/CardNotation.h"
#include "odds/Odds.h"

namespace quintavo::odds {
namespace {

using ::testing::HasSubstr;

// Result of one run: the exit status, or -1 when the program did not exit normally, and everything
// it wrote to stdout and stderr.
struct CliRun {
    int status = -1;
    std::string out, err;
};

// Reads a whole file into a string; RunCli uses it to collect what the redirected streams
// received.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// `args` go through the shell, so they may use its quoting and $(printf).
CliRun RunCli(const std::string& args, const std::string& stdoutTo = "") {
    // The capture files are named after this process id, so test binaries run side by side do not
    // share them; runs within one process reuse the names one after another, each removing its
    // files at the end.
    const auto dir = std::filesystem::temp_directory_path();
    const auto tag = std::to_string(::getpid());
    const auto out = dir / ("quintavo-odds-out-" + tag), err = dir / ("quintavo-odds-err-" + tag);
    // Only the program's path is quoted; args are pasted in raw so the shell expands their quoting
    // and $(printf ...), which is how the tests feed control characters and very long words.
    // stdout goes to the capture file unless stdoutTo names another target, in which case this run
    // does not write the capture file.
    const std::string command =
        std::string("'") + QUINTAVO_ODDS_CLI + "' " + args + " >'" + (stdoutTo.empty() ? out.string() : stdoutTo) + "' 2>'" + err.string() + "'";
    // std::system returns the shell's wait status, so the exit code has to be unpacked with the
    // wait macros.
    const int raw = std::system(command.c_str());
    CliRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = Slurp(out);
    run.err = Slurp(err);
    // Removed on every run so a later run cannot read stale output.
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

// A refused command line and the exact message, without the program-name prefix, that it must
// print.
struct BadInput {
    const char* args;
    const char* message;
};

// Names failing rows by their arguments.
void PrintTo(const BadInput& c, std::ostream* os) { *os << c.args; }

class OddsCliBadInput : public ::testing::TestWithParam<BadInput> {};

// Every refusal keeps one contract: exit status 2, nothing on stdout, and exactly one line on
// stderr made of the program name, a colon and the message.
TEST_P(OddsCliBadInput, OneLineOnStderrStatus2NothingOnStdout) {
    const CliRun run = RunCli(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("quintavo-odds: ") + GetParam().message + "\n");
}

// Rows cover each command's arguments in turn. The shell-built rows check how a message shows an
// argument: a newline or carriage return appears as a backslash escape, the escape byte as \x1B,
// and an 80000-character word as its first 37 characters followed by three dots, 40 in all. The
// card help names BJ only for double, the one command where the bad jolly is a card; the same word
// under hold gets the shorter help.
INSTANTIATE_TEST_SUITE_P(
    Table, OddsCliBadInput,
    ::testing::Values(
        BadInput{"hold --magic 7 AH JS W 6H 1S",
                 "'1S' is not a card (ranks A 2-9 T 10 J Q K, suits h d c s or ♥ ♦ ♣ ♠, the jolly W or JK)"},
        BadInput{"hold --magic 7 AH JS W 6X 9S",
                 "'6X' is not a card (ranks A 2-9 T 10 J Q K, suits h d c s or ♥ ♦ ♣ ♠, the jolly W or JK)"},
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
        BadInput{"deal", "unknown command 'deal'; the commands are hold, return, double, strategy and risk (see --help)"},
        BadInput{"", "a command is needed: hold, return, double, strategy or risk; see quintavo-odds --help"},
        // An argument is quoted on one line, control characters escaped, at most 40 characters shown.
        BadInput{"hold --magic 7 AH JS W 6H \"$(printf '1\\nS')\"",
                 "'1\\nS' is not a card (ranks A 2-9 T 10 J Q K, suits h d c s or ♥ ♦ ♣ ♠, the jolly W or JK)"},
        BadInput{"hold --magic 7 AH JS W 6H \"$(printf '%080000d' 0)\"",
                 "'0000000000000000000000000000000000000...' is not a card (ranks A 2-9 T 10 J Q K, suits h d c s or "
                 "♥ ♦ ♣ ♠, the jolly W or JK)"},
        BadInput{"hold --magic 7 \"$(printf -- '--\\033[2J')\" AH JS W 6H 9S",
                 "unknown option '--\\x1B[2J' for hold; see quintavo-odds --help"},
        BadInput{"deal\"$(printf '\\r')\"x", "unknown command 'deal\\rx'; the commands are hold, return, double, strategy and risk (see --help)"},
        // The bad jolly is a card of the double-up only, and its message says so.
        BadInput{"hold --magic 7 AH JS W 6H BJ",
                 "'BJ' is not a card (ranks A 2-9 T 10 J Q K, suits h d c s or ♥ ♦ ♣ ♠, the jolly W or JK)"},
        BadInput{"double --stake 5 1S",
                 "'1S' is not a card (ranks A 2-9 T 10 J Q K, suits h d c s or ♥ ♦ ♣ ♠, the jolly W or JK, "
                 "the bad jolly BJ)"},
        BadInput{"hold --magic 7 AH J♠ W 6♥ j♠", "the card j♠ is given twice"},
        BadInput{"hold --magic= AH JS W 6H 9S", "--magic takes a whole number from 2 to 9, not ''"},
        BadInput{"hold --magic 7 --all=yes AH JS W 6H 9S", "--all takes no value"},
        BadInput{"hold --magic 7 --bet=21 AH JS W 6H 9S", "--bet takes a whole number from 1 to 20, not '21'"},
        // A chart is for one game, of a sensible length.
        BadInput{"strategy", "strategy needs --magic N (2 to 9) or --game jacks-or-better-9-6"},
        BadInput{"strategy --magic 1", "--magic takes a whole number from 2 to 9, not '1'"},
        BadInput{"strategy --magic=10", "--magic takes a whole number from 2 to 9, not '10'"},
        BadInput{"strategy --magic 5 --game jacks-or-better-9-6", "strategy takes --magic or --game, not both"},
        BadInput{"strategy --game deuces-wild",
                 "unknown game 'deuces-wild'; the one game besides Quintavo is jacks-or-better-9-6"},
        BadInput{"strategy --magic 5 --lines 1", "--lines takes a whole number from 2 to 60, not '1'"},
        BadInput{"strategy --magic 5 --lines 61", "--lines takes a whole number from 2 to 60, not '61'"},
        BadInput{"strategy --magic 5 --lines=many", "--lines takes a whole number from 2 to 60, not 'many'"},
        BadInput{"strategy --magic 5 AH", "strategy takes no cards or words; 'AH' given"},
        BadInput{"strategy --magic 5 --json --markdown", "strategy takes --json or --markdown, not both"},
        BadInput{"strategy --magic 5 --markdown --lines 20",
                 "--markdown makes charts of every length; it takes no --lines"},
        BadInput{"strategy --magic 5 --keys chart.inc", "--keys goes with --magic N --markdown"},
        BadInput{"strategy --game jacks-or-better-9-6 --markdown --keys chart.inc", "--keys goes with --magic N --markdown"},
        BadInput{"strategy --magic 5 --markdown --keys=", "--keys needs a file name"},
        BadInput{"strategy --magic 5 --measure docs/strategy/magic-5.md", "--measure goes with --markdown"},
        BadInput{"strategy --magic 5 --markdown --measure=", "--measure needs a file name"},
        BadInput{"strategy --game jacks-or-better-9-6 --markdown --measure /nonexistent/doc.md",
                 "cannot read the strategy document '/nonexistent/doc.md': No such file or directory"},
        // Found before the search, so a run that cannot keep its keys costs nothing.
        BadInput{"strategy --magic 5 --markdown --keys /nonexistent/chart.inc",
                 "cannot write the chart's keys to '/nonexistent/chart.inc': No such file or directory"},
        BadInput{"strategy --magic 5 --bet 2", "unknown option '--bet' for strategy; see quintavo-odds --help"},
        // The double-up has ended once the stake is 0.
        BadInput{"double --stake 0", "--stake takes a whole number from 1 to 1000000000, not '0'"},
        BadInput{"double --stake=-1", "--stake takes a whole number from 1 to 1000000000, not '-1'"},
        BadInput{"risk --bet 5 --magic 7", "risk needs --credit C, the credit 1 to 1000000000000"},
        BadInput{"risk --credit 100 --magic 7", "risk needs --bet B, the bet 1 to 20"},
        BadInput{"risk --credit 100 --bet 5", "risk needs --magic N, the magic number 2 to 9"},
        BadInput{"risk --credit 0 --bet 5 --magic 7", "--credit takes a whole number from 1 to 1000000000000, not '0'"},
        BadInput{"risk --credit=1e3 --bet 5 --magic 7", "--credit takes a whole number from 1 to 1000000000000, not '1e3'"},
        BadInput{"risk --credit 100 --bet 21 --magic 7", "--bet takes a whole number from 1 to 20, not '21'"},
        BadInput{"risk --credit 100 --bet 5 --magic 10", "--magic takes a whole number from 2 to 9, not '10'"},
        BadInput{"risk --credit 100 --bet 5 --magic 7 --jackpot -1",
                 "--jackpot takes a whole number from 0 to 1000000000, not '-1'"},
        BadInput{"risk --credit 100 --bet 5 --magic 7 --hands 0", "--hands takes a whole number from 1 to 1000, not '0'"},
        BadInput{"risk --credit 100 --bet 5 --magic 7 --hands 1001", "--hands takes a whole number from 1 to 1000, not '1001'"},
        BadInput{"risk --credit 100 --bet 5 --magic 7 --hands", "--hands needs a value"},
        BadInput{"risk --credit 100 --bet 5 --magic 7 --json=yes", "--json takes no value"},
        BadInput{"risk --credit 100 --bet 5 --magic 7 AH", "risk takes no cards or words; 'AH' given"},
        BadInput{"risk --credit 100 --bet 5 --magic 7 --stake 5", "unknown option '--stake' for risk; see quintavo-odds --help"}));

// A refused run leaves nothing beside the keys file it was given.
TEST(OddsCli, StrategyRefusedLeavesNoKeysFileBehind) {
    // Path of the keys file; the process id in the name keeps parallel runs apart.
    const auto keys = std::filesystem::temp_directory_path() / ("quintavo-keys-" + std::to_string(::getpid()) + ".inc");
    // The bad --magic is refused during argument checks, so no keys file may exist afterwards,
    // neither the named one nor a ".part" file beside it.
    const CliRun run = RunCli("strategy --magic 10 --markdown --keys '" + keys.string() + "'");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "quintavo-odds: --magic takes a whole number from 2 to 9, not '10'\n");
    EXPECT_FALSE(std::filesystem::exists(keys));
    EXPECT_FALSE(std::filesystem::exists(keys.string() + ".part"));
}

// --measure reads the charts of a document of the same game, by their
// names; anything else is refused with the place that does not fit.
TEST(OddsCli, StrategyMeasuresOnlyTheChartsOfADocumentOfItsGame) {
    // Each document from the source tree's docs/strategy folder and the reason it must be refused
    // under the Jacks or Better game.
    const struct {
        const char* document;
        std::string message;
    } cases[] = {
        {"magic-7.md", "line 52: 'Dealt five of a kind: hold all five' is no pattern of 9/6 Jacks or Better"},
        {"README.md", "has no chart (no heading \"## The chart of N lines\")"},
    };
    // A copy with a short name, which the message shows whole.
    const auto copy = std::filesystem::temp_directory_path() / ("q-doc-" + std::to_string(::getpid()) + ".md");
    // Every case is copied over the same temporary file, so each message shows the same short
    // path.
    for (const auto& c : cases) {
        std::filesystem::copy_file(QUINTAVO_SOURCE_DIR "/docs/strategy/" + std::string(c.document), copy,
                                   std::filesystem::copy_options::overwrite_existing);
        const CliRun run = RunCli("strategy --game jacks-or-better-9-6 --markdown --measure '" + copy.string() + "'");
        EXPECT_EQ(run.status, 2) << c.document;
        EXPECT_EQ(run.out, "") << c.document;
        // The message names the file as given, quoted, then the reason; a line number appears when
        // a chart line does not fit.
        EXPECT_EQ(run.err, "quintavo-odds: '" + copy.string() + "' " + c.message + "\n");
    }
    std::filesystem::remove(copy);
}

// Short output fails at the last flush, long output at a write on the way:
// either way the reason is given.
TEST(OddsCli, OutputThatCannotBeWrittenIsAnError) {
    // The three runs write different amounts: a ranked table, all 32 holds as JSON, and the help
    // text; all must fail the same way.
    for (const char* args : {"hold --magic 7 AH JS W 6H 9S", "hold --magic 7 AH JS W 6H 9S --all --json", "--help"}) {
        SCOPED_TRACE(args);
        // Writes to /dev/full fail with ENOSPC, so the program must report the system's message
        // and exit with 2; stdout never reaches the capture file here.
        const CliRun run = RunCli(args, "/dev/full");
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "quintavo-odds: the output could not be written: No space left on device\n");
    }
}

// A command line that must succeed and a piece that its stdout must contain.
struct GoodInput {
    const char* args;
    const char* outHas;
};

void PrintTo(const GoodInput& c, std::ostream* os) { *os << c.args; }

class OddsCliGoodInput : public ::testing::TestWithParam<GoodInput> {};

// Success means status 0 and an empty stderr.
TEST_P(OddsCliGoodInput, Status0NothingOnStderr) {
    const CliRun run = RunCli(GetParam().args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, HasSubstr(GetParam().outHas));
}

// Rows show that --version answers even after a command and an incomplete hand, that "10h" and
// "10♦" print as TH and TD, that "--" ends the options, that suit symbols and lower case read the
// same as letters, and that double accepts "bj" as a turned card.
INSTANTIATE_TEST_SUITE_P(
    Table, OddsCliGoodInput,
    ::testing::Values(
        GoodInput{"--version", "quintavo-odds " QUINTAVO_ODDS_VERSION "\n"},
        GoodInput{"hold --magic 7 AH --version", "quintavo-odds " QUINTAVO_ODDS_VERSION "\n"},
        GoodInput{"hold --help", "Usage:"},
        GoodInput{"hold --magic=7 --bet=2 ah JS w 10h 9s", "Hand AH JS W TH 9S   magic number 7, bet 2, jackpot 0"},
        GoodInput{"hold --jackpot=0 --magic 7 -- AH JS W 6H 9S", "Hand AH JS W 6H 9S   magic number 7, bet 1, jackpot 0"},
        GoodInput{"hold --magic 7 A♥ J♠ W 10♦ 9♣", "Hand AH JS W TD 9C "},
        GoodInput{"hold --magic 7 a♥\"$(printf '\\357\\270\\217')\" J♠ W 6H 9S", "Hand AH JS W 6H 9S "},
        GoodInput{"double --stake=10 --credit=105 --json", "{\"stake\":10,\"credit\":105,"},
        GoodInput{"double --stake 10 K♥ bj", "2 card(s) turned"}));

// The eight magic numbers take a while: on a terminal stderr shows how far
// they are, and the line is wiped before the table; elsewhere stderr stays empty.
TEST(OddsCli, ReturnShowsProgressOnATerminalOnly) {
    // stdout goes to this file while stderr goes to a pseudo-terminal, so the program sees a
    // terminal only on the stream that carries progress.
    const auto outPath = std::filesystem::temp_directory_path() / ("quintavo-odds-tty-" + std::to_string(::getpid()));
    int master = -1, terminal = -1;
    // openpty gives a master side for this test to read and a terminal side for the child's
    // stderr.
    ASSERT_EQ(::openpty(&master, &terminal, nullptr, nullptr, nullptr), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // In the child, any failure to redirect exits with 127 at once, so the parent's status check
    // fails rather than the child going on through the test code; execl only returns on failure.
    if (child == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(terminal, STDERR_FILENO) < 0) ::_exit(127);
        ::close(master);
        ::execl(QUINTAVO_ODDS_CLI, "quintavo-odds", "return", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(terminal);
    // The parent has closed its copy of the terminal side, since otherwise the read loop would not
    // see the end once the child exits; the loop stops when read returns 0 or an error.
    std::string shown;
    char buf[512];
    for (ssize_t n; (n = ::read(master, buf, sizeof buf)) > 0;) shown.append(buf, static_cast<std::size_t>(n));
    ::close(master);
    int raw = 0;
    // Waited for only after the reading ends, which also reaps the child.
    ASSERT_EQ(::waitpid(child, &raw, 0), child);
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    const std::string table = Slurp(outPath);
    std::filesystem::remove(outPath);

    // Progress is drawn with carriage returns alone, so the terminal never receives a newline.
    EXPECT_EQ(shown.find('\n'), std::string::npos) << "one line, rewritten in place";
    // Each count from 0/8 to 8/8 must have been drawn, one step per magic number 2 to 9.
    for (int done = 0; done <= 8; ++done)
        EXPECT_THAT(shown, HasSubstr("] " + std::to_string(done) + "/8 magic numbers")) << done;
    // Wiped as wide as the widest bar it drew.
    const std::string last = "[" + std::string(30, '#') + "] 8/8 magic numbers";
    // The full bar is 30 '#' characters; the last thing written is a carriage return, as many
    // spaces as that final line, and another carriage return, leaving the cursor at the start of a
    // blank line.
    EXPECT_THAT(shown, HasSubstr("\r" + last));
    EXPECT_THAT(shown, ::testing::EndsWith("\r" + std::string(last.size(), ' ') + "\r"));
    // The table on stdout has ten lines, two plus one per magic number.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 2 + 8) << table;

    // Without a terminal the same command writes nothing to stderr and byte-for-byte the same
    // stdout.
    const CliRun piped = RunCli("return");
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(piped.out, table);
}

TEST(OddsCli, DoubleColumnsStandUnderTheirHeadings) {
    const CliRun run = RunCli("double --stake 5");
    ASSERT_EQ(run.status, 0) << run.err;
    // Traced for stake 5 and the default credit 100: a win doubles the stake, a 7 keeps it, the
    // jolly triples it and the bad jolly keeps it, so stake after is (24 × 10 + 4 × 5 + 15 + 5) /
    // 54 = 280/54 = 5.1852. The bad jolly takes the credit's tenth, 10 of 100, giving −10/54. Gain
    // is (280 − 10 − 5 × 54) / 54 = 0.
    EXPECT_EQ(run.out,
              "Stake 5, credit 100, 0 card(s) turned\n"
              "Call    Win   Lose     7  Jolly   Bad  Stake after  Credit change  Jackpot change     Gain\n"
              "Low   24/54  24/54  4/54   1/54  1/54       5.1852        -0.1852          1.8519  +0.0000\n"
              "High  24/54  24/54  4/54   1/54  1/54       5.1852        -0.1852          1.8519  +0.0000\n");

    // Figures wider than their headings push the heading along, not the row.
    const CliRun wide = RunCli("double --stake 1000000000 --credit 1000000000000 AH");
    ASSERT_EQ(wide.status, 0) << wide.err;
    std::istringstream text(wide.out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 4u);
    // Each title must end exactly where its column's figures end: the row has a non-space at the
    // title's last column and a space or the line end just after it.
    const std::string& heading = lines[1];
    for (const std::string title :
         {"Win", "Lose", "7", "Jolly", "Bad", "Stake after", "Credit change", "Jackpot change", "Gain"}) {
        const std::size_t at = heading.find(" " + title);
        ASSERT_NE(at, std::string::npos) << title;
        const std::size_t end = at + 1 + title.size();
        for (const std::string& row : {lines[2], lines[3]}) {
            ASSERT_GE(row.size(), end) << title;
            EXPECT_NE(row[end - 1], ' ') << title << " in " << row;
            EXPECT_TRUE(end == row.size() || row[end] == ' ') << title << " in " << row;
        }
    }
}

TEST(OddsCli, HoldRanksTheHoldsBestFirst) {
    const CliRun run = RunCli("hold --magic 7 --bet 2 ah JS w 10h 9s");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, HasSubstr("Hand AH JS W TH 9S   magic number 7, bet 2, jackpot 0"));
    // Header, ten holds, the closing note.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 13);
    // The first row is the engine's best hold, with its expectation for a bet of 2.
    const Hand hand{1, 50, kJolly, 10, 48};
    // Card numbers for AH JS W TH 9S are 1, 3 × 13 + 11 = 50, the jolly, 10 and 3 × 13 + 9 = 48;
    // the CLI's default jackpot is 0, matched by this Stake.
    const HandOdds odds = Analyzer(GameDeck(), GamePays(), 7).Analyze(hand, Stake{2, Points{0}});
    // Builds the expected first row: rank 1 right-aligned in four columns plus two spaces, then
    // each slot padded to three columns, its card when the best mask keeps that slot and "--" when
    // it is drawn again.
    std::string row = "   1  ";
    for (int slot = 0; slot < kSlots; ++slot) {
        std::string name = odds.best & (1u << slot) ? NotationOf(hand[slot]) : "--";
        name.resize(3, ' ');
        row += name;
    }
    char expected[32];
    const HoldOdds& best = odds.holds[odds.best];
    // The expectation per hand is payoutSum / draws, printed to six decimals after three spaces
    // and ending the row.
    std::snprintf(expected, sizeof expected, "   %.6Lf\n", static_cast<long double>(best.payoutSum) / best.draws);
    EXPECT_THAT(run.out, HasSubstr(row + expected));

    // --all lists all 32 holds, so with the same three extra lines the output has 32 + 3 = 35
    // newlines, and rank 32 appears.
    const CliRun all = RunCli("hold --magic 7 --all AH JS W TH 9S");
    EXPECT_EQ(std::count(all.out.begin(), all.out.end(), '\n'), 35);
    EXPECT_THAT(all.out, HasSubstr("  32  "));
}

TEST(OddsCli, HoldAsJson) {
    // The game deck has 53 cards, so holding four leaves 48 unseen for the one draw; the jolly is
    // one of them, hence Five of a Kind at 1/48 ≈ 0.020833. Mask 15 sets bits 0 to 3, the four
    // kings.
    const CliRun run = RunCli("hold --magic 3 --json --jackpot 500 KC KD KH KS 2C");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("{\"hand\":[\"KC\",\"KD\",\"KH\",\"KS\",\"2C\"],\"magic\":3,\"bet\":1,\"jackpot\":500,"));
    // Four kings: keep the four, drawing for the jolly's Five of a Kind.
    EXPECT_THAT(run.out, HasSubstr("{\"rank\":1,\"held\":[\"KC\",\"KD\",\"KH\",\"KS\"],\"mask\":15,\"draws\":48,"));
    EXPECT_THAT(run.out, HasSubstr("\"Five of a Kind\":0.020833333333"));  // the jolly, 1 in 48
}

TEST(OddsCli, HelpExplainsTheCards) {
    // Checks the help's card legend, the jackpot note for a dealt Four of a Kind, both forms of an
    // option value, and the exit-status line.
    const CliRun run = RunCli("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.out, HasSubstr("ranks  A 2 3 4 5 6 7 8 9 T (or 10) J Q K"));
    EXPECT_THAT(run.out, HasSubstr("suits  h (hearts) d (diamonds) c (clubs) s (spades)"));
    EXPECT_THAT(run.out, HasSubstr("the jolly is W or JK"));
    EXPECT_THAT(run.out, HasSubstr("or the symbols ♥ ♦ ♣ ♠"));
    EXPECT_THAT(run.out, HasSubstr("For a dealt Four of a Kind the\n                     deal's check has paid the jackpot already"));
    EXPECT_THAT(run.out, HasSubstr("--magic 7 or\n--magic=7"));
    EXPECT_THAT(run.out, HasSubstr("quintavo-odds --version"));
    EXPECT_THAT(run.out, HasSubstr("Exit status: 0 done; 2 an error"));
}

// Each --json output parses, and its figures agree with one another.
TEST(OddsCli, JsonParsesAndAddsUp) {
    using nlohmann::json;
    const CliRun hold = RunCli("hold --magic 7 --all --json --jackpot=300 AH JS W 6H 9S");
    ASSERT_EQ(hold.status, 0) << hold.err;
    const json h = json::parse(hold.out);
    EXPECT_EQ(h["hand"], json::parse(R"(["AH","JS","W","6H","9S"])"));
    ASSERT_EQ(h["holds"].size(), 32u);
    // Each mask sets its own bit; with 32 entries, a full word means every mask 0 to 31 appears
    // exactly once.
    unsigned masks = 0;
    for (std::size_t r = 0; r < 32; ++r) {
        const json& entry = h["holds"][r];
        EXPECT_EQ(entry["rank"], r + 1);
        masks |= 1u << entry["mask"].get<unsigned>();
        EXPECT_EQ(entry["held"].size(), static_cast<std::size_t>(std::popcount(entry["mask"].get<unsigned>())));
        EXPECT_DOUBLE_EQ(entry["expected"].get<double>(),
                         entry["payoutSum"].get<double>() / entry["draws"].get<double>());
        // A draw lights at most one line, so a hold's line probabilities add up to no more than 1,
        // allowing for rounding.
        double lines = 0;
        for (const auto& [line, probability] : entry["lines"].items()) lines += probability.get<double>();
        EXPECT_LE(lines, 1.0 + 1e-12);
    }
    EXPECT_EQ(masks, 0xFFFFFFFFu);

    const CliRun ret = RunCli("return --magic 7 --json");
    ASSERT_EQ(ret.status, 0) << ret.err;
    const json g = json::parse(ret.out);
    EXPECT_EQ(g["magic"], 7);
    // For both tables, the returns of the separate lines must add up to the whole return.
    for (const char* table : {"withBonus", "withoutBonus"}) {
        ASSERT_EQ(g[table]["lines"].size(), static_cast<std::size_t>(kLineCount));
        double sum = 0;
        for (const auto& line : g[table]["lines"]) sum += line["returnPercent"].get<double>();
        EXPECT_NEAR(sum, g[table]["returnPercent"].get<double>(), 1e-9) << table;
    }

    // With 7H and BJ turned 52 cards are left and the bad jolly is among the turned ones, so no
    // outcome can be a bad jolly and the five counts total 52.
    const CliRun dbl = RunCli("double --stake 8 --json 7H BJ");
    ASSERT_EQ(dbl.status, 0) << dbl.err;
    const json d = json::parse(dbl.out);
    ASSERT_EQ(d["calls"].size(), 2u);
    for (const auto& call : d["calls"]) {
        EXPECT_EQ(call["cardsLeft"], 52);
        int outcomes = 0;
        for (const char* o : {"win", "lose", "neutral", "jolly", "badJolly"}) outcomes += call[o].get<int>();
        EXPECT_EQ(outcomes, 52);
        EXPECT_EQ(call["badJolly"], 0);
    }
}

TEST(OddsCli, DoubleShowsBothCalls) {
    // With no cards turned the full 54 give 24 wins, 24 losses, four 7s and one of each jolly.
    const CliRun run = RunCli("double --stake 10 --credit 105 --json");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("{\"call\":\"Low\",\"cardsLeft\":54,\"win\":24,\"lose\":24,\"neutral\":4,\"jolly\":1,\"badJolly\":1,"));
    EXPECT_THAT(run.out, HasSubstr("\"call\":\"High\""));
}

// The risk table: every bet's figures in the JSON, the safest marked, a bet
// above the credit staking the credit; the text says the same.
TEST(OddsCli, RiskGivesEveryBetAndMarksTheSafest) {
    // Credit 15 with bet 20: the goal is 30, double the credit, and bets above 15 can stake only
    // the 15 there is.
    const std::string args = "risk --credit 15 --bet 20 --magic 7 --hands 20 --jackpot 300";
    const CliRun json = RunCli(args + " --json");
    ASSERT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.err, "");
    const auto j = nlohmann::json::parse(json.out);
    EXPECT_EQ(j["credit"], 15);
    EXPECT_EQ(j["goal"], 30);
    EXPECT_EQ(j["jackpot"], 300);
    EXPECT_EQ(j["hands"], 20);
    ASSERT_EQ(j["bets"].size(), 20u);
    // least starts above any probability, and the strict < keeps the lowest bet as safest among
    // equal chances.
    double least = 2;
    int safest = 0;
    for (int i = 0; i < 20; ++i) {
        const auto& b = j["bets"][static_cast<std::size_t>(i)];
        EXPECT_EQ(b["bet"], i + 1);
        EXPECT_EQ(b["staked"], std::min(i + 1, 15));
        // Each chance comes with bounds: 0 < low ≤ chance ≤ high < 1.
        for (const char* figure : {"endWithin", "endBeforeDouble"}) {
            const auto& f = b[figure];
            EXPECT_GT(f["low"].get<double>(), 0) << i << figure;
            EXPECT_LE(f["low"].get<double>(), f["chance"].get<double>()) << i << figure;
            EXPECT_LE(f["chance"].get<double>(), f["high"].get<double>()) << i << figure;
            EXPECT_LT(f["high"].get<double>(), 1) << i << figure;
        }
        if (b["endBeforeDouble"]["chance"].get<double>() < least) {
            least = b["endBeforeDouble"]["chance"].get<double>();
            safest = i + 1;
        }
        // Bets 16 to 20 stake the same 15 as bet 15, so their figures must equal bet 15's.
        if (i >= 15) {
            EXPECT_EQ(b["endWithin"], j["bets"][14]["endWithin"]) << i;
            EXPECT_EQ(b["endBeforeDouble"], j["bets"][14]["endBeforeDouble"]) << i;
        }
    }
    EXPECT_EQ(j["safest"], safest);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(j["bets"][static_cast<std::size_t>(i)]["safest"], i + 1 == safest) << i;
    // current is the row of the bet given, 20.
    EXPECT_EQ(j["current"], j["bets"][19]);

    const CliRun text = RunCli(args);
    ASSERT_EQ(text.status, 0) << text.err;
    // Formats a chance the way the text does, as a percentage to four significant digits.
    const auto percent = [](const nlohmann::json& f) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4g %%", f["chance"].get<double>() * 100);
        return std::string(buf);
    };
    EXPECT_THAT(text.out, HasSubstr("At bet 20 (the deal stakes 15) the game ends within the next 20 hands with a chance of " +
                                    percent(j["current"]["endWithin"]) + ", and before the credit reaches 30 with " +
                                    percent(j["current"]["endBeforeDouble"]) + ".\n"));
    std::istringstream lines(text.out);
    int rows = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        int bet = 0;
        // Table rows are recognised as lines that start with a bet from 1 to 20 and contain a
        // percent sign; '*' marks only the safest, "your bet" only the bet given.
        if (!(words >> bet) || bet < 1 || bet > 20 || line.find('%') == std::string::npos) continue;
        ++rows;
        EXPECT_EQ(line.find('*') != std::string::npos, bet == safest) << line;
        EXPECT_EQ(line.find("your bet") != std::string::npos, bet == 20) << line;
    }
    EXPECT_EQ(rows, 20);
}

}  // namespace
}  // namespace quintavo::odds
