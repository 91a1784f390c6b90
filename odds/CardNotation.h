#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace quintavo::odds {

// A card as players type it: a rank A 2-9 T (or 10) J Q K and a suit
// h d c s, either case ("AH", "10s", "qd"); the jolly as W or JK; with
// `badJolly`, the double-up's bad jolly as BJ. Returns the card number, or
// nothing when the text is no card.
std::optional<int> ParseCard(std::string_view text, bool badJolly = false);

// The short name of a card number: "AH", "TS", "W", "BJ".
std::string CardName(int card);

}  // namespace quintavo::odds
