#pragma once
#include <array>
#include <bitset>
#include <string>
#include <string_view>

#include "Random.h"

namespace quintavo {

// Card numbers: 1..13 hearts, 14..26 diamonds, 27..39 clubs, 40..52 spades,
// each from ace to king; 53 the jolly. The double-up adds 54, the bad jolly.
inline constexpr int kJolly = 53;
inline constexpr int kBadJolly = 54;
inline constexpr int kDeckSize = 53;
inline constexpr int kNoCard = 0;

// A set of card numbers 1..54 (bit n is card n).
using CardSet = std::bitset<55>;
CardSet FullSet(int highest);  // {1..highest}

// Takes a card by rejection: draws 1..highest until the number is still in
// the set, removes it and returns it. Returns kNoCard on an empty set.
int TakeCard(CardSet& cards, RandomSource& random, int highest);

// Two-letter card code ("AC", "DQ" ...), "W" for the jolly.
std::string_view CardCode(int card);

// Store picture of a card: "Image1" ... "Image52", "JOLLY", "JOLLYBAD".
std::string PictureOf(int card);

// The card a store picture shows, the reverse of PictureOf; kNoCard for any
// other picture ("BASE", the face-down card, among them).
int CardOfPicture(std::string_view picture);

// A card in words, as a screen reader says it: "queen of diamonds", "jolly",
// "bad jolly"; empty for kNoCard.
std::string CardName(int card);

}  // namespace quintavo
