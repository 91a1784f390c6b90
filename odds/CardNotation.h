#pragma once
#include <optional>
#include <string>
#include <string_view>

// The player's notation: cards as people type them on the command line, rank
// then suit, "AC" the ace of clubs. Not to be confused with the rules' letter
// codes of a card (rules/Cards.h), which are what the evaluation reads and
// where the same two letters can mean another card.
namespace quintavo::odds {

// A card in the player's notation: a rank A 2-9 T (or 10) J Q K and a suit
// h d c s or the symbol ♥ ♦ ♣ ♠, letters in either case ("AH", "10s", "qd",
// "K♠"); the jolly as W or JK; with `badJolly`, the double-up's bad jolly as
// BJ. Returns the card number, or nothing when the text is no card.
std::optional<int> ParseCard(std::string_view text, bool badJolly = false);

// The player's notation of a card number, in letters: "AH", "TS", "W", "BJ".
std::string NotationOf(int card);

// What ParseCard accepts, for a message: every rank, the suits, the jollies.
std::string NotationSummary(bool badJolly);

}  // namespace quintavo::odds
