// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's shared manners: quoting, options, numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "odds/cli/Args.h"

namespace quintavo::odds::cli {
namespace {

struct EscapeCase {
    std::string name;
    std::string in;
    std::string out;
};

// Repeats s n times; n of 0 gives an empty string.
std::string Times(int n, const std::string& s) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

class EscapedTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapedTest, ShowsTheArgumentOnOneSafeLine) { EXPECT_EQ(Escaped(GetParam().in), GetParam().out); }

INSTANTIATE_TEST_SUITE_P(
    Table, EscapedTest,
    ::testing::Values(EscapeCase{"Plain", "AH", "AH"},
                      EscapeCase{"Newline", "A\nH", "A\\nH"},
                      EscapeCase{"TabAndReturn", "\t\r", "\\t\\r"},
                      EscapeCase{"TerminalEscape", "\x1b[31mAH", "\\x1B[31mAH"},
                      EscapeCase{"Delete", "A\x7f", "A\\x7F"},
                      EscapeCase{"Backslash", "A\\nH", "A\\\\nH"},
                      EscapeCase{"SuitSymbol", "A\u2665", "A\u2665"},
                      EscapeCase{"C1Control", "A\u0085H", "A\\u0085H"},
                      EscapeCase{"RightToLeftOverride", "\u202eHA", "\\u202EHA"},
                      EscapeCase{"LineSeparator", "A\u2028H", "A\\u2028H"},
                      EscapeCase{"NotUtf8", "\xff\xfe", "\\xFF\\xFE"},
                      EscapeCase{"Overlong", "\xc0\xaf", "\\xC0\\xAF"},
                      EscapeCase{"Surrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
                      EscapeCase{"CutShort", "A\xe2\x99", "A\\xE2\\x99"},
                      EscapeCase{"FortyCharacters", std::string(40, 'a'), std::string(40, 'a')},
                      EscapeCase{"FortyOne", std::string(41, 'a'), std::string(37, 'a') + "..."},
                      EscapeCase{"Huge", std::string(80'000, 'a'), std::string(37, 'a') + "..."},
                      EscapeCase{"CharactersNotBytes", Times(40, "\u2665"), Times(40, "\u2665")},
                      EscapeCase{"FortyOneSymbols", Times(41, "\u2665"), Times(37, "\u2665") + "..."},
                      EscapeCase{"EscapesCountAsShown", std::string(20, '\n'), Times(20, "\\n")},
                      EscapeCase{"EscapeNeverCut", std::string(21, '\n'), Times(18, "\\n") + "..."}),
    [](const auto& info) { return info.param.name; });

// Quote puts single quotes around Escaped's output, as the error messages below show.
TEST(Quote, PutsTheEscapedTextInSingleQuotes) { EXPECT_EQ(Quote("1\nS"), "'1\\nS'"); }

// --magic takes a value, and --json takes none.
constexpr OptionSpec kAccepted[] = {{"--magic", true}, {"--json", false}};

TEST(ParseArgs, TakesBothFormsOfValueAndKeepsTheRestAsWords) {
    // After --json, the argument -5 is kept as a word. After -- every argument is a word, even one
    // spelled as an option.
    const ParsedArgs a = ParseArgs({"--magic", "7", "AH", "--json", "-5", "--", "--json"}, kAccepted, "hold");
    EXPECT_EQ(a.Value("--magic"), "7");
    EXPECT_TRUE(a.Has("--json"));
    EXPECT_EQ(a.words, (std::vector<std::string>{"AH", "-5", "--json"}));

    // The value is whatever follows the first =, and it may be empty. A later occurrence of an
    // option wins over an earlier one.
    EXPECT_EQ(ParseArgs({"--magic=7"}, kAccepted, "hold").Value("--magic"), "7");
    EXPECT_EQ(ParseArgs({"--magic=a=b"}, kAccepted, "hold").Value("--magic"), "a=b");
    EXPECT_EQ(ParseArgs({"--magic="}, kAccepted, "hold").Value("--magic"), "");
    EXPECT_EQ(ParseArgs({"--magic", "3", "--magic=4"}, kAccepted, "hold").Value("--magic"), "4");
    // An option that is not given has no value and is not present.
    const ParsedArgs none = ParseArgs({"AH"}, kAccepted, "hold");
    EXPECT_FALSE(none.Value("--magic"));
    EXPECT_FALSE(none.Has("--json"));
}

struct ArgsErrorCase {
    std::vector<std::string> args;
    std::string message;
};

class ParseArgsErrors : public ::testing::TestWithParam<ArgsErrorCase> {};

TEST_P(ParseArgsErrors, NameTheMistake) {
    // Each bad command line must throw UsageError with exactly this message, and returning without
    // one counts as a failure.
    try {
        ParseArgs(GetParam().args, kAccepted, "hold");
        ADD_FAILURE() << "no error";
    } catch (const UsageError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// Unknown options are named without any =value and are escaped. The third argument of ParseArgs,
// hold, appears in the message.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseArgsErrors,
    ::testing::Values(ArgsErrorCase{{"--fast"}, "unknown option '--fast' for hold; see quintavo-odds --help"},
                      ArgsErrorCase{{"--fast=1"}, "unknown option '--fast' for hold; see quintavo-odds --help"},
                      ArgsErrorCase{{"-x"}, "unknown option '-x' for hold; see quintavo-odds --help"},
                      ArgsErrorCase{{"--a\nb"}, "unknown option '--a\\nb' for hold; see quintavo-odds --help"},
                      ArgsErrorCase{{"--json=yes"}, "--json takes no value"},
                      ArgsErrorCase{{"AH", "--magic"}, "--magic needs a value"}));

TEST(WholeNumber, AcceptsTheRangeAndQuotesAnythingElse) {
    // Both bounds are accepted. Anything else gets the same message with its text quoted: out of
    // range, a sign, a space, trailing text, a newline or an overflowing number.
    EXPECT_EQ(WholeNumber("--bet", "1", 1, 20), 1);
    EXPECT_EQ(WholeNumber("--bet", "20", 1, 20), 20);
    for (const std::string bad : {"0", "21", "", "7x", " 7", "+7", "99999999999999999999999", "1\n"}) {
        try {
            WholeNumber("--bet", bad, 1, 20);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const UsageError& e) {
            EXPECT_EQ(std::string(e.what()), "--bet takes a whole number from 1 to 20, not " + Quote(bad));
        }
    }
}

}  // namespace
}  // namespace quintavo::odds::cli
