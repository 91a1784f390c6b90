// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/cli/Args.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>

namespace quintavo::odds::cli {

namespace {

// The most characters Escaped returns, the "..." cut mark included.
constexpr std::size_t kShown = 40;
constexpr std::string_view kCut = "...";

std::string Hex(const char* prefix, unsigned value, int digits) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%s%0*X", prefix, digits, value);
    return buf;
}

// Length of the UTF-8 sequence at the front of `s` and its code point, or 0
// when the bytes are no well-formed sequence (overlong, surrogate, cut short).
std::size_t DecodeUtf8(std::string_view s, char32_t& cp) {
    // Reads each byte as unsigned, so that the range tests below work for bytes with the high bit
    // set; the caller must pass a non-empty `s`.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char b0 = byte(0);
    std::size_t len;
    char32_t min;
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        // C0 and C1 are left out as lead bytes because they could only encode overlong forms of
        // ASCII.
        len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
        // Continuation bytes 80..BF, and F5..FF, cannot start a sequence.
        return 0;
    }
    // The string ends before the sequence does.
    if (s.size() < len) return 0;
    for (std::size_t i = 1; i < len; ++i) {
        // Each byte that follows must look like 10xxxxxx, and its low six bits are appended. For
        // C3 A9: cp starts at 0x03 and becomes (0x03 << 6) | 0x29 = 0xE9.
        if ((byte(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // `min` rejects overlong forms (E0 80 80 decodes to 0, which is below 0x800), and the other
    // tests reject code points past the Unicode range and UTF-16 surrogates.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}

// Code points that would move the cursor, end the line or turn the text
// around on a terminal.
bool Invisible(char32_t cp) {
    // Covers C0 controls, DEL and the C1 controls, the left-to-right and right-to-left marks, the
    // line and paragraph separators, the bidirectional embeddings and overrides, and the isolates.
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x200E || cp == 0x200F ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

// RunMain catches the UsageError as a std::exception and prints its message.
[[noreturn]] void Fail(const std::string& message) { throw UsageError(message); }

std::string Escaped(std::string_view argument) {
    struct Piece {
        std::string text;
        std::size_t width;  // characters it shows as
    };
    std::vector<Piece> pieces;
    std::size_t shown = 0;
    // Stops once more than kShown characters are collected, because that already decides the cut,
    // and the rest of a long argument is never decoded.
    for (std::size_t at = 0; at < argument.size() && shown <= kShown;) {
        char32_t cp = 0;
        const std::size_t len = DecodeUtf8(argument.substr(at), cp);
        std::string text;
        // A byte that is not valid UTF-8 is shown on its own, and decoding starts again at the
        // next byte.
        if (len == 0) text = Hex("\\x", static_cast<unsigned char>(argument[at]), 2);
        else if (cp == '\n') text = "\\n";
        else if (cp == '\t') text = "\\t";
        else if (cp == '\r') text = "\\r";
        else if (cp == '\\') text = "\\\\";
        else if (Invisible(cp)) text = cp < 0x80 ? Hex("\\x", cp, 2) : Hex("\\u", cp, 4);
        // A character shown as it is counts as one column, as Width does; an escape counts as its
        // length, so "\x1B" counts four.
        const std::size_t width = text.empty() ? 1 : text.size();
        // An empty `text` means no escape is needed, so the original bytes are kept.
        if (text.empty()) text = argument.substr(at, len);
        shown += width;
        pieces.push_back({std::move(text), width});
        at += len == 0 ? 1 : len;
    }
    std::string out;
    // Example: 50 ASCII letters stop the loop at shown = 41. Then room = 37, and the 37 letters
    // plus "..." make 40.
    const std::size_t room = shown <= kShown ? kShown : kShown - kCut.size();
    std::size_t used = 0;
    for (const auto& p : pieces) {
        // Stops rather than skips, so an escape that does not fit is dropped whole instead of
        // being split, and nothing after it appears.
        if (used + p.width > room) break;
        out += p.text;
        used += p.width;
    }
    if (shown > kShown) out += kCut;
    return out;
}

std::string Quote(std::string_view argument) { return "'" + Escaped(argument) + "'"; }

std::int64_t WholeNumber(std::string_view option, std::string_view text, std::int64_t lo, std::int64_t hi) {
    std::int64_t value = 0;
    // from_chars takes a leading minus but no plus sign or spaces. Empty text fails, and a value
    // outside int64 range gives result_out_of_range.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // All of the text must be a number, so "12x" is refused as well as "25" against a range of 1
    // to 20.
    if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
        Fail(std::string(option) + " takes a whole number from " + std::to_string(lo) + " to " + std::to_string(hi) +
             ", not " + Quote(text));
    return value;
}

bool ParsedArgs::Has(std::string_view name) const {
    for (const auto& o : options)
        if (o.name == name) return true;
    return false;
}

// Keeps overwriting on each match, so the last occurrence wins; a flag yields an empty string.
std::optional<std::string> ParsedArgs::Value(std::string_view name) const {
    std::optional<std::string> value;
    for (const auto& o : options)
        if (o.name == name) value = o.value;
    return value;
}

ParsedArgs ParseArgs(const std::vector<std::string>& args, std::span<const OptionSpec> accepted,
                     std::string_view command) {
    ParsedArgs parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" and "-5" are words, not options.
        const bool looksLikeOption =
            a.size() > 1 && a[0] == '-' && !std::isdigit(static_cast<unsigned char>(a[1]));
        if (optionsEnded || !looksLikeOption) {
            parsed.words.push_back(a);
            continue;
        }
        // Only the first "--" ends the options; any later "--" is kept as a word by the test
        // above.
        if (a == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = a.find('=');
        // Without '=', the name is the whole argument. The stored name is the spec's own view, not
        // one into `a`.
        const std::string_view name = std::string_view(a).substr(0, equals);
        const OptionSpec* option = nullptr;
        // Names must match exactly: no prefixes are accepted.
        for (const auto& s : accepted)
            if (s.name == name) option = &s;
        if (!option)
            Fail("unknown option " + Quote(name) + " for " + std::string(command) + "; see quintavo-odds --help");
        if (!option->takesValue) {
            // For example, "--json=1" is refused.
            if (equals != std::string::npos) Fail(std::string(option->name) + " takes no value");
            parsed.options.push_back({option->name, {}});
        } else if (equals != std::string::npos) {
            // "--bet=" gives an empty value, which WholeNumber then refuses.
            parsed.options.push_back({option->name, a.substr(equals + 1)});
        } else {
            // The next argument is taken whatever it looks like, so "--keys --json" names the file
            // "--json".
            if (i + 1 >= args.size()) Fail(std::string(option->name) + " needs a value");
            parsed.options.push_back({option->name, args[++i]});
        }
    }
    return parsed;
}

int RunMain(std::string_view program, const std::function<int()>& body) {
    // Switches off exceptions on std::cout and clears its state, so that nothing written
    // afterwards throws again.
    const auto fail = [&](const std::string& message) {
        std::cout.exceptions(std::ios::goodbit);
        std::cout.clear();
        std::cerr << program << ": " << message << "\n" << std::flush;
        return kUsageStatus;
    };
    // The reason is added only when errno was set.
    const auto unwritten = [&](int error) {
        return fail(std::string("the output could not be written") + (error ? ": " + std::string(std::strerror(error)) : ""));
    };
    int status;
    try {
        // Thrown at the failed write, while errno still says why.
        std::cout.exceptions(std::ios::badbit);
        // errno is cleared so that a stale value is not reported as the reason.
        errno = 0;
        status = body();
        // The flush stays inside the try, so that a failing final write is caught as an
        // ios_base::failure.
        std::cout.flush();
    } catch (const std::ios_base::failure&) {
        return unwritten(errno);
    } catch (const std::bad_alloc&) {
        return fail("not enough memory");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    errno = 0;
    // Output written through C stdio, and not through std::cout, is flushed and checked here.
    if (std::fflush(stdout) != 0) return unwritten(errno);
    return status;
}

}  // namespace quintavo::odds::cli
