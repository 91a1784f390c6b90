// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The command line's shared manners: options as --name value or --name=value,
// a bad argument quoted safely, every error one line on stderr and status 2.
namespace quintavo::odds::cli {

inline constexpr int kUsageStatus = 2;

// A mistake the user can mend; the message is shown after "quintavo-odds: ".
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& message);

// Text from the command line made safe for a one-line message: control
// characters as \n, \t or \xHH, bytes that are not UTF-8 as \xHH, a backslash
// doubled, and no more than 40 characters, the last three "..." when cut.
std::string Escaped(std::string_view argument);
// The same between single quotes.
std::string Quote(std::string_view argument);

// A whole number from lo to hi given to `option`; a UsageError otherwise.
std::int64_t WholeNumber(std::string_view option, std::string_view text, std::int64_t lo, std::int64_t hi);

struct OptionSpec {
    std::string_view name;  // with its dashes: "--magic"
    bool takesValue = false;
};

struct ParsedArgs {
    struct Given {
        std::string_view name;
        std::string value;  // empty for a flag
    };
    std::vector<Given> options;      // in the order given
    std::vector<std::string> words;  // everything that is no option

    bool Has(std::string_view name) const;
    // The value given last for `name`, if any.
    std::optional<std::string> Value(std::string_view name) const;
};

// Sorts the arguments after the command into the options `accepted` and
// words. A word starting with "-" and a digit is a word (a negative number);
// after "--" everything is a word. Unknown options, a flag given a value and
// an option missing its value are UsageErrors naming `command`.
ParsedArgs ParseArgs(const std::vector<std::string>& args, std::span<const OptionSpec> accepted,
                     std::string_view command);

// Runs the program's body: a UsageError or any other failure, and output that
// could not be written (with the reason: "No space left on device"), become
// one line on stderr and status 2. std::cout throws from the write that
// failed, so `std::cout << text << std::flush` is written once it returns.
int RunMain(std::string_view program, const std::function<int()>& body);

}  // namespace quintavo::odds::cli
