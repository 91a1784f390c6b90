// SPDX-License-Identifier: GPL-3.0-or-later
#include "odds/CardNotation.h"

#include <array>
#include <cctype>

#include "rules/Cards.h"

namespace quintavo::odds {

namespace {

// A rank's index here is its card number less one within a suit: 'A' at 0 gives 1, 'K' at 12 gives
// 13; "10" is turned into 'T' by ParseCard.
constexpr std::string_view kRanks = "A23456789TJQK";
constexpr std::string_view kSuits = "HDCS";  // card numbers 1..13 hearts, then diamonds, clubs, spades
// Emoji keyboards follow a suit symbol with this selector.
constexpr std::string_view kEmojiSelector = "\uFE0F";

// ASCII letters only, so the bytes of a UTF-8 suit symbol pass through unchanged for SuitOf to
// match.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// One character is looked up as a letter; longer text must equal an entry of kSuitSigns once a
// trailing emoji selector is dropped, and that entry's index is taken as the suit.
std::optional<std::size_t> SuitOf(std::string_view text) {
    if (text.size() == 1) {
        const auto s = kSuits.find(text[0]);
        return s == std::string_view::npos ? std::nullopt : std::optional(s);
    }
    if (text.ends_with(kEmojiSelector)) text.remove_suffix(kEmojiSelector.size());
    for (std::size_t s = 0; s < kSuitSigns.size(); ++s)
        if (text == kSuitSigns[s]) return s;
    return std::nullopt;
}

}  // namespace

// Example: "10s" becomes "10S", so the rank is 'T' at index 9 and the suit "S" at index 3, giving
// 3*13+9+1 = 49; the jollies are checked before the length test so that "W" passes.
std::optional<int> ParseCard(std::string_view text, bool badJolly) {
    const std::string t = Upper(text);
    if (t == "W" || t == "JK") return kJolly;
    if (badJolly && t == "BJ") return kBadJolly;
    if (t.size() < 2) return std::nullopt;
    const bool ten = t.starts_with("10");
    // A "1" not followed by "0" finds no rank, since '1' is not in kRanks.
    const auto rank = ten ? kRanks.find('T') : kRanks.find(t[0]);
    const auto suit = SuitOf(std::string_view(t).substr(ten ? 2 : 1));
    if (rank == std::string_view::npos || !suit) return std::nullopt;
    return static_cast<int>(*suit * 13 + rank + 1);
}

// Letters only, so a ten comes back as "T"; any other number outside 1..52 gives "?".
std::string NotationOf(int card) {
    if (card == kJolly) return "W";
    if (card == kBadJolly) return "BJ";
    if (card < 1 || card > 52) return "?";
    return {kRanks[RankIndex(card)], kSuits[SuitIndex(card)]};
}

// The symbols are listed from kSuitSigns itself, so the message names exactly those that SuitOf
// accepts.
std::string NotationSummary(bool badJolly) {
    std::string text = "ranks A 2-9 T 10 J Q K, suits h d c s or";
    for (const auto symbol : kSuitSigns) text += " " + std::string(symbol);
    text += ", the jolly W or JK";
    if (badJolly) text += ", the bad jolly BJ";
    return text;
}

}  // namespace quintavo::odds
