// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <bitset>
#include <ostream>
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

// Of the 52 cards 1..52: the rank, 0 (ace) .. 12 (king), and the suit, 0 .. 3
// (hearts, diamonds, clubs, spades).
constexpr int RankIndex(int card) { return (card - 1) % 13; }
constexpr int SuitIndex(int card) { return (card - 1) / 13; }

// The suits' signs in UTF-8, by SuitIndex: hearts, diamonds, clubs, spades.
inline constexpr std::array<std::string_view, 4> kSuitSigns{"\u2665", "\u2666", "\u2663", "\u2660"};

// A set of card numbers 1..54 (bit n is card n).
using CardSet = std::bitset<55>;
CardSet FullSet(int highest);  // {1..highest}

// Takes a card by rejection: draws 1..highest until the number is still in
// the set, removes it and returns it. Returns kNoCard on an empty set.
int TakeCard(CardSet& cards, RandomSource& random, int highest);

// A card as the hand evaluation writes it in HandCodes: a rank letter, then a
// suit letter; the jolly is the one letter "W". No rank shares a letter with a
// suit, so counting one letter in a hand counts one rank, one suit or the jolly:
//
//   rank  ace 2 3 4 5 6 7 8 9 10 jack queen king     suit  hearts diamonds clubs spades
//         A   B E G H I L M N T  J    D     K              C      Q        F     P
//
// So "AC" is the ace of HEARTS and "DQ" the queen of diamonds. This is not the
// notation players type to quintavo-odds, where "AC" is the ace of clubs.
class HandCode {
public:
    constexpr HandCode() = default;
    constexpr explicit HandCode(std::string_view letters) : letters_(letters) {}
    constexpr std::string_view Letters() const { return letters_; }
    // Reads as its letters wherever a text of codes is wanted (CountLetters).
    constexpr operator std::string_view() const { return letters_; }
    friend constexpr bool operator==(HandCode a, std::string_view b) { return a.letters_ == b; }
    friend std::ostream& operator<<(std::ostream& out, HandCode code) { return out << code.letters_; }

private:
    std::string_view letters_;
};

// The code of card 1..53; an empty code for any other number.
HandCode CardCode(int card);

// The store's face-down card.
inline constexpr std::string_view kCardBackPicture = "BASE";

// Store picture of a card: "Image1" ... "Image52", "JOLLY", "JOLLYBAD"; the
// face-down card for any other number.
std::string PictureOf(int card);

// The card a store picture shows, the reverse of PictureOf; kNoCard for any
// other picture ("BASE", the face-down card, among them).
int CardOfPicture(std::string_view picture);

// A card in words, as a screen reader says it: "queen of diamonds", "jolly",
// "bad jolly"; empty for kNoCard.
std::string CardInWords(int card);
// The English words of a card, each marked for the translators in the
// context "Card": its rank and suit ("queen", "diamonds"), or the jolly's
// name alone (suit null); both null for kNoCard.
struct CardWords {
    const char* rank = nullptr;
    const char* suit = nullptr;
};
CardWords CardWordsOf(int card);

// A card in its rank and suit sign, as a screen shows it in short (UTF-8):
// "J♠", "10♥", "W" for the jolly, "BJ" for the bad jolly; empty for kNoCard.
std::string CardInSigns(int card);

}  // namespace quintavo
